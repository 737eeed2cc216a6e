#include "KernTestHilfe.h"

#include "core/questionnaire/AntwortTabelle.h"
#include "core/questionnaire/Bewertung.h"
#include "core/record/InfoTexte.h"

#include <set>

// The one answer table: the words it stores are those of the result files, each word finds its
// answer again, and the information window's points matrix drawn from it and from the scoring
// reads as it always did.
class TestAntwortTabelle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The stored words are part of the result file format: they never change.
    void woerterDerDateien() {
        QStringList worte;
        for (const Antwort& antwort : AntwortTabelle)
            worte << QString::fromUtf8(antwort.Wort);
        QCOMPARE(worte, (QStringList{QStringLiteral("Akut"), QStringLiteral("Ja"), QStringLiteral("Manchmal"),
                                     QStringLiteral("Weißnicht"), QStringLiteral("Nein")}));
    }

    // Every word leads back to its answer and divisor; anything else, however close, to none.
    void wortZuAntwort_data() {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<int>("art");    // -1: none
        QTest::addColumn<int>("teiler"); // 0: none
        const int teiler[] = {10, 15, 25, 60, 0};
        for (std::size_t i = 0; i < AntwortTabelle.size(); ++i)
            QTest::addRow("%s", AntwortTabelle[i].Wort)
                << QString::fromUtf8(AntwortTabelle[i].Wort) << int(i) << teiler[i];
        for (const char* anderes : {"", "ja", "Weiß nicht", "Weissnicht", "Akut ", "Ja/Oft", "Übergangen", "-Frei-"})
            QTest::addRow("anderes '%s'", anderes) << QString::fromUtf8(anderes) << -1 << 0;
    }
    void wortZuAntwort() {
        QFETCH(QString, wort);
        QFETCH(int, art);
        QFETCH(int, teiler);
        const std::optional<AntwortArt> gefunden = AntwortZuWort(wort);
        QCOMPARE(gefunden.has_value(), art >= 0);
        if (gefunden) {
            QCOMPARE(int(*gefunden), art);
            QCOMPARE(AntwortWort(*gefunden), wort);
        }
        QCOMPARE(AntwortTeiler(wort).value_or(0), teiler);
    }

    // Each answer's button has its own name and its own keys.
    void knoepfeUnterscheidbar() {
        std::set<QString> namen;
        std::set<int> tasten;
        for (const Antwort& antwort : AntwortTabelle) {
            QVERIFY(namen.insert(QString::fromUtf8(antwort.Knopf)).second);
            QVERIFY(tasten.insert(antwort.Taste).second);
            if (antwort.Taste2 != 0)
                QVERIFY(tasten.insert(antwort.Taste2).second);
            // The caption's Alt letter is the answer's key.
            const QString text = QString::fromUtf8(antwort.Text);
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            QVERIFY(amp >= 0 && amp + 1 < text.size());
            QCOMPARE(int(text.at(amp + 1).toUpper().unicode()), antwort.Taste);
        }
    }

    // The matrix drawn from the table and the scoring is the window's text, character for character.
    void matrixText() {
        const QString erwartet = QStringLiteral(
            " Beschreibung der Bewertungs Matrix:\n"
            ".-----------------+--------+--------+--------+---------+-------+---------------------------------.\n"
            "|Antwort je Gruppe|  Akut  | Ja/Oft |Manchmal|Weisnicht| Nein  | Bemerkungen                     |\n"
            "+-----------------+--------+--------+--------+---------+-------+---------------------------------+\n"
            "| Sternzeichen    | ( 20 ) |   -    |   -    |    -    |   -   | Wert je zugewiesener Blüten Nr. |\n"
            "| Psychosomatisch |   20   |   13   |   8    |    3    |   0   | Wert je zugewiesener Blüten Nr. |\n"
            "| Fragen Gruppe 1 |   60   |   40   |   24   |   10    |   0   |                                 |\n"
            "| Fragen Gruppe 2 |   46   |   31   |   18   |    8    |   0   |                                 |\n"
            "| Fragen Gruppe 3 |   35   |   24   |   14   |    6    |   0   |                                 |\n"
            "| Fragen Gruppe 4 |   25   |   17   |   10   |    4    |   0   |                                 |\n"
            "+-----------------+--------+--------+--------+---------+-------+---------------------------------+\n"
            "| Summe Total     |  186   |  125   |   74   |   31    |   0   |                                 |\n"
            "'-----------------+--------+--------+--------+---------+-------+---------------------------------'");
        QCOMPARE(InfoTexte::BewertungsMatrix(), erwartet);
    }
};

VENTREL_KERN_TEST_MAIN(TestAntwortTabelle)
#include "tst_antworttabelle.moc"
