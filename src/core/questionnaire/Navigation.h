#pragma once

#include "core/record/TestDaten.h"

#include <QString>

struct Katalog;

// What the navigation asks of the screen that shows it. Each call happens at the moment the
// screen has to act, with the position already set.
class NavigationsAnzeige {
public:
    virtual ~NavigationsAnzeige() = default;
    // Shows the page at (FrageNr, GruppenNr).
    virtual void FrageAnzeigen() = 0;
    // A forward move: the back button shows again.
    virtual void ZurueckZeigen() = 0;
    // "Back" on the very first page: the notice that the questions begin here, back button hidden.
    virtual void AnfangErreicht() = 0;
    // The last selected group is done and scored: the end notice, the results, this screen hidden.
    virtual void TestEnde() = 0;
};

// The questionnaire's position and its moves: which page comes next or before, which groups are
// marked deselected, which statements of groups 3 and 4 are skipped, and when the test ends.
class FragenNavigation {
public:
    FragenNavigation(TestDatenSatz& daten, const Katalog& katalog, NavigationsAnzeige& anzeige);

    // Page within the group: 0 the header, 1..23 (group 0) or 1..38 (groups 1..4) a question.
    int FrageNr = 0;
    // Group shown: 0 psychosomatic, 1..4 the statement groups, 5 past the last group.
    int GruppenNr = 0;
    // 0 after load: the first GrupAktiv stays on the group it starts from.
    int ErsteGruppeGezeigt = 0;

    // Antworten[FrageNr][GruppenNr], the cell an answer of the page shown goes to.
    QString& AntwortZelle();

    // Chooses the next selected group, marking deselected ones "Abgewählt", and shows its header
    // page; shows nothing when no selected group is left (GruppenNr is then 5).
    void GrupAktiv();
    // Moves to the next page, skipping statements of groups 3 and 4 that groups 1 and 2 rated low
    // in a whole test; finishes groups and, past the last one, the test.
    void PlusRecord();
    // Moves to the previous page: from a header to the last question of the group before, in
    // groups 3 and 4 past every statement rated low.
    void FrageZurueck();
    // Ends the group at once: "Abbruch" in every empty cell from this page on, then the next page.
    void GruppeAbbrechen();

    // "Frage Nr. 5 / 38", "Frage Nr. 3 / 23".
    QString FragenNrText() const;
    // "Gruppen Nr. 2 / 4".
    QString GruppenNrText() const;
    // The essence display of the page shown: the essence of a statement, or the essences of a
    // psychosomatic question.
    QString BluetenText() const;

private:
    TestDatenSatz& m_daten;
    const Katalog& m_katalog;
    NavigationsAnzeige& m_anzeige;
};
