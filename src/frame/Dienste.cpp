/*
 * Supplies the program's user-facing services (message boxes, beep and exit) behind the
 * Oberflaeche interface. Dienste returns the object installed by DiensteSetzen while one is set,
 * otherwise a Desktop built on QMessageBox. The free helpers MsgBox, JaNeinFrage,
 * WiederholenAbbrechenFrage, Beep and ProgrammBeenden all route through whichever is in place, so
 * a replacement changes every caller at once. BeschaeftigtZeiger shows the wait cursor for as long
 * as it lives.
 */
#include "frame/Dienste.h"

#include "frame/Bildschirme.h"
#include "frame/Programm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// A message box at least as wide as its title needs in the window manager's title bar: the
// toolkit reckons the title in the box's own font and forgets the bar's buttons, so the manager
// cut titles short ("Ventr... entest").
class Meldungsfenster final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* ereignis) override {
        // The base class lays the box out first, so width(), x() and y() below are the box's own
        // geometry when the title is measured against it.
        QMessageBox::showEvent(ereignis);
        QFont titelSchrift = font();
        titelSchrift.setBold(true);
        titelSchrift.setPointSizeF(titelSchrift.pointSizeF() * 1.25);
        const QFontMetrics titelMass(titelSchrift);
        // Icon, minimise, maximise and close beside the title, each about a title bar high.
        const int knoepfe = 4 * (titelMass.height() + 10) + 40;
        // For example, a 300-pixel title with a 20-pixel title font height gives 300 + 4·(20 + 10)
        // + 40 = 460 pixels. That width is then capped at the screen's available width.
        int breite = titelMass.horizontalAdvance(windowTitle()) + knoepfe;
        if (const QScreen* bildschirm = screen())
            breite = qMin(breite, bildschirm->availableGeometry().width());
        // The box only ever widens; one already wide enough keeps its size and place.
        if (breite <= width())
            return;
        const int mehr = breite - width();
        setFixedWidth(breite);
        // Shifting left by half the added width keeps the box centred where it was placed.
        move(x() - mehr / 2, y());
    }
};

class Desktop final : public Oberflaeche {
public:
    MeldungAntwort MsgBox(const Meldung& meldung) override {
        // Parented to the active window so that it opens over that window.
        Meldungsfenster box(QApplication::activeWindow());
        // An empty title falls back to the program title.
        box.setWindowTitle(meldung.Titel.isEmpty() ? Programm::Titel() : meldung.Titel);
        box.setText(meldung.Text);
        box.setIcon(Symbol(meldung.Symbol));
        QMessageBox::StandardButtons knoepfe;
        switch (meldung.Knoepfe) {
        case MeldungKnoepfe::OK:
            knoepfe = QMessageBox::Ok;
            break;
        case MeldungKnoepfe::JaNein:
            knoepfe = QMessageBox::Yes | QMessageBox::No;
            break;
        case MeldungKnoepfe::WiederholenAbbrechen:
            knoepfe = QMessageBox::Retry | QMessageBox::Cancel;
            break;
        }
        box.setStandardButtons(knoepfe);
        box.setDefaultButton(Knopf(meldung.Standard));
        box.exec();
        QAbstractButton* gedrueckt = box.clickedButton();
        // A box closed without any button press counts as Abbrechen.
        if (gedrueckt == nullptr)
            return MeldungAntwort::Abbrechen;
        switch (box.standardButton(gedrueckt)) {
        case QMessageBox::Ok:
            return MeldungAntwort::OK;
        case QMessageBox::Yes:
            return MeldungAntwort::Ja;
        case QMessageBox::No:
            return MeldungAntwort::Nein;
        case QMessageBox::Retry:
            return MeldungAntwort::Wiederholen;
        default:
            return MeldungAntwort::Abbrechen;
        }
    }

    void Beep() override { QApplication::beep(); }

    void Beenden() override {
        // This runs once per process: a second call from any path returns at once, so windows are
        // not hidden again and quit is not requested twice.
        static bool laeuft = false;
        if (laeuft)
            return;
        laeuft = true;
        Bildschirme::AlleVerstecken();
        QCoreApplication::quit();
    }

private:
    static QMessageBox::Icon Symbol(MeldungSymbol symbol) {
        switch (symbol) {
        case MeldungSymbol::Frage:
            return QMessageBox::Question;
        case MeldungSymbol::Information:
            return QMessageBox::Information;
        case MeldungSymbol::Warnung:
            return QMessageBox::Warning;
        case MeldungSymbol::Kritisch:
            return QMessageBox::Critical;
        case MeldungSymbol::Keins:
            break;
        }
        return QMessageBox::NoIcon;
    }

    static QMessageBox::StandardButton Knopf(MeldungAntwort antwort) {
        switch (antwort) {
        case MeldungAntwort::OK:
            return QMessageBox::Ok;
        case MeldungAntwort::Ja:
            return QMessageBox::Yes;
        case MeldungAntwort::Nein:
            return QMessageBox::No;
        case MeldungAntwort::Wiederholen:
            return QMessageBox::Retry;
        case MeldungAntwort::Abbrechen:
            return QMessageBox::Cancel;
        }
        // Only reached for a value outside the enumeration; the box then gets no default button.
        return QMessageBox::NoButton;
    }
};

// Null until DiensteSetzen installs a replacement. It is never deleted here, so the caller keeps
// that object alive while it is set; setting null brings back the desktop services.
Oberflaeche* eingesetzt = nullptr;

} // namespace

Oberflaeche& Dienste() {
    // Built on first call, whether or not a replacement is set.
    static Desktop desktop;
    return eingesetzt != nullptr ? *eingesetzt : desktop;
}

void DiensteSetzen(Oberflaeche* dienste) {
    eingesetzt = dienste;
}

void MsgBox(const QString& text, const QString& titel, MeldungSymbol symbol) {
    // Only an OK button, with OK as default; the answer is discarded.
    Dienste().MsgBox({text, titel, symbol, MeldungKnoepfe::OK, MeldungAntwort::OK});
}

bool JaNeinFrage(const QString& text, const QString& titel) {
    // Nein is the default button. Only an explicit Ja returns true; Nein and a box closed without
    // a button (Abbrechen) both give false.
    return Dienste().MsgBox({text, titel, MeldungSymbol::Frage, MeldungKnoepfe::JaNein, MeldungAntwort::Nein}) ==
           MeldungAntwort::Ja;
}

bool WiederholenAbbrechenFrage(const QString& text, const QString& titel) {
    // Wiederholen is the default button. Abbrechen, and a box closed without a button, both give
    // false.
    return Dienste().MsgBox({text, titel, MeldungSymbol::Keins, MeldungKnoepfe::WiederholenAbbrechen,
                             MeldungAntwort::Wiederholen}) == MeldungAntwort::Wiederholen;
}

void Beep() {
    Dienste().Beep();
}

void ProgrammBeenden() {
    Dienste().Beenden();
}

// Qt keeps override cursors on a stack, so nested BeschaeftigtZeiger objects each restore the
// cursor that was in force before them.
BeschaeftigtZeiger::BeschaeftigtZeiger() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BeschaeftigtZeiger::~BeschaeftigtZeiger() {
    QGuiApplication::restoreOverrideCursor();
}
