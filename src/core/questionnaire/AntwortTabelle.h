#pragma once

#include <QString>
#include <QtCore/qnamespace.h>

#include <array>
#include <cstddef>
#include <optional>

// The five answers of the questionnaire in the order of their buttons: what the answer button
// shows, the word stored in the record and in the result file, the divisor the scoring divides
// the points by, and the heading of its column in the information window's points matrix. The
// questionnaire screen, the scoring and the information texts all read this one table.
struct Antwort {
    const char* Wort;       // stored in Antworten and in the result file
    const char* Knopf;      // object name of its button
    const char* Text;       // the button's caption, with its Alt key
    const char* Tipp;       // the button's tooltip
    int Taste;              // its plain key
    int Taste2;             // a second plain key (0: none)
    const char* MatrixKopf; // heading of its column in the points matrix
    int Teiler;             // points are divided by it; 0: the answer scores nothing
};

enum class AntwortArt : std::size_t { Akut, Ja, Manchmal, Weissnicht, Nein };

inline constexpr std::array<Antwort, 5> AntwortTabelle{{
    {"Akut", "KeyAkut", "&Akut / Problem", "Ihr Hauptproblem [A]", Qt::Key_A, 0, "Akut", 10},
    {"Ja", "KeyJa", "&Ja oder Oft", "Zutreffende Frage oder trifft  oft zu [J]", Qt::Key_J, Qt::Key_O, "Ja/Oft", 15},
    {"Manchmal", "KeyManchmal", "&Manchmal", "Kommt vor oder Gelegendlich zutreffend [M]", Qt::Key_M, 0, "Manchmal",
     25},
    {"Weißnicht", "KeyWeißnicht", "&Weiß nicht", "Vielleicht Wichtig oder möglicherweise der Fall [W]", Qt::Key_W, 0,
     "Weisnicht", 60},
    {"Nein", "KeyNein", "&Nein", "Nicht wichtig, nicht treffend [N]", Qt::Key_N, 0, "Nein", 0},
}};

constexpr const Antwort& AntwortZeile(AntwortArt art) {
    return AntwortTabelle[static_cast<std::size_t>(art)];
}

// The word an answer stores.
inline QString AntwortWort(AntwortArt art) {
    return QString::fromUtf8(AntwortZeile(art).Wort);
}

// The answer whose stored word this is, compared exactly; none for every other content (empty,
// the markers "Übergangen", "Zurück", "Abbruch", "Abgewählt", "Unwichtig", "-Frei-").
std::optional<AntwortArt> AntwortZuWort(const QString& wort);
