#include "TestHilfe.h"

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
};

VENTREL_TEST_MAIN(TestBildschirme)
#include "tst_bildschirme.moc"
