/*
 * A printer for tests that writes PDF instead of showing a dialog: DruckerDialog points the output
 * at a running file and returns the copy count it was given, and DokumentEnde moves each finished
 * file to a numbered name recorded in Dateien.
 */
#include "PdfDrucker.h"

#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>

PdfDrucker::PdfDrucker(QString verzeichnis, int kopien) : m_verzeichnis(std::move(verzeichnis)), m_kopien(kopien) {}

int PdfDrucker::DruckerDialog() {
    Geraet().setOutputFormat(QPrinter::PdfFormat);
    Geraet().setPageSize(QPageSize(QPageSize::A4));
    Geraet().setOutputFileName(Laufend());
    return m_kopien;
}

void PdfDrucker::DokumentEnde() {
    QtDrucker::DokumentEnde();
    if (!QFile::exists(Laufend()))
        return; // no document was open
    // Numbered from 1 in the order documents finish; an old file of that name is removed first,
    // since QFile::rename does not overwrite.
    const QString ziel = m_verzeichnis + QStringLiteral("/dokument-%1.pdf").arg(Dateien.size() + 1);
    QFile::remove(ziel);
    if (!QFile::rename(Laufend(), ziel))
        throw DruckFehler{DruckFehlerDrucker};
    Dateien.append(ziel);
}

QString PdfDrucker::Laufend() const {
    return m_verzeichnis + QStringLiteral("/laufend.pdf");
}

QString ProgrammAusgabe(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    // A run longer than 60 seconds, a failed start or a non-zero exit all give an empty string;
    // standard error is never returned.
    if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0)
        return {};
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

bool PopplerVorhanden() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}
