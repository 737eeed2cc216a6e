/*
 * Builds the PDF file names proposed for printing into a file, and recognises them again for a
 * person. Name joins the prefix, the first and last name with no blank between them, the short
 * date and, for a birthday of 1 or more, " geb. " with its short date. VonPerson takes that same
 * layout apart from the end, so any change to Name must be matched there.
 */
#include "core/person/Druckvorschlag.h"

#include "core/person/Personenregel.h"
#include "core/record/Regional.h"

namespace Druckvorschlag {

namespace {

const QString Endung = QStringLiteral(".pdf");
const QString VerlaufWort = QStringLiteral("Verlauf ");
const QString AuskunftWort = QStringLiteral("Auskunft ");
const QString GebWort = QStringLiteral(" geb. ");

QString Name(const QString& art, const QString& vorname, const QString& nachname, Datum geburtstag, Datum tag) {
    QString name = art + vorname + nachname + QLatin1Char(' ') + Regional::KurzDatum(tag);
    // A birthday below 1 counts as none, so the name ends after the date.
    if (geburtstag >= 1)
        name += GebWort + Regional::KurzDatum(geburtstag);
    return name + Endung;
}

bool IstDatum(const QString& text) {
    return Personenregel::IstKurzDatum(text);
}

} // namespace

QString Ergebnisseite(const TestDatenSatz& satz) {
    return Name({}, satz.Vorname, satz.Nachname, satz.Geburtstag, satz.TestDatum);
}

QString Verlauf(const QString& vorname, const QString& nachname, Datum geburtstag, Datum heute) {
    return Name(VerlaufWort, vorname, nachname, geburtstag, heute);
}

QString Auskunft(const QString& vorname, const QString& nachname, Datum geburtstag, Datum heute) {
    return Name(AuskunftWort, vorname, nachname, geburtstag, heute);
}

bool VonPerson(const QString& datei, const QString& vorname, const QString& nachname, Datum geburtstag) {
    if (!datei.endsWith(Endung, Qt::CaseInsensitive))
        return false;
    // Trace: "Verlauf AnnaBerger 14.12.2026 geb. 12.11.1985.pdf" loses ".pdf", then "Verlauf ",
    // then the part after the last " geb. ". That leaves "AnnaBerger 14.12.2026" for the date and
    // name checks.
    QString stamm = datei.chopped(Endung.size());
    if (stamm.startsWith(VerlaufWort))
        stamm.remove(0, VerlaufWort.size());
    else if (stamm.startsWith(AuskunftWort))
        stamm.remove(0, AuskunftWort.size());
    // The birthday's part, where the person has one; none where she has none.
    const qsizetype geb = stamm.lastIndexOf(GebWort);
    // Without a birthday, a " geb. " followed by a date marks a namesake who has one, so such a
    // file is not hers.
    if (geburtstag >= 1) {
        if (geb < 0 || stamm.mid(geb + GebWort.size()) != Regional::KurzDatum(geburtstag))
            return false;
        stamm.truncate(geb);
    } else if (geb >= 0 && IstDatum(stamm.mid(geb + GebWort.size()))) {
        return false;
    }
    const qsizetype leer = stamm.lastIndexOf(QLatin1Char(' '));
    // A blank at position 0 leaves no name before the date, so that file is refused as well.
    if (leer <= 0 || !IstDatum(stamm.mid(leer + 1)))
        return false;
    return Personenregel::Gefaltet(stamm.left(leer)) == Personenregel::Gefaltet(vorname + nachname);
}

} // namespace Druckvorschlag
