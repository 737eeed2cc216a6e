#include "ui/kit/Bildschirm.h"

#include "ui/kit/Dienste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyle>

namespace {

// Alt + a button's marked letter acts as a click with the mouse: the focus moves to the button
// first, so the box that had it is left and its leave handling runs, then the button is clicked.
// The toolkit alone would click without moving the focus. One filter serves every window.
class Zugriffstasten final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // An Alt + letter that reaches a control as a key press was taken by no button: its button
        // is greyed or hidden (the toolkit then sends no shortcut), or there is none. It does
        // nothing, as a click on that button would; above all it never types into a box.
        if (ereignis->type() == QEvent::KeyPress && objekt->isWidgetType())
            return AltTaste(*static_cast<QKeyEvent*>(ereignis));
        if (ereignis->type() != QEvent::Shortcut)
            return false;
        auto* knopf = qobject_cast<QAbstractButton*>(objekt);
        const auto* kurz = static_cast<QShortcutEvent*>(ereignis);
        // An access key two buttons share only moves the focus, as the toolkit does it.
        if (knopf == nullptr || kurz->isAmbiguous() || kurz->key() != knopf->shortcut())
            return false;
        if (!knopf->isEnabled() || !knopf->isVisible())
            return true;
        QPointer<QAbstractButton> ziel(knopf);
        if (knopf->focusPolicy() & Qt::ClickFocus) {
            knopf->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            knopf->setFocus(Qt::ShortcutFocusReason);
        }
        // Leaving the box may have asked something, or changed or removed the button.
        if (!ziel.isNull() && ziel->isEnabled() && ziel->isVisible())
            ziel->click();
        return true;
    }

public:
    // Alt with a key that gives a character, without Ctrl or Meta (AltGr gives characters such as
    // "@" and comes without Alt).
    static bool AltTaste(const QKeyEvent& taste) {
        const Qt::KeyboardModifiers andere = Qt::ControlModifier | Qt::MetaModifier;
        if (!(taste.modifiers() & Qt::AltModifier) || (taste.modifiers() & andere))
            return false;
        const QString text = taste.text();
        return !text.isEmpty() && text.at(0).isPrint();
    }
};

void ZugriffstastenEinrichten() {
    static QPointer<Zugriffstasten> filter;
    if (filter.isNull() && qApp != nullptr) {
        filter = new Zugriffstasten(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace

Bildschirm::Bildschirm(Schliessen schliessen, QWidget* parent) : QWidget(parent, Qt::Window), m_schliessen(schliessen) {
    ZugriffstastenEinrichten();
}

Bildschirm::~Bildschirm() {
    if (m_keyPreview)
        qApp->removeEventFilter(this);
}

bool Bildschirm::Form_KeyDown(QKeyEvent*) {
    return false;
}

bool Bildschirm::TastenTabelleKennt(int) const {
    return false;
}

void Bildschirm::KeyPreviewSetzen(bool an) {
    if (an == m_keyPreview)
        return;
    m_keyPreview = an;
    if (an)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

QPushButton* Bildschirm::FokusKnopf() const {
    auto* knopf = qobject_cast<QPushButton*>(focusWidget());
    if (knopf == nullptr || knopf->window() != this || !knopf->isVisible() || !knopf->isEnabled())
        return nullptr;
    return knopf;
}

void Bildschirm::Schliessen_() {
    hide();
    if (m_austragen) {
        auto austragen = std::move(m_austragen);
        m_austragen = nullptr;
        austragen();
    }
    deleteLater();
}

bool Bildschirm::event(QEvent* ereignis) {
    // Activation counts when this window comes back after another window of the program was
    // active. A message box or dialog closing in front of it, or a return from another program,
    // is no activation: it must not refill or reset what the user sees.
    static QPointer<Bildschirm> zuletztAktiv;
    if (ereignis->type() == QEvent::WindowActivate && zuletztAktiv != this) {
        zuletztAktiv = this;
        Form_Activate();
    }
    // A hidden window gives its window image back (on X, shared memory with the server, as large
    // as the window); the next paint after it is shown again sizes a new one and draws it whole.
    if (ereignis->type() == QEvent::Show && m_bildAbgegeben) {
        m_bildAbgegeben = false;
        update();
    }
    const bool ergebnis = QWidget::event(ereignis);
    if (ereignis->type() == QEvent::Hide && !ereignis->spontaneous() && isWindow() && !isVisible()) {
        if (QBackingStore* bild = backingStore(); bild != nullptr && !bild->size().isEmpty()) {
            bild->resize(QSize(0, 0));
            m_bildAbgegeben = true;
        }
    }
    return ergebnis;
}

void Bildschirm::closeEvent(QCloseEvent* ereignis) {
    ereignis->accept();
    if (m_schliessen == Schliessen::BeendetProgramm) {
        ProgrammBeenden();
    } else {
        Schliessen_();
    }
}

bool Bildschirm::eventFilter(QObject* objekt, QEvent* ereignis) {
    const bool override_ = ereignis->type() == QEvent::ShortcutOverride;
    if ((ereignis->type() != QEvent::KeyPress && !override_) || !isVisible())
        return false;
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (widget == nullptr || widget->window() != this)
        return false;
    // A key of the table is no access key here: claiming it lets it arrive as a key press.
    if (override_) {
        if (!TastenTabelleKennt(static_cast<QKeyEvent*>(ereignis)->key()))
            return false;
        ereignis->accept();
        return true;
    }
    // A key that propagates from a control to its parents passes here again; handle it once.
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (widget != QApplication::focusWidget() && widget != this && QApplication::focusWidget() != nullptr &&
        QApplication::focusWidget()->window() == this)
        return false;
    return Form_KeyDown(taste);
}

void PlatzHalten(QWidget* widget) {
    QSizePolicy politik = widget->sizePolicy();
    politik.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(politik);
}
