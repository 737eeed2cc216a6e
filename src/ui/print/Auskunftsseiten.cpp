/*
 * Lays out the printed data-access report. Deckblatt builds the cover as a page description: every
 * line is its own block at a running y, and its text and font steps are tagged with that block, so
 * SeiteAnordnen can move or break between lines. AuskunftDeckblatt fills the cover from the
 * report's texts, with a file list whose columns are measured to fit. AuskunftAnordnen joins the
 * laid-out cover, the result pages and the history steps into one step list. It strips each part's
 * own end of document and closes the whole once.
 */
#include "ui/print/Auskunftsseiten.h"

#include "core/history/Auskunft.h"
#include "ui/kit/Bausatz.h"
#include "ui/print/Ergebnisdruck.h"

#include <QImage>
#include <QTextLayout>
#include <algorithm>

namespace {

using A = Seitenschritt::Art;

// Left margin, as the result page's.
constexpr double Links = 850;
// Room between the columns of the file list.
constexpr double Spaltenabstand = 300;

// Builds the cover top down: each line a block, placed below the one before.
class Deckblatt {
public:
    // The text width is the page width less the left margin, but never below 2000 twips.
    explicit Deckblatt(double breite) : m_breite(std::max(breite - Links, 2000.0)) {
        m_seite.append({0, {A::SchriftName, QStringLiteral("Arial")}});
        // Block 0 holds the font name and "not underlined", so they are in force before the first
        // line.
        m_seite.append({0, {A::Unterstrichen, {}, 0}});
    }

    // Sets size and weight for the lines that follow.
    void Schrift(double punkte, bool fett) {
        m_schrift = Bausatz::Schrift(QStringLiteral("Arial"), punkte, fett);
        // Font steps take the block of the line before, since Zeile raises the block number only
        // afterwards. So they stay ahead of any page break SeiteAnordnen puts before the next
        // line.
        m_seite.append({m_block, {A::SchriftGroesse, {}, punkte}});
        m_seite.append({m_block, {A::Fett, {}, fett ? 1.0 : 0.0}});
    }

    // One line of texts, each at its x from the left margin.
    void Zeile(const QList<std::pair<double, QString>>& texte) {
        // Each call opens a new block, so a page may break between any two lines.
        ++m_block;
        for (const auto& [x, text] : texte) {
            // All texts of the line share its y; each is placed at its x from the left margin.
            m_seite.append({m_block, {A::Position, {}, Links + x, m_y}});
            m_seite.append({m_block, {A::Text, text}});
        }
        m_y += Zeilenhoehe();
    }
    void Zeile(const QString& text) { Zeile({{0.0, text}}); }

    // A paragraph broken into lines of the page's width (Qt's own line breaking, measured in twips).
    void Absatz(const QString& text, double einzug = 0) {
        QImage twipGeraet(1, 1, QImage::Format_RGB32);
        // 1440 dots per inch, given in dots per metre, so QTextLayout measures in twips, like the
        // page.
        twipGeraet.setDotsPerMeterX(qRound(1440 / 0.0254));
        twipGeraet.setDotsPerMeterY(qRound(1440 / 0.0254));
        QTextLayout satz(text, m_schrift, &twipGeraet);
        satz.beginLayout();
        for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
            // Leaves 200 twips more room than the indent alone, and each broken line becomes a
            // line of its own.
            zeile.setLineWidth(m_breite - einzug - 200);
            Zeile({{einzug, text.mid(zeile.textStart(), zeile.textLength()).trimmed()}});
        }
        satz.endLayout();
    }

    void Abstand(double twips) { m_y += twips; }
    Seitenbeschreibung Seite() const { return m_seite; }
    const QFont& Aktuell() const { return m_schrift; }

private:
    // Points to twips (20 per point) with 30% leading: 10 pt gives 260 twips.
    double Zeilenhoehe() const { return m_schrift.pointSizeF() * 20 * 1.3; }

    double m_breite;
    Seitenbeschreibung m_seite;
    QFont m_schrift = Bausatz::Schrift(QStringLiteral("Arial"), 10);
    int m_block = 0;
    // The first line is placed at y 550, the same top SeiteAnordnen starts new pages at.
    double m_y = 550;
};

} // namespace

Seitenbeschreibung AuskunftDeckblatt(const Auskunft::Bericht& bericht, double seitenBreite) {
    namespace T = Auskunft::Texte;
    Deckblatt blatt(seitenBreite);
    blatt.Schrift(16, true);
    blatt.Zeile(T::Titel);
    blatt.Schrift(10, false);
    blatt.Absatz(T::Untertitel);
    blatt.Abstand(240);
    blatt.Schrift(11, true);
    blatt.Zeile(T::Name(bericht));
    blatt.Schrift(10, false);
    blatt.Zeile(T::Geburtstag(bericht));
    blatt.Absatz(T::Ordner(bericht));
    blatt.Zeile(T::Erstellt(bericht));

    // The file list: columns as wide as their longest text.
    blatt.Abstand(300);
    blatt.Schrift(12, true);
    blatt.Zeile(T::DateienUeberschrift(bericht));
    QList<QStringList> zeilen{T::Spaltenkoepfe()};
    for (const Auskunft::Datei& datei : bericht.Dateien)
        zeilen.append(T::Zeile(datei));
    const QFont fett = Bausatz::Schrift(QStringLiteral("Arial"), 9, true);
    // Each column starts after the widest text of the one before plus Spaltenabstand. Widths of
    // 1000 and 2000 give x = 0, 1300, 3600. The last column's width is never needed.
    QList<double> spalten{0};
    for (qsizetype s = 0; s + 1 < zeilen.first().size(); ++s) {
        double breite = 0;
        for (const QStringList& zeile : zeilen)
            breite = std::max(breite, Bausatz::TextBreiteTwips(fett, zeile[s]));
        spalten.append(spalten.last() + breite + Spaltenabstand);
    }
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        // Only the caption row is bold.
        blatt.Schrift(9, z == 0);
        QList<std::pair<double, QString>> texte;
        for (qsizetype s = 0; s < zeilen[z].size(); ++s)
            texte.append({spalten[s], zeilen[z][s]});
        blatt.Zeile(texte);
    }
    // The "unreadable" note is printed only if at least one file could not be read.
    const bool unlesbare = std::any_of(bericht.Dateien.begin(), bericht.Dateien.end(),
                                       [](const Auskunft::Datei& d) { return !d.Lesbar(); });
    if (unlesbare) {
        blatt.Abstand(80);
        blatt.Absatz(T::Unlesbar);
    }

    blatt.Abstand(300);
    blatt.Schrift(12, true);
    blatt.Zeile(T::InhaltUeberschrift);
    blatt.Schrift(9.5, false);
    for (const QString& absatz : T::Inhalt()) {
        blatt.Abstand(60);
        blatt.Absatz(QStringLiteral("– ") + absatz);
    }

    blatt.Abstand(300);
    blatt.Schrift(12, true);
    blatt.Zeile(T::FolgeUeberschrift);
    blatt.Schrift(9.5, false);
    for (const QString& absatz : T::Folge(bericht)) {
        blatt.Abstand(60);
        blatt.Absatz(QStringLiteral("– ") + absatz);
    }
    return blatt.Seite();
}

QList<Seitenschritt> AuskunftAnordnen(const Auskunft::Bericht& bericht, const QList<const Ergebnisseite*>& seiten,
                                      const QList<Seitenschritt>& verlauf, double seitenHoehe, double seitenBreite) {
    QList<Seitenschritt> dokument{{A::Querformat, {}, 0}};
    // The cover starts at 550 twips from the top; SeiteAnordnen ends it with an end-of-document
    // step, which the next line removes.
    dokument += SeiteAnordnen(AuskunftDeckblatt(bericht, seitenBreite), seitenHoehe, 550, seitenBreite);
    dokument.removeLast(); // each part's end of the document; the document ends once, below
    if (!seiten.isEmpty()) {
        // The result pages begin on a new sheet.
        dokument.append({A::NeueSeite});
        dokument += ErgebnisseAnordnen(seiten, false, seitenHoehe, seitenBreite);
        dokument.removeLast();
    }
    if (!verlauf.isEmpty()) {
        // Landscape is asked for before the page break, so the history's first page is already
        // landscape.
        dokument.append({A::Querformat, {}, 1});
        dokument.append({A::NeueSeite});
        dokument += verlauf;
        // The history's end of document is removed only if the steps end with one.
        if (dokument.last().art == A::Ende)
            dokument.removeLast();
    }
    dokument.append({A::Ende});
    return dokument;
}
