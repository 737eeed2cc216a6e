#include "core/results/Dateitor.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using Ergebnisdatei::Ergebnis;

namespace Dateitor {

namespace {

// Closes a descriptor when it goes out of scope.
class Deskriptor {
public:
    explicit Deskriptor(int fd = -1) : m_fd(fd) {}
    ~Deskriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;

    int fd() const { return m_fd; }
    // Closes now and reports the error of close() (0 when it succeeded).
    int Schliessen() {
        const int fd = std::exchange(m_fd, -1);
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

private:
    int m_fd;
};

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

// A new, empty temporary file in the directory, private to this save: created exclusively and never
// through a link. Hidden and without the result files' extension, so no list shows it.
int TemporaereDatei(int verzeichnis, QByteArray& name) {
    static const char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = QByteArrayLiteral(".ventrel-");
        for (int i = 0; i < 10; ++i)
            name += zeichen[QRandomGenerator::system()->bounded(int(sizeof zeichen) - 1)];
        name += QByteArrayLiteral(".tmp");
        const int fd =
            ::openat(verzeichnis, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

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

Ergebnis Ablegen(const QString& pfad, const QByteArray& daten) {
    const QFileInfo ziel(pfad);
    const QByteArray name = QFile::encodeName(ziel.fileName());
    if (name.isEmpty() || name == "." || name == ".." || pfad.contains(QChar(0)))
        return {Ergebnisdatei::DateinameUngueltig, 0};

    // Everything happens relative to the directory opened once, whatever its name comes to mean.
    Deskriptor verzeichnis(::open(QFile::encodeName(ziel.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (verzeichnis.fd() < 0)
        return {SystemFehler(errno), 0};

    // The target as it stands, not followed: a file saved again keeps its permissions; a link is
    // replaced like any other entry, a directory is left alone.
    std::optional<mode_t> modus;
    struct stat vorher {};
    if (::fstatat(verzeichnis.fd(), name.constData(), &vorher, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(vorher.st_mode))
            return {Ergebnisdatei::Zugriffsfehler, 0};
        if (S_ISREG(vorher.st_mode))
            modus = vorher.st_mode & 0777;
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

    if (modus && ::fchmod(zwischen.fd(), *modus) != 0)
        return aufgeben(errno);
    if (const int fehler = AllesSchreiben(zwischen.fd(), daten); fehler != 0)
        return aufgeben(fehler);
    // Only bytes that reached the disk may replace the earlier file.
    if (::fdatasync(zwischen.fd()) != 0)
        return aufgeben(errno);
    if (const int fehler = zwischen.Schliessen(); fehler != 0)
        return aufgeben(fehler);
    if (::renameat(verzeichnis.fd(), zwischenName.constData(), verzeichnis.fd(), name.constData()) != 0)
        return aufgeben(errno);
    // The new directory entry to disk as well. The file is in place by now; a directory that
    // cannot be flushed (some file systems do not support it) does not undo the save.
    ::fsync(verzeichnis.fd());
    return {};
}

} // namespace Dateitor
