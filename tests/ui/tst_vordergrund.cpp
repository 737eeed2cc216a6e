#include "TestHilfe.h"

#include "core/record/TestDaten.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Vordergrund.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDocument.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A screen that counts the keys of its table (F5, seen by its key preview or arriving from its
// box), with a box to type into and a button with an access key.
class Fenster : public Bildschirm {
public:
    Fenster() : Bildschirm(Schliessen::Verwirft) {
        auto* spalte = new QVBoxLayout(this);
        Box = new QLineEdit(this);
        Knopf = new QPushButton(QStringLiteral("&Speichern"), this);
        spalte->addWidget(Box);
        spalte->addWidget(Knopf);
        QObject::connect(Knopf, &QPushButton::clicked, this, [this] { ++Geklickt; });
    }
    bool Form_KeyDown(QKeyEvent* ereignis) override {
        if (ereignis->key() != Qt::Key_F5)
            return false;
        ++Tasten;
        return true;
    }
    bool TastenTabelleKennt(int taste) const override { return taste == Qt::Key_F5; }
    // Without key preview the key reaches the window from its box.
    void keyPressEvent(QKeyEvent* ereignis) override {
        if (ereignis->key() == Qt::Key_F5)
            ++Tasten;
        else
            Bildschirm::keyPressEvent(ereignis);
    }
    QLineEdit* Box;
    QPushButton* Knopf;
    int Tasten = 0;
    int Geklickt = 0;
};
// Two screens of the same kind, with and without key preview.
class Alt : public Fenster {
public:
    Alt() { KeyPreviewSetzen(true); }
};
class Neu : public Fenster {};

// What a window takes: the table's key, typing into its box, its button's access key.
struct Genommen {
    int tasten;
    QString text;
    int geklickt;
};
Genommen Tippen(Fenster* fenster) {
    const int tasten = fenster->Tasten;
    const int geklickt = fenster->Geklickt;
    fenster->Box->setFocus();
    fenster->Box->clear();
    QTest::keyClick(fenster->Box, Qt::Key_F5);
    QTest::keyClicks(fenster->Box, QStringLiteral("Sebastian"));
    QTest::keyClick(fenster->Box, Qt::Key_S, Qt::AltModifier);
    return {fenster->Tasten - tasten, fenster->Box->text(), fenster->Geklickt - geklickt};
}

bool Aktivieren(QWidget* fenster) {
    fenster->activateWindow();
    return QTest::qWaitForWindowActive(fenster);
}

} // namespace

// Only the window in front takes keys: the window the flow showed last, once it is the active
// window; keys at any other window are dropped.
class TestVordergrund : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { FrischerZustand(); }
    void cleanupTestCase() { FrischerZustand(); }

    // The rule alone. Steps: "Z a" the flow shows a (not yet active), "Y a" the flow shows a that
    // is active already, "K a" the window system activates a, "V a" a is hidden; after " > " the
    // window in front at the end (none when empty).
    void regel_data() {
        QTest::addColumn<QString>("fall");
        QTest::newRow("shown, not yet active") << "Z a > a";
        QTest::newRow("old window activated again before the new one") << "Z a,K a,Z b,K a > b";
        QTest::newRow("new window activated") << "Z a,K a,Z b,K b > b";
        QTest::newRow("user's click after that") << "Z a,K a,Z b,K b,K a > a";
        QTest::newRow("front hidden") << "Z a,K a,V a > ";
        QTest::newRow("front hidden before its activation") << "Z a,V a,K b > b";
        QTest::newRow("other window hidden") << "Z a,K a,V b > a";
        QTest::newRow("window closes, the one behind is activated") << "Z a,K a,Z i,K i,V i,K a > a";
        QTest::newRow("shown while active: no activation to wait for") << "Z a,K a,Y a,K b > b";
        QTest::newRow("activation without any showing") << "K a > a";
    }
    void regel() {
        QFETCH(QString, fall);
        const QString schritte = fall.section(QStringLiteral(" > "), 0, 0);
        const QString vorne = fall.section(QStringLiteral(" > "), 1);
        static const char a = 'a', b = 'b', i = 'i';
        const auto fenster = [](QChar name) -> const void* {
            return name == QLatin1Char('a') ? &a : name == QLatin1Char('b') ? &b : &i;
        };
        Vordergrund v;
        const void* aktiv = nullptr;
        for (const QString& schritt : schritte.split(QLatin1Char(','))) {
            const void* f = fenster(schritt.at(2));
            switch (schritt.at(0).toLatin1()) {
            case 'Z':
                v.Gezeigt(f, false);
                break;
            case 'Y':
                v.Gezeigt(f, true);
                break;
            case 'K':
                v.Aktiviert(f);
                aktiv = f;
                break;
            case 'V':
                v.Verborgen(f);
                break;
            }
        }
        const void* erwartet = vorne.isEmpty() ? nullptr : fenster(vorne.at(0));
        QCOMPARE(v.Vorne(), erwartet);
        for (const void* f : {fenster(QLatin1Char('a')), fenster(QLatin1Char('b')), fenster(QLatin1Char('i'))}) {
            // Keys go to the window in front only while it is the active window too.
            QCOMPARE(v.NimmtTasten(f, aktiv), f == erwartet && f == aktiv);
            QVERIFY(!v.NimmtTasten(f, nullptr));
        }
    }

    // The window system still has the old window active when the flow has shown the new one (it
    // grants the activation later): every kind of key typed at the old window is dropped, and the
    // new one takes keys once it is active. Both with and without key preview.
    void alterFensterNimmtNichts_data() {
        QTest::addColumn<bool>("altesMitVorschau");
        QTest::newRow("old window with key preview") << true;
        QTest::newRow("old window without key preview") << false;
    }
    void alterFensterNimmtNichts() {
        QFETCH(bool, altesMitVorschau);
        Fenster* alt = altesMitVorschau ? static_cast<Fenster*>(Bildschirme::Zeigen<Alt>())
                                        : static_cast<Fenster*>(Bildschirme::Zeigen<Neu>());
        Fenster* neu = altesMitVorschau ? static_cast<Fenster*>(Bildschirme::Zeigen<Neu>())
                                        : static_cast<Fenster*>(Bildschirme::Zeigen<Alt>());
        // Back to the first, as the user would be before the change.
        QVERIFY(Aktivieren(alt));
        alt->NachVorn();
        Genommen vorher = Tippen(alt);
        QCOMPARE(vorher.tasten, 1);
        QCOMPARE(vorher.text, QStringLiteral("Sebastian"));
        QCOMPARE(vorher.geklickt, 1);

        // The change: the new window is shown, the old one is still the active window.
        neu->NachVorn();
        QCOMPARE(QApplication::activeWindow(), alt);
        const Genommen dabei = Tippen(alt);
        QCOMPARE(dabei.tasten, 0);
        QCOMPARE(dabei.text, QString());
        QCOMPARE(dabei.geklickt, 0);
        QVERIFY(!alt->NimmtTasten());
        QVERIFY(!neu->NimmtTasten());

        // An activation of the old window that the window system sends late changes nothing.
        QVERIFY(Aktivieren(alt));
        QCOMPARE(Tippen(alt).tasten, 0);

        QVERIFY(Aktivieren(neu));
        QVERIFY(neu->NimmtTasten());
        const Genommen nachher = Tippen(neu);
        QCOMPARE(nachher.tasten, 1);
        QCOMPARE(nachher.text, QStringLiteral("Sebastian"));
        QCOMPARE(nachher.geklickt, 1);
        QCOMPARE(alt->Tasten, 1);

        // After that a click on the old window is the user's choice: it takes keys again.
        QVERIFY(Aktivieren(alt));
        QCOMPARE(Tippen(alt).tasten, 1);
    }

    // The results window acts on nothing after the record it shows was cleared or replaced, by a
    // click or a key, until its evaluation pass has shown the record again.
    void ergebnisfensterOhneSatz_data() {
        QTest::addColumn<QString>("aenderung");
        QTest::newRow("new test") << "neu";
        QTest::newRow("file read") << "gelesen";
        QTest::newRow("reading cancelled") << "abgebrochen";
        QTest::newRow("back from the browser") << "browser";
    }
    void ergebnisfensterOhneSatz() {
        QFETCH(QString, aenderung);
        Bildschirme::Holen<frmNamenEingabe>();
        TestDaten.Vorname = QStringLiteral("Anna");
        TestDaten.Nachname = QStringLiteral("Muster");
        frmAusgabe* f = Bildschirme::Zeigen<frmAusgabe>();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->Timer1_Tick();
        f->TimerKey2_Tick();
        QVERIFY(f->BefehleGelten());

        if (aenderung == QLatin1String("neu"))
            TestDaten.NeuerTestLeeren(Heute());
        else if (aenderung == QLatin1String("gelesen"))
            TestDaten.Ersetzt();
        else if (aenderung == QLatin1String("abgebrochen"))
            TestDaten.AbgebrochenesLesenLeeren();
        else
            TestDaten.DateibrowserZurueckLeeren(Heute());
        QVERIFY(!f->BefehleGelten());
        QVERIFY(!f->NimmtTasten());
        const QStringList dateienVorher = QDir::current().entryList(QDir::Files);
        f->KeySpeichern->click();
        QTest::keyClick(f, Qt::Key_S);
        QTest::keyClick(f, Qt::Key_E);
        QTest::keyClick(f, Qt::Key_U);
        f->KeyInfo->click();
        QVERIFY(Fake().Meldungen.isEmpty());
        QCOMPARE(QDir::current().entryList(QDir::Files), dateienVorher);
        QVERIFY(!Bildschirme::Vorhanden<frmDocument>() || !Bildschirme::Holen<frmDocument>()->isVisible());
        QVERIFY(f->KeySpeichern->isEnabled());

        // Shown again, its commands apply.
        f->Timer1_Tick();
        QVERIFY(f->BefehleGelten());
        QVERIFY(f->NimmtTasten());
        f->KeySpeichern->click();
        QCOMPARE(Fake().Meldungen.size(), 1);
    }
};

VENTREL_TEST_MAIN(TestVordergrund)
#include "tst_vordergrund.moc"
