#pragma once

#include "core/history/Ordnerlauf.h"

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

// The progress of a folder being read, as the history shows it: after half a second a progress
// window comes up over `ueber` with "Abbrechen", and the arrow pointer to press it with; while a
// large folder is still being listed (asked with a total below 0) it shows that it is busy. The
// callback (Rueckruf) is handed to the folder scan; it gives false once "Abbrechen" was pressed.
// The window goes when this goes.
class Lesefortschritt {
public:
    Lesefortschritt(QWidget* ueber, const QString& name, const QString& titel);
    ~Lesefortschritt();
    Lesefortschritt(const Lesefortschritt&) = delete;
    Lesefortschritt& operator=(const Lesefortschritt&) = delete;

    Verlauf::Fortschritt Rueckruf();

    // The reading is done and what follows (filling a window) cannot be cancelled: a progress
    // window already shown says `text`, without a button that could not act, and stays while this
    // lasts.
    void OhneAbbruch(const QString& text);

private:
    bool Melden(int erledigt, int gesamt);

    QWidget* m_ueber;
    QString m_name;
    QString m_titel;
    QElapsedTimer m_uhr;
    std::unique_ptr<QProgressDialog> m_fenster;
};
