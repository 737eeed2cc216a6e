#include "ui/kit/Ansage.h"

Ansage::Ansage(QWidget* fenster) : QWidget(fenster) {
    setObjectName(QStringLiteral("Ansage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Ansage::Ansagen(const QString& text) {
    if (text.isEmpty())
        return;
    // Coming into view is what a reader presents of a notification: hidden first, so that the
    // same notice can be read again.
    hide();
    setAccessibleName(text);
    show();
    lower();
}

namespace {
void Stumm(QAccessibleEvent*) {}
} // namespace

OhneLeser::OhneLeser() : m_vorher(QAccessible::installUpdateHandler(Stumm)) {}

OhneLeser::~OhneLeser() {
    QAccessible::installUpdateHandler(m_vorher);
}
