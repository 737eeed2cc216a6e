#include "core/record/Regional.h"

#include <QRegularExpression>

#include <array>
#include <charconv>

namespace Regional {

void Einrichten() {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

QLocale Gebietsschema() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

namespace {

QString VierstelligesJahr(QString format) {
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The test date is part of the result file's name, so its text must not hold a path separator.
bool TaugtFuerDateinamen(const QLocale& locale, const QString& format) {
    const QString probe = locale.toString(QDate(2024, 12, 31), format);
    return !probe.isEmpty() && !probe.contains(QLatin1Char('/')) && !probe.contains(QLatin1Char('\\'));
}

} // namespace

QString KurzDatumFormat() {
    const QLocale locale = Gebietsschema();
    const QString format = VierstelligesJahr(locale.dateFormat(QLocale::ShortFormat));
    if (TaugtFuerDateinamen(locale, format))
        return format;
    // Slashes (en_US, en_GB, fr_FR …) would make every save fail: such settings write, show and
    // read the German short date, as a system without regional settings does.
    return VierstelligesJahr(QLocale(QLocale::German, QLocale::Germany).dateFormat(QLocale::ShortFormat));
}

QString KurzDatum(Datum datum) {
    if (datum == 0)
        return QStringLiteral("00:00:00");
    return Gebietsschema().toString(TagAus(datum), KurzDatumFormat());
}

std::optional<Datum> DatumLesen(const QString& text, Datum heute) {
    static const QRegularExpression muster(QStringLiteral("^([0-9]{1,2})[./]([0-9]{1,2})[./]([0-9]{4}|[0-9]{2})$"));
    const QRegularExpressionMatch treffer = muster.match(text);
    if (!treffer.hasMatch())
        return std::nullopt;
    const int tag = treffer.captured(1).toInt();
    const int monat = treffer.captured(2).toInt();
    const QString jahrText = treffer.captured(3);
    const int jahr = jahrText.toInt();

    if (jahrText.size() == 4) {
        const QDate datum(jahr, monat, tag);
        if (!datum.isValid())
            return std::nullopt;
        return DatumAus(datum);
    }

    // Two digits: the latest year ending in them whose date exists and is not after today.
    const int diesesJahr = TagAus(heute).year();
    for (int kandidat = diesesJahr - (((diesesJahr - jahr) % 100) + 100) % 100; kandidat >= 1; kandidat -= 100) {
        const QDate datum(kandidat, monat, tag);
        if (datum.isValid() && DatumAus(datum) <= heute)
            return DatumAus(datum);
    }
    return std::nullopt;
}

std::optional<Datum> TextZuDatum(const QString& text, Datum heute) {
    const QString t = text.trimmed();
    if (t == QLatin1String("00:00:00"))
        return Datum{0};
    const QDate tag = Gebietsschema().toDate(t, KurzDatumFormat());
    if (tag.isValid())
        return DatumAus(tag);
    return DatumLesen(t, heute);
}

std::optional<Datum> TextZuDatum(const QString& text) {
    return TextZuDatum(text, Heute());
}

namespace {

template <typename Zahl> QString KuerzesteForm(Zahl wert) {
    // Room for every finite value written out in full: 309 digits before the point of the largest
    // double, 324 places after it for the smallest.
    std::array<char, 400> puffer{};
    const auto ergebnis = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed);
    QString text = QString::fromLatin1(puffer.data(), ergebnis.ptr - puffer.data());
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('.'), Gebietsschema().decimalPoint());
}

} // namespace

QString ZahlText(double wert) {
    return KuerzesteForm(wert);
}

QString ZahlText(float wert) {
    return KuerzesteForm(wert);
}

QString Format00(double wert) {
    return Gebietsschema().toString(wert, 'f', 2);
}

std::optional<double> TextZuZahl(const QString& text) {
    bool ok = false;
    const double wert = Gebietsschema().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return wert;
}

} // namespace Regional
