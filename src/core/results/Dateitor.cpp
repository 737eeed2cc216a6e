#include "core/results/Dateitor.h"

#include "core/results/Deskriptor.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using Ergebnisdatei::Ergebnis;

namespace Dateitor {

namespace {

// Why a file of this type cannot be read; 0 for a regular file of acceptable size.
int TypFehler(const struct stat& info, qint64 grenze) {
    if (!S_ISREG(info.st_mode))
        return Ergebnisdatei::KeineGewoehnlicheDatei;
    if (info.st_size > grenze)
        return Ergebnisdatei::ZuGross;
    return 0;
}

// The error number of a failed open or stat of a file that is to be read.
int LeseFehler(int errnoWert, const QByteArray& name) {
    switch (errnoWert) {
    case ENOENT: {
        struct stat info {};
        if (::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode))
            return Ergebnisdatei::VerweisInsLeere;
        return Ergebnisdatei::DateiNichtGefunden;
    }
    case ELOOP:
        return Ergebnisdatei::VerweisInsLeere;
    case ENOTDIR:
        return Ergebnisdatei::DateiNichtGefunden;
    case EACCES:
    case EPERM:
        return Ergebnisdatei::KeineLeseberechtigung;
    default:
        return SystemFehler(errnoWert, Ergebnisdatei::DateiNichtGefunden);
    }
}

// The name of group `gid`, its number when it has none.
QString GruppenName(gid_t gid) {
    if (const group* eintrag = ::getgrgid(gid); eintrag != nullptr && eintrag->gr_name != nullptr)
        return QString::fromLocal8Bit(eintrag->gr_name);
    return QString::number(gid);
}

// Why a file saved again does not belong to the earlier file's group `alt` but to `neu`.
QString GruppeNichtUebernommen(gid_t alt, gid_t neu, int systemFehler) {
    const QString grund = systemFehler == EPERM ? QStringLiteral("Sie gehören ihr nicht an")
                                                : QStringLiteral("Fehler Nummer = %1").arg(SystemFehler(systemFehler));
    return QStringLiteral("Die Gruppe „%1“ der bisherigen Datei konnte nicht übernommen werden (%2); die Datei "
                          "gehört jetzt der Gruppe „%3“.")
        .arg(GruppenName(alt), grund, GruppenName(neu));
}

// Writes all bytes, going on after a partial write; the system's error code, 0 when all went.
int AllesSchreiben(int fd, const QByteArray& daten) {
    qsizetype geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t teil = ::write(fd, daten.constData() + geschrieben, daten.size() - geschrieben);
        if (teil < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (teil == 0)
            return EIO;
        geschrieben += teil;
    }
    return 0;
}

constexpr char ZwischenAnfang[] = ".ventrel-";
constexpr char ZwischenEnde[] = ".tmp";
constexpr int ZwischenZeichen = 10;

// A new, empty temporary file in the directory, private to this save: created exclusively, never
// through a link, and readable by nobody else from its first moment (0600) until it holds the
// finished content. Hidden and without the result files' extension, so no list shows it. The save
// holds a lock on it while it lasts, so the clean-up of another run leaves it alone.
int TemporaereDatei(int verzeichnis, QByteArray& name) {
    static const char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = QByteArray(ZwischenAnfang);
        for (int i = 0; i < ZwischenZeichen; ++i)
            name += zeichen[QRandomGenerator::system()->bounded(int(sizeof zeichen) - 1)];
        name += ZwischenEnde;
        const int fd =
            ::openat(verzeichnis, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// True when `name` is the name of a temporary file of this program's saves.
bool IstZwischenName(const char* name) {
    const QByteArrayView n(name);
    const qsizetype anfang = sizeof ZwischenAnfang - 1;
    const qsizetype ende = sizeof ZwischenEnde - 1;
    if (n.size() != anfang + ZwischenZeichen + ende || !n.startsWith(ZwischenAnfang) || !n.endsWith(ZwischenEnde))
        return false;
    for (qsizetype i = anfang; i < anfang + ZwischenZeichen; ++i) {
        const char c = n.at(i);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// The permissions of any new file: 0666 less the umask. The umask is read from the process status
// where the system shows it, so no other thread's new file ever sees a changed umask.
mode_t NeueDateiRechte() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!status.atEnd()) {
            const QByteArray zeile = status.readLine();
            if (zeile.startsWith("Umask:")) {
                bool ok = false;
                const uint maske = zeile.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return 0666 & ~mode_t(maske);
            }
        }
    }
    const mode_t maske = ::umask(022);
    ::umask(maske);
    return 0666 & ~maske;
}

// Removes the temporary files of this program's saves in the open directory that a save ended
// before it could remove them: see ZwischendateienAufraeumen.
void Aufraeumen(int verzeichnis) {
    DIR* liste = ::fdopendir(::fcntl(verzeichnis, F_DUPFD_CLOEXEC, 0));
    if (liste == nullptr)
        return;
    const std::time_t jetzt = std::time(nullptr);
    const uid_t ich = ::geteuid();
    while (const dirent* eintrag = ::readdir(liste)) {
        if (!IstZwischenName(eintrag->d_name))
            continue;
        struct stat info {};
        if (::fstatat(verzeichnis, eintrag->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ich || jetzt - info.st_mtime < ZwischendateiAlter)
            continue;
        Deskriptor datei(::openat(verzeichnis, eintrag->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat offen {};
        if (datei.fd() < 0 || ::fstat(datei.fd(), &offen) != 0 || offen.st_ino != info.st_ino ||
            offen.st_dev != info.st_dev)
            continue;
        if (VonSpeichernGehalten(datei.fd()))
            continue;
        ::unlinkat(verzeichnis, eintrag->d_name, 0);
    }
    ::closedir(liste);
}

// True when the existing regular file `name` is write-protected: this user may not write it, or
// nobody may (no write permission at all, which holds against the administrator too, as a
// read-only file does elsewhere).
bool Schreibgeschuetzt(int verzeichnis, const char* name, const struct stat& info) {
    if ((info.st_mode & 0222) == 0)
        return true;
    return ::faccessat(verzeichnis, name, W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

} // namespace

bool VonSpeichernGehalten(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) != 0;
}

bool IstZwischendatei(const QString& name) {
    return IstZwischenName(QFile::encodeName(name).constData());
}

int SystemFehler(int errnoWert, int nichtDa) {
    switch (errnoWert) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Ergebnisdatei::DatentraegerVoll;
    case ENAMETOOLONG:
        return Ergebnisdatei::DateinameUngueltig;
    case EIO:
        return Ergebnisdatei::Geraetefehler;
    case ENOENT:
        return nichtDa;
    default:
        return Ergebnisdatei::Zugriffsfehler;
    }
}

Ergebnis Einlesen(const QString& pfad, QByteArray& daten, qint64 grenze) {
    daten.clear();
    if (pfad.isEmpty() || pfad.contains(QChar(0)))
        return {Ergebnisdatei::DateinameUngueltig, 0};
    const QByteArray name = QFile::encodeName(pfad);

    // The type first, so nothing but a regular file is ever opened.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return {LeseFehler(errno, name), 0};
    if (const int fehler = TypFehler(info, grenze); fehler != 0)
        return {fehler, 0};

    // Non-blocking: should the name have been replaced by a pipe in the meantime, opening it does
    // not wait for a writer; the check on the descriptor then refuses it.
    Deskriptor datei(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (datei.fd() < 0)
        return {LeseFehler(errno, name), 0};
    if (::fstat(datei.fd(), &info) != 0)
        return {SystemFehler(errno), 0};
    if (const int fehler = TypFehler(info, grenze); fehler != 0)
        return {fehler, 0};

    // At most one byte more than the limit is read, which tells a file that grew past it.
    QByteArray bytes;
    bytes.resize(qMin<qint64>(info.st_size, grenze) + 1);
    qint64 gelesen = 0;
    for (;;) {
        if (gelesen == bytes.size()) {
            if (gelesen > grenze)
                return {Ergebnisdatei::ZuGross, 0};
            bytes.resize(qMin<qint64>(bytes.size() * 2, grenze + 1));
        }
        const ssize_t teil = ::read(datei.fd(), bytes.data() + gelesen, bytes.size() - gelesen);
        if (teil < 0) {
            if (errno == EINTR)
                continue;
            return {SystemFehler(errno), 0};
        }
        if (teil == 0)
            break;
        gelesen += teil;
    }
    if (gelesen > grenze)
        return {Ergebnisdatei::ZuGross, 0};
    bytes.truncate(gelesen);
    daten = std::move(bytes);
    return {};
}

Ergebnis Ablegen(const QString& pfad, const QByteArray& daten, QString* hinweis) {
    if (hinweis != nullptr)
        hinweis->clear();
    const QFileInfo ziel(pfad);
    const QByteArray name = QFile::encodeName(ziel.fileName());
    if (name.isEmpty() || name == "." || name == ".." || pfad.contains(QChar(0)))
        return {Ergebnisdatei::DateinameUngueltig, 0};

    // Everything happens relative to the directory opened once, whatever its name comes to mean.
    Deskriptor verzeichnis(::open(QFile::encodeName(ziel.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (verzeichnis.fd() < 0)
        return {SystemFehler(errno), 0};
    Aufraeumen(verzeichnis.fd());

    // The target as it stands, not followed: a file saved again keeps its permissions, and a
    // write-protected one is not replaced; a link is replaced like any other entry, a directory is
    // left alone.
    std::optional<mode_t> modus;
    std::optional<gid_t> gruppe;
    struct stat vorher {};
    if (::fstatat(verzeichnis.fd(), name.constData(), &vorher, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(vorher.st_mode))
            return {Ergebnisdatei::Zugriffsfehler, 0};
        if (S_ISREG(vorher.st_mode)) {
            if (Schreibgeschuetzt(verzeichnis.fd(), name.constData(), vorher))
                return {Ergebnisdatei::Zugriffsfehler, 0};
            modus = vorher.st_mode & 0777;
            gruppe = vorher.st_gid;
        }
    } else if (errno != ENOENT) {
        return {SystemFehler(errno), 0};
    }

    QByteArray zwischenName;
    Deskriptor zwischen(TemporaereDatei(verzeichnis.fd(), zwischenName));
    if (zwischen.fd() < 0)
        return {SystemFehler(errno), 0};
    const auto aufgeben = [&](int systemFehler) {
        zwischen.Schliessen();
        ::unlinkat(verzeichnis.fd(), zwischenName.constData(), 0);
        return Ergebnis{SystemFehler(systemFehler), 0};
    };

    if (const int fehler = AllesSchreiben(zwischen.fd(), daten); fehler != 0)
        return aufgeben(fehler);
    // Only bytes that reached the disk may replace the earlier file.
    if (::fdatasync(zwischen.fd()) != 0)
        return aufgeben(errno);
    // The file saved again belongs to the earlier file's group, so those who could read it still
    // can. Setting it needs membership of that group (a file that this user may write through
    // "others" may belong to one that is not theirs): then the save goes on and says so.
    QString gruppenHinweis;
    if (gruppe) {
        struct stat neu {};
        if (::fstat(zwischen.fd(), &neu) != 0)
            return aufgeben(errno);
        if (neu.st_gid != *gruppe && ::fchown(zwischen.fd(), static_cast<uid_t>(-1), *gruppe) != 0)
            gruppenHinweis = GruppeNichtUebernommen(*gruppe, neu.st_gid, errno);
    }
    // The finished file gets the permissions it keeps (or those of a new file) only now, after its
    // group (a change of group clears set-id bits): until here nobody else could open it.
    if (::fchmod(zwischen.fd(), modus ? *modus : NeueDateiRechte()) != 0)
        return aufgeben(errno);
    if (const int fehler = zwischen.Schliessen(); fehler != 0)
        return aufgeben(fehler);
    if (::renameat(verzeichnis.fd(), zwischenName.constData(), verzeichnis.fd(), name.constData()) != 0)
        return aufgeben(errno);
    // The new directory entry to disk as well. The file is in place by now; a directory that
    // cannot be flushed (some file systems do not support it) does not undo the save.
    ::fsync(verzeichnis.fd());
    if (hinweis != nullptr)
        *hinweis = gruppenHinweis;
    return {};
}

void ZwischendateienAufraeumen(const QString& verzeichnis) {
    if (verzeichnis.isEmpty() || verzeichnis.contains(QChar(0)))
        return;
    Deskriptor offen(::open(QFile::encodeName(verzeichnis).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (offen.fd() >= 0)
        Aufraeumen(offen.fd());
}

} // namespace Dateitor
