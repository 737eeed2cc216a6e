#include "KernTestHilfe.h"

#include "core/questionnaire/Sternbild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Where a zodiac picture is loaded from, without a screen.
class TestSternbild : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quellen_data() {
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QStringList>("quellen");
        const QStringList keine;
        QTest::newRow("eingebaut") << "Löwe" << keine << QStringList{":/sternzeichen/Löwe.gif"};
        QTest::newRow("Datei zuerst") << "Löwe" << QStringList{"Löwe.gif"}
                                      << QStringList{"DATEN/Löwe.gif", ":/sternzeichen/Löwe.gif"};
        QTest::newRow("Datei eines anderen Zeichens")
            << "Löwe" << QStringList{"Widder.gif"} << QStringList{":/sternzeichen/Löwe.gif"};
        QTest::newRow("Verzeichnis des Namens")
            << "Löwe" << QStringList{"Löwe.gif/"} << QStringList{"DATEN/Löwe.gif", ":/sternzeichen/Löwe.gif"};
        QTest::newRow("Pfad") << "../Löwe" << QStringList{"../Löwe.gif"} << keine;
        QTest::newRow("Schrägstrich rückwärts") << "a\\b" << keine << keine;
        QTest::newRow("leer") << "" << keine << keine;
        QTest::newRow("Punkt") << "." << keine << keine;
    }
    void quellen() {
        QFETCH(QString, zeichen);
        QFETCH(QStringList, dateien);
        QFETCH(QStringList, quellen);
        QTemporaryDir wurzel;
        QVERIFY(QDir(wurzel.path()).mkdir(QStringLiteral("daten")));
        const QString datenPfad = wurzel.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        for (const QString& datei : dateien) {
            if (datei.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir().mkpath(datenPfad + datei));
                continue;
            }
            QFile f(datenPfad + datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList erwartet;
        for (const QString& quelle : quellen)
            erwartet.append(QString(quelle).replace(QStringLiteral("DATEN/"), datenPfad));
        QCOMPARE(SternbildQuellen(datenPfad, zeichen), erwartet);
        QCOMPARE(SternbildDatei(datenPfad, zeichen).isEmpty(), quellen.isEmpty());
    }
};

VENTREL_KERN_TEST_MAIN(TestSternbild)
#include "tst_sternbild.moc"
