// The command table the questionnaire and the results window are built from: each row's button is
// made in its frame with its name, caption and tooltip and runs its handler when clicked; a key runs
// the first row that names it and whose condition holds, then greys that row's button; the end of
// the lock enables exactly the buttons whose rows say so.
#include "TestHilfe.h"

#include "ui/kit/Befehlstabelle.h"

#include <QGroupBox>
#include <QPushButton>
#include <QStringList>

namespace {

// A window with one frame and four commands; each handler notes its name.
class Probefenster : public QWidget {
public:
    QGroupBox* Rahmen = new QGroupBox(this);
    QPushButton* Eins = nullptr;
    QPushButton* Zwei = nullptr;
    QPushButton* Drei = nullptr;
    QPushButton* Vier = nullptr;
    bool ZweiErlaubt = true;
    QStringList Gelaufen;

    void EinsLauf() { Gelaufen << QStringLiteral("Eins"); }
    void ZweiLauf() { Gelaufen << QStringLiteral("Zwei"); }
    void DreiLauf() { Gelaufen << QStringLiteral("Drei"); }
    void VierLauf() { Gelaufen << QStringLiteral("Vier"); }
    bool ZweiDarf() const { return ZweiErlaubt; }
};

using P = Probefenster;

// Zwei and Drei share the key X: Zwei goes first while its condition holds. Vier has no key and
// stays greyed when the lock ends.
const Befehl<Probefenster> Befehle[] = {
    {&P::Rahmen, &P::Eins, "Eins", "&Eins", "Der erste [E]", &P::EinsLauf, Qt::Key_E, Qt::Key_Space},
    {nullptr, &P::Zwei, "Zwei", "&Zwei", "Der zweite", &P::ZweiLauf, Qt::Key_X, 0, &P::ZweiDarf},
    {&P::Rahmen, &P::Drei, "Drei", "&Drei", {}, &P::DreiLauf, Qt::Key_X},
    {nullptr, &P::Vier, "Vier", "&Vier", "Der vierte", &P::VierLauf, 0, 0, nullptr, false},
};

} // namespace

class TestBefehlstabelle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void knoepfeStehenInIhremRahmenUndLaufen() {
        Probefenster fenster;
        const QList<QPushButton*> imRahmen = KnoepfeAnlegen(fenster, Befehle, &P::Rahmen);
        const QList<QPushButton*> imFenster = KnoepfeAnlegen(fenster, Befehle, nullptr);
        QCOMPARE(imRahmen, (QList<QPushButton*>{fenster.Eins, fenster.Drei}));
        QCOMPARE(imFenster, (QList<QPushButton*>{fenster.Zwei, fenster.Vier}));
        QCOMPARE(fenster.Eins->parentWidget(), fenster.Rahmen);
        QCOMPARE(fenster.Zwei->parentWidget(), &fenster);
        QCOMPARE(fenster.Eins->objectName(), QStringLiteral("Eins"));
        QCOMPARE(fenster.Eins->text(), QStringLiteral("&Eins"));
        QCOMPARE(fenster.Eins->toolTip(), QStringLiteral("Der erste [E]"));
        QVERIFY(fenster.Drei->toolTip().isEmpty());
        for (QPushButton* knopf : {fenster.Vier, fenster.Eins, fenster.Drei, fenster.Zwei})
            knopf->click();
        QCOMPARE(fenster.Gelaufen, (QStringList{"Vier", "Eins", "Drei", "Zwei"}));
    }

    void tasteLaeuftErsteGueltigeZeile_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("zweiErlaubt");
        QTest::addColumn<QString>("gelaufen"); // empty: no row applied
        QTest::addColumn<bool>("bekannt");
        QTest::newRow("erste Taste") << int(Qt::Key_E) << true << "Eins" << true;
        QTest::newRow("zweite Taste") << int(Qt::Key_Space) << true << "Eins" << true;
        QTest::newRow("Bedingung hält") << int(Qt::Key_X) << true << "Zwei" << true;
        QTest::newRow("Bedingung hält nicht") << int(Qt::Key_X) << false << "Drei" << true;
        QTest::newRow("fremde Taste") << int(Qt::Key_Q) << true << "" << false;
        QTest::newRow("keine Taste") << 0 << true << "" << false;
    }
    void tasteLaeuftErsteGueltigeZeile() {
        QFETCH(int, taste);
        QFETCH(bool, zweiErlaubt);
        QFETCH(QString, gelaufen);
        QFETCH(bool, bekannt);
        Probefenster fenster;
        KnoepfeAnlegen(fenster, Befehle, &P::Rahmen);
        KnoepfeAnlegen(fenster, Befehle, nullptr);
        fenster.ZweiErlaubt = zweiErlaubt;

        QCOMPARE(TasteInTabelle(Befehle, taste), bekannt);
        const Befehl<Probefenster>* befehl = TasteAusfuehren(Befehle, fenster, taste);
        QCOMPARE(befehl != nullptr, !gelaufen.isEmpty());
        QCOMPARE(fenster.Gelaufen, gelaufen.isEmpty() ? QStringList() : QStringList{gelaufen});
        // Only the button of the row that ran is greyed.
        for (const Befehl<Probefenster>& zeile : Befehle) {
            QPushButton* knopf = fenster.*zeile.Knopf;
            QCOMPARE(knopf->isEnabled(), knopf->objectName() != gelaufen);
        }
    }

    void sperrendeGibtNurFreigegebeneKnoepfeFrei() {
        Probefenster fenster;
        KnoepfeAnlegen(fenster, Befehle, &P::Rahmen);
        KnoepfeAnlegen(fenster, Befehle, nullptr);
        for (QPushButton* knopf : {fenster.Eins, fenster.Zwei, fenster.Drei, fenster.Vier})
            knopf->setEnabled(false);
        NachSperreFreigeben(Befehle, fenster);
        QVERIFY(fenster.Eins->isEnabled());
        QVERIFY(fenster.Zwei->isEnabled());
        QVERIFY(fenster.Drei->isEnabled());
        QVERIFY(!fenster.Vier->isEnabled());
    }
};

VENTREL_TEST_MAIN(TestBefehlstabelle)
#include "tst_befehlstabelle.moc"
