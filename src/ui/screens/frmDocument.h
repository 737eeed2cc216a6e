#pragma once

#include "core/questionnaire/AntwortTabelle.h"
#include "core/questionnaire/Katalog.h"
#include "core/questionnaire/Navigation.h"
#include "ui/kit/Bildschirm.h"

class Ansage;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

// The questionnaire: one page at a time, a header page per group and then its questions, answered
// with five buttons or their letter keys. Input is locked for one second after every command.
class frmDocument : public Bildschirm, private NavigationsAnzeige {
    Q_OBJECT

public:
    frmDocument();

    void Form_Load() override;
    bool Form_KeyDown(QKeyEvent* ereignis) override;
    bool TastenTabelleKennt(int taste) const override;

    // The catalogue and the position; the navigation keeps FrageNr, GruppenNr and
    // ErsteGruppeGezeigt.
    Katalog Tabellen;
    FragenNavigation Navigation;
    // Path of the zodiac picture loaded last.
    QString BildPfad;

    QLabel* LblName;
    QLineEdit* BoxName;
    QGroupBox* Frame3;
    QTextEdit* Fragetext;
    QGroupBox* Frame1;
    QPushButton* KeyBlüten;
    QLineEdit* FragenNrBox;
    QLineEdit* GruppenNrBox;
    QGroupBox* Frame2;
    QPushButton* KeyZurück;
    QPushButton* KeyWeiter;
    QPushButton* KeyAbbruch;
    QGroupBox* AbfrageFrame;
    QPushButton* KeyAkut;
    QPushButton* KeyJa;
    QPushButton* KeyManchmal;
    QPushButton* KeyWeißnicht;
    QPushButton* KeyNein;
    QGroupBox* FrameWeiter;
    QPushButton* KeyWeiter2;
    QGroupBox* FrameStern;
    QLabel* LabelStern;
    QLabel* Picture1;
    QLabel* Picture2;
    QGroupBox* Frame4;
    QLineEdit* BlüteTextBox;
    // The input lock: input is locked while it runs.
    QTimer* TimerKey;

    void KeyAkut_Click();
    void KeyJa_Click();
    void KeyManchmal_Click();
    void KeyWeißnicht_Click();
    void KeyNein_Click();
    void KeyWeiter_Click();
    void KeyWeiter2_Click();
    void KeyZurück_Click();
    void KeyAbbruch_Click();
    void KeyBlüten_Click();
    void TimerKey_Tick();

    // Shows the page at (FrageNr, GruppenNr).
    void FrageAnzeigen() override;

    bool Gesperrt() const;
    // A question page is shown (not a group's header page).
    bool FragenSeite() const;

    // Background of the answer frame: light yellow while input is free, grey-beige while locked.
    static const QColor AntwortFrei;
    static const QColor AntwortGesperrt;
    static const QColor FrageFarbe;
    static const QColor KopfFarbe;

private:
    // The screen is built one group box at a time, each making the buttons of its commands.
    void Frame3Bauen();
    void Frame1Bauen();
    void Frame2Bauen();
    void AbfrageFrameBauen();
    void FrameWeiterBauen();
    void FrameSternBauen();
    void Frame4Bauen();
    void ZurueckZeigen() override;
    void AnfangErreicht() override;
    void TestEnde() override;

    // Lock handling of the answer buttons, then the answer word and the next page.
    void Antworten(QPushButton* knopf, AntwortArt art);
    void Sperren();
    void AntwortFrameFaerben(const QColor& farbe);
    void FokusAbgeben();
    // Greys a button its command used; the focus it had waits with the window.
    void KnopfSperren(QPushButton* knopf);
    // Names the question box by the page shown and tells screen readers of the change.
    void SeiteAnsagen();

    // The button that gets the focus back when the lock ends.
    QPushButton* m_fokusZurueck = nullptr;
    // Reads the essence numbers, and a new page while the question box keeps the focus, to a
    // screen reader.
    Ansage* m_ansage = nullptr;
    // The refusal of a key was announced during the running lock (once per lock).
    bool m_sperreAngesagt = false;
    // The picture of a sign: DatenPfad & sign & ".gif" when that file exists, else the built-in one.
    bool SternbildLaden(QLabel* bild, const QString& zeichen);
};
