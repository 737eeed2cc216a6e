// What a screen reader learns about each screen, asked through Qt's accessibility interface as an
// assistive technology asks it (the AT-SPI bridge reads the same interface): every control
// reachable by keyboard, and every box that shows a value, has a name and, as its description, its
// tooltip; the grids give their cells' texts and their columns' captions; the questionnaire names
// its question box by the page shown and reports each change.
#include "FensterProben.h"
#include "TestHilfe.h"

#include "core/history/Verlauf.h"
#include "core/record/Datum.h"
#include "core/record/InfoTexte.h"
#include "core/record/TestDaten.h"
#include "plugins/verlauf/frmVerlauf.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Ansage.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/DialogSternzeichen.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmDocument.h"
#include "ui/screens/frmInfo.h"
#include "ui/screens/frmKlienten.h"
#include "ui/screens/frmLogo.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace {

enum class Schirm { Logo, NamenEingabe, Sternzeichen, Fragebogen, Ausgabe, Dateilesen, Info, Verlauf, Klienten };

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
    case Schirm::Verlauf: {
        std::vector<Verlauf::Eintrag> tests;
        tests.push_back(VerlaufsTest(QStringLiteral("a.vtr"), QDate(2026, 1, 5), 40));
        tests.push_back(VerlaufsTest(QStringLiteral("b.vtr"), QDate(2026, 2, 5), 60));
        auto* verlauf = Bildschirme::Holen<frmVerlauf>();
        verlauf->Anzeigen(Verlauf::Vergleichen(std::move(tests)));
        verlauf->show();
        return verlauf;
    }
    case Schirm::Klienten: {
        // One person in the working directory, so the table has a row.
        TestDatenSatz satz = VerlaufsTest(QStringLiteral("a.vtr"), QDate(2026, 1, 5), 40).Satz;
        QFile datei(QDir::current().filePath(QStringLiteral("AnnaBerger 05.01.2026.vtr")));
        if (!datei.open(QIODevice::WriteOnly) || datei.write(Kodiert(satz)) < 0)
            return nullptr;
        datei.close();
        Fluss().KlientenZeigen(nullptr, QDir::currentPath());
        return Bildschirme::Holen<frmKlienten>();
    }
    }
    return nullptr;
}

// A readable name of a widget for failure messages.
QByteArray Name(const QWidget* w) {
    QString name = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    if (w->objectName().isEmpty() && w->parentWidget() != nullptr)
        name += QStringLiteral("in ") + QString::fromUtf8(Name(w->parentWidget()));
    return name.toUtf8();
}

// How thick the mark of the focus is on each side of a control's rectangle (in window
// coordinates): at the middle of the side, the longest run of pixels, from a little inside the
// edge to a little outside, that changed with a contrast of at least 3:1 between the picture
// without the focus on the control and the picture with it.
QList<int> RingDicke(const QImage& vorher, const QImage& nachher, const QRect& feld) {
    const QPoint mitte = feld.center();
    // Per side: start point and step outward.
    const std::array<std::pair<QPoint, QPoint>, 4> seiten{{{{mitte.x(), feld.top()}, {0, -1}},
                                                           {{mitte.x(), feld.bottom()}, {0, 1}},
                                                           {{feld.left(), mitte.y()}, {-1, 0}},
                                                           {{feld.right(), mitte.y()}, {1, 0}}}};
    QList<int> dicken;
    for (const auto& [rand, schritt] : seiten) {
        int laengste = 0;
        int lauf = 0;
        for (int i = -4; i <= 5; ++i) {
            const QPoint p = rand + schritt * i;
            const bool anders = vorher.rect().contains(p) && Kontrast(vorher.pixel(p), nachher.pixel(p)) >= 3.0;
            lauf = anders ? lauf + 1 : 0;
            laengste = std::max(laengste, lauf);
        }
        dicken << laengste;
    }
    return dicken;
}

// The cells of a grid that report themselves focused, as "row,column".
QStringList FokussierteZellen(Gitter* gitter) {
    QStringList zellen;
    QAccessibleTableInterface* tabelle = QAccessible::queryAccessibleInterface(gitter)->tableInterface();
    for (int z = 0; z < gitter->rowCount(); ++z)
        for (int s = 0; s < gitter->columnCount(); ++s)
            if (QAccessibleInterface* zelle = tabelle->cellAt(z, s); zelle != nullptr && zelle->state().focused)
                zellen << QStringLiteral("%1,%2").arg(z).arg(s);
    return zellen;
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
        QTest::newRow("history") << int(Schirm::Verlauf);
        QTest::newRow("clients") << int(Schirm::Klienten);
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
            // Boxes that show a value count too, though only a click focuses them.
            const QWidget* eltern = w->parentWidget();
            const bool wertBox = qobject_cast<QLineEdit*>(w) != nullptr && (w->focusPolicy() & Qt::ClickFocus);
            // A control that passes its focus on (a view's viewport) is its view to a reader.
            if ((!(w->focusPolicy() & Qt::TabFocus) && !wertBox) || w->focusProxy() != nullptr ||
                w->window() != fenster || (eltern != fenster && !eltern->isVisibleTo(fenster)))
                continue;
            QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(schnittstelle != nullptr, Name(w));
            const QString name = schnittstelle->text(QAccessible::Name);
            if (name.trimmed().isEmpty() || name.contains(QLatin1Char('&')))
                fehler.append(QString::fromUtf8(Name(w)) + QStringLiteral(": name \"") + name + QLatin1Char('"'));
            // A list box's name is its own, not the entry it shows (the toolkit's default here).
            if (auto* liste = qobject_cast<QComboBox*>(w)) {
                if (name != w->accessibleName() || name == liste->currentText())
                    fehler.append(QString::fromUtf8(Name(w)) + QStringLiteral(": named \"") + name +
                                  QStringLiteral("\" after its entry"));
                if (schnittstelle->text(QAccessible::Value) != liste->currentText())
                    fehler.append(QString::fromUtf8(Name(w)) + QStringLiteral(": value is not the entry"));
            }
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

    void fokusSichtbar_data() { bedienelemente_data(); }

    // Tab walks through every stop of each window; after each step the control now in focus is
    // marked: a ring at least two pixels thick on every side, in clear contrast (3:1) to the window
    // as it looks with no control in focus. A Tab stop that draws no focus fails here, and so does
    // a ring cut off by the pane the control fills; every control Tab should reach is reached.
    void fokusSichtbar() {
        QFETCH(int, schirm);
        Bildschirm* fenster = Oeffnen(static_cast<Schirm>(schirm));
        QVERIFY(fenster != nullptr);
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        // No control in focus (no ring anywhere): the picture to compare with, and the start, so
        // that a window of a single Tab stop is seen too.
        fenster->setFocus(Qt::OtherFocusReason);
        const QImage ohneFokus = fenster->grab().toImage();
        QStringList fehler;
        QList<QWidget*> gesehen;
        for (int schritt = 0; schritt < 40; ++schritt) {
            QWidget* vorher = QApplication::focusWidget();
            QTest::keyClick(vorher != nullptr ? vorher : fenster, Qt::Key_Tab);
            QWidget* jetzt = QApplication::focusWidget();
            QVERIFY2(jetzt != nullptr && jetzt->window() == fenster, "Tab left the window");
            if (jetzt == fenster || gesehen.contains(jetzt))
                break; // round the chain once
            gesehen << jetzt;
            const QImage mitFokus = fenster->grab().toImage();
            const QRect feld(jetzt->mapTo(fenster, QPoint(0, 0)), jetzt->size());
            const QList<int> dicken = RingDicke(ohneFokus, mitFokus, feld);
            if (*std::min_element(dicken.begin(), dicken.end()) < 2)
                fehler << QString::fromUtf8(Name(jetzt)) +
                              QStringLiteral(": focus mark top/bottom/left/right %1/%2/%3/%4 px")
                                  .arg(dicken[0])
                                  .arg(dicken[1])
                                  .arg(dicken[2])
                                  .arg(dicken[3]);
        }
        for (QWidget* w : fenster->findChildren<QWidget*>())
            if ((w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr && w->isVisible() && w->isEnabled() &&
                !gesehen.contains(w))
                fehler << QString::fromUtf8(Name(w)) + QStringLiteral(": never reached by Tab");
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
            // Each column is announced with its caption, the text of the fixed row.
            for (int s = 0; s < gitter->columnCount(); ++s) {
                QAccessibleInterface* zelle = tabelle->cellAt(1, s);
                QVERIFY(zelle != nullptr && zelle->tableCellInterface() != nullptr);
                const QList<QAccessibleInterface*> koepfe = zelle->tableCellInterface()->columnHeaderCells();
                const QString kopfName = koepfe.isEmpty() ? QString() : koepfe.first()->text(QAccessible::Name);
                // The toolkit hands out header cells it does not keep: the cache takes them over and
                // frees them, so the sanitizer's leak check stays quiet.
                for (QAccessibleInterface* kopf : koepfe)
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kopf));
                QCOMPARE(koepfe.size(), 1);
                QCOMPARE(kopfName, gitter->Text(0, s));
            }
        }
    }

    // A grid's current cell is the focus to a reader only while the grid has the focus: with the
    // focus on a button no cell says it is focused (a reader would name the cell and the user press
    // Enter on the button unawares); the cell comes back with the focus.
    void gitterFokusNurMitFokus() {
        TestDaten.Punkte[23][0] = 300;
        TestDaten.Punkte[4][2] = 60;
        auto* ausgabe = static_cast<frmAusgabe*>(Oeffnen(Schirm::Ausgabe));
        ausgabe->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ausgabe));
        Gitter* rang = ausgabe->MSFlexGrid2;
        const auto aktuelle = [rang] {
            return QStringList{
                QStringLiteral("%1,%2").arg(rang->currentIndex().row()).arg(rang->currentIndex().column())};
        };
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(rang));
        QTest::keyClick(rang, Qt::Key_Down);
        QTest::keyClick(rang, Qt::Key_Right);
        QCOMPARE(aktuelle(), QStringList{QStringLiteral("2,1")});
        QCOMPARE(FokussierteZellen(rang), aktuelle());
        QCOMPARE(FokussierteZellen(ausgabe->MSFlexGrid1), QStringList{});

        ausgabe->KeyNeuerTest->setFocus(Qt::TabFocusReason);
        QCOMPARE(FokussierteZellen(rang), QStringList{});
        QCOMPARE(rang->Tastenzelle(), rang->model()->index(2, 1));
        rang->setFocus(Qt::TabFocusReason);
        QCOMPARE(FokussierteZellen(rang), QStringList{QStringLiteral("2,1")});

        // Filled anew without the focus, the grid has no cell to report either; with the focus back,
        // its one current cell.
        ausgabe->KeyNeuerTest->setFocus(Qt::TabFocusReason);
        ausgabe->Timer1_Tick();
        // Without a reader attached (offscreen) the toolkit is not told of the new rows: its view of
        // the table is made afresh.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(rang)));
        QCOMPARE(FokussierteZellen(rang), QStringList{});
        rang->setFocus(Qt::TabFocusReason);
        QVERIFY(rang->currentIndex().row() >= 1);
        QCOMPARE(FokussierteZellen(rang), aktuelle());
    }

    // The held columns of the history ("Nr." and "Blüten Name") stand over the scrolling cells:
    // their cells report where they are shown, so a reader reading a row finds the essence's
    // number and name, also when the tests are scrolled to the newest; a held cell reached by the
    // keys leaves the other columns where they are.
    void verlaufFesteSpaltenSichtbar() {
        auto* verlauf = static_cast<frmVerlauf*>(Oeffnen(Schirm::Verlauf));
        verlauf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(verlauf));
        Gitter* tabelle = verlauf->Tabelle;
        // Narrow, so the tests scroll sideways under the held columns.
        tabelle->setFixedWidth(tabelle->columnWidth(0) + tabelle->columnWidth(1) + tabelle->columnWidth(2) / 2 + 40);
        QTRY_VERIFY(tabelle->horizontalScrollBar()->maximum() > 0);
        tabelle->horizontalScrollBar()->setValue(tabelle->horizontalScrollBar()->maximum());
        QAccessibleTableInterface* zellen = QAccessible::queryAccessibleInterface(tabelle)->tableInterface();
        const QRect sicht(tabelle->viewport()->mapToGlobal(QPoint(0, 0)), tabelle->viewport()->size());
        for (int z = 0; z < std::min(tabelle->rowCount(), 4); ++z) {
            for (int s = 0; s < 2; ++s) {
                QAccessibleInterface* zelle = zellen->cellAt(z, s);
                QVERIFY(zelle != nullptr);
                QVERIFY2(!zelle->state().invisible, qPrintable(QStringLiteral("%1,%2").arg(z).arg(s)));
                QVERIFY2(sicht.contains(zelle->rect().center()), qPrintable(QStringLiteral("%1,%2").arg(z).arg(s)));
                QCOMPARE(zelle->text(QAccessible::Name), tabelle->Text(z, s));
            }
            if (z > 0)
                QVERIFY(!tabelle->Text(z, 1).isEmpty());
        }
        tabelle->setFocus(Qt::TabFocusReason);
        const int seitlich = tabelle->horizontalScrollBar()->value();
        tabelle->setCurrentCell(1, 1);
        QCOMPARE(tabelle->horizontalScrollBar()->value(), seitlich);
        QVERIFY(zellen->cellAt(1, 1)->state().focused);
    }

    // The results' header: each box in the Tab order, and the whole header, label and value, as
    // the window's description.
    void ausgabeKopf() {
        TestDaten.Vorname = QStringLiteral("Anna");
        TestDaten.Nachname = QStringLiteral("Berger");
        TestDaten.Geburtstag = DatumAus(QDate(1985, 11, 12));
        TestDaten.Alter = 40;
        TestDaten.Sternzeichen = QStringLiteral("Skorpion");
        TestDaten.TestDatum = DatumAus(QDate(2026, 1, 5));
        TestDaten.Punkte[23][0] = 300;
        auto* ausgabe = static_cast<frmAusgabe*>(Oeffnen(Schirm::Ausgabe));
        QVERIFY(QTest::qWaitForWindowExposed(ausgabe));
        const QString beschreibung = QAccessible::queryAccessibleInterface(ausgabe)->text(QAccessible::Description);
        for (QLineEdit* box : {ausgabe->NameBox, ausgabe->SternzeichenBox, ausgabe->AlterBox, ausgabe->DatumBox,
                               ausgabe->GeborenBox, ausgabe->SummenBox, ausgabe->WertBox}) {
            QVERIFY2(box->focusPolicy() & Qt::TabFocus, Name(box));
            QVERIFY2(!box->text().isEmpty(), Name(box));
            const QLabel* label = nullptr;
            for (QLabel* l : ausgabe->findChildren<QLabel*>())
                if (l->buddy() == box)
                    label = l;
            QVERIFY2(label != nullptr, Name(box));
            QVERIFY2(beschreibung.contains(label->text() + QLatin1Char(' ') + box->text()), qPrintable(beschreibung));
        }
        QVERIFY2(beschreibung.startsWith(QStringLiteral("Name: Anna  Berger, ")), qPrintable(beschreibung));
    }

    // A key refused by the questionnaire's one-second lock is told to a reader, once per lock.
    void sperreAngesagt() {
        auto* doc = static_cast<frmDocument*>(Oeffnen(Schirm::Fragebogen));
        doc->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(doc));
        doc->TimerKey_Tick();
        auto* ansage = doc->findChild<Ansage*>();
        QVERIFY(ansage != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(doc->Navigation.FrageNr, 1);
        ansage->hide();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_J);
        QCOMPARE(doc->Navigation.FrageNr, 1);
        QVERIFY(ansage->isVisible());
        // The page the key came too early for follows the notice, as the notice cut its reading.
        QCOMPARE(ansage->accessibleName(), QStringLiteral("Gesperrt. ") + doc->Fragetext->accessibleName());
        QVERIFY(doc->Fragetext->accessibleName().contains(QStringLiteral("Frage Nr. 1 /")));
        ansage->hide();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_J);
        QVERIFY(!ansage->isVisible());
        // The next lock is told again.
        doc->TimerKey_Tick();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_J);
        QCOMPARE(doc->Navigation.FrageNr, 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_J);
        QVERIFY(ansage->isVisible());
    }

    // Enter on a check box of the group dialog presses its default, OK.
    void sternzeichenEnterAufKasten_data() {
        QTest::addColumn<QString>("kasten");
        QTest::addColumn<int>("taste");
        QTest::newRow("Pychosomatische Bewertung, Return") << "CheckPycho" << int(Qt::Key_Return);
        QTest::newRow("Gesamter Test, keypad Enter") << "CheckAlles" << int(Qt::Key_Enter);
        QTest::newRow("Sternzeichen 1, Return") << "CheckStern1" << int(Qt::Key_Return);
    }
    void sternzeichenEnterAufKasten() {
        QFETCH(QString, kasten);
        QFETCH(int, taste);
        auto* dialog = static_cast<DialogSternzeichen*>(Oeffnen(Schirm::Sternzeichen));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* box = dialog->findChild<QCheckBox*>(kasten);
        QVERIFY(box != nullptr);
        box->setFocus(Qt::TabFocusReason);
        const bool an = box->isChecked();
        QTest::keyClick(box, Qt::Key(taste));
        QCOMPARE(box->isChecked(), an);
        QVERIFY(Bildschirme::Vorhanden<frmDocument>());
        QVERIFY(Bildschirme::Holen<frmDocument>()->isVisible());
        QVERIFY(!dialog->isVisible());
    }

    // The scoring matrix of the information window, drawn with characters, is a table to a reader:
    // each cell's text under its column's caption, where the label draws it.
    void infoMatrixTabelle() {
        auto* info = static_cast<frmInfo*>(Oeffnen(Schirm::Info));
        QVERIFY(QTest::qWaitForWindowExposed(info));
        QLabel* label = info->lblDescription;
        QAccessibleInterface* matrix = QAccessible::queryAccessibleInterface(label);
        QVERIFY(matrix != nullptr);
        QCOMPARE(matrix->role(), QAccessible::Table);
        QCOMPARE(matrix->text(QAccessible::Name), QStringLiteral("Beschreibung der Bewertungs Matrix"));
        QAccessibleTableInterface* tabelle = matrix->tableInterface();
        QVERIFY(tabelle != nullptr);
        const QList<QStringList> zellen = InfoTexte::BewertungsMatrixZellen();
        QCOMPARE(tabelle->rowCount(), zellen.size() - 1);
        QCOMPARE(tabelle->columnCount(), 7);
        QCOMPARE(matrix->childCount(), tabelle->rowCount() * 7);
        const QRect flaeche(label->mapToGlobal(QPoint(0, 0)), label->size());
        const QStringList linien = label->text().split(QLatin1Char('\n'));
        const int hoehe = label->fontMetrics().lineSpacing();
        for (int z = 0; z < tabelle->rowCount(); ++z) {
            for (int s = 0; s < 7; ++s) {
                QAccessibleInterface* zelle = tabelle->cellAt(z, s);
                QVERIFY(zelle != nullptr);
                QCOMPARE(zelle->role(), QAccessible::Cell);
                QCOMPARE(zelle->text(QAccessible::Name), zellen[z + 1][s].trimmed());
                QCOMPARE(matrix->child(matrix->indexOfChild(zelle)), zelle);
                // Where it is drawn: inside the label, on the line that holds its text.
                const QRect feld = zelle->rect();
                QVERIFY2(flaeche.contains(feld), qPrintable(QStringLiteral("%1,%2").arg(z).arg(s)));
                const int linie = (feld.center().y() - flaeche.top() - label->contentsRect().top()) / hoehe;
                QVERIFY2(linien.value(linie).contains(zellen[z + 1][s].trimmed()),
                         qPrintable(QStringLiteral("%1,%2 on line %3").arg(z).arg(s).arg(linie)));
                const QList<QAccessibleInterface*> koepfe = zelle->tableCellInterface()->columnHeaderCells();
                QCOMPARE(koepfe.size(), 1);
                QCOMPARE(koepfe.first()->text(QAccessible::Name), zellen[0][s].trimmed());
            }
        }
        QCOMPARE(tabelle->cellAt(tabelle->rowCount() - 1, 0)->text(QAccessible::Name), QStringLiteral("Summe Total"));
    }

    // Frames are named by their captions, and labelled by nothing else: a reader names a frame by
    // its label before its name, and the toolkit labels a frame set in another by the outer caption.
    void rahmenNamen() {
        auto* eingabe = static_cast<frmNamenEingabe*>(Oeffnen(Schirm::NamenEingabe));
        QVERIFY(QTest::qWaitForWindowExposed(eingabe));
        for (QGroupBox* rahmen : eingabe->findChildren<QGroupBox*>()) {
            QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(rahmen);
            QCOMPARE(schnittstelle->text(QAccessible::Name), rahmen->title());
            for (const auto& [quelle, art] : schnittstelle->relations(QAccessible::Label))
                QVERIFY2(quelle->text(QAccessible::Name) == rahmen->title(),
                         qPrintable(rahmen->objectName() + QStringLiteral(" labelled \"") +
                                    quelle->text(QAccessible::Name) + QLatin1Char('"')));
        }
    }

    // Turning an entry of the history's legend over is told to a reader in words, entry and state:
    // the entry in focus reports only a new check state, which a reader does not read there.
    void legendeZustandAngesagt() {
        auto* verlauf = static_cast<frmVerlauf*>(Oeffnen(Schirm::Verlauf));
        verlauf->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(verlauf));
        verlauf->KeyAlle->click();
        QListWidget* legende = verlauf->Legende;
        QVERIFY(legende->count() > 1);
        legende->setFocus(Qt::TabFocusReason);
        legende->setCurrentRow(1);
        QAccessibleInterface* zelle = QAccessible::queryAccessibleInterface(legende)->tableInterface()->cellAt(1, 0);
        QVERIFY(zelle != nullptr && zelle->state().checked);
        const QString name = legende->item(1)->text();
        for (const bool danach : {false, true}) {
            QTest::keyClick(legende, Qt::Key_Space);
            QCOMPARE(legende->item(1)->checkState() == Qt::Checked, danach);
            QCOMPARE(bool(zelle->state().checked), danach);
            auto* ansage = verlauf->findChild<Ansage*>();
            QVERIFY(ansage != nullptr && ansage->isVisible());
            QCOMPARE(ansage->accessibleName(),
                     name + (danach ? QStringLiteral(": Linie eingeblendet") : QStringLiteral(": Linie ausgeblendet")));
        }
    }

    // The question box is named by the page it shows and the counters, after every kind of page
    // change: the toolkit reports each new name of the control in focus, and a screen reader reads it.
    void frageAngesagt_data() {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("frage");
        QTest::addColumn<int>("gruppe");
        QTest::newRow("first page (header of group 0)") << "" << 0 << 0;
        QTest::newRow("header left by & Weiter") << "KeyWeiter2" << 1 << 0;
        QTest::newRow("answer") << "KeyJa" << 2 << 0;
        QTest::newRow("skip by W&eiter") << "KeyWeiter" << 2 << 0;
        QTest::newRow("back by &Zurück") << "KeyZurück" << 0 << 0;
        QTest::newRow("group cancelled, next header") << "KeyAbbruch" << 0 << 1;
    }

    void frageAngesagt() {
        QFETCH(QString, weg);
        QFETCH(int, frage);
        QFETCH(int, gruppe);
        auto* doc = static_cast<frmDocument*>(Oeffnen(Schirm::Fragebogen));
        doc->TimerKey_Tick();
        if (weg != QLatin1String("KeyWeiter2") && !weg.isEmpty()) {
            doc->KeyWeiter2->click();
            doc->TimerKey_Tick();
        }
        if (!weg.isEmpty()) {
            if (weg == QLatin1String("KeyAbbruch"))
                Fake().Antworten.enqueue(MeldungAntwort::Ja);
            Kind<QPushButton>(doc, weg.toUtf8().constData())->click();
        }
        QCOMPARE(doc->Navigation.FrageNr, frage);
        QCOMPARE(doc->Navigation.GruppenNr, gruppe);

        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(doc->Fragetext);
        QVERIFY(box != nullptr);
        const QString text = doc->Fragetext->toPlainText().simplified();
        QVERIFY(!text.isEmpty());
        // One name holds the page and where it is: a second change right after the first would cut
        // the reading of the first short.
        const QString name = box->text(QAccessible::Name);
        QVERIFY2(name.startsWith(text + QStringLiteral(", ")), qPrintable(name));
        QVERIFY2(name.endsWith(QStringLiteral("Gruppen Nr. %1 / 4").arg(gruppe)), qPrintable(name));
        QCOMPARE(name.contains(QStringLiteral("Frage Nr. %1 /").arg(frage)), frage != 0);
        QCOMPARE(box->text(QAccessible::Description), doc->Fragetext->toolTip());
        // The focus is where the reader reads the name: the question box on a question page; on a
        // header page the large "& Weiter", which carries the page in its name.
        if (frage != 0) {
            QCOMPARE(doc->focusWidget(), doc->Fragetext);
        } else if (doc->KeyWeiter2->isEnabled()) {
            QCOMPARE(doc->focusWidget(), doc->KeyWeiter2);
            const QString weiter = QAccessible::queryAccessibleInterface(doc->KeyWeiter2)->text(QAccessible::Name);
            QCOMPARE(weiter, QStringLiteral("Weiter: ") + name);
        }
    }
};

VENTREL_TEST_MAIN(TestZugaenglichkeit)
#include "tst_zugaenglichkeit.moc"
