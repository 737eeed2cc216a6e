#pragma once

#include <QAccessible>
#include <QWidget>

// A notice for screen readers: a text that changed somewhere other than where the focus is (a
// derived age, a view switched) is read out when it is announced. To the reader it is a
// notification object that comes into view with the text as its name; on the screen it draws
// nothing and takes no input.
class Ansage : public QWidget {
    Q_OBJECT

public:
    explicit Ansage(QWidget* fenster);

    // Has a screen reader read `text` now. An empty text announces nothing.
    void Ansagen(const QString& text);
};

// While it lives, screen readers are told nothing of what changes (text, caret, selection). For a
// control that changes just before it takes the focus or is renamed: a reader told first of such a
// change in the control treats it as focused already and then says nothing of the focus.
class OhneLeser {
public:
    OhneLeser();
    ~OhneLeser();
    OhneLeser(const OhneLeser&) = delete;
    OhneLeser& operator=(const OhneLeser&) = delete;

private:
    QAccessible::UpdateHandler m_vorher;
};
