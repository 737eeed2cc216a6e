// Printing from the results window: its buttons and keys, the grids as the window left them, the
// bottle label in ranking order, an empty ranking, a person without a birthday.
#include "BildTexte.h"
#include "PdfDrucker.h"
#include "TestHilfe.h"

#include "core/record/TestDaten.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Bildschirme.h"
#include "ui/print/Drucken.h"
#include "ui/screens/frmAusgabe.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Names that sort like the essence numbers, as the catalogue's do.
void Namen() {
    for (int k = 1; k <= AnzahlBlueten; ++k)
        TestDaten.BluetenNamen[k] = QStringLiteral("Blüte %1").arg(k, 2, 10, QLatin1Char('0'));
}

// Totals by essence, all in the psychosomatic column.
void Summen(const QList<std::pair<int, int>>& summen) {
    for (int k = 1; k <= AnzahlBlueten; ++k)
        TestDaten.Punkte[k] = {};
    for (const auto& [k, summe] : summen)
        TestDaten.Punkte[k][0] = std::uint16_t(summe);
}

QString Zeile(int k, int summe) {
    return QStringLiteral("%1 | Blüte %2 | %3 | 0 | 0 | 0 | 0 | 0 | %3")
        .arg(k)
        .arg(k, 2, 10, QLatin1Char('0'))
        .arg(summe);
}

const QString BewertungKopf =
    QStringLiteral("Nr. | Blüten Name | Psychoso. | Wert Gr1 | Wert Gr2 | Wert Gr3 | Wert Gr4 | Sternwert | Summe");
const QString RezeptKopf = QStringLiteral("Rang | Nr. | Blüten Name | Wertung");

// Totals that rank `gerankt` essences: five at falling totals, the rest tied at the next one.
QList<std::pair<int, int>> Gleichstand(int gerankt) {
    QList<std::pair<int, int>> summen;
    for (int k = 1; k <= gerankt; ++k)
        summen.append({k, k <= 5 ? 100 - k : 50});
    return summen;
}

struct Wort {
    QString text;
    int seite;
    QRectF rahmen;
};

// The words of a PDF file with their pages and boxes (points), read with pdftotext -bbox.
QList<Wort> Woerter(const QString& datei) {
    QXmlStreamReader xml(ProgrammAusgabe(QStringLiteral("pdftotext"), {"-bbox", datei, "-"}));
    QList<Wort> woerter;
    int seite = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page"))
            ++seite;
        if (xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QRectF rahmen(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                                QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
            woerter.append({xml.readElementText(), seite, rahmen});
        }
    }
    return woerter;
}

} // namespace

class TestDruckAusgabe : public QObject {
    Q_OBJECT

    DruckerAufzeichnung* drucker = nullptr;
    frmAusgabe* fenster = nullptr;

    // The results window shown and evaluated, as after the end of a test.
    void Zeigen() {
        fenster = Bildschirme::Zeigen<frmAusgabe>();
        fenster->Timer1_Tick();
        // The page is printed from pictures of the record's tables, not of the window's grids:
        // each is named after the grid whose header row it carries.
        drucker->Benennen = [](const GitterBild& bild) {
            const QString kopf = BildZeilen(bild).value(0);
            if (kopf.startsWith(QLatin1String("Vorname:")))
                return QStringLiteral("MSFlexName");
            if (kopf.startsWith(QLatin1String("Rang |")))
                return QStringLiteral("MSFlexRezept");
            if (kopf.contains(QLatin1String("Wert Gr1")))
                return QStringLiteral("MSFlexGrid2");
            if (kopf.contains(QLatin1String("Psyo.")))
                return QStringLiteral("MSFlexGrid1");
            return QStringLiteral("?");
        };
    }

    // The recorded picture of a grid in the last document; its pictures are the last recorded.
    QStringList Bild(const QString& name) const {
        const QStringList bilder = drucker->Dokumente.last().filter(QRegularExpression("^Bild "));
        const qsizetype erstes = drucker->Bildinhalte.size() - bilder.size();
        for (qsizetype i = 0; i < bilder.size(); ++i) {
            if (bilder[i].startsWith("Bild " + name + ' '))
                return drucker->Bildinhalte[erstes + i];
        }
        return {QStringLiteral("kein Bild von ") + name};
    }

private Q_SLOTS:
    void init() {
        FrischerZustand();
        drucker = &Druck();
        Namen();
        TestDaten.Vorname = QStringLiteral("Erika");
        TestDaten.Nachname = QStringLiteral("Mustermann");
        TestDaten.Geburtstag = DatumAus(QDate(1985, 11, 12));
        TestDaten.Alter = 36.5F;
        TestDaten.Sternzeichen = QStringLiteral("Skorpion");
        TestDaten.TestDatum = DatumAus(QDate(2022, 7, 1));
        Summen({{5, 40}, {10, 90}, {20, 60}});
    }

    void knoepfeUndTastenDrucken_data() {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<bool>("mitDiagnose");
        QTest::newRow("&Drucken") << "KeyDrucken" << false;
        QTest::newRow("D&rucken Alles") << "KeyDrucken2" << true;
        QTest::newRow("key D") << "D" << false;
        QTest::newRow("key R") << "R" << true;
        QTest::newRow("Shift+D") << "Shift+D" << false;
        QTest::newRow("Ctrl+R") << "Ctrl+R" << true;
    }

    void knoepfeUndTastenDrucken() {
        QFETCH(QString, wie);
        QFETCH(bool, mitDiagnose);
        Zeigen();

        if (!wie.startsWith("Key")) // keys reach only the active window
            QVERIFY(QTest::qWaitForWindowActive(fenster));
        if (wie.startsWith("Key"))
            QTest::mouseClick(fenster->findChild<QPushButton*>(wie), Qt::LeftButton);
        else if (wie == "D" || wie == "R")
            QTest::keyClick(fenster, wie == "D" ? Qt::Key_D : Qt::Key_R);
        else
            QTest::keyClick(fenster, wie.endsWith('D') ? Qt::Key_D : Qt::Key_R,
                            wie.startsWith("Shift") ? Qt::ShiftModifier : Qt::ControlModifier);

        QCOMPARE(drucker->Dokumente.size(), 1);
        const QStringList& seite = drucker->Dokumente[0];
        QCOMPARE(seite.contains("Bild MSFlexGrid2 850 3450"), true);
        QCOMPARE(seite.contains("Text Diagnose- und Auswertediagramm"), mitDiagnose);
        QCOMPARE(seite.contains("Bild MSFlexGrid1 850 6050"), mitDiagnose);
        QCOMPARE(fenster->DruckAlles, std::optional<bool>{false});

        // A following "&Drucken" prints the standard page (once a key's button is enabled again).
        fenster->TimerKey2_Tick();
        QTest::mouseClick(fenster->KeyDrucken, Qt::LeftButton);
        QCOMPARE(drucker->Dokumente.size(), 2);
        QVERIFY(!drucker->Dokumente[1].contains("Bild MSFlexGrid1 850 6050"));
    }

    void wasDieBilderZeigen() {
        Zeigen();
        QTest::mouseClick(fenster->KeyDrucken2, Qt::LeftButton);

        QCOMPARE(Bild("MSFlexName"),
                 (QStringList{"Vorname: | Erika", "Nachname: | Mustermann", "Geburtstag: | am 12.11.1985",
                              "Sternzeichen: | Skorpion", "Alter: | 36,5 Jahren", "Test Datum: | vom 01.07.2022"}));
        QCOMPARE(Bild("MSFlexRezept"), (QStringList{RezeptKopf, "1 | 10 | Blüte 10 | 90", "2 | 20 | Blüte 20 | 60",
                                                    "3 | 5 | Blüte 05 | 40"}));
        QCOMPARE(Bild("MSFlexGrid2"), (QStringList{BewertungKopf, Zeile(10, 90), Zeile(20, 60), Zeile(5, 40)}));
        const QStringList diagnose = Bild("MSFlexGrid1");
        QCOMPARE(diagnose.size(), 39);
        QVERIFY(diagnose[10].startsWith("10 | Blüte 10 | 90 | 0 | 0 | 0 | 0 | 0 | 90"));
    }

    // The evaluation and diagnosis grids print in the order of the last sort command; the bottle
    // label is filled anew and keeps the ranking order.
    void gitterInLetzterSortierungEtikettInRangfolge() {
        Zeigen();
        QTest::mouseClick(fenster->KeySortieren, Qt::LeftButton); // by points
        QTest::mouseClick(fenster->KeySortieren, Qt::LeftButton); // by essence number
        QTest::mouseClick(fenster->KeyDrucken2, Qt::LeftButton);

        QCOMPARE(Bild("MSFlexGrid2"), (QStringList{BewertungKopf, Zeile(5, 40), Zeile(10, 90), Zeile(20, 60)}));
        QCOMPARE(Bild("MSFlexRezept"), (QStringList{RezeptKopf, "1 | 10 | Blüte 10 | 90", "2 | 20 | Blüte 20 | 60",
                                                    "3 | 5 | Blüte 05 | 40"}));

        QTest::mouseClick(fenster->KeySortieren, Qt::LeftButton); // by points again
        QTest::mouseClick(fenster->KeyDrucken2, Qt::LeftButton);
        const QStringList diagnose = Bild("MSFlexGrid1");
        QVERIFY(diagnose[1].startsWith("10 | Blüte 10 | 90"));
        QVERIFY(diagnose[2].startsWith("20 | Blüte 20 | 60"));
        QVERIFY(diagnose[3].startsWith("5 | Blüte 05 | 40"));
        QCOMPARE(Bild("MSFlexGrid2"), (QStringList{BewertungKopf, Zeile(10, 90), Zeile(20, 60), Zeile(5, 40)}));
    }

    // A ranking that is empty now prints both grids with their header rows only, also after an
    // earlier print with ranked rows.
    void leereRanglisteDrucktKopfzeilen() {
        Zeigen();
        QTest::mouseClick(fenster->KeyDrucken, Qt::LeftButton);
        QCOMPARE(Bild("MSFlexRezept").size(), 4);

        Summen({{5, 29}, {10, 20}});
        fenster->Timer1_Tick();
        QTest::mouseClick(fenster->KeyDrucken, Qt::LeftButton);

        QCOMPARE(Bild("MSFlexRezept"), QStringList{RezeptKopf});
        QCOMPARE(Bild("MSFlexGrid2"), QStringList{BewertungKopf});
        QCOMPARE(fenster->MSFlexRezept->GroesseTwips().height(), fenster->MSFlexRezept->ZeilenHoeheTwips());
    }

    void personOhneGeburtstag() {
        TestDaten.Geburtstag = 0;
        TestDaten.Alter = 0;
        Zeigen();
        QTest::mouseClick(fenster->KeyDrucken, Qt::LeftButton);

        const QStringList person = Bild("MSFlexName");
        QCOMPARE(person.size(), 6);
        QCOMPARE(person[2], QStringLiteral("Geburtstag: | am 00:00:00"));
        QCOMPARE(person[4], QStringLiteral("Alter: | 0 Jahren"));
    }

    // Cancelling the dialog twice leaves the window as it was and DruckAlles False.
    void zweimalAbgebrochenVomFenster() {
        Zeigen();
        drucker->Dialoge = {std::nullopt, std::nullopt};
        QTest::mouseClick(fenster->KeyDrucken2, Qt::LeftButton);

        QCOMPARE(Fake().Texte(),
                 QStringList(2, QStringLiteral("Bei der Druckausgabe gab es ein Problem. Fehler Nummer = 32755")));
        QVERIFY(drucker->Dokumente.isEmpty());
        QCOMPARE(fenster->DruckAlles, std::optional<bool>{false});
        QVERIFY(fenster->isVisible());
    }

    // With ties the bottle label and the evaluation grid grow past their tabled room: no printed
    // element runs into another; what follows moves down, onto a new page of the same document
    // when the page is full. Read from the recording printer's boxes and from a real PDF file.
    void nichtsUeberlappt_data() {
        QTest::addColumn<int>("gerankt");
        QTest::addColumn<int>("seiten");
        QTest::newRow("8 ranked rows") << 8 << 1;
        QTest::newRow("12 ranked rows") << 12 << 2;
    }

    void nichtsUeberlappt() {
        QFETCH(int, gerankt);
        QFETCH(int, seiten);
        Summen(Gleichstand(gerankt));
        Zeigen();
        QCOMPARE(fenster->MSFlexGrid2->ZeilenAnzahl(), gerankt + 1);
        QTest::mouseClick(fenster->KeyDrucken2, Qt::LeftButton);

        QCOMPARE(drucker->Dokumente.size(), 1);
        QCOMPARE(drucker->Dokumente[0].count("Neue Seite"), seiten - 1);
        const auto& elemente = drucker->Elemente;
        QCOMPARE(elemente.size(), 8);
        for (qsizetype i = 0; i < elemente.size(); ++i) {
            QVERIFY2(elemente[i].Rahmen.bottom() <= drucker->SeitenHoehe, qPrintable(elemente[i].Was));
            for (qsizetype j = 0; j < i; ++j) {
                if (elemente[i].Seite == elemente[j].Seite)
                    QVERIFY2(!elemente[i].Rahmen.intersects(elemente[j].Rahmen),
                             qPrintable(elemente[j].Was + " / " + elemente[i].Was));
            }
        }
        // Elements that had room keep their tabled places.
        QCOMPARE(elemente[0].Rahmen.topLeft(), QPointF(3700, 550));
        QCOMPARE(elemente[2].Rahmen.topLeft(), QPointF(850, 1200));
        QCOMPARE(elemente[3].Rahmen.topLeft(), QPointF(5700, 1200));
        QVERIFY(elemente[4].Rahmen.top() > 3050); // the heading under the grown label

        if (!PopplerVorhanden())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the printed PDF file back");
        QTemporaryDir verzeichnis;
        PdfDrucker pdf(verzeichnis.path(), 1);
        DruckerSetzen(&pdf);
        QTest::mouseClick(fenster->KeyDrucken2, Qt::LeftButton);
        DruckerSetzen(drucker);
        QCOMPARE(pdf.Dateien.size(), 1);
        if (qEnvironmentVariableIsSet("VENTREL_DRUCK_PDF"))
            QFile::copy(pdf.Dateien[0], qEnvironmentVariable("VENTREL_DRUCK_PDF") + QString::number(gerankt));
        QVERIFY(ProgrammAusgabe("pdfinfo", {pdf.Dateien[0]})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(seiten))));
        const QList<Wort> woerter = Woerter(pdf.Dateien[0]);
        QVERIFY(woerter.size() > 300);
        for (qsizetype i = 0; i < woerter.size(); ++i) {
            for (qsizetype j = 0; j < i; ++j) {
                if (woerter[i].seite != woerter[j].seite)
                    continue;
                // Boxes of words side by side may share an edge; any real overlap is a fault.
                const QRectF schnitt = woerter[i].rahmen.intersected(woerter[j].rahmen);
                QVERIFY2(schnitt.width() < 0.5 || schnitt.height() < 0.5,
                         qPrintable(woerter[j].text + " / " + woerter[i].text));
            }
        }
    }

    // "D&rucken Alles" through Qt's printer into a PDF file: the window's grids are printed whole,
    // every row of the diagnosis grid on the one page.
    void allesInsPdf() {
        if (!PopplerVorhanden())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the printed PDF file back");
        QTemporaryDir verzeichnis;
        PdfDrucker pdf(verzeichnis.path(), 1);
        DruckerSetzen(&pdf);
        Zeigen();
        QTest::mouseClick(fenster->KeySortieren, Qt::LeftButton);
        QTest::mouseClick(fenster->KeySortieren, Qt::LeftButton);
        QTest::mouseClick(fenster->KeyDrucken2, Qt::LeftButton);
        DruckerSetzen(drucker);

        QVERIFY(Fake().Meldungen.isEmpty());
        QCOMPARE(pdf.Dateien.size(), 1);
        if (qEnvironmentVariableIsSet("VENTREL_DRUCK_PDF"))
            QFile::copy(pdf.Dateien[0], qEnvironmentVariable("VENTREL_DRUCK_PDF"));
        QVERIFY(ProgrammAusgabe("pdfinfo", {pdf.Dateien[0]}).contains(QRegularExpression("Pages:\\s+1\\n")));
        const QString text = ProgrammAusgabe("pdftotext", {"-layout", pdf.Dateien[0], "-"});
        QStringList zeilen = text.split('\n');
        for (QString& z : zeilen)
            z = z.simplified();
        for (const char* erwartet :
             {"Ventrelblüten Test Ergebnis", "Bewertungsdiagramm für Ihre Blütentherapiemischung (ca. 6 Blüten)",
              "Diagnose- und Auswertediagramm"})
            QVERIFY2(zeilen.contains(QString::fromUtf8(erwartet)), erwartet);
        QVERIFY(text.contains(QRegularExpression("Ihr Datenfeld +Aufkleber zum ausschneiden für die Flasche")));
        // Person block and bottle label side by side, the label in ranking order.
        QVERIFY(zeilen.contains("Vorname: Erika Rang Nr. Blüten Name Wertung"));
        QVERIFY(zeilen.contains("Nachname: Mustermann 1 10 Blüte 10 90"));
        QVERIFY(zeilen.contains("Geburtstag: am 12.11.1985 2 20 Blüte 20 60"));
        QVERIFY(zeilen.contains("Sternzeichen: Skorpion 3 5 Blüte 05 40"));
        // The evaluation grid in the order of the last sort: essence numbers.
        const qsizetype kopf =
            zeilen.indexOf("Nr. Blüten Name Psychoso. Wert Gr1 Wert Gr2 Wert Gr3 Wert Gr4 Sternwert Summe");
        QVERIFY(kopf > 0);
        QCOMPARE(zeilen.mid(kopf + 1, 3), (QStringList{"5 Blüte 05 40 0 0 0 0 0 40", "10 Blüte 10 90 0 0 0 0 0 90",
                                                       "20 Blüte 20 60 0 0 0 0 0 60"}));
        for (int k = 1; k <= AnzahlBlueten; ++k)
            QVERIFY2(text.contains(QStringLiteral("Blüte %1").arg(k, 2, 10, QLatin1Char('0'))),
                     qPrintable(QString::number(k)));
    }
};

VENTREL_TEST_MAIN(TestDruckAusgabe)
#include "tst_druckausgabe.moc"
