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

QRect VerfuegbareFlaeche(const QWidget* fenster) {
    QScreen* bildschirm = fenster->screen();
    if (bildschirm == nullptr)
        bildschirm = QGuiApplication::primaryScreen();
    return bildschirm != nullptr ? bildschirm->availableGeometry() : QRect();
}

} // namespace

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

QSize Rahmenzugabe(const QWidget* fenster) {
    const QSize zugabe = fenster->frameGeometry().size() - fenster->geometry().size();
    if (fenster->isVisible() && zugabe.height() > 0)
        return zugabe;
    return {8, 34}; // a usual title bar and border until the window manager has framed it
}

void Zentrieren(QWidget* fenster, const QWidget* ueber) {
    const QRect flaeche = VerfuegbareFlaeche(ueber != nullptr && ueber->isVisible() ? ueber : fenster);
    const QSize zugabe = Rahmenzugabe(fenster);
    QRect rahmen(QPoint(0, 0), fenster->size() + zugabe);
    if (ueber != nullptr && ueber->isVisible())
        rahmen.moveCenter(ueber->frameGeometry().center());
    else
        rahmen.moveCenter(flaeche.center());
    rahmen = AufFlaeche(rahmen, flaeche);
    fenster->move(rahmen.topLeft());
}

void AufBildschirmHalten(QWidget* fenster) {
    const QSize zugabe = Rahmenzugabe(fenster);
    const QRect rahmen(fenster->frameGeometry().topLeft(), fenster->size() + zugabe);
    const QRect neu = AufFlaeche(rahmen, VerfuegbareFlaeche(fenster));
    if (neu.topLeft() != rahmen.topLeft())
        fenster->move(neu.topLeft());
}

} // namespace Bausatz
