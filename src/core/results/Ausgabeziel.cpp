/*
 * Decides whether a command-line output path may be written, returning a German reason or an empty
 * string. The checks go from the name itself (trailing slash, no file name), to what stat finds
 * there (a directory, or a file that is not regular), to identity with a source file. Identity is
 * compared by device and inode, so other spellings of the path and links to the same file are
 * caught.
 */
#include "core/results/Ausgabeziel.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace Ausgabeziel {

QString Verboten(const QStringList& quellen, const QString& ausgabe, const QString& art) {
    if (ausgabe.endsWith(QLatin1Char('/')) || QFileInfo(ausgabe).fileName().isEmpty())
        return QStringLiteral("„%1“ ist ein Verzeichnis, keine %2").arg(ausgabe, art);
    struct stat ziel {};
    if (::stat(QFile::encodeName(ausgabe).constData(), &ziel) != 0)
        return {}; // nothing there yet (or a link to nothing, which the save replaces)
    if (S_ISDIR(ziel.st_mode))
        return QStringLiteral("„%1“ ist ein Verzeichnis, keine %2").arg(ausgabe, art);
    if (!S_ISREG(ziel.st_mode))
        return QStringLiteral("„%1“ ist keine gewöhnliche Datei, dort wird keine %2 geschrieben").arg(ausgabe, art);
    // A source that cannot be stat'ed is passed over rather than refused.
    for (const QString& datei : quellen) {
        struct stat quelle {};
        if (::stat(QFile::encodeName(datei).constData(), &quelle) == 0 && quelle.st_dev == ziel.st_dev &&
            quelle.st_ino == ziel.st_ino)
            return QStringLiteral("„%1“ ist die Ergebnisdatei „%2“ selbst, sie wird nicht überschrieben")
                .arg(ausgabe, datei);
    }
    return {};
}

} // namespace Ausgabeziel
