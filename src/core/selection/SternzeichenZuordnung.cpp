/*
 * Maps a zodiac sign name to its essences and writes SternzeichenPunkte into column 5 of each
 * essence's row of Punkte. It finds the sign by a linear search of a fixed twelve-entry table,
 * comparing whole names.
 */
#include "core/selection/SternzeichenZuordnung.h"

#include <array>
#include <initializer_list>

namespace {

// One sign: its name as UTF-16 text, compared whole, and the essence numbers, which are used
// directly as row indices of Punkte.
struct ZeichenEintrag {
    const char16_t* name;
    std::initializer_list<int> blueten;
};

// The essences of each sign, compared in this order.
const std::array<ZeichenEintrag, 12> ZeichenTabelle{{
    {u"Wassermann", {3, 6, 18, 34}},
    {u"Fische", {2, 4, 9, 16, 21, 24, 27}},
    {u"Widder", {7, 15, 18, 31}},
    {u"Stier", {3, 7, 8, 15, 20, 37}},
    {u"Zwillinge", {18, 28}},
    {u"Krebs", {1, 2, 8, 15, 16, 20, 38}},
    {u"Löwe", {3, 14, 15, 29}},
    {u"Jungfrau", {10, 19, 24, 32}},
    {u"Waage", {1, 4, 5, 14, 28}},
    {u"Skorpion", {8, 10, 11, 15, 22, 31, 32}},
    {u"Schütze", {3, 9, 11, 31}},
    {u"Steinbock", {1, 21, 22, 24, 27, 32, 38}},
}};

} // namespace

void SternzeichenZuordnung(QString& Stern, TestDatenSatz& daten) {
    for (const ZeichenEintrag& zeichen : ZeichenTabelle) {
        if (Stern != QStringView(zeichen.name))
            continue;
        // This assigns rather than adds. Weighting a sign twice, or two signs sharing an essence
        // (Wassermann and Stier both hold 3), leaves exactly 20 in that cell.
        for (int e : zeichen.blueten)
            daten.Punkte[e][5] = SternzeichenPunkte;
        return;
    }
    // Reached only when no table name matched exactly; nothing in Punkte has been changed.
    Stern = QStringLiteral("Fehler");
}
