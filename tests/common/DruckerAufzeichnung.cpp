#include "DruckerAufzeichnung.h"

#include "BildTexte.h"

namespace {
QString Zahl(double wert) {
    return QString::number(wert, 'g', 10);
}
} // namespace

void DruckerAufzeichnung::Aufzeichnen(const QString& zeile) {
    for (Stoerung& s : Stoerungen) {
        if (s.mal > 0 && zeile.startsWith(s.schritt)) {
            --s.mal;
            Protokoll.append(QStringLiteral("Fehler ") + zeile);
            throw DruckFehler{s.nummer};
        }
    }
    Protokoll.append(zeile);
    m_dokument.append(zeile);
}

int DruckerAufzeichnung::DruckerDialog() {
    const std::optional<int> antwort = Dialoge.isEmpty() ? std::optional<int>(1) : Dialoge.takeFirst();
    if (!antwort) {
        Protokoll.append(QStringLiteral("Dialog Abbruch"));
        throw DruckFehler{DruckFehlerAbbruch};
    }
    Aufzeichnen(QStringLiteral("Dialog %1").arg(*antwort));
    m_dokument.clear(); // the dialog belongs to no document
    return *antwort;
}

void DruckerAufzeichnung::SchriftName(const QString& name) {
    Aufzeichnen(QStringLiteral("Schriftname ") + name);
}

void DruckerAufzeichnung::SchriftGroesse(double punkte) {
    Aufzeichnen(QStringLiteral("Schriftgroesse ") + Zahl(punkte));
}

void DruckerAufzeichnung::SchriftFett(bool an) {
    Aufzeichnen(an ? QStringLiteral("Fett an") : QStringLiteral("Fett aus"));
}

void DruckerAufzeichnung::SchriftUnterstrichen(bool an) {
    Aufzeichnen(an ? QStringLiteral("Unterstrichen an") : QStringLiteral("Unterstrichen aus"));
}

void DruckerAufzeichnung::Position(double xTwips, double yTwips) {
    Aufzeichnen(QStringLiteral("Position ") + Zahl(xTwips) + QLatin1Char(' ') + Zahl(yTwips));
}

void DruckerAufzeichnung::TextDrucken(const QString& text) {
    Aufzeichnen(QStringLiteral("Text ") + text);
}

void DruckerAufzeichnung::BildZeichnen(const GitterBild& bild, double xTwips, double yTwips) {
    Aufzeichnen(QStringLiteral("Bild ") + Namen.value(&bild, QStringLiteral("?")) + QLatin1Char(' ') + Zahl(xTwips) +
                QLatin1Char(' ') + Zahl(yTwips));
    Bildinhalte.append(BildZeilen(bild));
}

void DruckerAufzeichnung::DokumentEnde() {
    Aufzeichnen(QStringLiteral("Dokumentende"));
    m_dokument.removeLast();
    Dokumente.append(m_dokument);
    m_dokument.clear();
}

void DruckerAufzeichnung::DokumentVerwerfen() {
    Protokoll.append(QStringLiteral("Verwerfen"));
    m_dokument.clear();
}

void DruckerAufzeichnung::QuerformatSetzen(bool quer) {
    m_quer = quer;
    Protokoll.append(quer ? QStringLiteral("Querformat an") : QStringLiteral("Querformat aus"));
}

void DruckerAufzeichnung::Leeren() {
    m_quer = false;
    Protokoll.clear();
    Dokumente.clear();
    Bildinhalte.clear();
    Dialoge.clear();
    Stoerungen.clear();
    Namen.clear();
    m_dokument.clear();
}
