/*
 * Creates the application, sets it up and runs the start procedure. When the event loop ends, it
 * discards every window before returning the loop's exit code.
 */
#include "frame/Main.h"
#include "frame/Bildschirme.h"
#include "frame/Start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ProgrammEinrichten(app);
    Main();
    const int ergebnis = QApplication::exec();
    Bildschirme::AlleVerwerfen();
    return ergebnis;
}
