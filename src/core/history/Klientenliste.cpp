/*
 * Turns the persons of a client list into column texts, a per-column order and CSV bytes. Zelle
 * and Vergleichen switch on the same Spalte values, so a column's text and its order stay aligned.
 * AlsCsv writes the header from Spaltenkoepfe, then for each given row index one line of Zelle
 * texts, one per column, quoting fields through CsvFeld. CsvZielVerboten gathers every entry of
 * the folder and lets Ausgabeziel::Verboten judge the export target against them.
 */
#include "core/history/Klientenliste.h"

#include "core/history/Ordnerlauf.h"
#include "core/record/Regional.h"
#include "core/results/Ausgabeziel.h"

#include <QCollator>
#include <numeric>

namespace Klienten {

namespace {

// The collator is built once, on the first call, as a function-local static. Numeric mode sorts
// "Test 2" before "Test 10", and letter case is ignored.
const QCollator& Kollator() {
    static const QCollator kollator = [] {
        QCollator k(Regional::Gebietsschema());
        k.setNumericMode(true);
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    return kollator;
}

// Only operator< is used, so dates, counts and sizes all work: 3 against 5 gives -1, 5 against 5
// gives 0.
template <typename T> int Dreiweg(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// A field without ';', '"', CR or LF stays as it is. Any other field is quoted with its inner
// quotes doubled: Berger "Ann" becomes "Berger ""Ann""".
QString CsvFeld(const QString& text) {
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString zitiert = text;
    zitiert.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + zitiert + QLatin1Char('"');
}

// The separator goes only between fields; CR LF ends every line, the last included.
void CsvZeile(QString& ziel, const QStringList& felder) {
    for (qsizetype i = 0; i < felder.size(); ++i) {
        if (i > 0)
            ziel += QLatin1Char(';');
        ziel += CsvFeld(felder[i]);
    }
    ziel += QStringLiteral("\r\n");
}

} // namespace

QStringList Spaltenkoepfe() {
    return {QStringLiteral("Nachname"), QStringLiteral("Vorname"),     QStringLiteral("Geburtstag"),
            QStringLiteral("Tests"),    QStringLiteral("Erster Test"), QStringLiteral("Letzter Test"),
            QStringLiteral("Unlesbar")};
}

QString Zelle(const Person& p, int spalte) {
    switch (spalte) {
    case SpNachname:
        return p.Nachname.trimmed();
    case SpVorname:
        return p.Vorname.trimmed();
    case SpGeburtstag:
        // No birthday gives an empty cell here, unlike Person::GeburtstagText.
        return p.Geburtstag >= 1 ? Regional::KurzDatum(p.Geburtstag) : QString();
    case SpTests:
        return QString::number(p.Tests);
    case SpErsterTest:
        return Regional::KurzDatum(p.ErsterTest);
    case SpLetzterTest:
        return Regional::KurzDatum(p.LetzterTest);
    case SpUnlesbar:
        return QString::number(p.Unlesbare.size());
    default:
        // An unknown column gives an empty text.
        return {};
    }
}

bool RechtsBuendig(int spalte) {
    return spalte == SpTests || spalte == SpUnlesbar;
}

int Vergleichen(const Person& a, const Person& b, int spalte) {
    switch (spalte) {
    case SpNachname:
        return Kollator().compare(a.Nachname.trimmed(), b.Nachname.trimmed());
    case SpVorname:
        return Kollator().compare(a.Vorname.trimmed(), b.Vorname.trimmed());
    case SpGeburtstag:
        // A missing birthday is stored as 0, so it sorts before every stored one.
        return Dreiweg(a.Geburtstag, b.Geburtstag);
    case SpTests:
        return Dreiweg(a.Tests, b.Tests);
    case SpErsterTest:
        return Dreiweg(a.ErsterTest, b.ErsterTest);
    case SpLetzterTest:
        return Dreiweg(a.LetzterTest, b.LetzterTest);
    case SpUnlesbar:
        return Dreiweg(a.Unlesbare.size(), b.Unlesbare.size());
    default:
        // An unknown column treats all persons as equal.
        return 0;
    }
}

QByteArray AlsCsv(const Liste& liste, const std::vector<int>& reihe) {
    QString text;
    // A guess of 64 characters per row plus the header; it only saves reallocations.
    text.reserve(64 * (static_cast<qsizetype>(reihe.size()) + 1));
    // U+FEFF at the start becomes the UTF-8 byte-order mark once toUtf8 runs.
    text += QChar(0xFEFF);
    CsvZeile(text, Spaltenkoepfe());
    QStringList felder;
    for (int i : reihe) {
        felder.clear();
        for (int spalte = 0; spalte < Spaltenzahl; ++spalte)
            felder << Zelle(liste.Personen.at(static_cast<std::size_t>(i)), spalte);
        CsvZeile(text, felder);
    }
    return text.toUtf8();
}

QString CsvZielVerboten(const QString& verzeichnis, const QString& ziel) {
    QStringList quellen;
    // Every entry the folder walk yields is passed on, with no progress callback.
    Verlauf::OrdnerDurchgehen(verzeichnis, {}, [&](const QFileInfo& eintrag) { quellen << eintrag.filePath(); });
    return Ausgabeziel::Verboten(quellen, ziel, QStringLiteral("CSV-Datei"));
}

QByteArray AlsCsv(const Liste& liste) {
    // The indices 0 to n-1 give the list's own order.
    std::vector<int> reihe(liste.Personen.size());
    std::iota(reihe.begin(), reihe.end(), 0);
    return AlsCsv(liste, reihe);
}

} // namespace Klienten
