/*
 * Builds the questionnaire catalogue from the compiled-in tables below and the statement resource.
 * KatalogLaden writes the padded English names into the record, resets the catalogue, and fills in
 * the German names, headers and psychosomatic questions. It then has AussagenLesen parse
 * AussagenDaten's text into the statement columns and finally marks PsychoBlueten from
 * PsychoTabelle. Parse faults only reach the log, so a catalogue with gaps still loads.
 * KopfAnzeige later turns a stored group header into its two-line display form, using the same
 * GruppenMarke.
 */
#include "core/questionnaire/Katalog.h"

#include <QFile>
#include <QRegularExpression>
#include <initializer_list>

namespace {

// English name (stored with the given number of trailing blanks, so that the names line up in
// the result file and the grids) and German name of essences 1..38, in catalogue order.
struct BluetenEintrag {
    const char* englisch;
    // Blanks appended after the name: "Agrimony" plus 4 gives 12 characters.
    int leerzeichen;
    const char* deutsch;
};

// Row n - 1 holds essence n; this order fixes the numbers the statement data and PsychoTabelle
// refer to.
constexpr std::array<BluetenEintrag, AnzahlBlueten> BluetenTabelle{{
    {"Agrimony", 4, "Odermennig"},
    {"Aspen", 7, "Zitterpappel"},
    {"Beech", 7, "Rotbuche"},
    {"Centaury", 4, "Tausendgüldenkraut"},
    {"Cerato", 6, "Bleiwurz"},
    {"Cherry Plum", 1, "Kirschpflaume"},
    {"Chestnut Bud", 1, "Kastanienknospen"},
    {"Chicory", 5, "Wegwarte"},
    {"Clematis", 4, "Weiße Waldrebe"},
    {"Crab Apple", 1, "Holzapfel"},
    {"Elm", 8, "Ulme"},
    {"Gentian", 4, "Bitter Enzian"},
    {"Gorse", 6, "Stechginster"},
    {"Heather", 4, "Heidekraut"},
    {"Holly", 6, "Stechpalme"},
    {"Honeysuckle", 1, "Geißblatt"},
    {"Hornbeam", 3, "Hainbuche"},
    {"Impatiens", 2, "Drüsentragendes Springkraut"},
    {"Larch", 6, "Lärche"},
    {"Mimulus", 4, "Gefleckte Gauglerblume"},
    {"Mustard", 4, "Ackersenf"},
    {"Oak", 8, "Eiche"},
    {"Olive", 6, "Olive"},
    {"Pine", 7, "Föhre"},
    {"Red Chestnut", 1, "Rote Kastanie"},
    {"Rock Rose", 2, "Gem. Sonnenröschen"},
    {"Rock Water", 1, "Felsquellwasser"},
    {"Scleranthus", 1, "Einjähriger Knäuel"},
    {"Star of Bethlehem", 0, "Goldiger Milchstern"},
    {"Sweet Chestnut", 1, "Edelkastanie"},
    {"Vervain", 4, "Eisenkraut"},
    {"Vine", 7, "Weinrebe"},
    {"Walnut", 5, "Walnuß"},
    {"Water Violet", 1, "Sumpf Wasserfeder"},
    {"White Chestnut", 1, "Weiße Kastanie"},
    {"Wild Oat", 3, "Wald Trespe"},
    {"Wild Rose", 2, "Hecken Rose"},
    {"Willow", 5, "Weide"},
}};

// Headers of groups 1..4: a run of blanks, the marker, a second run of blanks and the title. The
// blanks make the centred, word-wrapped question box put marker and title on lines of their own.
struct KopfEintrag {
    int leerVorn;
    int leerMitte;
    const char* titel;
};

constexpr std::array<KopfEintrag, LetzteGruppe> GruppenKoepfe{{
    {27, 25, "> Ich und meine jetzige Situation <"},
    {26, 24, "> Ich und meine Schwierigkeiten oder Eigenheiten <"},
    {26, 24, "> Ich und meine Umwelt <"},
    {26, 24, "> Ich und meine Vergangenheit <"},
}};

constexpr const char* PsychoKopf = "Nervlich bedingte Krankheitsursachen werden bewertet und abgefragt";
// Also the text KopfAnzeige searches for, so the headers built here are found there.
constexpr const char* GruppenMarke = "- Neue Fragen Gruppe -";

// Psychosomatic questions 1..23 and the essences each one concerns.
struct PsychoEintrag {
    const char* frage;
    // Essence numbers 1..38; KatalogLaden sets PsychoBlueten[n][q] for each n listed under
    // question q, with q one more than the row's index.
    std::initializer_list<int> blueten;
};

const std::array<PsychoEintrag, PsychoFragen> PsychoTabelle{{
    {"Leiden Sie an Allergie(n)", {3, 10, 15, 23, 29}},
    {"Leiden Sie an Asthma", {3, 10, 12, 13, 15, 23, 26, 29}},
    {"Leiden Sie an Bettnässen", {6, 8, 15, 20, 24, 38}},
    {"Leiden Sie an Depressionen", {9, 12, 13, 16, 21, 23, 28, 36}},
    {"Haben Sie Angst vor Prüfungen", {11, 12, 17, 19, 20, 23, 28, 36}},
    {"Haben Sie Heimweh", {9, 16, 33, 34, 38}},
    {"Haben oder hatten Sie eine schwere Geburt", {1, 11, 17, 20, 23, 26, 31, 33, 38}},
    {"Leiden Sie an Grippe", {9, 10, 17, 21, 23, 33}},
    {"Haben Sie Herzbeschwerden", {1, 6, 9, 15, 18, 23, 26, 29}},
    {"Haben Sie Kopfschmerzen (Kater)", {10, 16, 17, 23}},
    {"Leiden Sie an Konzentrationsstörungen", {9, 16, 23, 28, 35}},
    {"Haben Sie Probleme mit Ihrer Lebensbewältigung", {9, 12, 16, 17, 19, 23, 36, 37, 38}},
    {"Leiden Sie an Nervosität", {15, 17, 18, 20, 23, 28, 31}},
    {"Haben Sie Schmerzen", {1, 8, 11, 17, 18, 29, 30, 38}},
    {"Haben Sie Schlafstörungen", {18, 20, 21, 23, 31, 38}},
    {"Haben Sie Schwangerschaftsbeschwerden", {10, 11, 15, 21, 23, 33, 38}},
    {"Sind Sie in Selbstmordgefahr", {6, 11, 12, 21, 23, 24, 30, 35, 36, 38}},
    {"Haben Sie Angst vor dem Sterben", {11, 13, 24, 26, 33, 38}},
    {"Haben Sie Sprechprobleme (Stottern)", {6, 12, 14, 18, 19, 20, 29}},
    {"Stehen Sie vor unklaren Situationen", {15, 21, 36}},
    {"Haben Sie chronische Krankheiten", {8, 10, 13, 21, 23, 36, 37, 38}},
    {"Knirschen Sie mit den Zähnen, oder auch Nachts", {15, 18, 22, 31}},
    {"Haben Sie Krebs oder Angst davor", {1, 8, 11, 12, 13, 21, 23, 26, 29, 30, 33, 35, 37, 38}},
}};

// The padded English name of essence n; n must lie in 1..AnzahlBlueten, as the table is indexed
// with n - 1.
QString EnglischerName(int n) {
    const BluetenEintrag& e = BluetenTabelle[static_cast<std::size_t>(n - 1)];
    return QString::fromUtf8(e.englisch) + QString(e.leerzeichen, QLatin1Char(' '));
}

} // namespace

QString AussagenDaten() {
    QFile datei(QStringLiteral(":/questionnaire/Aussagen.txt"));
    // A resource that cannot be opened yields an empty text, which AussagenLesen reports as 152
    // missing statements (4 groups of 38).
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll());
}

QStringList AussagenLesen(QStringView text, Katalog& katalog) {
    // A header is exactly "[Gruppe 1]" to "[Gruppe 4]" after trimming; a statement line is one or
    // two digits, blanks, the English name, a bar and the text. "2 Aspen | Text" gives 2, "Aspen"
    // and "Text", the lazy name group leaving the blanks before the bar out.
    static const QRegularExpression gruppenZeile(QStringLiteral(R"(^\[Gruppe ([1-4])\]$)"));
    static const QRegularExpression aussagenZeile(QStringLiteral(R"(^(\d{1,2})\s+([^|]*?)\s*\|\s*(.*)$)"));

    QStringList fehler;
    std::array<std::array<bool, Zeilen>, 5> gelesen{};
    int gruppe = 0;
    int zeilenNr = 0;
    // Lines are counted from 1, blank and comment lines included, so messages point at the text's
    // own lines; trimming also drops a carriage return left by CRLF line ends.
    for (QStringView roh : text.split(u'\n')) {
        ++zeilenNr;
        const QString zeile = roh.trimmed().toString();
        if (zeile.isEmpty() || zeile.startsWith(u'#'))
            continue;
        const auto ort = QStringLiteral("Zeile %1: ").arg(zeilenNr);
        if (const auto m = gruppenZeile.match(zeile); m.hasMatch()) {
            gruppe = m.captured(1).toInt();
            continue;
        }
        const auto m = aussagenZeile.match(zeile);
        if (!m.hasMatch()) {
            fehler << ort + QStringLiteral("unlesbar");
            continue;
        }
        if (gruppe == 0) {
            fehler << ort + QStringLiteral("Aussage vor der ersten Gruppe");
            continue;
        }
        const int n = m.captured(1).toInt();
        if (n < 1 || n > AnzahlBlueten) {
            fehler << ort + QStringLiteral("Nummer %1 außerhalb 1..%2").arg(n).arg(AnzahlBlueten);
            continue;
        }
        const QString name = EnglischerName(n).trimmed();
        // The name must equal the trimmed English name exactly, letter case included: "2 Agrimony
        // | Text" is rejected as belonging to Aspen.
        if (m.captured(2) != name) {
            fehler << ort + QStringLiteral("Aussage %1 gehört zu %2, nicht zu %3").arg(n).arg(name, m.captured(2));
            continue;
        }
        // The first line for a statement wins; later ones are reported and dropped.
        if (gelesen[gruppe][n]) {
            fehler << ort + QStringLiteral("Aussage %1 der Gruppe %2 doppelt").arg(n).arg(gruppe);
            continue;
        }
        const QString aussage = m.captured(3);
        if (aussage.isEmpty()) {
            fehler << ort + QStringLiteral("Aussage %1 der Gruppe %2 leer").arg(n).arg(gruppe);
            continue;
        }
        // Too long is only reported, the statement is still stored; the length counts UTF-16
        // units.
        if (aussage.size() > AussageHoechstLaenge)
            fehler << ort + QStringLiteral("Aussage %1 der Gruppe %2 länger als %3 Zeichen")
                                .arg(n)
                                .arg(gruppe)
                                .arg(AussageHoechstLaenge);
        gelesen[gruppe][n] = true;
        katalog.FrageText[n][gruppe] = aussage;
    }
    // Gaps carry no line number; every unread pair of group and essence gives one message.
    for (int g = 1; g <= LetzteGruppe; ++g)
        for (int n = 1; n <= AnzahlBlueten; ++n)
            if (!gelesen[g][n])
                fehler << QStringLiteral("Aussage %1 der Gruppe %2 fehlt").arg(n).arg(g);
    return fehler;
}

// The record's names are written before the reset, so they are set even when the statements fail
// to parse.
void KatalogLaden(Katalog& katalog, TestDatenSatz& daten) {
    for (int n = 1; n <= AnzahlBlueten; ++n)
        daten.BluetenNamen[n] = EnglischerName(n);

    // Clears every text and mark of an earlier load, so a reload keeps no stale statements.
    katalog = Katalog{};
    for (int n = 1; n <= AnzahlBlueten; ++n)
        katalog.BluetenNamenDeutsch[n] = QString::fromUtf8(BluetenTabelle[static_cast<std::size_t>(n - 1)].deutsch);

    katalog.FrageText[0][0] = QString::fromUtf8(PsychoKopf);
    for (int g = 1; g <= LetzteGruppe; ++g) {
        const KopfEintrag& k = GruppenKoepfe[static_cast<std::size_t>(g - 1)];
        // Group 1, for example, becomes 27 blanks, the marker, 25 blanks and "> Ich und meine
        // jetzige Situation <".
        katalog.FrageText[0][g] = QString(k.leerVorn, QLatin1Char(' ')) + QString::fromUtf8(GruppenMarke) +
                                  QString(k.leerMitte, QLatin1Char(' ')) + QString::fromUtf8(k.titel);
    }
    for (int q = 1; q <= PsychoFragen; ++q)
        katalog.FrageText[q][0] = QString::fromUtf8(PsychoTabelle[static_cast<std::size_t>(q - 1)].frage);

    // The statement data is compiled in and checked by the tests; a fault here is a build fault.
    const QStringList fehler = AussagenLesen(AussagenDaten(), katalog);
    // Faults only go to the log; loading goes on with the statements that were read, and the rest
    // stay empty.
    for (const QString& f : fehler)
        qWarning("Aussagen: %s", qUtf8Printable(f));

    // Runs after the reset; question 10, for example, marks essences 10, 16, 17 and 23 in column
    // 10.
    for (int q = 1; q <= PsychoFragen; ++q)
        for (int n : PsychoTabelle[static_cast<std::size_t>(q - 1)].blueten)
            katalog.PsychoBlueten[n][q] = PsychoZuordnung;
}

QString KopfAnzeige(const QString& text) {
    const QString marke = QString::fromUtf8(GruppenMarke);
    const qsizetype stelle = text.indexOf(marke);
    // Only a text whose marker is preceded by blanks alone counts as a header, so a statement that
    // merely contains the marker is left as it is.
    if (stelle < 0 || !text.left(stelle).trimmed().isEmpty())
        return text;
    const QString titel = text.mid(stelle + marke.size()).trimmed();
    if (titel.isEmpty())
        return text;
    // Group 3's header becomes "- Neue Fragen Gruppe -", a line break and "> Ich und meine Umwelt
    // <"; the stored blanks are dropped.
    return marke + QLatin1Char('\n') + titel;
}
