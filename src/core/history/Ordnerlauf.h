#pragma once

#include <QFileInfo>
#include <QString>
#include <functional>

// The one scan of a folder's result files that the history and the client list share: every
// "*.vtr" entry of the folder, whatever it is (hidden ones too: a name saved with a leading "."
// makes one, and the browser lists it), in name order, with the progress asked every few files.
namespace Verlauf {

// Asked every few files while a directory is read: files done, files in all. False cancels.
using Fortschritt = std::function<bool(int erledigt, int gesamt)>;

// Hands each entry to `jeEintrag`, asking `fortschritt` (when given) before every 64th entry and
// once at the end. False when the progress callback cancelled; then not every entry was handed on.
bool OrdnerDurchgehen(const QString& verzeichnis, const Fortschritt& fortschritt,
                      const std::function<void(const QFileInfo& eintrag)>& jeEintrag);

} // namespace Verlauf
