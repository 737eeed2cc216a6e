#include "app/VerlaufStart.h"

#include "app/ProgrammAblauf.h"
#include "ui/kit/Dienste.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QWidget>

namespace {

// Receives a test opened from the history window: read as "&Einlesen" reads, shown in the results.
class TestOeffner : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

public Q_SLOTS:
    void Oeffnen(const QString& datei) { ProgrammAblauf::TestAusVerlaufOeffnen(datei); }
};

VerlaufOeffner& Oeffner() {
    static VerlaufOeffner oeffner;
    return oeffner;
}

using Einstieg = QWidget* (*)(QWidget*, const QString&, const QString&, const QString&, Datum);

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

bool VerlaufOeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname,
                    Datum geburtstag) {
    if (!Oeffner()) {
        QString fehler;
        Oeffner() = ModulLaden(&fehler);
        if (!Oeffner()) {
            MsgBox(QStringLiteral("Der Verlauf kann nicht gezeigt werden: ") + fehler);
            return false;
        }
    }
    QWidget* fenster = Oeffner()(ueber, verzeichnis, vorname, nachname, geburtstag);
    // The window's signal by name: the window's code lives in the module.
    if (fenster != nullptr && fenster->findChild<TestOeffner*>() == nullptr)
        QObject::connect(fenster, SIGNAL(TestOeffnen(QString)), new TestOeffner(fenster), SLOT(Oeffnen(QString)));
    return true;
}

#include "VerlaufStart.moc"
