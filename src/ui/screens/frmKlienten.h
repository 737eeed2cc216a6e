#pragma once

#include "core/history/Klienten.h"
#include "ui/kit/Bildschirm.h"

#include <QString>
#include <vector>

class Ansage;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QSpinBox;
class QTableWidget;

// The clients of a folder: everyone whose result files lie in it, one row per person (the
// history's person rule), with the number of tests, the first and last test date and the files of
// that person that could not be read. Typing filters; Enter or a double-click opens the person's
// history, "&Ergebnis" the newest test's results; "&Aufbewahrung" lists the persons whose newest
// test is older than the years chosen; "&Löschen" erases the person's files after showing them and
// asking.
class frmKlienten : public Bildschirm {
    Q_OBJECT

public:
    frmKlienten();

    void Form_Load() override;
    bool Form_KeyDown(QKeyEvent* ereignis) override;

    // Reads the folder (with the progress window over `ueber` on big folders) and shows its
    // persons. False when the reading was cancelled; the list then stays as it was.
    bool Lesen(const QString& verzeichnis, QWidget* ueber = nullptr);
    QString Verzeichnis() const { return m_verzeichnis; }

    // The person of the chosen row; nullptr when no row is chosen.
    const Klienten::Person* Gewaehlt() const;

    // Controls.
    QLabel* LblFilter;
    QLineEdit* Filter;
    QTableWidget* Tabelle;
    QCheckBox* KastenAufbewahrung;
    QSpinBox* Jahre;
    QLabel* LblJahre;
    QLabel* LblStatus;
    QListWidget* LstDateien;
    QGroupBox* FramePerson;
    QGroupBox* FrameSteuerung;
    QPushButton* KeyVerlauf;
    QPushButton* KeyErgebnis;
    QPushButton* KeyAuskunft;
    QPushButton* KeyGruende;
    QPushButton* KeyLöschen;
    QPushButton* KeyNeuLesen;
    QPushButton* KeySchliessen;

    // Event handlers.
    void Filter_Change();
    void Tabelle_Click();
    void Tabelle_DblClick();
    void Aufbewahrung_Change();
    void KeyVerlauf_Click();
    void KeyErgebnis_Click();
    void KeyAuskunft_Click();
    void KeyGruende_Click();
    void KeyLöschen_Click();
    void KeyNeuLesen_Click();
    void KeySchliessen_Click();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    // The person chosen in the table, by name and birthday, to choose again after a new fill.
    struct Auswahl {
        QString Name;
        Datum Geburtstag = 0;
    };
    Auswahl GewaehltePerson() const;
    // Fills the table anew with the persons shown (filter, retention view), choosing `vorher` again
    // where it is still listed, else the first row.
    void Fuellen(const Auswahl& vorher);
    // Fills the table anew, keeping the chosen person.
    void Zeigen();
    bool Sichtbar(const Klienten::Person& person) const;

    QString m_verzeichnis;
    Klienten::Liste m_liste;
    std::vector<int> m_zeilen; // the index in m_liste of each table row
    Ansage* m_ansage;
};
