#include "results/Drucken.h"

#include "frame/Dienste.h"
#include "results/QtDrucker.h"

#include <QCoreApplication>
#include <QList>
#include <memory>

namespace {

Drucker* eingesetzt = nullptr;
QtDrucker* programmDrucker = nullptr;

void ProgrammDruckerLoeschen() {
    delete programmDrucker;
    programmDrucker = nullptr;
}

// One step of the page: one printer operation with its values.
struct Schritt {
    enum class Art { SchriftName, SchriftGroesse, Fett, Unterstrichen, Position, Text, Bild, Ende };
    Art art;
    QString text{};
    double a = 0; // font size, on/off, x
    double b = 0; // y
    const GitterBild* bild = nullptr;
};

using A = Schritt::Art;

// The page in the order it is produced. Bold and the font name are set once, for the title, and
// stay in force for every later text.
QList<Schritt> Seite(const DruckGitter& gitter, bool mitDiagnose) {
    QList<Schritt> seite{
        {A::Position, {}, 3700, 550},
        {A::SchriftGroesse, {}, 16},
        {A::SchriftName, QStringLiteral("Arial")},
        {A::Fett, {}, 1},
        {A::Unterstrichen, {}, 1},
        {A::Text, DruckTexte::Titel},
        {A::SchriftGroesse, {}, 8},
        {A::Unterstrichen, {}, 0},
        {A::Position, {}, 850, 1000},
        {A::Text, DruckTexte::Beschriftung},
        {A::Bild, {}, 850, 1200, gitter.Name},
        {A::Bild, {}, 5700, 1200, gitter.Rezept},
        {A::SchriftGroesse, {}, 14},
        {A::Position, {}, 850, 3050},
        {A::Text, DruckTexte::Bewertung},
        {A::Bild, {}, 850, 3450, gitter.Bewertung},
    };
    if (mitDiagnose) {
        seite.append({
            {A::SchriftGroesse, {}, 12},
            {A::Unterstrichen, {}, 0},
            {A::Position, {}, 850, 5750},
            {A::Text, DruckTexte::Diagnose},
            {A::Bild, {}, 850, 6050, gitter.Diagnose},
        });
    }
    seite.append({A::Ende});
    return seite;
}

void Ausfuehren(Drucker& drucker, const Schritt& s) {
    switch (s.art) {
    case A::SchriftName:
        drucker.SchriftName(s.text);
        break;
    case A::SchriftGroesse:
        drucker.SchriftGroesse(s.a);
        break;
    case A::Fett:
        drucker.SchriftFett(s.a != 0);
        break;
    case A::Unterstrichen:
        drucker.SchriftUnterstrichen(s.a != 0);
        break;
    case A::Position:
        drucker.Position(s.a, s.b);
        break;
    case A::Text:
        drucker.TextDrucken(s.text);
        break;
    case A::Bild:
        if (s.bild != nullptr)
            drucker.BildZeichnen(*s.bild, s.a, s.b);
        break;
    case A::Ende:
        drucker.DokumentEnde();
        break;
    }
}

// How often one step may fail before the command gives up.
constexpr int MaxFehlversuche = 3;

// Runs one step under the command's failure handling: a failure is reported, the document in
// progress discarded and the step tried again. Returns false when the command is to end: a
// second cancel of the dialog in a row, or the third failure of the step.
bool Versuchen(Drucker& drucker, const std::function<void()>& schritt) {
    int fehlversuche = 0;
    bool letzterAbbruch = false;
    for (;;) {
        try {
            schritt();
            return true;
        } catch (const DruckFehler& fehler) {
            MsgBox(DruckTexte::Fehler + QString::number(fehler.Nummer));
            drucker.DokumentVerwerfen();
            const bool abbruch = fehler.Nummer == DruckFehlerAbbruch;
            if (abbruch && letzterAbbruch)
                return false;
            if (++fehlversuche >= MaxFehlversuche)
                return false;
            letzterAbbruch = abbruch;
        }
    }
}

// Sets the flag when the command ends, whichever way it ends.
struct DruckAllesZuruecksetzen {
    std::optional<bool>& druckAlles;
    ~DruckAllesZuruecksetzen() { druckAlles = false; }
};

} // namespace

Drucker& Druckerdienst() {
    if (eingesetzt != nullptr)
        return *eingesetzt;
    if (programmDrucker == nullptr) {
        programmDrucker = new QtDrucker;
        qAddPostRoutine(ProgrammDruckerLoeschen);
    }
    return *programmDrucker;
}

void DruckerSetzen(Drucker* drucker) {
    eingesetzt = drucker;
}

void DruckBefehl(Drucker& drucker, const DruckGitter& gitter, std::optional<bool>& druckAlles,
                 const std::function<void()>& fuellen) {
    DruckAllesZuruecksetzen zuruecksetzen{druckAlles};

    if (fuellen)
        fuellen();

    int kopien = 0;
    if (!Versuchen(drucker, [&] { kopien = drucker.DruckerDialog(); }))
        return;

    const QList<Schritt> seite = Seite(gitter, druckAlles.value_or(false));
    for (int kopie = 1; kopie <= kopien; ++kopie) {
        for (const Schritt& schritt : seite) {
            if (!Versuchen(drucker, [&] { Ausfuehren(drucker, schritt); }))
                return;
        }
    }
}

bool DruckSchritt(Drucker& drucker, const std::function<void()>& schritt) {
    return Versuchen(drucker, schritt);
}
