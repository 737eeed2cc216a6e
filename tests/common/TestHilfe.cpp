#include "TestHilfe.h"

#include "frame/Bildschirme.h"
#include "frame/Start.h"
#include "frame/TestDaten.h"
#include "results/Ergebnisdatei.h"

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

QDate TestHeute() {
    return QDate(2025, 6, 15);
}

void TestUmgebungEinrichten() {
    ProgrammEinrichten(*qApp);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir arbeitsVerzeichnis;
    QDir::setCurrent(arbeitsVerzeichnis.path());
    HeuteSetzen(TestHeute());
    DiensteSetzen(&Fake());
    DruckerSetzen(&Druck());
}

void FrischerZustand() {
    Bildschirme::AlleVerwerfen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TestDaten = TestDatenSatz{};
    Fake().Leeren();
    Druck().Leeren();
    DruckerSetzen(&Druck());
}

QByteArray Fixture(const QString& name) {
    QFile datei(QStringLiteral(VENTREL_TESTDATEN "/") + name);
    if (!datei.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(name));
    return datei.readAll();
}

QList<QByteArray> DateiZeilen(const QByteArray& daten) {
    QList<QByteArray> zeilen = daten.split('\n');
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    for (QByteArray& zeile : zeilen)
        zeile.chop(zeile.endsWith('\r') ? 1 : 0);
    return zeilen;
}

QByteArray ZeilenVerbinden(const QList<QByteArray>& zeilen) {
    QByteArray ergebnis;
    for (const QByteArray& zeile : zeilen)
        ergebnis += zeile + "\r\n";
    return ergebnis;
}

QByteArray MitZeile(const QByteArray& daten, int nr, const QByteArray& neu) {
    QList<QByteArray> zeilen = DateiZeilen(daten);
    zeilen[nr - 1] = neu;
    return ZeilenVerbinden(zeilen);
}

QByteArray Kodiert(const TestDatenSatz& satz) {
    QByteArray bytes;
    const Ergebnisdatei::Ergebnis ergebnis = Ergebnisdatei::Kodieren(satz, bytes);
    if (!ergebnis.ok())
        qFatal("encoding failed: %d", ergebnis.Fehler);
    return bytes;
}
