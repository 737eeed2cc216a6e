#include "core/history/Loeschen.h"

#include "core/history/Verlauf.h"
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
#include <sys/stat.h>
#include <unistd.h>

namespace Loeschen {

namespace {

// Whether the file at `pfad`, read through the gate (links followed, regular files only), is a
// whole record of the person.
bool SatzDerPerson(const QString& pfad, const QString& vorname, const QString& nachname, Datum geburtstag) {
    QByteArray daten;
    TestDatenSatz satz;
    return Dateitor::Einlesen(pfad, daten).ok() && Ergebnisdatei::Dekodieren(daten, satz).ok() &&
           Verlauf::GleichePerson(satz, vorname, nachname, geburtstag);
}

// A temporary file that a save still running holds (locked) is no leftover.
bool VonSpeichernGehalten(const QString& pfad) {
    Deskriptor datei(::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return datei.fd() < 0 || Dateitor::VonSpeichernGehalten(datei.fd());
}

} // namespace

QByteArray Kennung(const struct stat& info) {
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
    plan.Geburtstag = geburtstag >= 1 ? geburtstag : 0;
    const auto aufnehmen = [&](const QString& name, Art art, const struct stat& info) {
        plan.Eintraege.push_back({name, art, Kennung(info)});
    };
    const bool ganz = Verlauf::OrdnerDurchgehen(verzeichnis, fortschritt, [&](const QFileInfo& eintrag) {
        const QString name = eintrag.fileName();
        struct stat info {};
        if (::lstat(QFile::encodeName(eintrag.filePath()).constData(), &info) != 0)
            return;
        if (S_ISLNK(info.st_mode)) {
            if (Verlauf::GenauDerPerson(name, vorname, nachname) ||
                SatzDerPerson(eintrag.filePath(), vorname, nachname, plan.Geburtstag))
                aufnehmen(name, Art::Verknuepfung, info);
        } else if (S_ISREG(info.st_mode) && SatzDerPerson(eintrag.filePath(), vorname, nachname, plan.Geburtstag)) {
            aufnehmen(name, Art::Ergebnisdatei, info);
        }
    });
    if (!ganz) {
        if (abgebrochen != nullptr)
            *abgebrochen = true;
        return {};
    }
    const QDir dir(verzeichnis);
    for (const QString& name :
         dir.entryList({QStringLiteral(".ventrel-*.tmp")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (!Dateitor::IstZwischendatei(name))
            continue;
        const QString pfad = dir.filePath(name);
        struct stat info {};
        if (::lstat(QFile::encodeName(pfad).constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
            VonSpeichernGehalten(pfad) || !SatzDerPerson(pfad, vorname, nachname, plan.Geburtstag))
            continue;
        aufnehmen(name, Art::Zwischendatei, info);
    }
    return plan;
}

QStringList PlanTexte(const Plan& plan) {
    QStringList texte;
    for (const Posten& posten : plan.Eintraege) {
        switch (posten.Typ) {
        case Art::Ergebnisdatei:
            texte << posten.Datei;
            break;
        case Art::Verknuepfung:
            texte << posten.Datei + QStringLiteral(" (Verknüpfung: nur sie wird entfernt, nicht ihr Ziel)");
            break;
        case Art::Zwischendatei:
            texte << posten.Datei + QStringLiteral(" (liegen gebliebene Zwischendatei eines Speicherns)");
            break;
        }
    }
    return texte;
}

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

Bericht Ausfuehren(const Plan& plan) {
    Bericht bericht;
    Deskriptor ordner(::open(QFile::encodeName(plan.Verzeichnis).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (ordner.fd() < 0) {
        const QString grund = SystemGrund(errno);
        for (const Posten& posten : plan.Eintraege)
            bericht.NichtGeloescht.push_back({posten.Datei, QStringLiteral("Ordner nicht zu öffnen: ") + grund});
        bericht.OrdnerFehler = grund;
        return bericht;
    }
    for (const Posten& posten : plan.Eintraege) {
        const QByteArray name = QFile::encodeName(posten.Datei);
        struct stat info {};
        if (::fstatat(ordner.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            bericht.NichtGeloescht.push_back({posten.Datei, SystemGrund(errno)});
            continue;
        }
        if (Kennung(info) != posten.Stand) {
            bericht.NichtGeloescht.push_back(
                {posten.Datei, QStringLiteral("seit der Liste durch etwas anderes ersetzt, darum nicht angerührt")});
            continue;
        }
        if (::unlinkat(ordner.fd(), name.constData(), 0) != 0) {
            bericht.NichtGeloescht.push_back({posten.Datei, SystemGrund(errno)});
            continue;
        }
        bericht.Geloescht << posten.Datei;
    }
    if (::fsync(ordner.fd()) != 0)
        bericht.OrdnerFehler = SystemGrund(errno);
    return bericht;
}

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
