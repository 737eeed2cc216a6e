#pragma once

#include <QFileInfo>
#include <QString>
#include <functional>
#include <vector>

// The one scan of a folder's result files that the history, the client list, the report and the
// erasure share: every "*.vtr" entry of the folder, whatever it is (hidden ones too: a name saved
// with a leading "." makes one, and the browser lists it), in name order, with the progress asked
// every few files.
namespace Verlauf {

// Asked every few files while a directory is read: files done, files in all. False cancels. While
// a large folder is still being listed it is asked with (0, -1): the number of files not yet known.
using Fortschritt = std::function<bool(int erledigt, int gesamt)>;

// A folder's listing asks the progress every this many entries; a folder of fewer entries is listed
// without asking.
inline constexpr int ListenSchritt = 1024;

// Hands each entry to `jeEintrag`, asking `fortschritt` (when given) while the folder is listed
// (see ListenSchritt), before every 64th entry and once at the end. False when the progress callback cancelled; then
// not every entry was handed on.
bool OrdnerDurchgehen(const QString& verzeichnis, const Fortschritt& fortschritt,
                      const std::function<void(const QFileInfo& eintrag)>& jeEintrag);

// One name of the folder that reaches a file.
struct Name {
    QString Datei; // without the folder
    bool Verknuepfung = false;
};

// A file of the folder as the tests are counted: reached by one name or by several (hard links,
// links to it from the folder). Each file is one test, whatever its names.
struct Fund {
    QString Verzeichnis;
    // Every name reaching the file: the files themselves first, then links, each group in name
    // order. Never empty.
    std::vector<Name> Namen;
    // Where a link leads, absolute with links resolved; empty when the first name is no link or
    // its link leads nowhere.
    QString Ziel;

    const Name& Erster() const { return Namen.front(); }
    QString Pfad(const Name& name) const;
    QString Pfad() const { return Pfad(Erster()); }
    // The name that stands for the person's test: the first named as the program names the person's
    // files (a file before a link), else the first.
    const Name& FuerPerson(const QString& vorname, const QString& nachname) const;
};

// As OrdnerDurchgehen, but each file once: entries reaching one file (a hard link, a link to a file
// of the folder or two links to one file elsewhere) are handed on together, at the place of the
// first of them. An entry that reaches no regular file (a link to nothing, a directory, a pipe …)
// is handed on alone, so that its reader can say why it cannot be read.
bool TestsDurchgehen(const QString& verzeichnis, const Fortschritt& fortschritt,
                     const std::function<void(const Fund& fund)>& jeFund);

} // namespace Verlauf
