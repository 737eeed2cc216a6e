/*
 * Tests for saving, loading and deleting result files on disk. They call Speichern, Laden and
 * Loeschen, and call Dateitor::Ablegen and ZwischendateienAufraeumen directly. Each test builds
 * its files in a QTemporaryDir and usually starts from the golden record that Gelesen reads. It
 * changes a field, saves, and then compares the folder's full file list from AlleDateien, so any
 * leftover temporary file fails the test. Some tests change process-wide state (file size limit,
 * SIGXFSZ handler, umask) for one save and restore it at once. Others need root or a second group
 * and skip without it.
 */
#include "KernTestHilfe.h"

#include "core/record/TestDaten.h"
#include "core/results/Dateitor.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Ergebnisdatei;

namespace {

// A group other than this user's primary one that files of this user may be given: one of their
// other groups, or for root any group; none when there is no such group.
std::optional<gid_t> AndereGruppe() {
    // Calling getgroups with a size of 0 returns only the count of supplementary groups. std::max
    // turns an error result of -1 into an empty vector instead of a huge size_t.
    std::vector<gid_t> gruppen(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
    // The second call fills the vector, which is then cut to the count it actually returned. That
    // count may be smaller if the list changed in between, and an error gives 0.
    gruppen.resize(static_cast<size_t>(std::max(::getgroups(static_cast<int>(gruppen.size()), gruppen.data()), 0)));
    // The supplementary groups may include the effective group itself, so the first group that
    // differs from it is taken.
    for (const gid_t gruppe : gruppen)
        if (gruppe != ::getegid())
            return gruppe;
    // Root may give a file any group, so any entry of the group database other than its own will
    // do.
    if (::geteuid() == 0) {
        ::setgrent();
        // getgrent walks the group database from the position set by setgrent. endgrent is called
        // on both exits so the walk does not stay open.
        while (const group* eintrag = ::getgrent()) {
            if (eintrag->gr_gid != ::getegid()) {
                const gid_t gruppe = eintrag->gr_gid;
                ::endgrent();
                return gruppe;
            }
        }
        ::endgrent();
    }
    // A caller that gets nullopt has no group to test with and skips.
    return std::nullopt;
}

// Lists every file under wurzel in all subfolders, including hidden ones such as the dot-named
// temporary files. Folders themselves are not listed, so a folder standing at a file's name does
// not show up.
QStringList AlleDateien(const QString& wurzel) {
    QStringList namen;
    // QDir::System lists entries besides regular files, such as links, as well as files.
    QDirIterator it(wurzel, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        namen << it.next();
    return namen;
}

} // namespace

// Result files on disk: saving in place of the earlier file, names that would leave the folder,
// writes that fail half-way, planted links, permissions, the temporary files of saves cut short,
// loading failures and deleting.
class TestErgebnisdateiDateien : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A second save of the same record on the same test date must overwrite the first file, not
    // add a second one.
    void zweimalAmSelbenTagErsetzt() {
        QTemporaryDir ziel;
        const QString verzeichnis = ziel.path() + QLatin1Char('/');
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        QString pfad;
        QVERIFY(Speichern(satz, verzeichnis, &pfad).ok());
        // The name joins first and last name without a blank, then adds a blank, the test date and
        // ".vtr".
        QCOMPARE(pfad, verzeichnis + QStringLiteral("JürgenWeiß 03.02.2024.vtr"));
        // The first save writes the golden file's bytes unchanged.
        QCOMPARE(DateiInhalt(pfad), Fixture(QStringLiteral("juergen_weiss.vtr")));

        // One point value is changed so the second save's content can be told apart from the
        // first.
        satz.Punkte[4][2] = 60;
        QVERIFY(Speichern(satz, verzeichnis).ok());
        // Exactly one file is left: the replaced one, and no temporary file beside it.
        QCOMPARE(AlleDateien(ziel.path()), QStringList{pfad});
        QCOMPARE(DateiInhalt(pfad), Kodiert(satz));
    }

    // Names that could put the file outside the target folder, or that no file system takes:
    // slashes, backslashes, an absolute path, an embedded NUL, and 300 letters.
    void nameMitPfadteilenSchreibtNichts_data() {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("nachname");
        QTest::newRow("Schrägstrich") << QStringLiteral("../../Anna") << QStringLiteral("Berger");
        QTest::newRow("Rückstrich") << QStringLiteral("Anna") << QStringLiteral("..\\Berger");
        QTest::newRow("absolut") << QStringLiteral("/tmp/Anna") << QString();
        QTest::newRow("NUL") << QStringLiteral("An") + QChar(0) + QStringLiteral("na") << QString();
        QTest::newRow("zu lang") << QString(300, QLatin1Char('a')) << QString();
    }

    void nameMitPfadteilenSchreibtNichts() {
        QFETCH(QString, vorname);
        QFETCH(QString, nachname);
        QTemporaryDir wurzel;
        // The target lies two levels below the temporary root, so "../../Anna" would land inside
        // wurzel. AlleDateien(wurzel) would then see it.
        const QString verzeichnis = wurzel.path() + QStringLiteral("/a/b/");
        QVERIFY(QDir().mkpath(verzeichnis));
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        satz.Vorname = vorname;
        satz.Nachname = nachname;
        // The name is rejected before any file is made, with DateinameUngueltig.
        QCOMPARE(Speichern(satz, verzeichnis).Fehler, int(DateinameUngueltig));
        QVERIFY(AlleDateien(wurzel.path()).isEmpty());
        // This check runs for every row. The absolute row would have written this path had the
        // name been taken as a path.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/Anna 03.02.2024.vtr")));
    }

    // When a folder has the result file's name, the save fails with Zugriffsfehler. The folder
    // stays, and no temporary file is left beside it.
    void verzeichnisImWegLaesstAllesStehen() {
        QTemporaryDir ziel;
        const QString verzeichnis = ziel.path() + QLatin1Char('/');
        const TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        QVERIFY(QDir().mkdir(verzeichnis + DateiName(satz)));
        QCOMPARE(Speichern(satz, verzeichnis).Fehler, int(Zugriffsfehler));
        QVERIFY(QFileInfo(verzeichnis + DateiName(satz)).isDir());
        // The list is empty because AlleDateien lists no folders. Any file here would be a
        // leftover.
        QVERIFY(AlleDateien(ziel.path()).isEmpty());
    }

    // A write that fails half-way (the file size limit of the process) leaves the earlier file.
    void abgebrochenesSchreibenLaesstAlteDatei() {
        // The first save makes the earlier file. Its bytes are kept to compare after the failed
        // save.
        QTemporaryDir ziel;
        const QString verzeichnis = ziel.path() + QLatin1Char('/');
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        QString pfad;
        QVERIFY(Speichern(satz, verzeichnis, &pfad).ok());
        const QByteArray vorher = DateiInhalt(pfad);

        satz.Vorname = QStringLiteral("Jürgen");
        satz.Punkte[1][1] = 50;
        // The old limit is kept so it can be restored. Only the soft limit rlim_cur is lowered,
        // which an unprivileged process may raise back.
        rlimit alt{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &alt), 0);
        // Going past RLIMIT_FSIZE sends SIGXFSZ, which by default ends the process. When it is
        // ignored, the write returns an error instead.
        const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit klein = alt;
        // At 1000 bytes the limit is far below the size of a whole record, so the write stops
        // part-way.
        klein.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
        const Ergebnis ergebnis = Speichern(satz, verzeichnis);
        // Limit and handler are restored before any check can leave the function early. Otherwise
        // later tests would run under the small limit.
        setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, alterHandler);

        QVERIFY(!ergebnis.ok());
        // The size failure is reported as DatentraegerVoll.
        QCOMPARE(ergebnis.Fehler, int(DatentraegerVoll));
        QCOMPARE(DateiInhalt(pfad), vorher);
        // The earlier file is untouched, and the temporary file of the cut-off write is gone.
        QCOMPARE(AlleDateien(ziel.path()), QStringList{pfad});
    }

    // A link planted at the file's name (in a shared folder anyone may create one) is replaced by
    // the saved file; whatever it pointed to stays as it was.
    void gepflanzterVerweis_data() {
        QTest::addColumn<QString>("ziel"); // what the link points to, relative to the outside folder
        // Each row plants a link at the result file's name that points into a second folder,
        // "draussen".
        QTest::newRow("another file") << QStringLiteral("fremd.txt");
        QTest::newRow("a read-only file") << QStringLiteral("nurlesen.txt");
        QTest::newRow("nothing") << QStringLiteral("fehlt.txt");
        QTest::newRow("a directory") << QStringLiteral("ordner");
    }

    void gepflanzterVerweis() {
        QFETCH(QString, ziel);
        QTemporaryDir draussen;
        QTemporaryDir start;
        // Both files outside get the same content, which is checked again after the save.
        for (const char* name : {"fremd.txt", "nurlesen.txt"}) {
            QFile datei(draussen.filePath(QString::fromLatin1(name)));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write("fremde Daten\n");
        }
        // nurlesen.txt is made readable only by its owner, so a write through the link would fail
        // rather than change it.
        QVERIFY(QFile::setPermissions(draussen.filePath(QStringLiteral("nurlesen.txt")), QFile::ReadOwner));
        QVERIFY(QDir(draussen.path()).mkdir(QStringLiteral("ordner")));
        // This snapshot of the outside folder shows whether the save created a file there, for
        // example the missing fehlt.txt.
        const QStringList vorherDraussen = AlleDateien(draussen.path());

        const TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        const QString pfad = start.filePath(DateiName(satz));
        // The link's target is absolute. For the "nothing" row the target does not exist, so the
        // link is dangling.
        QVERIFY(QFile::link(draussen.filePath(ziel), pfad));
        QString gespeichert;
        QVERIFY(Speichern(satz, start.path() + QLatin1Char('/'), &gespeichert).ok());
        // The reported path is the link's own path, not the target it pointed to.
        QCOMPARE(gespeichert, pfad);

        const QFileInfo info(pfad);
        // The link itself was replaced by a regular file holding the golden bytes.
        QVERIFY(!info.isSymLink());
        QVERIFY(info.isFile());
        QCOMPARE(DateiInhalt(pfad), Fixture(QStringLiteral("juergen_weiss.vtr")));
        QCOMPARE(AlleDateien(start.path()), QStringList{pfad});
        // The outside folder still has exactly the files it had, so nothing was created through
        // the link.
        QCOMPARE(AlleDateien(draussen.path()), vorherDraussen);
        for (const char* name : {"fremd.txt", "nurlesen.txt"})
            QCOMPARE(DateiInhalt(draussen.filePath(QString::fromLatin1(name))), QByteArray("fremde Daten\n"));
        // No file was written into the folder the link pointed to.
        QVERIFY(QDir(draussen.filePath(QStringLiteral("ordner"))).isEmpty());
    }

    // A file saved again keeps its permissions; a new one gets those of any new file. A
    // write-protected file (no write permission at all) is not replaced: a save failure with
    // Zugriffsfehler, the file as it was.
    void rechteBleiben_data() {
        // vorher is the mode of the earlier file, or -1 when there is none. nachher is the mode
        // expected after the save.
        QTest::addColumn<int>("vorher"); // -1: no earlier file
        QTest::addColumn<int>("nachher");
        QTest::addColumn<int>("fehler");
        // A new file gets 0666 masked by the umask of 022 set below, which is 0644.
        QTest::newRow("new file") << -1 << 0644 << int(KeinFehler);
        QTest::newRow("private") << 0600 << 0600 << int(KeinFehler);
        QTest::newRow("group may read") << 0640 << 0640 << int(KeinFehler);
        QTest::newRow("open to all") << 0666 << 0666 << int(KeinFehler);
        // An earlier file that its owner may write but not read is still replaced, and keeps mode
        // 0200.
        QTest::newRow("owner may write alone") << 0200 << 0200 << int(KeinFehler);
        // When nobody may write the earlier file, it is not replaced. It keeps its mode and its
        // content "alt".
        QTest::newRow("read-only") << 0444 << 0444 << int(Zugriffsfehler);
        QTest::newRow("no permissions at all") << 0000 << 0000 << int(Zugriffsfehler);
    }

    void rechteBleiben() {
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        QFETCH(int, fehler);
        QTemporaryDir ziel;
        const QString verzeichnis = ziel.path() + QLatin1Char('/');
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        const QString pfad = verzeichnis + DateiName(satz);
        if (vorher >= 0) {
            QFile alt(pfad);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
            alt.close();
            // The mode is set after writing, because QFile creates the file with the process's
            // default mode.
            QCOMPARE(::chmod(QFile::encodeName(pfad).constData(), mode_t(vorher)), 0);
        }
        // The umask is fixed at 022 so the new-file row does not depend on the environment's
        // umask. It is restored right after the save.
        const mode_t maske = ::umask(022);
        // A changed point value makes a successful save visible in the content.
        satz.Punkte[2][2] = 33;
        const Ergebnis ergebnis = Speichern(satz, verzeichnis);
        ::umask(maske);
        QCOMPARE(ergebnis.Fehler, fehler);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), nachher);
        // On failure the earlier bytes "alt" remain. On success the file holds the new encoding.
        QCOMPARE(DateiInhalt(pfad), fehler == KeinFehler ? Kodiert(satz) : QByteArray("alt"));
        // In every row, even failed ones, the folder holds only the result file and no temporary
        // file.
        QCOMPARE(AlleDateien(ziel.path()), QStringList{pfad});
    }

    // A file saved again keeps the group it belonged to, with its permissions, so those who could
    // read it through the group still can; nothing to report.
    void gruppeBleibt_data() {
        // Three modes with and without group rights. The group must be kept in each case.
        QTest::addColumn<int>("modus");
        QTest::newRow("group may read") << 0640;
        QTest::newRow("group may write") << 0660;
        QTest::newRow("private") << 0600;
    }
    void gruppeBleibt() {
        QFETCH(int, modus);
        const std::optional<gid_t> gruppe = AndereGruppe();
        if (!gruppe)
            QSKIP("this user belongs to no group besides the primary one: no group to keep here");
        QTemporaryDir ziel;
        const QString verzeichnis = ziel.path() + QLatin1Char('/');
        TestDatenSatz satz = Gelesen(QStringLiteral("juergen_weiss.vtr"));
        const QString pfad = verzeichnis + DateiName(satz);
        const QByteArray name = QFile::encodeName(pfad);
        {
            QFile alt(pfad);
            QVERIFY(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
        }
        // A uid of -1 leaves the owner as it is and changes only the group.
        QCOMPARE(::chown(name.constData(), static_cast<uid_t>(-1), *gruppe), 0);
        QCOMPARE(::chmod(name.constData(), mode_t(modus)), 0);
        satz.Punkte[2][2] = 33;
        // hinweis starts as "alt". The check below then shows that Speichern set it to empty
        // rather than leaving it untouched.
        QString hinweis = QStringLiteral("alt");
        const Ergebnis ergebnis = Speichern(satz, verzeichnis, nullptr, &hinweis);
        QCOMPARE(ergebnis.Fehler, int(KeinFehler));
        QCOMPARE(hinweis, QString());
        struct stat info {};
        QCOMPARE(::stat(name.constData(), &info), 0);
        // The replaced file has the earlier file's group and mode.
        QCOMPARE(info.st_gid, *gruppe);
        QCOMPARE(int(info.st_mode & 07777), modus);
        QCOMPARE(DateiInhalt(pfad), Kodiert(satz));
        QCOMPARE(AlleDateien(ziel.path()), QStringList{pfad});
    }

    // A file this user may write but whose group is not theirs: saved again, it cannot keep the
    // group; the save goes through and says why, naming both groups. Made as root, saved by a child
    // that has given up root for "nobody".
    void gruppeNichtZuHalten() {
        // Only root can give a file a group that the file's owner does not belong to.
        if (::geteuid() != 0)
            QSKIP("needs root to make a file of a group its user does not belong to");
        const passwd* niemand = ::getpwnam("nobody");
        // nobody's primary group must not be 0. Otherwise the child would still belong to the
        // file's group.
        if (niemand == nullptr || niemand->pw_gid == 0)
            QSKIP("no user nobody to save as");
        QTemporaryDir wurzel;
        // The temporary folder is opened to others (0755) so that nobody can reach ordner inside
        // it.
        QCOMPARE(::chmod(QFile::encodeName(wurzel.path()).constData(), 0755), 0);
        const QString verzeichnis = wurzel.filePath(QStringLiteral("ordner"));
        QVERIFY(QDir().mkdir(verzeichnis));
        const QString pfad = verzeichnis + QStringLiteral("/a.vtr");
        {
            QFile alt(pfad);
            QVERIFY(alt.open(QIODevice::WriteOnly) && alt.write("alt") == 3);
        }
        // ordner belongs to nobody, so the child, running as nobody, may create its temporary file
        // there.
        QCOMPARE(::chown(QFile::encodeName(verzeichnis).constData(), niemand->pw_uid, niemand->pw_gid), 0);
        // The file belongs to nobody but to group 0. After setgroups(0) the child is not a member
        // of group 0.
        QCOMPARE(::chown(QFile::encodeName(pfad).constData(), niemand->pw_uid, 0), 0);
        QCOMPARE(::chmod(QFile::encodeName(pfad).constData(), 0640), 0);

        // The pipe carries the error number and the hint from the child to the parent.
        int rohr[2];
        QCOMPARE(::pipe(rohr), 0);
        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        // In the child the groups are dropped first, then the gid, then the uid, because after
        // setuid the process can no longer change its groups. Exit code 3 means dropping root
        // failed, and 4 means a short write to the pipe.
        if (kind == 0) {
            ::close(rohr[0]);
            if (::setgroups(0, nullptr) != 0 || ::setgid(niemand->pw_gid) != 0 || ::setuid(niemand->pw_uid) != 0)
                ::_exit(3);
            QString hinweis;
            // Ablegen is called directly with the path and the bytes "neu", without a record.
            const Ergebnis ergebnis = Dateitor::Ablegen(pfad, "neu", &hinweis);
            // The answer is the error number, a newline, then the hint in UTF-8. The parent
            // compares it as one string.
            const QByteArray antwort = QByteArray::number(ergebnis.Fehler) + '\n' + hinweis.toUtf8();
            ::_exit(::write(rohr[1], antwort.constData(), size_t(antwort.size())) == antwort.size() ? 0 : 4);
        }
        ::close(rohr[1]);
        // The parent has closed its write end, so read returns 0 once the child exits and its end
        // closes.
        QByteArray antwort;
        char puffer[512];
        for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
            antwort.append(puffer, n);
        ::close(rohr[0]);
        int status = 0;
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        // On failure the raw wait status is printed, so exit codes 3 and 4 can be told apart.
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));

        // A group is named by its entry in the group database, or by its number when it has none.
        const auto gruppenName = [](gid_t gid) {
            const group* eintrag = ::getgrgid(gid);
            return eintrag != nullptr ? QString::fromLocal8Bit(eintrag->gr_name) : QString::number(gid);
        };
        // The save succeeds (error 0), and the hint names the earlier group 0 and nobody's primary
        // group that the file now has.
        QCOMPARE(QString::fromUtf8(antwort),
                 QStringLiteral("0\nDie Gruppe „%1“ der bisherigen Datei konnte nicht übernommen werden (Sie gehören "
                                "ihr nicht an); die Datei gehört jetzt der Gruppe „%2“.")
                     .arg(gruppenName(0), gruppenName(niemand->pw_gid)));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &info), 0);
        // The group falls back to the saving user's group, but the mode 0640 is kept.
        QCOMPARE(info.st_gid, niemand->pw_gid);
        QCOMPARE(int(info.st_mode & 07777), 0640);
        QCOMPARE(DateiInhalt(pfad), QByteArray("neu"));
    }

    // Before a save, what saves cut short left behind is removed: the program's temporary files
    // older than a few minutes that no running save holds. Anything else stays.
    void zwischendateienAufraeumen_data() {
        // art chooses how the file is made: "datei" is a plain file, "gesperrt" is a plain file
        // holding a flock, and "verweis" is a dangling link.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("alterSekunden");
        QTest::addColumn<QString>("art"); // datei, gesperrt (a running save holds it), verweis
        QTest::addColumn<bool>("entfernt");
        // alt is one minute past ZwischendateiAlter, so only the age decides for the "fresh" row's
        // 10 seconds.
        const int alt = int(Dateitor::ZwischendateiAlter) + 60;
        // Only a plain, unlocked, old file with exactly this name form is removed: ".ventrel-",
        // ten letters or digits, then ".tmp". Nine characters, a '-' among them, or a different
        // ending keep it.
        QTest::newRow("old, left by a save cut short") << ".ventrel-a1B2c3D4e5.tmp" << alt << "datei" << true;
        QTest::newRow("fresh") << ".ventrel-a1B2c3D4e5.tmp" << 10 << "datei" << false;
        QTest::newRow("old, a save still holds it") << ".ventrel-a1B2c3D4e5.tmp" << alt << "gesperrt" << false;
        QTest::newRow("old, a link of the name") << ".ventrel-a1B2c3D4e5.tmp" << alt << "verweis" << false;
        QTest::newRow("old, another name") << ".ventrel-ausgabe.txt" << alt << "datei" << false;
        QTest::newRow("old, one letter short") << ".ventrel-a1B2c3D4e.tmp" << alt << "datei" << false;
        QTest::newRow("old, not a letter") << ".ventrel-a1B2c3D4e-.tmp" << alt << "datei" << false;
    }

    void zwischendateienAufraeumen() {
        QFETCH(QString, name);
        QFETCH(int, alterSekunden);
        QFETCH(QString, art);
        QFETCH(bool, entfernt);
        // Each row runs twice: once through a save, which must clean up first, and once through
        // the cleanup called on its own.
        for (const bool vorDemSpeichern : {true, false}) {
            QTemporaryDir ziel;
            const QString pfad = ziel.filePath(name);
            const QByteArray datei = QFile::encodeName(pfad);
            if (art == QLatin1String("verweis")) {
                // The link points to the missing name "fehlt", so nothing it names could be
                // removed by following it.
                QVERIFY(QFile::link(QStringLiteral("fehlt"), pfad));
            } else {
                QFile f(pfad);
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write("ein ganzer Satz") > 0);
            }
            // Access and modification times are both set back by alterSekunden.
            // AT_SYMLINK_NOFOLLOW sets the link's own times, not those of its missing target.
            const timespec zeit{::time(nullptr) - alterSekunden, 0};
            const timespec zeiten[2] = {zeit, zeit};
            QCOMPARE(::utimensat(AT_FDCWD, datei.constData(), zeiten, AT_SYMLINK_NOFOLLOW), 0);
            // With O_NOFOLLOW the open fails on the link row and gives -1, hence the check before
            // close. In the other rows the file is held open without a lock, so an open file alone
            // does not protect it.
            const int halter = ::open(datei.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            // The exclusive flock stands in for a running save. The cleanup must leave such a file
            // alone however old it is.
            if (art == QLatin1String("gesperrt"))
                QCOMPARE(::flock(halter, LOCK_EX), 0);

            if (vorDemSpeichern)
                QVERIFY(Speichern(Gelesen(QStringLiteral("juergen_weiss.vtr")), ziel.path() + QLatin1Char('/')).ok());
            else
                Dateitor::ZwischendateienAufraeumen(ziel.path());
            if (halter >= 0)
                ::close(halter);
            struct stat info {};
            // lstat looks at the entry itself, so a link counts as present even though its target
            // is missing.
            QCOMPARE(::lstat(datei.constData(), &info) != 0, entfernt);
        }
    }

    // A missing path gives DateiNichtGefunden. A folder gives KeineGewoehnlicheDatei.
    void ladenFehlschlaege() {
        QTemporaryDir ziel;
        TestDatenSatz satz;
        QCOMPARE(Laden(ziel.path() + QStringLiteral("/fehlt.vtr"), satz).Fehler, int(DateiNichtGefunden));
        QCOMPARE(Laden(ziel.path(), satz).Fehler, int(KeineGewoehnlicheDatei));
    }

    // Deleting a result file: each kind of target and the error number it gives.
    void loeschen_data() {
        // bleibt says whether the target must still exist after the delete.
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("Datei") << QStringLiteral("datei.vtr") << int(KeinFehler) << false;
        QTest::newRow("fehlt") << QStringLiteral("fehlt.vtr") << int(DateiNichtGefunden) << false;
        // A folder is refused with Zugriffsfehler and stays.
        QTest::newRow("Verzeichnis") << QStringLiteral("verzeichnis.vtr") << int(Zugriffsfehler) << true;
        // A dangling link is itself removed without error, even though its target does not exist.
        QTest::newRow("Verweis ins Leere") << QStringLiteral("verweis.vtr") << int(KeinFehler) << false;
        // An empty path is reported like a missing file.
        QTest::newRow("leerer Pfad") << QString() << int(DateiNichtGefunden) << false;
    }

    void loeschen() {
        QFETCH(QString, ziel);
        QFETCH(int, fehler);
        QFETCH(bool, bleibt);
        QTemporaryDir ordner;
        QFile datei(ordner.filePath(QStringLiteral("datei.vtr")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.close();
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("verzeichnis.vtr")));
        // verweis.vtr points at fehlt.vtr, which is never created.
        QVERIFY(
            QFile::link(ordner.filePath(QStringLiteral("fehlt.vtr")), ordner.filePath(QStringLiteral("verweis.vtr"))));
        // The empty row passes a null path instead of the folder's own path.
        const QString pfad = ziel.isEmpty() ? QString() : ordner.filePath(ziel);
        QCOMPARE(Loeschen(pfad).Fehler, fehler);
        if (!ziel.isEmpty())
            QCOMPARE(QFileInfo(pfad).exists() || QFileInfo(pfad).isSymLink(), bleibt);
        // Only the target goes.
        QCOMPARE(QFileInfo::exists(ordner.filePath(QStringLiteral("datei.vtr"))), ziel != QStringLiteral("datei.vtr"));
    }
};

// The macro from KernTestHilfe.h supplies main for this test class.
VENTREL_KERN_TEST_MAIN(TestErgebnisdateiDateien)
#include "tst_ergebnisdatei_dateien.moc"
