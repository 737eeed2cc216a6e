// The print command against a recording printer: the page step by step, copies, the flag for the
// diagnosis section, and what happens when the dialog is cancelled or a step fails.
#include "FakeGitter.h"
#include "TestHilfe.h"

#include "core/record/Datum.h"
#include "ui/print/Drucken.h"
#include "ui/print/QtDrucker.h"

#include <QLineEdit>
#include <QPrintDialog>

namespace {

const QString Beschriftung = QStringLiteral("Ihr Datenfeld") + QString(84, QLatin1Char(' ')) +
                             QStringLiteral("Aufkleber zum ausschneiden für die Flasche");

QStringList StandardSeite() {
    return {
        "Position 3700 550",
        "Schriftgroesse 16",
        "Schriftname Arial",
        "Fett an",
        "Unterstrichen an",
        "Text Ventrelblüten Test Ergebnis",
        "Schriftgroesse 8",
        "Unterstrichen aus",
        "Position 850 1000",
        "Text " + Beschriftung,
        "Bild MSFlexName 850 1200",
        "Bild MSFlexRezept 5700 1200",
        "Schriftgroesse 14",
        "Position 850 3050",
        "Text Bewertungsdiagramm für Ihre Blütentherapiemischung (ca. 6 Blüten)",
        "Bild MSFlexGrid2 850 3450",
    };
}

QStringList DiagnoseTeil() {
    return {
        "Schriftgroesse 12",         "Unterstrichen aus", "Position 850 5750", "Text Diagnose- und Auswertediagramm",
        "Bild MSFlexGrid1 850 6050",
    };
}

QString FehlerText(int nummer) {
    return QStringLiteral("Bei der Druckausgabe gab es ein Problem. Fehler Nummer = ") + QString::number(nummer);
}

} // namespace

class TestDrucken : public QObject {
    Q_OBJECT

    DruckerAufzeichnung* drucker = nullptr;
    BeispielGitter* gitter = nullptr;
    int fuellungen = 0;

    void Drucken(std::optional<bool>& druckAlles) {
        DruckBefehl(*drucker, gitter->Gitter(), druckAlles, [this] {
            ++fuellungen;
            drucker->Protokoll.append(QStringLiteral("Fuellen"));
        });
    }

private Q_SLOTS:
    void init() {
        FrischerZustand();
        drucker = &Druck();
        gitter = new BeispielGitter;
        drucker->Namen = {{&gitter->Name, "MSFlexName"},
                          {&gitter->Rezept, "MSFlexRezept"},
                          {&gitter->Bewertung, "MSFlexGrid2"},
                          {&gitter->Diagnose, "MSFlexGrid1"}};
        fuellungen = 0;
    }

    void cleanup() { delete gitter; }

    void etikettZeileHat139Zeichen() {
        QCOMPARE(DruckTexte::Beschriftung, Beschriftung);
        QCOMPARE(DruckTexte::Beschriftung.size(), 139);
    }

    void seiteSchrittFuerSchritt_data() {
        QTest::addColumn<std::optional<bool>>("druckAlles");
        QTest::addColumn<bool>("mitDiagnose");
        QTest::newRow("empty after the window opened") << std::optional<bool>{} << false;
        QTest::newRow("False") << std::optional<bool>{false} << false;
        QTest::newRow("True") << std::optional<bool>{true} << true;
    }

    void seiteSchrittFuerSchritt() {
        QFETCH(std::optional<bool>, druckAlles);
        QFETCH(bool, mitDiagnose);

        Drucken(druckAlles);

        QStringList erwartet = QStringList{"Fuellen", "Dialog 1"} + StandardSeite();
        if (mitDiagnose)
            erwartet += DiagnoseTeil();
        erwartet += "Dokumentende";
        QCOMPARE(drucker->Protokoll, erwartet);
        QCOMPARE(drucker->Dokumente.size(), 1);
        QCOMPARE(druckAlles, std::optional<bool>{false});
        QVERIFY(Fake().Meldungen.isEmpty());
    }

    // Each grid is drawn whole, as it is after the filling that precedes the dialog.
    void bilderZeigenDieGitterWieGefuellt() {
        std::optional<bool> druckAlles = true;
        DruckBefehl(*drucker, gitter->Gitter(), druckAlles, [this] {
            gitter->Rezept.Zeilen.resize(1); // an empty ranking: header row only
            gitter->Name.Zeilen[2][1] = QStringLiteral(" am 00:00:00");
        });

        QCOMPARE(drucker->Bildinhalte.size(), 4);
        QCOMPARE(drucker->Bildinhalte[0].size(), 6);
        QCOMPARE(drucker->Bildinhalte[0][2], QStringLiteral("Geburtstag: | am 00:00:00"));
        QCOMPARE(drucker->Bildinhalte[1], QStringList{"Rang | Nr. | Blüten Name | Wertung"});
        QCOMPARE(drucker->Bildinhalte[2].size(), 4);
        QCOMPARE(drucker->Bildinhalte[3].size(), 39);
        QCOMPARE(drucker->Bildinhalte[3].last(),
                 QStringLiteral("38 | Blüte 38 | 3 | 0 | 0 | 0 | 0 | 0 | 3 | Ja | Nein | "
                                "Manchmal | Weißnicht | Akut"));
    }

    void dreiKopienVonAllemDannStandardseite() {
        std::optional<bool> druckAlles = true;
        drucker->Dialoge = {3, 1};

        Drucken(druckAlles);
        Drucken(druckAlles);

        const QStringList alles = StandardSeite() + DiagnoseTeil();
        QCOMPARE(drucker->Dokumente.size(), 4);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(drucker->Dokumente[i], alles);
        QCOMPARE(drucker->Dokumente[3], StandardSeite());
        QCOMPARE(fuellungen, 2);
        QCOMPARE(drucker->Protokoll.count("Dokumentende"), 4);
        QCOMPARE(druckAlles, std::optional<bool>{false});
    }

    void wenigerAlsEineKopieDrucktNichts_data() {
        QTest::addColumn<int>("kopien");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
    }

    void wenigerAlsEineKopieDrucktNichts() {
        QFETCH(int, kopien);
        std::optional<bool> druckAlles = true;
        drucker->Dialoge = {kopien};

        Drucken(druckAlles);

        QCOMPARE(drucker->Protokoll, (QStringList{"Fuellen", QStringLiteral("Dialog %1").arg(kopien)}));
        QVERIFY(drucker->Dokumente.isEmpty());
        QCOMPARE(druckAlles, std::optional<bool>{false});
    }

    void abbrechenZeigtDenDialogWieder() {
        std::optional<bool> druckAlles = true;
        drucker->Dialoge = {std::nullopt, 2};

        Drucken(druckAlles);

        QCOMPARE(Fake().Texte(), QStringList{FehlerText(32755)});
        QCOMPARE(Fake().Meldungen[0].Knoepfe, MeldungKnoepfe::OK);
        QVERIFY(Fake().Meldungen[0].Titel.isEmpty()); // the program's title
        QCOMPARE(drucker->Protokoll.mid(0, 4), (QStringList{"Fuellen", "Dialog Abbruch", "Verwerfen", "Dialog 2"}));
        QCOMPARE(drucker->Dokumente.size(), 2);
        QCOMPARE(drucker->Dokumente[1], StandardSeite() + DiagnoseTeil());
        QCOMPARE(druckAlles, std::optional<bool>{false});
    }

    // The way out: the dialog cancelled twice in a row, or failing three times in all.
    void auswegeAusDemDialog_data() {
        QTest::addColumn<QList<std::optional<int>>>("dialoge");
        QTest::addColumn<int>("andereFehler");
        QTest::addColumn<QList<int>>("nummern");
        QTest::addColumn<int>("dokumente");
        QTest::newRow("two cancels") << QList<std::optional<int>>{std::nullopt, std::nullopt, 1} << 0
                                     << QList<int>{32755, 32755} << 0;
        QTest::newRow("failure, cancel, cancel")
            << QList<std::optional<int>>{1, std::nullopt, std::nullopt, 1} << 1 << QList<int>{482, 32755, 32755} << 0;
        QTest::newRow("cancel, failure, cancel")
            << QList<std::optional<int>>{std::nullopt, 1, std::nullopt, 1} << 1 << QList<int>{32755, 482, 32755} << 0;
        QTest::newRow("three failures") << QList<std::optional<int>>{1, 1, 1, 1} << 3 << QList<int>{482, 482, 482} << 0;
        QTest::newRow("two failures, then confirmed")
            << QList<std::optional<int>>{1, 1, 1} << 2 << QList<int>{482, 482} << 1;
    }

    void auswegeAusDemDialog() {
        QFETCH(QList<std::optional<int>>, dialoge);
        QFETCH(int, andereFehler);
        QFETCH(QList<int>, nummern);
        QFETCH(int, dokumente);
        std::optional<bool> druckAlles = true;
        for (const std::optional<int>& d : dialoge)
            drucker->Dialoge.append(d);
        // A dialog that fails for another reason than a cancel: the first confirmations fail.
        if (andereFehler > 0)
            drucker->Stoerungen = {{"Dialog", andereFehler, DruckFehlerDrucker}};

        Drucken(druckAlles);

        QStringList erwartet;
        for (int n : nummern)
            erwartet.append(FehlerText(n));
        QCOMPARE(Fake().Texte(), erwartet);
        QCOMPARE(drucker->Dokumente.size(), dokumente);
        QCOMPARE(druckAlles, std::optional<bool>{false});
    }

    // A step fails: message, the document in progress discarded, the step tried again in a new
    // document that goes on from there; after the third failure of the step the command ends.
    void fehlgeschlagenerSchrittWiederholt_data() {
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<int>("mal");
        QTest::addColumn<int>("meldungen");
        QTest::addColumn<bool>("gedruckt");
        QTest::newRow("heading once") << "Text Bewertungsdiagramm" << 1 << 1 << true;
        QTest::newRow("heading twice") << "Text Bewertungsdiagramm" << 2 << 2 << true;
        QTest::newRow("heading three times") << "Text Bewertungsdiagramm" << 3 << 3 << false;
        QTest::newRow("heading always") << "Text Bewertungsdiagramm" << 100 << 3 << false;
        QTest::newRow("font size") << "Schriftgroesse 14" << 2 << 2 << true;
        QTest::newRow("picture") << "Bild MSFlexGrid2" << 1 << 1 << true;
    }

    void fehlgeschlagenerSchrittWiederholt() {
        QFETCH(QString, schritt);
        QFETCH(int, mal);
        QFETCH(int, meldungen);
        QFETCH(bool, gedruckt);
        std::optional<bool> druckAlles = true;
        drucker->Dialoge = {2};
        drucker->Stoerungen = {{schritt, mal, 4711}};

        Drucken(druckAlles);

        QCOMPARE(Fake().Texte(), QStringList(meldungen, FehlerText(4711)));
        QCOMPARE(drucker->Protokoll.count("Verwerfen"), meldungen);
        QCOMPARE(druckAlles, std::optional<bool>{false});

        const QStringList seite = StandardSeite() + DiagnoseTeil();
        const qsizetype stelle = seite.indexOf(QRegularExpression("^" + QRegularExpression::escape(schritt) + ".*"));
        QVERIFY(stelle >= 0);
        // Each failure is followed by the discard and by the same step again.
        const qsizetype erster = drucker->Protokoll.indexOf("Fehler " + seite[stelle]);
        QCOMPARE(drucker->Protokoll.mid(erster, 2), (QStringList{"Fehler " + seite[stelle], "Verwerfen"}));
        if (gedruckt) {
            // The retried page lacks what was printed before the failure; the second copy is whole.
            QCOMPARE(drucker->Dokumente.size(), 2);
            QCOMPARE(drucker->Dokumente[0], seite.mid(stelle));
            QCOMPARE(drucker->Dokumente[1], seite);
        } else {
            QVERIFY(drucker->Dokumente.isEmpty());
            QCOMPARE(drucker->Protokoll.last(), "Verwerfen");
            QCOMPARE(drucker->Protokoll.count("Fehler " + seite[stelle]), 3);
        }
    }

    // Failures of different steps each get their own three tries.
    void fehlerVerschiedenerSchritteGetrenntGezaehlt() {
        std::optional<bool> druckAlles = false;
        drucker->Stoerungen = {{"Text Ventrel", 2, 482}, {"Bild MSFlexRezept", 2, 482}};

        Drucken(druckAlles);

        QCOMPARE(Fake().Meldungen.size(), 4);
        QCOMPARE(drucker->Dokumente.size(), 1);
        QCOMPARE(drucker->Dokumente[0], StandardSeite().mid(11));
    }

    // The real printer dialog proposes, for printing to a file, the result file's name with
    // ".pdf" in the start folder (not a folder alone, which cannot be written); cancelled, it
    // reports the cancel number.
    // Each print proposes its own file while it runs: over a file chosen before (another person's),
    // and nothing of it is left for the next print.
    void pdfVorschlag() {
        TestDaten.Vorname = QStringLiteral("Anna");
        TestDaten.Nachname = QStringLiteral("Berger");
        TestDaten.TestDatum = DatumAus(QDate(2026, 11, 12));
        TestDaten.AppPfad = QStringLiteral("/srv/praxis/");
        const auto vorgeschlagen = [](QtDrucker& drucker) {
            QString text;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog != nullptr);
                text = Kind<QLineEdit>(dialog, "filename")->text();
                dialog->reject();
            });
            int nummer = 0;
            try {
                drucker.DruckerDialog();
            } catch (const DruckFehler& fehler) {
                nummer = fehler.Nummer;
            }
            [&] { QCOMPARE(nummer, DruckFehlerAbbruch); }();
            return text;
        };
        QtDrucker drucker;
        drucker.Geraet().setOutputFileName(QStringLiteral("/srv/praxis/Auskunft KarlMaier 13.12.2026.pdf"));
        {
            const Vorschlag vorschlag(drucker, QStringLiteral("/srv/praxis/Verlauf PaulaTeilmann 13.12.2026.pdf"));
            QCOMPARE(vorgeschlagen(drucker), QStringLiteral("/srv/praxis/Verlauf PaulaTeilmann 13.12.2026.pdf"));
        }
        // A dialog outside any print command proposes nothing: neither the last print's file nor the
        // record on screen.
        QCOMPARE(vorgeschlagen(drucker), QString());
    }
};

VENTREL_TEST_MAIN(TestDrucken)
#include "tst_drucken.moc"
