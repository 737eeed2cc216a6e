/*
 * Decides which directories the file browser refuses to enter: each path is brought to one
 * comparison form, lower-cased, and matched exactly against a fixed list of four system
 * directories built in that same form.
 */
#include "core/browser/Verzeichnissperre.h"

#include "core/record/Pfade.h"

#include <QDir>

QString Vergleichsform(const QString& pfad) {
    return OhneTrenner(pfad).toLower();
}

GesperrteListe GesperrteVerzeichnisseDesSystems() {
#ifdef Q_OS_WIN
    return {QStringLiteral("c:/recyclet"), QStringLiteral("c:/windows"), QStringLiteral("c:/dos"),
            QStringLiteral("c:/temp")};
#else
    return {Vergleichsform(QDir::homePath() + QStringLiteral("/.local/share/Trash")), QStringLiteral("/usr"),
            QStringLiteral("/bin"), QStringLiteral("/tmp")};
#endif
}

bool Gesperrt(const QString& pfad, const GesperrteListe& gesperrt) {
    const QString vergleich = Vergleichsform(pfad);
    for (const QString& eintrag : gesperrt) {
        // An empty entry is skipped, so it never matches a path whose comparison form is also
        // empty.
        if (!eintrag.isEmpty() && vergleich == eintrag)
            return true;
    }
    return false;
}
