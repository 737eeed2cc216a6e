/*
 * Turns a stored answer word back into its AntwortArt by exact comparison with the table's words.
 */
#include "core/questionnaire/AntwortTabelle.h"

std::optional<AntwortArt> AntwortZuWort(const QString& wort) {
    // Built once on the first call; index i holds row i's word, so the index found is the enum
    // value.
    static const std::array<QString, AntwortTabelle.size()> Woerter = [] {
        std::array<QString, AntwortTabelle.size()> woerter;
        for (std::size_t i = 0; i < AntwortTabelle.size(); ++i)
            woerter[i] = QString::fromUtf8(AntwortTabelle[i].Wort);
        return woerter;
    }();
    for (std::size_t i = 0; i < Woerter.size(); ++i)
        if (wort == Woerter[i])
            return static_cast<AntwortArt>(i);
    return std::nullopt;
}
