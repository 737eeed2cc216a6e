/*
 * Maps calendar days to Datum day counts from 30.12.1899 and back, and gives today from the system
 * clock unless a day is pinned.
 */
#include "core/record/Datum.h"

#include <cmath>

QDate NullDatumTag() {
    return QDate(1899, 12, 30);
}

Datum DatumAus(const QDate& tag) {
    return static_cast<Datum>(NullDatumTag().daysTo(tag));
}

QDate TagAus(Datum datum) {
    return NullDatumTag().addDays(static_cast<qint64>(std::floor(datum)));
}

namespace {
QDate& FesterTag() {
    static QDate tag;
    return tag;
}
} // namespace

Datum Heute() {
    const QDate& fest = FesterTag();
    return DatumAus(fest.isValid() ? fest : QDate::currentDate());
}

void HeuteSetzen(const QDate& tag) {
    FesterTag() = tag;
}
