#include "frame/Main.h"
#include "frame/Bildschirme.h"
#include "frame/Start.h"
#include "history/VerlaufStart.h"
#include "history/frmVerlauf.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ProgrammEinrichten(app);
    VerlaufOeffnerSetzen([](QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                            const QString& nachname) { frmVerlauf::Oeffnen(ueber, verzeichnis, vorname, nachname); });
    Main();
    const int ergebnis = QApplication::exec();
    Bildschirme::AlleVerwerfen();
    return ergebnis;
}
