// The history window as a Qt plugin: the program loads it with QPluginLoader on the first use of
// the history (app/VerlaufStart.cpp).
#include "ui/kit/VerlaufModul.h"

#include "plugins/verlauf/frmVerlauf.h"

#include <QObject>

class VerlaufPlugin final : public QObject, public VerlaufModul {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VerlaufModul_iid)
    Q_INTERFACES(VerlaufModul)

public:
    QWidget* Oeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname,
                     double geburtstag) override {
        return frmVerlauf::Oeffnen(ueber, verzeichnis, vorname, nachname, geburtstag);
    }
    QList<Seitenschritt> Seiten(const Verlauf::Vergleich& vergleich, double seitenHoehe) override {
        return VerlaufAnordnen(vergleich, frmVerlauf::PersonText(vergleich), NeuesteMischungLinien(vergleich),
                               seitenHoehe);
    }
};

#include "VerlaufModul.moc"
