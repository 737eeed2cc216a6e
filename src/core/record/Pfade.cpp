/*
 * Adds or strips the trailing '/' of directory paths. PfadMitTrenner works in Qt's '/' form and
 * converts back to native separators.
 */
#include "core/record/Pfade.h"

#include <QDir>

QString MitTrenner(const QString& pfad) {
    if (pfad.endsWith(QLatin1Char('/')))
        return pfad;
    return pfad + QLatin1Char('/');
}

QString OhneTrenner(const QString& pfad) {
    QString ergebnis = QDir::cleanPath(pfad);
    while (ergebnis.size() > 1 && ergebnis.endsWith(QLatin1Char('/')))
        ergebnis.chop(1);
    return ergebnis;
}

QString PfadMitTrenner(const QString& pfad) {
    return QDir::toNativeSeparators(MitTrenner(QDir::fromNativeSeparators(pfad)));
}
