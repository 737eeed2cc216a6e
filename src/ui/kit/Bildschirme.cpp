#include "ui/kit/Bildschirme.h"

#include "ui/kit/Bausatz.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QWindow>
#include <string>
#include <unordered_map>

namespace Bildschirme {

namespace {
QList<QPointer<Bildschirm>>& Alle() {
    static QList<QPointer<Bildschirm>> alle;
    return alle;
}
// While a window is shown anew to come forward, the compositor first hands the focus to another of
// the program's windows (the one left in front when it disappeared), and a moment later to the
// window that appears. That passing activation is none of the other window's: its activation steps
// must not run (the results window's hide the person entry that is coming forward). The filter
// drops it until the coming window is active, or a few seconds have passed.
class Vordergrund final : public QObject {
public:
    using QObject::QObject;

    void Erwarten(QWidget* fenster) {
        m_kommend = fenster;
        m_seit.start();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::WindowActivate || m_kommend.isNull())
            return false;
        if (objekt == m_kommend || m_seit.elapsed() > 3000) {
            m_kommend = nullptr;
            return false;
        }
        auto* bildschirm = qobject_cast<Bildschirm*>(objekt);
        return bildschirm != nullptr && bildschirm->isWindow();
    }

private:
    QPointer<QWidget> m_kommend;
    QElapsedTimer m_seit;
};

void KommendesFensterErwarten(QWidget* fenster) {
    static QPointer<Vordergrund> filter;
    if (filter.isNull()) {
        filter = new Vordergrund(qApp);
        qApp->installEventFilter(filter);
    }
    filter->Erwarten(fenster);
}

} // namespace

QPointer<Bildschirm>& Intern::Platz(const char* art) {
    // By the name's text, not its address: each binary that names the kind has its own copy of it.
    static std::unordered_map<std::string, QPointer<Bildschirm>> plaetze;
    return plaetze[art];
}

void Intern::Anmelden(Bildschirm* bildschirm) {
    Alle().removeAll(nullptr);
    Alle().append(bildschirm);
}

void Intern::NachVorn(QWidget* fenster) {
    // Where the compositor decides on the focus (Wayland), asking for it is a request it may turn
    // down: sway in its default settings only marks the window urgent. Every compositor focuses a
    // window when it appears, so a window that is shown but not in front is hidden and shown anew.
    // Under X the window manager honours the request, and the window stays where it is.
    if (Bausatz::OrtDurchCompositor() && fenster->isVisible() && !fenster->isActiveWindow()) {
        KommendesFensterErwarten(fenster);
        fenster->hide();
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    NurErlaubteZustaende(fenster, [fenster] {
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
    });
}

void NurErlaubteZustaende(QWidget* fenster, std::function<void()> zeigen) {
    if (!Bausatz::OrtDurchCompositor())
        return;
    fenster->winId(); // the platform window, also before the window is first shown
    QWindow* plattform = fenster->windowHandle();
    static const char* const kBewacht = "ventrelZustandBewacht";
    if (plattform == nullptr || plattform->property(kBewacht).toBool())
        return;
    plattform->setProperty(kBewacht, true);
    // The state as asked for: the protocol never reports a minimised state, so only the program's
    // side asks for one, and Qt takes it back at once; by the time the queued call runs the window
    // may look normal again. A maximised state of a window that can change its size may come from
    // the desktop (GNOME maximises a large window when it appears); such a window takes it.
    QObject::connect(plattform, &QWindow::windowStateChanged, fenster, [fenster, zeigen](Qt::WindowState zustand) {
        const bool fest = fenster->minimumSize() == fenster->maximumSize();
        const Qt::WindowStates aus = Bausatz::AusgeschlosseneZustaende(fenster->windowFlags(), zustand, fest);
        if (!aus)
            return;
        QMetaObject::invokeMethod(
            fenster,
            [fenster, zeigen, aus] {
                QWindow* plattform = fenster->windowHandle();
                if (plattform == nullptr || !fenster->isVisible())
                    return;
                KommendesFensterErwarten(fenster);
                fenster->hide();
                plattform->setWindowStates(plattform->windowStates() & ~aus);
                fenster->setWindowState(fenster->windowState() & ~aus);
                zeigen();
            },
            Qt::QueuedConnection);
    });
}

void AlleVerstecken() {
    for (const QPointer<Bildschirm>& b : Alle())
        if (b)
            b->hide();
}

void AlleVerwerfen() {
    const QList<QPointer<Bildschirm>> alle = Alle();
    Alle().clear();
    for (const QPointer<Bildschirm>& b : alle) {
        if (!b)
            continue;
        b->AustragenSetzen(nullptr);
        delete b.data();
    }
}

} // namespace Bildschirme
