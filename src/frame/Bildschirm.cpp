#include "frame/Bildschirm.h"

#include "frame/Dienste.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

Bildschirm::Bildschirm(Schliessen schliessen, QWidget* parent)
    : QWidget(parent, Qt::Window), m_schliessen(schliessen) {}

Bildschirm::~Bildschirm() {
    if (m_keyPreview)
        qApp->removeEventFilter(this);
}

bool Bildschirm::Form_KeyDown(QKeyEvent*) {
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
    return QWidget::event(ereignis);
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
    if (ereignis->type() != QEvent::KeyPress || !isVisible())
        return false;
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (widget == nullptr || widget->window() != this)
        return false;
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
