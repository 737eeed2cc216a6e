#include "ui/kit/Bildschirm.h"

#include "ui/kit/Ansage.h"
#include "ui/kit/Dienste.h"
#include "ui/kit/Vordergrund.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyle>

namespace {

// The program's windows, which of them is in front.
Vordergrund& Vorn() {
    static Vordergrund vordergrund;
    return vordergrund;
}

// A key event (or the toolkit's question whether a key is a shortcut, or the shortcut it became)
// meant for a window of the program that does not take keys now. Windows that are no screen of the
// program (message boxes, the toolkit's dialogs, a list's drop-down) sit in front of their own.
bool TasteFuerAnderesFenster(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::KeyPress && art != QEvent::KeyRelease && art != QEvent::ShortcutOverride &&
        art != QEvent::Shortcut)
        return false;
    if (!objekt->isWidgetType())
        return false;
    const auto* fenster = qobject_cast<const Bildschirm*>(static_cast<QWidget*>(objekt)->window());
    return fenster != nullptr && !fenster->NimmtTasten();
}

// Drops such a key: it is taken (so no shortcut is tried for it) and goes nowhere.
bool TasteVerwerfen(QEvent* ereignis) {
    ereignis->accept();
    return true;
}

// Alt + a button's marked letter acts as a click with the mouse: the focus moves to the button
// first, so the box that had it is left and its leave handling runs, then the button is clicked.
// The toolkit alone would click without moving the focus. One filter serves every window.
class Zugriffstasten final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // Every window's keys pass here, after the key preview of the windows that have it.
        if (TasteFuerAnderesFenster(objekt, ereignis))
            return TasteVerwerfen(ereignis);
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

// What a screen reader is told a window of the program is: a frame, or a dialog. A plain widget
// would be a "filler", which a reader neither names as a window nor reads as a dialog. A notice
// (Ansage.h) is a notification.
QAccessibleInterface* FensterSchnittstelle(const QString&, QObject* objekt) {
    if (auto* ansage = qobject_cast<Ansage*>(objekt))
        return new QAccessibleWidget(ansage, QAccessible::Notification);
    auto* bildschirm = qobject_cast<Bildschirm*>(objekt);
    if (bildschirm == nullptr || !bildschirm->isWindow())
        return nullptr;
    return new QAccessibleWidget(bildschirm, bildschirm->IstDialog() ? QAccessible::Dialog : QAccessible::Window);
}

// The focus is always seen: a ring two pixels wide in the text colour around the control that has
// it, in every window of the program, whatever the style draws of its own (a one-pixel line on a
// button, nothing on a list that has the focus). The ring is a child of the window itself, drawn
// over everything, so that no pane the control fills to its edge cuts it off (the toolkit's focus
// frame sits beside the control in its parent and is clipped there). It follows the control and
// every parent of it as they move, resize, show or hide. A window that holds the focus itself
// shows none.
class FokusRing final : public QWidget {
public:
    static constexpr int Dicke = 2;
    static QString Name() { return QStringLiteral("Fokusring"); }
    // The ring of a window, if it has one yet.
    static FokusRing* Von(QWidget* fenster) {
        return static_cast<FokusRing*>(fenster->findChild<QWidget*>(Name(), Qt::FindDirectChildrenOnly));
    }

    explicit FokusRing(QWidget* fenster) : QWidget(fenster) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(Name());
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void Folgen(QWidget* ziel) {
        for (QWidget* w = m_ziel; w != nullptr && w != parentWidget(); w = w->parentWidget())
            w->removeEventFilter(this);
        m_ziel = ziel;
        for (QWidget* w = m_ziel; w != nullptr && w != parentWidget(); w = w->parentWidget())
            w->installEventFilter(this);
        Anpassen();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        switch (ereignis->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Anpassen();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(objekt, ereignis);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        const QColor farbe = palette().color(QPalette::WindowText);
        const QRect r = rect();
        maler.fillRect(r.left(), r.top(), r.width(), Dicke, farbe);
        maler.fillRect(r.left(), r.bottom() - Dicke + 1, r.width(), Dicke, farbe);
        maler.fillRect(r.left(), r.top(), Dicke, r.height(), farbe);
        maler.fillRect(r.right() - Dicke + 1, r.top(), Dicke, r.height(), farbe);
    }

private:
    void Anpassen() {
        if (m_ziel.isNull() || !m_ziel->isVisibleTo(parentWidget()) || m_ziel->window() != parentWidget()) {
            hide();
            return;
        }
        const QRect feld(m_ziel->mapTo(parentWidget(), QPoint(0, 0)), m_ziel->size());
        setGeometry(feld.adjusted(-Dicke - 1, -Dicke - 1, Dicke + 1, Dicke + 1));
        // Only the ring is the widget: what lies inside it is drawn and clicked as before.
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(Dicke, Dicke, -Dicke, -Dicke))));
        raise();
        show();
    }

    QPointer<QWidget> m_ziel;
};

void FokusrahmenEinrichten() {
    static bool eingerichtet = false;
    if (eingerichtet || qApp == nullptr)
        return;
    eingerichtet = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* alt, QWidget* neu) {
        if (alt != nullptr && !alt->isWindow())
            if (FokusRing* ring = FokusRing::Von(alt->window()))
                ring->Folgen(nullptr);
        const bool zeigen = neu != nullptr && !neu->isWindow() && qobject_cast<Bildschirm*>(neu->window()) != nullptr;
        if (!zeigen)
            return;
        FokusRing* ring = FokusRing::Von(neu->window());
        if (ring == nullptr)
            ring = new FokusRing(neu->window());
        ring->Folgen(neu);
    });
}

void RollenEinrichten() {
    static bool eingerichtet = false;
    if (!eingerichtet) {
        eingerichtet = true;
        QAccessible::installFactory(FensterSchnittstelle);
    }
}

} // namespace

Bildschirm::Bildschirm(Schliessen schliessen, QWidget* parent) : QWidget(parent, Qt::Window), m_schliessen(schliessen) {
    ZugriffstastenEinrichten();
    RollenEinrichten();
    FokusrahmenEinrichten();
}

Bildschirm::~Bildschirm() {
    Vorn().Verborgen(this);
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

void Bildschirm::NachVorn() {
    Vorn().Gezeigt(this, QApplication::activeWindow() == this);
}

bool Bildschirm::NimmtTasten() const {
    return Vorn().NimmtTasten(this, QApplication::activeWindow()) && BefehleGelten();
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
    if (ereignis->type() == QEvent::WindowActivate)
        Vorn().Aktiviert(this);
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
    if (ereignis->type() == QEvent::Hide && !isVisible())
        Vorn().Verborgen(this);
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
    // A key for a window that does not take keys now is dropped before any window's table sees it.
    if (TasteFuerAnderesFenster(objekt, ereignis))
        return TasteVerwerfen(ereignis);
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
