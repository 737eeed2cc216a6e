/*
 * Drives the person entry screen through Qt Test the way a user would, with typed keys, Tab,
 * Enter, mouse clicks and Alt access keys, then checks three things: the shared record TestDaten,
 * the screen's boxes, labels and buttons, and the texts, beeps and end calls counted by Fake().
 * Today's date is fixed once in initTestCase, so date checks and ages do not depend on the real
 * clock. FrischerZustand runs before and after every test, and most tests then open a fresh screen
 * through Oeffnen, which waits until the window is active so that focus and key events land where
 * expected. Maske finds the controls by object name. The _data functions pair each input with the
 * record values and messages it should produce.
 */
#include "TestHilfe.h"

#include "core/record/TestDaten.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/DialogSternzeichen.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The fixed "today" for every test; the row "nach dem Testtag" uses 16.06.2025, one day later, to
// hit the rejection of a birthday in the future.
const QDate TestTag(2025, 6, 15);

// These must match the screen's texts exactly, because they are compared with the list
// Fake().Texte() collects.
const QString VornameMeldung = QStringLiteral("Kein gültiger Name! also ohne Ziffern");
const QString NachnameMeldung = QStringLiteral("Kein gültiger Name");
const QString DatumMeldung = QStringLiteral(
    "Kein gültiges Datum eingeben!, Bitte Tag und Monat 2 stellig, und Jahr 4 stellig eingeben. z.B.(12.11.1985)");

// The controls of the screen, found by name.
struct Maske {
    // The screen the controls below belong to; Box looks further controls up in it.
    frmNamenEingabe* fenster = nullptr;
    QLineEdit* VornameBox = nullptr;
    QLineEdit* NachnameBox = nullptr;
    QLineEdit* GeburtstagBox = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* WeiterBottom = nullptr;
    QPushButton* KeyEnde = nullptr;
    QPushButton* KeyInfo = nullptr;
    QPushButton* DateilesenBottem = nullptr;
    QPushButton* KeyAusgabe = nullptr;
    QLabel* LabelDatum = nullptr;
    QLabel* LabelStern = nullptr;

    // Every control is looked up by its object name, so renaming a widget in the screen breaks
    // these lookups rather than the test logic.
    explicit Maske(frmNamenEingabe* f) : fenster(f) {
        VornameBox = Kind<QLineEdit>(f, "VornameBox");
        NachnameBox = Kind<QLineEdit>(f, "NachnameBox");
        GeburtstagBox = Kind<QLineEdit>(f, "GeburtstagBox");
        OKButton = Kind<QPushButton>(f, "OKButton");
        WeiterBottom = Kind<QPushButton>(f, "WeiterBottom");
        KeyEnde = Kind<QPushButton>(f, "KeyEnde");
        KeyInfo = Kind<QPushButton>(f, "KeyInfo");
        DateilesenBottem = Kind<QPushButton>(f, "DateilesenBottem");
        KeyAusgabe = Kind<QPushButton>(f, "KeyAusgabe");
        LabelDatum = Kind<QLabel>(f, "LabelDatum");
        LabelStern = Kind<QLabel>(f, "LabelStern");
    }

    // Lets data rows name a box as a string such as "VornameBox"; the name is passed as Latin-1,
    // which holds for these ASCII object names.
    QLineEdit* Box(const QString& name) const { return Kind<QLineEdit>(fenster, name.toLatin1().constData()); }
};

// The top-level screen with that name, if it is shown.
bool Sichtbar(const QString& name) {
    // Checks only top-level widgets, so it finds screens opened as their own windows; a screen
    // that exists but is hidden counts as not shown, which beimOeffnen relies on for the browser.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return true;
    return false;
}

} // namespace

// The person entry screen, driven as a user would.
class TestNamensEingabe : public QObject {
    Q_OBJECT

    // Opens a fresh screen as the splash does and waits until it is the active window.
    static Maske Oeffnen() {
        // Without an active window the key and focus checks would act on another widget, so the
        // whole run is stopped rather than letting every later step fail confusingly.
        frmNamenEingabe* fenster = Bildschirme::Zeigen<frmNamenEingabe>();
        if (!QTest::qWaitForWindowActive(fenster))
            qFatal("person entry did not become active");
        return Maske(fenster);
    }

    // Moves the focus with the Tab key until it is in the box.
    static void TabNach(const Maske& m, QWidget* ziel) {
        // At most 12 Tab presses, so a box outside the tab chain ends the loop and the comparison
        // below reports it instead of looping forever.
        for (int i = 0; i < 12 && QApplication::focusWidget() != ziel; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ziel);
        Q_UNUSED(m);
    }

private Q_SLOTS:
    // Set once for the whole class, since both ages and the check against future birthdays are
    // computed from this day.
    void initTestCase() { HeuteSetzen(TestTag); }
    void init() { FrischerZustand(); }
    // Resetting after each test as well keeps windows and Fake counters from the last test out of
    // whatever runs next.
    void cleanup() { FrischerZustand(); }

    void beimOeffnen() {
        Maske m = Oeffnen();
        // Opening the screen stores today's date in the record.
        QCOMPARE(TestDaten.TestDatum, DatumAus(TestTag));
        QCOMPARE(QApplication::focusWidget(), m.VornameBox);
        // Taking the focus emptied the first-name box; the others keep their hints.
        QCOMPARE(m.VornameBox->text(), QString());
        QCOMPARE(m.NachnameBox->text(), QStringLiteral("Nachname"));
        QCOMPARE(m.GeburtstagBox->text(), QStringLiteral("TT. MM. JJJJ"));
        QVERIFY(!m.WeiterBottom->isEnabled());
        QVERIFY(m.KeyAusgabe->isHidden());
        QCOMPARE(m.fenster->windowTitle(), QStringLiteral("Presonen Daten Eingabe"));
        // Loading created the browser unseen.
        QVERIFY(Bildschirme::Vorhanden<frmDateilesen>());
        // The browser exists after loading but is not visible.
        QVERIFY(!Sichtbar(QStringLiteral("frmDateilesen")));
    }

    void tabReihenfolge() {
        Maske m = Oeffnen();
        // KeyAusgabe is hidden unless a file was read, and a hidden button is not in the tab
        // chain, so it is shown first to test the full order.
        m.KeyAusgabe->setVisible(true);
        const QList<QWidget*> reihe{m.NachnameBox, m.GeburtstagBox, m.OKButton,         m.WeiterBottom,
                                    m.KeyEnde,     m.KeyInfo,       m.DateilesenBottem, m.KeyAusgabe};
        // WeiterBottom is enabled by leaving the birthday box, so the Tab key reaches it.
        for (QWidget* naechstes : reihe) {
            // The walk starts in VornameBox, where Oeffnen left the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), naechstes);
        }
    }

    // Enter (swallowed) or leaving a name box checks and normalises the name.
    void namenPruefen_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("verlassen"); // false: Enter
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QStringList>("meldungen");
        // Rows without any expected message.
        const QStringList keine;
        // An empty first name becomes "Niemand"; the next row shows an empty last name becoming
        // "NoName".
        QTest::newRow("Vorname leer, Enter") << "VornameBox"
                                             << "" << false << "Niemand" << keine;
        QTest::newRow("Nachname leer, verlassen") << "NachnameBox"
                                                  << "" << true << "NoName" << keine;
        // Only the first letter is raised ("karl-heinz" to "Karl-heinz"), and the hyphen triggers
        // the box's own message.
        QTest::newRow("Vorname karl-heinz") << "VornameBox"
                                            << "karl-heinz" << false << "Karl-heinz" << QStringList{VornameMeldung};
        QTest::newRow("Nachname karl-heinz") << "NachnameBox"
                                             << "karl-heinz" << false << "Karl-heinz" << QStringList{NachnameMeldung};
        // An all-capital name is lowered after its first letter, with no message.
        QTest::newRow("ÖZDEMIR") << "NachnameBox"
                                 << "ÖZDEMIR" << false << "Özdemir" << keine;
        // The ß is reported but kept in the result.
        QTest::newRow("ß warnt") << "NachnameBox"
                                 << "strauß" << true << "Strauß" << QStringList{NachnameMeldung};
        // Digits get through typing unfiltered and are reported when the box is left.
        QTest::newRow("Ziffern erst beim Verlassen") << "VornameBox"
                                                     << "anna12" << true << "Anna12" << QStringList{VornameMeldung};
        // Three bad characters in one name still give just one message.
        QTest::newRow("viele falsche, eine Meldung") << "VornameBox"
                                                     << "a1 2-3" << false << "A1 2-3" << QStringList{VornameMeldung};
    }
    void namenPruefen() {
        QFETCH(QString, box);
        QFETCH(QString, eingabe);
        QFETCH(bool, verlassen);
        QFETCH(QString, ergebnis);
        QFETCH(QStringList, meldungen);
        Maske m = Oeffnen();
        QLineEdit* feld = m.Box(box);
        TabNach(m, feld);
        // Entering a box clears its hint text, so the typed text is the whole content.
        QCOMPARE(feld->text(), QString());
        QTest::keyClicks(feld, eingabe);
        QCOMPARE(feld->text(), eingabe); // nothing filtered while typing
        QCOMPARE(Fake().Texte(), QStringList());
        // A count of 0 after Enter means the screen takes the key before QLineEdit can emit
        // returnPressed.
        QSignalSpy enterAngekommen(feld, &QLineEdit::returnPressed);
        if (verlassen)
            QTest::keyClick(feld, Qt::Key_Tab);
        else
            QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(enterAngekommen.count(), 0);
        QCOMPARE(feld->text(), ergebnis);
        QCOMPARE(Fake().Texte(), meldungen);
        // The record field that belongs to the box under test.
        const QString& feldImSatz = box == QLatin1String("VornameBox") ? TestDaten.Vorname : TestDaten.Nachname;
        // Enter does not take the name into the record; leaving does.
        QCOMPARE(feldImSatz, verlassen ? ergebnis : QString());
    }

    void datumTippen() {
        Maske m = Oeffnen();
        TabNach(m, m.GeburtstagBox);
        // The letter is kept for now and there is no beep yet.
        QTest::keyClicks(m.GeburtstagBox, QStringLiteral("1a"));
        QCOMPARE(m.GeburtstagBox->text(), QStringLiteral("1a"));
        QCOMPARE(Fake().Piepser, 0);
        // The next key removes the invalid "a" with one beep, so "1a" plus "2" gives "12".
        QTest::keyClick(m.GeburtstagBox, Qt::Key_2);
        QCOMPARE(Fake().Piepser, 1);
        QCOMPARE(m.GeburtstagBox->text(), QStringLiteral("12"));
        QTest::keyClicks(m.GeburtstagBox, QStringLiteral(".11.19851"));
        QCOMPARE(m.GeburtstagBox->text(), QStringLiteral("12.11.19851")); // the eleventh stays for now
        // Enter cuts the extra character: "12.11.19851" (11 characters) becomes "12.11.1985".
        QTest::keyClick(m.GeburtstagBox, Qt::Key_Return);
        QCOMPARE(m.GeburtstagBox->text(), QStringLiteral("12.11.1985"));
        QCOMPARE(TagAus(TestDaten.Geburtstag), QDate(1985, 11, 12));
        QCOMPARE(TestDaten.Sternzeichen, QStringLiteral("Skorpion"));
        // The label shows the date, then the age in years with a decimal comma.
        QCOMPARE(m.LabelDatum->text(), QStringLiteral("12.11.1985, Ist Aktuell 39,59 Jahre alt"));
        // Taking the birthday enables the next step.
        QVERIFY(m.WeiterBottom->isEnabled());
        QCOMPARE(Fake().Texte(), QStringList());
    }

    void elftesZeichenVorNeuerTaste() {
        Maske m = Oeffnen();
        TabNach(m, m.GeburtstagBox);
        QTest::keyClicks(m.GeburtstagBox, QStringLiteral("12.11.19851"));
        // Worked through: 11 characters drop to 10 before the key acts, then Backspace removes the
        // "5", leaving 9.
        QTest::keyClick(m.GeburtstagBox, Qt::Key_Backspace);
        // The eleventh character went before the key, then Backspace took the next one.
        QCOMPARE(m.GeburtstagBox->text(), QStringLiteral("12.11.198"));
    }

    // Enter or leaving the birthday box: what the record, the labels and WeiterBottom show.
    void geburtstagUebernehmen_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("verlassen");
        QTest::addColumn<QString>("sternzeichen");
        QTest::addColumn<QString>("labelDatum");
        QTest::addColumn<QStringList>("meldungen");
        // Preset label text, so rows that must not touch the label can show it unchanged.
        const QString vorher = QStringLiteral("vorher");
        // 20 January lies on the border zone, so both signs are named.
        QTest::newRow("Grenzzone") << "20.01.1990" << false << "Steinbock / Wassermann"
                                   << "20.01.1990, Ist Aktuell 35,41 Jahre alt" << QStringList();
        // On leaving, "20/1/90" is read as the same day and shown as "20.01.1990".
        QTest::newRow("verlassen") << "20/1/90" << true << "Steinbock / Wassermann"
                                   << "20.01.1990, Ist Aktuell 35,41 Jahre alt" << QStringList();
        // An empty box leaves the label and the stored date alone and sets the sign to "kein
        // Sternzeichen", without a message.
        QTest::newRow("leer") << "" << false << "kein Sternzeichen" << vorher << QStringList();
        QTest::newRow("leer verlassen") << "" << true << "kein Sternzeichen" << vorher << QStringList();
        // An impossible day is rejected with the date message; the label is rebuilt from the
        // preset record (1 July 1970, age 54.99) and the sign stays "Krebs".
        QTest::newRow("kein Tag") << "31.02.1980" << false << "Krebs"
                                  << "01.07.1970, Ist Aktuell 54,99 Jahre alt" << QStringList{DatumMeldung};
        QTest::newRow("nach dem Testtag") << "16.06.2025" << true << "Krebs"
                                          << "01.07.1970, Ist Aktuell 54,99 Jahre alt" << QStringList{DatumMeldung};
    }
    void geburtstagUebernehmen() {
        QFETCH(QString, eingabe);
        QFETCH(bool, verlassen);
        QFETCH(QString, sternzeichen);
        QFETCH(QString, labelDatum);
        QFETCH(QStringList, meldungen);
        Maske m = Oeffnen();
        // Preset record values, so the rows that reject the input can show what is kept.
        TestDaten.Geburtstag = DatumAus(QDate(1970, 7, 1));
        TestDaten.Alter = 54.99f;
        TestDaten.Sternzeichen = QStringLiteral("Krebs");
        m.LabelDatum->setText(QStringLiteral("vorher"));
        TabNach(m, m.GeburtstagBox);
        // Entering the birthday box disables WeiterBottom, whatever was typed before.
        QVERIFY(!m.WeiterBottom->isEnabled());
        QTest::keyClicks(m.GeburtstagBox, eingabe);
        QTest::keyClick(m.GeburtstagBox, verlassen ? Qt::Key_Tab : Qt::Key_Return);
        QCOMPARE(TestDaten.Sternzeichen, sternzeichen);
        QCOMPARE(m.LabelDatum->text(), labelDatum);
        QCOMPARE(Fake().Texte(), meldungen);
        // WeiterBottom is enabled in every row, including the rejected and empty ones.
        QVERIFY(m.WeiterBottom->isEnabled());
    }

    // Back in the first-name box, WeiterBottom waits until the birthday box is passed again;
    // passing it without typing sets "kein Sternzeichen" because entering emptied it.
    void weiterNurNachGeburtstag() {
        Maske m = Oeffnen();
        TabNach(m, m.GeburtstagBox);
        QTest::keyClicks(m.GeburtstagBox, QStringLiteral("12.11.1985"));
        QTest::keyClick(m.GeburtstagBox, Qt::Key_Return);
        QVERIFY(m.WeiterBottom->isEnabled());

        // A mouse click into a name box is enough to disable WeiterBottom again.
        QTest::mouseClick(m.VornameBox, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), m.VornameBox);
        QVERIFY(!m.WeiterBottom->isEnabled());
        QTest::keyClick(m.VornameBox, Qt::Key_Tab);
        QVERIFY(!m.WeiterBottom->isEnabled());
        QTest::keyClick(m.NachnameBox, Qt::Key_Tab);
        // Entering the birthday box cleared the date typed earlier.
        QCOMPARE(m.GeburtstagBox->text(), QString());
        QVERIFY(!m.WeiterBottom->isEnabled());
        // Leaving the empty box moves the focus on and enables WeiterBottom.
        QTest::keyClick(m.GeburtstagBox, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m.OKButton);
        QVERIFY(m.WeiterBottom->isEnabled());
        QCOMPARE(TestDaten.Sternzeichen, QStringLiteral("kein Sternzeichen"));
        QCOMPARE(TagAus(TestDaten.Geburtstag), QDate(1985, 11, 12)); // kept
    }

    // Clicking OKButton from a box runs the box's leave handling first.
    void okNachVerlassen() {
        Maske m = Oeffnen();
        // The focus is already in VornameBox after Oeffnen, so no click is needed before typing.
        QTest::keyClicks(m.VornameBox, QStringLiteral("karl-heinz"));
        // Moving the focus by mouse runs the first-name leave handling, which normalises the name
        // and gives its message.
        QTest::mouseClick(m.NachnameBox, Qt::LeftButton);
        QTest::keyClicks(m.NachnameBox, QStringLiteral("MÜLLER"));
        QTest::mouseClick(m.GeburtstagBox, Qt::LeftButton);
        QTest::keyClicks(m.GeburtstagBox, QStringLiteral("17.1.1980"));
        // Typing a date alone does not fill the sign label.
        QCOMPARE(m.LabelStern->text(), QString());
        // The click leaves the birthday box first (17.1.1980 is in the border zone), then OK fills
        // the sign label.
        QTest::mouseClick(m.OKButton, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), m.OKButton);
        QCOMPARE(m.LabelStern->text(), QStringLiteral("Sternzeichen: Steinbock / Wassermann"));
        QCOMPARE(TestDaten.Vorname, QStringLiteral("Karl-heinz"));
        QCOMPARE(TestDaten.Nachname, QStringLiteral("Müller"));
        // Only the hyphen in the first name is reported; "MÜLLER" becomes "Müller" without a
        // message.
        QCOMPARE(Fake().Texte(), QStringList{VornameMeldung});
        QVERIFY(m.WeiterBottom->isEnabled());
    }

    // Alt + a button's letter acts exactly as a mouse click on the button: the box that has the
    // focus is left first (its leave handling runs), then the button's command.
    void zugriffstaste_data() {
        QTest::addColumn<QString>("box");         // the box typed into last
        QTest::addColumn<QString>("text");        // typed into it
        QTest::addColumn<QStringList>("knoepfe"); // pressed by the mouse, or by Alt + their letters
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<QString>("labelStern");
        QTest::addColumn<bool>("dialog");

        // Buttons are named by object name, and each letter in tasten pairs with the button at the
        // same position.
        const QString grenze = QStringLiteral("Sternzeichen: Steinbock / Wassermann");
        const QStringList ok{QStringLiteral("OKButton")};
        const QStringList weiter{QStringLiteral("WeiterBottom")};
        QTest::newRow("OK from the birthday box, border zone") << "GeburtstagBox"
                                                               << "20.01.1990" << ok << "O"
                                                               << "Berger" << grenze << false;
        // Weiter is enabled by leaving the birthday box: OK leaves it, then Weiter goes on.
        QTest::newRow("OK and Weiter from the birthday box, border zone") << "GeburtstagBox"
                                                                          << "20.01.1990" << (ok + weiter) << "OW"
                                                                          << "Berger" << grenze << true;
        // Weiter alone does not fill the sign label, but it opens the sign dialog.
        QTest::newRow("Weiter after correcting the last name") << "NachnameBox"
                                                               << "schmidt" << weiter << "W"
                                                               << "Schmidt"
                                                               << "" << true;
        // The sign comes from the birthday 12.11.1985 typed earlier in the run.
        QTest::newRow("OK after correcting the last name") << "NachnameBox"
                                                           << "schmidt" << ok << "O"
                                                           << "Schmidt"
                                                           << "Sternzeichen: Skorpion" << false;
    }

    void zugriffstaste() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, knoepfe);
        QFETCH(QString, tasten);
        QFETCH(QString, nachname);
        QFETCH(QString, labelStern);
        QFETCH(bool, dialog);

        // The same steps, ended once by the mouse and once by the access key; what the user can
        // see and what the record holds afterwards.
        const auto durchlauf = [&](bool maus) {
            // Two runs share one test function, and init resets only once, so each run resets for
            // itself.
            FrischerZustand();
            Maske m = Oeffnen();
            QTest::keyClicks(m.VornameBox, QStringLiteral("anna"));
            QTest::keyClick(m.VornameBox, Qt::Key_Tab);
            QTest::keyClicks(m.NachnameBox, QStringLiteral("berger"));
            QTest::keyClick(m.NachnameBox, Qt::Key_Tab);
            QLineEdit* ziel = m.Box(box);
            // When a name box is the target, the birthday is entered and left first so that
            // WeiterBottom is enabled, then the mouse returns to the target box.
            if (ziel != m.GeburtstagBox) {
                QTest::keyClicks(m.GeburtstagBox, QStringLiteral("12.11.1985"));
                QTest::keyClick(m.GeburtstagBox, Qt::Key_Tab);
                QTest::mouseClick(ziel, Qt::LeftButton);
            }
            QTest::keyClicks(ziel, text);
            // Alt plus the letter is sent to the focused widget, as a user's key would be, not to
            // the button.
            for (qsizetype i = 0; i < knoepfe.size(); ++i) {
                if (maus)
                    QTest::mouseClick(Kind<QPushButton>(m.fenster, qPrintable(knoepfe.at(i))), Qt::LeftButton);
                else
                    QTest::keyClick(QApplication::focusWidget(), tasten.at(i).toLatin1(), Qt::AltModifier);
            }
            const QWidget* fokus = QApplication::focusWidget();
            // A snapshot of everything the user can see and the record holds; positions 1, 2, 4
            // and 7 are checked below against the row.
            return QStringList{TestDaten.Vorname,
                               TestDaten.Nachname,
                               TestDaten.Sternzeichen,
                               TagAus(TestDaten.Geburtstag).toString(Qt::ISODate),
                               m.LabelStern->text(),
                               m.LabelDatum->text(),
                               m.WeiterBottom->isEnabled() ? "Weiter frei" : "Weiter grau",
                               Sichtbar(QStringLiteral("DialogSternzeichen")) ? "Dialog" : "kein Dialog",
                               fokus != nullptr ? fokus->objectName() : QString(),
                               Fake().Texte().join(QLatin1Char('|'))};
        };
        const QStringList mitMaus = durchlauf(true);
        const QStringList mitTaste = durchlauf(false);
        // The whole snapshot must match, so focus, messages and dialog state are compared too, not
        // only the record.
        QCOMPARE(mitTaste, mitMaus);
        QCOMPARE(mitTaste.at(1), nachname);
        QCOMPARE(mitTaste.at(4), labelStern);
        QCOMPARE(mitTaste.at(7), QString(dialog ? "Dialog" : "kein Dialog"));
        if (box == QLatin1String("GeburtstagBox"))
            QCOMPARE(mitTaste.at(2), QStringLiteral("Steinbock / Wassermann"));
    }

    // A box never entered hands over its hint; the first-name box was entered at the start.
    void okMitHinweistext() {
        Maske m = Oeffnen();
        QTest::mouseClick(m.OKButton, Qt::LeftButton);
        // The first-name box was emptied when it got the focus and becomes "Niemand", while the
        // last-name hint is taken as it stands.
        QCOMPARE(TestDaten.Vorname, QStringLiteral("Niemand"));
        QCOMPARE(TestDaten.Nachname, QStringLiteral("Nachname"));
        // The sign is empty because no birthday was taken.
        QCOMPARE(m.LabelStern->text(), QStringLiteral("Sternzeichen: "));
        QVERIFY(!m.WeiterBottom->isEnabled()); // OK does not enable it
    }

    // Empty boxes (a read file without names) reach OKButton without a leave handling.
    void okMitLeerenBoxen() {
        Maske m = Oeffnen();
        // The first click puts the focus on OKButton, so the second click leaves no box and skips
        // the leave handling.
        QTest::mouseClick(m.OKButton, Qt::LeftButton);
        TestDaten.DateiGeladen = true;
        TestDaten.Vorname.clear();
        TestDaten.Nachname.clear();
        // Activation with a read file copies the empty names from the record into the boxes.
        m.fenster->Form_Activate();
        QCOMPARE(m.VornameBox->text(), QString());
        QTest::mouseClick(m.OKButton, Qt::LeftButton);
        // This path stores "Niemad" and "ohneNamen", not the "Niemand" and "NoName" of the leave
        // handling, and the boxes stay empty.
        QCOMPARE(TestDaten.Vorname, QStringLiteral("Niemad"));
        QCOMPARE(TestDaten.Nachname, QStringLiteral("ohneNamen"));
        QCOMPARE(m.VornameBox->text(), QString());
        QCOMPARE(m.NachnameBox->text(), QString());
    }

    void weiter() {
        Maske m = Oeffnen();
        // Nonzero values, so that resetting them to 0 is visible.
        TestDaten.StartFrage = 7;
        TestDaten.StartGruppe = 3;
        TabNach(m, m.GeburtstagBox);
        // Leaving the birthday box is what enables WeiterBottom.
        QTest::keyClick(m.GeburtstagBox, Qt::Key_Tab);
        QTest::mouseClick(m.WeiterBottom, Qt::LeftButton);
        // The sign dialog opens and this screen is hidden.
        QVERIFY(Sichtbar(QStringLiteral("DialogSternzeichen")));
        QVERIFY(!m.fenster->isVisible());
        QCOMPARE(TestDaten.StartFrage, 0);
        QCOMPARE(TestDaten.StartGruppe, 0);
    }

    void abbruchBeendet() {
        Maske m = Oeffnen();
        // KeyEnde hides the screen and asks to end exactly once, without a message.
        QTest::mouseClick(m.KeyEnde, Qt::LeftButton);
        QVERIFY(!m.fenster->isVisible());
        QCOMPARE(Fake().BeendenAufrufe, 1);
        QCOMPARE(Fake().Texte(), QStringList{});
    }

    void schliessenBeendet() {
        Maske m = Oeffnen();
        // Unlike the splash, this screen accepts a close and asks to end.
        m.fenster->close();
        QCOMPARE(Fake().BeendenAufrufe, 1);
    }

    // The buttons that open another screen; this one stays visible. Enter on a focused button presses it.
    void andereBildschirme_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("bildschirm");
        QTest::addColumn<bool>("mitEnter");
        QTest::newRow("Info") << "KeyInfo"
                              << "frmInfo" << false;
        QTest::newRow("Info mit Enter") << "KeyInfo"
                                        << "frmInfo" << true;
        QTest::newRow("Datei Einlesen") << "DateilesenBottem"
                                        << "frmDateilesen" << false;
        QTest::newRow("Zur Ausgabe") << "KeyAusgabe"
                                     << "frmAusgabe" << false;
    }
    void andereBildschirme() {
        QFETCH(QString, knopf);
        QFETCH(QString, bildschirm);
        QFETCH(bool, mitEnter);
        Maske m = Oeffnen();
        // Shown by hand because KeyAusgabe is hidden without a read file.
        m.KeyAusgabe->setVisible(true);
        auto* k = Kind<QPushButton>(m.fenster, knopf.toUtf8().constData());
        // Enter on a focused button presses it, which is checked against the mouse path.
        if (mitEnter) {
            k->setFocus(Qt::TabFocusReason);
            QTest::keyClick(k, Qt::Key_Return);
        } else {
            QTest::mouseClick(k, Qt::LeftButton);
        }
        QVERIFY(Sichtbar(bildschirm));
        // The other screen opens beside this one; this one is not hidden.
        QVERIFY(m.fenster->isVisible());
    }

    // Back from the browser after a file was read: activation fills boxes and labels.
    void nachDateiLesenAktiviert() {
        Maske m = Oeffnen();
        // The record as it would be after reading a file.
        TestDaten.DateiGeladen = true;
        TestDaten.Vorname = QStringLiteral("Anna");
        TestDaten.Nachname = QStringLiteral("Berger");
        TestDaten.Geburtstag = DatumAus(QDate(1985, 11, 12));
        TestDaten.GeburtstagDatei = TestDaten.Geburtstag;
        TestDaten.Alter = 36.7f;
        TestDaten.Sternzeichen = QStringLiteral("Skorpion");
        // Another of the program's windows is active, then this one again.
        Bildschirme::Zeigen<frmDateilesen>();
        QVERIFY(QTest::qWaitForWindowActive(Bildschirme::Holen<frmDateilesen>()));
        Bildschirme::Verwerfen<frmDateilesen>();
        m.fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.fenster));
        QVERIFY(!m.KeyAusgabe->isHidden());
        QVERIFY(m.WeiterBottom->isEnabled());
        // After a read file the label uses the stored age, in the format "Alter = 36,7 Jahre", not
        // the computed "Ist Aktuell" form.
        QCOMPARE(m.LabelDatum->text(), QStringLiteral("12.11.1985, Alter = 36,7 Jahre"));
        QCOMPARE(m.LabelStern->text(), QStringLiteral("Sternzeichen: Skorpion"));
        QCOMPARE(m.VornameBox->text(), QStringLiteral("Anna"));
        QCOMPARE(m.NachnameBox->text(), QStringLiteral("Berger"));
        QCOMPARE(m.GeburtstagBox->text(), QStringLiteral("12.11.1985"));

        // Without a read file, activation hides the results button again.
        TestDaten.DateiGeladen = false;
        // Called directly, since only the activation handling is under test here.
        m.fenster->Form_Activate();
        QVERIFY(m.KeyAusgabe->isHidden());
    }

    // Created while a read file is loaded (the browser exists already, so it is not created anew).
    void ladenNachDateiLesen() {
        // The browser is created first, so creating the entry screen does not create it again.
        Bildschirme::Holen<frmDateilesen>();
        TestDaten.DateiGeladen = true;
        TestDaten.Vorname = QStringLiteral("Anna");
        TestDaten.Nachname = QStringLiteral("Berger");
        TestDaten.GeburtstagDatei = DatumAus(QDate(1985, 11, 12));
        // The record is filled before this call, so the screen's loading sees a read file; it is
        // created but not shown.
        frmNamenEingabe* fenster = Bildschirme::Holen<frmNamenEingabe>();
        // Built directly rather than through Oeffnen, which would show the screen and wait for
        // activation.
        Maske m(fenster);
        QVERIFY(!m.KeyAusgabe->isHidden());
        QCOMPARE(m.VornameBox->text(), QStringLiteral("Anna"));
        QCOMPARE(m.NachnameBox->text(), QStringLiteral("Berger"));
        QCOMPARE(m.GeburtstagBox->text(), QStringLiteral("12.11.1985"));
    }
};

VENTREL_TEST_MAIN(TestNamensEingabe)
#include "tst_namenseingabe.moc"
