// The result page from a record, without a window: --pdf makes none, the results window's print
// command prints the record's page, and one document holds the pages of several records.
#include "BildTexte.h"
#include "DruckerAufzeichnung.h"
#include "PdfDrucker.h"
#include "TestHilfe.h"

#include "app/PdfAusgabe.h"
#include "core/record/TestDaten.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Dienste.h"
#include "ui/print/Ergebnisdruck.h"
#include "ui/screens/frmAusgabe.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

class TestErgebnisseite : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { FrischerZustand(); }

    // The window's print command, its grids unsorted, prints step for step the page made from the
    // record alone.
    void fensterDrucktDieSeiteDesDatensatzes_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("with birthday") << "juergen_weiss.vtr";
        QTest::newRow("without birthday") << "ohne_geburtstag.vtr";
    }
    void fensterDrucktDieSeiteDesDatensatzes() {
        QFETCH(QString, fixture);
        TestDaten = Gelesen(fixture);
        DruckerAufzeichnung& drucker = Druck();
        frmAusgabe* fenster = Bildschirme::Zeigen<frmAusgabe>();
        fenster->Timer1_Tick();
        fenster->KeyDrucken2_Click();
        const QStringList ausDemFenster = drucker.Protokoll;
        const QList<QStringList> bilderAusDemFenster = drucker.Bildinhalte;

        drucker.Leeren();
        const Ergebnisseite seite = Ergebnisseite::AusDatensatz(Gelesen(fixture));
        QVERIFY(DruckSchritt(drucker, [&] { drucker.DruckerDialog(); }));
        QVERIFY(ErgebnisseDrucken(drucker, {&seite}, true));
        QCOMPARE(drucker.Protokoll, ausDemFenster);
        QCOMPARE(drucker.Bildinhalte, bilderAusDemFenster);
        QCOMPARE(bilderAusDemFenster.size(), 4);
    }

    // Two records in one document: one job, each record on a page of its own, in order.
    void mehrereSeitenEinDokument() {
        if (!PopplerVorhanden())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the PDF back");
        TestDatenSatz zweiter = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        zweiter.Vorname = QStringLiteral("Zweitperson");
        const Ergebnisseite erste = Ergebnisseite::AusDatensatz(Gelesen(QStringLiteral("ohne_geburtstag.vtr")));
        const Ergebnisseite zweite = Ergebnisseite::AusDatensatz(zweiter);

        QTemporaryDir verzeichnis;
        PdfDrucker drucker(verzeichnis.path(), 1);
        QCOMPARE(drucker.DruckerDialog(), 1);
        QVERIFY(ErgebnisseDrucken(drucker, {&erste, &zweite}, false));
        QCOMPARE(drucker.Dateien.size(), 1);
        const QString pdf = drucker.Dateien[0];
        QVERIFY(ProgrammAusgabe(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages:\\s+2\\n")));
        const QString seite1 = ProgrammAusgabe(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", pdf, "-"});
        const QString seite2 = ProgrammAusgabe(QStringLiteral("pdftotext"), {"-f", "2", "-l", "2", pdf, "-"});
        QVERIFY(seite1.contains(QStringLiteral("Ohnegeburtstag")));
        QVERIFY(!seite1.contains(QStringLiteral("Zweitperson")));
        QVERIFY(seite2.contains(QStringLiteral("Zweitperson")));
        QVERIFY(seite2.contains(QStringLiteral("Ventrelblüten Test Ergebnis")));
    }

    // Portrait A4 and US Letter at Qt's margins hold every grid of the page as tabled: the width
    // pass moves and shrinks nothing, and every element ends within the printable width.
    void papierHaeltJedesGitter_data() {
        QTest::addColumn<QPageSize::PageSizeId>("papier");
        QTest::newRow("A4") << QPageSize::A4;
        QTest::newRow("US Letter") << QPageSize::Letter;
    }
    void papierHaeltJedesGitter() {
        QFETCH(QPageSize::PageSizeId, papier);
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setPageSize(QPageSize(papier));
        const QRectF flaeche = drucker.pageLayout().paintRect(QPageLayout::Point);
        const double breite = flaeche.width() * 20;
        const double hoehe = flaeche.height() * 20;

        const Ergebnisseite seite = Ergebnisseite::AusDatensatz(Gelesen(QStringLiteral("juergen_weiss.vtr")));
        const QList<Seitenschritt> frei = ErgebnisseAnordnen({&seite}, true, hoehe);
        const QList<Seitenschritt> gemessen = ErgebnisseAnordnen({&seite}, true, hoehe, breite);
        QCOMPARE(gemessen.size(), frei.size());
        for (qsizetype i = 0; i < frei.size(); ++i) {
            QCOMPARE(gemessen[i].art, frei[i].art);
            QCOMPARE(gemessen[i].a, frei[i].a);
            QCOMPARE(gemessen[i].b, frei[i].b);
            QCOMPARE(gemessen[i].bild, frei[i].bild);
            if (gemessen[i].bild != nullptr)
                QVERIFY2(gemessen[i].a + gemessen[i].bild->GroesseTwips().width() <= breite,
                         qPrintable(QString::number(i)));
        }
    }

    // Narrow paper: the bottle label no longer fits beside the person block and moves to the left
    // margin below it; the grids too wide even there are drawn smaller; the heading too long for
    // the line is printed smaller. Everything stays within the width, nothing overlaps.
    void schmalesPapier() {
        DruckerAufzeichnung& drucker = Druck();
        drucker.SeitenBreite = 7000;
        drucker.SeitenHoehe = 30000;
        drucker.Benennen = [](const GitterBild& bild) { return BildZeilen(bild).value(0); };
        const Ergebnisseite seite = Ergebnisseite::AusDatensatz(Gelesen(QStringLiteral("juergen_weiss.vtr")));
        QVERIFY(ErgebnisseDrucken(drucker, {&seite}, true));

        const auto elemente = drucker.Elemente;
        QVERIFY(!elemente.isEmpty());
        for (const auto& e : elemente)
            QVERIFY2(e.Rahmen.right() <= drucker.SeitenBreite + 0.5, qPrintable(e.Was));
        const auto finden = [&](const QString& anfang) {
            for (const auto& e : elemente)
                if (e.Was.startsWith(anfang))
                    return e.Rahmen;
            return QRectF();
        };
        const QRectF name = finden(QStringLiteral("Vorname:"));
        const QRectF rezept = finden(QStringLiteral("Rang"));
        QVERIFY(name.isValid() && rezept.isValid());
        QCOMPARE(rezept.left(), 850.0);
        QVERIFY(rezept.top() >= name.bottom());
        QVERIFY(drucker.Protokoll.contains(QStringLiteral("Text ") + DruckTexte::Beschriftung));
        for (qsizetype i = 0; i < elemente.size(); ++i)
            for (qsizetype j = i + 1; j < elemente.size(); ++j)
                QVERIFY2(!elemente[i].Rahmen.intersects(elemente[j].Rahmen),
                         qPrintable(elemente[i].Was + QStringLiteral(" / ") + elemente[j].Was));
    }

    void pdfOhneFenster() {
        QTemporaryDir verzeichnis;
        QString meldungen;
        QTextStream fehler(&meldungen);
        const TestDatenSatz vorher = TestDaten;
        QCOMPARE(PdfAusgeben(QStringLiteral(VENTREL_TESTDATEN "/juergen_weiss.vtr"), verzeichnis.filePath("aus.pdf"),
                             true, fehler),
                 0);
        // The run put its own message boxes and printer in place and took them away again.
        DiensteSetzen(&Fake());
        DruckerSetzen(&Druck());
        QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen));
        QVERIFY(DateiInhalt(verzeichnis.filePath("aus.pdf")).startsWith("%PDF"));
        // No widget of the program was made, seen or unseen, and the program's record is untouched.
        QVERIFY(QApplication::allWidgets().isEmpty());
        QCOMPARE(TestDaten.Vorname, vorher.Vorname);
        QCOMPARE(TestDaten.DateiGeladen, vorher.DateiGeladen);
    }
};

VENTREL_TEST_MAIN(TestErgebnisseite)
#include "tst_ergebnisseite.moc"
