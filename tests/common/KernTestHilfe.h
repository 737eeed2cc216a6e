#pragma once

#include "core/record/TestDaten.h"

#include <QList>
#include <QtTest>

// Test support for the core library alone: no screen, no QApplication.

// The day every test runs on: Heute() gives it.
QDate TestHeute();

// Pins what the rules depend on: German locale, test paths, a fresh temporary working directory and
// today (TestHeute). Called by VENTREL_KERN_TEST_MAIN before the tests.
void KernUmgebungEinrichten();

// ---- Result files ----

// The bytes of a fixture file in tests/data; a missing one ends the test program.
QByteArray Fixture(const QString& name);
// The lines of result-file bytes without their line ends; an empty last line is dropped.
QList<QByteArray> DateiZeilen(const QByteArray& daten);
// The lines, each followed by CR LF.
QByteArray ZeilenVerbinden(const QList<QByteArray>& zeilen);
// The bytes with line `nr` (1-based) replaced by `neu`.
QByteArray MitZeile(const QByteArray& daten, int nr, const QByteArray& neu);
// The record as the bytes of a result file; a record that cannot be encoded ends the test program.
QByteArray Kodiert(const TestDatenSatz& satz);
// The record a fixture file holds; an unreadable fixture ends the test program.
TestDatenSatz Gelesen(const QString& fixture);
// The bytes of a file; empty when it cannot be read.
QByteArray DateiInhalt(const QString& pfad);

// ---- Pictures ----

// A GIF of `breite` × `hoehe` pixels all of the colour `rot`, `gruen`, `blau`, as a zodiac
// picture file is: a whole file, written without compression (codes of one byte each, the code
// table cleared before it would need longer codes).
QByteArray EinfarbigesGif(int breite, int hoehe, int rot, int gruen, int blau);

// The main of a core test program: a QCoreApplication only, so a test that reaches for a widget
// fails to link or to run.
#define VENTREL_KERN_TEST_MAIN(TestKlasse)                                                                             \
    int main(int argc, char* argv[]) {                                                                                 \
        QCoreApplication app(argc, argv);                                                                              \
        KernUmgebungEinrichten();                                                                                      \
        TestKlasse tests;                                                                                              \
        return QTest::qExec(&tests, argc, argv);                                                                       \
    }
