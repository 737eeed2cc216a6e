/*
 * Checks and stores the names typed for a person. NameNormalisieren capitalises the first
 * character, lowers the rest, and marks the text invalid if any character is not A–Z or Ä, Ö, Ü in
 * either case. NamenUebernehmen writes the names into the record, using a fixed text in place of
 * an empty one.
 */
#include "core/person/Namen.h"

bool IstNamensBuchstabe(QChar zeichen) {
    static const QString buchstaben = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ");
    return buchstaben.contains(zeichen.toUpper());
}

NamenPruefung NameNormalisieren(const QString& text, const QString& vorgabe) {
    if (text.isEmpty())
        return {vorgabe, true};
    // Character by character, so that the length stays and ß is kept as it is.
    NamenPruefung pruefung;
    pruefung.Text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar gross = text.at(i).toUpper();
        if (!IstNamensBuchstabe(gross))
            pruefung.Gueltig = false;
        // An invalid text still comes back normalised: "mÜLLER" becomes "Müller".
        pruefung.Text.append(i == 0 ? gross : gross.toLower());
    }
    return pruefung;
}

void NamenUebernehmen(const QString& vorname, const QString& nachname, TestDatenSatz& daten) {
    daten.Vorname = vorname.isEmpty() ? VornameLeerOK() : vorname;
    daten.Nachname = nachname.isEmpty() ? NachnameLeerOK() : nachname;
}
