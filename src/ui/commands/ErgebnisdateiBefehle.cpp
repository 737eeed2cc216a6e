/*
 * Saves TestDaten under AppPfad and reports the path or the error number. A hint that the save
 * hands back is shown in its own message after the success message.
 */
#include "ui/commands/ErgebnisdateiBefehle.h"

#include "core/record/TestDaten.h"
#include "core/results/Ergebnisdatei.h"
#include "ui/kit/Dienste.h"

#include <QDir>

void ErgebnisdateiSchreiben() {
    QString pfad;
    QString hinweis;
    const Ergebnisdatei::Ergebnis ergebnis = Ergebnisdatei::Speichern(TestDaten, TestDaten.AppPfad, &pfad, &hinweis);
    if (!ergebnis.ok()) {
        MsgBox(QStringLiteral("Beim Abspeichern gab es ein Problem. Fehler Nummer = ") +
               QString::number(ergebnis.Fehler));
        return;
    }
    const QString gezeigt = QDir::toNativeSeparators(pfad);
    PfadMeldung(QStringLiteral("Datei wurde erfolgreich gespeichert unter ") + gezeigt, gezeigt);
    // An empty hint means there is nothing to add, so no second box appears.
    if (!hinweis.isEmpty())
        MsgBox(hinweis);
}
