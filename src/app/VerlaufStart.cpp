#include "app/VerlaufStart.h"

#include "app/ProgrammAblauf.h"
#include "ui/kit/Dienste.h"
#include "ui/kit/VerlaufModul.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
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

// The plugin once loaded (the places to look changed forget it).
VerlaufModul*& Geladen() {
    static VerlaufModul* modul = nullptr;
    return modul;
}

QStringList& Orte() {
    static QStringList orte;
    return orte;
}

QStringList StandardOrte() {
    const QString programm = QCoreApplication::applicationDirPath();
    return {programm + QStringLiteral("/libventrel_verlauf.so"),
            programm + QStringLiteral("/../" VENTREL_MODUL_VERZEICHNIS "/libventrel_verlauf.so")};
}

// Loads the plugin file; gives its interface, or nothing with the reason in `fehler`.
VerlaufModul* ModulLaden(const QString& datei, QString* fehler) {
    auto* lader = new QPluginLoader(datei, qApp);
    // Every symbol is bound now, so a missing one fails the load instead of its first call; the
    // library stays mapped while its windows live.
    lader->setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    // The plugin's id is read from the file without loading it: code made for another version of
    // the interface never runs.
    const QString iid = lader->metaData().value(QStringLiteral("IID")).toString();
    VerlaufModul* modul = nullptr;
    if (iid.isEmpty()) {
        *fehler = lader->errorString();
    } else if (iid != QLatin1String(VerlaufModul_iid)) {
        *fehler = QStringLiteral("%1 ist für %2 gemacht, das Programm braucht %3").arg(datei, iid, VerlaufModul_iid);
    } else if (QObject* instanz = lader->instance(); instanz == nullptr) {
        *fehler = lader->errorString();
    } else if (modul = qobject_cast<VerlaufModul*>(instanz); modul == nullptr) {
        *fehler = QStringLiteral("%1 bietet die Schnittstelle %2 nicht").arg(datei, VerlaufModul_iid);
        lader->unload();
    }
    if (modul == nullptr)
        delete lader;
    return modul;
}

// The first plugin of the places that loads; the reasons of those that do not, one per line.
VerlaufModul* ModulSuchen(QString* fehler) {
    if (Geladen() != nullptr)
        return Geladen();
    const QStringList orte = Orte().isEmpty() ? StandardOrte() : Orte();
    QStringList gruende;
    for (const QString& ort : orte) {
        const QString datei = QFileInfo(ort).absoluteFilePath();
        if (!QFileInfo(datei).isFile()) {
            gruende.append(datei + QStringLiteral(" fehlt"));
            continue;
        }
        QString grund;
        if (VerlaufModul* modul = ModulLaden(datei, &grund))
            return Geladen() = modul;
        gruende.append(grund);
    }
    *fehler = gruende.join(QLatin1Char('\n'));
    return nullptr;
}

} // namespace

void VerlaufOeffnerSetzen(VerlaufOeffner oeffner) {
    Oeffner() = std::move(oeffner);
}

void VerlaufModulOrteSetzen(QStringList dateien) {
    Orte() = std::move(dateien);
    Oeffner() = nullptr;
    Geladen() = nullptr;
}

bool VerlaufOeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname,
                    Datum geburtstag) {
    if (!Oeffner()) {
        QString fehler;
        VerlaufModul* modul = ModulSuchen(&fehler);
        if (modul == nullptr) {
            MsgBox(QStringLiteral("Der Verlauf kann nicht gezeigt werden: ") + fehler);
            return false;
        }
        Oeffner() = [modul](QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname,
                            Datum geburtstag) {
            return modul->Oeffnen(ueber, verzeichnis, vorname, nachname, geburtstag);
        };
    }
    QWidget* fenster = Oeffner()(ueber, verzeichnis, vorname, nachname, geburtstag);
    // The window's signal by name: the window's code lives in the plugin.
    if (fenster != nullptr && fenster->findChild<TestOeffner*>() == nullptr)
        QObject::connect(fenster, SIGNAL(TestOeffnen(QString)), new TestOeffner(fenster), SLOT(Oeffnen(QString)));
    return true;
}

std::optional<QList<Seitenschritt>> VerlaufSeiten(const Verlauf::Vergleich& vergleich, double seitenHoehe,
                                                  QString* fehler) {
    VerlaufModul* modul = ModulSuchen(fehler);
    if (modul == nullptr)
        return std::nullopt;
    return modul->Seiten(vergleich, seitenHoehe);
}

#include "VerlaufStart.moc"
