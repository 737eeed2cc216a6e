// The client list window: the persons of a folder in the table, the filter, the retention view,
// sorting by each column, the history opened from a row, the erasure asked, refused and done, and
// the counts in the window's texts.
#include "TestHilfe.h"

#include "app/VerlaufStart.h"
#include "core/record/Regional.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Ansage.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Lesefortschritt.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmKlienten.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>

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

// The table's rows as shown, from column `von` to `bis`, the cells joined by "|".
QStringList Tabellenzeilen(const QTableView* tabelle, int von = 0, int bis = 5) {
    const QAbstractItemModel* modell = tabelle->model();
    QStringList zeilen;
    for (int z = 0; z < modell->rowCount(); ++z) {
        QStringList zellen;
        for (int s = von; s <= bis; ++s)
            zellen << modell->index(z, s).data().toString();
        zeilen << zellen.join(QLatin1Char('|'));
    }
    return zeilen;
}

// The chosen rows of the table.
QList<int> GewaehlteZeilen(const QTableView* tabelle) {
    QList<int> zeilen;
    for (const QModelIndex& zeile : tabelle->selectionModel()->selectedRows())
        zeilen << zeile.row();
    return zeilen;
}

// Answers No to every question and keeps what the window's file list held while it was asked.
class ListeBeimFragen final : public Oberflaeche {
public:
    explicit ListeBeimFragen(const QListWidget* liste) : m_liste(liste) {}
    MeldungAntwort MsgBox(const Meldung&) override {
        for (int i = 0; i < m_liste->count(); ++i)
            Texte << m_liste->item(i)->text();
        return MeldungAntwort::Nein;
    }
    void Beep() override {}
    void Beenden() override {}

    QStringList Texte;

private:
    const QListWidget* m_liste;
};

} // namespace

class TestKlientenliste : public QObject {
    Q_OBJECT

private:
    // The working directory, where the file browser starts too.
    QString m_ordner;
    frmKlienten* m_fenster = nullptr;
    QTableView* m_tabelle = nullptr;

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
        QFile kaputt(dir.filePath("ZoeZeller 03.03.2025.vtr"));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("Zoe\r\nZeller\r\n");
        kaputt.close();
        Fluss().KlientenZeigen(nullptr, m_ordner);
        QVERIFY(Bildschirme::Vorhanden<frmKlienten>());
        m_fenster = Bildschirme::Holen<frmKlienten>();
        QVERIFY(m_fenster->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
        m_tabelle = Kind<QTableView>(m_fenster, "Tabelle");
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
        QVERIFY2(Fake().Meldungen[0].Text.contains(QStringLiteral("ZoeZeller 03.03.2025.vtr: ")),
                 qPrintable(Fake().Meldungen[0].Text));
        Kind<QLineEdit>(m_fenster, "Filter")->clear();

        // Retention: at 15.06.2025 only the person whose newest test is from before 15.06.2015.
        Kind<QCheckBox>(m_fenster, "KastenAufbewahrung")->setChecked(true);
        QCOMPARE(Tabellenzeilen(m_tabelle), QStringList{"Anna Berger|12.11.1986|2|05.01.2014|06.02.2015|0"});
        QCOMPARE(Kind<QLabel>(m_fenster, "LblStatus")->text(),
                 QStringLiteral("1 von 3 Personen mit letztem Test vor mehr als 10 Jahren."));
        Kind<QSpinBox>(m_fenster, "Jahre")->setValue(1);
        QCOMPARE(m_tabelle->model()->rowCount(), 2);
    }

    // A click on a column's header, or Ctrl with its number, sorts by it; the same again turns the
    // order round. Names by last name with numbers by value and letter case ignored; birthdays,
    // counts and dates by value; rows of equal value stay in the list's order. The chosen person
    // stays chosen, and the new order is announced.
    void Sortieren_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("klick");
        QTest::addColumn<int>("mal");
        QTest::addColumn<QStringList>("reihe");
        QTest::addColumn<QString>("ansage");
        const QString a86 = "Anna Berger|12.11.1986", a90 = "Anna Berger|01.01.1990", z = "Zoe Zeller|ohne Geburtstag",
                      k9 = "Emil Kunde9|02.02.1950", k10 = "Emil Kunde10|03.03.1960", l = "bernd lang|01.01.1970";
        // The window opens sorted by name, ascending: the first press turns it round.
        QTest::newRow("Name, Taste") << 0 << false << 1 << QStringList{z, l, k10, k9, a90, a86}
                                     << "Sortiert nach Name, absteigend";
        QTest::newRow("Name, zweimal") << 0 << true << 2 << QStringList{a86, a90, k9, k10, l, z}
                                       << "Sortiert nach Name, aufsteigend";
        QTest::newRow("Geburtstag") << 1 << true << 1 << QStringList{z, k9, k10, l, a86, a90}
                                    << "Sortiert nach Geburtstag, aufsteigend";
        QTest::newRow("Tests") << 2 << false << 1 << QStringList{a90, k9, k10, l, z, a86}
                               << "Sortiert nach Tests, aufsteigend";
        QTest::newRow("Tests, umgekehrt")
            << 2 << true << 2 << QStringList{a86, a90, k9, k10, l, z} << "Sortiert nach Tests, absteigend";
        QTest::newRow("Erster Test") << 3 << false << 1 << QStringList{a86, l, k9, k10, a90, z}
                                     << "Sortiert nach Erster Test, aufsteigend";
        QTest::newRow("Letzter Test, umgekehrt")
            << 4 << false << 2 << QStringList{z, a90, k10, k9, l, a86} << "Sortiert nach Letzter Test, absteigend";
        QTest::newRow("Unlesbar, umgekehrt")
            << 5 << true << 2 << QStringList{z, a86, a90, k9, k10, l} << "Sortiert nach Unlesbar, absteigend";
    }

    void Sortieren() {
        QFETCH(int, spalte);
        QFETCH(bool, klick);
        QFETCH(int, mal);
        QFETCH(QStringList, reihe);
        QFETCH(QString, ansage);
        const QDir dir(m_ordner);
        Ablegen(dir, "EmilKunde9 03.03.2020.vtr", "Emil", "Kunde9", "02.02.1950", "03.03.2020");
        Ablegen(dir, "EmilKunde10 04.04.2021.vtr", "Emil", "Kunde10", "03.03.1960", "04.04.2021");
        Ablegen(dir, "berndlang 01.01.2019.vtr", "bernd", "lang", "01.01.1970", "01.01.2019");
        Kind<QPushButton>(m_fenster, "KeyNeuLesen")->click();
        m_tabelle->selectRow(5);
        QCOMPARE(m_fenster->Gewaehlt()->Nachname, QStringLiteral("Zeller"));
        QHeaderView* kopf = m_tabelle->horizontalHeader();
        for (int i = 0; i < mal; ++i) {
            if (klick)
                QTest::mouseClick(
                    kopf->viewport(), Qt::LeftButton, {},
                    QPoint(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2, kopf->height() / 2));
            else
                QTest::keyClick(m_tabelle, static_cast<Qt::Key>(Qt::Key_1 + spalte), Qt::ControlModifier);
        }
        QCOMPARE(Tabellenzeilen(m_tabelle, 0, 1), reihe);
        QCOMPARE(m_fenster->Gewaehlt()->Nachname, QStringLiteral("Zeller"));
        QCOMPARE(GewaehlteZeilen(m_tabelle),
                 QList<int>{static_cast<int>(reihe.indexOf(reihe.filter("Zeller").first()))});
        QCOMPARE(m_fenster->findChild<Ansage*>()->accessibleName(), ansage);
        // The filter keeps the order.
        Kind<QLineEdit>(m_fenster, "Filter")->setText(QStringLiteral("e"));
        QCOMPARE(Tabellenzeilen(m_tabelle, 0, 1), reihe);
    }

    // "E&xportieren": the rows as the window shows them, filtered and sorted, into the file chosen;
    // never over a result file of the folder.
    void Exportieren() {
        Kind<QLineEdit>(m_fenster, "Filter")->setText(QStringLiteral("anna"));
        m_fenster->Sortieren(1);
        m_fenster->Sortieren(1); // by birthday, the youngest first
        const QString ziel = QDir(m_ordner).filePath(QStringLiteral("liste.csv"));
        Fake().SpeichernAntwort = ziel;
        Kind<QPushButton>(m_fenster, "KeyExportieren")->click();
        QCOMPARE(Fake().SpeichernVorschlaege, QStringList{QDir(m_ordner).filePath("Klienten 15.06.2025.csv")});
        QCOMPARE(DateiInhalt(ziel), QByteArray("\xEF\xBB\xBF"
                                               "Nachname;Vorname;Geburtstag;Tests;Erster Test;Letzter Test;Unlesbar\r\n"
                                               "Berger;Anna;01.01.1990;1;07.07.2023;07.07.2023;0\r\n"
                                               "Berger;Anna;12.11.1986;2;05.01.2014;06.02.2015;0\r\n"));
        QCOMPARE(Fake().Texte(), QStringList{"2 Personen gespeichert unter " + QDir::toNativeSeparators(ziel)});

        Fake().Leeren();
        const QString ergebnis = QDir(m_ordner).filePath(QStringLiteral("AnnaBerger 05.01.2014.vtr"));
        const QByteArray vorher = DateiInhalt(ergebnis);
        Fake().SpeichernAntwort = ergebnis;
        Kind<QPushButton>(m_fenster, "KeyExportieren")->click();
        QCOMPARE(Fake().Texte().size(), qsizetype(1));
        QVERIFY2(Fake().Texte()[0].startsWith(QStringLiteral("Die Liste wird nicht gespeichert: ")),
                 qPrintable(Fake().Texte()[0]));
        QCOMPARE(DateiInhalt(ergebnis), vorher);
    }

    // Her unreadable file of her exact name goes only when chosen apart; the final message says
    // what is left and why.
    void LoeschenUnlesbar_data() {
        QTest::addColumn<bool>("mit");
        QTest::newRow("nicht gewählt") << false;
        QTest::newRow("gewählt") << true;
    }
    void LoeschenUnlesbar() {
        QFETCH(bool, mit);
        const QDir dir(m_ordner);
        m_tabelle->selectRow(2);
        QCOMPARE(m_fenster->Gewaehlt()->Nachname, QStringLiteral("Zeller"));
        Fake().Antworten.enqueue(MeldungAntwort::Ja);
        Fake().Antworten.enqueue(mit ? MeldungAntwort::Ja : MeldungAntwort::Nein);
        Kind<QPushButton>(m_fenster, "KeyLöschen")->click();
        const QStringList texte = Fake().Texte();
        QCOMPARE(texte.size(), qsizetype(3));
        // The files to go stand in the question, before it.
        QCOMPARE(texte[0], QStringLiteral("Diese Dateien werden gelöscht:\nZoeZeller 01.02.2025.vtr\n\n"
                                          "1 Datei von Zoe Zeller endgültig löschen?\n"
                                          "Das Löschen kann nicht rückgängig gemacht werden."));
        QVERIFY2(texte[1].startsWith(QStringLiteral("Auch die nicht lesbare Datei mit dem Namen von Zoe Zeller "
                                                    "löschen? Ob sie zu dieser Person gehören, lässt sich nicht "
                                                    "prüfen.\nZoeZeller 03.03.2025.vtr: fehlerhaft")),
                 qPrintable(texte[1]));
        QCOMPARE(Fake().Meldungen[1].Standard, MeldungAntwort::Nein);
        QCOMPARE(texte[2], mit ? QStringLiteral("2 Dateien von Zoe Zeller gelöscht.")
                               : QStringLiteral("1 Datei von Zoe Zeller gelöscht.\nEs bleibt 1 nicht lesbare Datei "
                                                "mit dem Namen der Person, da nicht zum Löschen gewählt: "
                                                "ZoeZeller 03.03.2025.vtr."));
        QCOMPARE(dir.exists(QStringLiteral("ZoeZeller 03.03.2025.vtr")), !mit);
        QVERIFY(!dir.exists(QStringLiteral("ZoeZeller 01.02.2025.vtr")));
    }

    // Esc empties the filter and leaves the window open; the next Esc closes it.
    void EscLeertErst() {
        QLineEdit* filter = Kind<QLineEdit>(m_fenster, "Filter");
        QTest::keyClicks(filter, QStringLiteral("zoe"));
        QCOMPARE(m_tabelle->model()->rowCount(), 1);
        QTest::keyClick(filter, Qt::Key_Escape);
        QVERIFY(filter->text().isEmpty());
        QVERIFY(m_fenster->isVisible());
        QCOMPARE(m_tabelle->model()->rowCount(), 3);
        QCOMPARE(Kind<QLabel>(m_fenster, "LblStatus")->text(), QStringLiteral("3 Personen."));
        QTest::keyClick(filter, Qt::Key_Escape);
        QVERIFY(!Bildschirme::Vorhanden<frmKlienten>());
    }

    // Rows as dense as a file manager's: the font's line and a little room, so the window in its
    // first size shows a screenful of persons.
    void Zeilenhoehe() {
        const int zeile = m_tabelle->verticalHeader()->defaultSectionSize();
        QVERIFY2(zeile <= m_tabelle->fontMetrics().height() + 8, qPrintable(QString::number(zeile)));
        QCOMPARE(m_tabelle->rowHeight(0), zeile);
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

    // The results of a test opened from the list offer the way back to it by Alt+K, while the list
    // is open; the results window stays open behind it.
    void ZurueckZurListe() {
        m_tabelle->selectRow(2);
        Kind<QPushButton>(m_fenster, "KeyErgebnis")->click();
        QVERIFY(Bildschirme::Vorhanden<frmAusgabe>());
        frmAusgabe* ausgabe = Bildschirme::Holen<frmAusgabe>();
        QVERIFY(QTest::qWaitForWindowActive(ausgabe));
        QCOMPARE(TestDaten.Nachname, QStringLiteral("Zeller"));
        QPushButton* zurueck = Kind<QPushButton>(ausgabe, "KeyKlienten");
        QVERIFY(zurueck->isVisible());
        // Its commands apply once it shows the record read (its evaluation runs after the activation).
        QTRY_VERIFY(ausgabe->NimmtTasten());
        QTest::keyClick(ausgabe, Qt::Key_K, Qt::AltModifier);
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
        QVERIFY(m_fenster->NimmtTasten());
        QVERIFY(ausgabe->isVisible());
        QCOMPARE(m_fenster->Gewaehlt()->Nachname, QStringLiteral("Zeller"));

        // The list closed, the results window has no way back to offer.
        QTest::keyClick(m_tabelle, Qt::Key_Escape);
        QVERIFY(!Bildschirme::Vorhanden<frmKlienten>());
        Bildschirme::Zeigen<frmAusgabe>();
        QVERIFY(QTest::qWaitForWindowActive(ausgabe));
        QVERIFY(!zurueck->isVisible());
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
        QCOMPARE(frage.Text, QStringLiteral("Diese Dateien werden gelöscht:\nAnnaBerger 05.01.2014.vtr\n"
                                            "AnnaBerger 06.02.2015.vtr\n\n"
                                            "2 Dateien von Anna Berger, geb. 12.11.1986, endgültig löschen?\n"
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
                 (QStringList{"AnnaBerger 07.07.2023.vtr", "ZoeZeller 01.02.2025.vtr", "ZoeZeller 03.03.2025.vtr"}));
        const QListWidget* liste = Kind<QListWidget>(m_fenster, "LstDateien");
        QCOMPARE(liste->count(), 2);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("Gelöscht: AnnaBerger 05.01.2014.vtr"));
        // The file browser, waiting unseen, lists the folder as it is now.
        const QListWidget* browser = Kind<QListWidget>(Bildschirme::Holen<frmDateilesen>(), "File");
        QStringList gelistet;
        for (int i = 0; i < browser->count(); ++i)
            gelistet << browser->item(i)->text();
        QCOMPARE(gelistet,
                 (QStringList{"AnnaBerger 07.07.2023.vtr", "ZoeZeller 01.02.2025.vtr", "ZoeZeller 03.03.2025.vtr"}));
        // The list is read again.
        QCOMPARE(m_tabelle->model()->rowCount(), 2);
    }

    // A person erased, the first or the last of the list: the list read again is shorter than the
    // table was (the old rows must not index the new list), nobody is chosen, and the focus is in
    // the table, so Enter there neither opens a history nor asks to erase anyone.
    void NachDemLoeschen_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("meldungen"); // with Zoe's unreadable file a question of its own
        QTest::addColumn<QStringList>("bleiben");
        QTest::newRow("die letzte") << 2 << 3
                                    << QStringList{"Anna Berger|12.11.1986|2|05.01.2014|06.02.2015|0",
                                                   "Anna Berger|01.01.1990|1|07.07.2023|07.07.2023|0"};
        QTest::newRow("die erste") << 0 << 2
                                   << QStringList{"Anna Berger|01.01.1990|1|07.07.2023|07.07.2023|0",
                                                  "Zoe Zeller|ohne Geburtstag|1|01.02.2025|01.02.2025|1"};
    }

    void NachDemLoeschen() {
        QFETCH(int, zeile);
        QFETCH(int, meldungen);
        QFETCH(QStringList, bleiben);
        m_tabelle->selectRow(zeile);
        Fake().Antworten.enqueue(MeldungAntwort::Ja);
        QPushButton* loeschen = Kind<QPushButton>(m_fenster, "KeyLöschen");
        loeschen->setFocus();
        QTest::keyClick(loeschen, Qt::Key_Return);
        QCOMPARE(Fake().Meldungen.size(), qsizetype(meldungen));
        QCOMPARE(Tabellenzeilen(m_tabelle), bleiben);
        QVERIFY(GewaehlteZeilen(m_tabelle).isEmpty());
        QVERIFY(m_fenster->Gewaehlt() == nullptr);
        QVERIFY(!loeschen->isEnabled());
        QCOMPARE(QApplication::focusWidget(), m_tabelle);

        bool geoeffnet = false;
        VerlaufOeffnerSetzen([&](QWidget*, const QString&, const QString&, const QString&, Datum) -> VerlaufFenster* {
            geoeffnet = true;
            return nullptr;
        });
        QTest::keyClick(m_tabelle, Qt::Key_Return);
        VerlaufOeffnerSetzen({});
        QVERIFY(!geoeffnet);
        QCOMPARE(Fake().Meldungen.size(), qsizetype(meldungen));
        QCOMPARE(Tabellenzeilen(m_tabelle), bleiben);
    }

    // Every count the window writes agrees with its number: one file "konnte", two "konnten".
    void Einzahl_data() {
        QTest::addColumn<int>("kaputte");
        QTest::addColumn<QString>("gruende");
        QTest::addColumn<QString>("ansage");
        QTest::addColumn<QString>("nichtDabei");
        QTest::newRow("eine") << 1 << "1 Datei mit dem Namen von Zoe Zeller konnte nicht gelesen werden:"
                              << "2 Dateien in der Liste"
                              << "1 Datei mit dem Namen der Person, die nicht gelesen werden kann (nur auf eigene "
                                 "Wahl gelöscht):";
        QTest::newRow("zwei") << 2 << "2 Dateien mit dem Namen von Zoe Zeller konnten nicht gelesen werden:"
                              << "3 Dateien in der Liste"
                              << "2 Dateien mit dem Namen der Person, die nicht gelesen werden können (nur auf "
                                 "eigene Wahl gelöscht):";
    }

    void Einzahl() {
        QFETCH(int, kaputte);
        QFETCH(QString, gruende);
        QFETCH(QString, ansage);
        QFETCH(QString, nichtDabei);
        if (kaputte > 1) {
            QFile zweite(QDir(m_ordner).filePath("ZoeZeller 04.03.2025.vtr"));
            QVERIFY(zweite.open(QIODevice::WriteOnly));
            zweite.write("Zoe\r\n");
            zweite.close();
            Kind<QPushButton>(m_fenster, "KeyNeuLesen")->click();
        }
        m_tabelle->selectRow(2);
        Kind<QPushButton>(m_fenster, "KeyGruende")->click();
        QCOMPARE(Fake().Meldungen.size(), qsizetype(1));
        QCOMPARE(Fake().Meldungen[0].Text.section(QLatin1Char('\n'), 0, 0), gruende);
        ListeBeimFragen frage(Kind<QListWidget>(m_fenster, "LstDateien"));
        DiensteSetzen(&frage);
        Kind<QPushButton>(m_fenster, "KeyLöschen")->click();
        DiensteSetzen(&Fake());
        QCOMPARE(m_fenster->findChild<Ansage*>()->accessibleName(), ansage);
        QVERIFY2(frage.Texte.contains(nichtDabei), qPrintable(frage.Texte.join(QLatin1Char('\n'))));

        // The retention view of one year, and a filter that leaves one of the three.
        Kind<QSpinBox>(m_fenster, "Jahre")->setValue(1);
        QCOMPARE(Kind<QLabel>(m_fenster, "LblJahre")->text(), QStringLiteral("&Jahr"));
        Kind<QCheckBox>(m_fenster, "KastenAufbewahrung")->setChecked(true);
        QCOMPARE(Kind<QLabel>(m_fenster, "LblStatus")->text(),
                 QStringLiteral("2 von 3 Personen mit letztem Test vor mehr als 1 Jahr."));
        Kind<QSpinBox>(m_fenster, "Jahre")->setValue(2);
        QCOMPARE(Kind<QLabel>(m_fenster, "LblJahre")->text(), QStringLiteral("&Jahre"));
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

    // A large folder still being listed (its number of files not yet known): the window comes up
    // all the same, busy, with "Abbrechen"; once the number is known it counts, and stays open.
    void FortschrittBeimListen() {
        Lesefortschritt fortschritt(m_fenster, QStringLiteral("KlientenFortschritt"),
                                    QStringLiteral("Klienten: Dateien lesen"));
        const Verlauf::Fortschritt melden = fortschritt.Rueckruf();
        QTest::qWait(600);
        QVERIFY(melden(0, -1));
        auto* fenster = m_fenster->findChild<QProgressDialog*>(QStringLiteral("KlientenFortschritt"));
        QVERIFY(fenster != nullptr && fenster->isVisible());
        QCOMPARE(fenster->maximum(), 0);
        QCOMPARE(fenster->findChild<QPushButton*>()->text(), QStringLiteral("Abbrechen"));
        QVERIFY(melden(0, -1));
        QVERIFY(fenster->isVisible());
        QVERIFY(melden(0, 5000));
        QVERIFY(melden(64, 5000));
        QVERIFY(fenster->isVisible());
        QCOMPARE(fenster->maximum(), 5000);
        QCOMPARE(fenster->value(), 64);
        fenster->findChild<QPushButton*>()->click();
        QVERIFY(!melden(128, 5000));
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
