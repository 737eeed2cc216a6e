// What one key does on each screen, with the focus where a keyboard user leaves it: (screen,
// focused control, key) and the effect. Alt + a letter never types into a box; the button the
// focus is on is pressed by Space and Enter; nothing acts while the questionnaire's input is
// locked; the focus never rests on a hidden control; keys meant for a new test never reach the
// results window left behind.
#include "TestHilfe.h"

#include "core/questionnaire/AntwortTabelle.h"
#include "core/record/TestDaten.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/DialogSternzeichen.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmDocument.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <functional>

namespace {

constexpr int Alt = int(Qt::AltModifier);

// Sends a key to the control that has the focus (the window when none has it), as the keyboard
// does.
void Taste(QWidget* fenster, int taste, int mod = 0) {
    QWidget* ziel = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : fenster;
    QTest::keyClick(ziel, Qt::Key(taste), Qt::KeyboardModifiers(mod));
}

frmDocument* FragebogenStarten() {
    TestDaten.Vorname = QStringLiteral("Anna");
    TestDaten.Nachname = QStringLiteral("Berg");
    TestDaten.Sternzeichen = QStringLiteral("kein Sternzeichen");
    TestDaten.GruppeAktiv.fill(false);
    TestDaten.GruppeAktiv[5] = true;
    frmDocument* doc = Bildschirme::Zeigen<frmDocument>();
    doc->activateWindow();
    doc->TimerKey_Tick();
    return doc;
}

// The results window of a short test, evaluated, in front and active.
frmAusgabe* AusgabeStarten() {
    TestDaten.Vorname = QStringLiteral("Anna");
    TestDaten.Nachname = QStringLiteral("Berg");
    TestDaten.Punkte[4][2] = 60;
    TestDaten.Punkte[23][0] = 40;
    auto* ausgabe = Bildschirme::Zeigen<frmAusgabe>();
    ausgabe->activateWindow();
    ausgabe->Timer1_Tick();
    ausgabe->TimerKey2_Tick();
    return ausgabe;
}

} // namespace

class TestTastenwirkung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { FrischerZustand(); }

    // Alt + the letter of a greyed or hidden button, or of no button at all, leaves the box it is
    // typed in as it was and does nothing else.
    void altBuchstabeTipptNie_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("taste");
        for (const char* box : {"VornameBox", "NachnameBox", "GeburtstagBox"}) {
            QTest::addRow("%s, Alt+W (\"&Weiter\" greyed)", box) << QString::fromLatin1(box) << int(Qt::Key_W);
            QTest::addRow("%s, Alt+Z (\"&Zur Ausgabe\" hidden)", box) << QString::fromLatin1(box) << int(Qt::Key_Z);
            QTest::addRow("%s, Alt+Q (no button)", box) << QString::fromLatin1(box) << int(Qt::Key_Q);
        }
    }

    void altBuchstabeTipptNie() {
        QFETCH(QString, box);
        QFETCH(int, taste);
        auto* person = Bildschirme::Zeigen<frmNamenEingabe>();
        person->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(person));
        auto* feld = Kind<QLineEdit>(person, box.toLatin1().constData());
        auto* weiter = Kind<QPushButton>(person, "WeiterBottom");
        QVERIFY(!weiter->isEnabled());
        QVERIFY(Kind<QPushButton>(person, "KeyAusgabe")->isHidden());
        feld->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(feld, QStringLiteral("12"));
        const QString vorher = feld->text();
        QVERIFY(!vorher.isEmpty());
        QTest::keyClick(feld, Qt::Key(taste), Qt::AltModifier);
        QCOMPARE(feld->text(), vorher);
        QVERIFY(!Bildschirme::Vorhanden<DialogSternzeichen>());
        QVERIFY(!weiter->isEnabled());
        // The same letter without Alt still types.
        QTest::keyClick(feld, Qt::Key(taste));
        QCOMPARE(feld->text().size(), vorher.size() + 1);
    }

    // The questionnaire: the key, with the focus on a button or on the window (as after a page
    // change), on a question page or a header page, free or locked.
    void fragebogen_data() {
        QTest::addColumn<bool>("kopfseite");
        QTest::addColumn<QString>("fokus"); // a button's name; empty: the window as after a page change
        QTest::addColumn<bool>("gesperrt");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("zelle");   // the cell of the page the key was pressed on, after it
        QTest::addColumn<int>("frageDanach"); // the page shown after the key
        QTest::addColumn<bool>("streifen");   // the essence number strip shows

        struct Knopf {
            const char* knopf;
            const char* zelle;
            int frage;
        };
        // The answer buttons of the answer table, then the two that move on or back.
        QList<Knopf> knoepfe;
        for (const Antwort& antwort : AntwortTabelle)
            knoepfe.append({antwort.Knopf, antwort.Wort, 4});
        knoepfe.append({"KeyWeiter", "Übergangen", 4});
        knoepfe.append({"KeyZurück", "", 2});
        for (const Knopf& k : knoepfe) {
            for (int taste : {int(Qt::Key_Space), int(Qt::Key_Return)}) {
                QTest::addRow("%s, %s", k.knopf, taste == Qt::Key_Space ? "Space" : "Enter")
                    << false << QString::fromUtf8(k.knopf) << false << taste << QString::fromUtf8(k.zelle) << k.frage
                    << false;
            }
        }
        QTest::newRow("KeyBlüten, Space") << false << "KeyBlüten" << false << int(Qt::Key_Space) << "" << 3 << true;
        QTest::newRow("KeyBlüten, Enter") << false << "KeyBlüten" << false << int(Qt::Key_Return) << "" << 3 << true;
        QTest::newRow("no button, Space: on") << false << "" << false << int(Qt::Key_Space) << "" << 4 << false;
        QTest::newRow("no button, Enter: the strip") << false << "" << false << int(Qt::Key_Return) << "" << 3 << true;
        QTest::newRow("locked, no button, Enter") << false << "" << true << int(Qt::Key_Return) << "" << 3 << false;
        QTest::newRow("locked, no button, Space") << false << "" << true << int(Qt::Key_Space) << "" << 3 << false;
        QTest::newRow("locked, KeyJa, Space") << false << "KeyJa" << true << int(Qt::Key_Space) << "" << 3 << false;
        QTest::newRow("locked, KeyJa, Enter") << false << "KeyJa" << true << int(Qt::Key_Return) << "" << 3 << false;
        QTest::newRow("locked, KeyWeiter, Enter")
            << false << "KeyWeiter" << true << int(Qt::Key_Return) << "" << 3 << false;
        QTest::newRow("locked, J") << false << "" << true << int(Qt::Key_J) << "" << 3 << false;
        // A header page: "& Weiter" has the focus after the page change.
        QTest::newRow("header, Space") << true << "KeyWeiter2" << false << int(Qt::Key_Space) << "" << 1 << false;
        QTest::newRow("header, Enter") << true << "KeyWeiter2" << false << int(Qt::Key_Return) << "" << 1 << false;
        QTest::newRow("header, locked, Enter")
            << true << "KeyWeiter2" << true << int(Qt::Key_Return) << "" << 0 << false;
    }

    void fragebogen() {
        QFETCH(bool, kopfseite);
        QFETCH(QString, fokus);
        QFETCH(bool, gesperrt);
        QFETCH(int, taste);
        QFETCH(QString, zelle);
        QFETCH(int, frageDanach);
        QFETCH(bool, streifen);
        frmDocument* doc = FragebogenStarten();
        QVERIFY(QTest::qWaitForWindowActive(doc));
        const int frage = kopfseite ? 0 : 3;
        if (!kopfseite) {
            // Question 3 reached by answering, so the focus is where a page change leaves it.
            for (int i = 0; i < 3; ++i) {
                Taste(doc, i == 0 ? Qt::Key_Space : Qt::Key_N);
                doc->TimerKey_Tick();
            }
        }
        QCOMPARE(doc->Navigation.FrageNr, frage);
        // After a page change no button has the focus: the question box has it on a question page,
        // "& Weiter" on a header.
        QCOMPARE(QApplication::focusWidget(),
                 kopfseite ? static_cast<QWidget*>(doc->KeyWeiter2) : static_cast<QWidget*>(doc->Fragetext));
        if (!fokus.isEmpty())
            Kind<QPushButton>(doc, fokus.toUtf8().constData())->setFocus(Qt::TabFocusReason);
        if (gesperrt)
            Taste(doc, Qt::Key_F); // a key the table does not name still locks
        QCOMPARE(doc->Gesperrt(), gesperrt);
        const QString vorher = TestDaten.Antworten[frage][0];

        Taste(doc, taste);
        QCOMPARE(doc->Navigation.FrageNr, frageDanach);
        QCOMPARE(doc->BlüteTextBox->isVisible(), streifen);
        if (frageDanach == frage + 1)
            QCOMPARE(TestDaten.Antworten[frage][0], zelle.isEmpty() ? vorher : zelle);
        else if (frageDanach < frage)
            QCOMPARE(TestDaten.Antworten[frageDanach][0], QStringLiteral("Zurück"));
        else
            QCOMPARE(TestDaten.Antworten[frage][0], vorher);
        QVERIFY(doc->Gesperrt());
        // The focus rests on no hidden control.
        QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget()->isVisible());
    }

    // A button whose own command greys it gives the focus back to nobody else: Enter or Space
    // right after the second are for that button again, not for the next one.
    void fokusBleibtBeimGrauenKnopf_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("antwort"); // the message box answer for "Abb&ruch"
        QTest::newRow("Blüten Nummer") << "KeyBlüten" << 0;
        QTest::newRow("Abbruch answered No") << "KeyAbbruch" << int(MeldungAntwort::Nein);
    }

    void fokusBleibtBeimGrauenKnopf() {
        QFETCH(QString, knopf);
        QFETCH(int, antwort);
        frmDocument* doc = FragebogenStarten();
        QVERIFY(QTest::qWaitForWindowActive(doc));
        Taste(doc, Qt::Key_Space);
        doc->TimerKey_Tick();
        auto* k = Kind<QPushButton>(doc, knopf.toUtf8().constData());
        k->setFocus(Qt::TabFocusReason);
        if (antwort != 0)
            Fake().Antworten.enqueue(MeldungAntwort(antwort));
        Taste(doc, Qt::Key_Space);
        QVERIFY(!k->isEnabled());
        for (QPushButton* anderer : doc->findChildren<QPushButton*>())
            QVERIFY2(QApplication::focusWidget() != anderer, qPrintable(anderer->objectName()));
        doc->TimerKey_Tick();
        QCOMPARE(QApplication::focusWidget(), k);
        QCOMPARE(doc->Navigation.FrageNr, 1);
    }

    // The results window: Tab leaves the grid and reaches every shown, enabled button, then comes
    // back to the grid; the focus is never on a hidden control.
    void ausgabeTabRunde_data() {
        QTest::addColumn<bool>("diagnose");
        QTest::newRow("evaluation view") << false;
        QTest::newRow("diagnosis view") << true;
    }

    void ausgabeTabRunde() {
        QFETCH(bool, diagnose);
        frmAusgabe* ausgabe = AusgabeStarten();
        QVERIFY(QTest::qWaitForWindowActive(ausgabe));
        if (diagnose)
            Taste(ausgabe, Qt::Key_F);
        ausgabe->TimerKey2_Tick();
        Gitter* vorn = diagnose ? ausgabe->MSFlexGrid1 : ausgabe->MSFlexGrid2;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorn));
        // The focused grid's cell, the one the keys move, stands in a data row where it shows.
        QVERIFY(vorn->currentIndex().isValid() && vorn->currentIndex().row() >= 1);
        QSet<QWidget*> erreicht;
        for (int i = 0; i < 30 && !(i > 0 && QApplication::focusWidget() == vorn); ++i) {
            Taste(ausgabe, Qt::Key_Tab);
            QWidget* fokus = QApplication::focusWidget();
            QVERIFY(fokus != nullptr);
            QVERIFY2(fokus->isVisible(), qPrintable(fokus->objectName()));
            erreicht.insert(fokus);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorn));
        for (QPushButton* knopf : ausgabe->findChildren<QPushButton*>()) {
            if (knopf->isVisible() && knopf->isEnabled())
                QVERIFY2(erreicht.contains(knopf), qPrintable(knopf->objectName()));
        }
    }

    // Keys on the results window with the focus on a grid or a button.
    void ausgabe_data() {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("wirkung");
        QTest::newRow("evaluation grid, F") << "MSFlexGrid2" << int(Qt::Key_F) << 0 << "focus on diagnosis grid";
        QTest::newRow("Fragendiagnose, Enter") << "KeyDiagnose" << int(Qt::Key_Return) << 0 << "focus on Auswertung";
        QTest::newRow("Fragendiagnose, Space") << "KeyDiagnose" << int(Qt::Key_Space) << 0 << "focus on Auswertung";
        QTest::newRow("Speichern, Enter") << "KeySpeichern" << int(Qt::Key_Return) << 0 << "saved";
        QTest::newRow("Speichern, S") << "KeySpeichern" << int(Qt::Key_S) << 0 << "saved, focus kept";
        QTest::newRow("diagnosis grid, Ctrl+End")
            << "MSFlexGrid1" << int(Qt::Key_End) << int(Qt::ControlModifier) << "last row in view";
        QTest::newRow("diagnosis grid, PageDown") << "MSFlexGrid1" << int(Qt::Key_PageDown) << 0 << "scrolled down";
        QTest::newRow("diagnosis grid, Down") << "MSFlexGrid1" << int(Qt::Key_Down) << 0 << "row 2";
    }

    void ausgabe() {
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        QFETCH(int, mod);
        QFETCH(QString, wirkung);
        frmAusgabe* ausgabe = AusgabeStarten();
        QVERIFY(QTest::qWaitForWindowActive(ausgabe));
        if (fokus == QLatin1String("MSFlexGrid1")) {
            ausgabe->KeyDiagnose_Click();
            // A grid shorter than its rows: the answer view of a small screen.
            ausgabe->MSFlexGrid1->setFixedHeight(ausgabe->MSFlexGrid1->rowHeight(0) * 10);
        }
        QWidget* ziel = Kind<QWidget>(ausgabe, fokus.toUtf8().constData());
        ziel->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), ziel);
        Taste(ausgabe, taste, mod);

        Gitter* diagnose = ausgabe->MSFlexGrid1;
        if (wirkung == QLatin1String("focus on diagnosis grid")) {
            QVERIFY(ausgabe->DiagnoseAnsicht);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(diagnose));
        } else if (wirkung == QLatin1String("focus on Auswertung")) {
            QVERIFY(ausgabe->DiagnoseAnsicht);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ausgabe->KeyAuswertung));
        } else if (wirkung.startsWith(QLatin1String("saved"))) {
            QCOMPARE(Fake().Meldungen.size(), 1);
            QVERIFY(Fake().Meldungen.first().Text.startsWith(QStringLiteral("Datei wurde erfolgreich gespeichert")));
            if (wirkung.endsWith(QLatin1String("focus kept"))) {
                // Greyed for a second, the button waits with the window and then has it back.
                QVERIFY(!ausgabe->KeySpeichern->isEnabled());
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ausgabe));
                ausgabe->TimerKey2_Tick();
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ausgabe->KeySpeichern));
            }
        } else if (wirkung == QLatin1String("last row in view")) {
            QCOMPARE(diagnose->currentIndex().row(), diagnose->rowCount() - 1);
            QCOMPARE(diagnose->verticalScrollBar()->value(), diagnose->verticalScrollBar()->maximum());
            QVERIFY(diagnose->verticalScrollBar()->maximum() > 0);
        } else if (wirkung == QLatin1String("scrolled down")) {
            QVERIFY(diagnose->verticalScrollBar()->value() > 0);
            const QRect zelle = diagnose->visualRect(diagnose->currentIndex());
            QVERIFY(zelle.top() >= diagnose->rowHeight(0));
            QVERIFY(zelle.bottom() <= diagnose->viewport()->height());
        } else if (wirkung == QLatin1String("row 2")) {
            QCOMPARE(diagnose->currentIndex().row(), 2);
        } else {
            QFAIL("unknown effect");
        }
    }

    // The file browser: Down after tabbing into the list chooses the first file; Enter reads the
    // chosen file; Esc goes back to the person entry.
    void dateilesen_data() {
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<QString>("wirkung");
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << "first chosen";
        QTest::newRow("Down, Enter") << QList<int>{Qt::Key_Down, Qt::Key_Return} << "read";
        QTest::newRow("Enter with nothing chosen") << QList<int>{Qt::Key_Return} << "nothing";
        QTest::newRow("Esc") << QList<int>{Qt::Key_Escape} << "back";
    }

    void dateilesen() {
        QFETCH(QList<int>, tasten);
        QFETCH(QString, wirkung);
        // The working directory holds these two result files only.
        for (const QString& alt : QDir::current().entryList({QStringLiteral("*.vtr")}, QDir::Files))
            QVERIFY(QDir::current().remove(alt));
        for (const char* name : {"a_erste.vtr", "b_zweite.vtr"}) {
            QFile datei(QDir::current().filePath(QString::fromLatin1(name)));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(Fixture(QStringLiteral("juergen_weiss.vtr")));
        }
        Bildschirme::Zeigen<frmNamenEingabe>();
        auto* browser = Bildschirme::Zeigen<frmDateilesen>();
        browser->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(browser));
        auto* liste = Kind<QListWidget>(browser, "File");
        QCOMPARE(liste->count(), 2);
        liste->setFocus(Qt::TabFocusReason);
        for (int taste : tasten)
            Taste(browser, taste);
        if (wirkung == QLatin1String("first chosen")) {
            QCOMPARE(liste->selectedItems().size(), 1);
            QCOMPARE(liste->selectedItems().first()->text(), QStringLiteral("a_erste.vtr"));
            QVERIFY(Kind<QPushButton>(browser, "KeyEinlesen")->isEnabled());
        } else if (wirkung == QLatin1String("read")) {
            QCOMPARE(Fake().Texte(), QStringList{QStringLiteral("Datei wurde erfolgreich eingelesen")});
            QVERIFY(TestDaten.DateiGeladen);
        } else if (wirkung == QLatin1String("nothing")) {
            QVERIFY(Fake().Meldungen.isEmpty());
            QVERIFY(browser->isVisible());
        } else if (wirkung == QLatin1String("back")) {
            QTRY_VERIFY(!Bildschirme::Vorhanden<frmDateilesen>());
            QVERIFY(Bildschirme::Holen<frmNamenEingabe>()->isVisible());
        } else {
            QFAIL("unknown effect");
        }
    }

    // After "Ne&uer Test" the group dialog's OK shows the questionnaire before the dialog goes,
    // so the window manager never hands the focus to the results window below in between.
    void fragebogenVorDemDialogEnde() {
        AusgabeStarten();
        TestDaten.Sternzeichen = QStringLiteral("Steinbock");
        auto* dialog = Bildschirme::Zeigen<DialogSternzeichen>();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        bool fragebogenVorn = false;
        bool versteckt = false;
        struct Beobachter final : QObject {
            std::function<void()> beiHide;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Hide)
                    beiHide();
                return false;
            }
        } beobachter;
        beobachter.beiHide = [&] {
            versteckt = true;
            fragebogenVorn = Bildschirme::Vorhanden<frmDocument>() && Bildschirme::Holen<frmDocument>()->isVisible();
        };
        dialog->installEventFilter(&beobachter);
        QTest::keyClick(dialog->OKButton, Qt::Key_Return);
        QVERIFY(versteckt);
        QVERIFY(fragebogenVorn);
        auto* doc = Bildschirme::Holen<frmDocument>();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(doc));
        // A key pressed at once goes to the questionnaire, locked for its first second.
        Taste(doc, Qt::Key_S);
        QVERIFY(Fake().Meldungen.isEmpty());
        QCOMPARE(doc->Navigation.FrageNr, 0);
    }
};

VENTREL_TEST_MAIN(TestTastenwirkung)
#include "tst_tastenwirkung.moc"
