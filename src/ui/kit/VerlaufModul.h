#pragma once

#include "ui/kit/Bildschirm.h"
#include "ui/print/Drucken.h"

#include <QString>
#include <QtPlugin>

namespace Verlauf {
struct Vergleich;
}

// What the history window's plugin offers the program. The plugin (libventrel_verlauf.so) is loaded
// on the first "&Verlauf", so the program's start does not load the chart library.
//
// The window is built on the program's own screen base, registry, widget kit, grid, printer and
// message services: the plugin and the program both link the program's private library
// (libventrel.so), so there is one of each. The rules of the boundary stand
// in src/plugins/verlauf/README.md.

// The history window as the program sees it: a screen with the signal the program connects to.
class VerlaufFenster : public Bildschirm {
    Q_OBJECT

public:
    using Bildschirm::Bildschirm;

Q_SIGNALS:
    // A test's column was double-clicked (or Enter pressed on it): the path of its file.
    void TestOeffnen(const QString& Datei);
};

class VerlaufModul {
public:
    virtual ~VerlaufModul() = default;

    // Reads the directory, compares the tests of the person (first and last name, birthday as a day
    // count, 0 for none) and shows the history window centred over `ueber`. Returns the window (or
    // nullptr when the reading was cancelled); the screen registry owns it.
    virtual VerlaufFenster* Oeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                                    const QString& nachname, double geburtstag) = 0;

    // The history's pages as the window's "&Drucken" lays them out for a landscape page of that
    // height and printable width (twips), with the lines the window shows on opening (the newest
    // test's mixture); no window is made. The steps hold their pictures and end with the end of the
    // document.
    virtual QList<Seitenschritt> Seiten(const Verlauf::Vergleich& vergleich, double seitenHoehe,
                                        double seitenBreite) = 0;
};

// The interface's name. Which build of the program a plugin belongs to its metadata says
// ("Bau", ui/kit/VerlaufBau.h, made by the build); the program loads no plugin of another build.
#define VerlaufModul_iid "de.ventrel.Bluetentest.Verlauf"
Q_DECLARE_INTERFACE(VerlaufModul, VerlaufModul_iid)
