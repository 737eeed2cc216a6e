#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>

// The three lists of a file dialog: drives, directories, files. On this system a "drive" is the
// root of a mounted volume; "/" comes first.

// Drive list: the root paths of the mounted volumes that are ready.
class Laufwerksliste : public QComboBox {
    Q_OBJECT

public:
    explicit Laufwerksliste(QWidget* parent = nullptr);

    // Reads the mounted volumes again; keeps the choice when it is still there.
    void Fuellen();
    // The root path of the chosen drive.
    QString Laufwerk() const;
    // Chooses the drive with this root path (or the one holding this path); false when none.
    bool LaufwerkSetzen(const QString& pfad);

    // The root path of the volume that holds `pfad`.
    static QString WurzelVon(const QString& pfad);
};

// Directory list: the chain from the root down to the current directory, then its subdirectories.
// Double-click or Enter on an entry makes it the current directory; Change follows every change of
// the path, also when it is set from the program.
class Verzeichnisliste : public QListWidget {
    Q_OBJECT

public:
    explicit Verzeichnisliste(QWidget* parent = nullptr);

    // The current directory in its own letter case, without trailing separator ("/" for the root).
    QString Pfad() const { return m_pfad; }
    // Makes `pfad` the current directory and emits Change. False (and nothing changes) when it is
    // no readable directory.
    bool PfadSetzen(const QString& pfad);
    // The same without Change: the starting directory of a list.
    bool PfadVorgeben(const QString& pfad);

Q_SIGNALS:
    void Change();

private:
    bool Uebernehmen(const QString& pfad);
    void Eintrag_Aktiviert(QListWidgetItem* eintrag);

    QString m_pfad;
};

// File list: the names in one directory that match a pattern, sorted by name.
class Dateiliste : public QListWidget {
    Q_OBJECT

public:
    explicit Dateiliste(const QString& muster, QWidget* parent = nullptr);

    // The directory of the list, ending in a separator.
    QString Verzeichnis() const { return m_verzeichnis; }
    void VerzeichnisSetzen(const QString& verzeichnis);
    // Reads the directory again; a selected name that is still there stays selected.
    void Aktualisieren();
    // The selected file name; empty when none is selected.
    QString Dateiname() const;

Q_SIGNALS:
    // A file name was chosen by the user (mouse or keys), not by a refresh.
    void Click();
    // A double-click on a name, or Enter on the chosen one.
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QString m_verzeichnis;
    QString m_muster;
    bool m_fuellt = false;
};
