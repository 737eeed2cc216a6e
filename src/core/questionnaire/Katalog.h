#pragma once

#include "core/record/TestDaten.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>

// Psychosomatic questions 1..23 in column 0 of FrageText, statement groups 1..4 in columns 1..4.
inline constexpr int PsychoFragen = 23;
inline constexpr int FrageGruppen = 6;
inline constexpr int PsychoSpalten = 29;
// Value of an assigned cell of PsychoBlueten.
inline constexpr std::uint8_t PsychoZuordnung = 200;

// The questionnaire's catalogue: names, question texts and the essences of each psychosomatic
// question. Filled by KatalogLaden and read by plain index afterwards.
struct Katalog {
    // German names, [1..38]; [0] stays empty.
    std::array<QString, Zeilen> BluetenNamenDeutsch{};
    // [question][group]: [0][g] the header of group g, [1..23][0] the psychosomatic questions,
    // [1..38][1..4] the statements (statement n belongs to essence n); everything else empty.
    std::array<std::array<QString, FrageGruppen>, Zeilen> FrageText{};
    // [essence][psychosomatic question]: PsychoZuordnung where the essence belongs to the question,
    // else 0. Only rows 1..38 and columns 1..23 are ever set.
    std::array<std::array<std::uint8_t, PsychoSpalten>, Zeilen> PsychoBlueten{};
};

// Fills the catalogue. Writes the English names into BluetenNamen 1..38 of the record first,
// every time, overwriting names a result file may have brought.
void KatalogLaden(Katalog& katalog, TestDatenSatz& daten);

// Reads the statement data (the format is described at the top of Aussagen.txt) into columns
// 1..4 of FrageText. Returns one message per fault found: a line it cannot read, a number or an
// essence name out of place, a statement given twice, a missing or over-long statement. The
// statements it could read are stored even when there are faults.
QStringList AussagenLesen(QStringView text, Katalog& katalog);

// The page text as the question box shows it: a group's header keeps its stored blanks, but the
// group mark and the title stand on lines of their own, whatever the font's widths. Other texts
// are returned as they are.
QString KopfAnzeige(const QString& text);

// The statement data compiled into the program, as UTF-8 text.
QString AussagenDaten();

// Longest statement text the question box takes.
inline constexpr int AussageHoechstLaenge = 158;
