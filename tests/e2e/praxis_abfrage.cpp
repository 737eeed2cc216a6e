// Asks the core what it makes of one person in a folder, for the practice run (lauf_praxis.py):
// the history's columns and skipped files, and the erasure's plan; with --loeschen it also carries
// the erasure out and tells what went. The answer is one JSON object on standard output.
//
//   praxis_abfrage [--loeschen [--mit-unlesbaren]] FOLDER FIRSTNAME LASTNAME BIRTHDAY|-

#include "core/history/Loeschen.h"
#include "core/history/Verlauf.h"
#include "core/record/Datum.h"
#include "core/record/Regional.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>

namespace {

// Gives the name written to the JSON for each Art; a value outside the listed cases falls through
// the switch to "?".
QString TypName(Loeschen::Art art) {
    switch (art) {
    case Loeschen::Art::Ergebnisdatei:
        return QStringLiteral("Ergebnisdatei");
    case Loeschen::Art::Verknuepfung:
        return QStringLiteral("Verknuepfung");
    case Loeschen::Art::Zwischendatei:
        return QStringLiteral("Zwischendatei");
    case Loeschen::Art::Ausdruck:
        return QStringLiteral("Ausdruck");
    case Loeschen::Art::Unlesbar:
        return QStringLiteral("Unlesbar");
    }
    return QStringLiteral("?");
}

// Builds the "verlauf" object: one entry per column with its file, display name and test date in
// short regional form, one per skipped file with its error and line, and WeitereUnlesbare under
// "weitere".
QJsonObject VerlaufJson(const Verlauf::Vergleich& vergleich) {
    QJsonArray spalten;
    for (const Verlauf::Spalte& spalte : vergleich.Spalten)
        spalten.append(QJsonObject{{QStringLiteral("datei"), spalte.Datei},
                                   {QStringLiteral("anzeige"), spalte.AnzeigeName()},
                                   {QStringLiteral("datum"), Regional::KurzDatum(spalte.TestDatum)}});
    QJsonArray uebersprungen;
    for (const Verlauf::Uebersprungen& datei : vergleich.Uebersprungene)
        uebersprungen.append(QJsonObject{{QStringLiteral("datei"), datei.Datei},
                                         {QStringLiteral("fehler"), datei.Fehler},
                                         {QStringLiteral("zeile"), datei.Zeile}});
    return {{QStringLiteral("vorname"), vergleich.Vorname},
            {QStringLiteral("nachname"), vergleich.Nachname},
            {QStringLiteral("spalten"), spalten},
            {QStringLiteral("uebersprungen"), uebersprungen},
            {QStringLiteral("weitere"), vergleich.WeitereUnlesbare}};
}

// Keeps the items' order. It serves both the plan's entries and its unreadable files, so both
// arrays have one shape.
QJsonArray PostenJson(const std::vector<Loeschen::Posten>& posten) {
    QJsonArray liste;
    for (const Loeschen::Posten& p : posten)
        liste.append(QJsonObject{{QStringLiteral("datei"), p.Datei},
                                 {QStringLiteral("typ"), TypName(p.Typ)},
                                 {QStringLiteral("ziel"), p.Ziel},
                                 {QStringLiteral("ausserhalb"), p.ZielAusserhalb},
                                 {QStringLiteral("grund"), p.Grund}});
    return liste;
}

// Writes the erasure's outcome: deleted files as a plain string array, failures each with their
// reason, and OrdnerFehler as given.
QJsonObject BerichtJson(const Loeschen::Bericht& bericht) {
    QJsonArray nicht;
    for (const Loeschen::Fehlschlag& f : bericht.NichtGeloescht)
        nicht.append(QJsonObject{{QStringLiteral("datei"), f.Datei}, {QStringLiteral("grund"), f.Grund}});
    return {{QStringLiteral("geloescht"), QJsonArray::fromStringList(bericht.Geloescht)},
            {QStringLiteral("nicht_geloescht"), nicht},
            {QStringLiteral("ordnerfehler"), bericht.OrdnerFehler}};
}

// Prints the message and the usage line to standard error and returns 2. main returns that as the
// exit code, so a wrong call differs from a normal run's 0.
int Aufruf(const char* meldung) {
    std::fprintf(stderr,
                 "%s\nAufruf: praxis_abfrage [--loeschen [--mit-unlesbaren]] ORDNER VORNAME NACHNAME "
                 "GEBURTSTAG|-\n",
                 meldung);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Regional::Einrichten();
    // A valid ISO date in VENTREL_HEUTE sets the program's today through HeuteSetzen, so a run can
    // be pinned to one day. An unset or malformed value leaves today alone.
    if (const QDate tag = QDate::fromString(qEnvironmentVariable("VENTREL_HEUTE"), Qt::ISODate); tag.isValid())
        HeuteSetzen(tag);

    QStringList argumente = QCoreApplication::arguments().mid(1);
    // The flags are removed wherever they stand, so they may come before, between or after the
    // four positional values, and a repeated flag counts once. --mit-unlesbaren is read even
    // without --loeschen, but only Ausfuehren uses it.
    const bool loeschen = argumente.removeAll(QStringLiteral("--loeschen")) > 0;
    const bool mitUnlesbaren = argumente.removeAll(QStringLiteral("--mit-unlesbaren")) > 0;
    if (argumente.size() != 4)
        return Aufruf("vier Angaben erwartet");
    const QString& ordner = argumente[0];
    const QString& vorname = argumente[1];
    const QString& nachname = argumente[2];
    // Stays 0 when "-" is given. Otherwise it holds the parsed date converted by DatumAus, for
    // example from 12.11.1985.
    Datum geburtstag = 0;
    if (argumente[3] != QLatin1String("-")) {
        // Only the dd.MM.yyyy form parses: an ISO date such as 2026-02-01 is invalid here and ends
        // the run with the usage message.
        const QDate tag = QDate::fromString(argumente[3], QStringLiteral("dd.MM.yyyy"));
        if (!tag.isValid())
            return Aufruf("Geburtstag nicht als TT.MM.JJJJ");
        geburtstag = DatumAus(tag);
    }

    QJsonObject antwort;
    // The plan is drawn up in both modes, so an erasing run shows what was planned beside what the
    // report says happened.
    const Loeschen::Plan plan = Loeschen::Aufstellen(ordner, vorname, nachname, geburtstag);
    antwort.insert(QStringLiteral("plan"), QJsonObject{{QStringLiteral("eintraege"), PostenJson(plan.Eintraege)},
                                                       {QStringLiteral("unlesbare"), PostenJson(plan.Unlesbare)}});
    // With --loeschen the answer carries "bericht" and no "verlauf"; without it, "verlauf" and
    // nothing is erased.
    if (loeschen)
        antwort.insert(QStringLiteral("bericht"), BerichtJson(Loeschen::Ausfuehren(plan, mitUnlesbaren)));
    else
        antwort.insert(QStringLiteral("verlauf"),
                       VerlaufJson(Verlauf::AusVerzeichnis(ordner, vorname, nachname, geburtstag)));
    // One compact JSON line plus a newline, written as the raw UTF-8 bytes that toJson returns.
    const QByteArray text = QJsonDocument(antwort).toJson(QJsonDocument::Compact);
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}
