#pragma once

#include "core/history/Klienten.h"
#include "ui/kit/Bildschirm.h"

#include <QString>

class Ansage;
class KlientenAuswahl;
class KlientenModell;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QSpinBox;
class QTableView;

// The clients of a folder: everyone whose result files lie in it, one row per person (the
// history's person rule), with the number of tests, the first and last test date and the files of
// that person that could not be read. Typing filters; Enter or a double-click opens the person's
// history, "&Ergebnis" the newest test's results; "&Aufbewahrung" lists the persons whose newest
// test is older than the years chosen; "&Löschen" erases the person's files after showing them and
// asking; "E&xportieren" saves the list as shown as a CSV file. A click on a column's header, or Ctrl with the column's
// number, sorts by that column (again: the other way round). Esc empties the filter first, then closes the window.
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
    // Shows the persons of a list read from `verzeichnis`, as Lesen does after reading.
    void Anzeigen(const QString& verzeichnis, Klienten::Liste liste);

    // The person of the chosen row; nullptr when no row is chosen.
    const Klienten::Person* Gewaehlt() const;
    // Sorts by the column (0 to 5); the same column again turns the order round. Announced.
    void Sortieren(int spalte);

    // Controls.
    QLabel* LblFilter;
    QLineEdit* Filter;
    QTableView* Tabelle;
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
    QPushButton* KeyExportieren;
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
    void KeyExportieren_Click();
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
    // Fills the table anew from the list read, choosing `vorher` again where it is still listed;
    // nobody when that person is gone (erased), the first row when nobody was chosen before.
    void Fuellen(const Auswahl& vorher);
    // Applies the filter and the retention view; the chosen person stays chosen while shown, else
    // the first row is chosen.
    void Zeigen();
    // The column widths from the texts, once per fill: the name takes the room left.
    void SpaltenBreiten();
    void StatusZeigen();
    // After an erasure: the list read again, nobody chosen, the focus in the table.
    void NachDemLoeschen();
    void SortierungAnsagen(int spalte, Qt::SortOrder richtung);

    QString m_verzeichnis;
    Klienten::Liste m_liste;
    KlientenModell* m_modell;
    KlientenAuswahl* m_auswahl;
    Ansage* m_ansage;
};
