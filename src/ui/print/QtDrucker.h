#pragma once

#include "ui/print/Drucken.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <vector>

// The printer of the program: Qt's printer at high resolution, its print dialog and a painter.
// Each document is one job; twips are converted to device units at the printer's resolution.
// A document is kept until it ends and only then painted onto the printer, because a job once
// begun cannot be taken back (Qt's printers cannot abort one): a discarded document never
// reaches the printer.
class QtDrucker : public Drucker {
public:
    QtDrucker();
    ~QtDrucker() override;

    int DruckerDialog() override;
    void SchriftName(const QString& name) override;
    void SchriftGroesse(double punkte) override;
    void SchriftFett(bool an) override;
    void SchriftUnterstrichen(bool an) override;
    void Position(double xTwips, double yTwips) override;
    void TextDrucken(const QString& text) override;
    void BildZeichnen(const GitterBild& bild, double xTwips, double yTwips) override;
    void NeueSeite() override;
    double SeitenHoeheTwips() const override;
    double SeitenBreiteTwips() const override;
    void DokumentEnde() override;
    void DokumentVerwerfen() override;
    bool Querformat() const override;
    void QuerformatSetzen(bool quer) override;
    void PdfVorschlagSetzen(const QString& datei) override { m_vorschlag = datei; }

    QPrinter& Geraet() { return m_drucker; }
    const QFont& Schrift() const { return m_schrift; }

private:
    // Starts a document when none is open; fails when no printer is chosen.
    void DokumentOeffnen();
    double GeraetProTwip() const;
    // The page layout of the pages that follow: the printer's, in the orientation last asked for.
    QPageLayout Seitenformat() const;

    QPrinter m_drucker{QPrinter::HighResolution};
    QFont m_schrift;
    bool m_offen = false;
    // The document in progress, painted onto the printer when it ends.
    std::vector<std::function<void(QPainter&)>> m_dokument;
    double m_xTwips = 0;
    double m_yTwips = 0;
    // The orientation asked for while a document is in progress; the printer takes it when the
    // document is painted, from the next new page on.
    bool m_quer = false;
    // The file proposed for printing to a file, in place of the result file's.
    QString m_vorschlag;
};
