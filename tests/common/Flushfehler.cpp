// Stands in for the system's fdatasync: while VENTREL_FLUSH_FEHLER holds an error number, every
// flush to disk fails with it (EIO = 5, as a failing disk reports); otherwise the real call runs.
// Linked into a test program it replaces the call for that program; loaded with LD_PRELOAD it
// does the same for the real program.
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>

extern "C" int fdatasync(int fd) {
    if (const char* fehler = std::getenv("VENTREL_FLUSH_FEHLER"); fehler != nullptr && *fehler != '\0') {
        errno = std::atoi(fehler);
        return -1;
    }
    using Aufruf = int (*)(int);
    static const Aufruf echt = reinterpret_cast<Aufruf>(dlsym(RTLD_NEXT, "fdatasync"));
    if (echt == nullptr) {
        errno = ENOSYS;
        return -1;
    }
    return echt(fd);
}
