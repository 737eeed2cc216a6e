#include "core/questionnaire/Bewertung.h"

#include "core/questionnaire/AntwortTabelle.h"

#include <array>
#include <cmath>

namespace {

// Group divisors of groups 1..4; a group's base value is 6000 divided by its divisor.
constexpr std::array<int, 6> Gruppenteiler{0, 10, 13, 17, 24, 0};

constexpr double GruppenBasis = 6000.0;

// The points always lie clear of a half, so rounding to the nearest integer is unambiguous.
std::uint16_t Gerundet(double wert) {
    return static_cast<std::uint16_t>(std::lround(wert));
}

} // namespace

std::optional<int> AntwortTeiler(const QString& antwort) {
    const std::optional<AntwortArt> art = AntwortZuWort(antwort);
    if (!art || AntwortZeile(*art).Teiler == 0)
        return std::nullopt;
    return AntwortZeile(*art).Teiler;
}

int PsychoPunkte(int teiler) {
    return Gerundet(static_cast<double>(PsychoZuordnung) / teiler);
}

int GruppenPunkte(int gruppe, int teiler) {
    return Gerundet(GruppenBasis / Gruppenteiler[gruppe] / teiler);
}

void Bewertung(TestDatenSatz& daten, const Katalog& katalog) {
    for (int n = PsychoFragen + 1; n <= AnzahlBlueten; ++n)
        daten.Antworten[n][0] = QStringLiteral("-Frei-");
    if (!daten.GruppeAktiv[0])
        for (int n = 0; n <= PsychoFragen; ++n)
            daten.Antworten[n][0] = QStringLiteral("Abgewählt");

    // The psychosomatic sums are held in full: essence 23 belongs to 16 questions and can reach
    // 320, more than a byte holds, and the cells are wide enough for it.
    for (int i = 1; i <= AnzahlBlueten; ++i)
        daten.Punkte[i][0] = 0;
    for (int n = 1; n <= PsychoFragen; ++n) {
        const auto d = AntwortTeiler(daten.Antworten[n][0]);
        if (!d)
            continue;
        for (int i = 1; i <= AnzahlBlueten; ++i)
            daten.Punkte[i][0] = Gerundet(static_cast<double>(katalog.PsychoBlueten[i][n]) / *d + daten.Punkte[i][0]);
    }

    for (int g = 1; g <= LetzteGruppe; ++g) {
        for (int i = 1; i <= AnzahlBlueten; ++i) {
            const auto d = AntwortTeiler(daten.Antworten[i][g]);
            daten.Punkte[i][g] = d ? static_cast<std::uint16_t>(GruppenPunkte(g, *d)) : 0;
        }
    }
}

bool IstRelevant(const TestDatenSatz& daten, int n) {
    return daten.Punkte[n][1] + daten.Punkte[n][2] >= 30;
}
