#include "frame/Main.h"

#include "frame/Bildschirme.h"
#include "frame/TestDaten.h"
#include "frame/frmLogo.h"

#include <QDir>

QString PfadMitTrenner(const QString& pfad) {
    QString ergebnis = QDir::toNativeSeparators(pfad);
    if (!ergebnis.endsWith(QDir::separator()))
        ergebnis += QDir::separator();
    return ergebnis;
}

void Main() {
    TestDaten.AppPfad = PfadMitTrenner(QDir::currentPath());
    TestDaten.DatenPfad = TestDaten.AppPfad;
    Bildschirme::Zeigen<frmLogo>();
}
