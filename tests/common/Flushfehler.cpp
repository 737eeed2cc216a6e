// Stands in for the system's fdatasync: while VENTREL_FLUSH_FEHLER holds an error number, every
// flush to disk fails with it (EIO = 5, as a failing disk reports). While VENTREL_FLUSH_HALT names a
// file, every flush first creates that file and waits until it is removed (at most a minute), so
// another process can look at a save held in its flush. Otherwise the real call runs. Linked into a
// test program it replaces the call for that program; loaded with LD_PRELOAD it does the same for
// the real program.
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

extern "C" int fdatasync(int fd) {
    if (const char* fehler = std::getenv("VENTREL_FLUSH_FEHLER"); fehler != nullptr && *fehler != '\0') {
        errno = std::atoi(fehler);
        return -1;
    }
    if (const char* halt = std::getenv("VENTREL_FLUSH_HALT"); halt != nullptr && *halt != '\0') {
        const int zeichen = ::open(halt, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (zeichen >= 0)
            ::close(zeichen);
        const timespec pause{0, 10 * 1000 * 1000};
        for (int i = 0; i < 6000 && ::access(halt, F_OK) == 0; ++i)
            ::nanosleep(&pause, nullptr);
    }
    using Aufruf = int (*)(int);
    static const Aufruf echt = reinterpret_cast<Aufruf>(dlsym(RTLD_NEXT, "fdatasync"));
    if (echt == nullptr) {
        errno = ENOSYS;
        return -1;
    }
    return echt(fd);
}
