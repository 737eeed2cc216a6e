#pragma once

#include "ui/kit/Bildschirm.h"

#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <optional>

class Ansage;
class Gitter;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The results window: header fields, the evaluation grid (ranked essences) and the diagnosis grid
// (all essences with points and answers), the two print-only grids, and the commands of the test's
// end. Every activation from another window of the program evaluates TestDaten afresh.
class frmAusgabe : public Bildschirm {
    Q_OBJECT

public:
    frmAusgabe();

    // Header fields.
    QLabel* LblName;
    QLineEdit* NameBox;
    QLabel* LblSternzeichen;
    QLineEdit* SternzeichenBox;
    QLabel* LblAlter;
    QLineEdit* AlterBox;
    QLabel* LblDatum;
    QLineEdit* DatumBox;
    QLabel* LblGeboren;
    QLineEdit* GeborenBox;
    QLabel* LblGesammt;
    QLineEdit* SummenBox;
    QLabel* LblWert;
    QLineEdit* WertBox;
    QFrame* Line1;
    QFrame* Line2;

    // The diagnosis grid (all essences) and the evaluation grid (ranked essences) share the main
    // area; one of them is in front.
    Gitter* MSFlexGrid1;
    Gitter* MSFlexGrid2;
    // Print-only grids in the hidden, disabled frame Frame2: the person block and the bottle label.
    QGroupBox* Frame2;
    Gitter* MSFlexName;
    Gitter* MSFlexRezept;

    QGroupBox* Frame1;
    QPushButton* KeyAuswertung;
    QPushButton* KeyDiagnose;
    QPushButton* KeySortieren;
    QGroupBox* Frame3;
    QPushButton* KeyDrucken;
    QPushButton* KeyDrucken2;
    QPushButton* KeySpeichern;
    QGroupBox* Frame4;
    QPushButton* KeyÜberarbeiten;
    QPushButton* KeyNeuerTest;
    QPushButton* KeyEnde;
    QPushButton* KeyInfo;
    // Shown while the client list is open: back to it.
    QPushButton* KeyKlienten;

    // Starts the evaluation once the activated window has been drawn; stopped by the evaluation pass.
    QTimer* Timer1;
    // Re-enables the buttons of key commands one second after the last key.
    QTimer* TimerKey2;

    // True while the diagnosis grid is in front.
    bool DiagnoseAnsicht = false;
    // Empty until the first sort command; true: last sorted by points, false: by essence number.
    std::optional<bool> SortNachPunkten;
    // Empty until the first "D&rucken Alles"; true asks the print command for the diagnosis
    // section, false after every print request.
    std::optional<bool> DruckAlles;

    void Form_Load() override;
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent* ereignis) override;
    bool TastenTabelleKennt(int taste) const override;
    // The commands act only while the window shows the record as it is: after the record was
    // cleared or replaced they do nothing until the next evaluation pass has shown it.
    bool BefehleGelten() const override;
    // The first row of the ranking as a screen reader is told it when a record is first shown:
    // the grid's name, then each column's caption and value. Empty without a ranked row.
    QString ErsteRangzeile() const;
    // The header fields shown, each as its label and value ("Name: Anna  Berger, ..."): the
    // window's description, which a screen reader reads with the window's title when it comes up,
    // and read with the first row when a record is first shown.
    QString KopfText() const;
    // Conditions of the key table: which view is in front.
    bool DiagnoseVorne() const;
    bool AuswertungVorne() const;

    void Timer1_Tick();
    void TimerKey2_Tick();

    // The evaluation pass: totals, MaxWert and TestSumme into TestDaten; the diagnosis grid, the
    // test date, test sum and highest value.
    void DiagnosefeldFuellen();
    // The evaluation grid from the ranking of the last evaluation pass.
    void BewertungsfeldFuellen();
    // The bottle label from the ranking of the last evaluation pass, then the person block.
    void AufkleberFuellen();
    // The person block from the person fields.
    void DatenfeldFuellen();

    void KeyAuswertung_Click();
    void KeyDiagnose_Click();
    void KeySortieren_Click();
    void KeyDrucken_Click();
    void KeyDrucken2_Click();
    void KeySpeichern_Click();
    void KeyÜberarbeiten_Click();
    void KeyNeuerTest_Click();
    void KeyEnde_Click();
    void KeyInfo_Click();
    void KeyKlienten_Click();

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    // The window is built one part at a time: the header fields, the main area with the two grids,
    // the print-only frame and the three command frames, each making the buttons of its commands;
    // Verbinden wires the timers.
    QWidget* KopfBauen();
    void HauptbereichBauen();
    void Frame2Bauen();
    void Frame1Bauen();
    void Frame3Bauen();
    void Frame4Bauen();
    void Verbinden();
    void KopfFarbeSetzen(int rot, int gruen, int blau);
    // Sizes the main area for the grid in front within the screen's available area.
    void HauptbereichAnpassen();

    // Where the focus was before a view switch.
    enum class FokusVorher { Gitter, Ansichtsknopf, Anderes };
    FokusVorher FokusMerken() const;
    void FokusNachWechsel(FokusVorher vorher);

    bool m_platziert = false;
    // The button that gets the focus back when it is enabled again.
    QPointer<QPushButton> m_fokusZurueck;
    bool m_gefuellt = false;
    // The record's count of clearings and replacements when the evaluation pass last showed it.
    std::optional<std::uint64_t> m_gezeigterStand;
    QWidget* m_hauptbereich = nullptr;
    // Reads the view in front to a screen reader after a switch that leaves the focus where it was.
    Ansage* m_ansage = nullptr;
};
