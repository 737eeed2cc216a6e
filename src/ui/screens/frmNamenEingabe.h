#pragma once

#include "core/record/Datum.h"
#include "ui/kit/Bildschirm.h"

#include <QPointer>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Ansage;

// The person entry: first name, last name and birthday; shows age and zodiac sign and leads on to
// the group selection, the file browser, the information window and (after a read file) the results.
class frmNamenEingabe : public Bildschirm {
    Q_OBJECT

public:
    frmNamenEingabe();

    // Where the screen takes today's date from when it is created; tests put in a fixed day.

    void Form_Load() override;
    void Form_Activate() override;

    void VornameBox_GotFocus();
    void NachnameBox_GotFocus();
    void GeburtstagBox_GotFocus();
    void VornameBox_LostFocus();
    void NachnameBox_LostFocus();
    void GeburtstagBox_LostFocus();
    // Enter in the birthday box (also the end of leaving it): filter, then take the birthday over.
    void GeburtstagBox_Enter();

    void OKButton_Click();
    void WeiterBottom_Click();
    void KeyEnde_Click();
    void KeyInfo_Click();
    void DateilesenBottem_Click();
    void KeyAusgabe_Click();

    // Checks and normalises the name in one of the two name boxes; at most one message.
    void NamePruefen(QLineEdit* box);

    QGroupBox* FrameNamen;
    QGroupBox* FrameDatenEingabe;
    QGroupBox* Frame1;
    QLabel* LabelVorname;
    QLabel* LbNachname;
    QLabel* LbGeburtstag;
    QLabel* LbFormat;
    QLineEdit* VornameBox;
    QLineEdit* NachnameBox;
    QLineEdit* GeburtstagBox;
    QLabel* LabelDatum;
    QLabel* LabelStern;
    QPushButton* OKButton;
    QPushButton* WeiterBottom;
    QPushButton* KeyEnde;
    QPushButton* KeyInfo;
    QPushButton* DateilesenBottem;
    QPushButton* KeyAusgabe;
    QLabel* LabelInfo;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Reads the derived birthday and age, and the sign, to a screen reader when they are shown.
    Ansage* m_ansage = nullptr;
    // The screen is built one group box at a time; Verbinden wires the buttons and boxes.
    void FrameNamenBauen();
    void FrameDatenEingabeBauen();
    void Frame1Bauen();
    void Verbinden();
    void DatumFilternAnwenden();
    void GeburtstagUebernehmenAnzeigen();
    void BoxenAusDateiFuellen();
    bool BoxFokusErhalten(QLineEdit* box, QEvent* ereignis);
    bool BoxFokusVerloren(QLineEdit* box, QEvent* ereignis);
    bool BoxTaste(QLineEdit* box, QEvent* ereignis);

    // The box that last had the focus: coming back to the window gives it the focus again, which
    // is no entering of the box.
    QPointer<QLineEdit> m_letzteBox;
};
