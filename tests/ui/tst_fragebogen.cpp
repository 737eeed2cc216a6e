/*
 * Drives the questionnaire screen frmDocument through its buttons, keys and direct page jumps, and
 * checks the pages it draws, the cells it writes into TestDaten.Antworten, its input lock and the
 * message boxes it raises through Fake(). Most slots begin with Starten, which resets the state,
 * sets name, star sign and chosen groups in TestDaten, and shows the screen through
 * Bildschirme::Zeigen. Clicks and keys are followed by TimerKey_Tick so the lock each input takes
 * runs out before the next one; slots that test the lock itself click without that tick. A box's
 * answer is queued in Fake().Antworten before the click that raises it. Each _data table feeds the
 * slot of the same name.
 */
#include "TestHilfe.h"

#include "core/record/TestDaten.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmDocument.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

namespace {
using Gruppen = std::array<bool, GruppenFelder>;
// Only slot 5 is set; the tests use it as the whole-test choice, under which the run opens on
// group 0's header and passes through groups 0 to 4.
const Gruppen NurGanzerTest{false, false, false, false, false, true};

// Starts from a value-initialised array, so every slot is false, then sets each listed slot;
// Nur({1, 2}) gives true at 1 and 2 only. Each index must lie below GruppenFelder, as the
// subscript is unchecked.
Gruppen Nur(std::initializer_list<int> gruppen) {
    Gruppen aktiv{};
    for (int g : gruppen)
        aktiv[g] = true;
    return aktiv;
}

// Reads the colour the widget's palette holds for the role; the tests read Base of the question
// text and Window of the answer frame.
QColor Farbe(QWidget* w, QPalette::ColorRole rolle) {
    return w->palette().color(rolle);
}
} // namespace

// Keeps the screen under test in doc, which Starten or a slot sets and init clears before every
// slot.
class TstFragebogen : public QObject {
    Q_OBJECT

    frmDocument* doc = nullptr;

    // A fresh questionnaire for the chosen groups, past its first second.
    void Starten(const Gruppen& gruppen, const QString& sternzeichen = QStringLiteral("kein Sternzeichen")) {
        // The reset runs first, so the name, sign and groups set below are what the screen reads
        // when Zeigen shows it.
        FrischerZustand();
        TestDaten.Vorname = QStringLiteral("Anna");
        TestDaten.Nachname = QStringLiteral("Berg");
        TestDaten.Sternzeichen = sternzeichen;
        TestDaten.GruppeAktiv = gruppen;
        // Zeigen hands back the screen object; shown again later it is the same object
        // (rueckkehrNachDemEnde).
        doc = Bildschirme::Zeigen<frmDocument>();
        // Keys reach the questionnaire once it is the active window.
        if (doc->isVisible())
            QVERIFY(QTest::qWaitForWindowActive(doc));
        // Showing the screen takes the input lock (ersteSekundeGesperrt); this tick ends it, so a
        // test's first click or key is not ignored.
        doc->TimerKey_Tick();
    }

    // Looks the button up by object name, so names with umlauts such as "KeyZurück" are passed as
    // UTF-8 literals.
    QPushButton* Knopf(const char* name) const { return Kind<QPushButton>(doc, name); }

    // A click, then the second of the input lock runs out.
    void Klick(const char* name) {
        QPushButton* knopf = Knopf(name);
        // A hidden or disabled button fails the test here, instead of a click that silently does
        // nothing.
        QVERIFY2(knopf->isVisible() && knopf->isEnabled(), name);
        // A real mouse click, so the button's own signal path runs, not a direct call of its
        // handler.
        QTest::mouseClick(knopf, Qt::LeftButton);
        doc->TimerKey_Tick();
    }

    void Taste(Qt::Key taste, Qt::KeyboardModifiers mod = {}) {
        // Sends the key where a user's key would go: to the focused widget, or to the screen when
        // nothing has focus, so buttons get their own chance to react.
        QWidget* ziel = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : doc;
        QTest::keyClick(ziel, taste, mod);
    }

    // Short reads of the question text, the counter box and the navigation position, compared
    // below against doc->Tabellen.FrageText.
    QString Frage() const { return doc->Fragetext->toPlainText(); }
    QString Zaehler() const { return doc->FragenNrBox->text(); }
    int FrageNr() const { return doc->Navigation.FrageNr; }
    int GruppenNr() const { return doc->Navigation.GruppenNr; }

    // Shows a page directly, for states that would take long to click to.
    void Seite(int frage, int gruppe) {
        // Sets both indices and redraws through FrageAnzeigen, without the navigation buttons;
        // cells of the pages skipped this way are left as they were.
        doc->Navigation.FrageNr = frage;
        doc->Navigation.GruppenNr = gruppe;
        doc->FrageAnzeigen();
    }

private Q_SLOTS:
    // Cleared so a slot that fails before Starten does not reach the screen of the slot before.
    void init() { doc = nullptr; }

    // The whole test opens on group 0's header: "& Weiter" stands in for the answers, and the
    // first click leads to statement 1 of 23.
    void nachDemLaden() {
        Starten(NurGanzerTest);
        QCOMPARE(
            doc->windowTitle(),
            QStringLiteral("Ventrel Blütentest,  zur Auswahl der richtigen Ventrel Blütenesenzen für eine Therapie"));
        QCOMPARE(doc->findChild<QLineEdit*>("BoxName")->text(), QStringLiteral("Anna,  Berg"));
        QVERIFY(doc->KeyPreview());
        QCOMPARE(doc->TimerKey->interval(), 1000);
        // First page: the header of group 0 on light blue, the big "& Weiter" instead of the answers.
        QCOMPARE(Frage(), doc->Tabellen.FrageText[0][0]);
        // Header pages use this blue as the text background; question pages use the green checked
        // after the first click.
        QCOMPARE(Farbe(doc->Fragetext, QPalette::Base), QColor(128, 128, 255));
        QCOMPARE(doc->GruppenNrBox->text(), QStringLiteral("Gruppen Nr. 0 / 4"));
        for (const char* name : {"KeyZurück", "KeyBlüten", "AbfrageFrame", "FragenNrBox", "Frame4", "BlüteTextBox"})
            QVERIFY2(doc->findChild<QWidget*>(QString::fromUtf8(name))->isHidden(), name);
        for (const char* name : {"KeyWeiter", "KeyAbbruch", "KeyWeiter2", "GruppenNrBox", "Frame3", "LblName"})
            QVERIFY2(doc->findChild<QWidget*>(QString::fromUtf8(name))->isVisible(), name);
        QCOMPARE(Farbe(doc->AbfrageFrame, QPalette::Window), QColor(255, 255, 192));
        // Loading sets a data path ending in a slash, so file names can be appended to it
        // directly.
        QVERIFY(!TestDaten.DatenPfad.isEmpty() && TestDaten.DatenPfad.endsWith(QLatin1Char('/')));
        QVERIFY(!Bildschirme::Holen<frmNamenEingabe>()->isVisible());
        // The file browser screen exists after the questionnaire loads but stays hidden.
        QVERIFY(Bildschirme::Vorhanden<frmDateilesen>());
        QVERIFY(!Bildschirme::Holen<frmDateilesen>()->isVisible());

        Klick("KeyWeiter2");
        QCOMPARE(Frage(), QStringLiteral("Leiden Sie an Allergie(n)"));
        QCOMPARE(Farbe(doc->Fragetext, QPalette::Base), QColor(128, 255, 128));
        QCOMPARE(Zaehler(), QStringLiteral("Frage Nr. 1 / 23"));
        QVERIFY(doc->AbfrageFrame->isVisible() && doc->KeyBlüten->isVisible() && doc->KeyZurück->isVisible());
        QCOMPARE(TestDaten.Antworten[0][0], QString()); // "& Weiter" stores nothing
    }

    // Without Starten's tick the screen is still locked right after it shows: key A and the Akut
    // handler change neither page nor cell until TimerKey_Tick.
    void ersteSekundeGesperrt() {
        FrischerZustand();
        TestDaten.GruppeAktiv = NurGanzerTest;
        doc = Bildschirme::Zeigen<frmDocument>();
        QVERIFY(doc->Gesperrt());
        QTest::keyClick(doc, Qt::Key_A);
        QCOMPARE(FrageNr(), 0);
        QCOMPARE(TestDaten.Antworten[0][0], QString());
        doc->KeyAkut_Click();
        QCOMPARE(FrageNr(), 0);
        doc->TimerKey_Tick();
        QVERIFY(!doc->Gesperrt());
    }

    // Groups 1 and 2 rated nothing high: in groups 3 and 4 only statement 38 is asked.
    void ganzerTestMitNeinUeberspringt() {
        // Group 0 has 23 statements and groups 1 to 4 have 38 each; all "Nein" in group 0 leads to
        // group 1's header.
        Starten(NurGanzerTest);
        Klick("KeyWeiter2");
        for (int n = 1; n <= 23; ++n)
            Klick("KeyNein");
        QCOMPARE(GruppenNr(), 1);
        for (int g = 1; g <= 2; ++g) {
            QCOMPARE(FrageNr(), 0);
            Klick("KeyWeiter2");
            for (int n = 1; n <= 38; ++n) {
                QCOMPARE(Zaehler(), QStringLiteral("Frage Nr. %1 / 38").arg(n));
                QCOMPARE(Frage(), doc->Tabellen.FrageText[n][g]);
                Klick("KeyNein");
            }
        }
        for (int g = 3; g <= 4; ++g) {
            QCOMPARE(GruppenNr(), g);
            // Header pages of groups 1 to 4 show their table text through KopfAnzeige, not as
            // stored; group 0's header is compared raw above.
            QCOMPARE(Frage(), KopfAnzeige(doc->Tabellen.FrageText[0][g]));
            Klick("KeyWeiter2");
            // With nothing rated high in groups 1 and 2, entering the question pages of groups 3
            // and 4 jumps straight to statement 38.
            QCOMPARE(Zaehler(), QStringLiteral("Frage Nr. 38 / 38"));
            QCOMPARE(Frage(), doc->Tabellen.FrageText[38][g]);
            Klick("KeyNein");
        }
        for (int g = 3; g <= 4; ++g) {
            for (int n = 1; n <= 37; ++n)
                QCOMPARE(TestDaten.Antworten[n][g], QStringLiteral("Unwichtig"));
            QCOMPARE(TestDaten.Antworten[38][g], QStringLiteral("Nein"));
        }
        // Exactly one box came up in the whole run: the end notice; after it the results screen
        // shows and the questionnaire hides.
        QCOMPARE(Fake().Texte(), QStringList{"Sie haben das Testende erreicht. Danke"});
        QCOMPARE(Fake().Meldungen.first().Titel, QStringLiteral("Hinweis Ende der Fragen Eingabe"));
        QVERIFY(Bildschirme::Holen<frmAusgabe>()->isVisible());
        QVERIFY(!doc->isVisible());
    }

    // A relevant statement is asked in a whole test; the others around it are skipped.
    void ganzerTestFragtRelevantes() {
        // "Ja" at statement 7 in group 1 makes statement 7 relevant; group 3's first question is
        // then 7, and after it the run goes on to 38.
        Starten(NurGanzerTest);
        TestDaten.Antworten[7][1] = QStringLiteral("Ja");
        Seite(0, 3);
        Klick("KeyWeiter2");
        QCOMPARE(Zaehler(), QStringLiteral("Frage Nr. 7 / 38"));
        Klick("KeyJa");
        QCOMPARE(Zaehler(), QStringLiteral("Frage Nr. 38 / 38"));
        QCOMPARE(TestDaten.Antworten[6][3], QStringLiteral("Unwichtig"));
        QCOMPARE(TestDaten.Antworten[8][3], QStringLiteral("Unwichtig"));
    }

    // With only group 2 chosen the run opens on group 2's header, with no back button.
    void nurGruppe2() {
        Starten(Nur({2}));
        QCOMPARE(GruppenNr(), 2);
        QCOMPARE(FrageNr(), 0);
        QCOMPARE(Frage(), KopfAnzeige(doc->Tabellen.FrageText[0][2]));
        QCOMPARE(doc->GruppenNrBox->text(), QStringLiteral("Gruppen Nr. 2 / 4"));
        QVERIFY(doc->KeyZurück->isHidden());
        Klick("KeyWeiter2");
        TestDaten.Antworten[5][3] = QStringLiteral("Ja"); // an answer kept from earlier stays
        for (int n = 1; n <= 38; ++n)
            Klick("KeyJa");
        QCOMPARE(Fake().Texte(), QStringList{"Sie haben das Testende erreicht. Danke"});
        // Groups that were not chosen are filled with "Abgewählt" at the end, except a cell that
        // already held an answer.
        for (int g : {1, 3, 4})
            for (int n = 0; n <= 38; ++n)
                QCOMPARE(TestDaten.Antworten[n][g],
                         g == 3 && n == 5 ? QStringLiteral("Ja") : QStringLiteral("Abgewählt"));
        // Group 0 has only 23 statements, so its rows 24 to 38 hold "-Frei-" instead.
        for (int n = 0; n <= 38; ++n)
            QCOMPARE(TestDaten.Antworten[n][0], n <= 23 ? QStringLiteral("Abgewählt") : QStringLiteral("-Frei-"));
        // Leaving the header by "& Weiter" leaves the header cell empty.
        QCOMPARE(TestDaten.Antworten[0][2], QString());
        QCOMPARE(TestDaten.Antworten[38][2], QStringLiteral("Ja"));
    }

    // Each row is the single step taken on the empty page and the text it leaves in column 5 of
    // row 0.
    void keineGruppe_data() {
        QTest::addColumn<QByteArray>("schritt");
        QTest::addColumn<QString>("zelle");
        QTest::newRow("& Weiter") << QByteArray("KeyWeiter2") << QString();
        QTest::newRow("W&eiter") << QByteArray("KeyWeiter") << QStringLiteral("Übergangen");
        QTest::newRow("Abb&ruch Ja") << QByteArray("KeyAbbruch") << QStringLiteral("Abbruch");
        QTest::newRow("Taste A") << QByteArray("A") << QStringLiteral("Akut");
    }

    void keineGruppe() {
        QFETCH(QByteArray, schritt);
        QFETCH(QString, zelle);
        // No group chosen: the screen opens on an empty blue page with only "& Weiter" to go on.
        Starten(Gruppen{}, QStringLiteral("Löwe"));
        // Set before the step; after the end, columns 0 to 4 are zero for each essence while this
        // column-5 value is kept.
        TestDaten.Punkte[3][5] = 20;
        QCOMPARE(Frage(), QString());
        QCOMPARE(Farbe(doc->Fragetext, QPalette::Base), QColor(128, 128, 255));
        QCOMPARE(doc->GruppenNrBox->text(), QStringLiteral("Gruppen Nr. "));
        QVERIFY(doc->AbfrageFrame->isHidden());
        QVERIFY(doc->KeyWeiter2->isVisible());

        // Answers the cancel question in the Abbruch row.
        Fake().Antworten.enqueue(MeldungAntwort::Ja);
        if (schritt == "A")
            Taste(Qt::Key_A);
        else
            Klick(schritt.constData());
        QCOMPARE(Fake().Texte().last(), QStringLiteral("Sie haben das Testende erreicht. Danke"));
        QVERIFY(Bildschirme::Holen<frmAusgabe>()->isVisible());
        QCOMPARE(TestDaten.Antworten[0][5], zelle);
        for (int e = 1; e <= AnzahlBlueten; ++e)
            for (int s = 0; s < 5; ++s)
                QCOMPARE(TestDaten.Punkte[e][s], 0);
        QCOMPARE(TestDaten.Punkte[3][5], 20);
    }

    void zurueckVonFrage1_data() {
        // One row per group 0 to 4; all five are chosen below, but not the whole test.
        QTest::addColumn<int>("gruppe");
        for (int g = 0; g <= 4; ++g)
            QTest::addRow("Gruppe %d", g) << g;
    }

    void zurueckVonFrage1() {
        QFETCH(int, gruppe);
        Starten(Nur({0, 1, 2, 3, 4}));
        Seite(0, gruppe);
        Klick("KeyWeiter2");
        QCOMPARE(FrageNr(), 1);
        // Back writes "Zurück" into the cell of the page it lands on, here the header cell, and
        // raises no box.
        Klick("KeyZurück");
        QCOMPARE(FrageNr(), 0);
        QCOMPARE(GruppenNr(), gruppe);
        QCOMPARE(Frage(), KopfAnzeige(doc->Tabellen.FrageText[0][gruppe]));
        QCOMPARE(TestDaten.Antworten[0][gruppe], QStringLiteral("Zurück"));
        QVERIFY(Fake().Meldungen.isEmpty());
    }

    // After coming back from statement 1 the back button is visible on group 0's header; only a
    // second back there raises the "from the start" notice and hides it.
    void zurueckAufDerErstenSeite() {
        Starten(NurGanzerTest);
        Klick("KeyWeiter2");
        Klick("KeyZurück");
        QVERIFY(Fake().Meldungen.isEmpty());
        Klick("KeyZurück");
        QCOMPARE(Fake().Texte(), QStringList{"Fragen beginnen von Vorne!"});
        QCOMPARE(Fake().Meldungen.first().Titel, QStringLiteral("Hinweis"));
        QVERIFY(doc->KeyZurück->isHidden());
        QCOMPARE(FrageNr(), 0);
        QCOMPARE(GruppenNr(), 0);
        QCOMPARE(Frage(), doc->Tabellen.FrageText[0][0]);
        QCOMPARE(TestDaten.Antworten[0][0], QStringLiteral("Zurück"));
    }

    // Only group 1 is chosen, yet back from its header lands on group 0's last statement 23 and
    // writes "Zurück" there.
    void zurueckVomKopfDerGruppe1() {
        Starten(Nur({1}));
        QCOMPARE(GruppenNr(), 1);
        Taste(Qt::Key_Z); // the button itself is hidden on the first page
        QCOMPARE(GruppenNr(), 0);
        QCOMPARE(FrageNr(), 23);
        QCOMPARE(Frage(), QStringLiteral("Haben Sie Krebs oder Angst davor"));
        QCOMPARE(Zaehler(), QStringLiteral("Frage Nr. 23 / 23"));
        QCOMPARE(TestDaten.Antworten[23][0], QStringLiteral("Zurück"));
    }

    // Outside a whole test every statement is asked going forward, but "&Zurück" in groups 3 and 4
    // jumps to the nearest statement rated relevant, or to statement 1.
    void zurueckUeberspringt_data() {
        // Both groups share the back-skip rule, so the same steps run in each.
        QTest::addColumn<int>("gruppe");
        QTest::newRow("Gruppe 3") << 3;
        QTest::newRow("Gruppe 4") << 4;
    }

    void zurueckUeberspringt() {
        QFETCH(int, gruppe);
        Starten(Nur({3, 4}));
        // "Ja" at statement 5 in group 1 makes statement 5 the only relevant one.
        TestDaten.Antworten[5][1] = QStringLiteral("Ja");
        Klick("KeyWeiter2"); // entering group 3 scores groups 1 and 2
        if (gruppe == 4) {
            // Group 4 is reached by cancelling group 3 with a confirmed "Ja" and leaving group 4's
            // header.
            Fake().Antworten.enqueue(MeldungAntwort::Ja);
            Klick("KeyAbbruch");
            QCOMPARE(GruppenNr(), 4);
            Klick("KeyWeiter2");
        }
        for (int n = 1; n <= 9; ++n) {
            QCOMPARE(FrageNr(), n);
            Klick("KeyNein");
        }
        QCOMPARE(FrageNr(), 10);
        // From 10 back skips 9 to 6 and lands on 5, the nearest relevant statement; from 5 the
        // next back finds none below and goes to 1.
        Klick("KeyZurück");
        QCOMPARE(FrageNr(), 5);
        QCOMPARE(Frage(), doc->Tabellen.FrageText[5][gruppe]);
        Klick("KeyZurück");
        QCOMPARE(FrageNr(), 1);
        QCOMPARE(TestDaten.Antworten[2][gruppe], QStringLiteral("Nein")); // the back skip writes nothing
        QCOMPARE(TestDaten.Antworten[1][gruppe], QStringLiteral("Zurück"));
    }

    // Cancel first answered "Nein", which changes nothing, then answered "Ja", which fills the
    // rest of the group and moves to the next header.
    void abbruch() {
        Starten(Nur({1, 2}));
        Klick("KeyWeiter2");
        for (int n = 1; n <= 4; ++n)
            Klick("KeyJa");
        QCOMPARE(FrageNr(), 5);

        Fake().Antworten.enqueue(MeldungAntwort::Nein);
        // A plain click instead of Klick, so the lock is still in force when it is checked below.
        QTest::mouseClick(Knopf("KeyAbbruch"), Qt::LeftButton);
        QCOMPARE(Fake().Meldungen.size(), 1);
        const Meldung& frage = Fake().Meldungen.first();
        QCOMPARE(frage.Text, QStringLiteral("Abbruch der Fragengruppe Nr. 1 ?"));
        QCOMPARE(frage.Titel, QStringLiteral("Wollen Sie diesen Gruppenteil wirklich Abbrechen!"));
        QCOMPARE(frage.Knoepfe, MeldungKnoepfe::JaNein);
        QCOMPARE(frage.Symbol, MeldungSymbol::Frage);
        QCOMPARE(frage.Standard, MeldungAntwort::Nein);
        QCOMPARE(FrageNr(), 5);
        QCOMPARE(GruppenNr(), 1);
        for (int n = 5; n <= 38; ++n)
            QCOMPARE(TestDaten.Antworten[n][1], QString());
        // The lock was taken before the question and runs out on its own.
        QVERIFY(doc->Gesperrt());
        QVERIFY(!doc->KeyAbbruch->isEnabled());
        doc->TimerKey_Tick();

        // Preset so the fill after a confirmed cancel can be seen to keep cells that already hold
        // an answer.
        TestDaten.Antworten[9][1] = QStringLiteral("Manchmal");
        Fake().Antworten.enqueue(MeldungAntwort::Ja);
        Klick("KeyAbbruch");
        for (int n = 1; n <= 38; ++n) {
            const QString erwartet = n <= 4   ? QStringLiteral("Ja")
                                     : n == 9 ? QStringLiteral("Manchmal")
                                              : QStringLiteral("Abbruch");
            QCOMPARE(TestDaten.Antworten[n][1], erwartet);
        }
        QCOMPARE(GruppenNr(), 2);
        QCOMPARE(FrageNr(), 0);
        QCOMPARE(Frage(), KopfAnzeige(doc->Tabellen.FrageText[0][2]));
    }

    // While locked the answer frame turns the darker colour and a second answer is dropped;
    // navigation commands still work.
    void zweiAntwortenInEinerSekunde() {
        Starten(NurGanzerTest);
        Klick("KeyWeiter2");
        QTest::mouseClick(Knopf("KeyJa"), Qt::LeftButton);
        QVERIFY(!doc->KeyJa->isEnabled());
        // (224, 224, 192) marks the locked frame; (255, 255, 192) is its free colour.
        QCOMPARE(Farbe(doc->AbfrageFrame, QPalette::Window), QColor(224, 224, 192));
        QTest::mouseClick(Knopf("KeyNein"), Qt::LeftButton);
        QCOMPARE(TestDaten.Antworten[1][0], QStringLiteral("Ja"));
        QCOMPARE(TestDaten.Antworten[2][0], QString());
        QCOMPARE(FrageNr(), 2);
        // Commands that are not answers still go through, and disable only themselves.
        QTest::mouseClick(Knopf("KeyWeiter"), Qt::LeftButton);
        QCOMPARE(TestDaten.Antworten[2][0], QStringLiteral("Übergangen"));
        QCOMPARE(FrageNr(), 3);
        QVERIFY(!doc->KeyWeiter->isEnabled());
        QVERIFY(doc->KeyNein->isEnabled());

        doc->TimerKey_Tick();
        QVERIFY(!doc->Gesperrt());
        QCOMPARE(Farbe(doc->AbfrageFrame, QPalette::Window), QColor(255, 255, 192));
        for (QPushButton* k : doc->findChildren<QPushButton*>())
            QVERIFY2(k->isEnabled(), qPrintable(k->objectName()));
    }

    // The answer frame's colour signal stays with the frame: the buttons in it keep one palette over
    // many answers. A new palette per answer made the style draw and cache the five buttons anew
    // each time, filling its picture cache with copies (about 10 MB over a whole test).
    void antwortKnoepfeBehaltenIhrePalette() {
        Starten(NurGanzerTest);
        Klick("KeyWeiter2");
        const QList<QPushButton*> knoepfe = doc->AbfrageFrame->findChildren<QPushButton*>();
        QCOMPARE(knoepfe.size(), 5);
        QList<qint64> vorher;
        for (QPushButton* k : knoepfe)
            vorher.append(k->palette().cacheKey());
        for (const char* name : {"KeyJa", "KeyNein", "KeyManchmal"}) {
            QTest::mouseClick(Knopf(name), Qt::LeftButton);
            QCOMPARE(Farbe(doc->AbfrageFrame, QPalette::Window), QColor(224, 224, 192));
            doc->TimerKey_Tick();
            QCOMPARE(Farbe(doc->AbfrageFrame, QPalette::Window), QColor(255, 255, 192));
        }
        QCOMPARE(FrageNr(), 4);
        for (qsizetype i = 0; i < knoepfe.size(); ++i)
            QVERIFY2(knoepfe[i]->palette().cacheKey() == vorher[i], qPrintable(knoepfe[i]->objectName()));
    }

    void tasten_data() {
        // Each row: the key, its modifiers, what the key leaves in a cell, and the page reached
        // from statement 3 of group 0.
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<int>("frageDanach");
        const int shift = int(Qt::ShiftModifier);
        QTest::newRow("A") << int(Qt::Key_A) << 0 << "Akut" << 4;
        QTest::newRow("J") << int(Qt::Key_J) << 0 << "Ja" << 4;
        QTest::newRow("O") << int(Qt::Key_O) << 0 << "Ja" << 4;
        QTest::newRow("Shift+O") << int(Qt::Key_O) << shift << "Ja" << 4;
        QTest::newRow("M") << int(Qt::Key_M) << 0 << "Manchmal" << 4;
        QTest::newRow("W") << int(Qt::Key_W) << 0 << "Weißnicht" << 4;
        QTest::newRow("Shift+W") << int(Qt::Key_W) << shift << "Weißnicht" << 4;
        QTest::newRow("N") << int(Qt::Key_N) << 0 << "Nein" << 4;
        QTest::newRow("E") << int(Qt::Key_E) << 0 << "Übergangen" << 4;
        // Cell 3 is preset to "Manchmal" below, so Space keeping the earlier answer shows as that
        // value.
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << "Manchmal" << 4; // keeps the earlier answer
        // Back lands on 2 and writes "Zurück" into that page's cell, which was preset "Manchmal".
        QTest::newRow("Z") << int(Qt::Key_Z) << 0 << "Zurück" << 2;
        // F leaves the page at 3 and writes nothing, so the preset value stays.
        QTest::newRow("F") << int(Qt::Key_F) << 0 << "Manchmal" << 3;
        // Alt + letter runs through the table like the plain letter, also where the letter is a
        // button's access key, and is ignored as it is while input is locked.
        const int alt = int(Qt::AltModifier);
        QTest::newRow("Alt+A") << int(Qt::Key_A) << alt << "Akut" << 4;
        QTest::newRow("Alt+J") << int(Qt::Key_J) << alt << "Ja" << 4;
        QTest::newRow("Alt+O") << int(Qt::Key_O) << alt << "Ja" << 4;
        QTest::newRow("Alt+M") << int(Qt::Key_M) << alt << "Manchmal" << 4;
        QTest::newRow("Alt+W") << int(Qt::Key_W) << alt << "Weißnicht" << 4;
        QTest::newRow("Alt+N") << int(Qt::Key_N) << alt << "Nein" << 4;
        QTest::newRow("Alt+E") << int(Qt::Key_E) << alt << "Übergangen" << 4;
        QTest::newRow("Alt+Space") << int(Qt::Key_Space) << alt << "Manchmal" << 4;
        QTest::newRow("Alt+Z") << int(Qt::Key_Z) << alt << "Zurück" << 2;
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier) << "Nein" << 4;
    }

    // Each key acts once, also when the focus sits on a button that would react to it too.
    void tasten() {
        QFETCH(int, taste);
        QFETCH(int, mod);
        QFETCH(QString, zelle);
        QFETCH(int, frageDanach);
        Starten(NurGanzerTest);
        Seite(3, 0);
        // Both presets come after Seite, so they are what the key finds.
        TestDaten.Antworten[3][0] = QStringLiteral("Manchmal");
        TestDaten.Antworten[2][0] = QStringLiteral("Manchmal");
        doc->KeyWeiter2->setFocus();
        QTest::keyClick(doc->KeyWeiter2, Qt::Key(taste), Qt::KeyboardModifiers(mod));
        QCOMPARE(FrageNr(), frageDanach);
        // The cell checked is the one back lands on (2) for back rows, and the one left (3) for
        // the rest.
        QCOMPARE(TestDaten.Antworten[frageDanach == 2 ? 2 : 3][0], zelle);
        // The key took the lock, so the N and E pressed next must change nothing, whatever the
        // modifier.
        QVERIFY(doc->Gesperrt());
        const QString vorher = TestDaten.Antworten[frageDanach][0];
        // While locked every key is ignored, with its modifier too.
        QTest::keyClick(doc->KeyWeiter2, Qt::Key_N, Qt::KeyboardModifiers(mod));
        QTest::keyClick(doc->KeyWeiter2, Qt::Key_E, Qt::KeyboardModifiers(mod));
        QCOMPARE(FrageNr(), frageDanach);
        QCOMPARE(TestDaten.Antworten[frageDanach][0], vorher);
    }

    // Enter never answers or skips by accident: after a change to a question page no answer button
    // and no "Weiter" button has the focus, so Enter presses the default button "&Blüten Nummer".
    // On a header page the large "& Weiter", its only command, has the focus and Enter presses it.
    void enterNachSeitenwechsel_data() {
        // The rows end on a question page (frageDanach 1 or 4) or on a header page (0).
        QTest::addColumn<QString>("weg"); // how the page before is left
        QTest::addColumn<int>("frageDanach");
        QTest::newRow("header left by Enter on & Weiter") << "Enter" << 1;
        QTest::newRow("header left by a click on & Weiter") << "KeyWeiter2" << 1;
        QTest::newRow("header left by E") << "E" << 1;
        QTest::newRow("question answered by a click on Ja") << "KeyJa" << 4;
        QTest::newRow("question skipped by a click on W&eiter") << "KeyWeiter" << 4;
        QTest::newRow("group cancelled, next header") << "Abbruch" << 0;
    }

    void enterNachSeitenwechsel() {
        QFETCH(QString, weg);
        QFETCH(int, frageDanach);
        Starten(NurGanzerTest);
        // Rows not leaving group 0's header start on statement 3, from which "Ja" or "W&eiter"
        // leads to 4 and a confirmed cancel to group 1's header.
        if (frageDanach != 1)
            Seite(3, 0);
        // The focus rests on the big "& Weiter", as after the screen opens on a header page.
        doc->KeyWeiter2->setFocus(Qt::TabFocusReason);
        if (weg == QLatin1String("Enter")) {
            Taste(Qt::Key_Return);
        } else if (weg == QLatin1String("E")) {
            Taste(Qt::Key_E);
        } else if (weg == QLatin1String("Abbruch")) {
            Fake().Antworten.enqueue(MeldungAntwort::Ja);
            QTest::mouseClick(Knopf("KeyAbbruch"), Qt::LeftButton);
        } else {
            QTest::mouseClick(Knopf(qPrintable(weg)), Qt::LeftButton);
        }
        // Ends the lock taken by the step, so the Enter below is not dropped.
        doc->TimerKey_Tick();
        QCOMPARE(FrageNr(), frageDanach);
        const int gruppe = GruppenNr();
        // A copy of all cells, compared after Enter to show it wrote nothing.
        const auto zellen = TestDaten.Antworten;
        for (const char* name : {"KeyAkut", "KeyJa", "KeyManchmal", "KeyWeißnicht", "KeyNein", "KeyWeiter"})
            QVERIFY2(doc->focusWidget() != Knopf(name), name);
        // "& Weiter" holds the focus only when a header page was reached.
        QCOMPARE(doc->focusWidget() == Knopf("KeyWeiter2"), frageDanach == 0);

        Taste(Qt::Key_Return);
        // A header page is left to its first question; a question page stays.
        QCOMPARE(FrageNr(), frageDanach == 0 ? 1 : frageDanach);
        QCOMPARE(GruppenNr(), gruppe);
        QVERIFY(TestDaten.Antworten == zellen);
        // On a question page Enter pressed "&Blüten Nummer", which shows the essence strip; on a
        // header page it went on to statement 1 instead.
        QCOMPARE(doc->BlüteTextBox->isVisible(), frageDanach != 0);
    }

    // Space does nothing on a header page when no button has focus, yet it still takes the lock; A
    // acts there as on a question page.
    void tastenAufKopfseite() {
        Starten(NurGanzerTest);
        // With no button focused the key table does nothing for Space on a header page.
        doc->setFocus();
        QTest::keyClick(doc, Qt::Key_Space);
        QCOMPARE(FrageNr(), 0);
        QVERIFY(doc->Gesperrt());
        doc->TimerKey_Tick();
        // A acts on a header page too, storing in the header's cell.
        QTest::keyClick(doc, Qt::Key_A);
        QCOMPARE(TestDaten.Antworten[0][0], QStringLiteral("Akut"));
        QCOMPARE(FrageNr(), 1);
        // The Akut button is disabled by the lock the A key took, as its own click would.
        QVERIFY(!doc->KeyAkut->isEnabled());
    }

    // In groups 1 to 4 the strip names the one essence of the statement; in group 0 it lists
    // numbers joined by "; ", blanks and trailing separator included.
    void bluetenAnzeige_data() {
        QTest::addColumn<int>("frage");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<QString>("text");
        QTest::newRow("Gruppe 1, Aussage 1") << 1 << 1 << "Blüten Nr. 1 Agrimony    / Odermennig";
        QTest::newRow("Gruppe 1, Aussage 6") << 6 << 1 << "Blüten Nr. 6 Cherry Plum / Kirschpflaume";
        QTest::newRow("Gruppe 4, Aussage 29") << 29 << 4 << "Blüten Nr. 29 Star of Bethlehem/ Goldiger Milchstern";
        QTest::newRow("Frage 10") << 10 << 0 << "Blüten Nr.  10;  16;  17;  23;  ";
        QTest::newRow("Frage 20") << 20 << 0 << "Blüten Nr.  15;  21;  36;  ";
    }

    void bluetenAnzeige() {
        QFETCH(int, frage);
        QFETCH(int, gruppe);
        QFETCH(QString, text);
        Starten(NurGanzerTest);
        Seite(frage, gruppe);
        Klick("KeyBlüten");
        QVERIFY(doc->Frame4->isVisible() && doc->BlüteTextBox->isVisible());
        QCOMPARE(doc->BlüteTextBox->text(), text);
        QCOMPARE(FrageNr(), frage);
        // The next page hides the display; B shows it again.
        Klick("KeyWeiter");
        QVERIFY(doc->Frame4->isHidden());
        QTest::keyClick(doc, Qt::Key_B);
        QVERIFY(doc->BlüteTextBox->isVisible());
    }

    // After the end the screen keeps its state; shown again, forward ends the test at once.
    void rueckkehrNachDemEnde() {
        // Cancelling group 4 on its header ends the test; the screen hides but keeps page 38 of
        // group 4, and the group box reads 5 of 4.
        Starten(Nur({4}));
        Fake().Antworten.enqueue(MeldungAntwort::Ja);
        Klick("KeyAbbruch");
        QVERIFY(!doc->isVisible());
        QCOMPARE(FrageNr(), 38);
        QCOMPARE(GruppenNr(), 4);
        QCOMPARE(Frage(), QString());
        QCOMPARE(doc->GruppenNrBox->text(), QStringLiteral("Gruppen Nr. 5 / 4"));
        QVERIFY(doc->AbfrageFrame->isHidden());

        QCOMPARE(Bildschirme::Zeigen<frmDocument>(), doc);
        // Drops the boxes recorded so far, so the check below sees only the second end notice.
        Fake().Leeren();
        Klick("KeyWeiter");
        // Forward from the kept last page writes into cell 38 of group 4 and ends again at once.
        QCOMPARE(TestDaten.Antworten[38][4], QStringLiteral("Übergangen"));
        QCOMPARE(Fake().Texte(), QStringList{"Sie haben das Testende erreicht. Danke"});
        QVERIFY(!doc->isVisible());

        Bildschirme::Zeigen<frmDocument>();
        // Marks statement 37 of group 1 as rated high, so back from the end of group 4 lands on 37
        // instead of skipping further.
        TestDaten.Antworten[37][1] = QStringLiteral("Akut");
        TestDaten.Punkte[37][1] = 60;
        Klick("KeyZurück");
        QCOMPARE(GruppenNr(), 4);
        QCOMPARE(FrageNr(), 37);
        QCOMPARE(Frage(), doc->Tabellen.FrageText[37][4]);
    }

    // Each row: the sign text, a picture file written into the data folder, whether the sign frame
    // and each picture show, and the colour of picture 1 at pixel (1, 1).
    void sternbilder_data() {
        QTest::addColumn<QString>("sternzeichen");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("rahmen");
        QTest::addColumn<bool>("bild1");
        QTest::addColumn<bool>("bild2");
        QTest::addColumn<QColor>("ecke1");
        const QColor feuer(0xb5, 0x56, 0x3f);
        const QColor eigen(255, 0, 0);
        QTest::newRow("eingebaut") << "Löwe"
                                   << "" << true << true << false << feuer;
        // A file named after the sign overrides the built-in picture; its red corner tells which
        // one shows.
        QTest::newRow("Datei") << "Löwe"
                               << "Löwe.gif" << true << true << false << eigen;
        QTest::newRow("Datei eines anderen Zeichens") << "Löwe"
                                                      << "Widder.gif" << true << true << false << feuer;
        QTest::newRow("zwei") << "Widder / Stier"
                              << "" << true << true << true << feuer;
        QTest::newRow("Fehler") << "Fehler"
                                << "" << true << false << false << QColor();
        // A sign text reaching outside the data folder with "../" shows no picture, though such a
        // file exists.
        QTest::newRow("Pfad") << "../Löwe"
                              << "../Löwe.gif" << true << false << false << QColor();
        QTest::newRow("ohne") << "kein Sternzeichen"
                              << "" << false << false << false << QColor();
        // Border zone with only the second sign weighted: its picture shows alone.
        QTest::newRow("nur das zweite") << "/Wassermann"
                                        << "" << true << false << true << QColor();
    }

    void sternbilder() {
        QFETCH(QString, sternzeichen);
        QFETCH(QString, datei);
        QFETCH(bool, rahmen);
        QFETCH(bool, bild1);
        QFETCH(bool, bild2);
        QFETCH(QColor, ecke1);
        FrischerZustand();
        QTemporaryDir daten;
        // The data path is a subfolder, so "../Löwe.gif" still resolves inside the temporary
        // folder and is removed with it.
        QVERIFY(QDir(daten.path()).mkdir(QStringLiteral("unten")));
        TestDaten.DatenPfad = daten.filePath(QStringLiteral("unten"));
        if (!datei.isEmpty()) {
            QFile bild(QDir::cleanPath(TestDaten.DatenPfad + QLatin1Char('/') + datei));
            // A 64 x 64 all-red GIF, so any pixel, (1, 1) included, reads pure red.
            const QByteArray rot = EinfarbigesGif(64, 64, 255, 0, 0);
            QVERIFY(bild.open(QIODevice::WriteOnly) && bild.write(rot) == rot.size());
        }
        TestDaten.Sternzeichen = sternzeichen;
        // For "Widder / Stier" the separator stands at 6, giving "Widder" and, from 6 + 3,
        // "Stier".
        const qsizetype trenner = sternzeichen.indexOf(QStringLiteral(" / "));
        if (sternzeichen.startsWith(QLatin1Char('/'))) {
            // "/Name": sign 1 unchecked, sign 2 checked in the group dialog.
            TestDaten.Sternzeichen = sternzeichen.mid(1);
            TestDaten.Sternzeichen2 = sternzeichen.mid(1);
            // 2 marks a border zone where sign 2 counts; both the pair and the "/Name" form set
            // it.
            TestDaten.SternTrenner = 2;
        } else if (trenner > 0 && sternzeichen != QStringLiteral("kein Sternzeichen")) {
            TestDaten.Sternzeichen1 = sternzeichen.left(trenner);
            TestDaten.Sternzeichen2 = sternzeichen.mid(trenner + 3);
            TestDaten.SternTrenner = 2;
        } else {
            TestDaten.Sternzeichen1 = sternzeichen;
        }
        doc = Bildschirme::Zeigen<frmDocument>();
        QCOMPARE(doc->FrameStern->isVisible(), rahmen);
        if (rahmen)
            QCOMPARE(doc->LabelStern->text(), QLatin1Char(' ') + TestDaten.Sternzeichen);
        QCOMPARE(doc->Picture1->isVisible(), bild1);
        QCOMPARE(doc->Picture2->isVisible(), bild2);
        // Picture 1 carries this tip in every row, shown or not.
        QCOMPARE(doc->Picture1->toolTip(), QStringLiteral("Sternzeichen 1"));
        if (bild1)
            QCOMPARE(doc->Picture1->pixmap().toImage().pixelColor(1, 1), ecke1);
        else
            QVERIFY(doc->Picture1->pixmap().isNull());
        // Picture 2 has a pixmap exactly when it is shown.
        QCOMPARE(doc->Picture2->pixmap().isNull(), !bild2);
    }

    // A group's header page shows the group mark on one line and the whole title on the next,
    // whatever the widths of the box's font; the stored text keeps its blanks.
    void kopfseiteZweiZeilen_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<QString>("titel");
        QTest::newRow("1") << 1 << "> Ich und meine jetzige Situation <";
        QTest::newRow("2") << 2 << "> Ich und meine Schwierigkeiten oder Eigenheiten <";
        QTest::newRow("3") << 3 << "> Ich und meine Umwelt <";
        QTest::newRow("4") << 4 << "> Ich und meine Vergangenheit <";
    }

    void kopfseiteZweiZeilen() {
        QFETCH(int, gruppe);
        QFETCH(QString, titel);
        Starten(NurGanzerTest);
        Seite(0, gruppe);
        // The stored header text begins with a blank, which the shown lines drop.
        QVERIFY(doc->Tabellen.FrageText[0][gruppe].startsWith(QLatin1Char(' ')));
        QTextDocument* text = doc->Fragetext->document();
        // Asking for the size forces layout, so each block's line count is filled before it is
        // read.
        text->documentLayout()->documentSize();
        QStringList zeilen;
        for (QTextBlock absatz = text->begin(); absatz.isValid(); absatz = absatz.next())
            for (int i = 0; i < absatz.layout()->lineCount(); ++i) {
                const QTextLine zeile = absatz.layout()->lineAt(i);
                // Each laid-out line is cut from its block and trimmed, so the compare ignores
                // blanks at line ends.
                zeilen.append(absatz.text().mid(zeile.textStart(), zeile.textLength()).trimmed());
            }
        QCOMPARE(zeilen, (QStringList{QStringLiteral("- Neue Fragen Gruppe -"), titel}));
    }

    // With no group chosen the load shows no page, and the question counter stays hidden.
    void ohneGruppeKeinZaehler() {
        // With no group chosen the counter box stays hidden while the group box shows, and no
        // question text is drawn.
        Starten(Gruppen{});
        QVERIFY(doc->FragenNrBox->isHidden());
        QVERIFY(doc->GruppenNrBox->isVisible());
        QCOMPARE(Frage(), QString());
    }
};

VENTREL_TEST_MAIN(TstFragebogen)
#include "tst_fragebogen.moc"
