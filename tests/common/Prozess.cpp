/*
 * Runs a command with fork and execve under a time guard. Ausfuehren builds the argument and
 * environment arrays, forks, and the child sets itself up in KindStarten before exec, writing into
 * two temporary files that the parent reads back once it has reaped the child. The parent polls
 * wait4 every 20 ms, takes the exit status and peak memory from it, and on timeout kills the
 * child's whole process group.
 */
#include "Prozess.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Everything the child needs, prepared before fork: between fork and exec only plain system calls.
struct Zeichenketten {
    std::vector<std::string> texte;
    std::vector<char*> zeiger;
    explicit Zeichenketten(const QStringList& liste) {
        for (const QString& text : liste)
            texte.push_back(QFile::encodeName(text).toStdString());
        // Pointers are taken only once every string is in, because a push_back can reallocate and
        // move the strings, and short texts live inside the string objects.
        for (std::string& text : texte)
            zeiger.push_back(text.data());
        // execve wants both arrays closed by a null pointer.
        zeiger.push_back(nullptr);
    }
};

// Kept apart from 126 (no directory) and 127 (no exec), so Ausfuehren can tell this failure from
// the others.
constexpr int CodeRechte = 125; // the child could not drop the rights it was asked to drop

[[noreturn]] void KindStarten(const ProzessAufruf& aufruf, const Zeichenketten& befehl, const Zeichenketten& umgebung,
                              const std::string& verzeichnis, int aus, int fehler) {
    // Its own process group, so the time guard's kill of -pid also reaches whatever the child
    // starts.
    setpgid(0, 0);
    const int nichts = open("/dev/null", O_RDONLY);
    if (nichts >= 0)
        dup2(nichts, 0);
    dup2(aus, 1);
    dup2(fehler, 2);
    if (!verzeichnis.empty()) {
        if (chdir(verzeichnis.c_str()) != 0)
            _exit(126);
        // After chdir the child stays in the removed directory, so a program can be run in a
        // folder that no longer exists.
        if (aufruf.VerzeichnisLoeschen && rmdir(verzeichnis.c_str()) != 0)
            _exit(126);
    }
    umask(aufruf.Umask);
    if (aufruf.OhneRootLeserechte && geteuid() == 0) {
        // Gone from the bounding set, the rights are not given back when the program is started.
        if (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0 ||
            prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) != 0)
            _exit(CodeRechte);
    }
    if (aufruf.DateiGrenze >= 0) {
        // The signal at its default, which ends a program: the program must ignore it itself.
        signal(SIGXFSZ, SIG_DFL);
        const rlimit grenze{static_cast<rlim_t>(aufruf.DateiGrenze), static_cast<rlim_t>(aufruf.DateiGrenze)};
        setrlimit(RLIMIT_FSIZE, &grenze);
    }
    // No PATH search: the first entry of Befehl must be a path to the program.
    execve(befehl.zeiger[0], befehl.zeiger.data(), umgebung.zeiger.data());
    _exit(127);
}

QString Lesen(QTemporaryFile& datei) {
    // The child's writes went through the same open file and left its offset at the end, so
    // reading starts over at 0.
    datei.seek(0);
    return QString::fromUtf8(datei.readAll());
}

} // namespace

ProzessLauf Ausfuehren(const ProzessAufruf& aufruf) {
    ProzessLauf lauf;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removals come first, so a name that is both removed and in Umgebung ends up set.
    for (const QString& name : aufruf.OhneUmgebung)
        env.remove(name);
    for (auto it = aufruf.Umgebung.cbegin(); it != aufruf.Umgebung.cend(); ++it)
        env.insert(it.key(), it.value());
    const Zeichenketten befehl(aufruf.Befehl);
    const Zeichenketten umgebung(env.toStringList());
    const std::string verzeichnis = QFile::encodeName(aufruf.Verzeichnis).toStdString();

    QTemporaryFile aus;
    QTemporaryFile fehler;
    // Each early return leaves Gestartet false and Code -1.
    if (aufruf.Befehl.isEmpty() || !aus.open() || !fehler.open())
        return lauf;

    const pid_t kind = fork();
    if (kind < 0)
        return lauf;
    if (kind == 0)
        KindStarten(aufruf, befehl, umgebung, verzeichnis, aus.handle(), fehler.handle());
    lauf.Gestartet = true;

    int status = 0;
    rusage verbrauch{};
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(aufruf.Sekunden);
    for (;;) {
        const pid_t fertig = wait4(kind, &status, WNOHANG, &verbrauch);
        if (fertig == kind)
            break;
        // EINTR just polls again; any other wait error returns with Gestartet true and no status.
        if (fertig < 0 && errno != EINTR)
            return lauf;
        if (std::chrono::steady_clock::now() > ende) {
            lauf.Gehangen = true;
            // The group kill misses a child that has not yet called setpgid, so the child itself
            // is killed too; the blocking wait then reaps it.
            kill(-kind, SIGKILL);
            kill(kind, SIGKILL);
            while (wait4(kind, &status, 0, &verbrauch) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) {
        lauf.Code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        lauf.Signal = WTERMSIG(status);
    }
    // Exit 125 counts as lost rights only when dropping them was asked for and the child was not
    // killed.
    lauf.RechteFehlen = !lauf.Gehangen && lauf.Code == CodeRechte && aufruf.OhneRootLeserechte;
    // ru_maxrss is in kilobytes on Linux.
    lauf.SpitzeKiB = verbrauch.ru_maxrss;
    lauf.Ausgabe = Lesen(aus);
    lauf.Fehler = Lesen(fehler);
    return lauf;
}

QString Beschreibung(const ProzessLauf& lauf) {
    QString text;
    if (!lauf.Gestartet)
        return QStringLiteral("not started");
    if (lauf.Gehangen)
        text = QStringLiteral("HUNG, killed by the time guard; ");
    if (lauf.Signal != 0)
        text += QStringLiteral("signal %1").arg(lauf.Signal);
    else
        text += QStringLiteral("exit %1").arg(lauf.Code);
    // Whole MiB, rounded down: 1536 KiB shows as 1.
    text += QStringLiteral(", peak %1 MiB").arg(lauf.SpitzeKiB / 1024);
    if (!lauf.Ausgabe.isEmpty())
        text += QStringLiteral("\nstdout: ") + lauf.Ausgabe;
    if (!lauf.Fehler.isEmpty())
        text += QStringLiteral("\nstderr: ") + lauf.Fehler;
    return text;
}

QStringList ProgrammZeilen(const QString& fehler) {
    QStringList zeilen;
    for (const QString& zeile : fehler.split(QLatin1Char('\n')))
        if (zeile.startsWith(QLatin1String("ventrel: ")))
            zeilen << zeile;
    return zeilen;
}
