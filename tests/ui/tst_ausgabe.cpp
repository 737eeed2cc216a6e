#include "TestHilfe.h"

#include "core/questionnaire/Katalog.h"
#include "core/record/Regional.h"
#include "core/record/TestDaten.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Ansage.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmDocument.h"
#include "ui/screens/frmInfo.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor Ungeordnet(255, 176, 176);
const QColor NachPunkten(255, 192, 192);
const QColor NachBlueten(192, 255, 192);

// Names in the catalogue's alphabetical order, some with trailing blanks as stored.
QString Name(int k) {
    return QStringLiteral("Bluete %1   ").arg(k, 2, 10, QLatin1Char('0'));
}

// A finished test: totals 100, 100, 90, 80, 80, 80, 70 for essences 3, 9, 1, 20, 21, 38, 2; the
// rest lower. Essence 3 spreads its total over all six sources.
void TestEintragen(bool mitGeburtstag = true) {
    TestDaten.Vorname = QStringLiteral("Anna");
    TestDaten.Nachname = QStringLiteral("Muster");
    TestDaten.Sternzeichen = QStringLiteral("Steinbock / Wassermann");
    TestDaten.TestDatum = DatumAus(QDate(2024, 3, 5));
    TestDaten.Geburtstag = mitGeburtstag ? DatumAus(QDate(1988, 10, 3)) : 0;
    TestDaten.Alter = mitGeburtstag ? 35.42f : 0.0f;
    for (int k = 1; k <= AnzahlBlueten; ++k) {
        TestDaten.BluetenNamen[k] = Name(k);
        TestDaten.Punkte[k] = {0, 0, 0, 0, 0, 0};
        TestDaten.Punkte[k][1] = static_cast<std::uint16_t>(k % 7);
        for (int g = 0; g <= 4; ++g)
            TestDaten.Antworten[k][g] = QStringLiteral("Nein");
    }
    TestDaten.Antworten[5][0] = QStringLiteral("Akut");
    TestDaten.Antworten[30][0] = QStringLiteral("-Frei-");
    TestDaten.Antworten[7][3].clear();
    TestDaten.Punkte[3] = {30, 20, 10, 10, 10, 20};
    TestDaten.Punkte[9][2] = 100;
    TestDaten.Punkte[1][0] = 90;
    TestDaten.Punkte[20][4] = 80;
    TestDaten.Punkte[21][4] = 80;
    TestDaten.Punkte[38][0] = 80;
    TestDaten.Punkte[2][0] = 70;
    TestDaten.Punkte[1][1] = 0;
    TestDaten.Punkte[2][1] = 0;
    TestDaten.Punkte[9][1] = 0;
    TestDaten.Punkte[38][1] = 0;
    TestDaten.Punkte[20][1] = 0;
    TestDaten.Punkte[21][1] = 0;
}

int Summe(int k) {
    int summe = 0;
    for (std::uint16_t p : TestDaten.Punkte[k])
        summe += p;
    return summe;
}

// Column 0 of the data rows: the essence numbers in the grid's order.
QList<int> Nummern(const Gitter* gitter) {
    QList<int> nummern;
    for (int z = 1; z < gitter->ZeilenAnzahl(); ++z)
        nummern.append(gitter->Text(z, 0).toInt());
    return nummern;
}

QList<int> Aufsteigend(int bis) {
    QList<int> liste;
    for (int k = 1; k <= bis; ++k)
        liste.append(k);
    return liste;
}

// Waits until the window is the active one and lets the evaluation run at once.
bool Aktiviert(frmAusgabe* fenster) {
    if (!QTest::qWaitForWindowActive(fenster))
        return false;
    if (fenster->Timer1->isActive())
        fenster->Timer1_Tick();
    return true;
}

// Shows the results window as the questionnaire does and waits for its evaluation.
frmAusgabe* Oeffnen() {
    frmAusgabe* fenster = Bildschirme::Zeigen<frmAusgabe>();
    return Aktiviert(fenster) ? fenster : nullptr;
}

// Another window of the program comes to the front and then the results window again.
bool Zurueck(frmAusgabe* fenster) {
    if (!QTest::qWaitForWindowActive(Bildschirme::Zeigen<frmInfo>()))
        return false;
    Bildschirme::Zeigen<frmAusgabe>();
    return Aktiviert(fenster);
}

QPushButton* Knopf(QWidget* fenster, const char* name) {
    return fenster->findChild<QPushButton*>(QString::fromUtf8(name));
}

const char* const TimerKnoepfe[] = {"KeyÜberarbeiten", "KeyDrucken2",  "KeyDrucken",  "KeyEnde",
                                    "KeySortieren",    "KeyNeuerTest", "KeySpeichern"};

} // namespace

class TestAusgabe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The person entry exists before a test is filled in, as in the program: its creation sets the
    // test date to today.
    void init() {
        FrischerZustand();
        Bildschirme::Holen<frmNamenEingabe>();
    }
    void cleanupTestCase() { FrischerZustand(); }

    // Activation fills the header fields and both grids from the record and brings the
    // evaluation view to the front.
    void aktivierungFuellt() {
        TestEintragen();
        Bildschirme::Zeigen<frmNamenEingabe>();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);

        QCOMPARE(f->NameBox->text(), QStringLiteral("Anna  Muster"));
        QCOMPARE(f->SternzeichenBox->text(), QStringLiteral("Steinbock / Wassermann"));
        QCOMPARE(f->AlterBox->text(), QStringLiteral("35,42"));
        QCOMPARE(f->GeborenBox->text(), QStringLiteral("03.10.1988"));
        QCOMPARE(f->DatumBox->text(), QStringLiteral("05.03.2024"));
        int testSumme = 0;
        for (int k = 1; k <= AnzahlBlueten; ++k)
            testSumme += Summe(k);
        QCOMPARE(f->SummenBox->text(), QString::number(testSumme));
        QCOMPARE(f->WertBox->text(), QStringLiteral("100"));
        QCOMPARE(TestDaten.TestSumme, double(testSumme));

        // Diagnosis grid: all 38 essences with points, total and answers as stored.
        QCOMPARE(f->MSFlexGrid1->ZeilenAnzahl(), 39);
        QCOMPARE(f->MSFlexGrid1->SpaltenAnzahl(), 14);
        QCOMPARE(f->MSFlexGrid1->Text(0, 8), QStringLiteral("Summe"));
        QCOMPARE(Nummern(f->MSFlexGrid1), Aufsteigend(38));
        const QStringList zeile3{"3",  Name(3), "30",   "20",   "10",   "10",   "10",
                                 "20", "100",   "Nein", "Nein", "Nein", "Nein", "Nein"};
        for (int s = 0; s < 14; ++s)
            QCOMPARE(f->MSFlexGrid1->Text(3, s), zeile3[s]);
        QCOMPARE(f->MSFlexGrid1->Text(5, 9), QStringLiteral("Akut"));
        QCOMPARE(f->MSFlexGrid1->Text(30, 9), QStringLiteral("-Frei-"));
        QCOMPARE(f->MSFlexGrid1->Text(7, 12), QString());

        // Evaluation grid: the six ranked essences, the essence with 70 left out.
        QCOMPARE(f->MSFlexGrid2->Text(0, 8), QStringLiteral(" Summe "));
        QCOMPARE(Nummern(f->MSFlexGrid2), (QList<int>{3, 9, 1, 20, 21, 38}));
        QCOMPARE(f->MSFlexGrid2->Text(1, 1), Name(3));
        QCOMPARE(f->MSFlexGrid2->Text(1, 7), QStringLiteral("20"));
        QCOMPARE(f->MSFlexGrid2->Text(6, 8), QStringLiteral("80"));

        // Evaluation view in front, light red headers; the browser and the person entry hidden.
        QVERIFY(f->MSFlexGrid2->isVisible());
        QVERIFY(f->MSFlexGrid2->isEnabled());
        QVERIFY(!f->MSFlexGrid1->isVisible());
        QVERIFY(!f->DiagnoseAnsicht);
        QVERIFY(!f->KeyAuswertung->isEnabled());
        QVERIFY(f->KeyDiagnose->isEnabled());
        QCOMPARE(f->MSFlexGrid1->FesteFarbe(), Ungeordnet);
        QCOMPARE(f->MSFlexGrid2->FesteFarbe(), Ungeordnet);
        QVERIFY(Bildschirme::Vorhanden<frmDateilesen>());
        QVERIFY(!Bildschirme::Holen<frmDateilesen>()->isVisible());
        QVERIFY(!Bildschirme::Holen<frmNamenEingabe>()->isVisible());
        QVERIFY(!f->Frame2->isVisible());
        QVERIFY(!f->Frame2->isEnabled());
    }

    // A record shown for the first time has a screen reader read the ranking's first row, each
    // value with its column's caption; coming back to the window reads nothing again, another
    // record is read again.
    void ersteRangzeileAngesagt() {
        TestEintragen();
        Bildschirme::Zeigen<frmNamenEingabe>();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        auto* ansage = f->findChild<Ansage*>();
        QVERIFY(ansage != nullptr);
        QVERIFY(ansage->isVisible());
        const QString erwartet = f->MSFlexGrid2->accessibleName() + QStringLiteral(": Nr. 3, Blüten Name ") +
                                 Name(3).trimmed() +
                                 QStringLiteral(", Psychoso. 30, Wert Gr1 20, Wert Gr2 10, Wert Gr3 10, Wert Gr4 10, "
                                                "Sternwert 20, Summe 100");
        // The header first, each field with its label, as the window's description has it from now.
        QCOMPARE(ansage->accessibleName(), f->KopfText() + QStringLiteral(". ") + erwartet);
        QCOMPARE(f->ErsteRangzeile(), erwartet);
        QVERIFY2(f->KopfText().startsWith(QStringLiteral("Name: ") + f->NameBox->text() + QStringLiteral(", ")),
                 qPrintable(f->KopfText()));
        QVERIFY2(f->KopfText().endsWith(QStringLiteral("Testsumme: ") + f->SummenBox->text() +
                                        QStringLiteral(", Max. Wert: ") + f->WertBox->text()),
                 qPrintable(f->KopfText()));
        QCOMPARE(f->accessibleDescription(), f->KopfText());

        ansage->hide();
        QVERIFY(Zurueck(f));
        QVERIFY(!ansage->isVisible());

        ansage->hide();
        TestDaten.Ersetzt();
        TestDaten.Punkte[9][0] = 500;
        QVERIFY(Zurueck(f));
        QVERIFY(ansage->isVisible());
        QVERIFY2(ansage->accessibleName().contains(QStringLiteral("Nr. 9, Blüten Name ") + Name(9).trimmed()),
                 qPrintable(ansage->accessibleName()));
    }

    // Each showing of the results starts on the ranking grid, whichever control had the focus
    // before: Enter then acts in the grid, and no button left focused from before starts a new
    // test or ends the program unseen.
    void wiederGezeigtAufRangliste_data() {
        QTest::addColumn<QString>("vorher");
        QTest::newRow("Neuer Test") << "KeyNeuerTest";
        QTest::newRow("Beenden") << "KeyEnde";
        QTest::newRow("header box") << "NameBox";
        QTest::newRow("diagnosis view's button") << "KeyAuswertung";
    }
    void wiederGezeigtAufRangliste() {
        QFETCH(QString, vorher);
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->MSFlexGrid2));
        f->TimerKey2_Tick();
        if (vorher == QLatin1String("KeyAuswertung"))
            f->KeyDiagnose_Click();
        auto* weg = f->findChild<QWidget*>(vorher);
        QVERIFY(weg != nullptr);
        weg->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), weg);
        QVERIFY(Zurueck(f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->MSFlexGrid2));
        const double summe = TestDaten.TestSumme;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(f->isVisible());
        QVERIFY(!Bildschirme::Vorhanden<frmDocument>());
        QCOMPARE(TestDaten.TestSumme, summe);
        QCOMPARE(Fake().Texte(), QStringList{});
    }

    // The order of a sort is told to a screen reader, as the header's colour shows it.
    void sortierungAngesagt() {
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        auto* ansage = f->findChild<Ansage*>();
        QVERIFY(ansage != nullptr);
        f->KeySortieren_Click();
        QCOMPARE(ansage->accessibleName(), QStringLiteral("Sortiert nach Summe"));
        QVERIFY(ansage->isVisible());
        f->KeySortieren_Click();
        QCOMPARE(ansage->accessibleName(), QStringLiteral("Sortiert nach Blüten Name"));
    }

    // Activation creates the file browser unseen when there is none, and the browser's load clears
    // DateiGeladen; a browser that exists is left alone, and so is DateiGeladen.
    void aktivierungErzeugtDateibrowser_data() {
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<bool>("geladenDanach");
        QTest::newRow("kein Browser") << false << false;
        QTest::newRow("Browser versteckt") << true << true;
    }
    void aktivierungErzeugtDateibrowser() {
        QFETCH(bool, vorhanden);
        QFETCH(bool, geladenDanach);
        TestEintragen();
        Bildschirme::Verwerfen<frmDateilesen>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (vorhanden)
            Bildschirme::Verstecken<frmDateilesen>();
        QCOMPARE(Bildschirme::Vorhanden<frmDateilesen>(), vorhanden);
        TestDaten.DateiGeladen = true;
        QVERIFY(Oeffnen());
        QVERIFY(Bildschirme::Vorhanden<frmDateilesen>());
        QVERIFY(!Bildschirme::Holen<frmDateilesen>()->isVisible());
        QCOMPARE(TestDaten.DateiGeladen, geladenDanach);
        QVERIFY(Fake().Meldungen.isEmpty());
    }

    // Coming back from the information window evaluates afresh: the same test sum, not a doubled
    // one; changed points show, and a total above 255 is shown in full and ranked first.
    void wiederAktivierung() {
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        const QString summe = f->SummenBox->text();
        f->KeyDiagnose_Click();

        QTest::mouseClick(f->KeyInfo, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(Bildschirme::Holen<frmInfo>()));
        QVERIFY(f->isVisible());
        Bildschirme::Zeigen<frmAusgabe>();
        QVERIFY(Aktiviert(f));
        QCOMPARE(f->SummenBox->text(), summe);
        QCOMPARE(f->WertBox->text(), QStringLiteral("100"));
        QVERIFY(!f->DiagnoseAnsicht);
        QVERIFY(f->MSFlexGrid2->isVisible());

        TestDaten.Punkte[23] = {320, 60, 60, 60, 60, 20};
        QVERIFY(Zurueck(f));
        QCOMPARE(f->WertBox->text(), QStringLiteral("580"));
        QCOMPARE(f->MSFlexGrid1->Text(23, 2), QStringLiteral("320"));
        QCOMPARE(f->MSFlexGrid1->Text(23, 8), QStringLiteral("580"));
        QCOMPARE(Nummern(f->MSFlexGrid2), (QList<int>{23, 3, 9, 1, 20, 21, 38}));
        QCOMPARE(f->MSFlexGrid2->Text(1, 8), QStringLiteral("580"));
    }

    // A message box or dialog closing in front of the window is no return from another window of
    // the program: the view and the grids stay as they were.
    void dialogDavorZaehltNicht() {
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        f->KeyDiagnose_Click();
        f->KeySortieren_Click();
        const QList<int> reihenfolge = Nummern(f->MSFlexGrid1);
        TestDaten.Punkte[4][0] = 200;

        QWidget dialog(nullptr, Qt::Dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.close();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCoreApplication::processEvents();
        QVERIFY(!f->Timer1->isActive());
        QVERIFY(f->DiagnoseAnsicht);
        QCOMPARE(Nummern(f->MSFlexGrid1), reihenfolge);
        QCOMPARE(f->WertBox->text(), QStringLiteral("100"));
    }

    // With MaxWert below 30 the evaluation grid and the bottle label keep their header rows only,
    // also after an earlier evaluation had ranked rows.
    void leereRangliste() {
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        f->AufkleberFuellen();
        QCOMPARE(f->MSFlexRezept->ZeilenAnzahl(), 7);
        QCOMPARE(f->MSFlexRezept->Text(0, 3), QStringLiteral("Wertung"));
        QCOMPARE(f->MSFlexRezept->Text(2, 0), QStringLiteral("2"));
        QCOMPARE(f->MSFlexRezept->Text(2, 1), QStringLiteral("9"));
        QCOMPARE(f->MSFlexRezept->Text(2, 2), Name(9));
        QCOMPARE(f->MSFlexRezept->Text(2, 3), QStringLiteral("100"));

        for (int k = 1; k <= AnzahlBlueten; ++k)
            TestDaten.Punkte[k] = {0, 0, 0, 0, 0, static_cast<std::uint16_t>(k == 4 ? 29 : 0)};
        QVERIFY(Zurueck(f));
        QCOMPARE(f->WertBox->text(), QStringLiteral("29"));
        QCOMPARE(f->MSFlexGrid2->ZeilenAnzahl(), 1);
        QCOMPARE(f->MSFlexGrid2->Text(0, 1), QStringLiteral("Blüten Name"));
        f->AufkleberFuellen();
        QCOMPARE(f->MSFlexRezept->ZeilenAnzahl(), 1);
        QCOMPARE(f->MSFlexRezept->Text(0, 0), QStringLiteral("Rang"));
        // Sorting a grid with its header row only changes nothing.
        f->KeySortieren_Click();
        QCOMPARE(f->MSFlexGrid2->ZeilenAnzahl(), 1);
    }

    // Without a birthday the age and birthday fields and their labels are hidden (keeping their
    // place); the person block keeps its birthday and age rows.
    void geburtstag_data() {
        QTest::addColumn<bool>("mitGeburtstag");
        QTest::addColumn<QString>("geburtstagZeile");
        QTest::addColumn<QString>("alterZeile");
        QTest::newRow("birthday set") << true << " am 03.10.1988"
                                      << " 35,42 Jahren";
        QTest::newRow("no birthday") << false << " am 00:00:00"
                                     << " 0 Jahren";
    }

    void geburtstag() {
        QFETCH(bool, mitGeburtstag);
        QFETCH(QString, geburtstagZeile);
        QFETCH(QString, alterZeile);
        TestEintragen(mitGeburtstag);
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        for (QWidget* w : {static_cast<QWidget*>(f->AlterBox), static_cast<QWidget*>(f->GeborenBox),
                           static_cast<QWidget*>(f->LblAlter), static_cast<QWidget*>(f->LblGeboren)})
            QCOMPARE(w->isVisible(), mitGeburtstag);
        QVERIFY(f->SummenBox->isVisible());
        QCOMPARE(f->GeborenBox->text(), geburtstagZeile.mid(4));

        f->DatenfeldFuellen();
        const QStringList links{"Vorname:", "Nachname:", "Geburtstag:", "Sternzeichen:", "Alter:", "Test Datum:"};
        const QStringList rechts{"Anna",     "Muster",         geburtstagZeile, "Steinbock / Wassermann",
                                 alterZeile, " vom 05.03.2024"};
        QCOMPARE(f->MSFlexName->ZeilenAnzahl(), 6);
        for (int z = 0; z < 6; ++z) {
            QCOMPARE(f->MSFlexName->Text(z, 0), links[z]);
            QCOMPARE(f->MSFlexName->Text(z, 1), rechts[z]);
        }
    }

    // The sort command alternates between points and essence numbers in both grids, whichever is in
    // front; colours and caption follow; a view switch keeps the order, activation refills.
    void sortieren_data() {
        QTest::addColumn<bool>("diagnoseVorn");
        QTest::newRow("evaluation view in front") << false;
        QTest::newRow("diagnosis view in front") << true;
    }

    void sortieren() {
        QFETCH(bool, diagnoseVorn);
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        QCOMPARE(f->KeySortieren->text(), QStringLiteral("S&ortieren"));
        if (diagnoseVorn)
            QTest::mouseClick(f->KeyDiagnose, Qt::LeftButton);
        QCOMPARE(f->DiagnoseAnsicht, diagnoseVorn);

        QTest::mouseClick(f->KeySortieren, Qt::LeftButton);
        QCOMPARE(f->SortNachPunkten, std::optional<bool>(true));
        QCOMPARE(f->KeySortieren->text(), QStringLiteral("S&ortieren Blüten"));
        QCOMPARE(f->MSFlexGrid1->FesteFarbe(), NachPunkten);
        QCOMPARE(f->MSFlexGrid2->FesteFarbe(), NachPunkten);
        QList<int> nachPunkten = Nummern(f->MSFlexGrid1);
        QCOMPARE(nachPunkten.mid(0, 7), (QList<int>{3, 9, 1, 20, 21, 38, 2}));
        for (int z = 2; z <= 38; ++z)
            QVERIFY(f->MSFlexGrid1->Text(z - 1, 8).toInt() >= f->MSFlexGrid1->Text(z, 8).toInt());
        for (int z = 1; z <= 38; ++z) // whole rows moved
            QCOMPARE(f->MSFlexGrid1->Text(z, 1), Name(f->MSFlexGrid1->Text(z, 0).toInt()));
        QCOMPARE(Nummern(f->MSFlexGrid2), (QList<int>{3, 9, 1, 20, 21, 38}));
        QCOMPARE(f->MSFlexGrid1->Text(0, 0), QStringLiteral("Nr."));

        QTest::mouseClick(f->KeySortieren, Qt::LeftButton);
        QCOMPARE(f->SortNachPunkten, std::optional<bool>(false));
        QCOMPARE(f->KeySortieren->text(), QStringLiteral("S&ortieren Punkten"));
        QCOMPARE(f->MSFlexGrid1->FesteFarbe(), NachBlueten);
        QCOMPARE(f->MSFlexGrid2->FesteFarbe(), NachBlueten);
        QCOMPARE(Nummern(f->MSFlexGrid1), Aufsteigend(38));
        QCOMPARE(Nummern(f->MSFlexGrid2), (QList<int>{1, 3, 9, 20, 21, 38}));
        QCOMPARE(f->MSFlexGrid2->Text(1, 8), QStringLiteral("90"));

        // Switching views and back keeps the order.
        QTest::mouseClick(f->KeySortieren, Qt::LeftButton);
        nachPunkten = Nummern(f->MSFlexGrid1);
        if (diagnoseVorn) {
            QTest::mouseClick(f->KeyAuswertung, Qt::LeftButton);
            QTest::mouseClick(f->KeyDiagnose, Qt::LeftButton);
        } else {
            QTest::mouseClick(f->KeyDiagnose, Qt::LeftButton);
            QTest::mouseClick(f->KeyAuswertung, Qt::LeftButton);
        }
        QCOMPARE(Nummern(f->MSFlexGrid1), nachPunkten);
        QCOMPARE(Nummern(f->MSFlexGrid2), (QList<int>{3, 9, 1, 20, 21, 38}));

        // Activation refills in essence order with light red headers but leaves the toggle alone.
        QVERIFY(Zurueck(f));
        QCOMPARE(Nummern(f->MSFlexGrid1), Aufsteigend(38));
        QCOMPARE(f->MSFlexGrid1->FesteFarbe(), Ungeordnet);
        QCOMPARE(f->SortNachPunkten, std::optional<bool>(true));
        QCOMPARE(f->KeySortieren->text(), QStringLiteral("S&ortieren Blüten"));
        QTest::mouseClick(f->KeySortieren, Qt::LeftButton);
        QCOMPARE(f->MSFlexGrid1->FesteFarbe(), NachBlueten);
    }

    // Exactly one view button is enabled: the one that brings the other grid to the front.
    void ansichten() {
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        QTest::mouseClick(f->KeyAuswertung, Qt::LeftButton); // disabled: nothing happens
        QVERIFY(!f->DiagnoseAnsicht);
        QTest::mouseClick(f->KeyDiagnose, Qt::LeftButton);
        QVERIFY(f->DiagnoseAnsicht);
        QVERIFY(f->MSFlexGrid1->isVisible());
        QVERIFY(!f->MSFlexGrid2->isVisible());
        QVERIFY(!f->KeyDiagnose->isEnabled());
        QVERIFY(f->KeyAuswertung->isEnabled());
        QTest::mouseClick(f->KeyAuswertung, Qt::LeftButton);
        QVERIFY(!f->DiagnoseAnsicht);
        QVERIFY(!f->MSFlexGrid1->isVisible());
        QVERIFY(f->MSFlexGrid2->isVisible());
        QVERIFY(f->KeyDiagnose->isEnabled());
        QVERIFY(!f->KeyAuswertung->isEnabled());
    }

    // The key table: each key runs its command and greys its button until the timer's tick; the
    // shift state is ignored; Z and I are no keys of the table.
    void tasten_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("umschalt");
        QTest::addColumn<bool>("diagnoseVorher");
        QTest::addColumn<QString>("grauerKnopf"); // empty: the key does nothing
        QTest::addColumn<bool>("diagnoseNachher");

        QTest::newRow("A in the evaluation view") << int(Qt::Key_A) << 0 << false << "" << false;
        QTest::newRow("A in the diagnosis view") << int(Qt::Key_A) << 0 << true << "KeyAuswertung" << false;
        QTest::newRow("F in the evaluation view") << int(Qt::Key_F) << 0 << false << "KeyDiagnose" << true;
        QTest::newRow("F in the diagnosis view") << int(Qt::Key_F) << 0 << true << "" << true;
        QTest::newRow("E") << int(Qt::Key_E) << 0 << false << "KeyÜberarbeiten" << false;
        QTest::newRow("R") << int(Qt::Key_R) << 0 << false << "KeyDrucken2" << false;
        QTest::newRow("D") << int(Qt::Key_D) << 0 << true << "KeyDrucken" << true;
        QTest::newRow("Shift+D") << int(Qt::Key_D) << int(Qt::ShiftModifier) << false << "KeyDrucken" << false;
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier) << false << "KeyDrucken" << false;
        QTest::newRow("B") << int(Qt::Key_B) << 0 << false << "KeyEnde" << false;
        QTest::newRow("O") << int(Qt::Key_O) << 0 << true << "KeySortieren" << true;
        QTest::newRow("U") << int(Qt::Key_U) << 0 << true << "KeyNeuerTest" << false;
        QTest::newRow("S") << int(Qt::Key_S) << 0 << false << "KeySpeichern" << false;
        QTest::newRow("Z") << int(Qt::Key_Z) << 0 << false << "" << false;
        QTest::newRow("I") << int(Qt::Key_I) << 0 << false << "" << false;
        // Shift, Ctrl and Alt change nothing: Alt + letter runs through the table, not through the
        // button's access key, so it greys the button as the plain letter does, and runs once.
        const int alt = int(Qt::AltModifier);
        QTest::newRow("Alt+A in the evaluation view") << int(Qt::Key_A) << alt << false << "" << false;
        QTest::newRow("Alt+A in the diagnosis view") << int(Qt::Key_A) << alt << true << "KeyAuswertung" << false;
        QTest::newRow("Alt+F in the evaluation view") << int(Qt::Key_F) << alt << false << "KeyDiagnose" << true;
        QTest::newRow("Alt+F in the diagnosis view") << int(Qt::Key_F) << alt << true << "" << true;
        QTest::newRow("Alt+E") << int(Qt::Key_E) << alt << false << "KeyÜberarbeiten" << false;
        QTest::newRow("Alt+R") << int(Qt::Key_R) << alt << false << "KeyDrucken2" << false;
        QTest::newRow("Alt+D") << int(Qt::Key_D) << alt << true << "KeyDrucken" << true;
        QTest::newRow("Alt+B") << int(Qt::Key_B) << alt << false << "KeyEnde" << false;
        QTest::newRow("Alt+O") << int(Qt::Key_O) << alt << false << "KeySortieren" << false;
        QTest::newRow("Shift+O") << int(Qt::Key_O) << int(Qt::ShiftModifier) << false << "KeySortieren" << false;
        QTest::newRow("Alt+U") << int(Qt::Key_U) << alt << false << "KeyNeuerTest" << false;
        QTest::newRow("Alt+S") << int(Qt::Key_S) << alt << false << "KeySpeichern" << false;
        QTest::newRow("Shift+S") << int(Qt::Key_S) << int(Qt::ShiftModifier) << false << "KeySpeichern" << false;
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier) << true << "KeySpeichern" << true;
    }

    void tasten() {
        QFETCH(int, taste);
        QFETCH(int, umschalt);
        QFETCH(bool, diagnoseVorher);
        QFETCH(QString, grauerKnopf);
        QFETCH(bool, diagnoseNachher);
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        if (diagnoseVorher)
            f->KeyDiagnose_Click();
        f->TimerKey2_Tick();
        f->KeyAuswertung->setFocus();
        Fake().Antworten.enqueue(MeldungAntwort::Nein);

        QTest::keyClick(f, Qt::Key(taste), Qt::KeyboardModifiers(umschalt));

        QVERIFY(f->TimerKey2->isActive());
        QCOMPARE(f->DiagnoseAnsicht, diagnoseNachher);
        for (const char* name : TimerKnoepfe)
            QCOMPARE(Knopf(f, name)->isEnabled(), grauerKnopf != QString::fromUtf8(name));
        QCOMPARE(Bildschirme::Vorhanden<frmInfo>(), false);
        QCOMPARE(Bildschirme::Vorhanden<frmDocument>(), taste == Qt::Key_E);
        if (taste == Qt::Key_S) {
            QCOMPARE(Fake().Texte().size(), 1);
            QVERIFY(Fake().Texte().first().startsWith("Datei wurde erfolgreich gespeichert unter "));
        } else {
            QCOMPARE(Fake().Texte(), taste == Qt::Key_B ? QStringList{"Programm beenden?"} : QStringList{});
        }
        QCOMPARE(Fake().BeendenAufrufe, 0);
        // Sorting twice would have gone back to the essence numbers.
        QCOMPARE(f->SortNachPunkten, taste == Qt::Key_O ? std::optional<bool>(true) : std::nullopt);
        QCOMPARE(Druck().Dokumente.size(), taste == Qt::Key_D || taste == Qt::Key_R ? 1 : 0);
        QCOMPARE(TestDaten.Punkte[3][0], std::uint16_t(taste == Qt::Key_U ? 0 : 30));
        if (grauerKnopf.isEmpty())
            QVERIFY(f->KeyDiagnose->isEnabled() == !f->DiagnoseAnsicht);

        // The tick enables the seven command buttons; the view buttons follow the view only.
        const bool auswertungVorher = f->KeyAuswertung->isEnabled();
        const bool diagnoseKnopfVorher = f->KeyDiagnose->isEnabled();
        f->TimerKey2_Tick();
        QVERIFY(!f->TimerKey2->isActive());
        for (const char* name : TimerKnoepfe)
            QVERIFY2(Knopf(f, name)->isEnabled(), name);
        QCOMPARE(f->KeyAuswertung->isEnabled(), auswertungVorher);
        QCOMPARE(f->KeyDiagnose->isEnabled(), diagnoseKnopfVorher);
    }

    void tasteMitMeldung_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("knopf");
        QTest::newRow("S, saved") << int(Qt::Key_S) << "KeySpeichern";
        QTest::newRow("B, answered No") << int(Qt::Key_B) << "KeyEnde";
    }

    // A key command whose message box stays open longer than the second: the timer ticks while the
    // box is open, and the button greyed after the command still comes back with the next tick.
    void tasteMitMeldung() {
        QFETCH(int, taste);
        QFETCH(QString, knopf);
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        f->TimerKey2_Tick();

        // The box's own event loop runs the timer's tick before the box is answered.
        struct TicktWaehrendMeldung final : Oberflaeche {
            frmAusgabe* fenster;
            MeldungAntwort MsgBox(const Meldung& meldung) override {
                if (fenster->TimerKey2->isActive())
                    fenster->TimerKey2_Tick();
                return Fake().MsgBox(meldung);
            }
            void Beep() override { Fake().Beep(); }
            void Beenden() override { Fake().Beenden(); }
        } dienste;
        dienste.fenster = f;
        DiensteSetzen(&dienste);
        Fake().Antworten.enqueue(MeldungAntwort::Nein);
        QTest::keyClick(f, Qt::Key(taste));
        DiensteSetzen(&Fake());

        QCOMPARE(Fake().Meldungen.size(), 1);
        QVERIFY(!Knopf(f, qPrintable(knopf))->isEnabled());
        QVERIFY(f->TimerKey2->isActive());
        f->TimerKey2_Tick();
        QVERIFY(Knopf(f, qPrintable(knopf))->isEnabled());
    }

    // A key is seen by the table also while a header box has the focus, and it is consumed there.
    void tasteMitFokusImFeld() {
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        f->NameBox->setFocus();
        QTest::keyClick(f->NameBox, Qt::Key_F);
        QVERIFY(f->DiagnoseAnsicht);
        QCOMPARE(f->NameBox->text(), QStringLiteral("Anna  Muster"));
    }

    // The access keys of buttons without a key in the table stay access keys: Alt+Z revises the
    // answers, Alt+I opens the information window; the table greys nothing for them.
    void zugriffstastenOhneTabelle_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<bool>("fragebogen");
        QTest::addColumn<bool>("info");
        QTest::newRow("Alt+Z") << int(Qt::Key_Z) << true << false;
        QTest::newRow("Alt+I") << int(Qt::Key_I) << false << true;
    }

    void zugriffstastenOhneTabelle() {
        QFETCH(int, taste);
        QFETCH(bool, fragebogen);
        QFETCH(bool, info);
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        f->TimerKey2_Tick();
        f->KeyAuswertung->setFocus();
        QTest::keyClick(f, Qt::Key(taste), Qt::AltModifier);
        QCOMPARE(Bildschirme::Vorhanden<frmDocument>(), fragebogen);
        QCOMPARE(Bildschirme::Vorhanden<frmInfo>(), info);
        for (const char* name : TimerKnoepfe)
            QVERIFY2(Knopf(f, name)->isEnabled(), name);
    }

    void beenden_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("beendet");
        QTest::newRow("No") << int(MeldungAntwort::Nein) << 0;
        QTest::newRow("Yes") << int(MeldungAntwort::Ja) << 1;
    }

    // "&Beenden" asks with Yes and No, No being the default; No leaves everything as it was.
    void beenden() {
        QFETCH(int, antwort);
        QFETCH(int, beendet);
        TestEintragen();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        f->KeyDiagnose_Click();
        Fake().Antworten.enqueue(MeldungAntwort(antwort));
        QTest::mouseClick(f->KeyEnde, Qt::LeftButton);
        QCOMPARE(Fake().Meldungen.size(), 1);
        const Meldung& frage = Fake().Meldungen.front();
        QCOMPARE(frage.Text, QStringLiteral("Programm beenden?"));
        QVERIFY(frage.Titel.isEmpty());
        QCOMPARE(frage.Knoepfe, MeldungKnoepfe::JaNein);
        QCOMPARE(frage.Standard, MeldungAntwort::Nein);
        QCOMPARE(frage.Symbol, MeldungSymbol::Frage);
        QCOMPARE(Fake().BeendenAufrufe, beendet);
        QVERIFY(f->isVisible());
        QVERIFY(f->DiagnoseAnsicht);
        QVERIFY(f->MSFlexGrid1->isVisible());
    }

    // "Ne&uer Test" clears the test, keeps the person, discards the questionnaire and the person
    // entry and shows a fresh person entry in front of the results, which keep the old test.
    void neuerTest() {
        TestEintragen();
        TestDaten.GeburtstagDatei = TestDaten.Geburtstag;
        TestDaten.GruppeAktiv = {true, false, true, false, true, false};
        TestDaten.Sternzeichen1 = QStringLiteral("Steinbock");
        TestDaten.Sternzeichen2 = QStringLiteral("Wassermann");
        TestDaten.Antworten[0][1] = QStringLiteral("Zurück");
        TestDaten.Punkte[0][2] = 7;
        TestDaten.StartFrage = 4;
        TestDaten.StartGruppe = 2;
        QPointer<frmDocument> fragen = Bildschirme::Holen<frmDocument>();
        QPointer<frmNamenEingabe> person = Bildschirme::Holen<frmNamenEingabe>();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        f->KeyDiagnose_Click();
        // Set once the screens exist: creating the file browser (hidden by them) clears it.
        TestDaten.DateiGeladen = true;
        const TestDatenSatz vorher = TestDaten;

        QTest::mouseClick(f->KeyNeuerTest, Qt::LeftButton);

        for (int k = 1; k <= AnzahlBlueten; ++k) {
            for (int s = 0; s < PunkteSpalten; ++s)
                QCOMPARE(TestDaten.Punkte[k][s], std::uint16_t(0));
            for (int g = 0; g <= 4; ++g)
                QVERIFY(TestDaten.Antworten[k][g].isEmpty());
            QCOMPARE(TestDaten.BluetenSumme[k], std::int16_t(0));
        }
        QCOMPARE(TestDaten.TestDatum, Heute());
        QCOMPARE(TestDaten.MaxWert, std::int16_t(0));
        QCOMPARE(TestDaten.TestSumme, 0.0);
        QVERIFY(TestDaten.Sternzeichen.isEmpty());
        QCOMPARE(TestDaten.StartFrage, std::int16_t(0));
        QCOMPARE(TestDaten.StartGruppe, std::int16_t(0));
        QVERIFY(TestDaten.NeuerTestFlag);
        QVERIFY(!f->DiagnoseAnsicht);
        // Kept.
        QCOMPARE(TestDaten.Vorname, vorher.Vorname);
        QCOMPARE(TestDaten.Nachname, vorher.Nachname);
        QCOMPARE(TestDaten.Geburtstag, vorher.Geburtstag);
        QCOMPARE(TestDaten.GeburtstagDatei, vorher.GeburtstagDatei);
        QCOMPARE(TestDaten.Alter, vorher.Alter);
        QCOMPARE(TestDaten.DateiGeladen, true);
        QCOMPARE(TestDaten.GruppeAktiv, vorher.GruppeAktiv);
        QCOMPARE(TestDaten.Sternzeichen1, vorher.Sternzeichen1);
        QCOMPARE(TestDaten.Sternzeichen2, vorher.Sternzeichen2);
        QCOMPARE(TestDaten.Antworten[0][1], QStringLiteral("Zurück"));
        QCOMPARE(TestDaten.Punkte[0][2], std::uint16_t(7));
        QCOMPARE(TestDaten.BluetenNamen, vorher.BluetenNamen);

        // Both screens discarded; a fresh person entry in front; the results keep the old test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(fragen.isNull());
        QVERIFY(person.isNull());
        QVERIFY(!Bildschirme::Vorhanden<frmDocument>());
        QVERIFY(Bildschirme::Vorhanden<frmNamenEingabe>());
        QVERIFY(Bildschirme::Holen<frmNamenEingabe>()->isVisible());
        QVERIFY(f->isVisible());
        QCOMPARE(f->MSFlexGrid1->Text(3, 8), QStringLiteral("100"));
        QCOMPARE(f->WertBox->text(), QStringLiteral("100"));
    }

    // "&Zurück zu Fragen" brings the kept questionnaire back, or a new one when none exists.
    void zurueckZuFragen_data() {
        QTest::addColumn<bool>("fragenVorhanden");
        QTest::newRow("questionnaire kept") << true;
        QTest::newRow("no questionnaire (result read from a file)") << false;
    }

    void zurueckZuFragen() {
        QFETCH(bool, fragenVorhanden);
        TestEintragen();
        QPointer<frmDocument> fragen;
        if (fragenVorhanden)
            fragen = Bildschirme::Verstecken<frmDocument>();
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        QTest::mouseClick(f->KeyÜberarbeiten, Qt::LeftButton);
        QCOMPARE(TestDaten.StartGruppe, std::int16_t(1));
        QCOMPARE(TestDaten.StartFrage, std::int16_t(0));
        QVERIFY(Bildschirme::Vorhanden<frmDocument>());
        frmDocument* jetzt = Bildschirme::Holen<frmDocument>();
        QVERIFY(jetzt->isVisible());
        if (fragenVorhanden)
            QCOMPARE(jetzt, fragen.data());
        QVERIFY(f->isVisible());
    }

    // The commands of saving and printing stand in place, enabled, in their frame.
    void befehlsRahmen() {
        frmAusgabe* f = Oeffnen();
        QVERIFY(f);
        const QList<QPair<const char*, const char*>> rahmen{
            {"KeyAuswertung", "Frame1"},   {"KeyDiagnose", "Frame1"},  {"KeySortieren", "Frame1"},
            {"KeyDrucken", "Frame3"},      {"KeyDrucken2", "Frame3"},  {"KeySpeichern", "Frame3"},
            {"KeyÜberarbeiten", "Frame4"}, {"KeyNeuerTest", "Frame4"}, {"KeyEnde", "Frame4"}};
        for (const auto& [knopf, eltern] : rahmen) {
            QPushButton* k = Knopf(f, knopf);
            QVERIFY2(k, knopf);
            QCOMPARE(k->parentWidget()->objectName(), QString::fromUtf8(eltern));
            QVERIFY(k->isVisible());
            QVERIFY(k->font().bold());
            QCOMPARE(k->font().pointSizeF(), 9.75);
        }
        for (const char* name : {"KeyDrucken", "KeyDrucken2", "KeySpeichern"})
            QVERIFY(Knopf(f, name)->isEnabled());
        // Frames side by side, left to right; Info below the middle one.
        QVERIFY(f->Frame1->x() < f->Frame3->x());
        QVERIFY(f->Frame3->x() < f->Frame4->x());
        QVERIFY(f->KeyInfo->y() > f->Frame3->geometry().bottom());
        QVERIFY(f->KeyInfo->geometry().center().x() > f->Frame3->x());
        QVERIFY(f->KeyInfo->geometry().center().x() < f->Frame3->geometry().right());
    }

    // No text is cut: every cell of the four grids, in the fonts the grids use, fits its column
    // on screen (pixels) and in the printed picture (twips), with the cell's margins. The tabled
    // widths stay where the texts fit them.
    void texteWerdenNichtAbgeschnitten_data() {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("sternzeichen");
        QTest::newRow("Übergangen") << "Übergangen"
                                    << "Steinbock / Wassermann";
        QTest::newRow("Weißnicht") << "Weißnicht"
                                   << "Wassermann / Fische";
        QTest::newRow("Abgewählt") << "Abgewählt"
                                   << "Zwillinge / Krebs";
        QTest::newRow("Unwichtig") << "Unwichtig"
                                   << "kein Sternzeichen";
        QTest::newRow("Manchmal") << "Manchmal"
                                  << "Jungfrau / Waage";
    }

    void texteWerdenNichtAbgeschnitten() {
        QFETCH(QString, antwort);
        QFETCH(QString, sternzeichen);
        TestEintragen();
        Katalog katalog;
        KatalogLaden(katalog, TestDaten); // the real names, the longest among them
        TestDaten.Sternzeichen = sternzeichen;
        TestDaten.Vorname = QStringLiteral("Hannelore-Mechthild");
        TestDaten.Nachname = QStringLiteral("Schwarzenberger");
        for (int k = 1; k <= AnzahlBlueten; ++k) {
            TestDaten.Punkte[k] = {40, 0, 0, 0, 0, 0}; // all tied: every essence ranked
            for (int g = 0; g <= 4; ++g)
                TestDaten.Antworten[k][g] = antwort;
        }
        frmAusgabe* fenster = Oeffnen();
        QVERIFY(fenster != nullptr);
        fenster->AufkleberFuellen();

        QImage twipGeraet(1, 1, QImage::Format_RGB32);
        twipGeraet.setDotsPerMeterX(qRound(1440 / 0.0254));
        twipGeraet.setDotsPerMeterY(qRound(1440 / 0.0254));
        const int tabelliert[] = {340, 1400, 540, 500, 500, 500, 500, 530, 650, 890, 890, 890, 890, 890};
        for (Gitter* gitter :
             {fenster->MSFlexGrid1, fenster->MSFlexGrid2, fenster->MSFlexName, fenster->MSFlexRezept}) {
            const QFontMetrics bildschirm(gitter->font());
            const QFontMetricsF papier(gitter->font(), &twipGeraet);
            double breite = 0;
            for (int s = 0; s < gitter->SpaltenAnzahl(); ++s) {
                breite += gitter->SpaltenBreite(s);
                for (int z = 0; z < gitter->ZeilenAnzahl(); ++z) {
                    const QString text = gitter->Text(z, s);
                    const QString wo = gitter->objectName() + QStringLiteral(" %1/%2 '%3'").arg(z).arg(s).arg(text);
                    QVERIFY2(bildschirm.horizontalAdvance(text) + 2 * gitter->Pixel(30) <= gitter->columnWidth(s),
                             qPrintable(wo + " on screen"));
                    QVERIFY2(papier.horizontalAdvance(text) + 2 * 30 <= gitter->SpaltenBreite(s),
                             qPrintable(wo + " in print"));
                }
            }
            QCOMPARE(gitter->GroesseTwips().width(), breite);
        }
        for (int s = 0; s < 14; ++s)
            QVERIFY(fenster->MSFlexGrid1->SpaltenBreite(s) >= tabelliert[s]);
        // "Nr." and the figures fit the tabled widths: those stay as tabled.
        QCOMPARE(fenster->MSFlexGrid1->SpaltenBreite(0), 340);
        QCOMPARE(fenster->MSFlexGrid1->SpaltenBreite(3), 500);
    }
};

VENTREL_TEST_MAIN(TestAusgabe)
#include "tst_ausgabe.moc"
