#include "ui/print/QtDrucker.h"

#include "ui/grid/GitterBild.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPrintDialog>

QtDrucker::QtDrucker() {
    m_schrift.setStyleStrategy(QFont::PreferOutline);
}

QtDrucker::~QtDrucker() {
    DokumentVerwerfen();
}

int QtDrucker::DruckerDialog() {
    // Each copy is printed as a job of its own, so the printer is asked for one copy per job.
    m_drucker.setCopyCount(1);
    QPrintDialog dialog(&m_drucker, QApplication::activeWindow());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The file box of the dialog's "print to file" (named so in Qt's print widget); setting the
    // printer's own file name instead would choose printing to a file over the real printer.
    // The print's own proposal stands over a file chosen before (another person's, perhaps); with
    // none, the box is emptied rather than left at that file.
    if (auto* datei = dialog.findChild<QLineEdit*>(QStringLiteral("filename")); datei != nullptr)
        datei->setText(m_vorschlag);
    if (dialog.exec() != QDialog::Accepted)
        throw DruckFehler{DruckFehlerAbbruch};
    const int kopien = m_drucker.copyCount();
    m_drucker.setCopyCount(1);
    return kopien;
}

void QtDrucker::SchriftName(const QString& name) {
    m_schrift.setFamily(name);
}

void QtDrucker::SchriftGroesse(double punkte) {
    if (punkte <= 0)
        throw DruckFehler{DruckFehlerDrucker};
    m_schrift.setPointSizeF(punkte);
}

void QtDrucker::SchriftFett(bool an) {
    m_schrift.setBold(an);
}

void QtDrucker::SchriftUnterstrichen(bool an) {
    m_schrift.setUnderline(an);
}

void QtDrucker::Position(double xTwips, double yTwips) {
    m_xTwips = xTwips;
    m_yTwips = yTwips;
}

void QtDrucker::TextDrucken(const QString& text) {
    DokumentOeffnen();
    m_dokument.push_back([this, text, schrift = m_schrift, x = m_xTwips, y = m_yTwips](QPainter& maler) {
        maler.setFont(schrift);
        maler.setPen(Qt::black);
        const QFontMetricsF metrik(schrift, maler.device());
        const double f = GeraetProTwip();
        // The position is the top-left of the line; the painter wants the baseline.
        maler.drawText(QPointF(x * f, y * f + metrik.ascent()), text);
    });
}

void QtDrucker::BildZeichnen(const GitterBild& bild, double xTwips, double yTwips) {
    DokumentOeffnen();
    m_dokument.push_back([this, &bild, xTwips, yTwips](QPainter& maler) {
        const double f = GeraetProTwip();
        maler.save();
        bild.Zeichnen(maler, QPointF(xTwips * f, yTwips * f), f);
        maler.restore();
    });
}

void QtDrucker::NeueSeite() {
    DokumentOeffnen();
    m_dokument.push_back([this](QPainter&) {
        if (!m_drucker.newPage())
            throw DruckFehler{DruckFehlerDrucker};
    });
}

QPageLayout QtDrucker::Seitenformat() const {
    QPageLayout format = m_drucker.pageLayout();
    if (m_offen)
        format.setOrientation(m_quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    return format;
}

double QtDrucker::SeitenHoeheTwips() const {
    return Seitenformat().paintRect(QPageLayout::Point).height() * 20.0;
}

double QtDrucker::SeitenBreiteTwips() const {
    return Seitenformat().paintRect(QPageLayout::Point).width() * 20.0;
}

void QtDrucker::DokumentEnde() {
    if (!m_offen)
        return;
    QPainter maler;
    if (!maler.begin(&m_drucker))
        throw DruckFehler{DruckFehlerDrucker};
    for (const auto& schritt : m_dokument)
        schritt(maler);
    const bool beendet = maler.end();
    m_dokument.clear();
    m_offen = false;
    if (!beendet || m_drucker.printerState() == QPrinter::Error)
        throw DruckFehler{DruckFehlerDrucker};
}

void QtDrucker::DokumentVerwerfen() {
    m_dokument.clear();
    // An orientation asked for holds for what follows, though the pages it was asked in are gone.
    if (m_offen)
        m_drucker.setPageOrientation(m_quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_offen = false;
}

void QtDrucker::DokumentOeffnen() {
    if (m_offen)
        return;
    if (!m_drucker.isValid())
        throw DruckFehler{DruckFehlerDrucker};
    m_quer = Querformat();
    m_offen = true;
}

double QtDrucker::GeraetProTwip() const {
    return m_drucker.resolution() / 1440.0;
}

bool QtDrucker::Querformat() const {
    return m_offen ? m_quer : m_drucker.pageLayout().orientation() == QPageLayout::Landscape;
}

void QtDrucker::QuerformatSetzen(bool quer) {
    const QPageLayout::Orientation ausrichtung = quer ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!m_offen) {
        m_drucker.setPageOrientation(ausrichtung);
        return;
    }
    // The document is painted when it ends, from the orientation it began in; the change comes in
    // its turn, before the next new page (Qt's PDF engine, which prints on Linux, takes a new
    // orientation while painting, for the pages that follow).
    m_quer = quer;
    m_dokument.push_back([this, ausrichtung](QPainter&) { m_drucker.setPageOrientation(ausrichtung); });
}
