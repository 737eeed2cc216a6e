#pragma once

#include "DruckerAufzeichnung.h"
#include "KernTestHilfe.h"
#include "core/record/TestDaten.h"
#include "ui/kit/Dienste.h"

#include <QList>
#include <QQueue>
#include <QtTest>

// Scripted desktop services: records every message box and answers from a queue (the box's
// default button when the queue is empty); counts beeps and requests to end the program.
class FakeOberflaeche final : public Oberflaeche {
public:
    MeldungAntwort MsgBox(const Meldung& meldung) override;
    void Beep() override { ++Piepser; }
    void Beenden() override { ++BeendenAufrufe; }
    // Records the proposal and answers with SpeichernAntwort (empty: cancelled).
    QString SpeichernUnter(const QString&, const QString& vorschlag, const QString&) override {
        SpeichernVorschlaege << vorschlag;
        return SpeichernAntwort;
    }

    // Forgets what was recorded and the queued answers.
    void Leeren();
    // Texts of the recorded message boxes, in order.
    QStringList Texte() const;

    QList<Meldung> Meldungen;
    QQueue<MeldungAntwort> Antworten;
    int Piepser = 0;
    int BeendenAufrufe = 0;
    QStringList SpeichernVorschlaege;
    QString SpeichernAntwort;
};

// The services every test runs with.
FakeOberflaeche& Fake();

// The printer every test runs with: records the pages, never shows a dialog.
DruckerAufzeichnung& Druck();

// Pins the environment: offscreen platform, Fusion style, German locale, test paths, a fresh
// temporary working directory, today (TestHeute), the fake services and printer. Called by VENTREL_TEST_MAIN before the
// tests.
void TestUmgebungEinrichten();

// Deletes every screen and clears the test record, the fake and the printer, for a test that
// starts afresh.
void FrischerZustand();

// The control `name` of `fenster`, found by its object name as a user's tool would; a missing
// control ends the test program at once.
template <class T> T* Kind(const QObject* fenster, const char* name) {
    T* kind = fenster->findChild<T*>(QString::fromUtf8(name));
    if (kind == nullptr)
        qFatal("control %s missing", name);
    return kind;
}

#define VENTREL_TEST_MAIN(TestKlasse)                                                                                  \
    int main(int argc, char* argv[]) {                                                                                 \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication app(argc, argv);                                                                                  \
        TestUmgebungEinrichten();                                                                                      \
        TestKlasse tests;                                                                                              \
        return QTest::qExec(&tests, argc, argv);                                                                       \
    }
