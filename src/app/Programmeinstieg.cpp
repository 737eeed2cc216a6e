#include "app/AuskunftDruck.h"
#include "app/KlientenlisteAusgabe.h"
#include "app/Main.h"
#include "app/PdfAusgabe.h"
#include "app/Start.h"
#include "core/record/Befehlszeile.h"
#include "ui/kit/Bildschirme.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {

// --pdf, --auskunft and --klientenliste speak through their own lines on standard error only: the toolkit's notes (such
// as the one on a missing XDG_RUNTIME_DIR under cron) would read as a problem in a run that succeeded. A fatal message
// is still written before the toolkit ends the program.
void NurEigeneMeldungen(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char* argv[]) {
    SignaleEinrichten();
    // The command line is read before the application exists: --help, --version and a wrong call
    // need no window system.
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente.append(QString::fromLocal8Bit(argv[i]));
    const Befehlszeile::Aufruf aufruf = Befehlszeile::Lesen(argumente);
    QTextStream ausgabe(stdout);
    QTextStream fehler(stderr);
    switch (aufruf.Was) {
    case Befehlszeile::Aufruf::Hilfe:
        ausgabe << Befehlszeile::Hilfetext();
        return Befehlszeile::AusgangOk;
    case Befehlszeile::Aufruf::Version:
        ausgabe << Befehlszeile::Versionstext();
        return Befehlszeile::AusgangOk;
    case Befehlszeile::Aufruf::Fehler:
        fehler << aufruf.Meldung << "\n" << QStringLiteral("Mehr mit „ventrel --help“.") << Qt::endl;
        return Befehlszeile::AusgangFalscherAufruf;
    case Befehlszeile::Aufruf::Pdf:
    case Befehlszeile::Aufruf::Auskunft:
    case Befehlszeile::Aufruf::Klientenliste:
        // No window is shown, so no window system is needed: the offscreen platform whatever
        // DISPLAY or WAYLAND_DISPLAY name (a stale or unreachable display would end the run).
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(NurEigeneMeldungen);
        break;
    case Befehlszeile::Aufruf::Normal:
    case Befehlszeile::Aufruf::MitDatei:
    case Befehlszeile::Aufruf::Klienten:
        break;
    }

    QApplication app(argc, argv);
    ProgrammEinrichten(app);
    if (aufruf.Was == Befehlszeile::Aufruf::Klientenliste) {
        PfadeSetzen();
        return KlientenlisteAusgeben(QDir::currentPath(), aufruf.Ausgabe, fehler);
    }
    if (aufruf.Was == Befehlszeile::Aufruf::Pdf || aufruf.Was == Befehlszeile::Aufruf::Auskunft) {
        PfadeSetzen();
        const int ergebnis = aufruf.Was == Befehlszeile::Aufruf::Pdf
                                 ? PdfAusgeben(aufruf.Datei, aufruf.Ausgabe, aufruf.Alles, fehler)
                                 : AuskunftAusgeben(aufruf.Datei, aufruf.Ausgabe, fehler);
        Bildschirme::AlleVerwerfen();
        return ergebnis;
    }
    Main(aufruf.Datei.isEmpty() ? QString() : QFileInfo(aufruf.Datei).absoluteFilePath(),
         aufruf.Was == Befehlszeile::Aufruf::Klienten);
    const int ergebnis = QApplication::exec();
    Bildschirme::AlleVerwerfen();
    return ergebnis;
}
