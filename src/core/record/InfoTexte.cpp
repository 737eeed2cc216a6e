/*
 * Builds the scoring matrix from AntwortTabelle and the scoring functions and adds up its columns.
 * It draws the matrix as a fixed-width character table: Bewertungen gives the point rows,
 * BewertungsMatrixZellen adds captions, the zodiac row and the total, and BewertungsMatrixZeilen
 * pads and frames them. The remaining functions return fixed texts.
 */
#include "core/record/InfoTexte.h"

#include "core/questionnaire/AntwortTabelle.h"
#include "core/questionnaire/Bewertung.h"
#include "core/selection/SternzeichenZuordnung.h"

#include <array>

namespace InfoTexte {

namespace {

// The remark shared by the zodiac row and the psychosomatic row.
QString ProBluete() {
    return QStringLiteral("Wert je zugewiesener Blüten Nr.");
}

// The name column, one column per answer, then the remark column. 17+8+8+8+9+7+33 = 90 characters
// plus eight bars makes each drawn row 98 wide.
constexpr std::array<int, 7> Breiten{17, 8, 8, 8, 9, 7, 33};

constexpr std::size_t AnzahlAntworten = AntwortTabelle.size();
static_assert(Breiten.size() == AnzahlAntworten + 2, "a name column, one column per answer, a remark column");

// The points of one answer per row of the matrix that counts into the total: a psychosomatic
// question (per assigned essence) and a statement of each group, as the scoring gives them; an
// answer without a divisor gives 0.
struct Zeile {
    QString name;
    std::array<int, AnzahlAntworten> punkte;
    QString bemerkung;
};

// Calls the scoring function with the group and each answer's divisor. An answer whose divisor is
// 0 gets 0 without calling it.
std::array<int, AnzahlAntworten> Punkte(int (*punkteJeTeiler)(int, int), int gruppe) {
    std::array<int, AnzahlAntworten> punkte{};
    for (std::size_t i = 0; i < AnzahlAntworten; ++i)
        punkte[i] = AntwortTabelle[i].Teiler != 0 ? punkteJeTeiler(gruppe, AntwortTabelle[i].Teiler) : 0;
    return punkte;
}

// Row 0 uses PsychoPunkte through a lambda that drops the group. Rows 1 to LetzteGruppe use
// GruppenPunkte with their own group number.
std::array<Zeile, 1 + LetzteGruppe> Bewertungen() {
    std::array<Zeile, 1 + LetzteGruppe> zeilen;
    zeilen[0] = {QStringLiteral("Psychosomatisch"), Punkte([](int, int teiler) { return PsychoPunkte(teiler); }, 0),
                 ProBluete()};
    for (int g = 1; g <= LetzteGruppe; ++g)
        zeilen[g] = {QStringLiteral("Fragen Gruppe %1").arg(g), Punkte(GruppenPunkte, g), QString()};
    return zeilen;
}

// The odd blank goes to the right: "5" in width 8 leaves 7, so 3 blanks go left and 4 right. Text
// wider than the cell is cut.
QString Zentriert(const QString& text, int breite) {
    const qsizetype rest = breite - text.size();
    if (rest <= 0)
        return text.left(breite);
    const qsizetype links = rest / 2;
    return QString(links, QLatin1Char(' ')) + text + QString(rest - links, QLatin1Char(' '));
}

// Text cells start after one blank when there is room for it.
QString Linksbuendig(const QString& text, int breite) {
    // Text exactly as wide as the cell gets no leading blank. leftJustified with truncation cuts
    // anything longer.
    const QString mitRand = text.size() < breite ? QStringLiteral(" ") + text : text;
    return mitRand.leftJustified(breite, QLatin1Char(' '), true);
}

// The first and last cells are text, the others centred numbers. Cell i takes width Breiten[i], so
// a row may hold at most seven cells.
QString Tabellenzeile(const QStringList& zellen) {
    QString zeile = QStringLiteral("|");
    for (qsizetype i = 0; i < zellen.size(); ++i) {
        const bool text = i == 0 || i == zellen.size() - 1;
        const int breite = Breiten[static_cast<std::size_t>(i)];
        zeile += text ? Linksbuendig(zellen[i], breite) : Zentriert(zellen[i], breite);
        zeile += QLatin1Char('|');
    }
    return zeile;
}

// Draws a rule: the corner character at both ends and '+' between columns. '.' opens the table,
// '+' separates and '\'' closes it.
QString Regel(QChar ecke) {
    QString zeile = ecke;
    for (std::size_t i = 0; i < Breiten.size(); ++i) {
        zeile += QString(Breiten[i], QLatin1Char('-'));
        zeile += i + 1 == Breiten.size() ? ecke : QLatin1Char('+');
    }
    return zeile;
}

QStringList Zellen(const QString& name, const std::array<int, AnzahlAntworten>& punkte, const QString& bemerkung) {
    QStringList zellen{name};
    for (int wert : punkte)
        zellen << QString::number(wert);
    zellen << bemerkung;
    return zellen;
}

} // namespace

// Rows come in order: captions, zodiac row, one row per entry of Bewertungen, then the column
// sums.
QList<QStringList> BewertungsMatrixZellen() {
    QList<QStringList> tabelle;
    QStringList kopf{QStringLiteral("Antwort je Gruppe")};
    for (std::size_t i = 0; i < AnzahlAntworten; ++i)
        kopf << QString::fromUtf8(AntwortTabelle[i].MatrixKopf);
    kopf << QStringLiteral("Bemerkungen");
    tabelle << kopf;
    // The zodiac points stand under the first answer only, in brackets: they do not depend on an
    // answer and are not part of the total.
    QStringList sternzeichen(static_cast<qsizetype>(Breiten.size()), QStringLiteral("-"));
    sternzeichen.front() = QStringLiteral("Sternzeichen");
    sternzeichen[1] = QStringLiteral("( %1 )").arg(SternzeichenPunkte);
    sternzeichen.back() = ProBluete();
    tabelle << sternzeichen;
    // Only the Bewertungen rows are added up; the zodiac row stays out of the total.
    std::array<int, AnzahlAntworten> summe{};
    for (const Zeile& z : Bewertungen()) {
        tabelle << Zellen(z.name, z.punkte, z.bemerkung);
        for (std::size_t i = 0; i < summe.size(); ++i)
            summe[i] += z.punkte[i];
    }
    tabelle << Zellen(QStringLiteral("Summe Total"), summe, QString());
    return tabelle;
}

// Rules sit above and below the caption row and above the total. The loop draws every row between
// the first and the last.
QStringList BewertungsMatrixZeilen() {
    const QList<QStringList> tabelle = BewertungsMatrixZellen();
    QStringList zeilen;
    zeilen << QStringLiteral(" Beschreibung der Bewertungs Matrix:");
    zeilen << Regel(QLatin1Char('.'));
    zeilen << Tabellenzeile(tabelle.front());
    zeilen << Regel(QLatin1Char('+'));
    for (qsizetype i = 1; i + 1 < tabelle.size(); ++i)
        zeilen << Tabellenzeile(tabelle[i]);
    zeilen << Regel(QLatin1Char('+'));
    zeilen << Tabellenzeile(tabelle.back());
    zeilen << Regel(QLatin1Char('\''));
    return zeilen;
}

QString BewertungsMatrix() {
    return BewertungsMatrixZeilen().join(QLatin1Char('\n'));
}

QString Hinweis() {
    return QStringLiteral("Hinweis: In der FragenNr. der Gruppe 3 und 4 wird bei zugeringer Bewertung der vorheringen "
                          "Gruppen 1 + 2,  die entsprechenden FragenNummern übersprungen.    ");
}

QString HerstellungTitel() {
    return QStringLiteral("Hinweis zur Herstellung der Essenz zur Therapie: ");
}

QString Herstellung() {
    return QStringLiteral(
        "Für die Therapiemischung verwenden Sie höchstens sechs der im Test am wichtigsten bewerteten "
        "Blütenessenzen, entnommen aus den Vorratsflaschen (Potenz D5 oder D6).    "
        "Die Mischung wird in einer sauberen 50 ml Arzneiflasche mit Pipette angesetzt.    "
        "Die Standardverdünnung besteht zu drei Vierteln aus stillem Quellwasser und zu einem Viertel aus "
        "45 %igem Alkohol (oder zu einem Achtel aus reinem Alkohol, Weingeist, Weinbrand oder Obstessig).    "
        "Von jeder ausgewählten Essenz geben Sie etwa 5 Tropfen in die Flasche (höchstens sechs Essenzen) und "
        "schütteln die fertige Mischung danach gut durch.    "
        "Die Standarddosis ist viermal täglich, möglichst auf nüchternen Magen etwa 20 Minuten vor einer "
        "Mahlzeit: die Tropfen unter die Zunge geben und eine Weile im Mund behalten. Bei Bedarf nehmen Sie "
        "die Mischung auch öfter, zum Beispiel vor dem Schlafengehen; die Flasche bewahren Sie darum am besten "
        "immer in Ihrer Nähe auf.    "
        "Weitere Anwendungen: Umschläge bei Hautausschlägen und Entzündungen (6 Tropfen auf einen halben Liter "
        "Wasser) sowie Bäder (etwa 10 Tropfen auf ein Vollbad).    "
        "Fertige Mischungen nach Ihrer Auswahl kann Ihnen auch jede Apotheke herstellen.");
}

QString Mitwirkende() {
    return QStringLiteral("Idee: Ventrel-Gesellschaft für Blütentherapie\nProgramm: Ventrel Software-Werkstatt, "
                          "Ventrelheim");
}

QString Rechte() {
    return QStringLiteral(
        "Alle Rechte an den Texten und Bewertungen liegen bei ihren Urhebern, der Ventrel Software-Werkstatt und "
        "der Ventrel-Gesellschaft für Blütentherapie; sie werden hier mit Dank anerkannt. Die Angaben zu den "
        "Blütenessenzen folgen der unten genannten Literatur:");
}

QString Literatur() {
    return QStringLiteral("Ventrel-Gesellschaft für Blütentherapie: Handbuch der Ventrel-Blütentherapie.\n"
                          "Ventrel-Gesellschaft für Blütentherapie: Verzeichnis der Ventrel-Blütenessenzen.");
}

} // namespace InfoTexte
