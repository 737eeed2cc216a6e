#pragma once

#include "ui/print/QtDrucker.h"

#include <QStringList>

// The real printer with the dialog answered by the test: PDF output, A4, a number of copies.
// Every finished document is moved to a file of its own, so each job can be looked at.
class PdfDrucker final : public QtDrucker {
public:
    PdfDrucker(QString verzeichnis, int kopien);

    int DruckerDialog() override;
    void DokumentEnde() override;

    // The finished documents, in order.
    QStringList Dateien;

private:
    QString Laufend() const;
    QString m_verzeichnis;
    int m_kopien;
};

// Runs a program and returns its standard output; empty when it failed.
QString ProgrammAusgabe(const QString& programm, const QStringList& argumente);

// True when pdftotext and pdfinfo can be run.
bool PopplerVorhanden();
