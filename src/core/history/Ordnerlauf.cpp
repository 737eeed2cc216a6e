#include "core/history/Ordnerlauf.h"

#include "core/person/Personenregel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace Verlauf {

namespace {

// Every entry of that name, whatever it is: what cannot be read is reported by the reader, which
// opens nothing but regular files and never waits. In name order, as QDir::Name sorts. A large
// folder takes seconds to list: the progress is asked every ListenSchritt entries, with the number
// of files not yet known (0, -1), so its window shows while the listing runs. Nothing when it
// cancelled.
std::optional<QFileInfoList> Eintraege(const QString& verzeichnis, const Fortschritt& fortschritt) {
    QFileInfoList eintraege;
    QDirIterator it(verzeichnis, {QStringLiteral("*.vtr")},
                    QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        eintraege.append(it.fileInfo());
        if (fortschritt && eintraege.size() % ListenSchritt == 0 && !fortschritt(0, -1))
            return std::nullopt;
    }
    std::sort(eintraege.begin(), eintraege.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.fileName() < b.fileName(); });
    return eintraege;
}

} // namespace

bool OrdnerDurchgehen(const QString& verzeichnis, const Fortschritt& fortschritt,
                      const std::function<void(const QFileInfo& eintrag)>& jeEintrag) {
    const std::optional<QFileInfoList> gelistet = Eintraege(verzeichnis, fortschritt);
    if (!gelistet)
        return false;
    const QFileInfoList& dateien = *gelistet;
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

QString Fund::Pfad(const Name& name) const {
    return QDir(Verzeichnis).filePath(name.Datei);
}

const Name& Fund::FuerPerson(const QString& vorname, const QString& nachname) const {
    for (const Name& name : Namen)
        if (Personenregel::DateinameDerPerson(name.Datei, vorname, nachname))
            return name;
    return Erster();
}

bool TestsDurchgehen(const QString& verzeichnis, const Fortschritt& fortschritt,
                     const std::function<void(const Fund& fund)>& jeFund) {
    const std::optional<QFileInfoList> gelistet = Eintraege(verzeichnis, fortschritt);
    if (!gelistet)
        return false;
    const QFileInfoList& eintraege = *gelistet;
    const int gesamt = static_cast<int>(eintraege.size());
    // The file each entry reaches (links followed), by device and inode; -1 for none.
    std::vector<int> gruppe(eintraege.size(), -1);
    std::map<std::pair<quint64, quint64>, int> erste;
    for (int i = 0; i < gesamt; ++i) {
        // Looking at every entry of a large folder takes a while too: nothing read yet.
        if (fortschritt && i > 0 && i % ListenSchritt == 0 && !fortschritt(0, gesamt))
            return false;
        struct stat info {};
        if (::stat(QFile::encodeName(eintraege[i].filePath()).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        gruppe[i] = erste.try_emplace({quint64(info.st_dev), quint64(info.st_ino)}, i).first->second;
    }
    std::map<int, std::vector<int>> mitglieder; // first entry of a file → all its entries
    for (int i = 0; i < gesamt; ++i)
        if (gruppe[i] >= 0)
            mitglieder[gruppe[i]].push_back(i);

    for (int i = 0; i < gesamt; ++i) {
        if (fortschritt && i % 64 == 0 && !fortschritt(i, gesamt))
            return false;
        if (gruppe[i] >= 0 && gruppe[i] != i)
            continue; // handed on with the first entry reaching the same file
        Fund fund;
        fund.Verzeichnis = verzeichnis;
        if (gruppe[i] < 0) {
            fund.Namen.push_back({eintraege[i].fileName(), eintraege[i].isSymLink()});
        } else {
            for (int j : mitglieder[i])
                fund.Namen.push_back({eintraege[j].fileName(), eintraege[j].isSymLink()});
            std::stable_partition(fund.Namen.begin(), fund.Namen.end(), [](const Name& n) { return !n.Verknuepfung; });
        }
        if (fund.Erster().Verknuepfung)
            fund.Ziel = QFileInfo(fund.Pfad()).canonicalFilePath();
        jeFund(fund);
    }
    if (fortschritt)
        fortschritt(gesamt, gesamt);
    return true;
}

} // namespace Verlauf
