#pragma once

#include "core/record/TestDaten.h"

#include <QString>

// The names of the tested person as the person entry takes them over.

inline QString VornameVorgabe() {
    return QStringLiteral("Niemand");
}
inline QString NachnameVorgabe() {
    return QStringLiteral("NoName");
}
inline QString VornameMeldung() {
    return QStringLiteral("Kein gültiger Name! also ohne Ziffern");
}
inline QString NachnameMeldung() {
    return QStringLiteral("Kein gültiger Name");
}
// What the OK button stores for names left empty.
inline QString VornameLeerOK() {
    return QStringLiteral("Niemad");
}
inline QString NachnameLeerOK() {
    return QStringLiteral("ohneNamen");
}

// One of the 29 letters A..Z, Ä, Ö, Ü (the character taken in upper case).
bool IstNamensBuchstabe(QChar zeichen);

// The result of checking one name box.
struct NamenPruefung {
    QString Text;        // the new box text
    bool Gueltig = true; // false: the box's message is to be shown (once)
};

// An empty name becomes the default. Otherwise the name is written with a capital first letter
// and the rest in lower case, character by character (ß stays ß); a name with any character
// other than the 29 letters is normalised all the same but is not valid.
NamenPruefung NameNormalisieren(const QString& text, const QString& vorgabe);

// "Eingabe OK": takes the two box texts over as the names of the record; a box left empty gives
// VornameLeerOK or NachnameLeerOK.
void NamenUebernehmen(const QString& vorname, const QString& nachname, TestDatenSatz& daten);
