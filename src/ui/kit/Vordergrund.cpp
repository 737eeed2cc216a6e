/*
 * Holds the front window and whether it still waits for its activation; each call updates or reads
 * these two fields only.
 */
#include "ui/kit/Vordergrund.h"

void Vordergrund::Gezeigt(const void* fenster, bool schonAktiv) {
    m_vorne = fenster;
    m_wartet = fenster != nullptr && !schonAktiv;
}

void Vordergrund::Aktiviert(const void* fenster) {
    if (fenster == m_vorne) {
        m_wartet = false;
        return;
    }
    // While it waits, an activation of another window is a late one and is ignored.
    if (!m_wartet)
        m_vorne = fenster;
}

void Vordergrund::Verborgen(const void* fenster) {
    if (fenster == nullptr || fenster != m_vorne)
        return;
    m_vorne = nullptr;
    m_wartet = false;
}

bool Vordergrund::NimmtTasten(const void* fenster, const void* aktiv) const {
    return fenster != nullptr && fenster == m_vorne && fenster == aktiv;
}
