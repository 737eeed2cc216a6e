#include "app/Main.h"

#include "core/record/Pfade.h"
#include "core/record/TestDaten.h"
#include "core/results/Dateitor.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmLogo.h"

#include <QDir>
#include <utility>

namespace {
QString& Startdatei() {
    static QString datei;
    return datei;
}
bool& Klientenstart() {
    static bool klienten = false;
    return klienten;
}
} // namespace

bool KlientenstartNehmen() {
    return std::exchange(Klientenstart(), false);
}

QString StartdateiNehmen() {
    return std::exchange(Startdatei(), QString());
}

void PfadeSetzen() {
    // A working directory that is gone gives no path; the paths then stay empty, so nothing is
    // saved anywhere else (an empty path does not become the root).
    const QString arbeitsverzeichnis = QDir::currentPath();
    TestDaten.AppPfad = arbeitsverzeichnis.isEmpty() ? QString() : PfadMitTrenner(arbeitsverzeichnis);
    TestDaten.DatenPfad = TestDaten.AppPfad;
}

void Main(const QString& startdatei, bool klienten) {
    Startdatei() = startdatei;
    Klientenstart() = klienten;
    PfadeSetzen();
    // What saves cut short left behind in the folder where results are saved.
    Dateitor::ZwischendateienAufraeumen(TestDaten.AppPfad);
    Bildschirme::Zeigen<frmLogo>();
}
