#include "ui/kit/Bildschirme.h"

#include <QList>

namespace Bildschirme {

namespace {
QList<QPointer<Bildschirm>>& Alle() {
    static QList<QPointer<Bildschirm>> alle;
    return alle;
}
} // namespace

void Intern::Anmelden(Bildschirm* bildschirm) {
    Alle().removeAll(nullptr);
    Alle().append(bildschirm);
}

void AlleVerstecken() {
    for (const QPointer<Bildschirm>& b : Alle())
        if (b)
            b->hide();
}

void AlleVerwerfen() {
    const QList<QPointer<Bildschirm>> alle = Alle();
    Alle().clear();
    for (const QPointer<Bildschirm>& b : alle) {
        if (!b)
            continue;
        b->AustragenSetzen(nullptr);
        delete b.data();
    }
}

} // namespace Bildschirme
