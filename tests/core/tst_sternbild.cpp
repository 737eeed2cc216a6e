/*
 * Checks, without a screen, where a zodiac picture comes from and when a byte string counts as a
 * whole GIF. quellen builds a fresh data directory for each row and puts one kind of entry under
 * the looked-up name. It then asks three functions about the same sign: the bytes read from the
 * directory, the built-in resource path, and the path chosen between them, whose emptiness must
 * follow that of the built-in path. gifVollstaendig gives GifVollstaendig a generated one-colour
 * GIF and copies of it that are cut, extended or altered, and each row says whether the result
 * counts as whole.
 */
#include "KernTestHilfe.h"

#include "core/questionnaire/Sternbild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

// Where a zodiac picture is loaded from, without a screen: the file of the data directory only
// when the reading gate lets it through, never waiting; otherwise the built-in picture.
class TestSternbild : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quellen_data() {
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<QString>("datei"); // the entry made in the data directory, "" for none
        QTest::addColumn<QString>("art");   // what it is: datei, verzeichnis, pipe, null, gross, leer
        QTest::addColumn<bool>("gelesen");  // its bytes come back
        QTest::addColumn<QString>("eingebaut");
        // SternbildEingebaut takes only the sign, so every row for Löwe expects this resource path
        // whatever the directory holds, and signs with no picture expect an empty string.
        const QString loewe = QStringLiteral(":/sternzeichen/Löwe.gif");
        QTest::newRow("eingebaut") << "Löwe"
                                   << ""
                                   << "" << false << loewe;
        QTest::newRow("Datei zuerst") << "Löwe"
                                      << "Löwe.gif"
                                      << "datei" << true << loewe;
        QTest::newRow("Datei eines anderen Zeichens") << "Löwe"
                                                      << "Widder.gif"
                                                      << "datei" << false << loewe;
        QTest::newRow("Verzeichnis des Namens") << "Löwe"
                                                << "Löwe.gif"
                                                << "verzeichnis" << false << loewe;
        QTest::newRow("Pipe des Namens") << "Löwe"
                                         << "Löwe.gif"
                                         << "pipe" << false << loewe;
        // The link points at a device that yields bytes without end; the expected empty result
        // shows that its content is not returned.
        QTest::newRow("Verweis auf /dev/zero") << "Löwe"
                                               << "Löwe.gif"
                                               << "null" << false << loewe;
        // The test body makes this file one byte larger than SternbildHoechstgroesse, and a file
        // of that size yields no bytes.
        QTest::newRow("zu groß") << "Löwe"
                                 << "Löwe.gif"
                                 << "gross" << false << loewe;
        QTest::newRow("Verweis ins Leere") << "Löwe"
                                           << "Löwe.gif"
                                           << "leer" << false << loewe;
        // Because the sign itself holds ../, the file is written beside the daten directory, in
        // the temporary root. It must not be reached, and such a sign has no built-in picture
        // either.
        QTest::newRow("Pfad") << "../Löwe"
                              << "../Löwe.gif"
                              << "datei" << false << "";
        // This row and the two after it use signs that name no picture: a backslash, an empty
        // string and a lone dot each give neither bytes nor a built-in path.
        QTest::newRow("Schrägstrich rückwärts") << "a\\b"
                                                << ""
                                                << "" << false << "";
        QTest::newRow("leer") << ""
                              << ""
                              << "" << false << "";
        QTest::newRow("Punkt") << "."
                               << ""
                               << "" << false << "";
    }
    void quellen() {
        QFETCH(QString, zeichen);
        QFETCH(QString, datei);
        QFETCH(QString, art);
        QFETCH(bool, gelesen);
        QFETCH(QString, eingebaut);
        // Each row gets a fresh temporary root with the data directory inside it, which leaves
        // room for the Pfad row to write one level above daten.
        QTemporaryDir wurzel;
        QVERIFY(QDir(wurzel.path()).mkdir(QStringLiteral("daten")));
        // The trailing slash lets datei be appended directly, and the same string, slash included,
        // is what the functions under test receive.
        const QString datenPfad = wurzel.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        const QString pfad = datenPfad + datei;
        // mkfifo and symlink take the path as local bytes, so the name containing Löwe is encoded
        // first.
        const QByteArray name = QFile::encodeName(pfad);
        // Only the start looks like a GIF. SternbildDateiLesen returns these bytes as stored,
        // while the text row of gifVollstaendig expects the same bytes to be rejected as a whole
        // GIF.
        const QByteArray bild("GIF89a kein echtes Bild");
        if (art == QLatin1String("datei")) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bild) == bild.size());
        } else if (art == QLatin1String("verzeichnis")) {
            // mkpath creates a directory where the picture file would be.
            QVERIFY(QDir().mkpath(pfad));
        } else if (art == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        } else if (art == QLatin1String("null")) {
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        } else if (art == QLatin1String("gross")) {
            QFile f(pfad);
            // resize grows the empty file to the limit plus one without writing any content.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(SternbildHoechstgroesse + 1));
        } else if (art == QLatin1String("leer")) {
            // The link points at a name that does not exist in the directory.
            QCOMPARE(::symlink("nirgends.gif", name.constData()), 0);
        }
        // Every row with gelesen false expects an empty QByteArray, whatever the reason the file
        // was not read.
        QCOMPARE(SternbildDateiLesen(datenPfad, zeichen), gelesen ? bild : QByteArray());
        QCOMPARE(SternbildEingebaut(zeichen), eingebaut);
        // Where a built-in picture exists, SternbildDatei yields a non-empty path. For names
        // without one it yields an empty path even when a file was written, as in the Pfad row.
        QCOMPARE(SternbildDatei(datenPfad, zeichen).isEmpty(), eingebaut.isEmpty());
    }

    // Only a whole GIF is decoded: every block complete up to the trailer, at least one image.
    void gifVollstaendig_data() {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("ganz");
        // This is a 16 by 16 single-colour picture from the test helper; the rows below cut or
        // alter copies of it at fixed offsets.
        const QByteArray gif = EinfarbigesGif(16, 16, 255, 0, 0);
        // 13 + 3·128 = 397, so a cut at 100 falls inside the colour table and a cut at 397 + 5 =
        // 402 falls inside the image descriptor.
        const qsizetype bildAnfang = 13 + 3 * 128; // after the header and the colour table
        QTest::newRow("whole") << gif << true;
        // Only the six signature bytes are swapped; the rest of the picture stays.
        QTest::newRow("GIF87a") << QByteArray("GIF87a") + gif.mid(6) << true;
        QByteArray mitErweiterung = gif;
        // Eight bytes are inserted just before the image, an extension block that has to be
        // stepped over rather than rejected.
        mitErweiterung.insert(bildAnfang, QByteArray("\x21\xF9\x04\x00\x00\x00\x00\x00", 8));
        QTest::newRow("with a graphic control extension") << mitErweiterung << true;
        QByteArray zweiBilder = gif;
        // The image part, from offset 397 up to but not including the last byte, is copied in
        // before the last byte, so the trailer still closes the data after two images.
        zweiBilder.insert(gif.size() - 1, gif.mid(bildAnfang, gif.size() - 1 - bildAnfang));
        QTest::newRow("two images") << zweiBilder << true;
        QTest::newRow("without the trailer") << gif.chopped(1) << false;
        QTest::newRow("cut inside the image data") << gif.left(gif.size() / 2) << false;
        QTest::newRow("cut inside the colour table") << gif.left(100) << false;
        QTest::newRow("cut inside the image descriptor") << gif.left(bildAnfang + 5) << false;
        QTest::newRow("cut after a sub-block's length") << gif.left(bildAnfang + 11) << false;
        // Offsets 0 to 396 followed by ';' as the trailer: the data is closed but holds no image.
        QTest::newRow("header and trailer, no image") << gif.left(bildAnfang) + ';' << false;
        // A byte that starts no known block is put where the image begins.
        QTest::newRow("an unknown block") << gif.left(bildAnfang) + '\x55' + gif.mid(bildAnfang) << false;
        QTest::newRow("another signature") << QByteArray("GIF90a") + gif.mid(6) << false;
        // These are the same bytes quellen writes as a picture file: readable as a file, yet not a
        // whole GIF.
        QTest::newRow("text") << QByteArray("GIF89a kein echtes Bild") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void gifVollstaendig() {
        QFETCH(QByteArray, daten);
        QFETCH(bool, ganz);
        QCOMPARE(GifVollstaendig(daten), ganz);
    }
};

VENTREL_KERN_TEST_MAIN(TestSternbild)
#include "tst_sternbild.moc"
