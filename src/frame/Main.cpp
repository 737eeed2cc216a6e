#include "frame/Main.h"

#include "frame/Bildschirme.h"
#include "frame/Pfade.h"
#include "frame/TestDaten.h"
#include "frame/frmLogo.h"

#include <QDir>

void Main() {
    TestDaten.AppPfad = PfadMitTrenner(QDir::currentPath());
    TestDaten.DatenPfad = TestDaten.AppPfad;
    Bildschirme::Zeigen<frmLogo>();
}
