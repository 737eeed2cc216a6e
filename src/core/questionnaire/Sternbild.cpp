#include "core/questionnaire/Sternbild.h"

#include "core/results/Ergebnisdatei.h"

#include <QFileInfo>

QString SternbildDatei(const QString& datenPfad, const QString& zeichen) {
    if (!Ergebnisdatei::EinfacherName(zeichen))
        return {};
    return datenPfad + zeichen + QStringLiteral(".gif");
}

QStringList SternbildQuellen(const QString& datenPfad, const QString& zeichen) {
    const QString datei = SternbildDatei(datenPfad, zeichen);
    if (datei.isEmpty())
        return {};
    QStringList quellen;
    if (QFileInfo::exists(datei))
        quellen.append(datei);
    quellen.append(QStringLiteral(":/sternzeichen/") + zeichen + QStringLiteral(".gif"));
    return quellen;
}
