// Plugins that the program must refuse, built for tst_verlaufmodul, one per variant:
//   TESTMODUL_ALT     made for an earlier version of the interface (its id and its class)
//   TESTMODUL_FREMD   claims the current id, but its class offers only the earlier interface
//   TESTMODUL_FEHLT   the current interface, needing a function no program defines
#include "ui/kit/VerlaufModul.h"

#include <QObject>
#include <QString>
#include <QWidget>

// The interface as an earlier version declared it.
class AltesVerlaufModul {
public:
    virtual ~AltesVerlaufModul() = default;
    virtual void Oeffnen(QWidget* ueber, const QString& verzeichnis) = 0;
};
Q_DECLARE_INTERFACE(AltesVerlaufModul, "de.ventrel.Bluetentest.Verlauf/0")

#if defined(TESTMODUL_FEHLT)

void VentrelNirgendsDefiniert();

class TestModul final : public QObject, public VerlaufModul {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VerlaufModul_iid)
    Q_INTERFACES(VerlaufModul)

public:
    QWidget* Oeffnen(QWidget*, const QString&, const QString&, const QString&, double) override {
        VentrelNirgendsDefiniert();
        return nullptr;
    }
    QList<Seitenschritt> Seiten(const Verlauf::Vergleich&, double) override { return {}; }
};

#else

class TestModul final : public QObject, public AltesVerlaufModul {
    Q_OBJECT
#if defined(TESTMODUL_ALT)
    Q_PLUGIN_METADATA(IID "de.ventrel.Bluetentest.Verlauf/0")
#else
    Q_PLUGIN_METADATA(IID VerlaufModul_iid)
#endif
    Q_INTERFACES(AltesVerlaufModul)

public:
    void Oeffnen(QWidget*, const QString&) override {}
};

#endif

#include "TestModul.moc"
