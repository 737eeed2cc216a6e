#include "ui/kit/Lesefortschritt.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QProgressDialog>

Lesefortschritt::Lesefortschritt(QWidget* ueber, const QString& name, const QString& titel)
    : m_ueber(ueber), m_name(name), m_titel(titel) {
    m_uhr.start();
}

Lesefortschritt::~Lesefortschritt() = default;

Verlauf::Fortschritt Lesefortschritt::Rueckruf() {
    return [this](int erledigt, int gesamt) { return Melden(erledigt, gesamt); };
}

void Lesefortschritt::OhneAbbruch(const QString& text) {
    if (!m_fenster)
        return;
    m_fenster->setLabelText(text);
    m_fenster->setCancelButton(nullptr);
    m_fenster->setRange(0, 0);
    QCoreApplication::processEvents();
}

bool Lesefortschritt::Melden(int erledigt, int gesamt) {
    // A total below 0: a large folder still being listed, the number of its files not known yet;
    // the window then shows that it is busy.
    const bool gelistet = gesamt >= 0;
    if (!m_fenster && m_uhr.elapsed() > 500 && (erledigt < gesamt || !gelistet)) {
        m_fenster = std::make_unique<QProgressDialog>(QStringLiteral("Die Dateien des Ordners werden gelesen …"),
                                                      QStringLiteral("Abbrechen"), 0, qMax(gesamt, 0), m_ueber);
        m_fenster->setObjectName(m_name);
        m_fenster->setWindowTitle(m_titel);
        m_fenster->setWindowModality(Qt::ApplicationModal);
        m_fenster->setMinimumDuration(0);
        m_fenster->show();
        // The way out is a button: an arrow to press it with, not the busy pointer.
        if (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    if (!m_fenster)
        return true;
    // A value at the maximum would close the window: while listing (range 0 to 0, busy) none is set.
    if (gelistet) {
        if (m_fenster->maximum() != gesamt)
            m_fenster->setRange(0, gesamt);
        m_fenster->setValue(erledigt);
    }
    QCoreApplication::processEvents();
    return !m_fenster->wasCanceled();
}
