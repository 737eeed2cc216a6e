// A result file named on the command line, opened when the splash ends: read as the browser reads
// it, straight into the results window; a failure asks Retry or Cancel as the browser does.
#include "TestHilfe.h"

#include "app/Main.h"
#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmKlienten.h"
#include "ui/screens/frmLogo.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QDir>
#include <QFile>
#include <QTableView>

class TestStartdatei : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { FrischerZustand(); }

    void oeffnen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("ohneDatei");
        QTest::addColumn<QList<int>>("antworten"); // MeldungAntwort for each failure message in turn
        QTest::addColumn<int>("fehlerNummer");     // 0: read

        const QByteArray gold = Fixture(QStringLiteral("juergen_weiss.vtr"));
        const QByteArray kaputt = gold.left(gold.indexOf("Centaury"));
        const int wiederholen = int(MeldungAntwort::Wiederholen);
        const int abbrechen = int(MeldungAntwort::Abbrechen);
        QTest::newRow("a saved result") << gold << false << QList<int>{} << 0;
        QTest::newRow("cut, cancelled") << kaputt << false << QList<int>{abbrechen} << 62;
        QTest::newRow("cut, tried twice more, cancelled")
            << kaputt << false << QList<int>{wiederholen, wiederholen, abbrechen} << 62;
        QTest::newRow("missing, cancelled") << QByteArray() << true << QList<int>{abbrechen} << 53;
    }

    void oeffnen() {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, ohneDatei);
        QFETCH(QList<int>, antworten);
        QFETCH(int, fehlerNummer);

        const QString pfad = QDir::current().filePath(QStringLiteral("start.vtr"));
        QFile::remove(pfad);
        if (!ohneDatei) {
            QFile datei(pfad);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(inhalt);
        }
        for (int antwort : antworten)
            Fake().Antworten.enqueue(static_cast<MeldungAntwort>(antwort));
        TestDaten.Vorname = QStringLiteral("Alt");

        Main(pfad);
        QVERIFY(Bildschirme::Vorhanden<frmLogo>());
        Bildschirme::Holen<frmLogo>()->Timer1_Tick();

        QStringList erwartet;
        for (qsizetype i = 0; i < antworten.size(); ++i)
            erwartet.append(
                QStringLiteral("Beim Daten einlesen gab es ein Problem! die Fehler Nummer = %1").arg(fehlerNummer));
        QCOMPARE(Fake().Texte(), erwartet);
        QVERIFY(Fake().Antworten.isEmpty());
        QTRY_VERIFY(!Bildschirme::Vorhanden<frmLogo>());
        // The start file is taken once: a later splash would lead to the person entry.
        QVERIFY(StartdateiNehmen().isEmpty());
        QCOMPARE(TestDaten.AppPfad, QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator());

        const bool gelesen = fehlerNummer == 0;
        QVERIFY(Bildschirme::Vorhanden<frmNamenEingabe>());
        QCOMPARE(Bildschirme::Holen<frmNamenEingabe>()->isVisible(), !gelesen);
        QCOMPARE(Bildschirme::Vorhanden<frmAusgabe>() && Bildschirme::Holen<frmAusgabe>()->isVisible(), gelesen);
        if (gelesen) {
            // The record is the file's, test date included (the person entry's load set today's first).
            TestDatenSatz soll;
            QVERIFY(Ergebnisdatei::Dekodieren(inhalt, soll).ok());
            QByteArray bytes;
            QVERIFY(Ergebnisdatei::Kodieren(TestDaten, bytes).ok());
            QCOMPARE(bytes, inhalt);
            QCOMPARE(TestDaten.TestDatum, soll.TestDatum);
        } else {
            QVERIFY(!TestDaten.DateiGeladen);
            QVERIFY(TestDaten.Vorname.isEmpty());
            QCOMPARE(TestDaten.Punkte[23][0], 0);
        }
    }

    // --klienten: the splash ends in the person entry with the client list of the working
    // directory over it; the wish is taken once.
    void klienten() {
        const QString pfad = QDir::current().filePath(QStringLiteral("AnnaBerger 05.01.2026.vtr"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(Fixture(QStringLiteral("juergen_weiss.vtr")));
        datei.close();
        Main({}, true);
        Bildschirme::Holen<frmLogo>()->Timer1_Tick();
        QTRY_VERIFY(!Bildschirme::Vorhanden<frmLogo>());
        QVERIFY(Bildschirme::Holen<frmNamenEingabe>()->isVisible());
        QVERIFY(Bildschirme::Vorhanden<frmKlienten>());
        frmKlienten* klienten = Bildschirme::Holen<frmKlienten>();
        QVERIFY(klienten->isVisible());
        QCOMPARE(QDir(klienten->Verzeichnis()), QDir::current());
        QCOMPARE(klienten->findChild<QTableView*>(QStringLiteral("Tabelle"))->model()->rowCount(), 1);
        QVERIFY(!KlientenstartNehmen());
        QFile::remove(pfad);
    }
};

VENTREL_TEST_MAIN(TestStartdatei)
#include "tst_startdatei.moc"
