#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// Runs a program as a child process under a time guard and reports how it ended and how much
// memory it took at its peak. A child that does not end in time is killed with its whole process
// group, so a hang fails the test instead of stalling it.
struct ProzessAufruf {
    QStringList Befehl;               // the program, then its arguments
    QString Verzeichnis;              // working directory; empty: the test's own
    bool VerzeichnisLoeschen = false; // the working directory is removed once the child is in it
    QMap<QString, QString> Umgebung;  // variables set (or replaced) for the child
    QStringList OhneUmgebung;         // variables removed for the child
    int Sekunden = 60;                // the time guard
    // Run as root, the child drops the rights to read and search anything regardless of
    // permissions, so a file without read permission is unreadable to it as to anyone else.
    bool OhneRootLeserechte = false;
    // RLIMIT_FSIZE in bytes, -1: none. SIGXFSZ is at its default, so a program that does not ignore
    // it itself is ended by a write past the limit.
    qint64 DateiGrenze = -1;
    mode_t Umask = 022;
};

struct ProzessLauf {
    bool Gestartet = false;
    bool Gehangen = false;     // killed by the time guard
    bool RechteFehlen = false; // OhneRootLeserechte asked but the rights could not be dropped here
    int Code = -1;             // exit code; -1 when it ended by a signal
    int Signal = 0;
    long SpitzeKiB = 0; // peak resident memory
    QString Ausgabe;
    QString Fehler;
};

ProzessLauf Ausfuehren(const ProzessAufruf& aufruf);

// A readable account of a run for failure messages: exit code or signal, hang, standard error.
QString Beschreibung(const ProzessLauf& lauf);

// The program's own lines of a child's standard error (Qt may add notes of its own).
QStringList ProgrammZeilen(const QString& fehler);
