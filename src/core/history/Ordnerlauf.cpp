#include "core/history/Ordnerlauf.h"

#include <QDir>

namespace Verlauf {

bool OrdnerDurchgehen(const QString& verzeichnis, const Fortschritt& fortschritt,
                      const std::function<void(const QFileInfo& eintrag)>& jeEintrag) {
    const QDir dir(verzeichnis);
    // Every entry of that name, whatever it is: what cannot be read is reported by the reader, which
    // opens nothing but regular files and never waits.
    const QFileInfoList dateien =
        dir.entryInfoList({QStringLiteral("*.vtr")},
                          QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    const int gesamt = static_cast<int>(dateien.size());
    for (int i = 0; i < gesamt; ++i) {
        if (fortschritt && i % 64 == 0 && !fortschritt(i, gesamt))
            return false;
        jeEintrag(dateien[i]);
    }
    if (fortschritt)
        fortschritt(gesamt, gesamt);
    return true;
}

} // namespace Verlauf
