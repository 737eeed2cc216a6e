/*
 * Keeps one flow pointer in a function-local static; Fluss ends the program through qFatal while
 * none is set.
 */
#include "ui/kit/Ablauf.h"

#include <QtGlobal>

namespace {
Ablauf*& Aktuell() {
    static Ablauf* ablauf = nullptr;
    return ablauf;
}
} // namespace

Ablauf& Fluss() {
    if (Aktuell() == nullptr)
        qFatal("no screen flow set");
    return *Aktuell();
}

void FlussSetzen(Ablauf* ablauf) {
    Aktuell() = ablauf;
}
