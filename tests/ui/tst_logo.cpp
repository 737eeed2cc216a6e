#include "TestHilfe.h"

#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmLogo.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QCloseEvent>
#include <QLabel>

// The splash: version text at load, and one tick that hands over to the person entry.
class TestLogo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { FrischerZustand(); }

    void laden() {
        frmLogo* logo = Bildschirme::Zeigen<frmLogo>();
        QCOMPARE(logo->windowTitle(), QStringLiteral("LOGO Start"));
        auto* version = logo->findChild<QLabel*>(QStringLiteral("lblVersion"));
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(logo->Timer1.interval(), 4500);
        QVERIFY(logo->Timer1.isActive());
        QVERIFY(!Bildschirme::Vorhanden<frmNamenEingabe>());
    }

    void zeitAbgelaufen() {
        frmLogo* logo = Bildschirme::Zeigen<frmLogo>();
        QPointer<frmLogo> beobachtet(logo);
        logo->Timer1_Tick();
        QVERIFY(!logo->Timer1.isActive());
        QVERIFY(!logo->isVisible());
        QVERIFY(Bildschirme::Vorhanden<frmNamenEingabe>());
        QVERIFY(Bildschirme::Holen<frmNamenEingabe>()->isVisible());
        QVERIFY(!Bildschirme::Vorhanden<frmLogo>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(beobachtet.isNull());
    }

    // A close request from the window manager (its close button, Alt+F4) is refused: the splash
    // stays with its timer, and the person entry still follows.
    void schliessenAbgelehnt() {
        frmLogo* logo = Bildschirme::Zeigen<frmLogo>();
        QPointer<frmLogo> beobachtet(logo);
        QVERIFY(QTest::qWaitForWindowExposed(logo));
        QCloseEvent schliessen;
        QApplication::sendEvent(logo->windowHandle(), &schliessen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!beobachtet.isNull());
        QVERIFY(logo->isVisible());
        QVERIFY(logo->Timer1.isActive());
        QCOMPARE(Fake().BeendenAufrufe, 0);
        logo->Timer1_Tick();
        QVERIFY(Bildschirme::Holen<frmNamenEingabe>()->isVisible());
    }
};

VENTREL_TEST_MAIN(TestLogo)
#include "tst_logo.moc"
