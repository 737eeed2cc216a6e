#pragma once

#include "results/Drucken.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

// The printer of the program: Qt's printer at high resolution, its print dialog and a painter.
// Each document is one job; twips are converted to device units at the printer's resolution.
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
    void DokumentEnde() override;
    void DokumentVerwerfen() override;

    QPrinter& Geraet() { return m_drucker; }
    const QFont& Schrift() const { return m_schrift; }

private:
    // Starts a document when none is open.
    void DokumentOeffnen();
    double GeraetProTwip() const;

    QPrinter m_drucker{QPrinter::HighResolution};
    QPainter m_maler;
    QFont m_schrift;
    double m_xTwips = 0;
    double m_yTwips = 0;
};
