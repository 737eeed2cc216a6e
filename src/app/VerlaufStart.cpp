#include "app/VerlaufStart.h"

#include "ui/kit/Dienste.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

VerlaufOeffner& Oeffner() {
    static VerlaufOeffner oeffner;
    return oeffner;
}

using Einstieg = void (*)(QWidget*, const QString&, const QString&, const QString&);

// The history window's module: beside the program in the build, in lib/ventrel beside bin/ when
// installed.
VerlaufOeffner ModulLaden(QString* fehler) {
    const QString programm = QCoreApplication::applicationDirPath();
    const QStringList orte{programm + QStringLiteral("/libventrel_verlauf"),
                           programm + QStringLiteral("/../" VENTREL_MODUL_VERZEICHNIS "/libventrel_verlauf")};
    for (const QString& ort : orte) {
        auto* modul = new QLibrary(ort, qApp);
        if (!modul->load()) {
            *fehler = modul->errorString();
            delete modul;
            continue;
        }
        if (auto einstieg = reinterpret_cast<Einstieg>(modul->resolve("VentrelVerlaufOeffnen")))
            return einstieg;
        *fehler = modul->errorString();
    }
    return {};
}

} // namespace

void VerlaufOeffnerSetzen(VerlaufOeffner oeffner) {
    Oeffner() = std::move(oeffner);
}

bool VerlaufOeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname) {
    if (!Oeffner()) {
        QString fehler;
        Oeffner() = ModulLaden(&fehler);
        if (!Oeffner()) {
            MsgBox(QStringLiteral("Der Verlauf kann nicht gezeigt werden: ") + fehler);
            return false;
        }
    }
    Oeffner()(ueber, verzeichnis, vorname, nachname);
    return true;
}
