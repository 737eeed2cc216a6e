#include "app/Main.h"

#include "core/record/Pfade.h"
#include "core/record/TestDaten.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmLogo.h"

#include <QDir>
#include <utility>

namespace {
QString& Startdatei() {
    static QString datei;
    return datei;
}
} // namespace

QString StartdateiNehmen() {
    return std::exchange(Startdatei(), QString());
}

void PfadeSetzen() {
    TestDaten.AppPfad = PfadMitTrenner(QDir::currentPath());
    TestDaten.DatenPfad = TestDaten.AppPfad;
}

void Main(const QString& startdatei) {
    Startdatei() = startdatei;
    PfadeSetzen();
    Bildschirme::Zeigen<frmLogo>();
}
