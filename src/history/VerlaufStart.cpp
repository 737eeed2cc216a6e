/*
 * Holds one history opener in a function-local static and forwards VerlaufOeffnen to it. A later
 * VerlaufOeffnerSetzen replaces the earlier opener, and an empty function makes every request
 * return false.
 */
#include "history/VerlaufStart.h"

namespace {
VerlaufOeffner& Oeffner() {
    static VerlaufOeffner oeffner;
    return oeffner;
}
} // namespace

void VerlaufOeffnerSetzen(VerlaufOeffner oeffner) {
    Oeffner() = std::move(oeffner);
}

bool VerlaufOeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname, const QString& nachname) {
    // Nothing is called while no opener is registered.
    if (!Oeffner())
        return false;
    Oeffner()(ueber, verzeichnis, vorname, nachname);
    return true;
}
