#include "app/PdfAusgabe.h"

#include "core/record/Befehlszeile.h"
#include "core/record/TestDaten.h"
#include "core/results/Ausgabeziel.h"
#include "core/results/Dateitor.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/kit/Dienste.h"
#include "ui/print/Ergebnisdruck.h"
#include "ui/print/QtDrucker.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far above any result page, with or without the answer view (some 20 to 40 KB).
constexpr qint64 SeiteHoechstgroesse = qint64(1) << 30;

// The page is made in memory: Qt's PDF writer reports no write errors, so it writes into an
// anonymous memory file, and only the finished page goes to disk, through the program's own
// checked and atomic save.
class Speicherdatei {
public:
    Speicherdatei() : m_fd(::memfd_create("ventrel-pdf", MFD_CLOEXEC)) {}
    ~Speicherdatei() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Speicherdatei(const Speicherdatei&) = delete;
    Speicherdatei& operator=(const Speicherdatei&) = delete;

    bool ok() const { return m_fd >= 0; }
    // The name under which the PDF writer opens it.
    QString Name() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }
    // True when the page reached the file size limit (ulimit -f), which holds for this file as for
    // any other: the writes past it failed, as they would on a full disk.
    bool AnDerGrenze() const {
        struct rlimit grenze {};
        struct stat info {};
        return ::getrlimit(RLIMIT_FSIZE, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY &&
               ::fstat(m_fd, &info) == 0 && static_cast<rlim_t>(info.st_size) >= grenze.rlim_cur;
    }

private:
    int m_fd;
};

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

// The message boxes of a run without a window: each text goes to standard error and never waits;
// questions are answered with their default button.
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

struct PdfDokument::Innen {
    Innen(QString ausgabe, QTextStream& fehler)
        : Ausgabe(std::move(ausgabe)), Fehler(fehler), Boxen(fehler), Pdf(Seite.Name()), Dienste(Boxen, Pdf) {}
    QString Ausgabe;
    QTextStream& Fehler;
    // The console stands in for every message box: nothing waits for a click.
    Konsole Boxen;
    Speicherdatei Seite;
    PdfDateiDrucker Pdf;
    const DiensteAuf Dienste;
};

PdfDokument::PdfDokument(QString ausgabe, QTextStream& fehler)
    : m(std::make_unique<Innen>(std::move(ausgabe), fehler)) {}

PdfDokument::~PdfDokument() = default;

bool PdfDokument::Verboten(const QStringList& quellen) const {
    const QString verboten = Ausgabeziel::Verboten(quellen, m->Ausgabe, QStringLiteral("PDF-Datei"));
    if (!verboten.isEmpty())
        m->Fehler << QStringLiteral("ventrel: ") << verboten << Qt::endl;
    return !verboten.isEmpty();
}

bool PdfDokument::Bereit() const {
    if (!m->Seite.ok())
        m->Fehler << QStringLiteral("ventrel: die Seite kann nicht im Speicher angelegt werden: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)))
                  << Qt::endl;
    return m->Seite.ok();
}

Drucker& PdfDokument::Geraet() {
    return m->Pdf;
}

int PdfDokument::Ablegen() {
    if (m->Boxen.Meldungen > 0)
        return Befehlszeile::AusgangFehler;
    // The PDF writer ends a whole document with its end mark; a page cut short (the writer does
    // not report failed writes) has none and never replaces anything.
    QByteArray pdf;
    if (!Dateitor::Einlesen(m->Seite.Name(), pdf, SeiteHoechstgroesse).ok() || !pdf.trimmed().endsWith("%%EOF")) {
        if (m->Seite.AnDerGrenze()) {
            m->Fehler << Befehlszeile::SchreibfehlerText(m->Ausgabe, Ergebnisdatei::DatentraegerVoll) << Qt::endl;
            return Befehlszeile::AusgangFehler;
        }
        m->Fehler << QStringLiteral("ventrel: die Seite für „%1“ ist unvollständig geblieben").arg(m->Ausgabe)
                  << Qt::endl;
        return Befehlszeile::AusgangFehler;
    }
    QString hinweis;
    const Ergebnisdatei::Ergebnis geschrieben = Dateitor::Ablegen(m->Ausgabe, pdf, &hinweis);
    if (!geschrieben.ok()) {
        m->Fehler << Befehlszeile::SchreibfehlerText(m->Ausgabe, geschrieben.Fehler) << Qt::endl;
        return Befehlszeile::AusgangFehler;
    }
    if (!hinweis.isEmpty())
        m->Fehler << QStringLiteral("ventrel: „%1“: ").arg(m->Ausgabe) << hinweis << Qt::endl;
    return Befehlszeile::AusgangOk;
}

int PdfAusgeben(const QString& datei, const QString& ausgabe, bool alles, QTextStream& fehler) {
    PdfDokument dokument(ausgabe, fehler);
    if (dokument.Verboten({datei}))
        return Befehlszeile::AusgangFalscherAufruf;

    // The record is read into a record of its own and printed from there: no window is made and
    // the program's record stays as it was.
    TestDatenSatz datensatz;
    const Ergebnisdatei::Ergebnis gelesen = Ergebnisdatei::Laden(datei, datensatz);
    if (!gelesen.ok()) {
        fehler << Befehlszeile::LesefehlerText(datei, gelesen.Fehler, gelesen.Zeile) << Qt::endl;
        return Befehlszeile::AusgangFehler;
    }
    if (!dokument.Bereit())
        return Befehlszeile::AusgangFehler;

    // The page as "&Drucken" prints it (with `alles` as "D&rucken Alles"), through the print
    // command's failure handling; any message of it is a failure of the page.
    Drucker& drucker = dokument.Geraet();
    const Ergebnisseite ergebnis = Ergebnisseite::AusDatensatz(datensatz);
    int kopien = 0;
    if (!DruckSchritt(drucker, [&] { kopien = drucker.DruckerDialog(); }) ||
        !ErgebnisseDrucken(drucker, {&ergebnis}, alles, kopien))
        return Befehlszeile::AusgangFehler;
    return dokument.Ablegen();
}
