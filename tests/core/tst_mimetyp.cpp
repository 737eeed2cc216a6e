// The result file type as a desktop installs it: the definition compiled by update-mime-database
// into a scratch data directory makes Qt's MIME database name the type for result files, and the
// desktop entry opens that type with the file's name.
#include "KernTestHilfe.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// Every slot reads the MIME data that initTestCase compiles into the scratch directory held in
// daten, which lives as long as the test object; initTestCase must therefore run first, and if it
// skips, QtTest skips the whole class.
class TestMimeTyp : public QObject {
    Q_OBJECT

    QTemporaryDir daten;
    // The type name every slot expects: the name the database reports, the type looked up by name,
    // and the value on the desktop entry's MimeType line.
    const QString typ = QStringLiteral("application/x-ventrel-ergebnis");

private Q_SLOTS:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
            QSKIP("update-mime-database (shared-mime-info) is needed");
        // update-mime-database reads package definitions from the packages folder below the
        // directory it is given, so the XML goes to mime/packages and the tool is given mime.
        QVERIFY(QDir().mkpath(daten.filePath(QStringLiteral("mime/packages"))));
        QVERIFY(QFile::copy(QStringLiteral(VENTREL_ASSETS "/ventrel-ergebnis.xml"),
                            daten.filePath(QStringLiteral("mime/packages/ventrel-ergebnis.xml"))));
        QProcess prozess;
        prozess.start(QStringLiteral("update-mime-database"), {daten.filePath(QStringLiteral("mime"))});
        // Fails the setup if the tool has not finished within 60 seconds; a nonzero exit code
        // fails it on the next line.
        QVERIFY(prozess.waitForFinished(60000));
        QCOMPARE(prozess.exitCode(), 0);
        // Before the MIME database is first used: it reads the data directories once.
        qputenv("XDG_DATA_DIRS", (daten.path() + QStringLiteral(":/usr/share")).toLocal8Bit());
    }

    void typFuerDatei_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("nurName");
        QTest::newRow("a saved result") << QStringLiteral(VENTREL_TESTDATEN "/juergen_weiss.vtr") << false;
        QTest::newRow("a result without birthday") << QStringLiteral(VENTREL_TESTDATEN "/ohne_geburtstag.vtr") << false;
        // No such file exists, so only the name can decide; the slot passes MatchExtension for
        // this row, while the two saved results are matched by name and content.
        QTest::newRow("name as the program saves it") << QStringLiteral("Anna Berger 12.11.2026.vtr") << true;
    }

    void typFuerDatei() {
        QFETCH(QString, datei);
        QFETCH(bool, nurName);
        const QMimeDatabase db;
        const QMimeType gefunden =
            nurName ? db.mimeTypeForFile(datei, QMimeDatabase::MatchExtension) : db.mimeTypeForFile(datei);
        QCOMPARE(gefunden.name(), typ);
        // The definition must also make the type a kind of plain text and give it exactly one
        // glob, *.vtr.
        QVERIFY(gefunden.inherits(QStringLiteral("text/plain")));
        QCOMPARE(gefunden.globPatterns(), QStringList{QStringLiteral("*.vtr")});
    }

    void kommentare() {
        const QMimeType gefunden = QMimeDatabase().mimeTypeForName(typ);
        QVERIFY(gefunden.isValid());
        // comment() follows the default locale, so switching it picks the German or the English
        // text; the slot ends on German again.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(gefunden.comment(), QStringLiteral("Ergebnis eines Ventrel-Blütentests"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(gefunden.comment(), QStringLiteral("Ventrel flower test result"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void desktopEintrag() {
        QFile datei(QStringLiteral(VENTREL_ASSETS "/ventrel.desktop"));
        QVERIFY(datei.open(QIODevice::ReadOnly | QIODevice::Text));
        // Lines are compared whole, so extra blanks or another argument code fail, and the
        // MimeType list must end with a semicolon.
        const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'));
        QVERIFY(zeilen.contains(QStringLiteral("Exec=ventrel %f")));
        QVERIFY(zeilen.contains(QStringLiteral("MimeType=") + typ + QLatin1Char(';')));
    }
};

VENTREL_KERN_TEST_MAIN(TestMimeTyp)
#include "tst_mimetyp.moc"
