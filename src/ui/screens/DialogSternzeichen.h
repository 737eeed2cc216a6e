#pragma once

#include "ui/kit/Bildschirm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The dialog between the person entry and the questionnaire: which zodiac signs count, and which
// question groups are asked. Created afresh for every opening and discarded after OK, its only
// way on.
class DialogSternzeichen : public Bildschirm {
    Q_OBJECT

public:
    bool IstDialog() const override { return true; }
    DialogSternzeichen();

    void Form_Load() override;

    QGroupBox* Frame1;
    QLabel* lbSternzeichen;
    QCheckBox* CheckOhne;
    QCheckBox* CheckStern1;
    QCheckBox* CheckStern2;
    QLabel* Label1;
    QGroupBox* frmGruppe;
    QLabel* LabelGruppe;
    QCheckBox* CheckAlles;
    QCheckBox* CheckPycho;
    QCheckBox* CheckGruppe1;
    QCheckBox* CheckGruppe2;
    QCheckBox* CheckGruppe3;
    QCheckBox* CheckGruppe4;
    QPushButton* OKButton;

    void CheckOhne_Click();
    void CheckStern1_Click();
    void CheckStern2_Click();
    void CheckAlles_Click();
    // A click on CheckPycho (group 0) or CheckGruppe1..4 (groups 1..4).
    void CheckGruppe_Click(int gruppe);
    void OKButton_Click();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QCheckBox* GruppenBox(int gruppe) const;
};
