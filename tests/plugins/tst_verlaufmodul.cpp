// Loading the history window's plugin as the program does on the first "&Verlauf": the program's
// own plugin shows the window on the program's screen base and services; a plugin that does not
// fit gives the prepared message and never crashes.
#include "TestHilfe.h"

#include "app/VerlaufStart.h"
#include "ui/kit/Bildschirm.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/VerlaufBau.h"
#include "ui/screens/frmInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QString Modul = QStringLiteral(VENTREL_VERLAUF_MODUL);
const QString Prefix = QStringLiteral("Der Verlauf kann nicht gezeigt werden: ");

QString TestModul(const char* name) {
    return QStringLiteral(VENTREL_TESTMODULE "/libtst_verlaufmodul_%1.so").arg(QLatin1String(name));
}

// True when the file is mapped into this process.
bool Geladen(const QString& datei) {
    const QString pfad = QFileInfo(datei).canonicalFilePath();
    if (pfad.isEmpty())
        return false;
    QFile karte(QStringLiteral("/proc/self/maps"));
    if (!karte.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return QString::fromLocal8Bit(karte.readAll()).contains(pfad);
}

QWidget* GezeigtesVerlaufsfenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmVerlauf") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TestVerlaufModul : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void init() { FrischerZustand(); }
    void cleanupTestCase() {
        VerlaufModulOrteSetzen({});
        FrischerZustand();
    }

    // The program's plugin: the window is a screen of the program (its registry discards it), and
    // prints through the program's printer.
    void eigenesModulZeigtFenster() {
        const QByteArray test = Fixture(QStringLiteral("juergen_weiss.vtr"));
        for (const char* name : {"JürgenWeiß 01.02.2026.vtr", "JürgenWeiß 01.03.2026.vtr"}) {
            QFile datei(m_dir.filePath(QString::fromUtf8(name)));
            QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(test) == test.size());
        }
        VerlaufModulOrteSetzen({Modul});
        QVERIFY(VerlaufOeffnen(nullptr, m_dir.path(), QStringLiteral("Jürgen"), QStringLiteral("Weiß"),
                               DatumAus(QDate(1985, 11, 12))));
        QCOMPARE(Fake().Texte(), QStringList());

        QPointer<QWidget> fenster = GezeigtesVerlaufsfenster();
        QVERIFY(fenster != nullptr);
        QVERIFY(qobject_cast<Bildschirm*>(fenster.data()) != nullptr);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Verlauf der Blütentests"));
        QVERIFY(Kind<QLabel>(fenster, "LblPerson")->text().contains(QStringLiteral("Weiß")));

        Kind<QPushButton>(fenster, "KeyDrucken")->click();
        QCOMPARE(Druck().Dokumente.size(), 1);
        QVERIFY(Druck().Dokumente[0].contains(QStringLiteral("Text Verlauf der Blütentests")));

        // The second use takes the loaded plugin and the same window, drawn afresh (without keeping
        // the old chart's axes, which the sanitizer build's leak check sees).
        QVERIFY(VerlaufOeffnen(nullptr, m_dir.path(), QStringLiteral("Jürgen"), QStringLiteral("Weiß")));
        QCOMPARE(GezeigtesVerlaufsfenster(), fenster.data());

        Bildschirme::AlleVerwerfen();
        QVERIFY(fenster.isNull());
    }

    void unpassendesModul_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<bool>("nieGeladen");
        QTest::newRow("alte Schnittstelle")
            << TestModul("alt")
            << QStringLiteral("ist für de.ventrel.Bluetentest.Verlauf/0 gemacht, das Programm braucht "
                              "de.ventrel.Bluetentest.Verlauf")
            << true;
        QTest::newRow("anderer Bau")
            << TestModul("bau")
            << QStringLiteral("gehört zum Bau 0.9.0+0123456789abcdef, das Programm ist Bau " VerlaufModul_bau) << true;
        QTest::newRow("Klasse ohne die Schnittstelle")
            << TestModul("fremd") << QStringLiteral("bietet die Schnittstelle de.ventrel.Bluetentest.Verlauf nicht")
            << false;
        QTest::newRow("fehlendes Symbol")
            << TestModul("fehlt") << QStringLiteral("undefined symbol: _Z24VentrelNirgendsDefiniertv") << true;
        QTest::newRow("kein Plugin") << QStringLiteral(VENTREL_TESTDATEN "/juergen_weiss.vtr")
                                     << QStringLiteral(VENTREL_TESTDATEN "/juergen_weiss.vtr") << true;
        QTest::newRow("keine Datei") << QStringLiteral(VENTREL_TESTMODULE "/gibtsnicht.so")
                                     << QStringLiteral(VENTREL_TESTMODULE "/gibtsnicht.so fehlt") << true;
    }

    // A plugin that does not fit gives the prepared message, each time it is asked for, and no
    // window; one made for another interface is not even loaded.
    void unpassendesModul() {
        QFETCH(QString, datei);
        QFETCH(QString, grund);
        QFETCH(bool, nieGeladen);
        VerlaufModulOrteSetzen({datei});
        for (int versuch = 1; versuch <= 2; ++versuch) {
            QVERIFY(!VerlaufOeffnen(nullptr, m_dir.path(), QStringLiteral("Anna"), QStringLiteral("Berger")));
            QCOMPARE(Fake().Meldungen.size(), versuch);
            const QString text = Fake().Meldungen.last().Text;
            QVERIFY2(text.startsWith(Prefix), qPrintable(text));
            QVERIFY2(text.contains(grund), qPrintable(text));
        }
        QVERIFY(GezeigtesVerlaufsfenster() == nullptr);
        if (nieGeladen)
            QVERIFY(!Geladen(datei));
    }

    // Code of the plugin asking the screen registry for a screen gets the program's: the one the
    // plugin creates is the program's afterwards, and there is one of it.
    void einRegister() {
        VerlaufModulOrteSetzen({TestModul("register")});
        QVERIFY(!Bildschirme::Vorhanden<frmInfo>());
        QVERIFY(VerlaufOeffnen(nullptr, m_dir.path(), QStringLiteral("Anna"), QStringLiteral("Berger")));
        QCOMPARE(Fake().Texte(), QStringList());
        QVERIFY(Bildschirme::Vorhanden<frmInfo>());
        QCOMPARE(Bildschirme::Holen<frmInfo>()->objectName(), QStringLiteral("vom Modul benannt"));
        int anzahl = 0;
        for (QWidget* w : QApplication::allWidgets())
            anzahl += qobject_cast<frmInfo*>(w) != nullptr ? 1 : 0;
        QCOMPARE(anzahl, 1);
        Bildschirme::AlleVerwerfen();
        QVERIFY(!Bildschirme::Vorhanden<frmInfo>());
    }

    // The places are tried in turn: one that does not fit is passed over for the next.
    void naechsterOrt() {
        VerlaufModulOrteSetzen({TestModul("alt"), Modul});
        QVERIFY(VerlaufOeffnen(nullptr, m_dir.path(), QStringLiteral("Anna"), QStringLiteral("Berger")));
        QCOMPARE(Fake().Texte(), QStringList());
        QVERIFY(GezeigtesVerlaufsfenster() != nullptr);
    }
};

VENTREL_TEST_MAIN(TestVerlaufModul)
#include "tst_verlaufmodul.moc"
