/*
 * Saves TestDaten as a result file under AppPfad. On failure only the error number is shown;
 * otherwise the saved path is shown with the platform's separators.
 */
#include "results/ErgebnisdateiBefehle.h"

#include "frame/Dienste.h"
#include "frame/TestDaten.h"
#include "results/Ergebnisdatei.h"

#include <QDir>

void ErgebnisdateiSchreiben() {
    QString pfad;
    const Ergebnisdatei::Ergebnis ergebnis = Ergebnisdatei::Speichern(TestDaten, TestDaten.AppPfad, &pfad);
    if (!ergebnis.ok()) {
        MsgBox(QStringLiteral("Beim Abspeichern gab es ein Problem. Fehler Nummer = ") +
               QString::number(ergebnis.Fehler));
        return;
    }
    // The same native text is both shown in the message and passed on separately to PfadMeldung.
    const QString gezeigt = QDir::toNativeSeparators(pfad);
    PfadMeldung(QStringLiteral("Datei wurde erfolgreich gespeichert unter ") + gezeigt, gezeigt);
}
