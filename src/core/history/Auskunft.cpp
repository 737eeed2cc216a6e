/*
 * Builds the information report on one person from a result file: the file is read, the person's
 * history is gathered from its folder, and every test in it is read again. The collected Bericht
 * then feeds the Texte functions, which turn its fields into the labelled lines, table rows and
 * fixed paragraphs of the printed report, while Pfade lists the files it covers.
 */
#include "core/history/Auskunft.h"

#include "core/person/Personenregel.h"
#include "core/record/Regional.h"

#include <QDir>
#include <QFileInfo>

namespace Auskunft {

namespace {

// Size and change time are filled only when the file exists (size only for a plain file), so Zeile
// shows a dash for a file that has vanished since the scan.
Datei Eintrag(const QDir& ordner, const QString& name) {
    Datei datei;
    datei.Name = name;
    const QFileInfo info(ordner.filePath(name));
    if (info.exists())
        datei.Geaendert = info.lastModified();
    if (info.isFile())
        datei.Groesse = info.size();
    return datei;
}

} // namespace

// Gives an empty Fehlschlag on success; otherwise the failing path and its result, and `bericht`
// is left untouched because the report is built in `neu` and moved in only at the end.
Fehlschlag Sammeln(const QString& datei, Datum heute, Bericht& bericht) {
    TestDatenSatz person;
    if (const Ergebnisdatei::Ergebnis gelesen = Ergebnisdatei::Laden(datei, person); !gelesen.ok())
        return {datei, gelesen};
    // A birthday below 1 counts as none (0), both for the history search and for the report.
    const Datum geburtstag = person.Geburtstag >= 1 ? person.Geburtstag : 0;
    const QDir ordner(QFileInfo(datei).absolutePath());

    Bericht neu;
    neu.Geburtstag = geburtstag;
    neu.Verzeichnis = QDir::toNativeSeparators(ordner.absolutePath());
    neu.Erstellt = heute;
    neu.Vergleich = Verlauf::AusVerzeichnis(ordner.absolutePath(), person.Vorname, person.Nachname, geburtstag);
    // The names as the newest test holds them, as the history shows them.
    neu.Vorname = neu.Vergleich.Spalten.empty() ? person.Vorname : neu.Vergleich.Vorname;
    neu.Nachname = neu.Vergleich.Spalten.empty() ? person.Nachname : neu.Vergleich.Nachname;

    // Each test read again for its result page (the scan keeps the points, not the whole record).
    for (const Verlauf::Spalte& spalte : neu.Vergleich.Spalten) {
        const QString pfad = ordner.filePath(spalte.Datei);
        TestDatenSatz satz;
        Ergebnisdatei::Ergebnis gelesen = Ergebnisdatei::Laden(pfad, satz);
        if (gelesen.ok() && !Personenregel::GleichePerson(satz, person.Vorname, person.Nachname, geburtstag))
            gelesen = {Ergebnisdatei::Zugriffsfehler, 0};
        if (!gelesen.ok())
            return {pfad, gelesen};
        // Tests keep the order of the history's columns, and Dateien and Tests grow together, so
        // each readable file's entry matches the test at the same position.
        Datei eintrag = Eintrag(ordner, spalte.Datei);
        eintrag.TestDatum = satz.TestDatum;
        eintrag.Anzeige = spalte.Anzeige;
        neu.Dateien.push_back(eintrag);
        neu.Tests.push_back(std::move(satz));
    }
    // Files with the person's own file name that could not be read: perhaps theirs, so listed.
    // Not those that name another person, nor those whose name merely begins with the person's
    // ("AnnaBergerova …").
    for (const Verlauf::Uebersprungen& u : neu.Vergleich.Uebersprungene) {
        // Only files whose name is the person's own and which failed for another reason than
        // naming someone else are listed; they carry their error and line but no test date.
        if (u.Fehler == Verlauf::AndererName ||
            !Personenregel::DateinameDerPerson(u.Datei, person.Vorname, person.Nachname))
            continue;
        Datei eintrag = Eintrag(ordner, u.Datei);
        eintrag.Fehler = u.Fehler;
        eintrag.Zeile = u.Zeile;
        neu.Dateien.push_back(eintrag);
    }
    // Reached only when every column was read, so Dateien holds all readable tests first, then the
    // unreadable files of the person.
    bericht = std::move(neu);
    return {};
}

// One full path per entry of Dateien, in the same order; the folder is turned back from native
// separators first, since Verzeichnis holds the displayed form.
QStringList Pfade(const Bericht& bericht) {
    QStringList pfade;
    const QDir ordner(QDir::fromNativeSeparators(bericht.Verzeichnis));
    for (const Datei& datei : bericht.Dateien)
        pfade << ordner.filePath(datei.Name);
    return pfade;
}

namespace Texte {

QString Name(const Bericht& bericht) {
    return QStringLiteral("Name: ") + bericht.Vorname + QLatin1Char(' ') + bericht.Nachname;
}

// A birthday of 0 (none) prints as "keiner gespeichert" instead of a date.
QString Geburtstag(const Bericht& bericht) {
    return QStringLiteral("Geburtstag: ") +
           (bericht.Geburtstag >= 1 ? Regional::KurzDatum(bericht.Geburtstag) : QStringLiteral("keiner gespeichert"));
}

QString Ordner(const Bericht& bericht) {
    return QStringLiteral("Ordner: ") + bericht.Verzeichnis;
}

QString Erstellt(const Bericht& bericht) {
    return QStringLiteral("Erstellt am: ") + Regional::KurzDatum(bericht.Erstellt);
}

// Counts every listed file, readable or not; for example two read tests and one unreadable file
// give 3.
QString DateienUeberschrift(const Bericht& bericht) {
    return QStringLiteral("Dateien dieser Person (%1)").arg(bericht.Dateien.size());
}

QStringList Spaltenkoepfe() {
    return {QStringLiteral("Datei"), QStringLiteral("Test vom"), QStringLiteral("Zuletzt geändert"),
            QStringLiteral("Größe")};
}

// One table row in the order of Spaltenkoepfe: the shown name (or the file name when there is
// none), the test date or the reason the file could not be read, the change time with short date
// and hours and minutes, and the size in bytes.
QStringList Zeile(const Datei& datei) {
    QString test;
    if (datei.Lesbar()) {
        test = Regional::KurzDatum(datei.TestDatum);
    } else {
        test = QStringLiteral("nicht lesbar: ") + Ergebnisdatei::UrsacheText(datei.Fehler, datei.Zeile);
    }
    const QLocale gebiet = Regional::Gebietsschema();
    const QString geaendert =
        datei.Geaendert.isValid()
            ? gebiet.toString(datei.Geaendert, Regional::KurzDatumFormat() + QStringLiteral(" HH:mm"))
            : QStringLiteral("–");
    const QString groesse =
        datei.Groesse >= 0 ? gebiet.toString(datei.Groesse) + QStringLiteral(" Bytes") : QStringLiteral("–");
    return {datei.Anzeige.isEmpty() ? datei.Name : datei.Anzeige, test, geaendert, groesse};
}

// Fixed paragraphs on what a result file holds; they do not depend on the report.
QStringList Inhalt() {
    return {
        QStringLiteral("Eine Ergebnisdatei hält genau einen Test: eine Textdatei mit 502 Zeilen, mit jedem "
                       "Texteditor lesbar. Ihr Name besteht aus Vorname, Nachname und dem Datum des Tests."),
        QStringLiteral("Zur Person: Vorname, Nachname, Geburtstag (wenn angegeben), das daraus errechnete Alter am "
                       "Tag des Tests und das Sternzeichen (an der Grenze zweier Zeichen beide)."),
        QStringLiteral("Das Datum des Tests."),
        QStringLiteral("Für jede der 38 Blüten: ihr Name, ihre Punkte aus den psychosomatischen Fragen, aus den "
                       "Fragegruppen 1 bis 4 und aus dem Sternzeichen, und ihre Summe."),
        QStringLiteral("Zu jeder Frage die gegebene Antwort (Akut, Ja, Manchmal, Weiß nicht, Nein) oder ein "
                       "Vermerk, dass sie übergangen, abgewählt, nach einem Abbruch oder als unwichtig ausgelassen "
                       "wurde."),
        QStringLiteral("Die höchste Blütensumme und die Summe aller Punkte (Testsumme)."),
        QStringLiteral("Die Blütenmischung steht nicht in der Datei: das Programm errechnet sie bei jedem Anzeigen "
                       "und Drucken neu aus den Punkten."),
        QStringLiteral("Sonst speichert das Programm nichts: keine Datenbank, keine Einstellungen, kein Protokoll. "
                       "Ausdrucke, PDF-Dateien und Sicherungskopien außerhalb dieses Ordners erfasst diese Auskunft "
                       "nicht."),
    };
}

// With no readable test only one sentence follows; otherwise the results announcement, singular
// for one test and with the count for more (three tests give "der 3 Tests"), then the history
// pages.
QStringList Folge(const Bericht& bericht) {
    if (bericht.Tests.empty())
        return {QStringLiteral("Keine Datei dieser Person konnte gelesen werden: es folgen keine Ergebnisseiten.")};
    return {
        bericht.Tests.size() == 1
            ? QStringLiteral("Die Ergebnisseite des Tests, wie „Drucken“ sie druckt.")
            : QStringLiteral("Die Ergebnisseiten der %1 Tests, wie „Drucken“ sie druckt, der älteste zuerst.")
                  .arg(bericht.Tests.size()),
        QStringLiteral("Der Verlauf der Tests im Querformat: die Tabelle der Punkte und das Diagramm, wie das "
                       "Fenster „Verlauf“ sie druckt."),
    };
}

} // namespace Texte

} // namespace Auskunft
