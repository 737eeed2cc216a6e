/*
 * Draws the print steps on Qt's high-resolution printer. Font settings and the position are only
 * stored. The first text or picture begins the painter on the printer, so a document opens only
 * when there is output, and DokumentEnde finishes it as one job. Positions arrive in twips and are
 * scaled by resolution / 1440. Every failure is raised as a DruckFehler for the caller's retry
 * handling.
 */
#include "results/QtDrucker.h"

#include "results/GitterBild.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPrintDialog>

QtDrucker::QtDrucker() {
    m_schrift.setStyleStrategy(QFont::PreferOutline);
}

QtDrucker::~QtDrucker() {
    // A document still open when the printer goes away is aborted, not sent.
    DokumentVerwerfen();
}

int QtDrucker::DruckerDialog() {
    // Each copy is printed as a job of its own, so the printer is asked for one copy per job.
    m_drucker.setCopyCount(1);
    QPrintDialog dialog(&m_drucker, QApplication::activeWindow());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setWindowModality(Qt::ApplicationModal);
    // A dialog that is not accepted raises DruckFehlerAbbruch. Versuchen reports it and offers the
    // dialog again; a second cancel in a row ends the command.
    if (dialog.exec() != QDialog::Accepted)
        throw DruckFehler{DruckFehlerAbbruch};
    // The copies the user chose are read and then reset to 1, so the job itself never repeats the
    // page; DruckBefehl runs the page once per copy instead.
    const int kopien = m_drucker.copyCount();
    m_drucker.setCopyCount(1);
    return kopien;
}

void QtDrucker::SchriftName(const QString& name) {
    m_schrift.setFamily(name);
}

void QtDrucker::SchriftGroesse(double punkte) {
    // A size of zero or below is raised as a printer error instead of being passed to the font.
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
    m_maler.setFont(m_schrift);
    m_maler.setPen(Qt::black);
    // Measured on the printer device, so the ascent is in the same device units as the scaled
    // position.
    const QFontMetricsF metrik(m_schrift, &m_drucker);
    const double f = GeraetProTwip();
    // The position is the top-left of the line; the painter wants the baseline.
    m_maler.drawText(QPointF(m_xTwips * f, m_yTwips * f + metrik.ascent()), text);
}

void QtDrucker::BildZeichnen(const GitterBild& bild, double xTwips, double yTwips) {
    DokumentOeffnen();
    const double f = GeraetProTwip();
    // Saved and restored so that a pen, font or transform set by the picture does not carry into
    // later steps.
    m_maler.save();
    bild.Zeichnen(m_maler, QPointF(xTwips * f, yTwips * f), f);
    m_maler.restore();
}

void QtDrucker::DokumentEnde() {
    if (!m_maler.isActive())
        return;
    // end() finishes the job. A failed end, or a printer left in its error state, is raised so
    // that the caller can discard the document and retry.
    const bool beendet = m_maler.end();
    if (!beendet || m_drucker.printerState() == QPrinter::Error)
        throw DruckFehler{DruckFehlerDrucker};
}

void QtDrucker::DokumentVerwerfen() {
    if (!m_maler.isActive())
        return;
    // Aborting before ending drops the pages painted so far instead of printing them.
    m_drucker.abort();
    m_maler.end();
}

void QtDrucker::DokumentOeffnen() {
    if (m_maler.isActive())
        return;
    if (!m_maler.begin(&m_drucker))
        throw DruckFehler{DruckFehlerDrucker};
    m_maler.resetTransform();
}

double QtDrucker::GeraetProTwip() const {
    // At 1200 dpi this is 1200 / 1440 ≈ 0.833 device units per twip, so a position of 850 twips
    // lands at about 708 device units.
    return m_drucker.resolution() / 1440.0;
}
