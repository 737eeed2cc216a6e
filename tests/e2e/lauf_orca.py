"""End-to-end run with the Orca screen reader: what a blind user hears at each step of a short test.

The run starts its own D-Bus session with the accessibility bus, Orca with a debug file (its lines
"SPEECH OUTPUT" are what it says; no sound device is needed) and the program with accessibility
on, drives a short test by keys and checks after each step what was said: the boxes of the person
entry by name, the derived birthday and age and the sign, the group dialog's sign, every page
change of the questionnaire (answers, skips, going back, the essence numbers) with its question
and counters, a key refused by the questionnaire's lock, the end message, the results window with
its header, a sort and the header's boxes by Shift+Tab, and the file browser's first Down; then the
history (its rows with the essence's number and name, its legend's entries ticked and unticked), a test shown again from it and from the
client list's "&Ergebnis" (the focus spoken is the ranking grid, and Enter there starts no new
test), and the erasure's question with its list of files. Where Orca cannot start, the run is
skipped with the reason."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

import ablauf
import regeln
import sitzung
from sitzung import Sitzung

VORNAME, NACHNAME, GEBURTSTAG = "Anna", "Berger", "12.11.1985"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
VERLAUF = "Verlauf der Blütentests"
LOESCHEN = "Klienten: Löschen"


class Orca:
    """Orca on the run's X display and D-Bus session, and what it said."""

    def __init__(self, s):
        self.s = s
        self.heim = tempfile.mkdtemp(prefix="ventrel-orca-")
        self.datei = os.path.join(self.heim, "orca.debug")
        laufzeit = os.path.join(self.heim, "laufzeit")
        os.mkdir(laufzeit, 0o700)
        env = dict(s.env, HOME=self.heim, XDG_RUNTIME_DIR=laufzeit, XDG_CONFIG_HOME=os.path.join(self.heim, "config"),
                   XDG_DATA_HOME=os.path.join(self.heim, "data"), GTK_USE_PORTAL="0")
        s._starten([BUS_LAUNCHER, "--launch-immediately"], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        # Orca writes its debug file through a buffer that a regular file fills for many seconds;
        # a terminal it writes line by line. Its file is the slave side of a pseudo terminal, and
        # a thread copies what arrives into self.datei.
        haupt, neben = os.openpty()
        tty.setraw(neben)
        self.protokoll_datei = open(self.datei, "wb")
        threading.Thread(target=self._mitschreiben, args=(haupt,), daemon=True).start()
        self.prozess = s._starten(["orca", "--replace", f"--debug-file={os.ttyname(neben)}"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Held open, so the terminal stays whole until Orca has opened its side.
        self._neben = neben
        # Orca is ready once it has read its settings and set up its speech (with or without a
        # speech server: what it would say is logged all the same).
        ende = time.time() + 60
        while time.time() < ende:
            if self.prozess.poll() is not None:
                sitzung.skip(f"Orca ended at its start (code {self.prozess.returncode})")
            if "SPEECH: Checking speech setting" in self._lesen():
                break
            time.sleep(0.2)
        else:
            sitzung.skip("Orca did not set up its speech within 60 s of its start")
        time.sleep(2)
        self.marke = len(self._lesen())
        self.protokoll = []

    def _mitschreiben(self, haupt):
        while True:
            try:
                stueck = os.read(haupt, 65536)
            except OSError:  # Orca has ended and closed its side
                return
            if not stueck:
                return
            self.protokoll_datei.write(stueck)
            self.protokoll_datei.flush()

    def _lesen(self):
        try:
            with open(self.datei, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def gesagt(self):
        """The utterances since the last step."""
        text = self._lesen()[self.marke:]
        # An utterance of several lines (a message box's text) goes on, indented, on the lines below.
        gesagt = re.findall(r"SPEECH OUTPUT: '(.*?)' ?(?:\{[^\n]*\})?$", text, re.MULTILINE | re.DOTALL)
        return [re.sub(r"\n\s*", " ", t) for t in gesagt if t.strip()]

    def schritt(self, was, *erwartet, zeit=20):
        """Waits until every expected text was said since the last step; records the step."""
        ende = time.time() + zeit
        while True:
            gesagt = " | ".join(self.gesagt())
            fehlt = [e for e in erwartet if e not in gesagt]
            if not fehlt:
                break
            if time.time() > ende:
                raise AssertionError(f"{was}: Orca did not say {fehlt}; it said: {gesagt!r}")
            time.sleep(0.2)
        time.sleep(0.3)  # what follows at once belongs to this step
        gesagt = " | ".join(self.gesagt())
        self.protokoll.append((was, gesagt))
        print(f"{was}: {gesagt}", flush=True)
        self.marke = len(self._lesen())

    def weiter(self):
        """Forgets what was said so far (a step whose speech is not checked)."""
        time.sleep(0.5)
        self.marke = len(self._lesen())


def gleich_bleibt(s, orca, was):
    """The results shown again: what Orca said names the ranking grid as the focus and no button, and
    Enter (meant for the grid) leaves the results in front, with no new test begun."""
    gesagt = orca.protokoll[-1][1]
    for knopf in ("Neuer Test", "Beenden", "Speichern"):
        if knopf in gesagt:
            raise AssertionError(f"{was}: Orca named the button {knopf!r} as the focus: {gesagt!r}")
    s.taste("Return")
    time.sleep(1.5)
    if s.sichtbare(ablauf.PERSON) or s.sichtbare(ablauf.FRAGEBOGEN) or s.aktives_fenster_titel() != ablauf.AUSGABE:
        raise AssertionError(f"{was}: Enter on the results left them (a new test was begun)")
    orca.weiter()


def main():
    if os.environ.get("VENTREL_ORCA_BUS") != "1":
        for werkzeug in ("dbus-run-session", "orca"):
            if shutil.which(werkzeug) is None:
                sitzung.skip(f"{werkzeug} is not installed (scripts/setup installs it)")
        if not os.access(BUS_LAUNCHER, os.X_OK):
            sitzung.skip("at-spi2-core is not installed (scripts/setup installs it)")
        # A D-Bus session of its own, so the run reaches no other session's screen reader.
        os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, "-B", os.path.abspath(__file__),
                                        *sys.argv[1:]], dict(os.environ, VENTREL_ORCA_BUS="1"))
    start = time.monotonic()
    with Sitzung(sys.argv[1], "orca", sprache="de_DE.UTF-8") as s:
        orca = Orca(s)
        s.programm_env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        s.starten()
        orca.schritt("person entry opens", "Presonen Daten Eingabe")
        s.tippe(VORNAME)
        s.taste("Tab")
        orca.schritt("Tab to the last name", "Nachname")
        s.tippe(NACHNAME)
        s.taste("Tab")
        orca.schritt("Tab to the birthday", "Geburtstag")
        s.tippe(GEBURTSTAG)
        s.taste("Return")
        orca.schritt("Enter in the birthday box", "12.11.1985, Ist Aktuell")
        s.taste("alt+o")
        stern = regeln.sternzeichen(ablauf.datum(GEBURTSTAG))
        orca.schritt("Eingabe &OK", "Sternzeichen: " + stern)
        s.taste("alt+w")
        s.fenster(ablauf.DIALOG)
        orca.schritt("group dialog opens", "Sternzeichenzuordnung", stern)
        # Enter on the box just ticked presses OK, the dialog's default.
        ablauf.dialog_waehlen(s, ["CheckPycho"], stern, ok="Return")
        orca.schritt("questionnaire opens on a header page (Enter on a check box)", "Weiter", "Gruppen Nr. 0 / 4")

        seiten = [("space", "header left by & Weiter", 1), ("j", "answer J", 2), ("n", "answer N", 3),
                  ("m", "answer M", 4), ("e", "skip by W&eiter", 5), ("e", "skip by W&eiter", 6),
                  ("e", "skip by W&eiter", 7), ("z", "back by &Zurück", 6), ("z", "back by &Zurück", 5),
                  ("z", "back by &Zurück", 4)]
        for taste, was, frage in seiten:
            s.antwort(taste)
            if frage == 3:
                # A second key at once is refused by the lock, and said to be.
                s.taste("j", pause=0.05)
                orca.schritt(f"{was} (question {frage}), J at once", f"Frage Nr. {frage} /", "Gruppen Nr. 0 / 4",
                             "Gesperrt")
                continue
            orca.schritt(f"{was} (question {frage})", f"Frage Nr. {frage} /", "Gruppen Nr. 0 / 4")
            if frage in (2, 4, 6) and taste != "z":
                s.antwort("b")
                orca.schritt(f"B on question {frage}: essence numbers", "Blüten Nr.")
        s.antwort("r")
        s.meldung_bestaetigen("Wollen Sie diesen Gruppenteil wirklich Abbrechen!", "alt+j")
        orca.schritt("end message", "Sie haben das Testende erreicht. Danke")
        s.meldung_bestaetigen(ablauf.ENDE_MELDUNG)
        s.fenster(ablauf.AUSGABE, zeit=30)
        # The window's title, and the ranking's first row (grid name, then "Nr. ..." and the rest).
        # The header, each field with its label (the window's description), and the ranking's first row.
        orca.schritt("results window", "Ausgabe der Daten / Ergebnisse", f"Name: {VORNAME}  {NACHNAME}",
                     "Sternzeichen: " + stern, "Testsumme: ", "(ca. 6 Blüten): Nr. ")
        time.sleep(1.0)
        s.taste("o")
        orca.schritt("O sorts", "Sortiert nach Summe")
        time.sleep(1.1)
        s.taste("shift+Tab")
        orca.schritt("Shift+Tab from the ranking to the header", "Max. Wert")
        s.taste("Tab")
        orca.weiter()
        time.sleep(1.1)
        s.taste("s")
        s.meldung_bestaetigen(ablauf.PROGRAMM)
        orca.weiter()
        s.taste("u")
        s.fenster(ablauf.PERSON)
        orca.weiter()
        s.taste("alt+d")
        s.fenster(ablauf.BROWSER)
        orca.schritt("file browser opens", "Ventreldiagnose Datei öffnen")
        s.taste("Tab", "Tab")
        orca.schritt("Tab to the file list", "Ergebnisdateien")
        s.taste("Down")
        datei = regeln.dateiname(VORNAME, NACHNAME, ablauf.heute())
        orca.schritt("first Down in the file list", datei)

        # Her history: the row in focus with the essence's number and name, the held columns.
        s.taste("alt+v")
        s.fenster(VERLAUF)
        orca.schritt("history opens", "Tests im Vergleich")
        # Down to the next essence: its row read with its number and name (the held columns) first.
        s.taste("Down")
        orca.schritt("Down in the history", ". | ")
        zeile = orca.protokoll[-1][1]
        if not re.search(r"(^|\| )\d+\. \| [A-Z][a-z]+", zeile):
            raise AssertionError(f"the history row was read without the essence's number and name: {zeile!r}")
        s.taste("Up")
        orca.weiter()
        # Tab on to the chart's legend; Space turns the entry's line off, and Orca says so.
        tabs = 0
        while "Legende des Diagramms" not in " | ".join(orca.gesagt()):
            if tabs == 6:
                raise AssertionError(f"Tab did not reach the legend: {orca.gesagt()!r}")
            s.taste("Tab", pause=0.6)
            tabs += 1
        orca.schritt(f"Tab x{tabs} to the legend", "Legende des Diagramms")
        s.taste("Down")
        orca.schritt("Down to the legend's second entry", "checked")
        s.taste("space")
        orca.schritt("Space on a legend entry", "Crab Apple: Linie ausgeblendet")
        s.taste("space")
        orca.schritt("Space again", "Crab Apple: Linie eingeblendet")
        s.taste(*["shift+Tab"] * tabs)
        orca.schritt("back to the table", "Tests im Vergleich")
        # Enter on the row shows the test again: the focus spoken is the ranking grid, and Enter
        # there starts no new test.
        s.taste("Return")
        s.fenster(ablauf.AUSGABE, zeit=30)
        orca.schritt("Enter on a history row: results again", "(ca. 6 Blüten)")
        gleich_bleibt(s, orca, "Enter on a history row")
        # To the client list and her results by "&Ergebnis".
        s.taste("u")
        s.fenster(ablauf.PERSON)
        s.taste("alt+d")
        s.fenster(ablauf.BROWSER)
        orca.weiter()
        s.taste("alt+k")
        klienten = "Klienten in " + os.path.realpath(s.verzeichnis)
        s.fenster(klienten)
        s.tippe("anna")
        orca.weiter()
        s.taste("alt+e")
        s.fenster(ablauf.AUSGABE, zeit=30)
        orca.schritt("Ergebnis in the client list: results again", "(ca. 6 Blüten)")
        gleich_bleibt(s, orca, "&Ergebnis in the client list")
        # The erasure asks with the list of files in its question.
        s.taste("alt+k")
        s.fenster(klienten)
        orca.weiter()
        s.taste("alt+l")
        s.fenster(LOESCHEN)
        orca.schritt("erasure's question", "Diese Dateien werden gelöscht:", datei, "endgültig löschen?")
        s.taste("Return")  # No, the default
        s.kein_fenster(LOESCHEN)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
