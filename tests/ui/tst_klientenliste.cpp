// The client list window: the persons of a folder in the table, the filter, the retention view,
// the history opened from a row, and the erasure asked, refused and done.
#include "TestHilfe.h"

#include "app/VerlaufStart.h"
#include "core/record/Regional.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Lesefortschritt.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmKlienten.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>

namespace {

void Ablegen(const QDir& dir, const QString& name, const QString& vorname, const QString& nachname,
             const QString& geburtstag, const QString& testdatum) {
    TestDatenSatz satz;
    satz.Vorname = vorname;
    satz.Nachname = nachname;
    satz.Geburtstag = geburtstag.isEmpty() ? 0 : *Regional::TextZuDatum(geburtstag);
    satz.TestDatum = *Regional::TextZuDatum(testdatum);
    const QByteArray bytes = Kodiert(satz);
    QFile datei(dir.filePath(name));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

QStringList Tabellenzeilen(const QTableWidget* tabelle) {
    QStringList zeilen;
    for (int z = 0; z < tabelle->rowCount(); ++z) {
        QStringList zellen;
        for (int s = 0; s < tabelle->columnCount(); ++s)
            zellen << tabelle->item(z, s)->text();
        zeilen << zellen.join(QLatin1Char('|'));
    }
    return zeilen;
}

} // namespace

class TestKlientenliste : public QObject {
    Q_OBJECT

private:
    // The working directory, where the file browser starts too.
    QString m_ordner;
    frmKlienten* m_fenster = nullptr;
    QTableWidget* m_tabelle = nullptr;

private Q_SLOTS:
    void init() {
        FrischerZustand();
        m_ordner = QDir::currentPath();
        QDir dir(m_ordner);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
            dir.remove(name);
        Ablegen(dir, "AnnaBerger 05.01.2014.vtr", "Anna", "Berger", "12.11.1986", "05.01.2014");
        Ablegen(dir, "AnnaBerger 06.02.2015.vtr", "Anna", "Berger", "12.11.1986", "06.02.2015");
        Ablegen(dir, "AnnaBerger 07.07.2023.vtr", "Anna", "Berger", "01.01.1990", "07.07.2023");
        Ablegen(dir, "ZoeZeller 01.02.2025.vtr", "Zoe", "Zeller", "", "01.02.2025");
        QFile kaputt(dir.filePath("ZoeZeller kaputt.vtr"));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("Zoe\r\nZeller\r\n");
        kaputt.close();
        Fluss().KlientenZeigen(nullptr, m_ordner);
        QVERIFY(Bildschirme::Vorhanden<frmKlienten>());
        m_fenster = Bildschirme::Holen<frmKlienten>();
        QVERIFY(m_fenster->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
        m_tabelle = Kind<QTableWidget>(m_fenster, "Tabelle");
    }

    void Liste() {
        QCOMPARE(Tabellenzeilen(m_tabelle), (QStringList{"Anna Berger|12.11.1986|2|05.01.2014|06.02.2015|0",
                                                         "Anna Berger|01.01.1990|1|07.07.2023|07.07.2023|0",
                                                         "Zoe Zeller|ohne Geburtstag|1|01.02.2025|01.02.2025|1"}));
        QCOMPARE(Kind<QLabel>(m_fenster, "LblStatus")->text(), QStringLiteral("3 Personen."));
        QCOMPARE(m_tabelle->accessibleName(), QStringLiteral("Klienten des Ordners"));
        // The filter has the focus; a letter typed in the table goes to it too.
        QVERIFY(Kind<QLineEdit>(m_fenster, "Filter")->hasFocus());
        m_tabelle->setFocus();
        QTest::keyClick(m_tabelle, Qt::Key_Z);
        // The keys that follow go where the focus went.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("el"));
        QCOMPARE(Kind<QLineEdit>(m_fenster, "Filter")->text(), QStringLiteral("zel"));
        QCOMPARE(Tabellenzeilen(m_tabelle), QStringList{"Zoe Zeller|ohne Geburtstag|1|01.02.2025|01.02.2025|1"});
        QCOMPARE(Kind<QLabel>(m_fenster, "LblStatus")->text(), QStringLiteral("1 von 3 Personen."));
        // Her unreadable file, with the gate's reason.
        QVERIFY(Kind<QPushButton>(m_fenster, "KeyGruende")->isEnabled());
        Kind<QPushButton>(m_fenster, "KeyGruende")->click();
        QCOMPARE(Fake().Meldungen.size(), qsizetype(1));
        QVERIFY2(Fake().Meldungen[0].Text.contains(QStringLiteral("ZoeZeller kaputt.vtr: ")),
                 qPrintable(Fake().Meldungen[0].Text));
        Kind<QLineEdit>(m_fenster, "Filter")->clear();

        // Retention: at 15.06.2025 only the person whose newest test is from before 15.06.2015.
        Kind<QCheckBox>(m_fenster, "KastenAufbewahrung")->setChecked(true);
        QCOMPARE(Tabellenzeilen(m_tabelle), QStringList{"Anna Berger|12.11.1986|2|05.01.2014|06.02.2015|0"});
        QCOMPARE(Kind<QLabel>(m_fenster, "LblStatus")->text(),
                 QStringLiteral("1 von 3 Personen mit letztem Test vor mehr als 10 Jahren."));
        Kind<QSpinBox>(m_fenster, "Jahre")->setValue(1);
        QCOMPARE(m_tabelle->rowCount(), 2);
    }

    void VerlaufMitEnter() {
        QStringList geoeffnet;
        VerlaufOeffnerSetzen([&](QWidget*, const QString& verzeichnis, const QString& vorname, const QString& nachname,
                                 Datum geburtstag) -> VerlaufFenster* {
            geoeffnet << verzeichnis << vorname << nachname << Regional::KurzDatum(geburtstag);
            return nullptr;
        });
        m_tabelle->selectRow(1);
        m_tabelle->setFocus();
        QTest::keyClick(m_tabelle, Qt::Key_Return);
        VerlaufOeffnerSetzen({});
        QCOMPARE(geoeffnet, (QStringList{m_ordner, "Anna", "Berger", "01.01.1990"}));
    }

    // "A&uskunft" prints the chosen person's report through the printer's dialog: her files on the
    // cover and nothing of her namesake or of anyone else, her two result pages, then the history
    // on landscape pages, in one document.
    void Auskunft() {
        VerlaufModulOrteSetzen({QStringLiteral(VENTREL_VERLAUF_MODUL)});
        m_tabelle->selectRow(0);
        Kind<QPushButton>(m_fenster, "KeyAuskunft")->click();
        VerlaufModulOrteSetzen({});
        QVERIFY2(Fake().Meldungen.isEmpty(), qPrintable(Fake().Texte().join('|')));
        QCOMPARE(Druck().Dokumente.size(), qsizetype(1));
        const QStringList& dokument = Druck().Dokumente[0];
        const QString text = dokument.join('\n');
        for (const char* datei : {"AnnaBerger 05.01.2014.vtr", "AnnaBerger 06.02.2015.vtr"})
            QVERIFY2(text.contains(QLatin1String(datei)), datei);
        for (const char* fremd : {"07.07.2023", "01.01.1990", "Zeller", "kaputt"})
            QVERIFY2(!text.contains(QLatin1String(fremd)), fremd);
        QCOMPARE(dokument.count(QStringLiteral("Text Verlauf der Blütentests")), 2);
        // Landscape for the history, after the dialog; the printer's orientation put back.
        const QStringList& protokoll = Druck().Protokoll;
        QVERIFY(protokoll.indexOf(QStringLiteral("Querformat an")) > protokoll.indexOf(QRegularExpression("^Dialog ")));
        QVERIFY(!Druck().Querformat());
    }

    void Loeschen() {
        const QDir dir(m_ordner);
        // The browser exists (unseen) and lists her files.
        QCOMPARE(Kind<QListWidget>(Bildschirme::Verstecken<frmDateilesen>(), "File")->count(), 5);
        m_tabelle->selectRow(0);
        Fake().Antworten.enqueue(MeldungAntwort::Nein);
        Kind<QPushButton>(m_fenster, "KeyLöschen")->click();
        QCOMPARE(Fake().Meldungen.size(), qsizetype(1));
        const Meldung frage = Fake().Meldungen[0];
        QCOMPARE(frage.Text, QStringLiteral("2 Dateien von Anna Berger, geb. 12.11.1986, endgültig löschen?\n"
                                            "Das Löschen kann nicht rückgängig gemacht werden."));
        QCOMPARE(frage.Knoepfe, MeldungKnoepfe::JaNein);
        QCOMPARE(frage.Standard, MeldungAntwort::Nein);
        QCOMPARE(dir.entryList(QDir::Files).size(), qsizetype(5));

        Fake().Leeren();
        Fake().Antworten.enqueue(MeldungAntwort::Ja);
        Kind<QPushButton>(m_fenster, "KeyLöschen")->click();
        QCOMPARE(Fake().Texte().size(), qsizetype(2));
        QCOMPARE(Fake().Texte()[1], QStringLiteral("2 Dateien von Anna Berger gelöscht."));
        QCOMPARE(dir.entryList(QDir::Files, QDir::Name),
                 (QStringList{"AnnaBerger 07.07.2023.vtr", "ZoeZeller 01.02.2025.vtr", "ZoeZeller kaputt.vtr"}));
        const QListWidget* liste = Kind<QListWidget>(m_fenster, "LstDateien");
        QCOMPARE(liste->count(), 2);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("Gelöscht: AnnaBerger 05.01.2014.vtr"));
        // The file browser, waiting unseen, lists the folder as it is now.
        const QListWidget* browser = Kind<QListWidget>(Bildschirme::Holen<frmDateilesen>(), "File");
        QStringList gelistet;
        for (int i = 0; i < browser->count(); ++i)
            gelistet << browser->item(i)->text();
        QCOMPARE(gelistet,
                 (QStringList{"AnnaBerger 07.07.2023.vtr", "ZoeZeller 01.02.2025.vtr", "ZoeZeller kaputt.vtr"}));
        // The list is read again.
        QCOMPARE(m_tabelle->rowCount(), 2);
    }

    // The last person of the list erased: the list read again is shorter than the table was, and
    // the choice falls on the first row (the old rows must not index the new list).
    void LetzteLoeschen() {
        m_tabelle->selectRow(2);
        QCOMPARE(m_tabelle->item(2, 0)->text(), QStringLiteral("Zoe Zeller"));
        Fake().Antworten.enqueue(MeldungAntwort::Ja);
        Kind<QPushButton>(m_fenster, "KeyLöschen")->click();
        QCOMPARE(Tabellenzeilen(m_tabelle), (QStringList{"Anna Berger|12.11.1986|2|05.01.2014|06.02.2015|0",
                                                         "Anna Berger|01.01.1990|1|07.07.2023|07.07.2023|0"}));
        const QList<QTableWidgetItem*> gewaehlt = m_tabelle->selectedItems();
        QVERIFY(!gewaehlt.isEmpty());
        QCOMPARE(gewaehlt.first()->row(), 0);
    }

    // The progress of a big folder, as the history shows it: nothing the first half second, then a
    // window over the list with "Abbrechen", which ends the reading.
    void Fortschritt() {
        Lesefortschritt fortschritt(m_fenster, QStringLiteral("KlientenFortschritt"),
                                    QStringLiteral("Klienten: Dateien lesen"));
        const Verlauf::Fortschritt melden = fortschritt.Rueckruf();
        QVERIFY(melden(0, 5000));
        QVERIFY(m_fenster->findChild<QProgressDialog*>(QStringLiteral("KlientenFortschritt")) == nullptr);
        QTest::qWait(600);
        QVERIFY(melden(64, 5000));
        auto* fenster = m_fenster->findChild<QProgressDialog*>(QStringLiteral("KlientenFortschritt"));
        QVERIFY(fenster != nullptr && fenster->isVisible());
        QCOMPARE(fenster->findChild<QPushButton*>()->text(), QStringLiteral("Abbrechen"));
        QVERIFY(melden(128, 5000));
        fenster->findChild<QPushButton*>()->click();
        QVERIFY(!melden(192, 5000));
    }

    // Once the folder is read, the window says what it still waits for, without a button.
    void FortschrittOhneAbbruch() {
        Lesefortschritt fortschritt(m_fenster, QStringLiteral("VerlaufFortschritt"),
                                    QStringLiteral("Verlauf: Dateien lesen"));
        const Verlauf::Fortschritt melden = fortschritt.Rueckruf();
        QTest::qWait(600);
        QVERIFY(melden(64, 5000));
        auto* fenster = m_fenster->findChild<QProgressDialog*>(QStringLiteral("VerlaufFortschritt"));
        QVERIFY(fenster != nullptr);
        fortschritt.OhneAbbruch(QStringLiteral("Die Tabelle wird gefüllt …"));
        QVERIFY(fenster->isVisible());
        QCOMPARE(fenster->labelText(), QStringLiteral("Die Tabelle wird gefüllt …"));
        QVERIFY(fenster->findChild<QPushButton*>() == nullptr);
    }
};

VENTREL_TEST_MAIN(TestKlientenliste)

#include "tst_klientenliste.moc"
