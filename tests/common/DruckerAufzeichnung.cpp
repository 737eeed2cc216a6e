/*
 * Every operation builds one line of text; Aufzeichnen checks it against the scripted failures,
 * then appends it to both Protokoll and the current document. Font calls update m_schrift and
 * Position sets m_stelle, which TextDrucken uses to measure each text's box, while NeueSeite
 * advances the page number stored with each Element. DokumentEnde moves the current lines into
 * Dokumente, DokumentVerwerfen drops them, and both restart at page 1.
 */
#include "DruckerAufzeichnung.h"

#include "BildTexte.h"

#include "ui/grid/GitterBild.h"
#include "ui/kit/Bausatz.h"

#include <QFontMetricsF>
#include <QImage>

namespace {
// Up to ten significant digits without trailing zeros: 850 gives "850" and 1000.5 gives "1000.5".
QString Zahl(double wert) {
    return QString::number(wert, 'g', 10);
}
} // namespace

void DruckerAufzeichnung::Aufzeichnen(const QString& zeile) {
    // Failures are checked in list order and only the first with turns left fires; with mal = 2
    // the third matching line succeeds. A failed line reaches Protokoll only, never the document.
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
    // With no scripted answer the dialog returns one copy.
    const std::optional<int> antwort = Dialoge.isEmpty() ? std::optional<int>(1) : Dialoge.takeFirst();
    if (!antwort) {
        // A cancel bypasses Aufzeichnen, so no Stoerung can fire on it, and the current document
        // is left as it was.
        Protokoll.append(QStringLiteral("Dialog Abbruch"));
        throw DruckFehler{DruckFehlerAbbruch};
    }
    // Going through Aufzeichnen lets a Stoerung on "Dialog" make it throw before the document is
    // cleared.
    Aufzeichnen(QStringLiteral("Dialog %1").arg(*antwort));
    m_dokument.clear(); // the dialog belongs to no document
    return *antwort;
}

void DruckerAufzeichnung::SchriftName(const QString& name) {
    Aufzeichnen(QStringLiteral("Schriftname ") + name);
    m_schrift.setFamily(Bausatz::Familie(name));
}

void DruckerAufzeichnung::SchriftGroesse(double punkte) {
    Aufzeichnen(QStringLiteral("Schriftgroesse ") + Zahl(punkte));
    m_schrift.setPointSizeF(punkte);
}

void DruckerAufzeichnung::SchriftFett(bool an) {
    Aufzeichnen(an ? QStringLiteral("Fett an") : QStringLiteral("Fett aus"));
    m_schrift.setBold(an);
}

void DruckerAufzeichnung::SchriftUnterstrichen(bool an) {
    Aufzeichnen(an ? QStringLiteral("Unterstrichen an") : QStringLiteral("Unterstrichen aus"));
    m_schrift.setUnderline(an);
}

void DruckerAufzeichnung::Position(double xTwips, double yTwips) {
    Aufzeichnen(QStringLiteral("Position ") + Zahl(xTwips) + QLatin1Char(' ') + Zahl(yTwips));
    m_stelle = QPointF(xTwips, yTwips);
}

void DruckerAufzeichnung::TextDrucken(const QString& text) {
    Aufzeichnen(QStringLiteral("Text ") + text);
    // A 1x1 image at 1440 dots per inch (56693 dots per metre) makes the font metrics come out in
    // twips; the box is the advance by the line height at the last Position, which printing text
    // does not move.
    QImage twips(1, 1, QImage::Format_RGB32);
    twips.setDotsPerMeterX(qRound(1440 / 0.0254));
    twips.setDotsPerMeterY(qRound(1440 / 0.0254));
    const QFontMetricsF metrik(m_schrift, &twips);
    Elemente.append({text, m_seite, QRectF(m_stelle, QSizeF(metrik.horizontalAdvance(text), metrik.height()))});
}

void DruckerAufzeichnung::BildZeichnen(const GitterBild& bild, double xTwips, double yTwips) {
    // Namen wins over Benennen, and "?" is used when neither names the picture.
    const QString name = Namen.contains(&bild) ? Namen.value(&bild) : Benennen ? Benennen(bild) : QStringLiteral("?");
    Aufzeichnen(QStringLiteral("Bild ") + name + QLatin1Char(' ') + Zahl(xTwips) + QLatin1Char(' ') + Zahl(yTwips));
    Bildinhalte.append(BildZeilen(bild));
    Elemente.append({name, m_seite, QRectF(QPointF(xTwips, yTwips), bild.GroesseTwips())});
}

void DruckerAufzeichnung::NeueSeite() {
    Aufzeichnen(QStringLiteral("Neue Seite"));
    ++m_seite;
}

void DruckerAufzeichnung::DokumentEnde() {
    Aufzeichnen(QStringLiteral("Dokumentende"));
    // Drops the "Dokumentende" line just appended, so finished documents hold only their content;
    // if that line fails, the document stays open and unchanged.
    m_dokument.removeLast();
    Dokumente.append(m_dokument);
    m_dokument.clear();
    m_seite = 1;
}

void DruckerAufzeichnung::DokumentVerwerfen() {
    // Bypasses Aufzeichnen, so discarding can never be made to fail.
    Protokoll.append(QStringLiteral("Verwerfen"));
    m_dokument.clear();
    m_seite = 1;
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
    Benennen = nullptr;
    Elemente.clear();
    SeitenHoehe = 16000;
    SeitenBreite = 16000;
    m_dokument.clear();
    m_schrift = QFont();
    m_seite = 1;
}
