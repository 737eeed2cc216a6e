#pragma once

#include "ui/print/Drucken.h"

#include <QtPlugin>

class QString;
class QWidget;
namespace Verlauf {
struct Vergleich;
}

// What the history window's plugin offers the program. The plugin (libventrel_verlauf.so) is loaded
// on the first "&Verlauf", so the program's start does not load the chart library.
//
// The window is built on the program's own screen base, widget kit, grid, printer and message
// services: the plugin takes them from the program, which exports exactly those and nothing
// else, so there is one screen registry, one record and one set of services. Every one of them is
// bound when the plugin is loaded, so a plugin that needs something the program lacks fails to
// load instead of failing later.
class VerlaufModul {
public:
    virtual ~VerlaufModul() = default;

    // Reads the directory, compares the tests of the person (first and last name, birthday as a day
    // count, 0 for none) and shows the history window centred over `ueber`. Returns the window (or
    // nullptr when the reading was cancelled), for the program to connect to its signal
    // TestOeffnen(QString); the screen registry owns it.
    virtual QWidget* Oeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                             const QString& nachname, double geburtstag) = 0;

    // The history's pages as the window's "&Drucken" lays them out for a landscape page of that
    // height (twips), with the lines the window shows on opening (the newest test's mixture); no
    // window is made. The steps hold their pictures and end with the end of the document.
    virtual QList<Seitenschritt> Seiten(const Verlauf::Vergleich& vergleich, double seitenHoehe) = 0;
};

// The interface's id; the number after the slash changes with every change of the interface or of
// what the plugin takes from the program. The program loads no plugin made for another number.
#define VerlaufModul_iid "de.ventrel.Bluetentest.Verlauf/3"
Q_DECLARE_INTERFACE(VerlaufModul, VerlaufModul_iid)
