/*
 * Checks the information window and the texts it shows. The scoring matrix from InfoTexte is
 * checked for its box shape and its cell values, and the preparation text for its points in order.
 * The frmInfo window, shown through Bildschirme, is checked for its labels, fixed size, how the
 * matrix fits its font, and the button that closes it. init calls FrischerZustand before every
 * test.
 */
#include "TestHilfe.h"

#include "core/record/InfoTexte.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmInfo.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

// The information window: the scoring matrix drawn with characters, the fixed texts, and the one
// command that closes it.
class TestInfo : public QObject {
    Q_OBJECT

    static QStringList Tabelle() { return InfoTexte::BewertungsMatrixZeilen().mid(1); }

    // The cells of a table row, without the blanks around them.
    static QStringList Zellen(const QString& zeile) {
        // Drops the first and last border characters and splits on '|'. For example "| A | B |"
        // becomes " A | B ", then the cells " A " and " B ", trimmed to "A" and "B".
        QStringList zellen = zeile.mid(1, zeile.size() - 2).split(QLatin1Char('|'));
        for (QString& z : zellen)
            z = z.trimmed();
        return zellen;
    }

private Q_SLOTS:
    void init() { FrischerZustand(); }

    void matrixForm() {
        const QStringList zeilen = InfoTexte::BewertungsMatrixZeilen();
        QCOMPARE(zeilen.first(), QStringLiteral(" Beschreibung der Bewertungs Matrix:"));
        const QStringList tabelle = Tabelle();
        QCOMPARE(tabelle.size(), 12);
        // Column borders after the inner widths 17, 8, 8, 8, 9, 7, 33.
        const QList<int> grenzen{0, 18, 27, 36, 45, 55, 63, 97};
        // Each border index is the previous one plus an inner width plus one, e.g. 0+17+1=18 and
        // 63+33+1=97. So every 98-character row ends on a border, and a '|' or '+' anywhere else
        // fails with the row printed.
        for (const QString& zeile : tabelle) {
            QCOMPARE(zeile.size(), 98);
            for (int i = 0; i < zeile.size(); ++i) {
                const QChar c = zeile.at(i);
                if (grenzen.contains(i))
                    QVERIFY2(QStringLiteral("|+.'").contains(c), qPrintable(zeile));
                else
                    QVERIFY2(!QStringLiteral("|+").contains(c), qPrintable(zeile));
            }
        }
        const QString oben = tabelle.first();
        const QString unten = tabelle.last();
        QCOMPARE(oben.front(), QLatin1Char('.'));
        QCOMPARE(oben.back(), QLatin1Char('.'));
        QCOMPARE(unten.front(), QLatin1Char('\''));
        QCOMPARE(unten.back(), QLatin1Char('\''));
        // The four rule lines are the top, bottom, the rule under the header (row 2) and the rule
        // above the sum (row 9). Cutting the two corners and every '-' must leave exactly the six
        // inner junctions, at 18 through 63.
        for (const QString& regel : {oben, unten, tabelle.at(2), tabelle.at(9)})
            QCOMPARE(regel.mid(1, 96).remove(QLatin1Char('-')), QStringLiteral("++++++"));
    }

    // Rows count from the top border at 0 in Tabelle. Each Summe value is the four groups plus
    // Psychosomatisch, not the bracketed Sternzeichen value: 60+46+35+25+20=186 and
    // 40+31+24+17+13=125.
    void matrixInhalt_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QStringList>("zellen");
        QTest::newRow("Kopf") << 1 << QStringList{"Antwort je Gruppe", "Akut", "Ja/Oft",     "Manchmal",
                                                  "Weisnicht",         "Nein", "Bemerkungen"};
        QTest::newRow("Sternzeichen")
            << 3 << QStringList{"Sternzeichen", "( 20 )", "-", "-", "-", "-", "Wert je zugewiesener Blüten Nr."};
        QTest::newRow("Psychosomatisch")
            << 4 << QStringList{"Psychosomatisch", "20", "13", "8", "3", "0", "Wert je zugewiesener Blüten Nr."};
        QTest::newRow("Gruppe 1") << 5 << QStringList{"Fragen Gruppe 1", "60", "40", "24", "10", "0", ""};
        QTest::newRow("Gruppe 2") << 6 << QStringList{"Fragen Gruppe 2", "46", "31", "18", "8", "0", ""};
        QTest::newRow("Gruppe 3") << 7 << QStringList{"Fragen Gruppe 3", "35", "24", "14", "6", "0", ""};
        QTest::newRow("Gruppe 4") << 8 << QStringList{"Fragen Gruppe 4", "25", "17", "10", "4", "0", ""};
        QTest::newRow("Summe") << 10 << QStringList{"Summe Total", "186", "125", "74", "31", "0", ""};
    }
    void matrixInhalt() {
        QFETCH(int, zeile);
        QFETCH(QStringList, zellen);
        QCOMPARE(Zellen(Tabelle().at(zeile)), zellen);
    }

    void fenster() {
        frmInfo* info = Bildschirme::Zeigen<frmInfo>();
        QVERIFY(QTest::qWaitForWindowActive(info));
        QCOMPARE(info->windowTitle(), QStringLiteral("Info zu Ventrel-Blütentest"));
        auto* titel = info->findChild<QLabel*>(QStringLiteral("lblTitle"));
        auto* version = info->findChild<QLabel*>(QStringLiteral("lblVersion"));
        auto* hinweis = info->findChild<QLabel*>(QStringLiteral("lblDisclaimer"));
        auto* matrix = info->findChild<QLabel*>(QStringLiteral("lblDescription"));
        QVERIFY(titel && version && hinweis && matrix);
        QCOMPARE(titel->text(), QStringLiteral("Ventrel-Blütentest"));
        QCOMPARE(version->text(), QStringLiteral("Version 1.0.0"));
        QCOMPARE(hinweis->text(), QStringLiteral("Hinweis: In der FragenNr. der Gruppe 3 und 4 wird bei zugeringer "
                                                 "Bewertung der vorheringen Gruppen 1 + 2,  die entsprechenden "
                                                 "FragenNummern übersprungen.    "));
        // Neither minimize nor maximize is offered, and equal minimum and maximum sizes keep the
        // window from being resized.
        QVERIFY(!(info->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(info->minimumSize(), info->maximumSize());

        // Every matrix row is one line of the label: nothing wraps or is clipped.
        QVERIFY(matrix->font().fixedPitch() || QFontInfo(matrix->font()).fixedPitch());
        // The advance of each line, heading included, must fit the label's contents width at this
        // size.
        QCOMPARE(matrix->font().pointSizeF(), 8.25);
        const QFontMetrics metrik(matrix->font());
        for (const QString& zeile : InfoTexte::BewertungsMatrixZeilen())
            QVERIFY(metrik.horizontalAdvance(zeile) <= matrix->contentsRect().width());
        // Thirteen lines are the matrix heading plus the twelve table rows.
        QVERIFY(matrix->height() >= metrik.lineSpacing() * 13);
    }

    // The preparation instructions name every point, in this order.
    void herstellungInReihenfolge() {
        const QString text = InfoTexte::Herstellung();
        // The length bounds catch a text that was cut short or doubled without naming every
        // sentence.
        QVERIFY(text.size() > 1000 && text.size() < 1400);
        const QStringList punkte{
            "höchstens sechs", "D5 oder D6",      "50 ml",     "Pipette",      "drei Vierteln",   "45 %",
            "einem Achtel",    "Obstessig",       "5 Tropfen", "schütteln",    "viermal täglich", "nüchternen Magen",
            "20 Minuten",      "unter die Zunge", "im Mund",   "öfter",        "Schlafengehen",   "Nähe",
            "Umschläge",       "Hautausschlägen", "6 Tropfen", "halben Liter", "Bäder",           "10 Tropfen",
            "Apotheke"};
        // Each search starts after the end of the previous match. A point that appears only before
        // it, or not at all, therefore fails and is named in the message.
        qsizetype ab = 0;
        for (const QString& punkt : punkte) {
            const qsizetype stelle = text.indexOf(punkt, ab);
            QVERIFY2(stelle >= 0, qPrintable(punkt));
            ab = stelle + punkt.size();
        }
        // Sections are set apart by runs of blanks.
        QVERIFY(text.count(QStringLiteral(".    ")) >= 6);
    }

    void zurueck_data() {
        QTest::addColumn<int>("taste"); // 0: mouse click
        QTest::newRow("Klick") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    // Each way of triggering the button must emit clicked exactly once, close the window, and
    // leave the Beenden count of Fake() at zero.
    void zurueck() {
        QFETCH(int, taste);
        frmInfo* info = Bildschirme::Zeigen<frmInfo>();
        QVERIFY(QTest::qWaitForWindowActive(info));
        auto* knopf = info->findChild<QPushButton*>(QStringLiteral("KeyZurueck"));
        QVERIFY(knopf);
        QCOMPARE(knopf->text(), QStringLiteral("&Zurück"));
        QCOMPARE(knopf->toolTip(), QStringLiteral("Weiter [Z]"));
        QSignalSpy geklickt(knopf, &QPushButton::clicked);
        // Keys go to the window rather than the button, so the window itself must route Enter and
        // Esc to it.
        if (taste == 0)
            QTest::mouseClick(knopf, Qt::LeftButton);
        else
            QTest::keyClick(info, Qt::Key(taste));
        QCOMPARE(geklickt.count(), 1);
        QVERIFY(!Bildschirme::Vorhanden<frmInfo>());
        QCOMPARE(Fake().BeendenAufrufe, 0);
    }

    // Shown again while open: the same window, in front.
    void zweimalZeigen() {
        frmInfo* erstes = Bildschirme::Zeigen<frmInfo>();
        // Showing the window a second time while it is open returns the same instance, and that
        // instance must then become active.
        QCOMPARE(Bildschirme::Zeigen<frmInfo>(), erstes);
        QVERIFY(QTest::qWaitForWindowActive(erstes));
    }
};

VENTREL_TEST_MAIN(TestInfo)
#include "tst_info.moc"
