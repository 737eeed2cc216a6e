#pragma once

#include <QWidget>
#include <functional>

class QKeyEvent;
class QPushButton;

// Base of every window of the program. The registry (Bildschirme.h) creates a screen on its first
// touch and runs Form_Load; Form_Activate runs each time the window becomes the active window.
class Bildschirm : public QWidget {
    Q_OBJECT

public:
    // What the window's close box does.
    enum class Schliessen {
        BeendetProgramm, // the three main screens: the program ends at once
        Verwirft,        // the screen is discarded; the next touch creates it afresh
    };

    explicit Bildschirm(Schliessen schliessen, QWidget* parent = nullptr);
    ~Bildschirm() override;

    // Load steps, run once per creation by the registry.
    virtual void Form_Load() {}
    // Runs when the window becomes the program's active window: the first time, and each time it
    // comes back after another of the program's windows was active.
    virtual void Form_Activate() {}
    // With key preview on, sees every key press meant for any control of this window before the
    // control does. Returning true consumes the key.
    virtual bool Form_KeyDown(QKeyEvent* ereignis);
    // True for a key that the window's key table names. Such a key goes to Form_KeyDown with any
    // modifier, Alt included, instead of pressing the button whose access key it also is.
    virtual bool TastenTabelleKennt(int taste) const;

    void KeyPreviewSetzen(bool an);
    bool KeyPreview() const { return m_keyPreview; }

    // Closes and discards this window as the registry knows it.
    void Schliessen_();

    // The flow brings this window to the front (the registry's Zeigen): from now on it is the only
    // window that takes keys, once the window system has made it the active window.
    void NachVorn();
    // True while a key reaches this window: it is the window in front and the active window, and
    // its commands apply. A key for any other window of the program is dropped.
    bool NimmtTasten() const;
    // False while the window's commands must act on nothing (a button click or key does nothing):
    // a window showing the record may say so while what it shows is no longer the record.
    virtual bool BefehleGelten() const { return true; }
    // A dialog the user answers and leaves (a screen reader reads its texts when it opens), not a
    // main window of the program.
    virtual bool IstDialog() const { return false; }

    // Called by the registry: forgets the registry's pointer when the window is discarded.
    void AustragenSetzen(std::function<void()> austragen) { m_austragen = std::move(austragen); }

protected:
    // The shown, enabled push button of this window that has the focus; nullptr when none has it.
    // Enter presses it, as Space does.
    QPushButton* FokusKnopf() const;

    bool event(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Schliessen m_schliessen;
    bool m_keyPreview = false;
    bool m_bildAbgegeben = false;
    std::function<void()> m_austragen;
};

// Keeps a widget's place in its layout while it is hidden, so the screen does not shift when it
// comes and goes.
void PlatzHalten(QWidget* widget);
