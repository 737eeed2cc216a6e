// The print command through Qt's real printer into PDF files, read back with pdftotext: one page
// per copy, every text of the page, and the positions of the title and the label line.
#include "FakeGitter.h"
#include "PdfDrucker.h"
#include "TestHilfe.h"

#include "ui/print/Drucken.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Wort {
    QString text;
    QRectF rahmen; // points from the page's top-left corner
};

// The words of page 1 with their boxes.
QList<Wort> Woerter(const QString& datei) {
    const QString html = ProgrammAusgabe(QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", datei, "-"});
    QList<Wort> woerter;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("word")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QPointF oben(a.value("xMin").toDouble(), a.value("yMin").toDouble());
            const QPointF unten(a.value("xMax").toDouble(), a.value("yMax").toDouble());
            woerter.append({xml.readElementText(), QRectF(oben, unten)});
        }
    }
    return woerter;
}

Wort Finden(const QList<Wort>& woerter, const QString& text) {
    for (const Wort& w : woerter) {
        if (w.text == text)
            return w;
    }
    return {};
}

} // namespace

class TestDruckenPdf : public QObject {
    Q_OBJECT

    BeispielGitter gitter;

private Q_SLOTS:
    void initTestCase() {
        if (!PopplerVorhanden())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the printed PDF files back");
    }

    void init() { FrischerZustand(); }

    void allesZweimalDannStandardseite() {
        QTemporaryDir verzeichnis;
        PdfDrucker drucker(verzeichnis.path(), 2);
        std::optional<bool> druckAlles = true;
        int fuellungen = 0;
        DruckBefehl(drucker, gitter.Gitter(), druckAlles, [&] { ++fuellungen; });
        DruckBefehl(drucker, gitter.Gitter(), druckAlles, [&] { ++fuellungen; });

        QVERIFY(Fake().Meldungen.isEmpty());
        QCOMPARE(fuellungen, 2);
        QCOMPARE(drucker.Dateien.size(), 4);
        QStringList texte;
        for (const QString& datei : drucker.Dateien) {
            QVERIFY(ProgrammAusgabe(QStringLiteral("pdfinfo"), {datei}).contains(QRegularExpression("Pages:\\s+1\\n")));
            texte.append(ProgrammAusgabe(QStringLiteral("pdftotext"), {"-layout", datei, "-"}));
        }

        const QStringList jederSeite{"Ventrelblüten Test Ergebnis",
                                     "Bewertungsdiagramm für Ihre Blütentherapiemischung (ca. 6 Blüten)",
                                     "Mustermann",
                                     "am 12.11.1985",
                                     "36,7 Jahren",
                                     "Wertung",
                                     "Gentian",
                                     "Mimulus",
                                     "Sternwert"};
        for (const QString& text : texte) {
            for (const QString& erwartet : jederSeite)
                QVERIFY2(text.contains(erwartet), qPrintable(erwartet));
            QVERIFY(text.contains(QRegularExpression("Ihr Datenfeld +Aufkleber zum ausschneiden für die Flasche")));
        }
        QCOMPARE(texte[1], texte[0]);
        for (const QString& text : texte.mid(0, 2)) {
            QVERIFY(text.contains("Diagnose- und Auswertediagramm"));
            QVERIFY(text.contains("Blüte 1 "));
            QVERIFY(text.contains("Blüte 38"));
        }
        for (const QString& text : texte.mid(2)) {
            QVERIFY(!text.contains("Diagnose- und Auswertediagramm"));
            QVERIFY(!text.contains("Blüte 38"));
        }
    }

    // A discarded document never reaches the printer; the next one is printed alone.
    void verworfenesDokumentWirdNichtGedruckt() {
        QTemporaryDir verzeichnis;
        PdfDrucker drucker(verzeichnis.path(), 1);
        QCOMPARE(drucker.DruckerDialog(), 1);
        drucker.Position(850, 1000);
        drucker.TextDrucken(QStringLiteral("Verworfen"));
        drucker.BildZeichnen(gitter.Rezept, 5700, 1200);
        QVERIFY(!QFile::exists(verzeichnis.filePath("laufend.pdf")));
        drucker.DokumentVerwerfen();
        drucker.TextDrucken(QStringLiteral("Gedruckt"));
        drucker.DokumentEnde();
        drucker.DokumentEnde(); // no document open: nothing to send

        QCOMPARE(drucker.Dateien.size(), 1);
        const QString text = ProgrammAusgabe(QStringLiteral("pdftotext"), {drucker.Dateien[0], "-"});
        QVERIFY(text.contains("Gedruckt"));
        QVERIFY(!text.contains("Verworfen"));
        QVERIFY(!text.contains("Gentian"));
    }

    // Positions in twips from the printable area come out on paper; the second text of the label
    // line stands above the bottle label.
    void positionenAufDerSeite() {
        QTemporaryDir verzeichnis;
        PdfDrucker drucker(verzeichnis.path(), 1);
        std::optional<bool> druckAlles = true;
        DruckBefehl(drucker, gitter.Gitter(), druckAlles, {});
        QCOMPARE(drucker.Dateien.size(), 1);
        const QPointF rand = drucker.Geraet().pageLayout().paintRectPoints().topLeft();
        const QList<Wort> woerter = Woerter(drucker.Dateien[0]);
        // twips to points on the page
        auto punkt = [&](double x, double y) { return rand + QPointF(x / 20, y / 20); };

        const Wort titel = Finden(woerter, "Ventrelblüten");
        QVERIFY(!titel.text.isEmpty());
        QVERIFY(qAbs(titel.rahmen.left() - punkt(3700, 550).x()) < 2);
        QVERIFY(qAbs(titel.rahmen.top() - punkt(3700, 550).y()) < 3);

        const Wort ihr = Finden(woerter, "Ihr");
        QVERIFY(qAbs(ihr.rahmen.left() - punkt(850, 1000).x()) < 2);
        QVERIFY(qAbs(ihr.rahmen.top() - punkt(850, 1000).y()) < 3);

        const Wort aufkleber = Finden(woerter, "Aufkleber");
        const Wort rang = Finden(woerter, "Rang");
        QVERIFY(!aufkleber.text.isEmpty() && !rang.text.isEmpty());
        QVERIFY(qAbs(aufkleber.rahmen.top() - ihr.rahmen.top()) < 1);
        // Above the bottle label: the blanks bring it to the label's left edge (within 200 twips,
        // by the widths of the font), and it stands above the label's first row.
        QVERIFY2(qAbs(aufkleber.rahmen.left() - punkt(5700, 0).x()) < 10,
                 qPrintable(QString::number(aufkleber.rahmen.left())));
        QVERIFY(aufkleber.rahmen.bottom() <= punkt(0, 1200).y());
        QVERIFY(rang.rahmen.top() >= punkt(0, 1200).y());
        QVERIFY(qAbs(rang.rahmen.left() - punkt(5700 + 30, 0).x()) < 2);

        const Wort diagnose = Finden(woerter, "Diagnose-");
        QVERIFY(qAbs(diagnose.rahmen.left() - punkt(850, 5750).x()) < 2);
        QVERIFY(qAbs(diagnose.rahmen.top() - punkt(850, 5750).y()) < 3);
    }
};

VENTREL_TEST_MAIN(TestDruckenPdf)
#include "tst_druckenpdf.moc"
