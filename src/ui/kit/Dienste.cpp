#include "ui/kit/Dienste.h"

#include "core/record/Programm.h"
#include "ui/kit/Bildschirme.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// Makes a message box at least as wide as its title needs in the window manager's title bar. The
// toolkit reckons the title in the box's own font and forgets the bar's buttons, so the manager
// cut titles short ("Ventr... entest"). A blank row of that width widens the box's layout, which
// the box follows when it sizes itself.
void TitelBreiteSichern(QMessageBox& box) {
    auto* raster = qobject_cast<QGridLayout*>(box.layout());
    if (raster == nullptr)
        return;
    QFont titelSchrift = box.font();
    titelSchrift.setBold(true);
    titelSchrift.setPointSizeF(titelSchrift.pointSizeF() * 1.25);
    const QFontMetrics titelMass(titelSchrift);
    // Icon, minimise, maximise and close beside the title, each about a title bar high.
    const int knoepfe = 4 * (titelMass.height() + 10) + 40;
    const QMargins rand = raster->contentsMargins();
    const int breite = titelMass.horizontalAdvance(box.windowTitle()) + knoepfe - rand.left() - rand.right();
    raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), raster->rowCount(), 0, 1,
                    raster->columnCount());
}

// The box's text: a path in it stays on one line (the box widens for it) instead of breaking at
// one of its blanks.
void TextSetzen(QMessageBox& box, const Meldung& meldung) {
    const qsizetype stelle = meldung.Pfad.isEmpty() ? -1 : meldung.Text.indexOf(meldung.Pfad);
    if (stelle < 0) {
        box.setTextFormat(Qt::PlainText);
        box.setText(meldung.Text);
        return;
    }
    box.setTextFormat(Qt::RichText);
    box.setText(meldung.Text.left(stelle).toHtmlEscaped() + QStringLiteral("<span style=\"white-space:pre\">") +
                meldung.Pfad.toHtmlEscaped() + QStringLiteral("</span>") +
                meldung.Text.mid(stelle + meldung.Pfad.size()).toHtmlEscaped());
}

// Every button of a box has an access key: a caption without one (the toolkit's "Wiederholen")
// gets the first of its letters that no other button of the box uses.
void ZugriffstastenGeben(QMessageBox& box) {
    QString vergeben;
    const QList<QAbstractButton*> knoepfe = box.buttons();
    for (const QAbstractButton* knopf : knoepfe) {
        const QString text = knopf->text();
        const qsizetype zeichen = text.indexOf(QLatin1Char('&'));
        if (zeichen >= 0 && zeichen + 1 < text.size())
            vergeben += text.at(zeichen + 1).toLower();
    }
    for (QAbstractButton* knopf : knoepfe) {
        const QString text = knopf->text();
        if (text.contains(QLatin1Char('&')))
            continue;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!text.at(i).isLetter() || vergeben.contains(text.at(i).toLower()))
                continue;
            vergeben += text.at(i).toLower();
            knopf->setText(text.left(i) + QLatin1Char('&') + text.mid(i));
            break;
        }
    }
}

class Desktop final : public Oberflaeche {
public:
    MeldungAntwort MsgBox(const Meldung& meldung) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(meldung.Titel.isEmpty() ? Programm::Titel() : meldung.Titel);
        TextSetzen(box, meldung);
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
        ZugriffstastenGeben(box);
        TitelBreiteSichern(box);
        // Hidden to undo a state its flags rule out, the box is shown again: the hiding ended its
        // modal loop without an answer.
        bool nochmal = false;
        Bildschirme::NurErlaubteZustaende(&box, [&nochmal] { nochmal = true; });
        do {
            nochmal = false;
            box.exec();
        } while (nochmal && box.clickedButton() == nullptr);
        QAbstractButton* gedrueckt = box.clickedButton();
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

    QString SpeichernUnter(const QString& titel, const QString& vorschlag, const QString& filter) override {
        // Qt's own dialog, in German like the rest of the program; an existing file is asked about.
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), titel, vorschlag, filter, nullptr,
                                            QFileDialog::DontUseNativeDialog);
    }

    void Beenden() override {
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
        return QMessageBox::NoButton;
    }
};

Oberflaeche* eingesetzt = nullptr;

} // namespace

Oberflaeche& Dienste() {
    static Desktop desktop;
    return eingesetzt != nullptr ? *eingesetzt : desktop;
}

void DiensteSetzen(Oberflaeche* dienste) {
    eingesetzt = dienste;
}

void MsgBox(const QString& text, const QString& titel, MeldungSymbol symbol) {
    Dienste().MsgBox({text, titel, symbol, MeldungKnoepfe::OK, MeldungAntwort::OK, {}});
}

void PfadMeldung(const QString& text, const QString& pfad) {
    Dienste().MsgBox({text, {}, MeldungSymbol::Keins, MeldungKnoepfe::OK, MeldungAntwort::OK, pfad});
}

bool JaNeinFrage(const QString& text, const QString& titel) {
    return Dienste().MsgBox({text, titel, MeldungSymbol::Frage, MeldungKnoepfe::JaNein, MeldungAntwort::Nein, {}}) ==
           MeldungAntwort::Ja;
}

bool WiederholenAbbrechenFrage(const QString& text, const QString& titel) {
    return Dienste().MsgBox({text,
                             titel,
                             MeldungSymbol::Keins,
                             MeldungKnoepfe::WiederholenAbbrechen,
                             MeldungAntwort::Wiederholen,
                             {}}) == MeldungAntwort::Wiederholen;
}

void Beep() {
    Dienste().Beep();
}

void ProgrammBeenden() {
    Dienste().Beenden();
}

BeschaeftigtZeiger::BeschaeftigtZeiger() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BeschaeftigtZeiger::~BeschaeftigtZeiger() {
    QGuiApplication::restoreOverrideCursor();
}
