#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The widget kit every screen takes its look from: one mapping of the font names the screens and
// the printed page use to the fonts installed here, the program's window grey, the named widgets
// the screens are built of, colour setters, text widths in twips, and placing a window wholly on
// the screen.
namespace Bausatz {

// The installed font for a named one: "MS Sans Serif" and "Arial" by Liberation Sans, "MS Serif"
// and "Times New Roman" by Liberation Serif, "Courier New" by Liberation Mono (metric twins, so
// widths and positions come out as laid out). Any other name is taken as it is.
QString Familie(const QString& name);

// A font by its name, size in points and weight, mapped as Familie does.
QFont Schrift(const QString& name, double punkte, bool fett = false);

// Installs the mapping for fonts made by name elsewhere (QFont("Arial")), the print dialog's
// included, and makes the sans serif of the screens the application's font.
void SchriftenEinrichten();

// The program's own palette, in every colour group and every role: dark text on light ground, as
// the screens' own background colours (the window grey, the green and blue question box, the light
// yellows) need it, a selection colour that white text stays readable on, and greyed text that is
// still readable. No role is left to
// the desktop, so a dark or high-contrast desktop palette never puts light text on those grounds.
QPalette Farben();
// Makes Farben the palette of every window, message box and dialog of the program, and keeps it
// when the desktop's palette changes while the program runs.
void FarbenEinrichten();

// The window background of every screen that does not name a colour of its own.
QColor Fenstergrau();
// Gives a widget's window background a colour (the whole window when it is one).
void Hintergrund(QWidget* widget, const QColor& farbe);

// Gives a widget's palette a colour in one role, leaving the background fill as it is.
void Farbe(QWidget* widget, QPalette::ColorRole rolle, const QColor& farbe);
// Gives a widget's text (labels, titles, check box captions) a colour.
void Textfarbe(QWidget* widget, const QColor& farbe);

// The named widgets of the screens: the object name is the one the screen's tests and key tables
// find it by; an empty tooltip is none. Sizes, fonts and whether Enter presses a button stay
// with each screen.

// A push button with its caption (an & before the letter of its Alt key) and tooltip.
QPushButton* Knopf(const QString& name, const QString& text, const QString& tipp = {}, QWidget* eltern = nullptr);
// A group box with its title and tooltip.
QGroupBox* Rahmen(const QString& name, const QString& titel = {}, const QString& tipp = {}, QWidget* eltern = nullptr);
// A label with its text.
QLabel* Beschriftung(const QString& name, const QString& text = {}, QWidget* eltern = nullptr);
// A check box with its caption and tooltip.
QCheckBox* Kasten(const QString& name, const QString& text, const QString& tipp = {}, QWidget* eltern = nullptr);
// A one-line box for typing, with its starting text and tooltip.
QLineEdit* Eingabefeld(const QString& name, const QString& text, const QString& tipp, QWidget* eltern = nullptr);
// A read-only one-line box that shows a value, with its tooltip and how it takes the focus.
QLineEdit* Anzeige(const QString& name, const QString& tipp, Qt::FocusPolicy fokus, QWidget* eltern = nullptr);

// The width of a text in the font in twips (1/1440 inch), as it comes out on paper.
double TextBreiteTwips(const QFont& schrift, const QString& text);

// The rectangle moved (not resized) so that it lies wholly inside the area; where it is larger
// than the area, its top-left corner is kept in the area.
QRect AufFlaeche(QRect rahmen, const QRect& flaeche);

// True where the compositor places windows and gives the focus (Wayland): a program can neither
// move its windows nor learn their frames before they are shown, and a request to come to the
// front may be turned down.
bool OrtDurchCompositor();

// The room kept free for a desktop's panel where the compositor tells no work area: GNOME's top
// bar, weston's panel and KDE's panel are up to this high.
constexpr int Leistenplatz = 48;
// The room kept for a window's title bar and frame where the compositor places windows: more than
// sway draws (and does not report) and than Qt's own (33 px, known only once the window shows), so
// a window's size comes out the same before and after.
constexpr int Titelplatz = 40;
constexpr int Randplatz = 8;

// The part of a screen a window may take up, from the screen's available area `verfuegbar` and its
// whole area `ganz`: the available area where the desktop tells a work area (X); where the
// compositor places windows (`durchCompositor`) and the available area is the whole screen, as
// Wayland gives it, the screen less room for a panel (Leistenplatz) at its top.
QRect Nutzflaeche(const QRect& verfuegbar, const QRect& ganz, bool durchCompositor);
// The same for the screen the window is on (the primary screen before it has one).
QRect Nutzflaeche(const QWidget* fenster);

// Places a window centred over another one it belongs to (or on the usable area of its screen
// when there is none or it is hidden), wholly on that screen's usable area (Nutzflaeche). Where
// the compositor places windows (Wayland) it is not moved but made transient for that window
// instead, so a tiling compositor floats it above its owner rather than tiling it. Call it when
// the window has its size, before it is shown.
void Zentrieren(QWidget* fenster, const QWidget* ueber = nullptr);
// Moves a shown window the least way needed to lie wholly on its screen's available area (not
// where the compositor places windows).
void AufBildschirmHalten(QWidget* fenster);

// The room a window's frame and title bar take around its contents: under X an estimate until the
// window manager has framed it; where the compositor places windows, what the platform reports
// (the title bar Qt draws itself), and at least Randplatz by Titelplatz for one the compositor
// draws or before Qt's own is known.
QSize Rahmenzugabe(const QWidget* fenster);

// The states among `zustaende` that a window with these flags rules out: minimised without
// Qt::WindowMinimizeButtonHint; maximised without Qt::WindowMaximizeButtonHint when the window's size
// is fixed (`festeGroesse`) — a window that can take another size may be maximised by the desktop.
Qt::WindowStates AusgeschlosseneZustaende(Qt::WindowFlags flags, Qt::WindowStates zustaende, bool festeGroesse);

} // namespace Bausatz
