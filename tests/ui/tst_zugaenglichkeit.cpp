// What a screen reader learns about each screen, asked through Qt's accessibility interface as an
// assistive technology asks it: every control reachable by keyboard has a name and, as its
// description, its tooltip; the grids give their cells' texts.
#include "TestHilfe.h"

#include "core/record/TestDaten.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/DialogSternzeichen.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmDocument.h"
#include "ui/screens/frmInfo.h"
#include "ui/screens/frmLogo.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLabel>
#include <QLineEdit>

namespace {

enum class Schirm { Logo, NamenEingabe, Sternzeichen, Fragebogen, Ausgabe, Dateilesen, Info };

Bildschirm* Oeffnen(Schirm schirm) {
    switch (schirm) {
    case Schirm::Logo:
        return Bildschirme::Zeigen<frmLogo>();
    case Schirm::NamenEingabe:
        return Bildschirme::Zeigen<frmNamenEingabe>();
    case Schirm::Sternzeichen:
        TestDaten.Sternzeichen = QStringLiteral("Steinbock / Wassermann");
        return Bildschirme::Zeigen<DialogSternzeichen>();
    case Schirm::Fragebogen:
        TestDaten.GruppeAktiv.fill(true);
        return Bildschirme::Zeigen<frmDocument>();
    case Schirm::Ausgabe: {
        auto* ausgabe = Bildschirme::Zeigen<frmAusgabe>();
        ausgabe->Timer1_Tick();
        return ausgabe;
    }
    case Schirm::Dateilesen:
        return Bildschirme::Zeigen<frmDateilesen>();
    case Schirm::Info:
        return Bildschirme::Zeigen<frmInfo>();
    }
    return nullptr;
}

// A readable name of a widget for failure messages.
QByteArray Name(const QWidget* w) {
    return (QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName()).toUtf8();
}

} // namespace

class TestZugaenglichkeit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { FrischerZustand(); }

    void bedienelemente_data() {
        QTest::addColumn<int>("schirm");
        QTest::newRow("splash") << int(Schirm::Logo);
        QTest::newRow("person entry") << int(Schirm::NamenEingabe);
        QTest::newRow("group selection") << int(Schirm::Sternzeichen);
        QTest::newRow("questionnaire") << int(Schirm::Fragebogen);
        QTest::newRow("results") << int(Schirm::Ausgabe);
        QTest::newRow("file browser") << int(Schirm::Dateilesen);
        QTest::newRow("information") << int(Schirm::Info);
    }

    // Every widget that Tab or a click can focus, shown or not yet shown, enabled or not.
    void bedienelemente() {
        QFETCH(int, schirm);
        Bildschirm* fenster = Oeffnen(static_cast<Schirm>(schirm));
        QVERIFY(fenster != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));

        QAccessibleInterface* ganz = QAccessible::queryAccessibleInterface(fenster);
        QVERIFY(ganz != nullptr);
        QVERIFY2(!ganz->text(QAccessible::Name).isEmpty(), "the window has no name");

        QStringList fehler;
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            // Hidden controls count (they come and go), controls in a part never shown do not.
            const QWidget* eltern = w->parentWidget();
            if (!(w->focusPolicy() & Qt::TabFocus) || w->window() != fenster ||
                (eltern != fenster && !eltern->isVisibleTo(fenster)))
                continue;
            QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(schnittstelle != nullptr, Name(w));
            const QString name = schnittstelle->text(QAccessible::Name);
            if (name.trimmed().isEmpty() || name.contains(QLatin1Char('&')))
                fehler.append(QString::fromUtf8(Name(w)) + QStringLiteral(": name \"") + name + QLatin1Char('"'));
            // A text box is named by the label beside it (its buddy), not by the frame around it.
            if (qobject_cast<QLineEdit*>(w) != nullptr) {
                bool label = false;
                for (const auto& [quelle, art] : schnittstelle->relations(QAccessible::Label))
                    label = label || (qobject_cast<QLabel*>(quelle->object()) != nullptr &&
                                      quelle->text(QAccessible::Name) == name);
                if (!label)
                    fehler.append(QString::fromUtf8(Name(w)) + QStringLiteral(": not named by a label"));
            }
            if (schnittstelle->text(QAccessible::Description) != w->toolTip())
                fehler.append(QString::fromUtf8(Name(w)) + QStringLiteral(": description \"") +
                              schnittstelle->text(QAccessible::Description) + QStringLiteral("\", tooltip \"") +
                              w->toolTip() + QLatin1Char('"'));
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    }

    void gitterZellen() {
        TestDaten.Vorname = QStringLiteral("Anna");
        TestDaten.Nachname = QStringLiteral("Berger");
        TestDaten.Punkte[23][0] = 300;
        TestDaten.Punkte[4][2] = 60;
        auto* ausgabe = static_cast<frmAusgabe*>(Oeffnen(Schirm::Ausgabe));
        QVERIFY(QTest::qWaitForWindowExposed(ausgabe));
        for (Gitter* gitter : ausgabe->findChildren<Gitter*>()) {
            QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(gitter);
            QVERIFY(schnittstelle != nullptr);
            QAccessibleTableInterface* tabelle = schnittstelle->tableInterface();
            QVERIFY2(tabelle != nullptr, Name(gitter));
            int mitText = 0;
            for (int z = 0; z < gitter->rowCount(); ++z) {
                for (int s = 0; s < gitter->columnCount(); ++s) {
                    QAccessibleInterface* zelle = tabelle->cellAt(z, s);
                    QVERIFY2(zelle != nullptr, Name(gitter));
                    const QTableWidgetItem* eintrag = gitter->item(z, s);
                    const QString text = eintrag != nullptr ? eintrag->text() : QString();
                    QCOMPARE(zelle->text(QAccessible::Name), text);
                    mitText += text.isEmpty() ? 0 : 1;
                }
            }
            if (gitter->isVisibleTo(ausgabe))
                QVERIFY2(mitText > 0, Name(gitter) + " holds no text at all");
        }
    }
};

VENTREL_TEST_MAIN(TestZugaenglichkeit)
#include "tst_zugaenglichkeit.moc"
