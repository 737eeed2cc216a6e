#include "ui/kit/Bausatz.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace Bausatz {

namespace {

struct Zuordnung {
    const char* name;
    const char* familie;
};

const Zuordnung Zuordnungen[] = {
    {"MS Sans Serif", "Liberation Sans"},    {"Arial", "Liberation Sans"},       {"MS Serif", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
};

// A device at 1440 dots per inch: one dot is one twip.
const QImage& TwipGeraet() {
    static const QImage geraet = [] {
        QImage bild(1, 1, QImage::Format_RGB32);
        const int punkteProMeter = qRound(1440 / 0.0254);
        bild.setDotsPerMeterX(punkteProMeter);
        bild.setDotsPerMeterY(punkteProMeter);
        return bild;
    }();
    return geraet;
}

// A widget made with its text and parent, named and given its tooltip (an empty one is none).
template <typename T> T* Benannt(const QString& name, const QString& text, const QString& tipp, QWidget* eltern) {
    auto* widget = new T(text, eltern);
    widget->setObjectName(name);
    widget->setToolTip(tipp);
    return widget;
}

} // namespace

QRect Nutzflaeche(const QRect& verfuegbar, const QRect& ganz, bool durchCompositor) {
    if (!durchCompositor || verfuegbar != ganz || !ganz.isValid())
        return verfuegbar;
    return ganz.adjusted(0, std::min(Leistenplatz, ganz.height() / 4), 0, 0);
}

QRect Nutzflaeche(const QWidget* fenster) {
    QScreen* bildschirm = fenster->screen();
    if (bildschirm == nullptr)
        bildschirm = QGuiApplication::primaryScreen();
    if (bildschirm == nullptr)
        return {};
    return Nutzflaeche(bildschirm->availableGeometry(), bildschirm->geometry(), OrtDurchCompositor());
}

QString Familie(const QString& name) {
    for (const Zuordnung& z : Zuordnungen) {
        if (name.compare(QLatin1String(z.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(z.familie);
    }
    return name;
}

QFont Schrift(const QString& name, double punkte, bool fett) {
    QFont schrift(Familie(name));
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}

void SchriftenEinrichten() {
    for (const Zuordnung& z : Zuordnungen)
        QFont::insertSubstitution(QString::fromLatin1(z.name), QString::fromLatin1(z.familie));
    // Screens that name no font take the screens' sans serif at the desktop's size.
    QFont standard = QApplication::font();
    standard.setFamily(Familie(QStringLiteral("MS Sans Serif")));
    QApplication::setFont(standard);
}

QPalette Farben() {
    // Qt's light standard palette (the look every screen was laid out and tested in) with black text
    // on every ground, a darker selection blue for white text on it, and link, placeholder and
    // tooltip colours that keep at least 4.5:1 to their ground. Greyed text is grey, not faint: it
    // keeps 4.5:1 on the window grounds, as the title of an inactive window, which the title bar
    // Qt draws itself (weston, GNOME on Wayland) shows in this colour.
    const QColor grund(239, 239, 239);
    const QColor schwarz(Qt::black);
    const QColor weiss(Qt::white);
    const QColor grauSchrift(96, 96, 96);
    const QColor auswahl(0, 90, 160);
    QPalette farben;
    farben.setColor(QPalette::Window, grund);
    farben.setColor(QPalette::Button, grund);
    farben.setColor(QPalette::Base, weiss);
    farben.setColor(QPalette::WindowText, schwarz);
    farben.setColor(QPalette::Text, schwarz);
    farben.setColor(QPalette::ButtonText, schwarz);
    farben.setColor(QPalette::Light, grund.lighter(150));
    farben.setColor(QPalette::Mid, grund.darker(130));
    farben.setColor(QPalette::Midlight, grund.darker(130).lighter(110));
    farben.setColor(QPalette::Dark, grund.darker(150));
    farben.setColor(QPalette::Shadow, grund.darker(150).darker(135));
    farben.setColor(QPalette::Highlight, auswahl);
    farben.setColor(QPalette::HighlightedText, weiss);
    farben.setColor(QPalette::Link, QColor(0, 0, 238));
    farben.setColor(QPalette::LinkVisited, QColor(85, 26, 139));
    farben.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    farben.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    farben.setColor(QPalette::ToolTipText, schwarz);
    farben.setColor(QPalette::PlaceholderText, QColor(96, 96, 96));
    farben.setColor(QPalette::BrightText, weiss);
    for (const QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        farben.setColor(QPalette::Disabled, rolle, grauSchrift);
    farben.setColor(QPalette::Disabled, QPalette::Base, grund);
    farben.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return farben;
}

void FarbenEinrichten() {
    // Set explicitly in every role, the application palette wins over the platform theme's, also
    // when the theme changes at run time.
    QApplication::setPalette(Farben());
}

QColor Fenstergrau() {
    return {224, 224, 224};
}

void Hintergrund(QWidget* widget, const QColor& farbe) {
    Farbe(widget, QPalette::Window, farbe);
    widget->setAutoFillBackground(true);
}

void Farbe(QWidget* widget, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette farben = widget->palette();
    farben.setColor(rolle, farbe);
    widget->setPalette(farben);
}

void Textfarbe(QWidget* widget, const QColor& farbe) {
    Farbe(widget, QPalette::WindowText, farbe);
}

QPushButton* Knopf(const QString& name, const QString& text, const QString& tipp, QWidget* eltern) {
    return Benannt<QPushButton>(name, text, tipp, eltern);
}

QGroupBox* Rahmen(const QString& name, const QString& titel, const QString& tipp, QWidget* eltern) {
    return Benannt<QGroupBox>(name, titel, tipp, eltern);
}

QLabel* Beschriftung(const QString& name, const QString& text, QWidget* eltern) {
    return Benannt<QLabel>(name, text, {}, eltern);
}

QCheckBox* Kasten(const QString& name, const QString& text, const QString& tipp, QWidget* eltern) {
    return Benannt<QCheckBox>(name, text, tipp, eltern);
}

QLineEdit* Eingabefeld(const QString& name, const QString& text, const QString& tipp, QWidget* eltern) {
    return Benannt<QLineEdit>(name, text, tipp, eltern);
}

QLineEdit* Anzeige(const QString& name, const QString& tipp, Qt::FocusPolicy fokus, QWidget* eltern) {
    QLineEdit* box = Eingabefeld(name, {}, tipp, eltern);
    box->setReadOnly(true);
    box->setFocusPolicy(fokus);
    return box;
}

double TextBreiteTwips(const QFont& schrift, const QString& text) {
    return QFontMetricsF(schrift, &TwipGeraet()).horizontalAdvance(text);
}

QRect AufFlaeche(QRect rahmen, const QRect& flaeche) {
    if (!flaeche.isValid())
        return rahmen;
    rahmen.moveRight(std::min(rahmen.right(), flaeche.right()));
    rahmen.moveBottom(std::min(rahmen.bottom(), flaeche.bottom()));
    rahmen.moveLeft(std::max(rahmen.left(), flaeche.left()));
    rahmen.moveTop(std::max(rahmen.top(), flaeche.top()));
    return rahmen;
}

bool OrtDurchCompositor() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QSize Rahmenzugabe(const QWidget* fenster) {
    const QSize zugabe = fenster->frameGeometry().size() - fenster->geometry().size();
    if (OrtDurchCompositor())
        return zugabe.expandedTo(QSize(Randplatz, Titelplatz));
    if (fenster->isVisible() && zugabe.height() > 0)
        return zugabe;
    return {8, 34}; // a usual title bar and border until the window manager has framed it
}

Qt::WindowStates AusgeschlosseneZustaende(Qt::WindowFlags flags, Qt::WindowStates zustaende, bool festeGroesse) {
    Qt::WindowStates aus;
    if (!flags.testFlag(Qt::WindowMinimizeButtonHint))
        aus |= Qt::WindowMinimized;
    if (!flags.testFlag(Qt::WindowMaximizeButtonHint) && festeGroesse)
        aus |= Qt::WindowMaximized;
    return zustaende & aus;
}

void Zentrieren(QWidget* fenster, const QWidget* ueber) {
    const bool ueberSichtbar = ueber != nullptr && ueber->isVisible();
    // A tiling compositor floats a window that names its owner instead of tiling it beneath. Under
    // X the window stays unowned as before: the toolkit would activate the owner of its own accord
    // when the window goes, and run the owner's activation steps early.
    if (OrtDurchCompositor() && ueberSichtbar && ueber->window()->windowHandle() != nullptr) {
        fenster->winId(); // the window's platform window, to name its owner before it is shown
        if (QWindow* eigenes = fenster->windowHandle(); eigenes != nullptr)
            eigenes->setTransientParent(ueber->window()->windowHandle());
    }
    if (OrtDurchCompositor())
        return;
    const QRect flaeche = Nutzflaeche(ueberSichtbar ? ueber : fenster);
    const QSize zugabe = Rahmenzugabe(fenster);
    QRect rahmen(QPoint(0, 0), fenster->size() + zugabe);
    if (ueberSichtbar)
        rahmen.moveCenter(ueber->frameGeometry().center());
    else
        rahmen.moveCenter(flaeche.center());
    rahmen = AufFlaeche(rahmen, flaeche);
    fenster->move(rahmen.topLeft());
}

void AufBildschirmHalten(QWidget* fenster) {
    if (OrtDurchCompositor())
        return;
    const QSize zugabe = Rahmenzugabe(fenster);
    const QRect rahmen(fenster->frameGeometry().topLeft(), fenster->size() + zugabe);
    const QRect neu = AufFlaeche(rahmen, Nutzflaeche(fenster));
    if (neu.topLeft() != rahmen.topLeft())
        fenster->move(neu.topLeft());
}

} // namespace Bausatz
