#include "app/PdfAusgabe.h"

#include "core/record/Befehlszeile.h"
#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Dienste.h"
#include "ui/print/QtDrucker.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QTemporaryFile>
#include <QTextStream>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Qt's printer writing PDF into one file, in place of the printer dialog: A4, one copy.
class PdfDateiDrucker final : public QtDrucker {
public:
    explicit PdfDateiDrucker(QString datei) : m_datei(std::move(datei)) {}

    int DruckerDialog() override {
        Geraet().setOutputFormat(QPrinter::PdfFormat);
        Geraet().setPageSize(QPageSize(QPageSize::A4));
        Geraet().setOutputFileName(m_datei);
        return 1;
    }

private:
    QString m_datei;
};

// The message boxes of a run without a window: each text goes to standard error and counts as a
// failure; questions are answered with their default button.
class Konsole final : public Oberflaeche {
public:
    explicit Konsole(QTextStream& fehler) : m_fehler(fehler) {}

    MeldungAntwort MsgBox(const Meldung& meldung) override {
        m_fehler << "ventrel: " << meldung.Text << Qt::endl;
        ++Meldungen;
        return meldung.Standard;
    }
    void Beep() override {}
    void Beenden() override {}

    int Meldungen = 0;

private:
    QTextStream& m_fehler;
};

// Puts services back as they were when it ends.
struct DiensteAuf {
    DiensteAuf(Oberflaeche& dienste, Drucker& drucker) {
        DiensteSetzen(&dienste);
        DruckerSetzen(&drucker);
    }
    ~DiensteAuf() {
        DruckerSetzen(nullptr);
        DiensteSetzen(nullptr);
    }
    DiensteAuf(const DiensteAuf&) = delete;
    DiensteAuf& operator=(const DiensteAuf&) = delete;
};

} // namespace

int PdfAusgeben(const QString& datei, const QString& ausgabe, bool alles, QTextStream& fehler) {
    // As in the window: the person entry exists before the reading (its load sets today's date,
    // which the file then replaces).
    Bildschirme::Verstecken<frmNamenEingabe>();
    const Ergebnisdatei::Ergebnis gelesen = Ergebnisdatei::Laden(datei, TestDaten);
    if (!gelesen.ok()) {
        fehler << Befehlszeile::LesefehlerText(datei, gelesen.Fehler, gelesen.Zeile) << Qt::endl;
        return Befehlszeile::AusgangFehler;
    }
    TestDaten.DateiGeladen = true;

    const QFileInfo ziel(ausgabe);
    QTemporaryFile zwischen(
        ziel.absoluteDir().filePath(QStringLiteral(".") + ziel.fileName() + QStringLiteral(".XXXXXX")));
    if (!zwischen.open()) {
        fehler << QStringLiteral("ventrel: „%1“ kann nicht geschrieben werden: %2").arg(ausgabe, zwischen.errorString())
               << Qt::endl;
        return Befehlszeile::AusgangFehler;
    }
    zwischen.close();
    // A temporary file is private to its owner; the PDF gets the permissions of a new file.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    ::chmod(QFile::encodeName(zwischen.fileName()).constData(), 0666 & ~maske);

    // The results window as its activation and evaluation leave it, never shown.
    frmAusgabe* ausgabeFenster = Bildschirme::Holen<frmAusgabe>();
    ausgabeFenster->Form_Activate();
    ausgabeFenster->Timer1_Tick();

    Konsole konsole(fehler);
    PdfDateiDrucker drucker(zwischen.fileName());
    {
        const DiensteAuf dienste(konsole, drucker);
        if (alles)
            ausgabeFenster->KeyDrucken2_Click();
        else
            ausgabeFenster->KeyDrucken_Click();
    }
    if (konsole.Meldungen > 0 || QFileInfo(zwischen.fileName()).size() == 0)
        return Befehlszeile::AusgangFehler;

    // rename() replaces an existing file in one step; the temporary file is gone afterwards.
    if (std::rename(QFile::encodeName(zwischen.fileName()).constData(),
                    QFile::encodeName(ziel.absoluteFilePath()).constData()) != 0) {
        fehler << QStringLiteral("ventrel: „%1“ kann nicht geschrieben werden").arg(ausgabe) << Qt::endl;
        return Befehlszeile::AusgangFehler;
    }
    return Befehlszeile::AusgangOk;
}
