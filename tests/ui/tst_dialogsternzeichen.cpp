/*
 * Tests the zodiac dialog. Each test opens it through Oeffnen from a fresh record with a given
 * sign and stale group flags, then checks the dialog's boxes and what it writes back to TestDaten.
 * It covers the split sign fields on opening, the box logic, the group flags, and the result after
 * OK: the chosen sign and 20 points in column 5 of the chosen sign's essences. Closing with OK, by
 * mouse or key, removes the dialog and leaves frmDocument shown. Data-driven slots read their rows
 * from the matching _data slot.
 */
#include "TestHilfe.h"

#include "core/record/TestDaten.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/DialogSternzeichen.h"
#include "ui/screens/frmDocument.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Essences that get zodiac points, per sign used below.
const QList<int> Steinbock{1, 21, 22, 24, 27, 32, 38};
// Steinbock and Wassermann share no essence, so their union in ok_data has 4 + 7 = 11 entries.
const QList<int> Wassermann{3, 6, 18, 34};
const QList<int> Loewe{3, 14, 15, 29};

// Walks the essences in rising order and keeps each with nonzero points in column 5, so the result
// is sorted and can be compared directly with the sorted lists in ok_data.
QList<int> MitSternpunkten() {
    QList<int> blueten;
    for (int e = 1; e <= AnzahlBlueten; ++e)
        if (TestDaten.Punkte[e][5] != 0)
            blueten.append(e);
    return blueten;
}

// Appends the essences of b missing from a and sorts the result, because QCOMPARE on lists checks
// order too. For Steinbock and Wassermann this gives 1, 3, 6, 18, 21, 22, 24, 27, 32, 34, 38.
QList<int> Vereinigt(QList<int> a, const QList<int>& b) {
    for (int e : b)
        if (!a.contains(e))
            a.append(e);
    std::sort(a.begin(), a.end());
    return a;
}
} // namespace

class TstDialogSternzeichen : public QObject {
    Q_OBJECT

    DialogSternzeichen* Oeffnen(const QString& sternzeichen) {
        FrischerZustand();
        // Set before showing because the split fields and box states checked in oeffnen are
        // already in place when Zeigen returns.
        TestDaten.Sternzeichen = sternzeichen;
        TestDaten.GruppeAktiv = {true, true, true, true, true, true}; // left over from an earlier test
        return Bildschirme::Zeigen<DialogSternzeichen>();
    }

    // QVERIFY2 here leaves only this helper on failure, so the calling test carries on.
    static void Klicken(QWidget* dialog, const QString& name) {
        auto* knopf = dialog->findChild<QAbstractButton*>(name);
        QVERIFY2(knopf != nullptr, qPrintable(name));
        // Clicks 8 pixels from the left edge at half height, so the click lands on a check box's
        // indicator rather than on empty space right of a short label.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
    }

private Q_SLOTS:
    void oeffnen_data() {
        QTest::addColumn<QString>("sternzeichen");
        QTest::addColumn<QString>("stern1");
        QTest::addColumn<QString>("stern2");
        QTest::addColumn<int>("trenner");
        QTest::addColumn<QString>("ueberschrift");
        QTest::addColumn<bool>("ohne");
        QTest::addColumn<bool>("stern1An");
        QTest::addColumn<bool>("stern1Frei");
        QTest::addColumn<bool>("zweiZeichen");

        // A border sign is split into both halves with separator 2, and the heading then names no
        // sign.
        QTest::newRow("Grenzbereich") << "Steinbock / Wassermann"
                                      << "Steinbock"
                                      << "Wassermann" << 2 << "Ihr Sternzeichen: " << false << true << true << true;
        QTest::newRow("ein Zeichen") << "Löwe"
                                     << "Löwe"
                                     << "" << 0 << "Ihr Sternzeichen: Löwe" << false << true << true << false;
        // Only "kein Sternzeichen" starts with CheckOhne checked and CheckStern1 unchecked and
        // disabled.
        QTest::newRow("kein Sternzeichen")
            << "kein Sternzeichen"
            << "kein Sternzeichen"
            << "" << 0 << "Ihr Sternzeichen: kein Sternzeichen" << true << false << false << false;
        // An empty sign splits into empty fields but still leaves CheckStern1 checked and enabled.
        QTest::newRow("leer") << ""
                              << ""
                              << "" << 0 << "Ihr Sternzeichen: " << false << true << true << false;
    }

    void oeffnen() {
        QFETCH(QString, sternzeichen);
        QFETCH(QString, stern1);
        QFETCH(QString, stern2);
        QFETCH(int, trenner);
        QFETCH(QString, ueberschrift);
        QFETCH(bool, ohne);
        QFETCH(bool, stern1An);
        QFETCH(bool, stern1Frei);
        QFETCH(bool, zweiZeichen);

        DialogSternzeichen* dialog = Oeffnen(sternzeichen);
        QCOMPARE(TestDaten.Sternzeichen1, stern1);
        QCOMPARE(TestDaten.Sternzeichen2, stern2);
        QCOMPARE(TestDaten.SternTrenner, trenner);
        QCOMPARE(Kind<QLabel>(dialog, "lbSternzeichen")->text(), ueberschrift);
        QCOMPARE(Kind<QCheckBox>(dialog, "CheckOhne")->isChecked(), ohne);
        auto* checkStern1 = Kind<QCheckBox>(dialog, "CheckStern1");
        QCOMPARE(checkStern1->text(), QStringLiteral("Wertung Sternzeichen 1: ") + stern1);
        QCOMPARE(checkStern1->isChecked(), stern1An);
        QCOMPARE(checkStern1->isEnabled(), stern1Frei);
        auto* checkStern2 = Kind<QCheckBox>(dialog, "CheckStern2");
        QCOMPARE(checkStern2->isVisible(), zweiZeichen);
        // CheckStern2 always opens unchecked, even when a second sign exists.
        QVERIFY(!checkStern2->isChecked());
        // This label has two spaces before the sign, unlike CheckStern1's single space.
        QCOMPARE(checkStern2->text(), QStringLiteral("Wertung Sternzeichen 2:  ") + stern2);
        QCOMPARE(Kind<QLabel>(dialog, "Label1")->isVisible(), zweiZeichen);

        // The whole test is chosen, the single groups are not, whatever an earlier test left.
        QVERIFY(Kind<QCheckBox>(dialog, "CheckAlles")->isChecked());
        for (int g = 0; g < 5; ++g)
            QVERIFY(!TestDaten.GruppeAktiv[g]);
        QVERIFY(TestDaten.GruppeAktiv[5]);
        // The dialog's focus widget is OK on opening, so Enter presses it without a click (see
        // okPerTastatur).
        QCOMPARE(dialog->focusWidget(), Kind<QPushButton>(dialog, "OKButton"));
    }

    void fensterUndSteuerelemente() {
        DialogSternzeichen* dialog = Oeffnen(QStringLiteral("Löwe"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Sternzeichenzuordnung"));
        // Without close or min/max buttons in the title bar, close() below is the only route, and
        // it must return false.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // Closing is refused: OK is the only way on.
        QVERIFY(!dialog->close());
        QVERIFY(dialog->isVisible());

        auto* ok = Kind<QPushButton>(dialog, "OKButton");
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
        QCOMPARE(ok->toolTip(), QStringLiteral("Weiter [O]"));
        for (const char* name : {"CheckOhne", "CheckStern1", "CheckStern2"})
            QCOMPARE(Kind<QCheckBox>(dialog, name)->toolTip(), QStringLiteral("An- oder abwählen"));
        // Each group box names the header its statements show.
        QCOMPARE(Kind<QCheckBox>(dialog, "CheckGruppe2")->text(),
                 QStringLiteral("Gruppe 2 (Fragen über Schwierigkeiten und Eigenheiten)"));
        QCOMPARE(Kind<QCheckBox>(dialog, "CheckGruppe3")->text(), QStringLiteral("Gruppe 3 (Ich und meine Umwelt)"));

        // Tab walks OK, the zodiac boxes, the psychosomatic box, the whole test and groups 1 to 4.
        QStringList reihe;
        QWidget* w = ok;
        // Ten steps from OK must come back to OK, so the chain holds nine focusable visible
        // widgets. CheckStern2 is hidden for Löwe, and the inner loop skips it like any NoFocus
        // widget. The loop ends because OK itself qualifies.
        for (int i = 0; i < 10; ++i) {
            reihe.append(w->objectName());
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(dialog))
                w = w->nextInFocusChain();
        }
        QCOMPARE(reihe, QStringList({"OKButton", "CheckOhne", "CheckStern1", "CheckPycho", "CheckAlles", "CheckGruppe1",
                                     "CheckGruppe2", "CheckGruppe3", "CheckGruppe4", "OKButton"}));
    }

    void ok_data() {
        QTest::addColumn<QString>("sternzeichen");
        QTest::addColumn<QStringList>("klicks");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QList<int>>("punkte");

        const QString grenze = QStringLiteral("Steinbock / Wassermann");
        // Checking CheckStern2 next to the preset CheckStern1 keeps the full border sign, and both
        // signs' essences get points.
        QTest::newRow("beide Zeichen") << grenze << QStringList{"CheckStern2"} << grenze
                                       << Vereinigt(Steinbock, Wassermann);
        QTest::newRow("nur das erste") << grenze << QStringList{} << "Steinbock" << Steinbock;
        QTest::newRow("nur das zweite") << grenze << QStringList{"CheckStern1", "CheckStern2"} << "Wassermann"
                                        << Wassermann;
        // CheckOhne clears both sign boxes, so no essence gets points.
        QTest::newRow("Grenzbereich ohne")
            << grenze << QStringList{"CheckStern2", "CheckOhne"} << "kein Sternzeichen" << QList<int>{};
        QTest::newRow("Löwe") << "Löwe" << QStringList{} << "Löwe" << Loewe;
        QTest::newRow("Löwe ohne") << "Löwe" << QStringList{"CheckOhne"} << "kein Sternzeichen" << QList<int>{};
        // With no box left checked, the sign becomes empty and no points are given.
        QTest::newRow("Löwe abgewählt") << "Löwe" << QStringList{"CheckStern1"} << "" << QList<int>{};
        // Checking CheckStern1 again after CheckOhne clears CheckOhne, so Löwe scores as if
        // nothing happened.
        QTest::newRow("Löwe, ohne, dann doch") << "Löwe" << QStringList{"CheckOhne", "CheckStern1"} << "Löwe" << Loewe;
        QTest::newRow("kein Sternzeichen")
            << "kein Sternzeichen" << QStringList{} << "kein Sternzeichen" << QList<int>{};
        // Clicking the already checked CheckOhne unchecks it, yet the result stays "kein
        // Sternzeichen", since CheckStern1 is disabled.
        QTest::newRow("kein Sternzeichen abgewählt")
            << "kein Sternzeichen" << QStringList{"CheckOhne"} << "kein Sternzeichen" << QList<int>{};
        // An empty sign yields the text "Fehler" and no points.
        QTest::newRow("leer") << "" << QStringList{} << "Fehler" << QList<int>{};
    }

    void ok() {
        QFETCH(QString, sternzeichen);
        QFETCH(QStringList, klicks);
        QFETCH(QString, ergebnis);
        QFETCH(QList<int>, punkte);

        DialogSternzeichen* dialog = Oeffnen(sternzeichen);
        for (const QString& name : klicks)
            Klicken(dialog, name);
        Klicken(dialog, QStringLiteral("OKButton"));

        QCOMPARE(TestDaten.Sternzeichen, ergebnis);
        // Both the set of scored essences and each value are checked, so points given outside the
        // sign's list also fail the test.
        QCOMPARE(MitSternpunkten(), punkte);
        for (int e : punkte)
            QCOMPARE(TestDaten.Punkte[e][5], 20);
        // Processes pending deferred deletions, so a dialog removed with deleteLater is really
        // gone before Vorhanden is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Bildschirme::Vorhanden<DialogSternzeichen>());
        QVERIFY(Bildschirme::Holen<frmDocument>()->isVisible());
        QVERIFY(!Bildschirme::Holen<frmNamenEingabe>()->isVisible());
    }

    // OK has the focus, with its focus frame shown, when the dialog opens: Enter presses it, as
    // Space and its access key do.
    void okPerTastatur_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mod");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0;
        // Key_Enter comes from the keypad, so it is sent with KeypadModifier as a real keypad
        // press would be.
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << 0;
        QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier);
    }

    void okPerTastatur() {
        QFETCH(int, taste);
        QFETCH(int, mod);
        DialogSternzeichen* dialog = Oeffnen(QStringLiteral("Löwe"));
        // Key events go to the active window, so the test waits for activation before checking
        // focus and sending the key.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), Kind<QPushButton>(dialog, "OKButton"));
        QVERIFY(dialog->testAttribute(Qt::WA_KeyboardFocusChange));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste), Qt::KeyboardModifiers(mod));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Bildschirme::Vorhanden<DialogSternzeichen>());
        QVERIFY(Bildschirme::Holen<frmDocument>()->isVisible());
        QCOMPARE(TestDaten.Sternzeichen, QStringLiteral("Löwe"));
    }

    void sternzeichenKaesten() {
        DialogSternzeichen* dialog = Oeffnen(QStringLiteral("Steinbock / Wassermann"));
        auto* ohne = Kind<QCheckBox>(dialog, "CheckOhne");
        auto* stern1 = Kind<QCheckBox>(dialog, "CheckStern1");
        auto* stern2 = Kind<QCheckBox>(dialog, "CheckStern2");
        // After this click both sign boxes are checked; CheckOhne then clears them both.
        Klicken(dialog, QStringLiteral("CheckStern2"));
        Klicken(dialog, QStringLiteral("CheckOhne"));
        QVERIFY(ohne->isChecked() && !stern1->isChecked() && !stern2->isChecked());
        // Checking a sign clears CheckOhne but does not bring back CheckStern1.
        Klicken(dialog, QStringLiteral("CheckStern2"));
        QVERIFY(!ohne->isChecked() && !stern1->isChecked() && stern2->isChecked());
        // Unchecking changes nothing else: all three may end up unchecked.
        Klicken(dialog, QStringLiteral("CheckStern2"));
        QVERIFY(!ohne->isChecked() && !stern1->isChecked() && !stern2->isChecked());
    }

    void gruppenKaesten_data() {
        QTest::addColumn<QStringList>("klicks");
        QTest::addColumn<QList<bool>>("flaggen");
        QTest::addColumn<bool>("allesFrei");
        QTest::addColumn<bool>("allesAn");

        // Flag 0 follows CheckPycho, flags 1 to 4 the group boxes and flag 5 the whole test, as
        // these rows show.
        QTest::newRow("nur Gruppe 2") << QStringList{"CheckGruppe2"}
                                      << QList<bool>{false, false, true, false, false, false} << false << true;
        // Once a group or CheckPycho is clicked, CheckAlles is disabled but stays checked while
        // flag 5 is false, even after the group is unchecked again.
        QTest::newRow("Gruppe 1 an und ab") << QStringList{"CheckGruppe1", "CheckGruppe1"}
                                            << QList<bool>{false, false, false, false, false, false} << false << true;
        QTest::newRow("Pycho und Gruppe 4") << QStringList{"CheckPycho", "CheckGruppe4"}
                                            << QList<bool>{true, false, false, false, true, false} << false << true;
        QTest::newRow("ganzer Test ab und an") << QStringList{"CheckAlles", "CheckAlles"}
                                               << QList<bool>{false, false, false, false, false, true} << true << true;
        // Clicking only CheckAlles keeps flag 5 set whether the box ends checked or not.
        QTest::newRow("ganzer Test ab") << QStringList{"CheckAlles"}
                                        << QList<bool>{false, false, false, false, false, true} << true << false;
    }

    void gruppenKaesten() {
        QFETCH(QStringList, klicks);
        QFETCH(QList<bool>, flaggen);
        QFETCH(bool, allesFrei);
        QFETCH(bool, allesAn);

        DialogSternzeichen* dialog = Oeffnen(QStringLiteral("Löwe"));
        for (const QString& name : klicks)
            Klicken(dialog, name);
        auto* alles = Kind<QCheckBox>(dialog, "CheckAlles");
        QCOMPARE(alles->isEnabled(), allesFrei);
        QCOMPARE(alles->isChecked(), allesAn);
        // All six flags are compared, so a click that changes a second group fails here.
        for (int g = 0; g < 6; ++g)
            QCOMPARE(TestDaten.GruppeAktiv[g], flaggen[g]);
        // OK leaves the flags as the boxes set them; the questionnaire reads them.
        Klicken(dialog, QStringLiteral("OKButton"));
        QVERIFY(Bildschirme::Holen<frmDocument>()->isVisible());
    }
};

VENTREL_TEST_MAIN(TstDialogSternzeichen)
#include "tst_dialogsternzeichen.moc"
