// Start-up time of a windowed program as its user sees it: starts the program and waits, on the X
// server, for its window with the given title to be mapped and then painted.
//
//     fensterzeit [--ausloeser] <title> <program> [arguments...]
//
// With --ausloeser the program only sets off the window in another, running program (for example
// `xdotool key alt+v`) and ends by itself; the time runs until that other program's window shows.
//
// Prints one line "<mapped ms> <painted ms>", both counted from just before the program is started,
// then ends the program (SIGTERM) and waits for it. "Painted" is the first moment the pixel at (4, 4)
// of the window is no longer black: start the X server with a black root window (Xvfb -br), and
// the window's own background shows once the program has drawn it.
//
// Plain Xlib and no toolkit, so the watcher itself stays small beside the program it watches.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using Uhr = std::chrono::steady_clock;

double MsSeit(Uhr::time_point start) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
}

// The window's title: _NET_WM_NAME (UTF-8) where set, WM_NAME otherwise.
std::string Titel(Display* anzeige, Window fenster) {
    const Atom namen[] = {XInternAtom(anzeige, "_NET_WM_NAME", False), XA_WM_NAME};
    for (Atom name : namen) {
        Atom typ = None;
        int format = 0;
        unsigned long anzahl = 0;
        unsigned long rest = 0;
        unsigned char* daten = nullptr;
        if (XGetWindowProperty(anzeige, fenster, name, 0, 1024, False, AnyPropertyType, &typ, &format, &anzahl, &rest,
                               &daten) == Success &&
            daten != nullptr) {
            std::string text(reinterpret_cast<const char*>(daten), anzahl);
            XFree(daten);
            if (format == 8 && !text.empty())
                return text;
        }
    }
    return {};
}

// Windows vanish between the event and the question; their errors are expected and ignored.
int FehlerUebergehen(Display*, XErrorEvent*) {
    return 0;
}

bool Gemalt(Display* anzeige, Window fenster) {
    XImage* bild = XGetImage(anzeige, fenster, 4, 4, 1, 1, AllPlanes, ZPixmap);
    if (bild == nullptr)
        return false;
    const unsigned long punkt = XGetPixel(bild, 0, 0) & 0xffffffUL;
    XDestroyImage(bild);
    return punkt != 0;
}

void Beenden(pid_t kind) {
    kill(kind, SIGTERM);
    int status = 0;
    while (waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const bool ausloeser = argc > 1 && std::strcmp(argv[1], "--ausloeser") == 0;
    if (ausloeser) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--ausloeser] <title> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const std::string gesucht = argv[1];
    // A freshly started or busy X server may refuse the first connection for a moment.
    Display* anzeige = nullptr;
    for (int versuch = 0; versuch < 50 && anzeige == nullptr; ++versuch) {
        anzeige = XOpenDisplay(nullptr);
        if (anzeige == nullptr)
            usleep(100000);
    }
    if (anzeige == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(FehlerUebergehen);
    const Window wurzel = DefaultRootWindow(anzeige);
    XSelectInput(anzeige, wurzel, SubstructureNotifyMask);
    XSync(anzeige, False);

    const Uhr::time_point start = Uhr::now();
    pid_t kind = fork();
    if (kind < 0) {
        std::perror("fork");
        return 2;
    }
    if (kind == 0) {
        close(ConnectionNumber(anzeige));
        execvp(argv[2], argv + 2);
        std::perror("exec");
        _exit(127);
    }

    const int fd = ConnectionNumber(anzeige);
    Window fenster = None;
    double gemappt = -1;
    double gemalt = -1;
    while (gemalt < 0) {
        if (MsSeit(start) > 60000) {
            std::fprintf(stderr, "window \"%s\" did not appear\n", gesucht.c_str());
            if (kind > 0)
                Beenden(kind);
            return 1;
        }
        int status = 0;
        if (kind > 0 && waitpid(kind, &status, WNOHANG) == kind) {
            if (!ausloeser) {
                std::fprintf(stderr, "program ended before its window appeared\n");
                return 1;
            }
            kind = 0; // the trigger has done its work
        }
        while (XPending(anzeige) > 0) {
            XEvent ereignis;
            XNextEvent(anzeige, &ereignis);
            if (ereignis.type == CreateNotify) {
                // A window manager moves the program's window into a frame; the window's own
                // events still reach us once we ask for them.
                const Window neu = ereignis.xcreatewindow.window;
                XSelectInput(anzeige, neu, StructureNotifyMask);
                XWindowAttributes attribute;
                if (fenster == None && XGetWindowAttributes(anzeige, neu, &attribute) &&
                    attribute.map_state == IsViewable && Titel(anzeige, neu) == gesucht) {
                    fenster = neu;
                    gemappt = MsSeit(start);
                }
            } else if (ereignis.type == MapNotify && fenster == None) {
                const Window neu = ereignis.xmap.window;
                if (Titel(anzeige, neu) == gesucht) {
                    fenster = neu;
                    gemappt = MsSeit(start);
                }
            }
        }
        if (fenster != None && Gemalt(anzeige, fenster)) {
            gemalt = MsSeit(start);
            break;
        }
        // Wake on the next event, or after half a millisecond to look at the pixel again.
        fd_set lesen;
        FD_ZERO(&lesen);
        FD_SET(fd, &lesen);
        timeval warten{0, fenster == None ? 20000 : 500};
        select(fd + 1, &lesen, nullptr, nullptr, &warten);
    }
    std::printf("%.3f %.3f\n", gemappt, gemalt);
    std::fflush(stdout);
    if (kind > 0)
        Beenden(kind);
    XCloseDisplay(anzeige);
    return 0;
}
