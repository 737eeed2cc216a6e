"""Drives the real ventrel binary under Xvfb as a user would: keys and clicks through the X server.

Each end-to-end run starts its own X server (Xvfb), a window manager (openbox, for keyboard focus)
and the program in a fresh temporary working directory, where the program saves its result files.
Nothing but the X server is used to reach the program: windows are found by their titles, input
goes in as key events.

Use it as a context manager; on a failure it leaves a screenshot, the program's output and the
files of the working directory in the artefact directory (VENTREL_E2E_ARTEFAKTE, else the current
directory's e2e-artefakte).
"""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

SKIP = 77  # CTest's skip code for these runs

HEUTE = datetime.date(2025, 6, 15)  # the program's today in every run, so none depends on the day

SPERRE = 1.0  # the questionnaire's input lock after every key, in seconds
SPERR_ABSTAND = 1.15  # what a run waits between two questionnaire keys


def skip(grund):
    print(f"SKIPPED: {grund}", flush=True)
    sys.exit(SKIP)


class Sitzung:
    def __init__(self, programm, name, sprache="C.UTF-8", bildschirm="1280x1024", skalierung=None):
        """programm: path of the ventrel binary; name: the run's name for its artefacts;
        sprache: the LC_ALL the program sees (C.UTF-8 makes it fall back to German settings);
        bildschirm: the X screen's size in pixels; skalierung: the program's QT_SCALE_FACTOR."""
        self.bildschirm = tuple(int(z) for z in bildschirm.split("x"))
        for werkzeug in ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo"):
            if shutil.which(werkzeug) is None:
                skip(f"{werkzeug} is not installed; end-to-end runs need an X server (scripts/setup installs it)")
        if not os.access(programm, os.X_OK):
            raise AssertionError(f"no program at {programm}")
        self.name = name
        self.programm = os.path.abspath(programm)
        self.prozesse = []
        self.ventrel = None
        self.letzte_taste = 0.0
        self.verzeichnis = tempfile.mkdtemp(prefix="ventrel-e2e-")
        self.ausgabe = open(os.path.join(self.verzeichnis, ".ventrel-ausgabe.txt"), "w+b")
        self.display = self._x_starten()
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("LC_", "QT_", "WAYLAND", "XDG_SESSION"))}
        self.env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE="")
        self.env.pop("XAUTHORITY", None)
        # Only the program sees the chosen regional settings; the tools keep a locale that exists.
        self.programm_env = dict(self.env, LC_ALL=sprache, LANG=sprache, VENTREL_HEUTE=HEUTE.isoformat())
        if skalierung is not None:
            self.programm_env["QT_SCALE_FACTOR"] = str(skalierung)
        # A German keyboard, as the program's users have: umlauts and ß then lie on keys of their own.
        # Otherwise xdotool binds each of them to a spare key for a moment, and a program that reads
        # the key after the binding is gone sees nothing (a lost "ü" in a typed name).
        if shutil.which("setxkbmap"):
            subprocess.run(["setxkbmap", "-layout", "de", "-variant", "nodeadkeys"], env=self.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        self._starten(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # openbox announces itself on the root window once it manages windows.
        self._warte(self._fensterverwaltung_bereit, 10)

    # Context management: processes end and the working directory goes, artefacts stay on failure.

    def __enter__(self):
        return self

    def __exit__(self, art, wert, spur):
        if art is not None and not issubclass(art, SystemExit):
            self.artefakte_sichern()
        self.beenden()
        return False

    def _x_starten(self, *zusatz):
        """Starts Xvfb on a free display and returns its name; zusatz: further Xvfb arguments."""
        lesen, schreiben = os.pipe()
        try:
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "{}x{}x24".format(*self.bildschirm), "-nolisten", "tcp",
                 "-noreset", *zusatz],
                pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except OSError as fehler:
            os.close(lesen)
            os.close(schreiben)
            self.beenden()
            skip(f"no X server could be started: {fehler}")
        os.close(schreiben)
        self.prozesse.append(xvfb)
        nummer = b""
        ende = time.time() + 15
        os.set_blocking(lesen, False)
        while time.time() < ende and not nummer.endswith(b"\n"):
            try:
                stueck = os.read(lesen, 16)
            except BlockingIOError:
                if xvfb.poll() is not None:
                    break
                time.sleep(0.05)
                continue
            if not stueck:
                break
            nummer += stueck
        os.close(lesen)
        if not nummer.strip():
            self.beenden()
            skip("no X server could be started (Xvfb failed or gave no display)")
        return ":" + nummer.decode().strip()

    def _starten(self, befehl, env=None, **kwargs):
        prozess = subprocess.Popen(befehl, env=env or self.env, **kwargs)
        self.prozesse.append(prozess)
        return prozess

    def _fensterverwaltung_bereit(self):
        ergebnis = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                  capture_output=True, text=True, timeout=10)
        return "window id" in ergebnis.stdout

    @staticmethod
    def _warte(bedingung, zeit):
        ende = time.time() + zeit
        while time.time() < ende:
            if bedingung():
                return True
            time.sleep(0.1)
        return False

    # The program.

    def starten(self, *argumente, erstes="Presonen Daten Eingabe", warten=True):
        """Starts ventrel in the working directory with the given arguments and waits for the window
        after the splash (the person entry unless told otherwise; with warten False: returns at once)."""
        self.ventrel = self._starten([self.programm, *argumente], env=self.programm_env, cwd=self.verzeichnis,
                                     stdout=self.ausgabe, stderr=subprocess.STDOUT)
        if not warten:
            return None
        # The splash shows for 4.5 seconds; a busy machine may not see it before the next window.
        return self.fenster(erstes, zeit=40)

    def pruefe_laeuft(self):
        if self.ventrel is not None and self.ventrel.poll() is not None:
            raise AssertionError(f"ventrel ended with code {self.ventrel.returncode}:\n{self.programmausgabe()}")

    def warte_auf_ende(self, zeit=15):
        """Waits until the program has ended by itself; returns its exit code."""
        try:
            return self.ventrel.wait(timeout=zeit)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"ventrel did not end within {zeit} s") from None

    def programmausgabe(self):
        self.ausgabe.flush()
        self.ausgabe.seek(0)
        return self.ausgabe.read().decode(errors="replace")

    # Windows.

    def xdotool(self, *argumente, pruefen=True):
        ergebnis = subprocess.run(["xdotool", *argumente], env=self.env, capture_output=True, text=True, timeout=60)
        if pruefen and ergebnis.returncode != 0:
            raise AssertionError(f"xdotool {' '.join(argumente)} failed: {ergebnis.stderr.strip()}")
        return ergebnis.stdout.strip()

    def titel(self, fenster):
        """A window's title as the window manager shows it (_NET_WM_NAME, UTF-8). The older WM_NAME,
        which xdotool's own name search reads, depends on the program's locale."""
        ergebnis = subprocess.run(["xprop", "-notype", "-id", fenster, "_NET_WM_NAME"], env=self.env,
                                  capture_output=True, text=True, timeout=10)
        treffer = re.search(r'= "(.*)"$', ergebnis.stdout.strip())
        if not treffer:
            return None
        return re.sub(r'\\(.)', r'\1', treffer.group(1))

    def sichtbare(self, titel):
        """The visible windows with exactly this title."""
        ausgabe = self.xdotool("search", "--onlyvisible", "--name", ".", pruefen=False)
        return [w for w in ausgabe.splitlines() if self.titel(w) == titel]

    def fenster(self, titel, zeit=20):
        """Waits until a visible window with exactly this title exists, gives it the focus, returns its id."""
        ende = time.time() + zeit
        while time.time() < ende:
            self.pruefe_laeuft()
            gefunden = self.sichtbare(titel)
            if gefunden:
                fenster = gefunden[-1]
                self.xdotool("windowactivate", "--sync", fenster, pruefen=False)
                self._warte(lambda: self.xdotool("getactivewindow", pruefen=False) == fenster, 3)
                time.sleep(0.3)
                return fenster
            time.sleep(0.1)
        raise AssertionError(f"window '{titel}' did not appear within {zeit} s")

    def kein_fenster(self, titel, zeit=10):
        """Waits until no visible window has this title."""
        ende = time.time() + zeit
        while time.time() < ende:
            self.pruefe_laeuft()
            if not self.sichtbare(titel):
                return
            time.sleep(0.1)
        raise AssertionError(f"window '{titel}' is still visible after {zeit} s")

    def rahmen(self, fenster):
        """A window's outer rectangle on the screen, title bar and border included: (x, y, w, h)."""
        ausgabe = subprocess.run(["xwininfo", "-id", fenster], env=self.env, capture_output=True, text=True,
                                 timeout=10).stdout
        werte = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", ausgabe,
                                re.MULTILINE))
        x, y, w, h = (int(werte[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        ergebnis = subprocess.run(["xprop", "-notype", "-id", fenster, "_NET_FRAME_EXTENTS"], env=self.env,
                                  capture_output=True, text=True, timeout=10)
        treffer = re.search(r"= (\d+), (\d+), (\d+), (\d+)", ergebnis.stdout)
        links, rechts, oben, unten = (int(z) for z in treffer.groups()) if treffer else (0, 0, 0, 0)
        return x - links, y - oben, w + links + rechts, h + oben + unten

    def aktives_fenster_titel(self):
        fenster = self.xdotool("getactivewindow", pruefen=False)
        return (self.titel(fenster) or "") if fenster else ""

    # Input.

    def taste(self, *tasten, pause=0.2):
        """Key presses as xdotool names them: "Tab", "Return", "alt+j", "space", "s"."""
        for t in tasten:
            self.pruefe_laeuft()
            self.xdotool("key", "--clearmodifiers", t)
            self.letzte_taste = time.monotonic()
            time.sleep(pause)

    def tippe(self, text):
        self.pruefe_laeuft()
        self.xdotool("type", "--delay", "60", text)
        time.sleep(0.2)

    def antwort(self, taste):
        """A key of the questionnaire's table; waits out the input lock of the key before it."""
        rest = self.letzte_taste + SPERR_ABSTAND - time.monotonic()
        if rest > 0:
            time.sleep(rest)
        self.taste(taste, pause=0.05)

    def meldung_bestaetigen(self, titel, taste="Return", zeit=20):
        """Waits for a message box by its title, answers it with a key and waits until it is gone."""
        self.fenster(titel, zeit=zeit)
        self.taste(taste)
        self.kein_fenster(titel)

    # Files and artefacts.

    def datei(self, name):
        return os.path.join(self.verzeichnis, name)

    def dateien(self):
        return sorted(n for n in os.listdir(self.verzeichnis) if not n.startswith("."))

    def warte_auf_datei(self, name, zeit=10):
        pfad = self.datei(name)
        if not self._warte(lambda: os.path.exists(pfad), zeit):
            raise AssertionError(f"no file '{name}' in the working directory; there are: {self.dateien()}")
        return pfad

    def bildschirmfoto(self, ziel):
        if shutil.which("import"):
            subprocess.run(["import", "-window", "root", ziel], env=self.env, capture_output=True, timeout=30)

    def artefakte_sichern(self):
        ziel = os.path.abspath(os.environ.get("VENTREL_E2E_ARTEFAKTE", "e2e-artefakte"))
        ziel = os.path.join(ziel, self.name)
        try:
            os.makedirs(ziel, exist_ok=True)
            self.bildschirmfoto(os.path.join(ziel, "bildschirm.png"))
            with open(os.path.join(ziel, "ventrel-ausgabe.txt"), "w") as datei:
                datei.write(self.programmausgabe())
            for name in self.dateien():
                shutil.copy(self.datei(name), ziel)
            print(f"Artefacts of the failed run: {ziel}", file=sys.stderr, flush=True)
        except Exception:  # the failure itself matters more than its artefacts
            traceback.print_exc()

    def beenden(self):
        for prozess in reversed(self.prozesse):
            if prozess.poll() is None:
                prozess.terminate()
                try:
                    prozess.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    prozess.kill()
                    prozess.wait()
        self.prozesse = []
        if not self.ausgabe.closed:
            self.ausgabe.close()
        shutil.rmtree(self.verzeichnis, ignore_errors=True)
