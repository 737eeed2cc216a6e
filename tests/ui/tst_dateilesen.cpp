/*
 * Exercises the file browser screen through its own controls, against a fresh directory tree built
 * for every test under a temporary directory. Browser finds the screen's buttons, lists and drive
 * box by object name and turns clicks and double-clicks into real mouse events at an item's
 * centre. Each test opens the browser with Oeffnen, which first makes sure the person entry
 * exists, as the program's flow needs. Answers to message boxes are queued on Fake() before the
 * click that raises them, and the recorded messages and TestDaten are then checked against what
 * the screen should have done.
 */
#include "TestHilfe.h"

#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Dateilisten.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Aborts the whole run with qFatal when the file cannot be opened or is written short, since every
// later check relies on these files being there with exactly this content.
void Ablegen(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        qFatal("cannot write %s", qPrintable(pfad));
}

// The browser's controls, found by name as a user's tool would.
struct Browser {
    // fenster is set in the initialiser list before the body runs, so Knopf and the Kind lookups
    // below can already use it.
    explicit Browser(frmDateilesen* f) : fenster(f) {
        Einlesen = Knopf("KeyEinlesen");
        Loeschen = Knopf("KeyLöschen");
        Weiter = Knopf("KeyWeiter");
        Zurueck = Knopf("KeyZurück");
        Datei = Kind<QLabel>(fenster, "Lbl_Datei");
        File = Kind<QListWidget>(fenster, "File");
        Dir = Kind<QListWidget>(fenster, "Dir");
        Drive = Kind<QComboBox>(fenster, "Drive");
    }

    // Looks a button up by its object name, for example "KeyEinlesen", beneath the screen.
    QPushButton* Knopf(const char* name) { return Kind<QPushButton>(fenster, name); }

    // Keeps the list's own order, so a comparison with a fixed QStringList, as in erzeugung, also
    // checks how the browser sorts.
    QStringList Dateien() const {
        QStringList namen;
        for (int i = 0; i < File->count(); ++i)
            namen << File->item(i)->text();
        return namen;
    }

    // Exact, case-sensitive match; returns the first hit or nullptr, which tests also use to
    // assert that a file is no longer listed.
    QListWidgetItem* DateiEintrag(const QString& name) const {
        const QList<QListWidgetItem*> treffer = File->findItems(name, Qt::MatchExactly);
        return treffer.isEmpty() ? nullptr : treffer.first();
    }

    // Stops the run if the name is missing, because a click at the centre of an empty rectangle
    // would hit nothing and let the test pass for the wrong reason.
    void DateiKlicken(const QString& name) const {
        QListWidgetItem* eintrag = DateiEintrag(name);
        if (eintrag == nullptr)
            qFatal("file %s not listed", qPrintable(name));
        QTest::mouseClick(File->viewport(), Qt::LeftButton, {}, File->visualItemRect(eintrag).center());
    }

    // A double-click as the desktop delivers it: a click, then the double-click.
    static void Doppelklick(QListWidget* liste, QListWidgetItem* eintrag) {
        // Both events go to the same point in viewport coordinates, because the list reacts to the
        // double-click and a real desktop sends the single click first.
        const QPoint punkt = liste->visualItemRect(eintrag).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
    }

    // Reuses DateiEintrag, so the name must be listed when this is called.
    void DateiDoppelklicken(const QString& name) const { Doppelklick(File, DateiEintrag(name)); }

    // Scrolls the entry into view first: a long directory list, such as one that shows "tmp", may
    // hold it outside the viewport, where its rectangle lies off the widget and the click would
    // miss.
    void VerzeichnisDoppelklicken(const QString& text) const {
        const QList<QListWidgetItem*> treffer = Dir->findItems(text, Qt::MatchExactly);
        if (treffer.isEmpty())
            qFatal("directory %s not listed", qPrintable(text));
        Dir->scrollToItem(treffer.first());
        Doppelklick(Dir, treffer.first());
    }

    // The status colour is the Window role of the path label; tests expect (224, 224, 224) on
    // opening, (224, 224, 237) after a good read and (255, 192, 192) after a failed one.
    QColor Statusfarbe() const { return Datei->palette().color(QPalette::Window); }

    frmDateilesen* fenster;
    QPushButton* Einlesen;
    QPushButton* Loeschen;
    QPushButton* Weiter;
    QPushButton* Zurueck;
    QLabel* Datei;
    QListWidget* File;
    QListWidget* Dir;
    QComboBox* Drive;
};

// Checks Vorhanden first because Holen would create the person entry when it is missing, and a
// fresh, unseen entry would make the check false for the wrong reason.
bool PersonenEingabeSichtbar() {
    return Bildschirme::Vorhanden<frmNamenEingabe>() && Bildschirme::Holen<frmNamenEingabe>()->isVisible();
}

} // namespace

// The file browser: creation, directories, reading, deleting and leaving.
class TestDateilesen : public QObject {
    Q_OBJECT

    QTemporaryDir* m_wurzel = nullptr;
    // Set by init to the Ablage directory inside the temporary directory, with no trailing slash.
    QString m_start; // the working directory the browser starts on

    // As in the program: the person entry exists (its "&Datei Einlesen" opens the browser).
    Browser Oeffnen() {
        // The browser centres itself over the person entry and leaving it returns there, so that
        // screen must exist before the browser is shown.
        Bildschirme::Holen<frmNamenEingabe>();
        frmDateilesen* fenster = Bildschirme::Zeigen<frmDateilesen>();
        return Browser(fenster);
    }

private Q_SLOTS:
    // A new temporary directory for every test keeps links, pipes and deletions of one test away
    // from the next; the old one is deleted first. The tree holds three .vtr files, one of them
    // with a capitalised extension, a .txt file that must not be listed, the subdirectory
    // Ergebnisse with one copy, and the empty subdirectory Leer.
    void init() {
        FrischerZustand();
        delete m_wurzel;
        m_wurzel = new QTemporaryDir;
        m_start = m_wurzel->path() + QStringLiteral("/Ablage");
        QVERIFY(QDir().mkpath(m_start + QStringLiteral("/Ergebnisse")));
        QVERIFY(QDir().mkpath(m_start + QStringLiteral("/Leer")));
        Ablegen(m_start + QStringLiteral("/juergen_weiss.vtr"), Fixture(QStringLiteral("juergen_weiss.vtr")));
        Ablegen(m_start + QStringLiteral("/ohne_geburtstag.vtr"), Fixture(QStringLiteral("ohne_geburtstag.vtr")));
        Ablegen(m_start + QStringLiteral("/ALT.VTR"), Fixture(QStringLiteral("ohne_geburtstag.vtr")));
        Ablegen(m_start + QStringLiteral("/notiz.txt"), "x");
        Ablegen(m_start + QStringLiteral("/Ergebnisse/juergen_weiss.vtr"),
                Fixture(QStringLiteral("juergen_weiss.vtr")));
        // The browser starts on the process's working directory, so it is set here; erzeugung
        // compares Dir->Pfad() with m_start.
        QVERIFY(QDir::setCurrent(m_start));
        // DatenPfad keeps a trailing slash, as the label texts checked below do.
        TestDaten.DatenPfad = m_start + QLatin1Char('/');
    }

    // init deletes the previous directory, so only the last test's directory is left to remove
    // here.
    void cleanupTestCase() {
        FrischerZustand();
        delete m_wurzel;
    }

    // DatenPfad is set to a path that does not exist, to show that the label repeats it as given
    // while the lists still follow the working directory.
    void erzeugung() {
        TestDaten.DateiGeladen = true;
        TestDaten.DatenPfad = QStringLiteral("/daten/pfad/");
        const Browser b = Oeffnen();
        QCOMPARE(b.fenster->windowTitle(), QStringLiteral("Ventreldiagnose Datei öffnen"));
        QVERIFY(!(b.fenster->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(b.fenster->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(b.Datei->text(), QStringLiteral("/daten/pfad/"));
        QVERIFY(!TestDaten.DateiGeladen);
        QVERIFY(Fake().Meldungen.isEmpty());
        // ALT.VTR is listed with the lower-case ones while notiz.txt is not.
        QCOMPARE(b.Dateien(), (QStringList{QStringLiteral("ALT.VTR"), QStringLiteral("juergen_weiss.vtr"),
                                           QStringLiteral("ohne_geburtstag.vtr")}));
        QCOMPARE(b.fenster->Dir->Pfad(), m_start);
        // The drive box holds "/" as its first item and has it selected.
        QCOMPARE(b.Drive->currentData().toString(), QStringLiteral("/"));
        QCOMPARE(b.Drive->itemData(0).toString(), QStringLiteral("/"));

        // With nothing chosen only Zurück is usable.
        QVERIFY(!b.Einlesen->isEnabled());
        QVERIFY(!b.Loeschen->isEnabled());
        QVERIFY(!b.Weiter->isEnabled());
        QVERIFY(b.Zurueck->isEnabled());
        QCOMPARE(b.Zurueck->text(), QStringLiteral("&Zurück / Neu"));
        QCOMPARE(b.Zurueck->toolTip(), QStringLiteral("Zurück / Neue  Namens Eingabe"));
        QCOMPARE(b.Statusfarbe(), QColor(224, 224, 224));
        QCOMPARE(b.File->palette().color(QPalette::Base), QColor(255, 224, 192));

        // The blocked list holds exactly four entries in this order; the trash entry is stored
        // lowered, which grossKleinschreibungZaehltNicht relies on when it replaces entry 0.
        const std::array<QString, 4> gesperrt{(QDir::homePath() + QStringLiteral("/.local/share/trash")).toLower(),
                                              QStringLiteral("/usr"), QStringLiteral("/bin"), QStringLiteral("/tmp")};
        QCOMPARE(b.fenster->GesperrteVerzeichnisse, gesperrt);
    }

    // Creating the screen unseen clears DateiGeladen just as showing it does.
    void unsichtbarErzeugtLoeschtDateiGeladen() {
        TestDaten.DateiGeladen = true;
        Bildschirme::Verstecken<frmDateilesen>();
        QVERIFY(!TestDaten.DateiGeladen);
        QVERIFY(!Bildschirme::Holen<frmDateilesen>()->isVisible());
    }

    // The person entry creates the browser unseen; a result saved after that must be listed when
    // "&Datei Einlesen" shows the browser.
    void gezeigtListetNeueDateien() {
        // Reproduces the program's order: the person entry creates the browser hidden, the file
        // appears later, and only then is the browser shown.
        Bildschirme::Holen<frmNamenEingabe>();
        Bildschirme::Verstecken<frmDateilesen>();
        Ablegen(m_start + QStringLiteral("/AnnaBerger 12.12.2026.vtr"), Fixture(QStringLiteral("juergen_weiss.vtr")));
        const Browser b = Oeffnen();
        QVERIFY(b.Dateien().contains(QStringLiteral("AnnaBerger 12.12.2026.vtr")));
        b.DateiKlicken(QStringLiteral("AnnaBerger 12.12.2026.vtr"));
        // The new entry is a real, clickable item, not only a text in the list.
        QVERIFY(b.Einlesen->isEnabled());
    }

    // Every "*.vtr" file of the directory is listed, also one the user may not read and a link that
    // leads nowhere: reading reports the failure, deleting removes it. A pipe is no file.
    void jedeDateiGelistet_data() {
        // art chooses what anders.vtr is; gelistet says whether the file list must show it.
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("gelistet");
        QTest::newRow("Verweis ins Leere") << "Verweis" << true;
        QTest::newRow("ohne Leserecht") << "Rechte" << true;
        QTest::newRow("Pipe") << "Pipe" << false;
    }
    void jedeDateiGelistet() {
        QFETCH(QString, art);
        QFETCH(bool, gelistet);
        const QString pfad = m_start + QStringLiteral("/anders.vtr");
        if (art == QLatin1String("Verweis")) {
            // A link to a name that does not exist, so the entry is listed but cannot be read.
            QVERIFY(QFile::link(m_start + QStringLiteral("/fehlt.vtr"), pfad));
        } else if (art == QLatin1String("Rechte")) {
            Ablegen(pfad, Fixture(QStringLiteral("juergen_weiss.vtr")));
            // Leaves only the owner's write permission, so the file can be listed and deleted but
            // not read.
            QVERIFY(QFile::setPermissions(pfad, QFileDevice::WriteOwner));
        } else {
            // A named pipe with a .vtr name, which the list must leave out.
            QVERIFY(mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0);
        }
        const Browser b = Oeffnen();
        QCOMPARE(b.Dateien().contains(QStringLiteral("anders.vtr")), gelistet);
        if (!gelistet)
            return;

        b.DateiKlicken(QStringLiteral("anders.vtr"));
        if (art == QLatin1String("Verweis")) {
            // Only the dangling link is read here: the queued Wiederholen answers the error box
            // and keeps the browser open for the deletion that follows.
            Fake().Antworten.enqueue(MeldungAntwort::Wiederholen);
            QTest::mouseClick(b.Einlesen, Qt::LeftButton);
            QCOMPARE(Fake().Meldungen.size(), 1);
            QVERIFY(Fake().Texte().first().startsWith(
                QStringLiteral("Beim Daten einlesen gab es ein Problem! die Fehler Nummer = ")));
            QCOMPARE(Fake().Meldungen.first().Knoepfe, MeldungKnoepfe::WiederholenAbbrechen);
            QVERIFY(!TestDaten.DateiGeladen);
            Fake().Leeren();
        }
        // Deleting must work for every listed kind; the queued Ja answers the confirmation
        // question.
        Fake().Antworten.enqueue(MeldungAntwort::Ja);
        QTest::mouseClick(b.Loeschen, Qt::LeftButton);
        QCOMPARE(Fake().Meldungen.size(), 1); // the question only
        // isSymLink is checked as well because exists() follows links and reports false for a
        // dangling link that is still on disk.
        QVERIFY(!QFileInfo(pfad).isSymLink() && !QFileInfo::exists(pfad));
        QVERIFY(!b.Dateien().contains(QStringLiteral("anders.vtr")));
    }

    // The browser opens centred over the person entry, and wholly on the screen also where the
    // person entry stands in a corner.
    void mittigUeberDerPersonenEingabe() {
        // The person entry must be exposed so that its frame geometry is the real one the browser
        // centres on.
        frmNamenEingabe* eingabe = Bildschirme::Zeigen<frmNamenEingabe>();
        QVERIFY(QTest::qWaitForWindowExposed(eingabe));
        const QRect frei = eingabe->screen()->availableGeometry();
        // The offset (7, -5) moves the person entry off the screen's centre, so a browser that
        // merely centred itself on the screen would fail the next check.
        eingabe->move(frei.center() - eingabe->rect().center() + QPoint(7, -5));
        const Browser b = Oeffnen();
        QVERIFY(QTest::qWaitForWindowExposed(b.fenster));
        // A difference of one pixel is allowed for rounding when the two frames differ in size by
        // an odd number.
        QVERIFY((b.fenster->frameGeometry().center() - eingabe->frameGeometry().center()).manhattanLength() <= 1);

        b.fenster->hide();
        // In the bottom-right corner a browser centred over the person entry would stick out, so
        // it must be moved back onto the available area.
        eingabe->move(frei.bottomRight() - eingabe->rect().bottomRight());
        b.fenster->show();
        QVERIFY(frei.contains(b.fenster->frameGeometry()));
    }

    // /tmp is on the blocked list, yet as the start directory it is accepted without a message,
    // and DirPfad gets a trailing slash.
    void startverzeichnisWirdNichtGeprueft() {
        QVERIFY(QDir::setCurrent(QStringLiteral("/tmp")));
        const Browser b = Oeffnen();
        QVERIFY(Fake().Meldungen.isEmpty());
        QCOMPARE(b.fenster->DirPfad, QStringLiteral("/tmp/"));
    }

    // The working directory is removed after entering it, so the browser cannot list where it
    // starts.
    void erzeugungScheitert() {
        const QString weg = m_wurzel->path() + QStringLiteral("/weg");
        QVERIFY(QDir().mkpath(weg));
        QVERIFY(QDir::setCurrent(weg));
        QVERIFY(QDir(weg).removeRecursively());
        TestDaten.DatenPfad = QStringLiteral("/daten/");
        TestDaten.DateiGeladen = true;
        const Browser b = Oeffnen();
        QCOMPARE(Fake().Texte(),
                 QStringList{QStringLiteral(
                     "Beim suchen der Daten gab es ein Problem! Pfad = /daten/.  Die Fehler Nummer = 75")});
        // After the failure the directory list, DatenPfad and the label all fall back to the root
        // "/".
        QCOMPARE(b.fenster->Dir->Pfad(), QStringLiteral("/"));
        QCOMPARE(TestDaten.DatenPfad, QStringLiteral("/"));
        QCOMPARE(b.Datei->text(), QStringLiteral("Pfad: /"));
        QVERIFY(TestDaten.DateiGeladen); // the remaining creation steps are skipped
    }

    // The variant with a trailing slash shows that "/usr/" is refused like "/usr".
    void gesperrtesVerzeichnis_data() {
        QTest::addColumn<QString>("ziel");
        QTest::newRow("/usr") << QStringLiteral("/usr");
        QTest::newRow("/bin") << QStringLiteral("/bin");
        QTest::newRow("/usr/ mit Trenner") << QStringLiteral("/usr/");
    }
    void gesperrtesVerzeichnis() {
        QFETCH(QString, ziel);
        const Browser b = Oeffnen();
        // Entering Ergebnisse first gives a directory the refusal must leave the browser in.
        b.fenster->Dir->PfadSetzen(m_start + QStringLiteral("/Ergebnisse"));
        QCOMPARE(b.Datei->text(), QStringLiteral("Pfad: ") + m_start + QStringLiteral("/Ergebnisse/"));
        b.fenster->Dir->PfadSetzen(ziel);
        QCOMPARE(Fake().Texte(), QStringList{QStringLiteral("Kein Zugriff auf das Directory")});
        QCOMPARE(b.fenster->Dir->Pfad(), m_start + QStringLiteral("/Ergebnisse"));
        QCOMPARE(b.fenster->DirPfad, m_start + QStringLiteral("/Ergebnisse/"));
        QCOMPARE(b.Datei->text(), QStringLiteral("Pfad: ") + m_start + QStringLiteral("/Ergebnisse/"));
        QCOMPARE(b.Dateien(), QStringList{QStringLiteral("juergen_weiss.vtr")});
        // The file list must stay visible and keep showing Ergebnisse's file after the refusal.
        QVERIFY(b.File->isVisible());
    }

    // The user double-clicks /tmp, an ancestor of the working directory, in the directory list.
    void gesperrtesVerzeichnisPerDoppelklick() {
        // Double-clicking goes through the list's own handler, not PfadSetzen as in
        // gesperrtesVerzeichnis.
        const Browser b = Oeffnen();
        b.VerzeichnisDoppelklicken(QStringLiteral("tmp"));
        QCOMPARE(Fake().Texte(), QStringList{QStringLiteral("Kein Zugriff auf das Directory")});
        QCOMPARE(b.fenster->Dir->Pfad(), m_start);
        // The three .vtr files of the start directory are still listed.
        QCOMPARE(b.Dateien().size(), 3);
    }

    // Entry 0 is replaced by the lowered path of Ergebnisse; the directory itself is spelt with a
    // capital E, so the refusal shows that the target is lowered before comparing.
    void grossKleinschreibungZaehltNicht() {
        const Browser b = Oeffnen();
        b.fenster->GesperrteVerzeichnisse[0] = (m_start + QStringLiteral("/ergebnisse")).toLower();
        b.VerzeichnisDoppelklicken(QStringLiteral("Ergebnisse"));
        QCOMPARE(Fake().Texte(), QStringList{QStringLiteral("Kein Zugriff auf das Directory")});
        QCOMPARE(b.fenster->Dir->Pfad(), m_start);
    }

    // /usr is blocked but /usr/share is not: a blocked entry matches the whole path only, not the
    // directories below it.
    void unterverzeichnisseSindErlaubt() {
        const Browser b = Oeffnen();
        b.fenster->Dir->PfadSetzen(QStringLiteral("/usr/share"));
        QVERIFY(Fake().Meldungen.isEmpty());
        QCOMPARE(b.Datei->text(), QStringLiteral("Pfad: /usr/share/"));
    }

    // The folder list shows directories and links to directories, nothing else: not a link to a
    // device, a pipe, a file or nothing.
    void nurVerzeichnisseAlsOrdner_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("gelistet");
        QTest::newRow("Verweis auf ein Gerät") << "geraet" << false;
        QTest::newRow("Verweis auf eine Datei") << "datei" << false;
        QTest::newRow("Verweis ins Leere") << "leer" << false;
        QTest::newRow("Pipe") << "pipe" << false;
        QTest::newRow("Verweis auf ein Verzeichnis") << "verzeichnis" << true;
    }
    void nurVerzeichnisseAlsOrdner() {
        QFETCH(QString, art);
        QFETCH(bool, gelistet);
        // Every case places its entry under the same name, Eintrag, in the start directory.
        const QByteArray pfad = QFile::encodeName(m_start + QStringLiteral("/Eintrag"));
        if (art == QLatin1String("geraet"))
            QCOMPARE(::symlink("/dev/null", pfad.constData()), 0);
        else if (art == QLatin1String("datei"))
            QCOMPARE(::symlink("notiz.txt", pfad.constData()), 0);
        else if (art == QLatin1String("leer"))
            QCOMPARE(::symlink("fehlt", pfad.constData()), 0);
        else if (art == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(pfad.constData(), 0600), 0);
        else
            QCOMPARE(::symlink("Ergebnisse", pfad.constData()), 0);
        const Browser b = Oeffnen();
        // Ergebnisse must be listed in every case, so an empty or broken directory list cannot
        // pass as a refusal.
        QVERIFY(!b.Dir->findItems(QStringLiteral("Ergebnisse"), Qt::MatchExactly).isEmpty());
        QCOMPARE(!b.Dir->findItems(QStringLiteral("Eintrag"), Qt::MatchExactly).isEmpty(), gelistet);
        if (gelistet) {
            // Following the link to Ergebnisse must show that directory's single file.
            b.VerzeichnisDoppelklicken(QStringLiteral("Eintrag"));
            QCOMPARE(b.Dateien(), QStringList{QStringLiteral("juergen_weiss.vtr")});
        }
    }

    void unlesbaresLaufwerkFuehrtZurWurzel() {
        const Browser b = Oeffnen();
        // An item for a drive that does not exist, added by the test; selecting it must put the
        // browser back on "/".
        b.Drive->addItem(QStringLiteral("/gibt/es/nicht"), QStringLiteral("/gibt/es/nicht"));
        b.Drive->setCurrentIndex(b.Drive->count() - 1);
        QCOMPARE(b.Drive->currentData().toString(), QStringLiteral("/"));
        QCOMPARE(b.fenster->Dir->Pfad(), QStringLiteral("/"));
        QCOMPARE(b.fenster->DirPfad, QStringLiteral("/"));
    }

    // Only a file click turns the file buttons on; changing into the empty directory Leer leaves
    // them on although no file is listed.
    void nurKlickSchaltetDateiKnoepfe() {
        const Browser b = Oeffnen();
        b.DateiKlicken(QStringLiteral("ohne_geburtstag.vtr"));
        QVERIFY(b.Einlesen->isEnabled());
        QVERIFY(b.Loeschen->isEnabled());
        b.VerzeichnisDoppelklicken(QStringLiteral("Leer"));
        QVERIFY(b.Dateien().isEmpty());
        QVERIFY(b.Einlesen->isEnabled());
        QVERIFY(b.Loeschen->isEnabled());
    }

    // A user without a mouse: Tab into the file list, then the arrow keys or Space choose a file.
    void dateiPerTastaturWaehlen_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Leertaste") << int(Qt::Key_Space);
        QTest::newRow("Pfeil ab") << int(Qt::Key_Down);
    }

    void dateiPerTastaturWaehlen() {
        QFETCH(int, taste);
        const Browser b = Oeffnen();
        // Key events reach the list only in the active window; TabFocusReason gives the list focus
        // as pressing Tab would.
        QVERIFY(QTest::qWaitForWindowActive(b.fenster));
        b.File->setFocus(Qt::TabFocusReason);
        QVERIFY(!b.Einlesen->isEnabled());
        // Whichever file the key selects, all three listed files hold readable fixtures, so the
        // read must succeed.
        QTest::keyClick(b.File, Qt::Key(taste));
        QVERIFY(!b.File->selectedItems().isEmpty());
        QVERIFY(b.Einlesen->isEnabled());
        QVERIFY(b.Loeschen->isEnabled());
        QTest::mouseClick(b.Einlesen, Qt::LeftButton);
        QCOMPARE(Fake().Texte(), QStringList{QStringLiteral("Datei wurde erfolgreich eingelesen")});
        QVERIFY(TestDaten.DateiGeladen);
    }

    void loeschen_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    // The question names the file, offers Ja and Nein with Nein as the default, and with Ja the
    // file and its list entry go while the buttons stay on.
    void loeschen() {
        QFETCH(bool, ja);
        const Browser b = Oeffnen();
        b.DateiKlicken(QStringLiteral("ohne_geburtstag.vtr"));
        Fake().Antworten.enqueue(ja ? MeldungAntwort::Ja : MeldungAntwort::Nein);
        QTest::mouseClick(b.Loeschen, Qt::LeftButton);
        QCOMPARE(Fake().Meldungen.size(), 1);
        const Meldung& frage = Fake().Meldungen.first();
        QCOMPARE(frage.Text, QStringLiteral("Wollen sie diese Datei mit Namen 'ohne_geburtstag.vtr' Löschen?"));
        QCOMPARE(frage.Titel, QStringLiteral("Datei jetzt Löschen?"));
        QCOMPARE(frage.Knoepfe, MeldungKnoepfe::JaNein);
        QCOMPARE(frage.Symbol, MeldungSymbol::Frage);
        QCOMPARE(frage.Standard, MeldungAntwort::Nein);
        QCOMPARE(QFile::exists(m_start + QStringLiteral("/ohne_geburtstag.vtr")), !ja);
        QCOMPARE(b.DateiEintrag(QStringLiteral("ohne_geburtstag.vtr")) != nullptr, !ja);
        QCOMPARE(b.Dateien().size(), ja ? 2 : 3);
        QVERIFY(b.Einlesen->isEnabled());
        QVERIFY(b.Loeschen->isEnabled());
    }

    void loeschenScheitert() {
        const Browser b = Oeffnen();
        b.DateiKlicken(QStringLiteral("juergen_weiss.vtr"));
        // The file is removed behind the browser's back after it was chosen, so deleting it must
        // fail.
        QVERIFY(QFile::remove(m_start + QStringLiteral("/juergen_weiss.vtr")));
        Fake().Antworten.enqueue(MeldungAntwort::Ja);
        QTest::mouseClick(b.Loeschen, Qt::LeftButton);
        // The question comes first, so the error is the last message recorded.
        QCOMPARE(Fake().Texte().last(), QStringLiteral("Beim löschen der Datei juergen_weiss.vtr gab es ein Problem! "
                                                       "Die Fehler Nummer = 53 Datei ist offen!"));
        QVERIFY(b.DateiEintrag(QStringLiteral("juergen_weiss.vtr")) != nullptr); // not refreshed
    }

    // Double-click in a directory with capitals, Weiter to the person entry.
    void einlesenUndWeiter() {
        // TestDatum is set beforehand so the check below shows it is overwritten by the file's
        // test date.
        TestDaten.TestDatum = 100;
        Browser b = Oeffnen();
        // Ergebnisse starts with a capital letter, and the path reported after reading must keep
        // it.
        b.VerzeichnisDoppelklicken(QStringLiteral("Ergebnisse"));
        b.DateiDoppelklicken(QStringLiteral("juergen_weiss.vtr"));
        QCOMPARE(Fake().Texte(), QStringList{QStringLiteral("Datei wurde erfolgreich eingelesen")});
        const QString pfad = m_start + QStringLiteral("/Ergebnisse/juergen_weiss.vtr");
        QCOMPARE(b.fenster->DateiPfad, pfad);
        QCOMPARE(b.Datei->text(), QStringLiteral("Datei: ") + pfad);
        QCOMPARE(b.Statusfarbe(), QColor(224, 224, 237));
        QVERIFY(b.Weiter->isEnabled());
        QVERIFY(TestDaten.DateiGeladen);
        QCOMPARE(TestDaten.Vorname, QStringLiteral("Jürgen"));
        QCOMPARE(TestDaten.GeburtstagDatei, DatumAus(QDate(1985, 11, 12)));
        QCOMPARE(TestDaten.TestDatum, DatumAus(QDate(2024, 2, 3)));

        // Weiter discards the browser and shows the person entry while keeping the read data.
        QTest::mouseClick(b.Weiter, Qt::LeftButton);
        QVERIFY(!Bildschirme::Vorhanden<frmDateilesen>());
        QVERIFY(PersonenEingabeSichtbar());
        QVERIFY(TestDaten.DateiGeladen);
        QCOMPARE(TestDaten.Nachname, QStringLiteral("Weiß"));

        // The person entry shows the read person and its way to the results.
        frmNamenEingabe* person = Bildschirme::Holen<frmNamenEingabe>();
        QVERIFY(QTest::qWaitForWindowActive(person));
        QVERIFY(person->KeyAusgabe->isVisible());
        QCOMPARE(person->NachnameBox->text(), QStringLiteral("Weiß"));

        // On to the results, which show the test read from the file.
        QTest::mouseClick(person->KeyAusgabe, Qt::LeftButton);
        QVERIFY(Bildschirme::Vorhanden<frmAusgabe>());
        frmAusgabe* ergebnis = Bildschirme::Holen<frmAusgabe>();
        QVERIFY(QTest::qWaitForWindowActive(ergebnis));
        // Runs the timer's step directly when it is pending, so the result boxes are filled
        // without waiting for the timer.
        if (ergebnis->Timer1->isActive())
            ergebnis->Timer1_Tick();
        // (The first name is left to the person entry: leaving its focused first-name box takes
        // over what that box holds.)
        QVERIFY(ergebnis->NameBox->text().endsWith(QStringLiteral("  Weiß")));
        QCOMPARE(ergebnis->SternzeichenBox->text(), QStringLiteral("Skorpion"));
        QCOMPARE(TestDaten.MaxWert, std::int16_t{410});
        // Its activation hid the browser, creating it afresh, which cleared the flag.
        QVERIFY(Bildschirme::Vorhanden<frmDateilesen>());
        QVERIFY(!Bildschirme::Holen<frmDateilesen>()->isVisible());
        QVERIFY(!TestDaten.DateiGeladen);
    }

    void einlesenPerKnopf() {
        const Browser b = Oeffnen();
        b.DateiKlicken(QStringLiteral("ohne_geburtstag.vtr"));
        QTest::mouseClick(b.Einlesen, Qt::LeftButton);
        QCOMPARE(Fake().Texte(), QStringList{QStringLiteral("Datei wurde erfolgreich eingelesen")});
        QCOMPARE(TestDaten.Vorname, QStringLiteral("Änne"));
        QCOMPARE(TestDaten.Geburtstag, 0.0);
    }

    // Each broken content is tried with both answers to the error box, so the data gives fourteen
    // rows. Apart from the empty and blank-line cases, the contents are built from the golden
    // fixture by cutting it off or, through MitZeile, changing one line; nummer is the error
    // number the message must show.
    void kaputteDatei_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("abbrechen");
        const QByteArray gold = Fixture(QStringLiteral("juergen_weiss.vtr"));
        const struct {
            const char* name;
            QByteArray inhalt;
            int nummer;
        } faelle[] = {
            {"im Satz abgeschnitten", gold.left(gold.indexOf("Olive")), 62},
            {"Buchstabe in Zahl", MitZeile(gold, 9, " 1O "), 13},
            {"256 in Gruppe", MitZeile(gold, 10, " 256 "), 6},
            {"321 psychosomatisch", MitZeile(gold, 8, " 321 "), 6},
            {"kein Datum", MitZeile(gold, 6, "3.2.2O24"), 13},
            {"leer", QByteArray(), 62},
            {"nur Leerzeilen", QByteArray("\r\n\r\n\r\n"), 62},
        };
        for (const auto& fall : faelle) {
            QTest::addRow("%s, Wiederholen", fall.name) << fall.inhalt << fall.nummer << false;
            QTest::addRow("%s, Abbrechen", fall.name) << fall.inhalt << fall.nummer << true;
        }
    }
    void kaputteDatei() {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, nummer);
        QFETCH(bool, abbrechen);
        Ablegen(m_start + QStringLiteral("/kaputt.vtr"), inhalt);
        // TestDaten is first filled from a good file, so there is data a failed read could damage.
        Ergebnisdatei::Dekodieren(Fixture(QStringLiteral("ohne_geburtstag.vtr")), TestDaten);
        const Browser b = Oeffnen();
        // The snapshot is taken after opening and after setting TestDatum, so the comparison
        // covers only what the failed read does.
        TestDaten.TestDatum = 45000;
        const QByteArray vorher = Kodiert(TestDaten);

        b.DateiKlicken(QStringLiteral("kaputt.vtr"));
        Fake().Antworten.enqueue(abbrechen ? MeldungAntwort::Abbrechen : MeldungAntwort::Wiederholen);
        QTest::mouseClick(b.Einlesen, Qt::LeftButton);
        QCOMPARE(
            Fake().Texte(),
            QStringList{QStringLiteral("Beim Daten einlesen gab es ein Problem! die Fehler Nummer = %1").arg(nummer)});
        QCOMPARE(Fake().Meldungen.first().Knoepfe, MeldungKnoepfe::WiederholenAbbrechen);
        QVERIFY(!TestDaten.DateiGeladen);

        // With Wiederholen nothing read from the broken file may remain: the data equals the
        // snapshot, the label names the failed file, and the browser stays with kaputt.vtr still
        // current.
        if (!abbrechen) {
            QCOMPARE(Kodiert(TestDaten), vorher);
            QCOMPARE(b.Datei->text(), QStringLiteral("Fehlerdatei: ") + m_start + QStringLiteral("/kaputt.vtr"));
            QCOMPARE(b.Statusfarbe(), QColor(255, 192, 192));
            QVERIFY(b.fenster->isVisible());
            QVERIFY(!b.Weiter->isEnabled());
            QCOMPARE(b.File->currentItem()->text(), QStringLiteral("kaputt.vtr"));
            return;
        }
        // With Abbrechen the browser is discarded and the person's data is cleared, while
        // TestDatum and the flower names stay.
        QVERIFY(!Bildschirme::Vorhanden<frmDateilesen>());
        QVERIFY(PersonenEingabeSichtbar());
        QVERIFY(TestDaten.Vorname.isEmpty());
        QVERIFY(TestDaten.Nachname.isEmpty());
        QVERIFY(TestDaten.Sternzeichen.isEmpty());
        QCOMPARE(TestDaten.GeburtstagDatei, 0.0);
        QCOMPARE(TestDaten.Alter, 0.0f);
        QCOMPARE(TestDaten.TestSumme, 0.0);
        QCOMPARE(TestDaten.MaxWert, std::int16_t{0});
        // The loops cover rows 1 to Zeilen - 1 and answer groups 0 to 4.
        for (int i = 1; i < Zeilen; ++i) {
            QCOMPARE(TestDaten.Punkte[i], (std::array<std::uint16_t, PunkteSpalten>{}));
            QCOMPARE(TestDaten.BluetenSumme[i], std::int16_t{0});
            for (int g = 0; g <= 4; ++g)
                QVERIFY(TestDaten.Antworten[i][g].isEmpty());
        }
        QCOMPARE(TestDaten.TestDatum, 45000.0);
        QCOMPARE(TestDaten.BluetenNamen[1], QStringLiteral("Agrimony    "));
    }

    // Zurück after a good read clears the flag and the names, keeps the birthday read from the
    // file as Geburtstag, and sets TestDatum to today.
    void zurueckNachLesen() {
        const Browser b = Oeffnen();
        b.DateiDoppelklicken(QStringLiteral("juergen_weiss.vtr"));
        QVERIFY(TestDaten.DateiGeladen);
        QTest::mouseClick(b.Zurueck, Qt::LeftButton);
        QVERIFY(!Bildschirme::Vorhanden<frmDateilesen>());
        QVERIFY(PersonenEingabeSichtbar());
        QVERIFY(!TestDaten.DateiGeladen);
        QVERIFY(TestDaten.Vorname.isEmpty());
        QVERIFY(TestDaten.Sternzeichen.isEmpty());
        QCOMPARE(TestDaten.GeburtstagDatei, 0.0);
        QCOMPARE(TestDaten.Geburtstag, DatumAus(QDate(1985, 11, 12)));
        QCOMPARE(TestDaten.Alter, 0.0f);
        QCOMPARE(TestDaten.TestDatum, Heute());
        QCOMPARE(TestDaten.Punkte[23][0], std::uint16_t{300}); // points and answers stay
        QCOMPARE(TestDaten.Antworten[1][2], QStringLiteral("Weißnicht"));
    }

    void wiederGeoeffnetBeginntImArbeitsverzeichnis() {
        Browser b = Oeffnen();
        b.VerzeichnisDoppelklicken(QStringLiteral("Ergebnisse"));
        QTest::mouseClick(b.Zurueck, Qt::LeftButton);
        // Runs the pending deferred deletes so the discarded browser is really destroyed before
        // Oeffnen creates a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        b = Oeffnen();
        // The new browser starts on the working directory again, not on Ergebnisse, where the old
        // one was left.
        QCOMPARE(b.fenster->Dir->Pfad(), m_start);
        QCOMPARE(b.Dateien().size(), 3);
    }

    // Closing through the window's close box discards the browser without showing the person
    // entry, changing the data or quitting the program.
    void schliessknopfAendertSonstNichts() {
        TestDaten.Vorname = QStringLiteral("Anna");
        const Browser b = Oeffnen();
        b.fenster->close();
        QVERIFY(!Bildschirme::Vorhanden<frmDateilesen>());
        QVERIFY(!PersonenEingabeSichtbar());
        QCOMPARE(TestDaten.Vorname, QStringLiteral("Anna"));
        QCOMPARE(Fake().BeendenAufrufe, 0);
    }
};

// Expands into the test program's main function for TestDateilesen.
VENTREL_TEST_MAIN(TestDateilesen)
#include "tst_dateilesen.moc"
