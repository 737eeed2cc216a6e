/*
 * Builds and prints pages described as steps tagged with block numbers. TabellierteSeite makes the
 * result page. SeiteAnordnen then fits it to the width (InDieBreite), measures each text and
 * picture as a box (Kaesten), and pushes overlapping boxes down. It breaks to a new page at block
 * boundaries, writes the final y values back into the steps and appends the end of document.
 * SeiteAusgeben replays the steps on a Drucker through Ausfuehren, each one retried by Versuchen.
 * Druckerdienst hands out the printer set by DruckerSetzen, otherwise one QtDrucker made on first
 * use.
 */
#include "ui/print/Drucken.h"

#include "ui/grid/GitterBild.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Dienste.h"
#include "ui/print/QtDrucker.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Set by DruckerSetzen and preferred over the program's own printer; this file never deletes it.
Drucker* eingesetzt = nullptr;
// Made by Druckerdienst on first use and deleted by ProgrammDruckerLoeschen when the application
// shuts down.
QtDrucker* programmDrucker = nullptr;

void ProgrammDruckerLoeschen() {
    delete programmDrucker;
    programmDrucker = nullptr;
}

// Room left between an element and one it was moved below.
constexpr double Abstand = 120;

using A = Seitenschritt::Art;
using Schritt = Seitenschritt;

} // namespace

Seitenbeschreibung TabellierteSeite(const DruckGitter& gitter, bool mitDiagnose) {
    // Block 0 is the title, block 1 the caption with the name and recipe pictures, block 2 the
    // rating; a page break can come only between these blocks.
    Seitenbeschreibung seite{
        {0, {A::Position, {}, 3700, 550}},
        {0, {A::SchriftGroesse, {}, 16}},
        {0, {A::SchriftName, QStringLiteral("Arial")}},
        {0, {A::Fett, {}, 1}},
        {0, {A::Unterstrichen, {}, 1}},
        {0, {A::Text, DruckTexte::Titel}},
        {1, {A::SchriftGroesse, {}, 8}},
        {1, {A::Unterstrichen, {}, 0}},
        {1, {A::Position, {}, 850, 1000}},
        {1, {A::Text, DruckTexte::Beschriftung}},
        {1, {A::Bild, {}, 850, 1200, gitter.Name}},
        {1, {A::Bild, {}, 5700, 1200, gitter.Rezept}},
        {2, {A::SchriftGroesse, {}, 14}},
        {2, {A::Position, {}, 850, 3050}},
        {2, {A::Text, DruckTexte::Bewertung}},
        {2, {A::Bild, {}, 850, 3450, gitter.Bewertung}},
    };
    // The diagnosis block comes after the rating and is added only on request.
    if (mitDiagnose) {
        seite.append({
            {3, {A::SchriftGroesse, {}, 12}},
            {3, {A::Unterstrichen, {}, 0}},
            {3, {A::Position, {}, 850, 5750}},
            {3, {A::Text, DruckTexte::Diagnose}},
            {3, {A::Bild, {}, 850, 6050, gitter.Diagnose}},
        });
    }
    return seite;
}

namespace {

// One printed element: the step that sets its y (a text's position or the picture itself), its
// box in twips at the tabled position, and its block.
struct Kasten {
    qsizetype schritt;
    QRectF rahmen;
    int block;
};

// The box of a text line in the font in force: its width and the line's height, in twips.
QSizeF TextGroesse(const QFont& schrift, const QString& text) {
    QImage twipGeraet(1, 1, QImage::Format_RGB32);
    twipGeraet.setDotsPerMeterX(qRound(1440 / 0.0254));
    twipGeraet.setDotsPerMeterY(qRound(1440 / 0.0254));
    const QFontMetricsF metrik(schrift, &twipGeraet);
    // The height is ascent plus descent, without leading, so stacked boxes touch only where the
    // glyphs do.
    return {Bausatz::TextBreiteTwips(schrift, text), metrik.ascent() + metrik.descent()};
}

QList<Kasten> Kaesten(const Seitenbeschreibung& seite) {
    QList<Kasten> kaesten;
    // The font state starts as Arial 8, and each font step changes it in page order, as the
    // printer does when it replays the steps.
    QFont schrift = Bausatz::Schrift(QStringLiteral("Arial"), 8);
    qsizetype position = -1;
    QPointF stelle;
    for (qsizetype i = 0; i < seite.size(); ++i) {
        const Schritt& s = seite[i].second;
        switch (s.art) {
        case A::SchriftName:
            schrift.setFamily(Bausatz::Familie(s.text));
            break;
        case A::SchriftGroesse:
            schrift.setPointSizeF(s.a);
            break;
        case A::Fett:
            schrift.setBold(s.a != 0);
            break;
        case A::Unterstrichen:
            schrift.setUnderline(s.a != 0);
            break;
        case A::Position:
            position = i;
            stelle = QPointF(s.a, s.b);
            break;
        case A::Text:
            // A text's box hangs from the last position set; its index is kept so that position
            // step gets the new y.
            kaesten.append({position, QRectF(stelle, TextGroesse(schrift, s.text)), seite[i].first});
            break;
        case A::Bild:
            if (s.bild != nullptr)
                kaesten.append({i, QRectF(QPointF(s.a, s.b), s.bild->GroesseTwips()), seite[i].first});
            break;
        case A::NeueSeite:
        case A::Querformat:
        case A::Ende:
            break;
        }
    }
    return kaesten;
}

} // namespace

namespace {

// The width pass of SeiteAnordnen: every element within seitenBreite, moved left or made smaller.
Seitenbeschreibung InDieBreite(Seitenbeschreibung seite, double seitenBreite) {
    const QList<Kasten> kaesten = Kaesten(seite);
    if (kaesten.isEmpty())
        return seite;
    // The leftmost element's left edge becomes the margin that any element sticking out is moved
    // back to.
    double rand = kaesten.first().rahmen.left();
    for (const Kasten& k : kaesten)
        rand = std::min(rand, k.rahmen.left());

    // Font sizes to put in place around a text, by the index of its text step.
    QHash<qsizetype, std::pair<double, double>> kleiner;
    QFont schrift = Bausatz::Schrift(QStringLiteral("Arial"), 8);
    qsizetype kasten = 0;
    for (qsizetype i = 0; i < seite.size(); ++i) {
        Schritt& s = seite[i].second;
        if (s.art == A::SchriftGroesse)
            schrift.setPointSizeF(s.a);
        else if (s.art == A::SchriftName)
            schrift.setFamily(Bausatz::Familie(s.text));
        else if (s.art == A::Fett)
            schrift.setBold(s.a != 0);
        else if (s.art == A::Unterstrichen)
            schrift.setUnderline(s.a != 0);
        // Exactly the steps that Kaesten gave a box advance the index, so kaesten[kasten] stays
        // aligned with this loop.
        if (s.art != A::Text && !(s.art == A::Bild && s.bild != nullptr))
            continue;
        const QRectF rahmen = kaesten[kasten++].rahmen;
        // An element that already fits is left as it is.
        if (rahmen.right() <= seitenBreite)
            continue;
        // The share of its width that fits from the margin on. With seitenBreite 11000, margin 850
        // and width 12000, that is 10150/12000 ≈ 0.846. If it fits once moved, the factor is 1 and
        // it is only moved.
        const double faktor = std::min(1.0, (seitenBreite - rand) / std::max(rahmen.width(), 1.0));
        if (s.art == A::Bild) {
            s.a = rand;
            if (faktor < 1) {
                // The step may own the picture it scales: the smaller one keeps it.
                s.eigen = std::make_shared<SkaliertesBild>(*s.bild, faktor, std::move(s.eigen));
                s.bild = s.eigen.get();
            }
            continue;
        }
        // A text stands at the position set before it.
        for (qsizetype p = i - 1; p >= 0; --p) {
            if (seite[p].second.art == A::Position) {
                seite[p].second.a = rand;
                break;
            }
        }
        if (faktor < 1) {
            // A smaller size is not exactly narrower in proportion: a quarter point less until it fits.
            const double groesse = schrift.pointSizeF();
            QFont klein = schrift;
            // Starts at the scaled size rounded down to a quarter point: 10 pt × 0.846 gives 8.46,
            // and floor(33.84)/4 gives 8.25. It then steps down until the text fits or the size
            // reaches 1.
            double neu = std::floor(groesse * faktor * 4) / 4;
            for (klein.setPointSizeF(neu); neu > 1 && rand + TextGroesse(klein, s.text).width() > seitenBreite;
                 klein.setPointSizeF(neu))
                neu -= 0.25;
            // Holds the smaller size and the size to restore after the text.
            kleiner.insert(i, {neu, groesse});
        }
    }
    // Inserted from the back, so the indices still to be handled stay in place. The restore goes
    // in after the text and the smaller size before it, so only that text shrinks.
    for (qsizetype i = seite.size() - 1; i >= 0; --i) {
        if (const auto k = kleiner.constFind(i); k != kleiner.constEnd()) {
            const int block = seite[i].first;
            seite.insert(i + 1, {block, {A::SchriftGroesse, {}, k->second}});
            seite.insert(i, {block, {A::SchriftGroesse, {}, k->first}});
        }
    }
    return seite;
}

} // namespace

QList<Seitenschritt> SeiteAnordnen(Seitenbeschreibung seite, double seitenHoehe, double seitenAnfang,
                                   double seitenBreite) {
    // Boxes are measured after the width pass, so scaled pictures and fonts count.
    seite = InDieBreite(std::move(seite), seitenBreite);
    const QList<Kasten> kaesten = Kaesten(seite);

    QList<QRectF> aufDerSeite; // boxes already on the current page
    QList<int> neueSeiteVor;   // blocks that begin a new page
    double schub = 0;
    // Works block by block; a block is a run of boxes with the same block number.
    for (qsizetype anfang = 0; anfang < kaesten.size();) {
        const int block = kaesten[anfang].block;
        qsizetype ende = anfang;
        while (ende < kaesten.size() && kaesten[ende].block == block)
            ++ende;
        // Places the block's boxes from a push on; returns the push after the block.
        auto platzieren = [&](double start, QList<QRectF>& platziert) {
            double s = start;
            for (qsizetype k = anfang; k < ende; ++k) {
                QRectF r = kaesten[k].rahmen.translated(0, s);
                // Repeats after each move, because the new place can overlap another box.
                for (bool verschoben = true; verschoben;) {
                    verschoben = false;
                    for (const QList<QRectF>* liste : {&aufDerSeite, &platziert}) {
                        for (const QRectF& p : *liste) {
                            // Boxes that lie side by side never push each other, however they
                            // overlap vertically.
                            const bool nebeneinander = r.left() >= p.right() || r.right() <= p.left();
                            if (!nebeneinander && r.top() < p.bottom() && r.bottom() > p.top()) {
                                const double um = p.bottom() + Abstand - r.top();
                                r.translate(0, um);
                                s += um;
                                verschoben = true;
                            }
                        }
                    }
                }
                platziert.append(r);
            }
            return s;
        };
        QList<QRectF> platziert;
        double nachher = platzieren(schub, platziert);
        double unten = 0;
        for (const QRectF& r : platziert)
            unten = std::max(unten, r.bottom());
        // A block that runs past the page goes to a new page, unless the page is still empty.
        // Otherwise a block too tall for any page would never be placed.
        if (unten > seitenHoehe && !aufDerSeite.isEmpty()) {
            neueSeiteVor.append(block);
            aufDerSeite.clear();
            platziert.clear();
            // The push is chosen so the block's first box lands at seitenAnfang: a top of 6050
            // with a start of 550 gives -5500.
            nachher = platzieren(seitenAnfang - kaesten[anfang].rahmen.top(), platziert);
        }
        for (qsizetype k = anfang; k < ende; ++k) {
            Schritt& s = seite[kaesten[k].schritt].second;
            // Writes the new y into the step that holds it: a text's position step or the picture
            // step itself.
            s.b = platziert[k - anfang].top();
        }
        aufDerSeite += platziert;
        // The next block continues from this block's push, so its later blocks keep their spacing.
        schub = nachher;
        anfang = ende;
    }

    QList<Schritt> ergebnis;
    int letzterBlock = 0;
    for (const auto& [block, schritt] : seite) {
        // The page break goes in once, before the first step of a block that starts a new page.
        if (block != letzterBlock && neueSeiteVor.contains(block))
            ergebnis.append({A::NeueSeite});
        letzterBlock = block;
        ergebnis.append(schritt);
    }
    // Every laid-out page ends with the end of document; callers joining pages remove it.
    ergebnis.append({A::Ende});
    return ergebnis;
}

namespace {

// Maps one step to one printer call; a picture step without a picture prints nothing.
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
    case A::NeueSeite:
        drucker.NeueSeite();
        break;
    case A::Querformat:
        drucker.QuerformatSetzen(s.a != 0);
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
    // Counts failures of this one step only. Cancel, another failure, then cancel gives up at the
    // third failure; two cancels in a row give up at the second.
    int fehlversuche = 0;
    bool letzterAbbruch = false;
    for (;;) {
        try {
            schritt();
            return true;
        } catch (const DruckFehler& fehler) {
            MsgBox(DruckTexte::Fehler + QString::number(fehler.Nummer));
            // The document in progress is thrown away before the step is tried again.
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
    // Holds a reference to the caller's flag, not a copy.
    std::optional<bool>& druckAlles;
    // Runs on every way out of DruckBefehl, early returns included, so the flag is false once the
    // command is over.
    ~DruckAllesZuruecksetzen() { druckAlles = false; }
};

} // namespace

Drucker& Druckerdienst() {
    if (eingesetzt != nullptr)
        return *eingesetzt;
    if (programmDrucker == nullptr) {
        programmDrucker = new QtDrucker;
        // The post routine runs when the application object is destroyed and deletes the printer
        // made here.
        qAddPostRoutine(ProgrammDruckerLoeschen);
    }
    return *programmDrucker;
}

void DruckerSetzen(Drucker* drucker) {
    eingesetzt = drucker;
}

void DruckBefehl(Drucker& drucker, const DruckGitter& gitter, std::optional<bool>& druckAlles,
                 const std::function<void()>& fuellen) {
    // Made first, so the flag is reset even if the command returns early.
    DruckAllesZuruecksetzen zuruecksetzen{druckAlles};

    // fuellen is called only when one is given.
    if (fuellen)
        fuellen();

    int kopien = 0;
    // The dialog runs under the same retry as the steps. If it gives up, nothing is printed.
    if (!Versuchen(drucker, [&] { kopien = drucker.DruckerDialog(); }))
        return;

    SeiteAusgeben(drucker,
                  SeiteAnordnen(TabellierteSeite(gitter, druckAlles.value_or(false)), drucker.SeitenHoeheTwips(), 550,
                                drucker.SeitenBreiteTwips()),
                  kopien);
}

bool SeiteAusgeben(Drucker& drucker, const QList<Seitenschritt>& seite, int kopien) {
    // The whole step list is replayed once per copy. With 0 copies nothing is printed and the
    // result is true.
    for (int kopie = 1; kopie <= kopien; ++kopie) {
        for (const Seitenschritt& schritt : seite) {
            // A step that gives up ends the whole output at once.
            if (!Versuchen(drucker, [&] { Ausfuehren(drucker, schritt); }))
                return false;
        }
    }
    return true;
}

// Lets callers run their own printer steps under the same failure handling.
bool DruckSchritt(Drucker& drucker, const std::function<void()>& schritt) {
    return Versuchen(drucker, schritt);
}
