/*
 * Checks which paths Gesperrt refuses, given the system's list or a hand-made GesperrteListe. The
 * rows expect a path to be refused only when it names an entry itself: trailing or doubled
 * separators, upper case and ".." segments are looked through. A subdirectory, a longer name
 * sharing the beginning, the root and the empty path all pass.
 */
#include "KernTestHilfe.h"

#include "core/browser/Verzeichnissperre.h"

#include <QDir>

// The directories the file browser refuses, without a screen.
class TestVerzeichnissperre : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gesperrt_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("gesperrt");
        QTest::newRow("genau") << QStringLiteral("/usr") << true;
        QTest::newRow("mit Trenner") << QStringLiteral("/usr/") << true;
        QTest::newRow("zwei Trenner") << QStringLiteral("/tmp//") << true;
        QTest::newRow("Großbuchstaben") << QStringLiteral("/BIN") << true;
        QTest::newRow("über Punkte") << QStringLiteral("/home/../usr") << true;
        QTest::newRow("Papierkorb") << QDir::homePath() + QStringLiteral("/.local/share/Trash/") << true;
        QTest::newRow("darunter") << QStringLiteral("/usr/share") << false;
        // Begins with /usr without being it, so refusal needs the whole name to match, not just
        // its start.
        QTest::newRow("Anfang gleich") << QStringLiteral("/usrx") << false;
        QTest::newRow("darüber") << QStringLiteral("/") << false;
        QTest::newRow("anderes") << QStringLiteral("/home") << false;
        QTest::newRow("leer") << QString() << false;
    }
    void gesperrt() {
        QFETCH(QString, pfad);
        QFETCH(bool, gesperrt);
        QCOMPARE(Gesperrt(pfad, GesperrteVerzeichnisseDesSystems()), gesperrt);
    }

    // The list is held in comparison form; an emptied entry refuses nothing, not even the empty path.
    void eigeneListe() {
        const GesperrteListe liste{QStringLiteral("/daten/alt"), QString(), QString(), QString()};
        QVERIFY(Gesperrt(QStringLiteral("/Daten/ALT/"), liste));
        QVERIFY(!Gesperrt(QStringLiteral("/daten"), liste));
        QVERIFY(!Gesperrt(QString(), liste));
        // The system list must already be stored in comparison form: Vergleichsform must give each
        // entry back unchanged.
        for (const QString& eintrag : GesperrteVerzeichnisseDesSystems())
            QCOMPARE(Vergleichsform(eintrag), eintrag);
    }
};

VENTREL_KERN_TEST_MAIN(TestVerzeichnissperre)
#include "tst_verzeichnissperre.moc"
