#include "app/VerlaufStart.h"

#include "app/ProgrammAblauf.h"
#include "ui/kit/Dienste.h"
#include "ui/kit/VerlaufBau.h"
#include "ui/kit/VerlaufModul.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
#include <QWidget>

namespace {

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

// The program's own folder (the build tree) and the installed plugin folder, an absolute path: never
// a folder found from the program's place, which for a program in X/build would be X/lib/…, a
// folder the build does not own.
QStringList StandardOrte() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/libventrel_verlauf.so"),
            QStringLiteral(VENTREL_MODUL_VERZEICHNIS "/libventrel_verlauf.so")};
}

// Loads the plugin file; gives its interface, or nothing with the reason in `fehler`.
VerlaufModul* ModulLaden(const QString& datei, QString* fehler) {
    auto* lader = new QPluginLoader(datei, qApp);
    // Every symbol is bound now, so a missing one fails the load instead of its first call; the
    // library stays mapped while its windows live.
    lader->setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    // The plugin's interface and the build it belongs to are read from the file's metadata without
    // loading it: code made for another interface or against other libraries never runs.
    const QJsonObject daten = lader->metaData();
    const QString iid = daten.value(QStringLiteral("IID")).toString();
    const QString bau = daten.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Bau")).toString();
    VerlaufModul* modul = nullptr;
    if (iid.isEmpty()) {
        *fehler = lader->errorString();
    } else if (iid != QLatin1String(VerlaufModul_iid)) {
        *fehler = QStringLiteral("%1 ist für %2 gemacht, das Programm braucht %3").arg(datei, iid, VerlaufModul_iid);
    } else if (bau != QLatin1String(VerlaufModul_bau)) {
        *fehler = QStringLiteral("%1 gehört zum Bau %2, das Programm ist Bau %3")
                      .arg(datei, bau.isEmpty() ? QStringLiteral("(keiner)") : bau, VerlaufModul_bau);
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
    VerlaufFenster* fenster = Oeffner()(ueber, verzeichnis, vorname, nachname, geburtstag);
    // The window is reused by later openings: connected once, marked by a property.
    static const char* const Verbunden = "ventrelTestOeffnenVerbunden";
    if (fenster != nullptr && !fenster->property(Verbunden).toBool()) {
        QObject::connect(fenster, &VerlaufFenster::TestOeffnen, fenster, &ProgrammAblauf::TestAusVerlaufOeffnen);
        fenster->setProperty(Verbunden, true);
    }
    return true;
}

std::optional<QList<Seitenschritt>> VerlaufSeiten(const Verlauf::Vergleich& vergleich, double seitenHoehe,
                                                  double seitenBreite, QString* fehler) {
    VerlaufModul* modul = ModulSuchen(fehler);
    if (modul == nullptr)
        return std::nullopt;
    return modul->Seiten(vergleich, seitenHoehe, seitenBreite);
}
