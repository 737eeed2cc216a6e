#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

class GitterBild;

// Printing the result page with the bottle label.
//
// Positions on the page are twips (1/1440 inch) from the top-left corner of the printer's
// printable area, x to the right, y downward. A text's position is the top-left of its line; a
// picture's is its top-left corner.

// A failure of one printing operation, with its error number.
struct DruckFehler {
    int Nummer;
};

// The number a cancelled printer dialog reports; always the same, so the message names it.
inline constexpr int DruckFehlerAbbruch = 32755;
// The number the printer reports when it cannot start, draw or finish a document.
inline constexpr int DruckFehlerDrucker = 482;

// The operations the print command takes from the printer and its selection dialog. Every
// operation but DokumentVerwerfen may throw DruckFehler. Font and position settings belong to the
// printer, not to a document: they stay in force across documents until set otherwise.
class Drucker {
public:
    virtual ~Drucker() = default;

    // Shows the printer dialog, modal, and returns the number of copies chosen. A cancel throws
    // DruckFehler{DruckFehlerAbbruch}.
    virtual int DruckerDialog() = 0;

    virtual void SchriftName(const QString& name) = 0;
    virtual void SchriftGroesse(double punkte) = 0;
    virtual void SchriftFett(bool an) = 0;
    virtual void SchriftUnterstrichen(bool an) = 0;

    // Sets the current position in twips.
    virtual void Position(double xTwips, double yTwips) = 0;
    // Prints one line of text at the current position; starts a document if none is open.
    virtual void TextDrucken(const QString& text) = 0;
    // Draws the whole grid at its natural size, top-left corner at (x, y) in twips; starts a
    // document if none is open. The grid is to stay as it is until the document ends.
    virtual void BildZeichnen(const GitterBild& bild, double xTwips, double yTwips) = 0;
    // Goes on on a new page of the same document, with the same margins.
    virtual void NeueSeite() = 0;
    // The height and width of a page's printable area in twips, for the paper chosen in the dialog.
    virtual double SeitenHoeheTwips() const = 0;
    virtual double SeitenBreiteTwips() const = 0;
    // Finishes the document in progress and sends it to the printer as one job.
    virtual void DokumentEnde() = 0;
    // Throws away the document in progress, if any. Never fails.
    virtual void DokumentVerwerfen() = 0;

    // The page orientation asked for the documents that follow (true: landscape); the dialog
    // shows it and the user may change it there. Asked while a document is in progress, it holds
    // for the pages of the document after the next new page. A printer without the choice ignores it.
    virtual bool Querformat() const { return false; }
    virtual void QuerformatSetzen(bool) {}

    // The file the dialogs that follow propose for printing to a file (empty: none). A printer
    // without that choice ignores it. Set by each print command for its own document (Vorschlag).
    virtual void PdfVorschlagSetzen(const QString&) {}
};

// The file a print command proposes for printing to a file, for as long as the command runs: each
// print proposes the name of what it prints, and nothing is left for the next.
class Vorschlag {
public:
    Vorschlag(Drucker& drucker, const QString& datei) : m_drucker(drucker) { m_drucker.PdfVorschlagSetzen(datei); }
    ~Vorschlag() { m_drucker.PdfVorschlagSetzen({}); }
    Vorschlag(const Vorschlag&) = delete;
    Vorschlag& operator=(const Vorschlag&) = delete;

private:
    Drucker& m_drucker;
};

// The printer in force: the one a test installed, otherwise the real printer of the program
// (created on first use, kept until the application ends, so the dialog remembers the choice).
Drucker& Druckerdienst();
// Installs another printer (nullptr: back to the real one). The caller keeps ownership.
void DruckerSetzen(Drucker* drucker);

// The four grid pictures of the page.
struct DruckGitter {
    const GitterBild* Name = nullptr;      // person block, MSFlexName
    const GitterBild* Rezept = nullptr;    // bottle label, MSFlexRezept
    const GitterBild* Bewertung = nullptr; // evaluation grid, MSFlexGrid2
    const GitterBild* Diagnose = nullptr;  // diagnosis grid, MSFlexGrid1
};

namespace DruckTexte {
inline const QString Titel = QStringLiteral("Ventrelblüten Test Ergebnis");
// "Ihr Datenfeld", 84 blanks, then the bottle label's caption: 139 characters, the second text
// standing above the bottle label.
inline const QString Beschriftung = QStringLiteral("Ihr Datenfeld") + QString(84, QLatin1Char(' ')) +
                                    QStringLiteral("Aufkleber zum ausschneiden für die Flasche");
inline const QString Bewertung = QStringLiteral("Bewertungsdiagramm für Ihre Blütentherapiemischung (ca. 6 Blüten)");
inline const QString Diagnose = QStringLiteral("Diagnose- und Auswertediagramm");
inline const QString Fehler = QStringLiteral("Bei der Druckausgabe gab es ein Problem. Fehler Nummer = ");
} // namespace DruckTexte

// The print command. Fills the person block and the bottle label (fuellen), shows the printer
// dialog and prints one document per copy: the standard page, and with druckAlles True the
// diagnosis section too. druckAlles is False afterwards, however the command ended.
//
// Texts and pictures stand at their tabled positions while they fit. One that would run into an
// element printed before it moves down, and every element after it with it; a heading and the
// grid under it that do not fit on the page begin a new page of the same document, at the
// title's height.
//
// A failing step shows the failure message, discards the document in progress and is tried
// again; the page goes on from there. The command gives up when the dialog is cancelled twice in
// a row or when one step fails three times.
void DruckBefehl(Drucker& drucker, const DruckGitter& gitter, std::optional<bool>& druckAlles,
                 const std::function<void()>& fuellen);

// Runs one printing operation under the print command's failure handling: a failure is reported,
// the document in progress discarded and the operation tried again. False when the command is to
// end (a second cancel of the dialog in a row, or the third failure of the operation).
bool DruckSchritt(Drucker& drucker, const std::function<void()>& schritt);

// A printed page as data: one printer operation per step, each step tagged with the block it
// belongs to (a block moves to a new page as a whole). A text stands at the position set before
// it; a picture at its own position.
struct Seitenschritt {
    enum class Art {
        SchriftName,
        SchriftGroesse,
        Fett,
        Unterstrichen,
        Position,
        Text,
        Bild,
        NeueSeite,
        Querformat,
        Ende
    };
    Art art;
    QString text{};
    double a = 0; // font size, on/off (bold, underline, landscape), x
    double b = 0; // y
    const GitterBild* bild = nullptr;
    // A picture the layout made in place of the one given (a smaller one), kept with the step.
    std::shared_ptr<const GitterBild> eigen{};
};
using Seitenbeschreibung = QList<std::pair<int, Seitenschritt>>;

// The result page in the order it is produced, at the tabled positions, with the given pictures.
// Bold and the font name are set once, for the title, and stay in force for every later text.
// Each element is tagged with its block; a block (the title, the person block with the label, a
// heading with its grid) goes to a new page as a whole.
Seitenbeschreibung TabellierteSeite(const DruckGitter& gitter, bool mitDiagnose);

// The push-down pass: every element at its tabled position, moved down by what the elements
// before it pushed; a block that does not fit below the page's height goes to a new page, its
// first element at seitenAnfang. The steps as printed, ended by the end of the document.
//
// Before it, the width pass: an element that runs past the right edge of the printable area
// (seitenBreite) moves left to the page's left margin (the leftmost tabled x), where the push-down
// pass puts it below what it then overlaps; one too wide even there is made smaller to fit, a
// picture drawn to scale, a text in a smaller font size.
QList<Seitenschritt> SeiteAnordnen(Seitenbeschreibung seite, double seitenHoehe, double seitenAnfang = 550,
                                   double seitenBreite = std::numeric_limits<double>::infinity());

// Prints the laid-out steps once per copy, each step under the print command's failure handling.
// False when the command is to end.
bool SeiteAusgeben(Drucker& drucker, const QList<Seitenschritt>& seite, int kopien);
