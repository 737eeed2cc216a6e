#pragma once

#include "ui/kit/Bildschirm.h"

#include <QTimer>

class QFrame;
class QLabel;

// The splash window: shown at start for 4.5 seconds, then the person entry takes over.
class frmLogo : public Bildschirm {
    Q_OBJECT

public:
    frmLogo();

    void Form_Load() override;
    void Timer1_Tick();

    QFrame* fraMainFrame;
    QLabel* picLogo;
    QLabel* lblProductName;
    QLabel* Label1;
    QLabel* lblPlatform;
    QLabel* lblCompanyProduct[2];
    QLabel* lblVersion;
    QTimer Timer1;

protected:
    // The splash has no exit path: a close request from the window manager is refused.
    void closeEvent(QCloseEvent* ereignis) override;
};
