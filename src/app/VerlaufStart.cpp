#include "app/VerlaufStart.h"

#include "ui/kit/Dienste.h"
#include "ui/kit/VerlaufModul.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

namespace {

VerlaufOeffner& Oeffner() {
    static VerlaufOeffner oeffner;
    return oeffner;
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
VerlaufOeffner ModulSuchen(QString* fehler) {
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
            return [modul](QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                           const QString& nachname) { return modul->Oeffnen(ueber, verzeichnis, vorname, nachname); };
        gruende.append(grund);
    }
    *fehler = gruende.join(QLatin1Char('\n'));
    return {};
}

} // namespace

void VerlaufOeffnerSetzen(VerlaufOeffner oeffner) {
    Oeffner() = std::move(oeffner);
}

void VerlaufModulOrteSetzen(QStringList dateien) {
    Orte() = std::move(dateien);
    Oeffner() = nullptr;
}

bool VerlaufOeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname) {
    if (!Oeffner()) {
        QString fehler;
        Oeffner() = ModulSuchen(&fehler);
        if (!Oeffner()) {
            MsgBox(QStringLiteral("Der Verlauf kann nicht gezeigt werden: ") + fehler);
            return false;
        }
    }
    Oeffner()(ueber, verzeichnis, vorname, nachname);
    return true;
}
