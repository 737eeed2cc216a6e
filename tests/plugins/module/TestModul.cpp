// Plugins built for tst_verlaufmodul, one per variant:
//   TESTMODUL_ALT       made for an earlier version of the interface (its name and its class)
//   TESTMODUL_BAU       the current interface, from another build of the program (module/anderer_bau.json)
//   TESTMODUL_FREMD     claims the current interface and build, but its class offers only the earlier interface
//   TESTMODUL_FEHLT     the current interface, needing a function no program defines
//   TESTMODUL_REGISTER  the current interface; opening it names the program's information screen,
//                       asked for through the screen registry, and opens no window
#include "ui/kit/VerlaufModul.h"

#include <QObject>
#include <QString>
#include <QWidget>

#if defined(TESTMODUL_REGISTER)
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmInfo.h"
#endif

// The interface as an earlier version declared it.
class AltesVerlaufModul {
public:
    virtual ~AltesVerlaufModul() = default;
    virtual void Oeffnen(QWidget* ueber, const QString& verzeichnis) = 0;
};
Q_DECLARE_INTERFACE(AltesVerlaufModul, "de.ventrel.Bluetentest.Verlauf/0")

#if defined(TESTMODUL_FEHLT) || defined(TESTMODUL_REGISTER) || defined(TESTMODUL_BAU)

void VentrelNirgendsDefiniert();

class TestModul final : public QObject, public VerlaufModul {
    Q_OBJECT
#if defined(TESTMODUL_BAU)
    Q_PLUGIN_METADATA(IID VerlaufModul_iid FILE "anderer_bau.json")
#else
    Q_PLUGIN_METADATA(IID VerlaufModul_iid FILE "plugins/verlauf/VerlaufModul.json")
#endif
    Q_INTERFACES(VerlaufModul)

public:
    VerlaufFenster* Oeffnen(QWidget*, const QString&, const QString&, const QString&, double) override {
#if defined(TESTMODUL_REGISTER)
        Bildschirme::Holen<frmInfo>()->setObjectName(QStringLiteral("vom Modul benannt"));
#elif defined(TESTMODUL_FEHLT)
        VentrelNirgendsDefiniert();
#endif
        return nullptr;
    }
    QList<Seitenschritt> Seiten(const Verlauf::Vergleich&, double, double) override {
        return {};
    }
};

#else

class TestModul final : public QObject, public AltesVerlaufModul {
    Q_OBJECT
#if defined(TESTMODUL_ALT)
    Q_PLUGIN_METADATA(IID "de.ventrel.Bluetentest.Verlauf/0")
#else
    Q_PLUGIN_METADATA(IID VerlaufModul_iid FILE "plugins/verlauf/VerlaufModul.json")
#endif
    Q_INTERFACES(AltesVerlaufModul)

public:
    void Oeffnen(QWidget*, const QString&) override {}
};

#endif

#include "TestModul.moc"
