/*
 * Turns the birthday box's text into record values. DatumFiltern screens the text at each key
 * press, and GeburtstagUebernehmen reads the date, refuses one after the test date, then sets
 * Geburtstag, Sternzeichen (from the month and day table) and Alter. It returns the caption and
 * any message for the screen. Nothing here touches widgets: the caller applies the returned text,
 * caret, beeps and message.
 */
#include "core/person/Geburtstag.h"

#include "core/record/Regional.h"

#include <array>

QString DatumMeldung() {
    return QStringLiteral("Kein gültiges Datum eingeben!, Bitte Tag und Monat 2 stellig, und Jahr 4 stellig eingeben. "
                          "z.B.(12.11.1985)");
}

namespace {

// The full stop, the slash and the digits: character codes 46 to 57.
bool ErlaubtImDatum(QChar zeichen) {
    return zeichen.unicode() >= 46 && zeichen.unicode() <= 57;
}

constexpr int MaxDatumLaenge = 10;

} // namespace

DatumFilterErgebnis DatumFiltern(const QString& text, int caret) {
    DatumFilterErgebnis ergebnis{text, caret, 0, false};
    qsizetype letzterFalscher = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!ErlaubtImDatum(text.at(i))) {
            ++ergebnis.Piepser;
            letzterFalscher = i;
        }
    }
    // Each wrong character beeps, but only one is removed per call. "12a.b1" gives two beeps,
    // drops the "b" at index 4, puts the caret there and leaves "12a.1". Over ten characters, the
    // last one is cut instead and the caret goes to the end, even where wrong characters remain.
    if (text.size() > MaxDatumLaenge) {
        ergebnis.Text = text.left(text.size() - 1);
        ergebnis.Caret = static_cast<int>(ergebnis.Text.size());
        ergebnis.Geaendert = true;
    } else if (letzterFalscher >= 0) {
        ergebnis.Text = QString(text).remove(letzterFalscher, 1);
        ergebnis.Caret = static_cast<int>(letzterFalscher);
        ergebnis.Geaendert = true;
    }
    return ergebnis;
}

std::optional<Datum> GeburtstagLesen(const QString& text, Datum testDatum) {
    return Regional::DatumLesen(text, testDatum);
}

float AlterBerechnen(Datum testDatum, Datum geburtstag) {
    // Example: 13400 days give 36.692…, which is formatted with two decimals and read back as
    // 36.69. If that text cannot be read back, the unrounded value is kept.
    const auto alter = static_cast<float>((testDatum - geburtstag) / 365.2);
    return static_cast<float>(Regional::TextZuZahl(Regional::Format00(alter)).value_or(alter));
}

QString SternzeichenText(int monat, int tag) {
    struct Wechsel {
        const char* frueher;
        const char* spaeter;
        int letzterTag; // L: the last day of the earlier sign
        int ersterTag;  // F: the first day of the later sign
    };
    static constexpr std::array<Wechsel, 12> wechsel{{
        {"Steinbock", "Wassermann", 19, 20},
        {"Wassermann", "Fische", 18, 19},
        {"Fische", "Widder", 20, 21},
        {"Widder", "Stier", 20, 21},
        {"Stier", "Zwillinge", 21, 22},
        {"Zwillinge", "Krebs", 21, 22},
        {"Krebs", "Löwe", 22, 23},
        {"Löwe", "Jungfrau", 23, 24},
        {"Jungfrau", "Waage", 22, 23},
        {"Waage", "Skorpion", 22, 23},
        {"Skorpion", "Schütze", 22, 23},
        {"Schütze", "Steinbock", 21, 22},
    }};
    // With a tolerance of 3, January (change at the 19th/20th) gives Steinbock up to the 16th,
    // "Steinbock / Wassermann" from the 17th to the 23rd, and Wassermann from the 24th on.
    constexpr int toleranz = 3;
    if (monat < 1 || monat > 12)
        return {};
    const Wechsel& w = wechsel[static_cast<std::size_t>(monat - 1)];
    const QString frueher = QString::fromUtf8(w.frueher);
    const QString spaeter = QString::fromUtf8(w.spaeter);
    if (tag <= w.letzterTag - toleranz)
        return frueher;
    if (tag <= w.ersterTag + toleranz)
        return frueher + QStringLiteral(" / ") + spaeter;
    return spaeter;
}

void WerteSternzeichen(Datum Datumeingabe, TestDatenSatz& daten) {
    const QDate tag = TagAus(Datumeingabe);
    daten.Sternzeichen = SternzeichenText(tag.month(), tag.day());
}

QString LabelDatumText(const TestDatenSatz& daten) {
    return Regional::KurzDatum(daten.Geburtstag) + QStringLiteral(", Ist Aktuell ") + Regional::ZahlText(daten.Alter) +
           QStringLiteral(" Jahre alt");
}

GeburtstagErgebnis GeburtstagUebernehmen(const QString& text, TestDatenSatz& daten) {
    GeburtstagErgebnis ergebnis;
    // An empty box leaves Geburtstag and Alter untouched and returns no caption, so the label
    // keeps its text.
    if (text.isEmpty()) {
        daten.Sternzeichen = QStringLiteral("kein Sternzeichen");
        return ergebnis;
    }
    // A birthday after the test date would give a negative age: refused like a text that is no date.
    const std::optional<Datum> geburtstag = GeburtstagLesen(text, daten.TestDatum);
    if (geburtstag && *geburtstag <= daten.TestDatum) {
        daten.Geburtstag = *geburtstag;
        WerteSternzeichen(daten.Geburtstag, daten);
        daten.Alter = AlterBerechnen(daten.TestDatum, daten.Geburtstag);
    } else {
        ergebnis.Meldung = DatumMeldung();
    }
    // Set on both branches, so after a refused date the caption shows the record's previous
    // birthday and age again.
    ergebnis.LabelDatum = LabelDatumText(daten);
    return ergebnis;
}
