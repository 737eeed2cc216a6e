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
        QTest::newRow("Verweis auf /dev/zero") << "Löwe"
                                               << "Löwe.gif"
                                               << "null" << false << loewe;
        QTest::newRow("zu groß") << "Löwe"
                                 << "Löwe.gif"
                                 << "gross" << false << loewe;
        QTest::newRow("Verweis ins Leere") << "Löwe"
                                           << "Löwe.gif"
                                           << "leer" << false << loewe;
        QTest::newRow("Pfad") << "../Löwe"
                              << "../Löwe.gif"
                              << "datei" << false << "";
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
        QTemporaryDir wurzel;
        QVERIFY(QDir(wurzel.path()).mkdir(QStringLiteral("daten")));
        const QString datenPfad = wurzel.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        const QString pfad = datenPfad + datei;
        const QByteArray name = QFile::encodeName(pfad);
        const QByteArray bild("GIF89a kein echtes Bild");
        if (art == QLatin1String("datei")) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bild) == bild.size());
        } else if (art == QLatin1String("verzeichnis")) {
            QVERIFY(QDir().mkpath(pfad));
        } else if (art == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        } else if (art == QLatin1String("null")) {
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        } else if (art == QLatin1String("gross")) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(SternbildHoechstgroesse + 1));
        } else if (art == QLatin1String("leer")) {
            QCOMPARE(::symlink("nirgends.gif", name.constData()), 0);
        }
        QCOMPARE(SternbildDateiLesen(datenPfad, zeichen), gelesen ? bild : QByteArray());
        QCOMPARE(SternbildEingebaut(zeichen), eingebaut);
        QCOMPARE(SternbildDatei(datenPfad, zeichen).isEmpty(), eingebaut.isEmpty());
    }
};

VENTREL_KERN_TEST_MAIN(TestSternbild)
#include "tst_sternbild.moc"
