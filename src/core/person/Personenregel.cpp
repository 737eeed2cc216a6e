#include "core/person/Personenregel.h"

#include "core/record/Regional.h"

namespace Personenregel {

namespace {

const QString Endung = QStringLiteral(".vtr");

// Strips a namesake's number " (2)" from the end of a file name's stem.
QString OhneNummer(const QString& stamm) {
    if (!stamm.endsWith(QLatin1Char(')')))
        return stamm;
    const qsizetype auf = stamm.lastIndexOf(QStringLiteral(" ("));
    if (auf < 0)
        return stamm;
    const QStringView ziffern = QStringView(stamm).sliced(auf + 2, stamm.size() - auf - 3);
    bool zahl = false;
    const int nummer = ziffern.toInt(&zahl);
    if (!zahl || nummer < 2 || ziffern.startsWith(u'0') || ziffern.startsWith(u'+'))
        return stamm;
    return stamm.left(auf);
}

} // namespace

bool IstKurzDatum(const QString& text) {
    const std::optional<Datum> tag = Regional::TextZuDatum(text);
    return tag.has_value() && *tag >= 1 && Regional::KurzDatum(*tag) == text;
}

QString Gefaltet(const QString& name) {
    // Upper case first: Qt's upper case spells out "ß" and ligatures (full mapping), which simple
    // case folding alone leaves as they are; the capital "ẞ" folds to "ß", spelt out last.
    return name.toUpper().toCaseFolded().replace(QChar(0x00DF), QStringLiteral("ss"));
}

Schluessel SchluesselVon(const QString& vorname, const QString& nachname, Datum geburtstag) {
    return {Gefaltet(vorname), Gefaltet(nachname), geburtstag >= 1 ? geburtstag : 0};
}

Schluessel SchluesselVon(const TestDatenSatz& satz) {
    return SchluesselVon(satz.Vorname, satz.Nachname, satz.Geburtstag);
}

bool GleicherName(const QString& vorname1, const QString& nachname1, const QString& vorname2,
                  const QString& nachname2) {
    return Gefaltet(vorname1) == Gefaltet(vorname2) && Gefaltet(nachname1) == Gefaltet(nachname2);
}

bool GleichePerson(const TestDatenSatz& satz, const QString& vorname, const QString& nachname, Datum geburtstag) {
    if (!GleicherName(satz.Vorname, satz.Nachname, vorname, nachname))
        return false;
    const bool gesetzt = satz.Geburtstag >= 1;
    if (gesetzt != (geburtstag >= 1))
        return false;
    return !gesetzt || satz.Geburtstag == geburtstag;
}

QString DateiName(const TestDatenSatz& satz, int nummer) {
    QString name = satz.Vorname + satz.Nachname + QLatin1Char(' ') + Regional::KurzDatum(satz.TestDatum);
    if (nummer >= 2)
        name += QStringLiteral(" (%1)").arg(nummer);
    return name + Endung;
}

std::optional<QString> NamensteilDesDateinamens(const QString& datei) {
    if (!datei.endsWith(Endung, Qt::CaseInsensitive))
        return std::nullopt;
    const QString stamm = OhneNummer(datei.chopped(Endung.size()));
    // The date follows the last blank before it (a short date may hold blanks of its own).
    for (qsizetype leer = stamm.lastIndexOf(QLatin1Char(' ')); leer > 0;
         leer = stamm.lastIndexOf(QLatin1Char(' '), leer - 1)) {
        if (IstKurzDatum(stamm.mid(leer + 1)))
            return Gefaltet(stamm.left(leer));
    }
    return std::nullopt;
}

bool DateinameDerPerson(const QString& datei, const QString& vorname, const QString& nachname) {
    const QString name = Gefaltet(vorname + nachname);
    if (name.isEmpty())
        return false;
    const std::optional<QString> teil = NamensteilDesDateinamens(datei);
    return teil.has_value() && *teil == name;
}

} // namespace Personenregel
