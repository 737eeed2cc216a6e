// The history window as a Qt plugin: the program loads it with QPluginLoader on the first use of
// the history (app/VerlaufStart.cpp). Its metadata (VerlaufModul.json, made by the build) names the
// build it belongs to, which the program compares before it runs any of the plugin's code.
#include "ui/kit/VerlaufModul.h"

#include "plugins/verlauf/frmVerlauf.h"

#include <QObject>

class VerlaufPlugin final : public QObject, public VerlaufModul {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VerlaufModul_iid FILE "plugins/verlauf/VerlaufModul.json")
    Q_INTERFACES(VerlaufModul)

public:
    VerlaufFenster* Oeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname,
                            double geburtstag) override {
        return frmVerlauf::Oeffnen(ueber, verzeichnis, vorname, nachname, geburtstag);
    }
    QList<Seitenschritt> Seiten(const Verlauf::Vergleich& vergleich, double seitenHoehe, double seitenBreite) override {
        return VerlaufAnordnen(vergleich, frmVerlauf::PersonText(vergleich), NeuesteMischungLinien(vergleich),
                               seitenHoehe, seitenBreite);
    }
};

#include "VerlaufModul.moc"
