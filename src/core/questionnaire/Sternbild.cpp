#include "core/questionnaire/Sternbild.h"

#include "core/results/Dateitor.h"
#include "core/results/Ergebnisdatei.h"

QString SternbildDatei(const QString& datenPfad, const QString& zeichen) {
    if (!Ergebnisdatei::EinfacherName(zeichen))
        return {};
    return datenPfad + zeichen + QStringLiteral(".gif");
}

QByteArray SternbildDateiLesen(const QString& datenPfad, const QString& zeichen) {
    const QString datei = SternbildDatei(datenPfad, zeichen);
    QByteArray daten;
    if (!datei.isEmpty())
        Dateitor::Einlesen(datei, daten, SternbildHoechstgroesse);
    return daten;
}

QString SternbildEingebaut(const QString& zeichen) {
    if (!Ergebnisdatei::EinfacherName(zeichen))
        return {};
    return QStringLiteral(":/sternzeichen/") + zeichen + QStringLiteral(".gif");
}
