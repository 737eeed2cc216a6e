#include "TestHilfe.h"

#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/commands/ErgebnisdateiBefehle.h"
#include "ui/screens/frmAusgabe.h"

#include "app/Main.h"
#include "ui/kit/Bildschirme.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>

using namespace Ergebnisdatei;

namespace {

QStringList AlleDateien(const QString& wurzel) {
    QStringList namen;
    QDirIterator it(wurzel, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        namen << it.next();
    return namen;
}

} // namespace

// The save command of the results window: its messages, a flush to disk that fails, and a start
// without a working directory. The result file's text form and its files on disk are tested in
// the core (tst_ergebnisdatei_kodierung, tst_ergebnisdatei_dateien).
class TestErgebnisdatei : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        FrischerZustand();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // A flush to disk that fails is a failed save: the earlier file stays byte-identical and no
    // temporary file is left. The failure is injected into fdatasync (Flushfehler.cpp).
    void flushFehlschlag_data() {
        QTest::addColumn<int>("systemFehler");
        QTest::addColumn<int>("nummer");
        QTest::newRow("I/O error") << EIO << int(Geraetefehler);
        QTest::newRow("no space") << ENOSPC << int(DatentraegerVoll);
        QTest::newRow("quota") << EDQUOT << int(DatentraegerVoll);
    }

    void flushFehlschlag() {
        QFETCH(int, systemFehler);
        QFETCH(int, nummer);
        QTemporaryDir ziel;
        TestDaten = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        TestDaten.AppPfad = ziel.path() + QLatin1Char('/');
        QString pfad;
        QVERIFY(Speichern(TestDaten, TestDaten.AppPfad, &pfad).ok());
        const QByteArray vorher = DateiInhalt(pfad);

        TestDaten.Punkte[1][1] = 55;
        qputenv("VENTREL_FLUSH_FEHLER", QByteArray::number(systemFehler));
        const Ergebnis ergebnis = Speichern(TestDaten, TestDaten.AppPfad);
        ErgebnisdateiSchreiben();
        qunsetenv("VENTREL_FLUSH_FEHLER");

        QCOMPARE(ergebnis.Fehler, nummer);
        QCOMPARE(Fake().Texte(),
                 QStringList{QStringLiteral("Beim Abspeichern gab es ein Problem. Fehler Nummer = %1").arg(nummer)});
        QCOMPARE(DateiInhalt(pfad), vorher);
        QCOMPARE(AlleDateien(ziel.path()), QStringList{pfad});

        // Without the fault the same save goes through.
        QVERIFY(Speichern(TestDaten, TestDaten.AppPfad).ok());
        QCOMPARE(DateiInhalt(pfad), Kodiert(TestDaten));
    }

    void speichernMeldetErfolgMitPfad() {
        QTemporaryDir ziel;
        TestDaten = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        TestDaten.AppPfad = ziel.path() + QLatin1Char('/');
        TestDaten.DateiGeladen = true;
        ErgebnisdateiSchreiben();
        const QString pfad = ziel.path() + QStringLiteral("/JürgenWeiß 03.02.2024.vtr");
        QCOMPARE(Fake().Texte(), QStringList{QStringLiteral("Datei wurde erfolgreich gespeichert unter ") + pfad});
        QCOMPARE(Fake().Meldungen.first().Titel, QString());
        QCOMPARE(Fake().Meldungen.first().Symbol, MeldungSymbol::Keins);
        QCOMPARE(DateiInhalt(pfad), Fixture(QStringLiteral("juergen_weiss.vtr")));
        QVERIFY(TestDaten.DateiGeladen);
    }

    // "&Speichern" on the results window runs the save command.
    void speichernKnopfDesErgebnisfensters() {
        QTemporaryDir ziel;
        TestDaten = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        TestDaten.AppPfad = ziel.path() + QLatin1Char('/');
        frmAusgabe* fenster = Bildschirme::Zeigen<frmAusgabe>();
        // The window acts only once it shows the record.
        fenster->Timer1_Tick();
        auto* knopf = fenster->findChild<QPushButton*>(QStringLiteral("KeySpeichern"));
        QVERIFY(knopf != nullptr);
        Fake().Leeren();
        QTest::mouseClick(knopf, Qt::LeftButton);
        const QString pfad = ziel.path() + QStringLiteral("/JürgenWeiß 03.02.2024.vtr");
        QCOMPARE(Fake().Texte(), QStringList{QStringLiteral("Datei wurde erfolgreich gespeichert unter ") + pfad});
        QVERIFY(QFile::exists(pfad));
    }

    // Started in a working directory that is gone, the program has no start folder: saving fails
    // with the message and writes nothing anywhere else (the root above all).
    void ohneArbeitsverzeichnisWirdNichtsGeschrieben() {
        const QString vorher = QDir::currentPath();
        QTemporaryDir wurzel;
        const QString weg = wurzel.filePath(QStringLiteral("weg"));
        QVERIFY(QDir().mkdir(weg));
        QVERIFY(QDir::setCurrent(weg));
        QVERIFY(QDir().rmdir(weg));
        PfadeSetzen();
        const QString app = TestDaten.AppPfad;
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        satz.AppPfad = TestDaten.AppPfad;
        satz.DatenPfad = TestDaten.DatenPfad;
        TestDaten = satz;
        ErgebnisdateiSchreiben();
        QVERIFY(QDir::setCurrent(vorher));

        QCOMPARE(app, QString());
        QCOMPARE(Fake().Texte(),
                 QStringList{QStringLiteral("Beim Abspeichern gab es ein Problem. Fehler Nummer = 75")});
        QVERIFY(!QFileInfo::exists(QStringLiteral("/") + DateiName(satz)));
        QVERIFY(AlleDateien(wurzel.path()).isEmpty());
    }

    void speichernMeldetFehlerNummer_data() {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<int>("nummer");
        QTest::newRow("Pfad im Namen") << QStringLiteral("a/b") << 52;
        QTest::newRow("nicht darstellbar") << QStringLiteral("Ωmega") << 5;
    }

    void speichernMeldetFehlerNummer() {
        QFETCH(QString, vorname);
        QFETCH(int, nummer);
        QTemporaryDir ziel;
        TestDaten = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        TestDaten.AppPfad = ziel.path() + QLatin1Char('/');
        TestDaten.Vorname = vorname;
        const QByteArray vorher = Kodiert(Gelesen(QStringLiteral("juergen_weiss.vtr")));
        ErgebnisdateiSchreiben();
        QCOMPARE(Fake().Texte(),
                 QStringList{QStringLiteral("Beim Abspeichern gab es ein Problem. Fehler Nummer = %1").arg(nummer)});
        QVERIFY(AlleDateien(ziel.path()).isEmpty());
        QCOMPARE(TestDaten.Vorname, vorname);
    }
};

VENTREL_TEST_MAIN(TestErgebnisdatei)
#include "tst_ergebnisdatei.moc"
