/*
 * Plans and then carries out the erasure of one person's files in a folder. Aufstellen walks the
 * folder and lists her result files, links, leftover temporary files of a save and the prints
 * proposed for her. It stamps each with Kennung from lstat, and it keeps files named as hers but
 * unreadable in a separate list. The text functions turn a plan into the lines of the
 * confirmation. Ausfuehren removes the planned entries relative to the opened folder, skips every
 * entry whose stamp changed since planning, and syncs the folder; BerichtTexte reports the
 * outcome. Only entries in the plan are ever removed.
 */
#include "core/history/Loeschen.h"

#include "core/history/Ordnerlauf.h"
#include "core/person/Druckvorschlag.h"
#include "core/person/Personenregel.h"
#include "core/record/Regional.h"
#include "core/results/Dateitor.h"
#include "core/results/Deskriptor.h"
#include "core/results/Ergebnisdatei.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace Loeschen {

namespace {

// Reads the file at `pfad` through the gate (links followed, regular files only).
Ergebnisdatei::Ergebnis SatzLesen(const QString& pfad, TestDatenSatz& satz) {
    // Decoding runs only after a successful read; the result returned is the one of the step that
    // failed, or the decoding's.
    QByteArray daten;
    Ergebnisdatei::Ergebnis ergebnis = Dateitor::Einlesen(pfad, daten);
    if (ergebnis.ok())
        ergebnis = Ergebnisdatei::Dekodieren(daten, satz);
    return ergebnis;
}

// Whether the file at `pfad` is a whole record of the person.
bool SatzDerPerson(const QString& pfad, const QString& vorname, const QString& nachname, Datum geburtstag) {
    TestDatenSatz satz;
    // A file that cannot be read or decoded is never counted as the person's.
    return SatzLesen(pfad, satz).ok() && Personenregel::GleichePerson(satz, vorname, nachname, geburtstag);
}

// A link's target that is a file outside the folder: the erasure does not reach it (a device or
// a folder is no data of the person).
bool AusserhalbDesOrdners(const QString& ziel, const QString& ordner) {
    // QFileInfo follows the path. An empty target, as from a link that leads nowhere, gives false,
    // as does any target that is not a regular file. The target's folder is compared with the
    // canonical folder.
    const QFileInfo info(ziel);
    return !ziel.isEmpty() && info.isFile() && info.path() != ordner;
}

// A temporary file that a save still running holds (locked) is no leftover.
bool VonSpeichernGehalten(const QString& pfad) {
    // O_NOFOLLOW keeps a link from being opened through, and O_NONBLOCK keeps the open from
    // waiting. A file that cannot be opened counts as held, so it is left alone.
    Deskriptor datei(::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return datei.fd() < 0 || Dateitor::VonSpeichernGehalten(datei.fd());
}

} // namespace

// Five 64-bit values make 40 bytes. Device, inode and type identify the entry, and the status time
// changes when the file is written, renamed or gains or loses a name, so any such change gives a
// different stamp.
QByteArray Kennung(const struct stat& info) {
    // Device, inode and type first (24 bytes), then the status time.
    const quint64 werte[] = {quint64(info.st_dev), quint64(info.st_ino), quint64(info.st_mode & S_IFMT),
                             quint64(info.st_ctim.tv_sec), quint64(info.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char*>(werte), sizeof werte);
}

Plan Aufstellen(const QString& verzeichnis, const QString& vorname, const QString& nachname, Datum geburtstag,
                const Verlauf::Fortschritt& fortschritt, bool* abgebrochen) {
    if (abgebrochen != nullptr)
        *abgebrochen = false;
    Plan plan;
    plan.Verzeichnis = verzeichnis;
    plan.Vorname = vorname;
    plan.Nachname = nachname;
    // A birthday below 1 is stored as 0.
    plan.Geburtstag = geburtstag >= 1 ? geburtstag : 0;
    // The canonical form lets AusserhalbDesOrdners compare a target's folder even when the
    // folder's path itself passes through links.
    const QString ordner = QFileInfo(verzeichnis).canonicalFilePath();
    // The reference points into Eintraege and is valid only until the next entry is added.
    const auto aufnehmen = [&](const QString& name, Art art, const struct stat& info) -> Posten& {
        return plan.Eintraege.emplace_back(Posten{name, art, Kennung(info), {}, false, {}});
    };
    const bool ganz = Verlauf::OrdnerDurchgehen(verzeichnis, fortschritt, [&](const QFileInfo& eintrag) {
        const QString name = eintrag.fileName();
        struct stat info {};
        // lstat examines a link itself, not its target; an entry gone meanwhile is skipped.
        if (::lstat(QFile::encodeName(eintrag.filePath()).constData(), &info) != 0)
            return;
        // Whether the entry carries the person's exact file name.
        const bool genau = Personenregel::DateinameDerPerson(name, vorname, nachname);
        if (S_ISLNK(info.st_mode)) {
            // A link is taken when it is named as hers or its target reads as her record. Its
            // stamp is the link's own, and only the link is listed for removal.
            if (genau || SatzDerPerson(eintrag.filePath(), vorname, nachname, plan.Geburtstag)) {
                Posten& posten = aufnehmen(name, Art::Verknuepfung, info);
                posten.Ziel = eintrag.canonicalFilePath();
                posten.ZielAusserhalb = AusserhalbDesOrdners(posten.Ziel, ordner);
            }
            return;
        }
        // Folders, devices and other special entries are never taken.
        if (!S_ISREG(info.st_mode))
            return;
        TestDatenSatz satz;
        const Ergebnisdatei::Ergebnis gelesen = SatzLesen(eintrag.filePath(), satz);
        // Readable files of another person stay. An unreadable file is kept apart, and only when
        // it carries her exact name.
        if (gelesen.ok() && Personenregel::GleichePerson(satz, vorname, nachname, plan.Geburtstag))
            aufnehmen(name, Art::Ergebnisdatei, info);
        else if (!gelesen.ok() && genau)
            plan.Unlesbare.push_back({name,
                                      Art::Unlesbar,
                                      Kennung(info),
                                      {},
                                      false,
                                      Ergebnisdatei::UrsacheText(gelesen.Fehler, gelesen.Zeile)});
    });
    // A cancelled walk yields an empty plan.
    if (!ganz) {
        if (abgebrochen != nullptr)
            *abgebrochen = true;
        return {};
    }
    const QDir dir(verzeichnis);
    // The pattern only narrows the listing; IstZwischendatei decides what counts as a temporary
    // file.
    for (const QString& name :
         dir.entryList({QStringLiteral(".ventrel-*.tmp")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (!Dateitor::IstZwischendatei(name))
            continue;
        const QString pfad = dir.filePath(name);
        struct stat info {};
        // Skipped when the file is gone, is not regular, is still held by a running save, or is
        // not a whole record of the person.
        if (::lstat(QFile::encodeName(pfad).constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
            VonSpeichernGehalten(pfad) || !SatzDerPerson(pfad, vorname, nachname, plan.Geburtstag))
            continue;
        aufnehmen(name, Art::Zwischendatei, info);
    }
    // The prints the program proposed for her in this folder.
    for (const QString& name :
         dir.entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        // Prints are chosen by file name alone; their content is not read. A link named as a print
        // is listed as a link.
        if (!Druckvorschlag::VonPerson(name, vorname, nachname, plan.Geburtstag))
            continue;
        struct stat info {};
        if (::lstat(QFile::encodeName(dir.filePath(name)).constData(), &info) != 0)
            continue;
        if (S_ISREG(info.st_mode)) {
            aufnehmen(name, Art::Ausdruck, info);
        } else if (S_ISLNK(info.st_mode)) {
            Posten& posten = aufnehmen(name, Art::Verknuepfung, info);
            posten.Ziel = QFileInfo(dir.filePath(name)).canonicalFilePath();
            posten.ZielAusserhalb = AusserhalbDesOrdners(posten.Ziel, ordner);
        }
    }
    // Ordered by file name, compared as UTF-16 code units, so the lists shown and removed follow
    // one order.
    std::sort(plan.Eintraege.begin(), plan.Eintraege.end(),
              [](const Posten& a, const Posten& b) { return a.Datei < b.Datei; });
    return plan;
}

// One line per planned entry, in plan order, naming for links whether their target lies outside
// the folder.
QStringList PlanTexte(const Plan& plan) {
    QStringList texte;
    for (const Posten& posten : plan.Eintraege) {
        switch (posten.Typ) {
        case Art::Ergebnisdatei:
            texte << posten.Datei;
            break;
        case Art::Verknuepfung:
            if (posten.ZielAusserhalb)
                texte << posten.Datei + QStringLiteral(" (Verknüpfung auf ") + posten.Ziel +
                             QStringLiteral(" außerhalb des Ordners: nur sie wird entfernt, das Ziel bleibt)");
            else
                texte << posten.Datei + QStringLiteral(" (Verknüpfung: nur sie wird entfernt, nicht ihr Ziel)");
            break;
        case Art::Zwischendatei:
            texte << posten.Datei + QStringLiteral(" (liegen gebliebene Zwischendatei eines Speicherns)");
            break;
        case Art::Ausdruck:
            texte << posten.Datei + QStringLiteral(" (Ausdruck der Person, vom Programm so benannt)");
            break;
        case Art::Unlesbar:
            texte << posten.Datei + QStringLiteral(" (nicht lesbar: ") + posten.Grund + QLatin1Char(')');
            break;
        }
    }
    return texte;
}

QStringList UnlesbarTexte(const Plan& plan) {
    QStringList texte;
    for (const Posten& posten : plan.Unlesbare)
        texte << posten.Datei + QStringLiteral(": ") + posten.Grund;
    return texte;
}

// Unreadable files are named only when they were not chosen for removal. Two of them, a and b,
// give "Es bleiben 2 … gewählt: a, b.". Every link with a target outside the folder adds one
// sentence.
QStringList Verbleibt(const Plan& plan, bool mitUnlesbaren) {
    QStringList saetze;
    if (!mitUnlesbaren && !plan.Unlesbare.empty()) {
        QStringList namen;
        for (const Posten& posten : plan.Unlesbare)
            namen << posten.Datei;
        saetze << (plan.Unlesbare.size() == 1
                       ? QStringLiteral(
                             "Es bleibt 1 nicht lesbare Datei mit dem Namen der Person, da nicht zum Löschen "
                             "gewählt: ")
                       : QStringLiteral(
                             "Es bleiben %1 nicht lesbare Dateien mit dem Namen der Person, da nicht zum Löschen "
                             "gewählt: ")
                             .arg(plan.Unlesbare.size())) +
                      namen.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    for (const Posten& posten : plan.Eintraege)
        if (posten.Typ == Art::Verknuepfung && posten.ZielAusserhalb)
            saetze << QStringLiteral("Das Ziel der Verknüpfung %1 liegt außerhalb des Ordners und bleibt: %2")
                          .arg(posten.Datei, posten.Ziel);
    return saetze;
}

// Counts only Eintraege, never the unreadable files. Three entries of Anna Berger, born
// 12.11.1986, give "3 Dateien von Anna Berger, geb. 12.11.1986, endgültig löschen?".
QString Frage(const Plan& plan) {
    const int anzahl = static_cast<int>(plan.Eintraege.size());
    QString text =
        anzahl == 1 ? QStringLiteral("1 Datei von ") : QString::number(anzahl) + QStringLiteral(" Dateien von ");
    text += (plan.Vorname.trimmed() + QLatin1Char(' ') + plan.Nachname.trimmed()).trimmed();
    if (plan.Geburtstag >= 1)
        text += QStringLiteral(", geb. ") + Regional::KurzDatum(plan.Geburtstag) + QLatin1Char(',');
    return text + QStringLiteral(" endgültig löschen?");
}

QString Unwiderruflich() {
    return QStringLiteral("Das Löschen kann nicht rückgängig gemacht werden.");
}

// Listed error numbers get a short German reason and all others the system's text; the number is
// always appended, so ENOENT gives "nicht mehr vorhanden (Fehler 2)".
QString SystemGrund(int errnoWert) {
    QString text;
    switch (errnoWert) {
    case EACCES:
    case EPERM:
        text = QStringLiteral("keine Berechtigung");
        break;
    case EISDIR:
        text = QStringLiteral("ist ein Ordner");
        break;
    case ENOTEMPTY:
        text = QStringLiteral("Ordner nicht leer");
        break;
    case ENOENT:
        text = QStringLiteral("nicht mehr vorhanden");
        break;
    case EROFS:
        text = QStringLiteral("Datenträger nur lesbar");
        break;
    case EBUSY:
        text = QStringLiteral("wird benutzt");
        break;
    case EIO:
        text = QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
        break;
    case ENOSPC:
        text = QStringLiteral("Datenträger voll");
        break;
    default:
        text = QString::fromLocal8Bit(std::strerror(errnoWert));
        break;
    }
    return text + QStringLiteral(" (Fehler ") + QString::number(errnoWert) + QLatin1Char(')');
}

Bericht Ausfuehren(const Plan& plan, bool mitUnlesbaren) {
    // A copy, so the unreadable files join only when they were chosen.
    std::vector<Posten> posten = plan.Eintraege;
    if (mitUnlesbaren)
        posten.insert(posten.end(), plan.Unlesbare.begin(), plan.Unlesbare.end());
    Bericht bericht;
    // Every later fstatat and unlinkat is relative to this descriptor, so they all reach the same
    // folder even if its path is renamed meanwhile.
    Deskriptor ordner(::open(QFile::encodeName(plan.Verzeichnis).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // When the folder cannot be opened, each entry is reported as not deleted with the same
    // reason, which is also kept as the folder error.
    if (ordner.fd() < 0) {
        const QString grund = SystemGrund(errno);
        for (const Posten& p : posten)
            bericht.NichtGeloescht.push_back({p.Datei, QStringLiteral("Ordner nicht zu öffnen: ") + grund});
        bericht.OrdnerFehler = grund;
        return bericht;
    }
    std::set<std::pair<quint64, quint64>> geloeschteDateien; // device and inode of each entry removed
    for (const Posten& p : posten) {
        const QByteArray name = QFile::encodeName(p.Datei);
        struct stat info {};
        // AT_SYMLINK_NOFOLLOW examines the entry as lstat did during planning, so the stamps
        // compare like with like.
        if (::fstatat(ordner.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            bericht.NichtGeloescht.push_back({p.Datei, SystemGrund(errno)});
            continue;
        }
        // Removing one name of a file with several changes its status time: its other names listed
        // are still the entry listed.
        const bool andererName = geloeschteDateien.contains({quint64(info.st_dev), quint64(info.st_ino)}) &&
                                 Kennung(info).left(24) == p.Stand.left(24);
        // Any other change, including a different file under the same name, leaves the entry
        // untouched.
        if (Kennung(info) != p.Stand && !andererName) {
            bericht.NichtGeloescht.push_back(
                {p.Datei, QStringLiteral("seit der Liste durch etwas anderes ersetzt, darum nicht angerührt")});
            continue;
        }
        // Flag 0 removes a name that is not a folder; a link is removed itself and its target is
        // not followed.
        if (::unlinkat(ordner.fd(), name.constData(), 0) != 0) {
            bericht.NichtGeloescht.push_back({p.Datei, SystemGrund(errno)});
            continue;
        }
        bericht.Geloescht << p.Datei;
        // The inode is recorded only after a successful removal, so a failed one never excuses a
        // later name.
        geloeschteDateien.insert({quint64(info.st_dev), quint64(info.st_ino)});
    }
    // Syncing the folder makes the removals durable; a failure is reported but removes nothing
    // back.
    if (::fsync(ordner.fd()) != 0)
        bericht.OrdnerFehler = SystemGrund(errno);
    return bericht;
}

// The deleted files come first, then those not deleted with their reasons, then the folder error,
// if any.
QStringList BerichtTexte(const Bericht& bericht) {
    QStringList texte;
    for (const QString& datei : bericht.Geloescht)
        texte << QStringLiteral("Gelöscht: ") + datei;
    for (const Fehlschlag& f : bericht.NichtGeloescht)
        texte << QStringLiteral("Nicht gelöscht: ") + f.Datei + QStringLiteral(" – ") + f.Grund;
    if (!bericht.OrdnerFehler.isEmpty())
        texte << QStringLiteral("Der Ordner konnte nicht auf den Datenträger geschrieben werden: ") +
                     bericht.OrdnerFehler;
    return texte;
}

} // namespace Loeschen
