#include "KernTestHilfe.h"

#include "core/record/Datum.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

QDate TestHeute() {
    return QDate(2025, 6, 15);
}

void KernUmgebungEinrichten() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir arbeitsVerzeichnis;
    QDir::setCurrent(arbeitsVerzeichnis.path());
    HeuteSetzen(TestHeute());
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

TestDatenSatz Gelesen(const QString& fixture) {
    TestDatenSatz satz;
    const Ergebnisdatei::Ergebnis ergebnis = Ergebnisdatei::Dekodieren(Fixture(fixture), satz);
    if (!ergebnis.ok())
        qFatal("fixture %s unreadable: %d at %d", qPrintable(fixture), ergebnis.Fehler, ergebnis.Zeile);
    return satz;
}

QByteArray DateiInhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QByteArray Kodiert(const TestDatenSatz& satz) {
    QByteArray bytes;
    const Ergebnisdatei::Ergebnis ergebnis = Ergebnisdatei::Kodieren(satz, bytes);
    if (!ergebnis.ok())
        qFatal("encoding failed: %d", ergebnis.Fehler);
    return bytes;
}
