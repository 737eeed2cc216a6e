/*
 * Moves a questionnaire position through the record's answer grid, FrageNr and GruppenNr picking
 * the cell. PlusRecord advances, hands group changes to GrupAktiv and scores the record when group
 * 3 starts and when the last group is passed; FrageZurueck steps back and GruppeAbbrechen closes a
 * group early. Page changes end in calls to the NavigationsAnzeige.
 */
#include "core/questionnaire/Navigation.h"

#include "core/questionnaire/Bewertung.h"
#include "core/questionnaire/Katalog.h"

namespace {
// Last statement of a group; also the row every column of Antworten ends with.
constexpr int LetzteAussage = 38;
constexpr int LetztePsychoFrage = 23;
constexpr int HinterLetzterGruppe = LetzteGruppe + 1;
} // namespace

// Holds references only: the record, catalogue and display must outlive the navigation.
FragenNavigation::FragenNavigation(TestDatenSatz& daten, const Katalog& katalog, NavigationsAnzeige& anzeige)
    : m_daten(daten), m_katalog(katalog), m_anzeige(anzeige) {}

QString& FragenNavigation::AntwortZelle() {
    return m_daten.Antworten[FrageNr][GruppenNr];
}

void FragenNavigation::GrupAktiv() {
    if (m_daten.GruppeAktiv[GanzerTest]) {
        for (int g = 0; g < GanzerTest; ++g)
            m_daten.GruppeAktiv[g] = true;
    }
    // After load with group 0 deselected, column 0 gets "Abgewählt" and the first pass only sets
    // ErsteGruppeGezeigt; the second pass moves to group 1 and shows its header if it is selected.
    // Cells already answered keep their content.
    while (GruppenNr < HinterLetzterGruppe) {
        if (!m_daten.GruppeAktiv[GruppenNr]) {
            for (int i = 0; i <= LetzteAussage; ++i) {
                QString& zelle = m_daten.Antworten[i][GruppenNr];
                if (zelle.isEmpty())
                    zelle = QStringLiteral("Abgewählt");
            }
            FrageNr = 0;
        }
        if (ErsteGruppeGezeigt == 1)
            ++GruppenNr;
        else
            ErsteGruppeGezeigt = 1;
        if (GruppenNr > LetzteGruppe)
            break;
        if (m_daten.GruppeAktiv[GruppenNr]) {
            m_anzeige.FrageAnzeigen();
            return;
        }
    }
}

void FragenNavigation::PlusRecord() {
    m_anzeige.ZurueckZeigen();
    if (FrageNr < LetzteAussage + 1) {
        ++FrageNr;
        if (GruppenNr > 2) {
            // Scores groups 1 and 2 just before group 3's first statement, so IstRelevant sees
            // their current points.
            if (GruppenNr == 3 && FrageNr == 1)
                Bewertung(m_daten, m_katalog);
            if (FrageNr < LetzteAussage + 1) {
                // Only in a whole test; each statement skipped here is marked "Unwichtig".
                while (m_daten.GruppeAktiv[GanzerTest] && FrageNr < LetzteAussage && !IstRelevant(m_daten, FrageNr)) {
                    AntwortZelle() = QStringLiteral("Unwichtig");
                    ++FrageNr;
                }
            }
        }
        // Group 0 ends after question 23, groups 1..4 after statement 38; GrupAktiv then picks and
        // shows the next header.
        if ((FrageNr > LetzteAussage && GruppenNr < HinterLetzterGruppe) ||
            (FrageNr > LetztePsychoFrage && GruppenNr == 0)) {
            FrageNr = 0;
            GrupAktiv();
        }
        if (FrageNr <= LetzteAussage)
            m_anzeige.FrageAnzeigen();
    }
    // GrupAktiv found no selected group left: the position goes back to the last page, the record
    // is scored once more and the test ended.
    if (GruppenNr > LetzteGruppe) {
        GruppenNr = LetzteGruppe;
        FrageNr = LetzteAussage;
        Bewertung(m_daten, m_katalog);
        m_anzeige.TestEnde();
    }
}

void FragenNavigation::FrageZurueck() {
    if (FrageNr == 0 && GruppenNr > 1) {
        --GruppenNr;
        FrageNr = LetzteAussage + 1;
    } else if (FrageNr == 0 && GruppenNr == 1) {
        GruppenNr = 0;
        FrageNr = LetztePsychoFrage + 1;
    } else if (FrageNr == 0 && GruppenNr == 0) {
        m_anzeige.AnfangErreicht();
    }
    if (FrageNr >= 1 && FrageNr <= LetzteAussage + 1)
        --FrageNr;
    if (GruppenNr > 2) {
        // This skipping runs without checking the whole-test flag and stops at statement 1.
        while (FrageNr > 1 && !IstRelevant(m_daten, FrageNr))
            --FrageNr;
    }
    m_anzeige.FrageAnzeigen();
}

void FragenNavigation::GruppeAbbrechen() {
    // Includes the page shown; FrageNr 38 then makes PlusRecord pass the group's end.
    for (int i = FrageNr; i <= LetzteAussage; ++i) {
        QString& zelle = m_daten.Antworten[i][GruppenNr];
        if (zelle.isEmpty())
            zelle = QStringLiteral("Abbruch");
    }
    FrageNr = LetzteAussage;
    PlusRecord();
}

QString FragenNavigation::FragenNrText() const {
    const int letzte = GruppenNr == 0 ? LetztePsychoFrage : LetzteAussage;
    return QStringLiteral("Frage Nr. %1 / %2").arg(FrageNr).arg(letzte);
}

QString FragenNavigation::GruppenNrText() const {
    return QStringLiteral("Gruppen Nr. %1 / %2").arg(GruppenNr).arg(LetzteGruppe);
}

QString FragenNavigation::BluetenText() const {
    if (GruppenNr != 0) {
        // After KatalogLaden this reads "Blüten Nr. 1 Agrimony    / Odermennig", the English name
        // keeping its padding.
        return QStringLiteral("Blüten Nr. %1 %2/ %3")
            .arg(FrageNr)
            .arg(m_daten.BluetenNamen[FrageNr], m_katalog.BluetenNamenDeutsch[FrageNr]);
    }
    QString text = QStringLiteral("Blüten Nr.  ");
    // Keeps the column index inside PsychoBlueten; a header page (FrageNr 0) finds no marks in
    // column 0 and shows the prefix alone.
    if (FrageNr >= PsychoSpalten)
        return text;
    for (int i = 1; i <= AnzahlBlueten; ++i) {
        if (m_katalog.PsychoBlueten[i][FrageNr] != 0)
            text += QStringLiteral("%1;  ").arg(i);
    }
    return text;
}
