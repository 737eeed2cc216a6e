#include "core/results/Ergebnisdatei.h"

#include "core/person/Personenregel.h"
#include "core/record/Regional.h"
#include "core/results/Dateitor.h"
#include "core/results/Textkodierung.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cfloat>
#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <vector>

namespace Ergebnisdatei {

namespace {

const char* const CodePage = "windows-1252";
constexpr int DateinameMaxBytes = 255;

// ---- Writing -------------------------------------------------------------------------------------

// The values of one record as the 502 texts of its lines.
class ZeilenSammler {
public:
    ZeilenSammler() { m_zeilen.reserve(Zeilenzahl); }

    void Text(const QString& text) { m_zeilen.push_back(text); }

    void DatumText(Datum datum) { m_zeilen.push_back(Regional::KurzDatum(datum)); }

    // The sign takes the place of the leading blank; positive numbers get a blank there.
    template <typename Zahl> void Nummer(Zahl wert) {
        const QString text = Regional::ZahlText(wert);
        if (text.startsWith(QLatin1Char('-')))
            m_zeilen.push_back(text + QLatin1Char(' '));
        else
            m_zeilen.push_back(QLatin1Char(' ') + text + QLatin1Char(' '));
    }

    const std::vector<QString>& Zeilen() const { return m_zeilen; }

private:
    std::vector<QString> m_zeilen;
};

std::vector<QString> SatzZeilen(const TestDatenSatz& satz) {
    ZeilenSammler z;
    z.Text(satz.Vorname);
    z.Text(satz.Nachname);
    z.DatumText(satz.Geburtstag);
    z.Nummer(satz.Alter);
    z.Text(satz.Sternzeichen);
    z.DatumText(satz.TestDatum);
    for (int i = 1; i < Zeilen; ++i) {
        z.Text(satz.BluetenNamen[i]);
        for (int spalte = 0; spalte < PunkteSpalten; ++spalte)
            z.Nummer(static_cast<double>(satz.Punkte[i][spalte]));
        for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe)
            z.Text(satz.Antworten[i][gruppe]);
        z.Nummer(static_cast<double>(satz.BluetenSumme[i]));
    }
    z.Nummer(static_cast<double>(satz.MaxWert));
    z.Nummer(satz.TestSumme);
    return z.Zeilen();
}

// Whether Windows-1252 bytes would read back as other text: they begin with a UTF-8 byte-order
// mark or are valid UTF-8 holding a multi-byte sequence (a record read from Windows-1252 whose
// letters form one, "Ã¼").
bool LiestSichAnders(QByteArrayView bytes) {
    const Textkodierung::Lesart lesart = Textkodierung::Erkennen(bytes);
    return lesart.Utf8 || lesart.Anfang != 0;
}

// A line break inside a value would shift every following line of the record.
bool HatZeilenumbruch(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// ---- Reading -------------------------------------------------------------------------------------

bool IstLeerzeichen(char c) {
    return c == ' ' || c == '\t';
}

// Reads lines and typed values one after the other. The first failure sticks: later reads do
// nothing and return a neutral value, so a record can be read straight through and checked once.
class Leser {
public:
    // A leading byte-order mark is passed over; the text is read as Textkodierung tells.
    explicit Leser(const QByteArray& daten, Textkodierung::Lesart lesart)
        : m_daten(daten), m_pos(lesart.Anfang), m_utf8(lesart.Utf8), m_dekoder(Textkodierung::Dekoder(lesart)) {
        m_zahlen = Regional::Gebietsschema();
        m_zahlen.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    }

    int Fehler = KeinFehler;
    int FehlerZeile = 0;

    bool DekoderGueltig() const { return m_dekoder.isValid(); }

    // True when nothing but blanks and line ends remains.
    bool RestLeer() const {
        for (qsizetype i = m_pos; i < m_daten.size(); ++i) {
            const char c = m_daten.at(i);
            if (!IstLeerzeichen(c) && c != '\r' && c != '\n')
                return false;
        }
        return true;
    }

    // The number of lines read so far, over every record of the file.
    int GeleseneZeilen() const { return m_zeile; }

    QString Text() {
        QByteArrayView zeile;
        if (!Zeile(zeile))
            return {};
        QString text = m_dekoder.decode(zeile);
        // A byte-order mark inside UTF-8 text (a second record's, or an editor's) is a mark, not a
        // letter: kept, it would hide in a name and could never be written back.
        if (m_utf8)
            text.remove(QChar(QChar::ByteOrderMark));
        return text;
    }

    Datum DatumWert() {
        const QString text = Text();
        if (Fehler != KeinFehler)
            return 0;
        const std::optional<Datum> datum = Regional::TextZuDatum(text);
        if (!datum) {
            Scheitern(Typenkonflikt, m_zeile);
            return 0;
        }
        return *datum;
    }

    double Zahl() {
        const QString text = Text();
        if (Fehler != KeinFehler)
            return 0;
        bool ok = false;
        const double wert = m_zahlen.toDouble(text.trimmed(), &ok);
        // A number too large for a double is an overflow, not a text that is no number.
        if (!ok && std::isinf(wert)) {
            Scheitern(Ueberlauf, m_zeile);
            return 0;
        }
        if (!ok || std::isnan(wert)) {
            Scheitern(Typenkonflikt, m_zeile);
            return 0;
        }
        if (std::isinf(wert)) {
            Scheitern(Ueberlauf, m_zeile);
            return 0;
        }
        return wert;
    }

    // A whole number of the field's type: a fraction rounds as the type conversion does (half to
    // even), then the value must lie in [min, max].
    template <typename Typ> Typ Ganzzahl(long min, long max) {
        const double wert = std::nearbyint(Zahl());
        if (Fehler != KeinFehler)
            return 0;
        if (wert < static_cast<double>(min) || wert > static_cast<double>(max)) {
            Scheitern(Ueberlauf, m_zeile);
            return 0;
        }
        return static_cast<Typ>(wert);
    }

    float Einfach() {
        const double wert = Zahl();
        if (Fehler != KeinFehler)
            return 0;
        if (std::fabs(wert) > static_cast<double>(FLT_MAX)) {
            Scheitern(Ueberlauf, m_zeile);
            return 0;
        }
        return static_cast<float>(wert);
    }

    // A value read earlier on line `zeile` that the lines after it showed impossible.
    void Ablehnen(int fehler, int zeile) { Scheitern(fehler, zeile); }

private:
    // The next line without its end (CR LF, a lone LF or a lone CR). A last line without an end
    // counts; the end of the bytes is a failure.
    bool Zeile(QByteArrayView& zeile) {
        if (Fehler != KeinFehler)
            return false;
        if (m_pos >= m_daten.size()) {
            Scheitern(EingabeHinterDateiende, m_zeile + 1);
            return false;
        }
        ++m_zeile;
        const char* anfang = m_daten.constData() + m_pos;
        const qsizetype rest = m_daten.size() - m_pos;
        qsizetype laenge = 0;
        while (laenge < rest && anfang[laenge] != '\r' && anfang[laenge] != '\n')
            ++laenge;
        zeile = QByteArrayView(anfang, laenge);
        m_pos += laenge;
        if (laenge < rest) {
            // CR LF counts as one line end; a lone CR or LF as one too.
            if (anfang[laenge] == '\r' && laenge + 1 < rest && anfang[laenge + 1] == '\n')
                m_pos += 2;
            else
                m_pos += 1;
        }
        return true;
    }

    void Scheitern(int fehler, int zeile) {
        if (Fehler != KeinFehler)
            return;
        Fehler = fehler;
        FehlerZeile = zeile;
    }

    const QByteArray& m_daten;
    qsizetype m_pos;
    bool m_utf8;
    int m_zeile = 0;
    QStringDecoder m_dekoder;
    QLocale m_zahlen;
};

// The ranges of values no test can hold: nobody is tested before 1900, born after the test or
// older than 150 years, and the test sum adds at most 38 essence totals.
constexpr float AlterMax = 150;
constexpr double TestSummeMax = double(AnzahlBlueten) * std::numeric_limits<std::int16_t>::max();

Datum ErsterTag() {
    return DatumAus(QDate(1900, 1, 1));
}

// Whether a date read from a file is the zero date ("no date") or a day from 1900 on.
bool DatumDenkbar(Datum datum) {
    return datum == 0 || datum >= ErsterTag();
}

void SatzLesen(Leser& l, TestDatenSatz& s) {
    const int anfang = l.GeleseneZeilen();
    s.Vorname = l.Text();
    s.Nachname = l.Text();
    s.Geburtstag = l.DatumWert();
    s.GeburtstagDatei = s.Geburtstag;
    s.Alter = l.Einfach();
    s.Alter = static_cast<float>(std::round(static_cast<double>(s.Alter) * 100.0) / 100.0);
    s.Sternzeichen = l.Text();
    s.TestDatum = l.DatumWert();
    // Checked once the test date is known, each failure named by its own line; the birthday is
    // held against the test date only when that is a possible one.
    if (!DatumDenkbar(s.TestDatum))
        l.Ablehnen(Typenkonflikt, anfang + 6);
    if (!DatumDenkbar(s.Geburtstag) || (s.Geburtstag != 0 && s.TestDatum != 0 && s.Geburtstag > s.TestDatum))
        l.Ablehnen(Typenkonflikt, anfang + 3);
    if (!(s.Alter >= 0 && s.Alter <= AlterMax))
        l.Ablehnen(Ueberlauf, anfang + 4);
    for (int i = 1; i < Zeilen; ++i) {
        s.BluetenNamen[i] = l.Text();
        s.Punkte[i][0] = l.Ganzzahl<std::uint16_t>(0, PunkteMaxPsycho);
        for (int spalte = 1; spalte < PunkteSpalten; ++spalte)
            s.Punkte[i][spalte] = l.Ganzzahl<std::uint16_t>(0, PunkteMax);
        for (int gruppe = 0; gruppe <= LetzteGruppe; ++gruppe)
            s.Antworten[i][gruppe] = l.Text();
        s.BluetenSumme[i] = l.Ganzzahl<std::int16_t>(std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max());
    }
    s.MaxWert =
        l.Ganzzahl<std::int16_t>(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    s.TestSumme = l.Zahl();
    if (std::fabs(s.TestSumme) > TestSummeMax)
        l.Ablehnen(Ueberlauf, l.GeleseneZeilen());
}

} // namespace

QString Ursache(int fehler) {
    switch (fehler) {
    case KeinFehler:
        return {};
    case UngueltigesArgument:
        return QStringLiteral("Text nicht darstellbar");
    case Ueberlauf:
    case Typenkonflikt:
    case EingabeHinterDateiende:
        return QStringLiteral("fehlerhaft");
    case ZuGross:
        return QStringLiteral("zu groß");
    case DateinameUngueltig:
        return QStringLiteral("ungültiger Dateiname");
    case DateiNichtGefunden:
        return QStringLiteral("nicht vorhanden");
    case KeineGewoehnlicheDatei:
        return QStringLiteral("keine gewöhnliche Datei");
    case Geraetefehler:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
    case DatentraegerVoll:
        return QStringLiteral("Datenträger voll");
    case KeineLeseberechtigung:
        return QStringLiteral("nicht lesbar");
    case VerweisInsLeere:
        return QStringLiteral("Verweis ins Leere");
    default:
        return QStringLiteral("Zugriffsfehler");
    }
}

QString UrsacheText(int fehler, int zeile) {
    QString text = Ursache(fehler) + QStringLiteral(", Fehler Nummer = ") + QString::number(fehler);
    if (zeile > 0)
        text += QStringLiteral(", Zeile ") + QString::number(zeile);
    return text;
}

Ergebnis Kodieren(const TestDatenSatz& satz, QByteArray& ziel) {
    ziel.clear();
    const std::vector<QString> zeilen = SatzZeilen(satz);
    QStringEncoder kodierer(CodePage);
    if (!kodierer.isValid())
        return {UngueltigesArgument, 0};
    QString text;
    qsizetype laenge = 0;
    for (const QString& zeile : zeilen)
        laenge += zeile.size() + 2;
    text.reserve(laenge);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (HatZeilenumbruch(zeilen[i]))
            return {UngueltigesArgument, static_cast<int>(i) + 1};
        text += zeilen[i];
        text += QLatin1String("\r\n");
    }
    QByteArray bytes = kodierer.encode(text);
    const bool haelt = !kodierer.hasError();
    if (!haelt && !satz.Utf8Datei) {
        // Name the first line the code page cannot hold.
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            QStringEncoder pruefer(CodePage);
            // The encoding runs when its result is taken.
            const QByteArray probe = pruefer.encode(zeilen[i]);
            if (pruefer.hasError())
                return {UngueltigesArgument, static_cast<int>(i) + 1};
        }
        return {UngueltigesArgument, 0};
    }
    // Read from UTF-8 with letters Windows-1252 has not ("Dvořák"), or text whose Windows-1252
    // bytes would read back as other text (as UTF-8, or after a byte-order mark): UTF-8, which reads
    // back as it was written, as such text always holds a letter beyond ASCII.
    if (!haelt || LiestSichAnders(bytes))
        bytes = text.toUtf8();
    ziel = std::move(bytes);
    return {};
}

Ergebnis Dekodieren(const QByteArray& daten, TestDatenSatz& satz) {
    const Textkodierung::Lesart lesart = Textkodierung::Erkennen(daten);
    Leser leser(daten, lesart);
    if (!leser.DekoderGueltig())
        return {Zugriffsfehler, 0};
    if (leser.RestLeer())
        return {EingabeHinterDateiende, 1};
    TestDatenSatz neu = satz;
    do {
        SatzLesen(leser, neu);
        if (leser.Fehler != KeinFehler)
            return {leser.Fehler, leser.FehlerZeile};
    } while (!leser.RestLeer());
    neu.Utf8Datei = lesart.Utf8;
    satz = std::move(neu);
    return {};
}

QString DateiName(const TestDatenSatz& satz) {
    return Personenregel::DateiName(satz);
}

namespace {

// Namesakes of one test day are numbered "(2)" to "(999)"; more is no practice's folder.
constexpr int HoechsteNummer = 999;

// The name the record is saved under: the first of the day's names ("AnnaBerger 12.11.2026.vtr",
// then "… (2).vtr" …) that does not hold another person's test. Only a regular file whose record
// reads whole as someone else's (a namesake: another birthday, or one of the two without) is passed
// over; what stands at the name otherwise is replaced as before: the same person's test of the day,
// a file that cannot be read, a link (never its target). Empty when every name is taken.
QString NameZumSpeichern(const TestDatenSatz& satz, const QString& verzeichnis) {
    for (int nummer = 1; nummer <= HoechsteNummer; ++nummer) {
        const QString name = Personenregel::DateiName(satz, nummer);
        if (!EinfacherName(name))
            return name; // too long with its number: refused by the caller
        const QString voll = verzeichnis + name;
        struct stat info {};
        if (::lstat(QFile::encodeName(voll).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            return name;
        TestDatenSatz dort;
        if (!Laden(voll, dort).ok() || Personenregel::GleichePerson(dort, satz.Vorname, satz.Nachname, satz.Geburtstag))
            return name;
    }
    return {};
}

} // namespace

bool EinfacherName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    return QFile::encodeName(name).size() <= DateinameMaxBytes;
}

Ergebnis Speichern(const TestDatenSatz& satz, const QString& verzeichnis, QString* pfad, QString* hinweis) {
    QString name = DateiName(satz);
    if (pfad != nullptr)
        *pfad = verzeichnis + name;
    if (!EinfacherName(name))
        return {DateinameUngueltig, 0};

    QByteArray bytes;
    const Ergebnis kodiert = Kodieren(satz, bytes);
    if (!kodiert.ok())
        return kodiert;
    name = NameZumSpeichern(satz, verzeichnis);
    if (!EinfacherName(name))
        return {name.isEmpty() ? Zugriffsfehler : DateinameUngueltig, 0};
    if (pfad != nullptr)
        *pfad = verzeichnis + name;
    return Dateitor::Ablegen(verzeichnis + name, bytes, hinweis);
}

Ergebnis Laden(const QString& pfad, TestDatenSatz& satz) {
    QByteArray daten;
    const Ergebnis gelesen = Dateitor::Einlesen(pfad, daten);
    if (!gelesen.ok())
        return gelesen;
    return Dekodieren(daten, satz);
}

Ergebnis Loeschen(const QString& pfad) {
    const QFileInfo info(pfad);
    // A dangling link is there to be deleted.
    if (!info.exists() && !info.isSymLink())
        return {DateiNichtGefunden, 0};
    if (info.isDir() || !QFile::remove(pfad))
        return {Zugriffsfehler, 0};
    return {};
}

} // namespace Ergebnisdatei
