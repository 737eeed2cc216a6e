/*
 * Test-wide fakes and setup for the widget tests: Fake and Druck each hand out one instance
 * created on first use, TestUmgebungEinrichten installs them after the program's own setup and the
 * core setup, and FrischerZustand brings screens, record and both fakes back to their start
 * between tests.
 */
#include "TestHilfe.h"

#include "app/Start.h"
#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/kit/Bildschirme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>

MeldungAntwort FakeOberflaeche::MsgBox(const Meldung& meldung) {
    Meldungen.append(meldung);
    if (!Antworten.isEmpty())
        return Antworten.dequeue();
    return meldung.Standard;
}

void FakeOberflaeche::Leeren() {
    Meldungen.clear();
    Antworten.clear();
    Piepser = 0;
    BeendenAufrufe = 0;
    SpeichernVorschlaege.clear();
    SpeichernAntwort.clear();
}

QStringList FakeOberflaeche::Texte() const {
    QStringList texte;
    for (const Meldung& m : Meldungen)
        texte.append(m.Text);
    return texte;
}

FakeOberflaeche& Fake() {
    static FakeOberflaeche fake;
    return fake;
}

DruckerAufzeichnung& Druck() {
    static DruckerAufzeichnung drucker;
    return drucker;
}

void TestUmgebungEinrichten() {
    ProgrammEinrichten(*qApp);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    KernUmgebungEinrichten();
    DiensteSetzen(&Fake());
    DruckerSetzen(&Druck());
}

void FrischerZustand() {
    Bildschirme::AlleVerwerfen();
    // Screens dropped with deleteLater go only when their DeferredDelete events run, so these
    // events are run here before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TestDaten = TestDatenSatz{};
    Fake().Leeren();
    Druck().Leeren();
    // Installed again, so a printer that a test put in its place does not carry over to the next
    // test.
    DruckerSetzen(&Druck());
}
