// Who is who: the person rule, the file names of a person's tests and prints, saving beside a
// namesake, and the client list as CSV.
#include "KernTestHilfe.h"

#include "core/history/Klienten.h"
#include "core/history/Klientenliste.h"
#include "core/person/Druckvorschlag.h"
#include "core/person/Personenregel.h"
#include "core/record/Regional.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// An empty text means no date and gives 0; any other text must be a valid date, since the optional
// is dereferenced unchecked.
Datum Tag(const QString& text) {
    return text.isEmpty() ? 0 : *Regional::TextZuDatum(text);
}

// Builds a record with only names, birthday and test date set, the dates given as short-date text.
TestDatenSatz Satz(const QString& vorname, const QString& nachname, const QString& geburtstag, const QString& test) {
    TestDatenSatz satz;
    satz.Vorname = vorname;
    satz.Nachname = nachname;
    satz.Geburtstag = Tag(geburtstag);
    satz.TestDatum = Tag(test);
    return satz;
}

// QVERIFY and QCOMPARE in this helper return from the helper only; they record the failure and the
// calling slot goes on.
void Schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(bytes), bytes.size());
}

// The folder as "name: first last birthday" lines (unreadable files as "name: -").
QStringList Ordner(const QString& verzeichnis) {
    QStringList zeilen;
    // Files are listed by name, which puts the (2) file before the plain date-named one of the
    // same day, the order the expected lists use.
    for (const QFileInfo& info : QDir(verzeichnis).entryInfoList(QDir::Files | QDir::System, QDir::Name)) {
        TestDatenSatz satz;
        // A file that loads shows its names and birthday, with - for a birthday below 1; one that
        // fails to load shows only -.
        zeilen << info.fileName() + QStringLiteral(": ") +
                      (Ergebnisdatei::Laden(info.filePath(), satz).ok()
                           ? satz.Vorname + QLatin1Char(' ') + satz.Nachname + QLatin1Char(' ') +
                                 (satz.Geburtstag >= 1 ? Regional::KurzDatum(satz.Geburtstag) : QStringLiteral("-"))
                           : QStringLiteral("-"));
    }
    return zeilen;
}

} // namespace

class TestPersonenregel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void GleicheNamen_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("gleich");
        // Rows fold case, ß against SS and capital ẞ, and the fi ligature, but do not turn ü into
        // ue and do not let a name match a longer one that merely starts with it.
        QTest::newRow("Großschrift und ß") << "Weiß"
                                           << "WEISS" << true;
        QTest::newRow("großes ẞ") << "WEIẞ"
                                  << "weiss" << true;
        QTest::newRow("Umlaut") << "MÜLLER"
                                << "müller" << true;
        QTest::newRow("Umlaut ist kein ue") << "Müller"
                                            << "Mueller" << false;
        QTest::newRow("Ligatur") << "Fiﬁ"
                                 << "FIFI" << true;
        QTest::newRow("Anfang eines anderen") << "Lang"
                                              << "Langer" << false;
    }
    void GleicheNamen() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, gleich);
        // The first names differ only in case, so the result rests on the last names alone.
        QCOMPARE(Personenregel::GleicherName(QStringLiteral("Jürgen"), a, QStringLiteral("JÜRGEN"), b), gleich);
        // Keys built with birthday 0 must agree with GleicherName: equal keys exactly when the
        // names count as equal.
        QCOMPARE(Personenregel::SchluesselVon(QStringLiteral("X"), a, 0) ==
                     Personenregel::SchluesselVon(QStringLiteral("x"), b, 0),
                 gleich);
    }

    // The birthday splits namesakes; a record without one is a person of its own.
    void GleichePerson_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("person");
        QTest::addColumn<bool>("gleich");
        QTest::newRow("gleicher Geburtstag") << "12.11.1985"
                                             << "12.11.1985" << true;
        QTest::newRow("anderer Geburtstag") << "12.11.1985"
                                            << "01.01.1990" << false;
        QTest::newRow("Datei ohne") << ""
                                    << "12.11.1985" << false;
        QTest::newRow("Person ohne") << "12.11.1985"
                                     << "" << false;
        // Two records without a birthday count as one person, while one with and one without are
        // told apart.
        QTest::newRow("beide ohne") << ""
                                    << "" << true;
    }
    void GleichePerson() {
        QFETCH(QString, datei);
        QFETCH(QString, person);
        QFETCH(bool, gleich);
        const TestDatenSatz satz = Satz("Jürgen", "Weiß", datei, "01.02.2026");
        // The record's names are in mixed case and the compared ones in capitals with SS, so only
        // the birthday can split them.
        QCOMPARE(Personenregel::GleichePerson(satz, "JÜRGEN", "WEISS", Tag(person)), gleich);
    }

    // The naming scheme matched exactly: names, blank, date, a namesake's number, ".vtr".
    void Dateiname_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("seiner");
        // The accepted form is first and last name run together, a blank, a real date with
        // two-digit day and month and a four-digit year, optionally a blank and a bracketed number
        // such as (2) or (12) but not (1), then .vtr; the case of the names may differ.
        QTest::newRow("eigener") << "JanBauer 01.02.2026.vtr" << true;
        QTest::newRow("andere Schreibung") << "JANBAUER 01.02.2026.vtr" << true;
        QTest::newRow("Namensvetter") << "JanBauer 01.02.2026 (2).vtr" << true;
        QTest::newRow("zweistellig") << "JanBauer 01.02.2026 (12).vtr" << true;
        QTest::newRow("Anfang eines anderen Namens") << "JanBauermann 01.02.2026.vtr" << false;
        QTest::newRow("Zusatz") << "JanBauer Kopie.vtr" << false;
        QTest::newRow("Zusatz nach dem Datum") << "JanBauer 01.02.2026 alt.vtr" << false;
        QTest::newRow("Nummer 1") << "JanBauer 01.02.2026 (1).vtr" << false;
        QTest::newRow("keine Nummer") << "JanBauer 01.02.2026 (x).vtr" << false;
        QTest::newRow("kein Datum") << "JanBauer 31.02.2026.vtr" << false;
        QTest::newRow("ein Datum, wie das Programm es nie schreibt") << "JanBauer 1.2.2026.vtr" << false;
        QTest::newRow("zweistelliges Jahr") << "JanBauer 01.02.26.vtr" << false;
        QTest::newRow("ohne Endung") << "JanBauer 01.02.2026" << false;
        QTest::newRow("nur der Name") << "JanBauer.vtr" << false;
    }
    void Dateiname() {
        QFETCH(QString, datei);
        QFETCH(bool, seiner);
        QCOMPARE(Personenregel::DateinameDerPerson(datei, QStringLiteral("Jan"), QStringLiteral("Bauer")), seiner);
        // Asked for Bauermann, only the row beginning JanBauermann 01 matches, so a shorter name's
        // files are never claimed for a longer one nor the reverse.
        QCOMPARE(Personenregel::DateinameDerPerson(datei, QStringLiteral("Jan"), QStringLiteral("Bauermann")),
                 datei.startsWith(QLatin1String("JanBauermann 01")));
    }

    void Druckvorschlaege() {
        const TestDatenSatz satz = Satz("Anna", "Berger", "12.11.1985", "14.12.2026");
        // With a birthday the proposal ends in geb. and that birthday; Auskunft given 0 leaves
        // that part out.
        QCOMPARE(Druckvorschlag::Ergebnisseite(satz), QStringLiteral("AnnaBerger 14.12.2026 geb. 12.11.1985.pdf"));
        QCOMPARE(Druckvorschlag::Auskunft("Anna", "Berger", 0, Tag("15.12.2026")),
                 QStringLiteral("Auskunft AnnaBerger 15.12.2026.pdf"));
        QCOMPARE(Druckvorschlag::Verlauf("Anna", "Berger", Tag("01.01.1990"), Tag("15.12.2026")),
                 QStringLiteral("Verlauf AnnaBerger 15.12.2026 geb. 01.01.1990.pdf"));
        // Each proposal is the person's, never a namesake's.
        const QList<Datum> geburtstage{Tag("12.11.1985"), Tag("01.01.1990"), 0};
        // For each birthday, including none, the result page, information and history names are
        // built, the result page from capitalised names; VonPerson must accept each only for its
        // own birthday, so 0 and a real date never match each other.
        for (Datum eigener : geburtstage) {
            const QStringList namen{
                Druckvorschlag::Ergebnisseite(
                    Satz("ANNA", "BERGER", eigener >= 1 ? Regional::KurzDatum(eigener) : "", "14.12.2026")),
                Druckvorschlag::Auskunft("Anna", "Berger", eigener, Tag("15.12.2026")),
                Druckvorschlag::Verlauf("Anna", "Berger", eigener, Tag("15.12.2026"))};
            for (const QString& name : namen)
                for (Datum anderer : geburtstage)
                    QVERIFY2(Druckvorschlag::VonPerson(name, "Anna", "Berger", anderer) == (anderer == eigener),
                             qPrintable(name));
        }
        // Rejected: a longer last name, no date, a one-digit day, an unknown prefix, and a result
        // file's .vtr name.
        for (const char* fremd :
             {"Auskunft AnnaBergerova 15.12.2026.pdf", "Auskunft AnnaBerger.pdf", "Auskunft AnnaBerger 1.12.2026.pdf",
              "Notizen AnnaBerger 15.12.2026.pdf", "AnnaBerger 15.12.2026.vtr"})
            QVERIFY2(!Druckvorschlag::VonPerson(QString::fromUtf8(fremd), "Anna", "Berger", 0), fremd);
    }

    // Saving never replaces another person's file: the same person's test of the day is replaced,
    // a namesake's (another birthday, or one of the two without) gets the next free number.
    void NamensvetterSpeichern_data() {
        QTest::addColumn<QStringList>("vorher"); // "name|birthday" ("#cut": an unreadable file)
        QTest::addColumn<QString>("geburtstag"); // of the record saved
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QStringList>("nachher");
        // The date-named slot is free, held by the same person, or held by a namesake whose file
        // then stays as it was.
        QTest::newRow("frei") << QStringList{} << "12.11.1985"
                              << "AnnaBerger 14.12.2026.vtr"
                              << QStringList{"AnnaBerger 14.12.2026.vtr: Anna Berger 12.11.1985"};
        QTest::newRow("dieselbe Person ersetzt")
            << QStringList{"AnnaBerger 14.12.2026.vtr|12.11.1985"} << "12.11.1985"
            << "AnnaBerger 14.12.2026.vtr" << QStringList{"AnnaBerger 14.12.2026.vtr: Anna Berger 12.11.1985"};
        QTest::newRow("Namensvetter bleibt") << QStringList{"AnnaBerger 14.12.2026.vtr|01.01.1990"} << "12.11.1985"
                                             << "AnnaBerger 14.12.2026 (2).vtr"
                                             << QStringList{"AnnaBerger 14.12.2026 (2).vtr: Anna Berger 12.11.1985",
                                                            "AnnaBerger 14.12.2026.vtr: Anna Berger 01.01.1990"};
        QTest::newRow("ohne Geburtstag neben mit") << QStringList{"AnnaBerger 14.12.2026.vtr|01.01.1990"} << ""
                                                   << "AnnaBerger 14.12.2026 (2).vtr"
                                                   << QStringList{"AnnaBerger 14.12.2026 (2).vtr: Anna Berger -",
                                                                  "AnnaBerger 14.12.2026.vtr: Anna Berger 01.01.1990"};
        // The plain name belongs to another birthday, (2) to this person and (3) to a record
        // without birthday, so (2) is replaced and (3) is left alone.
        QTest::newRow("ihre zweite Datei ersetzt")
            << QStringList{"AnnaBerger 14.12.2026.vtr|01.01.1990", "AnnaBerger 14.12.2026 (2).vtr|12.11.1985",
                           "AnnaBerger 14.12.2026 (3).vtr|"}
            << "12.11.1985"
            << "AnnaBerger 14.12.2026 (2).vtr"
            << QStringList{"AnnaBerger 14.12.2026 (2).vtr: Anna Berger 12.11.1985",
                           "AnnaBerger 14.12.2026 (3).vtr: Anna Berger -",
                           "AnnaBerger 14.12.2026.vtr: Anna Berger 01.01.1990"};
        // Nothing shows an unreadable file is someone else's: replaced as ever.
        QTest::newRow("unlesbare Datei") << QStringList{"AnnaBerger 14.12.2026.vtr|#cut"} << "12.11.1985"
                                         << "AnnaBerger 14.12.2026.vtr"
                                         << QStringList{"AnnaBerger 14.12.2026.vtr: Anna Berger 12.11.1985"};
    }
    void NamensvetterSpeichern() {
        QFETCH(QStringList, vorher);
        QFETCH(QString, geburtstag);
        QFETCH(QString, gespeichert);
        QFETCH(QStringList, nachher);
        QTemporaryDir ordner;
        const QString verzeichnis = ordner.path() + QLatin1Char('/');
        for (const QString& eintrag : vorher) {
            const QStringList t = eintrag.split(QLatin1Char('|'));
            // #cut writes only the first 900 bytes of an encoded record, the unreadable file of
            // that row.
            Schreiben(verzeichnis + t[0], t[1] == QLatin1String("#cut")
                                              ? Kodiert(Satz("Anna", "Berger", "", "14.12.2026")).left(900)
                                              : Kodiert(Satz("Anna", "Berger", t[1], "14.12.2026")));
        }
        // The same person written otherwise ("ANNA" is Anna): the folding decides.
        const TestDatenSatz satz = Satz("Anna", "Berger", geburtstag, "14.12.2026");
        QString pfad;
        // pfad receives the path actually written; comparing the whole folder afterwards shows
        // nothing else was added, removed or changed.
        QVERIFY(Ergebnisdatei::Speichern(satz, verzeichnis, &pfad).ok());
        QCOMPARE(pfad, verzeichnis + gespeichert);
        QCOMPARE(Ordner(ordner.path()), nachher);
    }

    // The list's table as CSV: the header, one row per person, fields quoted where needed.
    void Csv() {
        // Person a has a birthday and one unreadable file, giving 1 in the last column; b has
        // neither, giving an empty birthday field and 0.
        Klienten::Liste liste;
        Klienten::Person a;
        a.Vorname = QStringLiteral("Jürgen");
        a.Nachname = QStringLiteral("Weiß");
        a.Geburtstag = Tag("12.11.1985");
        a.Tests = 2;
        a.ErsterTest = Tag("01.02.2020");
        a.LetzterTest = Tag("03.04.2024");
        a.Unlesbare.push_back({QStringLiteral("x.vtr"), 62, 3});
        Klienten::Person b;
        b.Vorname = QStringLiteral("Anna \"Nan\"");
        b.Nachname = QStringLiteral("Berger;Lang");
        b.Tests = 1;
        b.ErsterTest = b.LetzterTest = Tag("05.06.2021");
        liste.Personen = {a, b};
        // Fields are separated by semicolons and rows end in CR LF; a field holding a semicolon or
        // a quote is put in quotes with inner quotes doubled, and rows keep the list's order.
        const QByteArray erwartet = "\xEF\xBB\xBF"
                                    "Nachname;Vorname;Geburtstag;Tests;Erster Test;Letzter Test;Unlesbar\r\n"
                                    "Weiß;Jürgen;12.11.1985;2;01.02.2020;03.04.2024;1\r\n"
                                    "\"Berger;Lang\";\"Anna \"\"Nan\"\"\";;1;05.06.2021;05.06.2021;0\r\n";
        QCOMPARE(Klienten::AlsCsv(liste), erwartet);
        // A selection of one index writes the header and one row, two line ends in all.
        QCOMPARE(Klienten::AlsCsv(liste, {1}).count('\n'), 2);
    }
};

VENTREL_KERN_TEST_MAIN(TestPersonenregel)

#include "tst_personenregel.moc"
