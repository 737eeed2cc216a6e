#pragma once

#include "core/record/Datum.h"
#include "ui/print/Drucken.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
namespace Verlauf {
struct Vergleich;
}
class VerlaufFenster;

// The way from the file browser to the history window. The window and the chart library it needs
// live in a Qt plugin of their own (libventrel_verlauf.so, ui/kit/VerlaufModul.h), loaded on the
// first use, so the program's start does not pay for them; tests that link the window set it here.
using VerlaufOeffner = std::function<VerlaufFenster*(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                                                     const QString& nachname, Datum geburtstag)>;

void VerlaufOeffnerSetzen(VerlaufOeffner oeffner);

// The plugin files tried in turn, the first that loads wins. By default the plugin beside the
// program (the build tree) and in the installed lib/<architecture>/ventrel (the absolute path the
// build was configured for, never one found from the program's place); programs
// run from elsewhere (tests) name the file. An empty list restores the default. Forgets a plugin
// loaded before, so the next use loads again.
void VerlaufModulOrteSetzen(QStringList dateien);

// Opens the history window of the person in the directory, centred over `ueber`; loads the plugin
// first when no window was set. A plugin that cannot be loaded (missing, made for another
// interface or another build of the program, or needing something the program lacks) is reported
// in a message box and gives false (see src/plugins/verlauf/README.md). The birthday (0: none)
// tells the person from another of the same name. A test opened from the window (its signal
// TestOeffnen) is read as "&Einlesen" reads and shown in the results window; the history window
// stays open.
bool VerlaufOeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname,
                    Datum geburtstag = 0);

// The history's pages of a comparison for a landscape page of that height and printable width (twips), as the history
// window's "&Drucken" lays them out, with the lines it shows on opening; from the plugin, loaded
// first when needed. Nothing, with the reasons in `fehler`, when the plugin cannot be loaded.
std::optional<QList<Seitenschritt>> VerlaufSeiten(const Verlauf::Vergleich& vergleich, double seitenHoehe,
                                                  double seitenBreite, QString* fehler);
