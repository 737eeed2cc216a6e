/*
 * Helpers for the core tests: a fixed day and environment, fixture bytes, line-wise editing of
 * result files, records encoded and decoded through Ergebnisdatei, and a hand-built GIF. MitZeile
 * splits with DateiZeilen and joins again with ZeilenVerbinden, so an edited file comes back with
 * CR LF after every line. A fixture or record that fails ends the program through qFatal instead
 * of returning.
 */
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
    // Static, so the directory and the working directory set to it last until the program exits,
    // shared by every test.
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
    // Only the piece after a final newline is dropped: "a\r\nb\r\n" splits into "a\r", "b\r" and
    // "", and the chop below then leaves "a" and "b".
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
    // nr must lie between 1 and the number of lines; the result has CR LF line ends even where the
    // input had bare LF.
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
    // An unreadable file and an empty one both give empty bytes.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QByteArray Kodiert(const TestDatenSatz& satz) {
    QByteArray bytes;
    const Ergebnisdatei::Ergebnis ergebnis = Ergebnisdatei::Kodieren(satz, bytes);
    if (!ergebnis.ok())
        qFatal("encoding failed: %d", ergebnis.Fehler);
    return bytes;
}

QByteArray EinfarbigesGif(int breite, int hoehe, int rot, int gruen, int blau) {
    QByteArray gif("GIF89a");
    // Two bytes, low byte first, as GIF stores its sizes.
    const auto wort = [&gif](int wert) {
        gif.append(static_cast<char>(wert & 0xff));
        gif.append(static_cast<char>((wert >> 8) & 0xff));
    };
    wort(breite);
    wort(hoehe);
    // A global colour table of 128 entries (so every code is one byte), the colour first.
    gif.append(static_cast<char>(0xF6));
    gif.append('\0');
    gif.append('\0');
    gif.append(static_cast<char>(rot));
    gif.append(static_cast<char>(gruen));
    gif.append(static_cast<char>(blau));
    gif.append(QByteArray(3 * 127, '\0'));
    gif.append(',');
    wort(0);
    wort(0);
    wort(breite);
    wort(hoehe);
    gif.append('\0');
    gif.append(static_cast<char>(7)); // code size: 7 bits of colour, codes of 8 bits
    constexpr char Loeschen = char(128);
    constexpr char Ende = char(129);
    QByteArray codes(1, Loeschen);
    // Each code after the first adds an entry to the table from 130 on; at 256 the codes would
    // grow to 9 bits, so the table is cleared well before.
    for (qint64 pixel = 0, seitLoeschen = 0; pixel < qint64(breite) * hoehe; ++pixel, ++seitLoeschen) {
        if (seitLoeschen == 100) {
            codes.append(Loeschen);
            seitLoeschen = 0;
        }
        codes.append('\0');
    }
    codes.append(Ende);
    // The codes go out in sub-blocks of at most 255 bytes, each led by its length; a 1×1 picture
    // gives one block of 3 (clear, 0, end).
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        gif.append(static_cast<char>(block.size()));
        gif.append(block);
    }
    // A block of length zero ends the image data, then ';' ends the file.
    gif.append('\0');
    gif.append(';');
    return gif;
}
