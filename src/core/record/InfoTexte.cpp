#include "core/record/InfoTexte.h"

#include <array>

namespace InfoTexte {

namespace {

constexpr std::array<int, 7> Breiten{17, 8, 8, 8, 9, 7, 33};

// Points per answer (Akut, Ja/Oft, Manchmal, Weisnicht, Nein) of the rows that count into the total.
struct Zeile {
    const char* name;
    std::array<int, 5> punkte;
    const char* bemerkung;
};
constexpr std::array<Zeile, 5> Bewertungen{{
    {"Psychosomatisch", {20, 13, 8, 3, 0}, "Wert je zugewiesener Blüten Nr."},
    {"Fragen Gruppe 1", {60, 40, 24, 10, 0}, ""},
    {"Fragen Gruppe 2", {46, 31, 18, 8, 0}, ""},
    {"Fragen Gruppe 3", {35, 24, 14, 6, 0}, ""},
    {"Fragen Gruppe 4", {25, 17, 10, 4, 0}, ""},
}};

QString Zentriert(const QString& text, int breite) {
    const qsizetype rest = breite - text.size();
    if (rest <= 0)
        return text.left(breite);
    const qsizetype links = rest / 2;
    return QString(links, QLatin1Char(' ')) + text + QString(rest - links, QLatin1Char(' '));
}

// Text cells start after one blank when there is room for it.
QString Linksbuendig(const QString& text, int breite) {
    const QString mitRand = text.size() < breite ? QStringLiteral(" ") + text : text;
    return mitRand.leftJustified(breite, QLatin1Char(' '), true);
}

QString Tabellenzeile(const std::array<QString, 7>& zellen) {
    QString zeile = QStringLiteral("|");
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        const bool text = i == 0 || i == zellen.size() - 1;
        zeile += text ? Linksbuendig(zellen[i], Breiten[i]) : Zentriert(zellen[i], Breiten[i]);
        zeile += QLatin1Char('|');
    }
    return zeile;
}

QString Regel(QChar ecke) {
    QString zeile = ecke;
    for (std::size_t i = 0; i < Breiten.size(); ++i) {
        zeile += QString(Breiten[i], QLatin1Char('-'));
        zeile += i + 1 == Breiten.size() ? ecke : QLatin1Char('+');
    }
    return zeile;
}

std::array<QString, 7> Zellen(const QString& name, const std::array<int, 5>& punkte, const QString& bemerkung) {
    std::array<QString, 7> zellen;
    zellen[0] = name;
    for (std::size_t i = 0; i < punkte.size(); ++i)
        zellen[i + 1] = QString::number(punkte[i]);
    zellen[6] = bemerkung;
    return zellen;
}

} // namespace

QStringList BewertungsMatrixZeilen() {
    QStringList zeilen;
    zeilen << QStringLiteral(" Beschreibung der Bewertungs Matrix:");
    zeilen << Regel(QLatin1Char('.'));
    zeilen << Tabellenzeile({QStringLiteral("Antwort je Gruppe"), QStringLiteral("Akut"), QStringLiteral("Ja/Oft"),
                             QStringLiteral("Manchmal"), QStringLiteral("Weisnicht"), QStringLiteral("Nein"),
                             QStringLiteral("Bemerkungen")});
    zeilen << Regel(QLatin1Char('+'));
    zeilen << Tabellenzeile({QStringLiteral("Sternzeichen"), QStringLiteral("( 20 )"), QStringLiteral("-"),
                             QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                             QStringLiteral("Wert je zugewiesener Blüten Nr.")});
    std::array<int, 5> summe{};
    for (const Zeile& z : Bewertungen) {
        zeilen << Tabellenzeile(Zellen(QString::fromUtf8(z.name), z.punkte, QString::fromUtf8(z.bemerkung)));
        for (std::size_t i = 0; i < summe.size(); ++i)
            summe[i] += z.punkte[i];
    }
    zeilen << Regel(QLatin1Char('+'));
    zeilen << Tabellenzeile(Zellen(QStringLiteral("Summe Total"), summe, QString()));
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
