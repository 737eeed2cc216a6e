#include "TestHilfe.h"

#include "ui/kit/Bausatz.h"
#include "ui/kit/Bildschirme.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTest>

namespace {

// A screen that counts its load and activation steps.
class Zaehler : public Bildschirm {
public:
    Zaehler() : Bildschirm(Schliessen::Verwirft) {}
    void Form_Load() override { ++Geladen; }
    void Form_Activate() override { ++Aktiviert; }
    int Geladen = 0;
    int Aktiviert = 0;
};

class Anderer : public Zaehler {};

void Aktivieren(QWidget* fenster) {
    QEvent aktiv(QEvent::WindowActivate);
    QCoreApplication::sendEvent(fenster, &aktiv);
}

} // namespace

// The screen registry and the activation rule every screen shares.
class TestBildschirme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { FrischerZustand(); }

    void erstesAnfassenLaedtEinmal() {
        QVERIFY(!Bildschirme::Vorhanden<Zaehler>());
        Zaehler* versteckt = Bildschirme::Verstecken<Zaehler>();
        QVERIFY(Bildschirme::Vorhanden<Zaehler>());
        QVERIFY(!versteckt->isVisible());
        QCOMPARE(Bildschirme::Zeigen<Zaehler>(), versteckt);
        QCOMPARE(versteckt->Geladen, 1);
    }

    void verworfenWirdNeuAngelegt() {
        Zaehler* alt = Bildschirme::Holen<Zaehler>();
        alt->Aktiviert = 99;
        Bildschirme::Verwerfen<Zaehler>();
        QVERIFY(!Bildschirme::Vorhanden<Zaehler>());
        Zaehler* neu = Bildschirme::Holen<Zaehler>();
        QCOMPARE(neu->Geladen, 1);
        QCOMPARE(neu->Aktiviert, 0);
    }

    void schliessenfeldVerwirft() {
        Bildschirme::Zeigen<Zaehler>()->close();
        QVERIFY(!Bildschirme::Vorhanden<Zaehler>());
        QCOMPARE(Fake().BeendenAufrufe, 0);
    }

    // A message box closing in front of a screen reactivates it; that must not run its
    // activation steps again (they refill boxes and reset views). Coming back from another
    // screen of the program does.
    void aktivierungNurNachAnderemBildschirm() {
        Zaehler* eins = Bildschirme::Holen<Zaehler>();
        Anderer* zwei = Bildschirme::Holen<Anderer>();
        Aktivieren(eins);
        QCOMPARE(eins->Aktiviert, 1);
        Aktivieren(eins); // after a message box
        QCOMPARE(eins->Aktiviert, 1);
        Aktivieren(zwei);
        Aktivieren(eins);
        QCOMPARE(eins->Aktiviert, 2);
        QCOMPARE(zwei->Aktiviert, 1);
    }

    // A hidden screen gives its window image back; shown again, it is drawn whole, with what
    // changed while it was hidden.
    void verstecktGibtBildZurueckUndZeigtSichWiederGanz() {
        Zaehler* fenster = Bildschirme::Holen<Zaehler>();
        fenster->setAutoFillBackground(true);
        fenster->resize(200, 120);
        const auto farbeAufSchirm = [fenster] {
            const QImage bild = fenster->screen()->grabWindow(fenster->winId()).toImage();
            return bild.isNull() ? QColor() : bild.pixelColor(bild.width() / 2, bild.height() / 2);
        };
        const auto faerben = [fenster](const QColor& farbe) {
            QPalette palette = fenster->palette();
            palette.setColor(QPalette::Window, farbe);
            fenster->setPalette(palette);
        };
        faerben(QColor(200, 30, 30));
        Bildschirme::Zeigen<Zaehler>();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QTRY_COMPARE(farbeAufSchirm(), QColor(200, 30, 30));

        // Unchanged, then changed while hidden.
        for (const QColor& farbe : {QColor(200, 30, 30), QColor(30, 30, 200)}) {
            Bildschirme::Verstecken<Zaehler>();
            QVERIFY(fenster->backingStore()->size().isEmpty());
            faerben(farbe);
            QCOMPARE(Bildschirme::Zeigen<Zaehler>(), fenster);
            QVERIFY(QTest::qWaitForWindowExposed(fenster));
            QTRY_COMPARE(farbeAufSchirm(), farbe);
            QCOMPARE(fenster->backingStore()->size(), fenster->size());
        }
        QCOMPARE(fenster->Geladen, 1);
    }

    // The states a window's flags rule out, read from the flags as the toolkit completes them: a
    // plain window gets every title bar button, a window that names its buttons only those. Maximised
    // is ruled out only for a window of fixed size; one that can change its size takes it.
    void ausgeschlosseneZustaende_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("fest");
        QTest::addColumn<int>("zustaende");
        QTest::addColumn<int>("aus");
        const int fenster = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        const int splash = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        const int dialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        const int mitMax = fenster | Qt::WindowMaximizeButtonHint;
        const int min = Qt::WindowMinimized;
        const int max = Qt::WindowMaximized;
        QTest::newRow("fixed window, minimised") << fenster << true << min << min;
        QTest::newRow("fixed window, maximised") << fenster << true << max << max;
        QTest::newRow("fixed window, both") << fenster << true << (min | max) << (min | max);
        QTest::newRow("fixed window, normal") << fenster << true << int(Qt::WindowNoState) << 0;
        QTest::newRow("fixed window, full screen") << fenster << true << int(Qt::WindowFullScreen) << 0;
        QTest::newRow("sizable window, maximised") << fenster << false << max << 0;
        QTest::newRow("sizable window, both") << fenster << false << (min | max) << min;
        QTest::newRow("splash, maximised") << splash << true << max << max;
        QTest::newRow("dialog, minimised") << dialog << true << min << min;
        QTest::newRow("with maximise, maximised") << mitMax << true << max << 0;
        QTest::newRow("with maximise, minimised") << mitMax << false << min << min;
        QTest::newRow("plain window, both") << int(Qt::Window) << true << (min | max) << 0;
    }
    void ausgeschlosseneZustaende() {
        QFETCH(int, flags);
        QFETCH(bool, fest);
        QFETCH(int, zustaende);
        QFETCH(int, aus);
        QWidget fenster;
        fenster.setWindowFlags(Qt::WindowFlags(flags));
        QCOMPARE(Bausatz::AusgeschlosseneZustaende(fenster.windowFlags(), Qt::WindowStates(zustaende), fest),
                 Qt::WindowStates(aus));
    }
};

VENTREL_TEST_MAIN(TestBildschirme)
#include "tst_bildschirme.moc"
