#include "app/Start.h"

#include "app/ProgrammAblauf.h"

#include "core/record/Datum.h"
#include "core/record/Programm.h"
#include "core/record/Regional.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Produktbild.h"

#include <QApplication>
#include <QDate>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <csignal>

void SignaleEinrichten() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void ProgrammEinrichten(QApplication& app) {
    QCoreApplication::setApplicationName(Programm::Titel());
    // The desktop entry installed as ventrel.desktop, for the task bar's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("ventrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(Programm::VersionMajor)
                                                .arg(Programm::VersionMinor)
                                                .arg(Programm::VersionRevision));
    Regional::Einrichten();
    // Which screen follows which, for every screen.
    static ProgrammAblauf ablauf;
    FlussSetzen(&ablauf);
    // VENTREL_HEUTE=yyyy-MM-dd runs the program on a fixed day (end-to-end runs pin it).
    if (const QDate tag = QDate::fromString(qEnvironmentVariable("VENTREL_HEUTE"), Qt::ISODate); tag.isValid())
        HeuteSetzen(tag);

    // Message box buttons and the print dialog speak German.
    auto* qtDeutsch = new QTranslator(&app);
    if (qtDeutsch->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtDeutsch);

    // The fonts the screens and the printed page name, by their metric twins.
    Bausatz::SchriftenEinrichten();
    // The program's own colours: its screens set their background colours, so their text colours
    // must not come from a dark or high-contrast desktop theme.
    Bausatz::FarbenEinrichten();

    QApplication::setWindowIcon(QIcon(Produktbild(64)));
}
