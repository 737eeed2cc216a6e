/*
 * Formats and parses dates and numbers with QLocale's default locale, which Einrichten sets to
 * German (Germany) when the system reports the C locale. Every function goes through
 * Gebietsschema, so no formatted number carries group separators. The zero date has its own fixed
 * text in both directions, and numbers use the shortest digits that read back to the same value.
 */
#include "frame/Regional.h"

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

QString KurzDatumFormat() {
    QString format = Gebietsschema().dateFormat(QLocale::ShortFormat);
    // Forces four-digit years: a short format with "yy" gets "yyyy", and one that already holds
    // "yyyy" is left as it is.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString KurzDatum(Datum datum) {
    // The zero date is shown as this fixed text, and TextZuDatum reads the same text back as 0.
    if (datum == 0)
        return QStringLiteral("00:00:00");
    return Gebietsschema().toString(TagAus(datum), KurzDatumFormat());
}

std::optional<Datum> TextZuDatum(const QString& text) {
    const QString t = text.trimmed();
    if (t == QLatin1String("00:00:00"))
        return Datum{0};
    const QLocale locale = Gebietsschema();
    // The four-digit-year format is tried first, then the locale's own short format, so a year
    // typed with two digits also parses. Text matching neither gives no value.
    for (const QString& format : {KurzDatumFormat(), locale.dateFormat(QLocale::ShortFormat)}) {
        const QDate tag = locale.toDate(t, format);
        if (tag.isValid())
            return DatumAus(tag);
    }
    return std::nullopt;
}

namespace {

template <typename Zahl> QString KuerzesteForm(Zahl wert) {
    std::array<char, 64> puffer{};
    // Fixed notation without a precision gives the shortest digits that read back to the same
    // value. For example, 0.1 gives "0.1" and 2.0 gives "2"; the point is then swapped for the
    // locale's decimal point.
    const auto ergebnis = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed);
    QString text = QString::fromLatin1(puffer.data(), ergebnis.ptr - puffer.data());
    // Negative zero would otherwise print a minus sign.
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
    // Always two rounded decimals in the locale's form, with no group separator. In German,
    // 1234.567 gives "1234,57".
    return Gebietsschema().toString(wert, 'f', 2);
}

std::optional<double> TextZuZahl(const QString& text) {
    bool ok = false;
    // Surrounding blanks are ignored; an empty or malformed text gives no value.
    const double wert = Gebietsschema().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return wert;
}

} // namespace Regional
