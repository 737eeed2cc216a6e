#pragma once

#include "ui/kit/Bildschirm.h"

#include <QString>
#include <array>

class Dateiliste;
class Laufwerksliste;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
class Verzeichnisliste;

// The file browser: finds a result file on any drive and in any directory, reads it into the test
// record or deletes it, and leaves to the person entry screen. Four directories are refused.
class frmDateilesen : public Bildschirm {
    Q_OBJECT

public:
    frmDateilesen();

    void Form_Load() override;

    // Controls.
    QGroupBox* Frame1;
    Laufwerksliste* Drive;
    Verzeichnisliste* Dir;
    Dateiliste* File;
    QGroupBox* Frame3;
    QPushButton* KeyEinlesen;
    QPushButton* KeyLöschen;
    // Opens the history of the chosen file's person: every test of that person in the directory.
    QPushButton* KeyVerlauf;
    // Opens the list of every person whose result files lie in the directory.
    QPushButton* KeyKlienten;
    QGroupBox* Frame2;
    QPushButton* KeyWeiter;
    QPushButton* KeyZurück;
    QLabel* Lbl_Datei;

    // Directories the browser refuses to enter, in lower case and without trailing separator.
    std::array<QString, 4> GesperrteVerzeichnisse;
    // The directory last accepted by the directory test, ending in a separator; the directory of the
    // file list. It keeps the directory's own letter case: only the comparison with
    // GesperrteVerzeichnisse is made in lower case.
    QString DirPfad;
    // DirPfad followed by the selected file name; set before a file is read or deleted.
    QString DateiPfad;

    // Event handlers.
    void Drive_Change();
    void Dir_Change();
    void File_Click();
    void File_DblClick();
    void KeyEinlesen_Click();
    void KeyLöschen_Click();
    void KeyVerlauf_Click();
    void KeyKlienten_Click();
    void KeyWeiter_Click();
    void KeyZurück_Click();

    // Reads the selected file into TestDaten; status label, messages, Retry and Cancel.
    void ErgebnisdateiLesen();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void StatusFarbe(int rot, int gruen, int blau);
};
