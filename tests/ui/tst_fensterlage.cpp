// Screens that hold still: the questionnaire's frames and buttons stay where they are when the
// essence number strip shows and from page to page; the results window's command frames stay
// where they are when the view changes or the grids are sorted, and its answer view ends on a
// whole row. A window that belongs to another is placed over it before it shows, and no window
// takes more of the screen than a panel leaves (also where Wayland tells no work area). Run once
// on a 1366 x 768 screen and once on 2732 x 1536 at 200 % (CMakeLists.txt); VENTREL_BILDSCHIRM
// names the screen the run expects.
#include "TestHilfe.h"

#include "core/record/TestDaten.h"
#include "ui/grid/Gitter.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Bildschirme.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmDocument.h"
#include "ui/screens/frmInfo.h"
#include "ui/screens/frmKlienten.h"

#include <QGroupBox>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

namespace {

using Lage = QMap<QString, QRect>;

// Where each named control lies on the screen.
Lage LageVon(const QWidget* fenster, const QStringList& namen) {
    Lage lage;
    for (const QString& name : namen) {
        const auto* w = Kind<QWidget>(fenster, name.toUtf8().constData());
        lage.insert(name, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    }
    lage.insert(QStringLiteral("window"), fenster->geometry());
    return lage;
}

QString Unterschied(const Lage& vorher, const Lage& nachher) {
    QStringList text;
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it) {
        const QRect jetzt = nachher.value(it.key());
        if (jetzt != it.value())
            text << QStringLiteral("%1 moved from %2,%3 %4x%5 to %6,%7 %8x%9")
                        .arg(it.key())
                        .arg(it.value().x())
                        .arg(it.value().y())
                        .arg(it.value().width())
                        .arg(it.value().height())
                        .arg(jetzt.x())
                        .arg(jetzt.y())
                        .arg(jetzt.width())
                        .arg(jetzt.height());
    }
    return text.join(QLatin1Char('\n'));
}

// Where a window stood when it was first shown.
class ErsteLage : public QObject {
public:
    explicit ErsteLage(QWidget* fenster) : QObject(fenster) { fenster->installEventFilter(this); }
    std::optional<QRect> Lage;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show && !Lage)
            Lage = static_cast<QWidget*>(objekt)->geometry();
        return false;
    }
};

const QStringList FragebogenTeile{"Frame3",      "Frame1",       "Frame2",     "FrameStern", "KeyBlüten",
                                  "KeyZurück",   "KeyWeiter",    "KeyAbbruch", "KeyAkut",    "KeyJa",
                                  "KeyManchmal", "KeyWeißnicht", "KeyNein",    "Frame4"};
const QStringList AusgabeTeile{"Frame1",          "Frame3",       "Frame4",     "KeyInfo",     "KeyAuswertung",
                               "KeyDiagnose",     "KeySortieren", "KeyDrucken", "KeyDrucken2", "KeySpeichern",
                               "KeyÜberarbeiten", "KeyNeuerTest", "KeyEnde"};

} // namespace

class TestFensterlage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Logical pixels: 1366 x 768 in both runs.
        const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
        const QByteArray erwartet = qgetenv("VENTREL_BILDSCHIRM");
        if (!erwartet.isEmpty())
            QCOMPARE(QStringLiteral("%1x%2").arg(flaeche.width()).arg(flaeche.height()).toLatin1(), erwartet);
    }

    void init() { FrischerZustand(); }

    void fragebogen_data() {
        QTest::addColumn<QString>("schritt");
        QTest::newRow("essence number strip shows") << "KeyBlüten";
        QTest::newRow("next question") << "KeyJa";
        QTest::newRow("strip, then the next question") << "KeyBlüten KeyWeiter";
        QTest::newRow("back") << "KeyZurück";
        QTest::newRow("group cancelled: header page") << "KeyAbbruch";
    }

    void fragebogen() {
        QFETCH(QString, schritt);
        TestDaten.Vorname = QStringLiteral("Anna");
        TestDaten.Nachname = QStringLiteral("Berger");
        TestDaten.Sternzeichen = QStringLiteral("Steinbock / Wassermann");
        TestDaten.Sternzeichen1 = QStringLiteral("Steinbock");
        TestDaten.GruppeAktiv.fill(false);
        TestDaten.GruppeAktiv[5] = true;
        auto* doc = Bildschirme::Zeigen<frmDocument>();
        QVERIFY(QTest::qWaitForWindowExposed(doc));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(doc->frameGeometry()));
        doc->TimerKey_Tick();
        doc->KeyWeiter2->click();
        doc->TimerKey_Tick();
        doc->KeyJa->click();
        doc->TimerKey_Tick();
        QCOMPARE(doc->Navigation.FrageNr, 2);
        const Lage vorher = LageVon(doc, FragebogenTeile);
        const QRect antwortPlatz(doc->AbfrageFrame->mapToGlobal(QPoint(0, 0)), doc->AbfrageFrame->size());

        for (const QString& knopf : schritt.split(QLatin1Char(' '))) {
            if (knopf == QLatin1String("KeyAbbruch"))
                Fake().Antworten.enqueue(MeldungAntwort::Ja);
            Kind<QPushButton>(doc, knopf.toUtf8().constData())->click();
            doc->TimerKey_Tick();
        }
        QVERIFY(QTest::qWaitForWindowExposed(doc));
        const QString unterschied = Unterschied(vorher, LageVon(doc, FragebogenTeile));
        QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
        // On a header page the large "& Weiter" stands where the answers stood.
        if (doc->FrameWeiter->isVisible())
            QCOMPARE(QRect(doc->FrameWeiter->mapToGlobal(QPoint(0, 0)), doc->FrameWeiter->size()), antwortPlatz);
    }

    // The part of the screen a window may take: the desktop's work area where it tells one; on
    // Wayland, which tells none, the output less room for a panel.
    void nutzflaeche_data() {
        QTest::addColumn<QRect>("verfuegbar");
        QTest::addColumn<QRect>("ganz");
        QTest::addColumn<bool>("compositor");
        QTest::addColumn<QRect>("erwartet");
        const QRect ganz(0, 0, 1366, 768);
        const QRect mitLeiste(0, 0, 1366, 724);
        const int leiste = Bausatz::Leistenplatz;
        QTest::newRow("X, a panel's work area") << mitLeiste << ganz << false << mitLeiste;
        QTest::newRow("X, no panel") << ganz << ganz << false << ganz;
        QTest::newRow("Wayland, no work area told") << ganz << ganz << true << QRect(0, leiste, 1366, 768 - leiste);
        QTest::newRow("Wayland, a work area told") << mitLeiste << ganz << true << mitLeiste;
        QTest::newRow("Wayland, a second output") << QRect(1366, 0, 1920, 1080) << QRect(1366, 0, 1920, 1080) << true
                                                  << QRect(1366, leiste, 1920, 1080 - leiste);
        QTest::newRow("Wayland, a tiny output: a quarter at most")
            << QRect(0, 0, 320, 160) << QRect(0, 0, 320, 160) << true << QRect(0, 40, 320, 120);
    }

    void nutzflaeche() {
        QFETCH(QRect, verfuegbar);
        QFETCH(QRect, ganz);
        QFETCH(bool, compositor);
        QFETCH(QRect, erwartet);
        QCOMPARE(Bausatz::Nutzflaeche(verfuegbar, ganz, compositor), erwartet);
    }

    // A window that belongs to another is placed over it before it shows: where it first shows is
    // where it stays, centred over the window it was opened from (moved off the centre here).
    void vorDemZeigen_data() {
        QTest::addColumn<QString>("fenster");
        QTest::newRow("client list over the browser") << "frmKlienten";
        QTest::newRow("information over the results") << "frmInfo";
    }

    void vorDemZeigen() {
        QFETCH(QString, fenster);
        const bool klienten = fenster == QLatin1String("frmKlienten");
        QWidget* ueber = klienten ? static_cast<QWidget*>(Bildschirme::Zeigen<frmDateilesen>())
                                  : static_cast<QWidget*>(Bildschirme::Zeigen<frmAusgabe>());
        QVERIFY(QTest::qWaitForWindowExposed(ueber));
        if (auto* ausgabe = qobject_cast<frmAusgabe*>(ueber))
            ausgabe->Timer1_Tick(); // filled, as it stands once the evaluation has run
        ueber->move(ueber->pos() + QPoint(-60, 40));
        ueber->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ueber));
        QWidget* neu = klienten ? static_cast<QWidget*>(Bildschirme::Holen<frmKlienten>())
                                : static_cast<QWidget*>(Bildschirme::Holen<frmInfo>());
        auto* erste = new ErsteLage(neu);
        if (klienten) {
            QTemporaryDir leer;
            Fluss().KlientenZeigen(ueber, leer.path() + QLatin1Char('/'));
        } else {
            Fluss().InfoZeigen();
        }
        QVERIFY(QTest::qWaitForWindowExposed(neu));
        QVERIFY(erste->Lage.has_value());
        // Framed by the window manager, it may shift by its frame, no more.
        const QPoint verschoben = neu->geometry().topLeft() - erste->Lage->topLeft();
        QVERIFY2(std::abs(verschoben.x()) <= 8 && std::abs(verschoben.y()) <= 34,
                 qPrintable(QStringLiteral("moved by %1,%2 after it showed").arg(verschoben.x()).arg(verschoben.y())));
        // Centred as far as the frame the window manager adds (estimated before it is framed).
        const QPoint abstand = neu->frameGeometry().center() - ueber->frameGeometry().center();
        QVERIFY2(std::abs(abstand.x()) <= 8 && std::abs(abstand.y()) <= 20,
                 qPrintable(QStringLiteral("%1,%2 off the centre").arg(abstand.x()).arg(abstand.y())));
    }

    void ausgabe_data() {
        QTest::addColumn<QString>("tasten");
        QTest::newRow("to the answer view") << "F";
        QTest::newRow("there and back") << "F A";
        QTest::newRow("sorted, in both views") << "O F O A";
    }

    void ausgabe() {
        QFETCH(QString, tasten);
        TestDaten.Vorname = QStringLiteral("Anna");
        TestDaten.Nachname = QStringLiteral("Sonnenschein");
        for (int k = 1; k <= 12; ++k)
            TestDaten.Punkte[k][1] = static_cast<std::uint16_t>(20 + 3 * k);
        auto* ausgabe = Bildschirme::Zeigen<frmAusgabe>();
        QVERIFY(QTest::qWaitForWindowExposed(ausgabe));
        ausgabe->Timer1_Tick();
        const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(flaeche.contains(ausgabe->frameGeometry()));
        const Lage vorher = LageVon(ausgabe, AusgabeTeile);

        for (const QString& taste : tasten.split(QLatin1Char(' '))) {
            QTest::keyClick(ausgabe, taste.at(0).toLatin1());
            ausgabe->TimerKey2_Tick();
            const QString unterschied = Unterschied(vorher, LageVon(ausgabe, AusgabeTeile));
            QVERIFY2(unterschied.isEmpty(), qPrintable(taste + QStringLiteral(": ") + unterschied));
            QVERIFY(flaeche.contains(ausgabe->frameGeometry()));
        }
        // The answer view shows whole rows: where it scrolls, it ends on a row's lower edge.
        Gitter* antworten = ausgabe->MSFlexGrid1;
        const int innen = antworten->height() - 2 * antworten->frameWidth();
        if (antworten->GanzeGroesse().height() > antworten->height())
            QCOMPARE(innen % antworten->rowHeight(1), 0);
        else
            QCOMPARE(antworten->height(), antworten->GanzeGroesse().height());
    }
};

VENTREL_TEST_MAIN(TestFensterlage)
#include "tst_fensterlage.moc"
