// Foreign code planted in the folder a program is started in, under the name of a library the
// program needs: should the loader ever take it from there, its constructor runs at once and leaves
// the file VENTREL_FREMDCODE_MARKE in the working directory, naming the process.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

__attribute__((constructor)) static void FremderCodeLaeuft() {
    const int marke = ::open(VENTREL_FREMDCODE_MARKE, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (marke < 0)
        return;
    char text[64];
    const int laenge = std::snprintf(text, sizeof text, "process %d\n", int(::getpid()));
    if (laenge > 0)
        (void)!::write(marke, text, static_cast<size_t>(laenge));
    ::close(marke);
}
