/*
 * Starts the program: it stores the start file, points the record's paths at the working directory
 * and shows the splash window.
 */
#include "frame/Main.h"

#include "frame/Bildschirme.h"
#include "frame/Pfade.h"
#include "frame/TestDaten.h"
#include "frame/frmLogo.h"

#include <QDir>
#include <utility>

namespace {
QString& Startdatei() {
    static QString datei;
    return datei;
}
} // namespace

// Hands the stored name out once, leaving an empty string behind, so any later call returns empty.
QString StartdateiNehmen() {
    return std::exchange(Startdatei(), QString());
}

void PfadeSetzen() {
    // Both paths are the process's working directory at start, ending in a separator.
    TestDaten.AppPfad = PfadMitTrenner(QDir::currentPath());
    TestDaten.DatenPfad = TestDaten.AppPfad;
}

void Main(const QString& startdatei) {
    Startdatei() = startdatei;
    PfadeSetzen();
    Bildschirme::Zeigen<frmLogo>();
}
