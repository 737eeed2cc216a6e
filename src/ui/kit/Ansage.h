#pragma once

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
