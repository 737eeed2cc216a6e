// A seeded random walk through the whole program: clicks, keys, typing, focus changes, message
// box answers, timer ticks and closing windows, across whatever screens are visible, with the
// record's invariants checked after every single event.
//
//   VENTREL_WEG_SAAT      seed of the walk (default 20240305)
//   VENTREL_WEG_SCHRITTE  number of events (default 3000)
//
// On a failure the seed, the event index and the last events are printed; running the test again
// with the same seed and at least as many events replays the walk exactly: nothing depends on the
// clock, timers only tick when the walk calls their tick handler.

#include "TestHilfe.h"

#include "app/Main.h"
#include "app/VerlaufStart.h"
#include "core/questionnaire/AntwortTabelle.h"
#include "core/record/TestDaten.h"
#include "core/results/Auswertung.h"
#include "ui/grid/Gitter.h"
#include "ui/grid/GitterBild.h"
#include "ui/kit/Bildschirme.h"
#include "ui/kit/Dateilisten.h"
#include "ui/print/Drucken.h"
#include "ui/screens/DialogSternzeichen.h"
#include "ui/screens/frmAusgabe.h"
#include "ui/screens/frmDateilesen.h"
#include "ui/screens/frmDocument.h"
#include "ui/screens/frmInfo.h"
#include "ui/screens/frmLogo.h"
#include "ui/screens/frmNamenEingabe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <deque>
#include <random>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// ---------------------------------------------------------------------------------------------
// What a crash report needs: seed, event index and the last events, kept where a signal handler
// or the sanitizer's death callback can print them.

struct Fahrtenbuch {
    unsigned saat = 0;
    long schritt = -1;
    std::deque<std::string> letzte;
};

Fahrtenbuch& Buch() {
    static Fahrtenbuch buch;
    return buch;
}

void BuchDrucken() {
    const Fahrtenbuch& buch = Buch();
    std::fprintf(stderr, "\n== Zufallsweg: Saat %u, Ereignis %ld\n", buch.saat, buch.schritt);
    std::fprintf(stderr, "== Wiederholen mit VENTREL_WEG_SAAT=%u VENTREL_WEG_SCHRITTE=%ld\n", buch.saat,
                 buch.schritt + 1);
    std::fprintf(stderr, "== Die letzten Ereignisse:\n");
    for (const std::string& zeile : buch.letzte)
        std::fprintf(stderr, "   %s\n", zeile.c_str());
    std::fflush(stderr);
}

extern "C" void AbsturzMelden(int signal) {
    BuchDrucken();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void AbsturzMeldungEinrichten() {
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS})
        std::signal(signal, AbsturzMelden);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(BuchDrucken);
#endif
}

// ---------------------------------------------------------------------------------------------
// Message boxes: every box is answered from Fake().Antworten; whenever that queue runs dry the walk
// puts a random answer of any kind into it. While a box is open the timers go on ticking, as they do
// in the box's own event loop. A command that asks again and again within one event (an endless
// retry loop) is stopped by Abbrechen after a limit and reported.

constexpr int MeldungenJeEreignisHoechstens = 200;

class WegDienste final : public Oberflaeche {
public:
    explicit WegDienste(std::mt19937& zufall) : m_zufall(zufall) {}

    MeldungAntwort MsgBox(const Meldung& meldung) override {
        ++MeldungenDiesesEreignis;
        ++Texte[meldung.Text.left(44)];
        if (MeldungenDiesesEreignis > MeldungenJeEreignisHoechstens) {
            Endlos = true;
            Fake().Meldungen.append(meldung);
            return MeldungAntwort::Abbrechen;
        }
        if (Zwischendurch)
            Zwischendurch();
        if (Fake().Antworten.isEmpty()) {
            static constexpr MeldungAntwort alle[] = {MeldungAntwort::OK, MeldungAntwort::Ja, MeldungAntwort::Nein,
                                                      MeldungAntwort::Wiederholen, MeldungAntwort::Abbrechen};
            Fake().Antworten.enqueue(alle[m_zufall() % std::size(alle)]);
        }
        return Fake().MsgBox(meldung);
    }
    void Beep() override { Fake().Beep(); }
    void Beenden() override { Fake().Beenden(); }

    int MeldungenDiesesEreignis = 0;
    bool Endlos = false;
    // What happens while the box is open.
    std::function<void()> Zwischendurch;
    QMap<QString, int> Texte;

private:
    std::mt19937& m_zufall;
};

// ---------------------------------------------------------------------------------------------
// The printer: its dialog is cancelled now and then and asks for one or two copies otherwise;
// every operation fails now and then with the printer's error. Grid pictures are painted for real
// (into a picture in memory), so the grids' painting runs too. It notes whether a document was
// left open: every print command has to end or discard the documents it starts.

class WegDrucker final : public Drucker {
public:
    explicit WegDrucker(std::mt19937& zufall) : m_zufall(zufall) {}

    int DruckerDialog() override {
        if (Zwischendurch)
            Zwischendurch();
        if (m_zufall() % 100 < 25)
            throw DruckFehler{DruckFehlerAbbruch};
        Stoerung();
        return 1 + static_cast<int>(m_zufall() % 2);
    }
    void SchriftName(const QString&) override { Stoerung(); }
    void SchriftGroesse(double) override { Stoerung(); }
    void SchriftFett(bool) override { Stoerung(); }
    void SchriftUnterstrichen(bool) override { Stoerung(); }
    void Position(double, double) override { Stoerung(); }
    void TextDrucken(const QString&) override {
        Stoerung();
        DokumentOffen = true;
    }
    void BildZeichnen(const GitterBild& bild, double, double) override {
        Stoerung();
        DokumentOffen = true;
        QPicture bildchen;
        QPainter maler(&bildchen);
        bild.Zeichnen(maler, QPointF(0, 0), 1.0 / 15);
    }
    void NeueSeite() override {
        Stoerung();
        DokumentOffen = true;
    }
    double SeitenHoeheTwips() const override { return 15000; }
    double SeitenBreiteTwips() const override { return 11000; }
    void DokumentEnde() override {
        Stoerung();
        DokumentOffen = false;
        ++Dokumente;
    }
    void DokumentVerwerfen() override { DokumentOffen = false; }

    bool DokumentOffen = false;
    int Dokumente = 0;
    // What happens while the printer dialog is open.
    std::function<void()> Zwischendurch;

private:
    void Stoerung() {
        if (m_zufall() % 100 < 3)
            throw DruckFehler{DruckFehlerDrucker};
    }

    std::mt19937& m_zufall;
};

// ---------------------------------------------------------------------------------------------
// The rules the record and the screens keep after every event.

// Empty, the words of the answer table, and the markers the questionnaire and the scoring write.
const QStringList AntwortWoerter = [] {
    QStringList woerter{QString()};
    for (const Antwort& antwort : AntwortTabelle)
        woerter << QString::fromUtf8(antwort.Wort);
    woerter << QStringLiteral("Übergangen") << QStringLiteral("Zurück") << QStringLiteral("Abbruch")
            << QStringLiteral("Abgewählt") << QStringLiteral("Unwichtig") << QStringLiteral("-Frei-");
    return woerter;
}();

// The values a cell of Punkte columns 1..4 can hold: none, or one of the group's four answer values
// of the scoring matrix.
const std::array<std::array<int, 5>, 5> GruppenWerte{{
    {0, 0, 0, 0, 0},
    {0, 60, 40, 24, 10},
    {0, 46, 31, 18, 8},
    {0, 35, 24, 14, 6},
    {0, 25, 17, 10, 4},
}};
constexpr int PsychoHoechstens = 320;
constexpr int SternWert = 20;

const QStringList Zeichen{QStringLiteral("Widder"),    QStringLiteral("Stier"),      QStringLiteral("Zwillinge"),
                          QStringLiteral("Krebs"),     QStringLiteral("Löwe"),       QStringLiteral("Jungfrau"),
                          QStringLiteral("Waage"),     QStringLiteral("Skorpion"),   QStringLiteral("Schütze"),
                          QStringLiteral("Steinbock"), QStringLiteral("Wassermann"), QStringLiteral("Fische")};

// One sign name, two joined by " / ", "kein Sternzeichen", empty, or "Fehler" in place of a sign.
bool ZodiakTextGueltig(const QString& text) {
    if (text.isEmpty() || text == QStringLiteral("kein Sternzeichen"))
        return true;
    const QStringList teile = text.split(QStringLiteral(" / "));
    if (teile.size() > 2)
        return false;
    for (const QString& teil : teile)
        if (!Zeichen.contains(teil) && teil != QStringLiteral("Fehler"))
            return false;
    return true;
}

QString Pruefen(bool nachAuswertung) {
    const TestDatenSatz& d = TestDaten;
    for (int z = 0; z < Zeilen; ++z)
        for (int s = 0; s < AntwortSpalten; ++s)
            if (!AntwortWoerter.contains(d.Antworten[z][s]))
                return QStringLiteral("Antworten[%1][%2] = \"%3\"").arg(z).arg(s).arg(d.Antworten[z][s]);
    for (int s = 0; s < PunkteSpalten; ++s)
        if (d.Punkte[0][s] != 0)
            return QStringLiteral("Punkte[0][%1] = %2, Zeile 0 wird nie bewertet").arg(s).arg(d.Punkte[0][s]);
    for (int k = 1; k < Zeilen; ++k) {
        if (d.Punkte[k][0] > PsychoHoechstens)
            return QStringLiteral("Punkte[%1][0] = %2 > 320").arg(k).arg(d.Punkte[k][0]);
        for (int g = 1; g <= 4; ++g) {
            const auto& werte = GruppenWerte[g];
            if (std::find(werte.begin(), werte.end(), d.Punkte[k][g]) == werte.end())
                return QStringLiteral("Punkte[%1][%2] = %3 ist kein Wert der Matrix").arg(k).arg(g).arg(d.Punkte[k][g]);
        }
        if (d.Punkte[k][5] != 0 && d.Punkte[k][5] != SternWert)
            return QStringLiteral("Punkte[%1][5] = %2").arg(k).arg(d.Punkte[k][5]);
    }
    if (d.Alter < 0)
        return QStringLiteral("Alter = %1 < 0").arg(d.Alter);
    if (!ZodiakTextGueltig(d.Sternzeichen))
        return QStringLiteral("Sternzeichen = \"%1\"").arg(d.Sternzeichen);

    if (Bildschirme::Vorhanden<frmDocument>()) {
        const frmDocument* doc = Bildschirme::Holen<frmDocument>();
        const int frage = doc->Navigation.FrageNr;
        const int gruppe = doc->Navigation.GruppenNr;
        if (gruppe < 0 || gruppe > 5 || frage < 0 || frage > AnzahlBlueten || (gruppe == 0 && frage > 23))
            return QStringLiteral("Fragebogen auf Frage %1 der Gruppe %2").arg(frage).arg(gruppe);
        if (!doc->Gesperrt()) {
            for (QPushButton* k : {doc->KeyNein, doc->KeyAkut, doc->KeyWeiter, doc->KeyWeißnicht, doc->KeyAbbruch,
                                   doc->KeyManchmal, doc->KeyWeiter2, doc->KeyJa, doc->KeyZurück, doc->KeyBlüten})
                if (!k->isEnabled())
                    return QStringLiteral("Fragebogen frei, aber %1 gesperrt").arg(k->objectName());
            if (doc->AbfrageFrame->palette().color(QPalette::Window) != frmDocument::AntwortFrei)
                return QStringLiteral("Fragebogen frei, aber Antwortrahmen in der Sperrfarbe");
        }
    }

    if (Bildschirme::Vorhanden<frmAusgabe>()) {
        const frmAusgabe* f = Bildschirme::Holen<frmAusgabe>();
        if (f->DruckAlles.value_or(false))
            return QStringLiteral("DruckAlles nach dem Ende eines Befehls noch gesetzt");
        if (f->KeyAuswertung->isEnabled() == f->KeyDiagnose->isEnabled())
            return QStringLiteral("Auswertung und Fragendiagnose beide %1")
                .arg(f->KeyDiagnose->isEnabled() ? QStringLiteral("frei") : QStringLiteral("gesperrt"));
        const bool diagnoseVorn = f->MSFlexGrid1->isVisibleTo(f);
        if (diagnoseVorn == f->MSFlexGrid2->isVisibleTo(f))
            return QStringLiteral("Beide Gitter oder keins sichtbar");
        if (f->KeyAuswertung->isEnabled() != diagnoseVorn)
            return QStringLiteral("Knopf Auswertung passt nicht zur Ansicht");
        if (f->DiagnoseAnsicht && !diagnoseVorn)
            return QStringLiteral("DiagnoseAnsicht, aber das Bewertungsfeld vorn");
        if (!f->TimerKey2->isActive())
            for (QPushButton* k : {f->KeyÜberarbeiten, f->KeyDrucken2, f->KeyDrucken, f->KeyEnde, f->KeySortieren,
                                   f->KeyNeuerTest, f->KeySpeichern})
                if (!k->isEnabled())
                    return QStringLiteral("TimerKey2 steht, aber %1 gesperrt").arg(k->objectName());
        if (nachAuswertung) {
            double summe = 0;
            int hoechster = 0;
            for (int k = 1; k < Zeilen; ++k) {
                int zeile = 0;
                for (std::uint16_t p : d.Punkte[k])
                    zeile += p;
                if (d.BluetenSumme[k] != zeile)
                    return QStringLiteral("BluetenSumme[%1] = %2, Zeile ergibt %3")
                        .arg(k)
                        .arg(d.BluetenSumme[k])
                        .arg(zeile);
                hoechster = std::max(hoechster, zeile);
                summe += zeile;
                const Gitter* g = f->MSFlexGrid1;
                if (g->Text(k, 0) != QString::number(k) || g->Text(k, 8) != QString::number(zeile))
                    return QStringLiteral("Diagnosefeld Zeile %1: %2 / %3").arg(k).arg(g->Text(k, 0), g->Text(k, 8));
                for (int q = 0; q < PunkteSpalten; ++q)
                    if (g->Text(k, 2 + q) != QString::number(d.Punkte[k][q]))
                        return QStringLiteral("Diagnosefeld Zeile %1 Spalte %2").arg(k).arg(2 + q);
                for (int gr = 0; gr <= 4; ++gr)
                    if (g->Text(k, 9 + gr) != d.Antworten[k][gr])
                        return QStringLiteral("Diagnosefeld Zeile %1 Antwort %2").arg(k).arg(gr);
            }
            if (d.MaxWert != hoechster)
                return QStringLiteral("MaxWert = %1, höchste Summe %2").arg(d.MaxWert).arg(hoechster);
            if (d.TestSumme != summe)
                return QStringLiteral("TestSumme = %1, Summe %2").arg(d.TestSumme).arg(summe);
            const Gitter* g = f->MSFlexGrid2;
            int vorige = hoechster;
            for (int z = 1; z < g->ZeilenAnzahl(); ++z) {
                const int k = g->Text(z, 0).toInt();
                const int wert = g->Text(z, 8).toInt();
                if (k < 1 || k > AnzahlBlueten || wert != d.BluetenSumme[k] || wert < MindestWert || wert > vorige)
                    return QStringLiteral("Bewertungsfeld Zeile %1: Blüte %2 mit %3").arg(z).arg(k).arg(wert);
                vorige = wert;
            }
        }
    }

    // Not a rule of the program but the walk's own safety: the browser's lists stay in the walk's
    // working directory, so the delete command can only ever reach files the walk saved.
    if (Bildschirme::Vorhanden<frmDateilesen>()) {
        const QString liste = Bildschirme::Holen<frmDateilesen>()->File->Verzeichnis();
        if (!liste.isEmpty() && QDir::cleanPath(liste) != QDir::cleanPath(QDir::currentPath()))
            return QStringLiteral("Dateiliste des Browsers außerhalb des Arbeitsverzeichnisses: ") + liste;
    }

    bool arbeitsfenster = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Bildschirm*>(w) != nullptr && w->isVisible() && qobject_cast<frmInfo*>(w) == nullptr)
            arbeitsfenster = true;
    if (!arbeitsfenster)
        return QStringLiteral("Kein Fenster des Programms mehr sichtbar, und das Programm läuft");
    return {};
}

// ---------------------------------------------------------------------------------------------
// The walk.

// Keys of each screen's key table, and a few that every screen meets.
struct Taste {
    Qt::Key key;
    const char* name;
};

const Taste FragebogenTasten[] = {{Qt::Key_A, "A"}, {Qt::Key_E, "E"}, {Qt::Key_W, "W"},
                                  {Qt::Key_N, "N"}, {Qt::Key_R, "R"}, {Qt::Key_M, "M"},
                                  {Qt::Key_B, "B"}, {Qt::Key_Z, "Z"}, {Qt::Key_Space, "Leer"},
                                  {Qt::Key_O, "O"}, {Qt::Key_J, "J"}, {Qt::Key_Return, "Enter"}};
const Taste AusgabeTasten[] = {{Qt::Key_A, "A"}, {Qt::Key_F, "F"}, {Qt::Key_E, "E"}, {Qt::Key_R, "R"},
                               {Qt::Key_D, "D"}, {Qt::Key_B, "B"}, {Qt::Key_O, "O"}, {Qt::Key_U, "U"},
                               {Qt::Key_S, "S"}, {Qt::Key_Z, "Z"}, {Qt::Key_I, "I"}, {Qt::Key_Return, "Enter"}};
const Taste AllgemeineTasten[] = {{Qt::Key_Return, "Enter"},
                                  {Qt::Key_Enter, "Enter(Ziffernblock)"},
                                  {Qt::Key_Escape, "Esc"},
                                  {Qt::Key_Space, "Leer"},
                                  {Qt::Key_Tab, "Tab"},
                                  {Qt::Key_Backtab, "Umschalt+Tab"},
                                  {Qt::Key_Backspace, "Rück"},
                                  {Qt::Key_Delete, "Entf"},
                                  {Qt::Key_Home, "Pos1"},
                                  {Qt::Key_End, "Ende"},
                                  {Qt::Key_Left, "Links"},
                                  {Qt::Key_Right, "Rechts"},
                                  {Qt::Key_X, "X"},
                                  {Qt::Key_5, "5"}};

// The person entry's "&Abbruch" ends the program without a question; the walk takes it less often
// than other buttons so that it reaches the later screens.
bool BeendetSofort(const QWidget* knopf) {
    return knopf->objectName() == QStringLiteral("KeyEnde") &&
           qobject_cast<frmNamenEingabe*>(knopf->window()) != nullptr;
}

class Zufallsweg {
public:
    Zufallsweg(unsigned saat, long schritte)
        : m_zufall(saat), m_dienste(m_zufall), m_drucker(m_zufall), m_schritte(schritte) {
        Buch() = {};
        Buch().saat = saat;
    }

    // Runs the walk; returns the first violation found, or nothing.
    QString Laufen() {
        DiensteSetzen(&m_dienste);
        m_drucker.Zwischendurch = [this] {
            if (!Wurf(25))
                return;
            if (const QString tick = Ticken(false); !tick.isEmpty())
                Merken(QStringLiteral("  (während des Druckdialogs) ") + tick);
        };
        m_dienste.Zwischendurch = [this] {
            if (!Wurf(25))
                return;
            if (const QString tick = Ticken(false); !tick.isEmpty())
                Merken(QStringLiteral("  (während einer Meldung) ") + tick);
        };
        Neustart();
        for (long i = 0; i < m_schritte; ++i) {
            Buch().schritt = i;
            m_dienste.MeldungenDiesesEreignis = 0;
            m_nachAuswertung = false;
            const QString ereignis = Ereignis();
            Pumpen();
            Merken(ereignis);
            ++Zaehler[ereignis.section(QLatin1Char(' '), 0, 1)];
            if (VerlaufSichtbar())
                ++VerlaufGezeigt;
            if (m_dienste.Endlos)
                return QStringLiteral("Mehr als %1 Meldungen in einem Ereignis (endlose Wiederholung)")
                    .arg(MeldungenJeEreignisHoechstens);
            if (!m_warnungen.isEmpty())
                return QStringLiteral("Qt meldet: ") + m_warnungen.join(QStringLiteral(" | "));
            if (Fake().BeendenAufrufe > 0) {
                ++Zaehler[QStringLiteral("(Programmende)")];
                Neustart();
                continue;
            }
            if (m_drucker.DokumentOffen)
                return QStringLiteral("Ein Druckdokument blieb offen: weder beendet noch verworfen");
            const QString fehler = Pruefen(m_nachAuswertung);
            if (!fehler.isEmpty())
                return fehler;
            if ((i + 1) % 2000 == 0) {
                std::fprintf(stderr, "Zufallsweg: Saat %u, %ld Ereignisse, %d Widgets\n", Buch().saat, i + 1,
                             int(QApplication::allWidgets().size()));
                std::fflush(stderr);
            }
        }
        Buch().schritt = m_schritte;
        return {};
    }

    void Warnung(const QString& text) { m_warnungen.append(text); }

    QMap<QString, int> Zaehler;
    // Events after which the history window was on screen.
    long VerlaufGezeigt = 0;
    const QMap<QString, int>& MeldungsTexte() const { return m_dienste.Texte; }
    int GedruckteDokumente() const { return m_drucker.Dokumente; }

private:
    std::mt19937 m_zufall;
    WegDienste m_dienste;
    WegDrucker m_drucker;
    long m_schritte;
    bool m_nachAuswertung = false;
    QStringList m_warnungen;

    int Zahl(int n) { return n <= 0 ? 0 : static_cast<int>(m_zufall() % static_cast<unsigned>(n)); }
    bool Wurf(int prozent) { return Zahl(100) < prozent; }
    template <class T> T Wahl(const QList<T>& liste) { return liste.at(Zahl(liste.size())); }

    static void Merken(const QString& ereignis) {
        std::deque<std::string>& letzte = Buch().letzte;
        letzte.push_back(QStringLiteral("%1: %2").arg(Buch().schritt).arg(ereignis).toStdString());
        if (letzte.size() > 40)
            letzte.pop_front();
    }

    // Delivers what the last event posted (activation, focus, painting, deferred deletes), but
    // never a timer: the walk ticks timers itself.
    static void Pumpen() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The program ended (or the walk begins): everything afresh from the start procedure.
    void Neustart() {
        FrischerZustand();
        DruckerSetzen(&m_drucker);
        m_drucker.DokumentOffen = false;
        Main();
        Pumpen();
    }

    static bool VerlaufSichtbar() {
        const QList<Bildschirm*> fenster = Fenster();
        return std::any_of(fenster.cbegin(), fenster.cend(),
                           [](const Bildschirm* b) { return b->objectName() == QStringLiteral("frmVerlauf"); });
    }

    // Visible screens in a fixed order (the toolkit's list has none).
    static QList<Bildschirm*> Fenster() {
        QList<Bildschirm*> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<Bildschirm*>(w); b != nullptr && b->isVisible())
                fenster.append(b);
        std::sort(fenster.begin(), fenster.end(),
                  [](const Bildschirm* a, const Bildschirm* b) { return a->objectName() < b->objectName(); });
        return fenster;
    }

    // Mostly the window in front; now and then another visible one, which the user activates.
    Bildschirm* FensterWaehlen() {
        const QList<Bildschirm*> fenster = Fenster();
        if (fenster.isEmpty())
            return nullptr;
        auto* vorn = qobject_cast<Bildschirm*>(QApplication::activeWindow());
        if (vorn != nullptr && fenster.contains(vorn) && Wurf(85))
            return vorn;
        return Wahl(fenster);
    }

    static void Aktivieren(QWidget* fenster) {
        if (QApplication::activeWindow() == fenster)
            return;
        fenster->activateWindow();
        Pumpen();
    }

    static QString Name(const QWidget* w) { return w->window()->objectName() + QLatin1Char('/') + w->objectName(); }

    QString Ereignis() {
        const int wurf = Zahl(100);
        Bildschirm* fenster = FensterWaehlen();
        if (wurf < 14 || fenster == nullptr) {
            if (QString tick = Ticken(); !tick.isEmpty() || fenster == nullptr)
                return tick.isEmpty() ? QStringLiteral("Warten (kein Fenster, keine Uhr)") : tick;
        }
        if (wurf < 47)
            return Klicken(fenster);
        if (wurf < 50)
            return DateiWaehlen(fenster);
        if (wurf < 75)
            return Tastendruck(fenster);
        if (wurf < 88)
            return Tippen(fenster);
        if (wurf < 99)
            return FokusWechseln(fenster);
        return Schliessen(fenster);
    }

    // One running timer of any screen ticks, as if its interval had passed.
    // A tick of the results window's Timer1 counts as the evaluation the walk checks afterwards
    // only when it is the event itself, not a tick while a message box was open.
    QString Ticken(bool alsEreignis = true) {
        struct Uhr {
            QString name;
            std::function<void()> tick;
        };
        QList<Uhr> uhren;
        if (Bildschirme::Vorhanden<frmLogo>()) {
            frmLogo* logo = Bildschirme::Holen<frmLogo>();
            if (logo->Timer1.isActive())
                uhren.append({QStringLiteral("frmLogo/Timer1"), [logo] { logo->Timer1_Tick(); }});
        }
        if (Bildschirme::Vorhanden<frmDocument>()) {
            frmDocument* doc = Bildschirme::Holen<frmDocument>();
            if (doc->TimerKey->isActive())
                uhren.append({QStringLiteral("frmDocument/TimerKey"), [doc] { doc->TimerKey_Tick(); }});
        }
        if (Bildschirme::Vorhanden<frmAusgabe>()) {
            frmAusgabe* f = Bildschirme::Holen<frmAusgabe>();
            if (f->Timer1->isActive())
                uhren.append({QStringLiteral("frmAusgabe/Timer1"), [this, f, alsEreignis] {
                                  f->Timer1_Tick();
                                  m_nachAuswertung = alsEreignis;
                              }});
            if (f->TimerKey2->isActive())
                uhren.append({QStringLiteral("frmAusgabe/TimerKey2"), [f] { f->TimerKey2_Tick(); }});
        }
        if (uhren.isEmpty())
            return {};
        const Uhr uhr = Wahl(uhren);
        uhr.tick();
        return QStringLiteral("Ticken ") + uhr.name;
    }

    QString Klicken(Bildschirm* fenster) {
        QList<QAbstractButton*> knoepfe;
        for (QAbstractButton* k : fenster->findChildren<QAbstractButton*>())
            if (k->isVisible() && k->isEnabled() && !(BeendetSofort(k) && Wurf(85)))
                knoepfe.append(k);
        if (knoepfe.isEmpty())
            return Tastendruck(fenster);
        QAbstractButton* knopf = Wahl(knoepfe);
        const QString name = Name(knopf);
        Aktivieren(fenster);
        // A check box takes the click on its box, a button anywhere.
        const QPoint punkt =
            qobject_cast<QCheckBox*>(knopf) != nullptr ? QPoint(6, knopf->height() / 2) : knopf->rect().center();
        QTest::mouseClick(knopf, Qt::LeftButton, {}, punkt);
        return QStringLiteral("Klick ") + name;
    }

    QString Tastendruck(Bildschirm* fenster) {
        QList<Taste> tasten;
        if (qobject_cast<frmDocument*>(fenster) != nullptr)
            tasten = QList<Taste>(std::begin(FragebogenTasten), std::end(FragebogenTasten));
        else if (qobject_cast<frmAusgabe*>(fenster) != nullptr)
            tasten = QList<Taste>(std::begin(AusgabeTasten), std::end(AusgabeTasten));
        Qt::KeyboardModifiers mod;
        Taste taste{};
        const int art = Zahl(100);
        if (!tasten.isEmpty() && art < 70) {
            taste = Wahl(tasten);
            if (Wurf(10))
                mod = Wurf(50) ? Qt::ShiftModifier : Qt::ControlModifier;
        } else if (art < 85) {
            // An access key of a visible button: Alt and the letter after "&".
            QList<QAbstractButton*> knoepfe;
            for (QAbstractButton* k : fenster->findChildren<QAbstractButton*>())
                if (k->isVisible() && k->text().contains(QLatin1Char('&')) && !(BeendetSofort(k) && Wurf(85)))
                    knoepfe.append(k);
            if (knoepfe.isEmpty())
                return Klicken(fenster);
            const QString text = Wahl(knoepfe)->text();
            const QChar buchstabe = text.at(text.indexOf(QLatin1Char('&')) + 1).toUpper();
            if (buchstabe < QLatin1Char('A') || buchstabe > QLatin1Char('Z'))
                return QStringLiteral("Taste (kein Buchstabe nach &)");
            static QByteArray namen[26];
            QByteArray& name = namen[buchstabe.unicode() - 'A'];
            name = QByteArray("Alt+") + char(buchstabe.unicode());
            taste = {static_cast<Qt::Key>(Qt::Key_A + (buchstabe.unicode() - 'A')), name.constData()};
            mod = Qt::AltModifier;
        } else {
            taste = AllgemeineTasten[Zahl(std::size(AllgemeineTasten))];
        }
        Aktivieren(fenster);
        QWidget* ziel = TastenZiel(fenster);
        const QString name = Name(ziel);
        QTest::keyClick(ziel, taste.key, mod);
        QString text = QStringLiteral("Taste ") + QString::fromUtf8(taste.name);
        if (mod & Qt::ShiftModifier)
            text += QStringLiteral(" +Umschalt");
        if (mod & Qt::ControlModifier)
            text += QStringLiteral(" +Strg");
        return text + QStringLiteral(" an ") + name;
    }

    // Where a key press goes: the control with the focus. The browser's drive and directory lists
    // never get keys: they would lead out of the walk's working directory, where the walk deletes
    // files. The browser's window takes those keys instead.
    static QWidget* TastenZiel(QWidget* fenster) {
        QWidget* ziel = QApplication::focusWidget();
        if (ziel == nullptr || ziel->window() != fenster)
            return fenster;
        for (QWidget* w = ziel; w != nullptr && w != fenster; w = w->parentWidget())
            if (qobject_cast<Laufwerksliste*>(w) != nullptr || qobject_cast<Verzeichnisliste*>(w) != nullptr)
                return fenster;
        return ziel;
    }

    // A click, now and then a double click, on a name in the browser's file list.
    QString DateiWaehlen(Bildschirm* fenster) {
        auto* browser = qobject_cast<frmDateilesen*>(fenster);
        if (browser == nullptr || !browser->File->isVisible() || browser->File->count() == 0)
            return Klicken(fenster);
        QListWidget* liste = browser->File;
        QListWidgetItem* eintrag = liste->item(Zahl(liste->count()));
        liste->scrollToItem(eintrag);
        const QPoint punkt = liste->visualItemRect(eintrag).center();
        const QString name = eintrag->text();
        Aktivieren(fenster);
        if (Wurf(15)) {
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, punkt);
            return QStringLiteral("Doppelklick Datei \"%1\"").arg(name);
        }
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, punkt);
        return QStringLiteral("Klick Datei \"%1\"").arg(name);
    }

    static QList<QLineEdit*> Boxen(QWidget* fenster, bool nurBeschreibbar) {
        QList<QLineEdit*> boxen;
        for (QLineEdit* box : fenster->findChildren<QLineEdit*>())
            if (box->isVisible() && box->isEnabled() && box->focusPolicy() != Qt::NoFocus &&
                (!nurBeschreibbar || !box->isReadOnly()))
                boxen.append(box);
        return boxen;
    }

    QString ZufallsText() {
        static const QString zeichen = QStringLiteral(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZäöüÄÖÜßéè0123456789 .,-/\\:;!?*\"'<>|&%$#@~^"
            "`´°§()[]{}=+_");
        static const QStringList namen{
            QStringLiteral("anna"), QStringLiteral("MÜLLER"), QStringLiteral("o'neil"),      QStringLiteral("jean-luc"),
            QStringLiteral("ß"),    QStringLiteral(" "),      QStringLiteral("von der au"),  QStringLiteral(".."),
            QStringLiteral("a/b"),  QStringLiteral("con"),    QStringLiteral("Jürgen Weiß"), QStringLiteral("x")};
        const int art = Zahl(100);
        if (art < 30) {
            // A date, often valid, sometimes out of range.
            return QStringLiteral("%1.%2.%3")
                .arg(Zahl(33), 2, 10, QLatin1Char('0'))
                .arg(Zahl(14), 2, 10, QLatin1Char('0'))
                .arg(Wurf(80) ? 1900 + Zahl(140) : Zahl(10000));
        }
        if (art < 40) {
            static const QStringList formen{QStringLiteral("1.2.85"),     QStringLiteral("12031985"),
                                            QStringLiteral("31.02.2000"), QStringLiteral("00.00.0000"),
                                            QStringLiteral("29.02.1900"), QStringLiteral("20.1.1990"),
                                            QStringLiteral("1.1.1"),      QStringLiteral("12..1985"),
                                            QStringLiteral("..."),        QStringLiteral("99.99.9999")};
            return Wahl(formen);
        }
        if (art < 62)
            return Wahl(namen);
        if (art < 65) {
            // Characters the result file's code page cannot hold, one outside the 16-bit range.
            static const QStringList fremd{QStringLiteral("Łukasz"),         QStringLiteral("Ωmega"),
                                           QStringLiteral("€uro"),           QStringLiteral("a–b"),
                                           QStringLiteral("Ze\U0001F600ro"), QStringLiteral("ИВАН")};
            return Wahl(fremd);
        }
        const int laenge = art < 97 ? 1 + Zahl(12) : 100 + Zahl(300);
        QString text;
        for (int i = 0; i < laenge; ++i)
            text += zeichen.at(Zahl(zeichen.size()));
        return text;
    }

    QString Tippen(Bildschirm* fenster) {
        const QList<QLineEdit*> boxen = Boxen(fenster, true);
        if (boxen.isEmpty())
            return Klicken(fenster);
        QLineEdit* box = Wahl(boxen);
        const QString name = Name(box);
        Aktivieren(fenster);
        QPointer<QLineEdit> wache(box);
        QTest::mouseClick(box, Qt::LeftButton);
        Pumpen();
        const QString text = ZufallsText();
        QString beschreibung = QStringLiteral("Tippen %1 \"%2\"").arg(name, text.left(40));
        if (text.size() > 40)
            beschreibung += QStringLiteral("... (%1 Zeichen)").arg(text.size());
        for (char32_t c : text.toUcs4()) {
            if (!wache || !wache->isVisible() || QApplication::focusWidget() != wache)
                return beschreibung + QStringLiteral(" (abgebrochen: Fokus weg)");
            // The key code of a character is its capital's code point, as the toolkit numbers keys.
            const auto code = static_cast<Qt::Key>(QChar::toUpper(c));
            QTest::sendKeyEvent(QTest::Click, wache.data(), code, QString::fromUcs4(&c, 1), Qt::NoModifier);
        }
        const int danach = Zahl(100);
        if (wache && danach < 35) {
            QTest::keyClick(wache.data(), Qt::Key_Return);
            beschreibung += QStringLiteral(" Enter");
        } else if (wache && danach < 55) {
            QTest::keyClick(wache.data(), Qt::Key_Tab);
            beschreibung += QStringLiteral(" Tab");
        }
        return beschreibung;
    }

    QString FokusWechseln(Bildschirm* fenster) {
        const QList<QLineEdit*> boxen = Boxen(fenster, false);
        Aktivieren(fenster);
        if (boxen.isEmpty() || Wurf(30)) {
            QWidget* ziel = TastenZiel(fenster);
            const bool zurueck = Wurf(40);
            QTest::keyClick(ziel, zurueck ? Qt::Key_Backtab : Qt::Key_Tab);
            return QStringLiteral("Fokus %1 von %2")
                .arg(zurueck ? QStringLiteral("zurück") : QStringLiteral("weiter"), Name(ziel));
        }
        QLineEdit* box = Wahl(boxen);
        const QString name = Name(box);
        QTest::mouseClick(box, Qt::LeftButton);
        return QStringLiteral("Fokus in ") + name;
    }

    // The close box of the window's title bar, where it has one.
    QString Schliessen(Bildschirm* fenster) {
        const Qt::WindowFlags flags = fenster->windowFlags();
        if ((flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowCloseButtonHint))
            return Klicken(fenster);
        const QString name = fenster->objectName();
        fenster->close();
        return QStringLiteral("Schließen ") + name;
    }
};

Zufallsweg* laufenderWeg = nullptr;
QtMessageHandler vorigeAusgabe = nullptr;

void QtMeldung(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    // The offscreen platform has no window manager to raise windows or grab input: no fault of
    // the program.
    const bool plattform = text.startsWith(QStringLiteral("This plugin does not support"));
    if (laufenderWeg != nullptr && art != QtDebugMsg && art != QtInfoMsg && !plattform)
        laufenderWeg->Warnung(text);
    if (plattform)
        return;
    if (vorigeAusgabe != nullptr)
        vorigeAusgabe(art, ort, text);
}

QString Liste(const QMap<QString, int>& zaehler) {
    QStringList teile;
    for (auto it = zaehler.cbegin(); it != zaehler.cend(); ++it)
        teile.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
    return teile.join(QStringLiteral("; "));
}

constexpr unsigned VorgabeSaat = 20240305;
constexpr long VorgabeSchritte = 3000;

unsigned long Umgebung(const char* name, unsigned long vorgabe) {
    bool ok = false;
    const unsigned long wert = qEnvironmentVariable(name).toULong(&ok);
    return ok ? wert : vorgabe;
}

} // namespace

class TstZufallsweg : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        AbsturzMeldungEinrichten();
        // The history window's plugin of this build, loaded as the program loads it.
        VerlaufModulOrteSetzen({QStringLiteral(VENTREL_VERLAUF_MODUL)});
    }
    void cleanupTestCase() {
        DiensteSetzen(&Fake());
        FrischerZustand();
    }

    void zufallsweg() {
        const auto saat = static_cast<unsigned>(Umgebung("VENTREL_WEG_SAAT", VorgabeSaat));
        const auto schritte = static_cast<long>(Umgebung("VENTREL_WEG_SCHRITTE", VorgabeSchritte));
        QElapsedTimer uhr;
        uhr.start();

        Zufallsweg weg(saat, schritte);
        laufenderWeg = &weg;
        vorigeAusgabe = qInstallMessageHandler(QtMeldung);
        const QString fehler = weg.Laufen();
        qInstallMessageHandler(vorigeAusgabe);
        laufenderWeg = nullptr;
        DiensteSetzen(&Fake());
        DruckerSetzen(&Druck());

        if (!fehler.isEmpty()) {
            BuchDrucken();
            QFAIL(qPrintable(QStringLiteral("Saat %1, Ereignis %2: %3").arg(saat).arg(Buch().schritt).arg(fehler)));
        }
        qInfo("Zufallsweg: Saat %u, %ld Ereignisse in %.1f s", saat, schritte, uhr.elapsed() / 1000.0);
        qInfo("Ereignisse: %s", qPrintable(Liste(weg.Zaehler)));
        qInfo("Meldungen: %s", qPrintable(Liste(weg.MeldungsTexte())));
        qInfo("Gedruckte Dokumente: %d", weg.GedruckteDokumente());
        qInfo("Verlauf gezeigt nach %ld Ereignissen", weg.VerlaufGezeigt);

        // The walk reaches the history window, and its plugin always loads.
        for (auto it = weg.MeldungsTexte().cbegin(); it != weg.MeldungsTexte().cend(); ++it)
            QVERIFY2(!it.key().startsWith(QStringLiteral("Der Verlauf kann nicht gezeigt werden")),
                     qPrintable(it.key()));
        if (saat == VorgabeSaat && schritte >= VorgabeSchritte)
            QVERIFY(weg.VerlaufGezeigt > 0);
    }
};

VENTREL_TEST_MAIN(TstZufallsweg)
#include "tst_zufallsweg.moc"
