/*
 * Turns the argument list into one Aufruf and supplies the texts printed for help, version and
 * failed reads or writes. Lesen declares seven options and parses them. Each failure becomes a
 * Fehler Aufruf built by Falsch. The checks then run in a fixed order: help, version, the number
 * of file names, repeated options, and the solitary modes --klientenliste and --klienten. After
 * those come --auskunft, and finally --pdf or a plain start. Because the first match returns, that
 * order decides which message a call with several faults gets. The read and write error lines take
 * their cause text from Ergebnisdatei::Ursache.
 */
#include "core/record/Befehlszeile.h"

#include "core/record/Programm.h"
#include "core/results/Ergebnisdatei.h"

#include <QCommandLineParser>

namespace Befehlszeile {

namespace {

// Every rejected call goes through here, so each message starts with "ventrel: ". Datei, Ausgabe
// and Alles keep their defaults.
Aufruf Falsch(const QString& meldung) {
    Aufruf aufruf;
    aufruf.Was = Aufruf::Fehler;
    aufruf.Meldung = QStringLiteral("ventrel: ") + meldung;
    return aufruf;
}

// Puts German quotes around each name and joins them with commas: a.vtr and b.vtr give „a.vtr“,
// „b.vtr“.
QString Liste(const QStringList& namen) {
    QStringList zitiert;
    for (const QString& name : namen)
        zitiert.append(QStringLiteral("„") + name + QStringLiteral("“"));
    return zitiert.join(QStringLiteral(", "));
}

} // namespace

Aufruf Lesen(const QStringList& argumente) {
    QCommandLineParser leser;
    // "-pdf" is read as "--pdf", not as the short options -p -d -f.
    leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Only pdf, auskunft and klientenliste take a value. Their third argument is just the value
    // name, and no option has a description.
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption pdf(QStringLiteral("pdf"), QString(), QStringLiteral("AUSGABE.pdf"));
    const QCommandLineOption alles(QStringLiteral("alles"));
    const QCommandLineOption auskunft(QStringLiteral("auskunft"), QString(), QStringLiteral("AUSGABE.pdf"));
    const QCommandLineOption klienten(QStringLiteral("klienten"));
    const QCommandLineOption klientenliste(QStringLiteral("klientenliste"), QString(), QStringLiteral("LISTE.csv"));
    leser.addOptions({hilfe, version, pdf, alles, auskunft, klienten, klientenliste});

    // Unknown names are reported first, and only the first of them. A one-letter name gets one
    // dash, any longer name two: "x" gives „-x“ and "foo" gives „--foo“.
    if (!leser.parse(argumente)) {
        if (!leser.unknownOptionNames().isEmpty()) {
            const QString name = leser.unknownOptionNames().constFirst();
            return Falsch(QStringLiteral("unbekannte Option „%1%2“")
                              .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        }
        // The one other failure: an option that takes a value is the last argument.
        if (leser.errorText().contains(QLatin1String("klientenliste")))
            return Falsch(QStringLiteral("nach --klientenliste fehlt der Name der CSV-Datei"));
        // The error text is searched for the option's name. Any missing value not naming
        // klientenliste or auskunft is reported as belonging to --pdf.
        return Falsch(QStringLiteral("nach --%1 fehlt der Name der PDF-Datei")
                          .arg(leser.errorText().contains(QLatin1String("auskunft")) ? QStringLiteral("auskunft")
                                                                                     : QStringLiteral("pdf")));
    }
    // Help and version win over everything else: "--help --pdf" returns Hilfe without checking the
    // rest.
    if (leser.isSet(hilfe)) {
        Aufruf aufruf;
        aufruf.Was = Aufruf::Hilfe;
        return aufruf;
    }
    if (leser.isSet(version)) {
        Aufruf aufruf;
        aufruf.Was = Aufruf::Version;
        return aufruf;
    }

    // The parser skips the first argument, the program's own name, so these are only the file
    // names. Three names give the count 3 and all three quoted.
    const QStringList namen = leser.positionalArguments();
    if (namen.size() > 1)
        return Falsch(QStringLiteral("nur eine Ergebnisdatei kann geöffnet werden, genannt sind %1: %2")
                          .arg(namen.size())
                          .arg(Liste(namen)));
    // value() returns only the last occurrence, so a repeated option is found through values().
    if (leser.values(pdf).size() > 1)
        return Falsch(QStringLiteral("--pdf ist mehr als einmal genannt"));
    if (leser.values(auskunft).size() > 1)
        return Falsch(QStringLiteral("--auskunft ist mehr als einmal genannt"));
    if (leser.isSet(auskunft) && leser.isSet(pdf))
        return Falsch(QStringLiteral("--pdf und --auskunft können nicht zusammen genannt werden"));

    // --klientenliste is tested before --klienten. A call naming both therefore gets the "steht
    // allein" message of --klientenliste.
    if (leser.isSet(klientenliste)) {
        if (leser.values(klientenliste).size() > 1)
            return Falsch(QStringLiteral("--klientenliste ist mehr als einmal genannt"));
        if (leser.isSet(pdf) || leser.isSet(auskunft) || leser.isSet(alles) || leser.isSet(klienten) ||
            !namen.isEmpty())
            return Falsch(QStringLiteral("--klientenliste steht allein (ventrel --klientenliste LISTE.csv)"));
        Aufruf aufruf;
        aufruf.Ausgabe = leser.value(klientenliste);
        // A value can parse and still be empty, as in "--klientenliste=". It is rejected here, as
        // in the --auskunft and --pdf branches.
        if (aufruf.Ausgabe.isEmpty())
            return Falsch(QStringLiteral("nach --klientenliste fehlt der Name der CSV-Datei"));
        aufruf.Was = Aufruf::Klientenliste;
        return aufruf;
    }
    if (leser.isSet(klienten)) {
        if (leser.isSet(pdf) || leser.isSet(auskunft) || leser.isSet(alles) || !namen.isEmpty())
            return Falsch(QStringLiteral("--klienten steht allein (ventrel --klienten)"));
        Aufruf aufruf;
        aufruf.Was = Aufruf::Klienten;
        return aufruf;
    }
    // At this point --pdf is known to be absent, because the pair was rejected above. --alles
    // therefore has nothing to go with.
    if (leser.isSet(auskunft)) {
        if (leser.isSet(alles))
            return Falsch(QStringLiteral("--alles gilt nur zusammen mit --pdf"));
        Aufruf aufruf;
        aufruf.Ausgabe = leser.value(auskunft);
        if (aufruf.Ausgabe.isEmpty())
            return Falsch(QStringLiteral("nach --auskunft fehlt der Name der PDF-Datei"));
        if (namen.isEmpty())
            return Falsch(QStringLiteral("--auskunft braucht eine Ergebnisdatei der Person (ventrel --auskunft "
                                         "AUSGABE.pdf DATEI.vtr)"));
        aufruf.Was = Aufruf::Auskunft;
        aufruf.Datei = namen.constFirst();
        return aufruf;
    }

    // Only a PDF call or a start remains. Alles is recorded first so the check after the --pdf
    // branch can use it.
    Aufruf aufruf;
    aufruf.Alles = leser.isSet(alles);
    if (leser.isSet(pdf)) {
        aufruf.Ausgabe = leser.value(pdf);
        if (aufruf.Ausgabe.isEmpty())
            return Falsch(QStringLiteral("nach --pdf fehlt der Name der PDF-Datei"));
        if (namen.isEmpty())
            return Falsch(QStringLiteral("--pdf braucht eine Ergebnisdatei (ventrel --pdf AUSGABE.pdf DATEI.vtr)"));
        aufruf.Was = Aufruf::Pdf;
        aufruf.Datei = namen.constFirst();
        return aufruf;
    }
    if (aufruf.Alles)
        return Falsch(QStringLiteral("--alles gilt nur zusammen mit --pdf"));
    // Without a file name Was stays Normal and Datei stays empty.
    if (!namen.isEmpty()) {
        aufruf.Was = Aufruf::MitDatei;
        aufruf.Datei = namen.constFirst();
    }
    return aufruf;
}

// %1 is filled with the program title.
QString Hilfetext() {
    return QStringLiteral("Aufruf: ventrel [DATEI.vtr]\n"
                          "        ventrel --klienten\n"
                          "        ventrel --pdf AUSGABE.pdf DATEI.vtr [--alles]\n"
                          "        ventrel --auskunft AUSGABE.pdf DATEI.vtr\n"
                          "        ventrel --klientenliste LISTE.csv\n"
                          "\n"
                          "%1: Blütenessenzen für eine Ventrel-Blütentherapie auswählen.\n"
                          "\n"
                          "Argumente:\n"
                          "  DATEI.vtr              eine gespeicherte Ergebnisdatei: das Programm zeigt sie\n"
                          "                         nach dem Start gleich im Ergebnisfenster\n"
                          "\n"
                          "Optionen:\n"
                          "  --pdf AUSGABE.pdf      die Ergebnisseite der Datei ohne Fenster in eine PDF-Datei\n"
                          "                         drucken, wie „Drucken“ sie auf Papier druckt\n"
                          "  --alles                mit --pdf: das Diagnose- und Auswertediagramm mitdrucken,\n"
                          "                         wie „Drucken Alles“\n"
                          "  --auskunft AUSGABE.pdf die Auskunft über alle gespeicherten Daten der Person der\n"
                          "                         Datei ohne Fenster in eine PDF-Datei drucken: Deckblatt mit\n"
                          "                         ihren Dateien, jede Ergebnisseite, der Verlauf (die Dateien\n"
                          "                         im Ordner von DATEI.vtr)\n"
                          "  --klienten             nach dem Start gleich die Liste aller Personen zeigen, deren\n"
                          "                         Ergebnisdateien im Arbeitsverzeichnis liegen\n"
                          "  --klientenliste LISTE.csv  die Liste dieser Personen ohne Fenster als CSV-Datei\n"
                          "                         schreiben (UTF-8, Felder durch „;“ getrennt)\n"
                          "  -h, --help             diese Hilfe zeigen\n"
                          "  -v, --version          die Version zeigen\n"
                          "\n"
                          "Rückgabewert: 0 bei Erfolg, 1 wenn die Datei nicht gelesen oder die PDF- oder\n"
                          "CSV-Datei nicht geschrieben werden konnte, 2 bei einem falschen Aufruf, auch wenn\n"
                          "AUSGABE.pdf die Ergebnisdatei selbst (bei --auskunft eine Datei der Person, bei\n"
                          "--klientenliste eine Ergebnisdatei des Ordners), ein Verzeichnis oder keine\n"
                          "gewöhnliche Datei ist.\n")
        .arg(Programm::Titel());
}

// Gives the title, a blank, then major.minor.revision and a line break.
QString Versionstext() {
    return Programm::Titel() + QLatin1Char(' ') +
           QStringLiteral("%1.%2.%3\n")
               .arg(Programm::VersionMajor)
               .arg(Programm::VersionMinor)
               .arg(Programm::VersionRevision);
}

QString LesefehlerText(const QString& datei, int fehlerNummer, int zeile) {
    QString text =
        QStringLiteral("ventrel: „%1“ kann nicht gelesen werden: Fehler Nummer = %2").arg(datei).arg(fehlerNummer);
    if (zeile > 0)
        text += QStringLiteral(", Zeile %1").arg(zeile);
    return text + QStringLiteral(" (") + Ergebnisdatei::Ursache(fehlerNummer) + QLatin1Char(')');
}

QString SchreibfehlerText(const QString& datei, int fehlerNummer) {
    return QStringLiteral("ventrel: „%1“ kann nicht geschrieben werden: Fehler Nummer = %2 (%3)")
        .arg(datei)
        .arg(fehlerNummer)
        .arg(Ergebnisdatei::Ursache(fehlerNummer));
}

} // namespace Befehlszeile
