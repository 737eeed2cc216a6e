#pragma once

#include "ui/kit/Bildschirm.h"

class QFrame;
class QLabel;
class QPushButton;

// The information window: title and version, the scoring matrix, the note on skipped statements,
// how to prepare and take the essences, credits and literature. Its only command closes it.
class frmInfo : public Bildschirm {
    Q_OBJECT

public:
    bool IstDialog() const override { return true; }
    frmInfo();

    void Form_Load() override;
    bool Form_KeyDown(QKeyEvent* ereignis) override;
    void KeyZurueck_Click();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* Label1;
    QFrame* Line1[6] = {};
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QLabel* Label4;
    QLabel* Label2;
    QLabel* Label3[2];
    QPushButton* KeyZurueck;
};
