"""Drives the real ventrel binary natively on weston, the compositor where Qt draws its own title
bars (as on GNOME's Wayland session). weston's headless backend has no seat, so nothing there can
take a key or the focus; weston runs instead in a window of its own X server (its X11 backend), whose
keyboard becomes weston's seat: keys go in with xdotool into weston's window, weston hands them to
the window it has given the keyboard focus.

Which window has the focus is weston's own decision, read from its protocol dump (the debug
protocol, `weston --debug` and `weston-debug proto`): the program's windows are its xdg toplevels
with their titles, the focus is the surface of the last wl_keyboard.enter sent to it.

weston runs as nobody when run as root (as the sway run does), in a private runtime folder the
program (still root) reaches; the X server accepts every local client."""

import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

from sitzung import HEUTE, Sitzung, skip
from wayland import NOBODY, WaylandSitzung

ZEILE = re.compile(r"\[proto\] client (0x[0-9a-f]+) (rq|ev) (\w+)@(\d+)\.(\w+)\((.*)\)\s*$")
NEUE_ID = re.compile(r"new id \w+@(\d+)")
OBERFLAECHE = re.compile(r"wl_surface@(\d+)")
ZEICHENKETTE = re.compile(r'^"(.*)"$')
LAGE = re.compile(r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")

# Where Qt's own title bar (its "bradient" decoration) has its buttons: centres measured from the
# surface's top right corner, 18 px buttons 5 px apart, 8 px from the right edge, in a 30 px bar.
TITELKNOPF = {"schliessen": (-17, 15), "maximieren": (-40, 15), "minimieren": (-63, 15)}


class Protokoll:
    """weston's protocol dump, read as it comes: the program's open windows by title and the one that
    has the keyboard focus."""

    def __init__(self, strom):
        self.sperre = threading.Lock()
        self.xdg = {}  # (client, xdg_surface) -> wl_surface
        self.oben = {}  # (client, xdg_toplevel) -> wl_surface
        self.titel = {}  # (client, wl_surface) -> title
        self.offen = set()  # (client, wl_surface) with a toplevel role now
        self.fokus = None  # (client, wl_surface)
        self.zeilen = []
        self.leser = threading.Thread(target=self._lesen, args=(strom,), daemon=True)
        self.leser.start()

    def _lesen(self, strom):
        for zeile in iter(strom.readline, b""):
            self.verarbeiten(zeile.decode(errors="replace"))

    def verarbeiten(self, zeile):
        treffer = ZEILE.search(zeile)
        if not treffer:
            return
        client, richtung, art, objekt, nachricht, argumente = treffer.groups()
        with self.sperre:
            self.zeilen.append(zeile.rstrip("\n"))
            if richtung == "rq" and art == "xdg_wm_base" and nachricht == "get_xdg_surface":
                neu, flaeche = NEUE_ID.search(argumente), OBERFLAECHE.search(argumente)
                self.xdg[(client, neu.group(1))] = flaeche.group(1)
            elif richtung == "rq" and art == "xdg_surface" and nachricht == "get_toplevel":
                flaeche = self.xdg.get((client, objekt))
                self.oben[(client, NEUE_ID.search(argumente).group(1))] = flaeche
                self.offen.add((client, flaeche))
            elif richtung == "rq" and art == "xdg_toplevel" and nachricht == "set_title":
                titel = ZEICHENKETTE.match(argumente)
                self.titel[(client, self.oben.get((client, objekt)))] = titel.group(1) if titel else argumente
            elif richtung == "rq" and art == "xdg_toplevel" and nachricht == "destroy":
                self.offen.discard((client, self.oben.pop((client, objekt), None)))
            elif richtung == "rq" and art == "wl_surface" and nachricht == "destroy":
                self.titel.pop((client, objekt), None)
                self.offen.discard((client, objekt))
            elif richtung == "ev" and art == "wl_keyboard" and nachricht == "enter":
                self.fokus = (client, OBERFLAECHE.search(argumente).group(1))
            elif richtung == "ev" and art == "wl_keyboard" and nachricht == "leave":
                if self.fokus == (client, OBERFLAECHE.search(argumente).group(1)):
                    self.fokus = None

    def fenster(self, titel):
        with self.sperre:
            return [f for f in self.offen if self.titel.get(f) == titel]

    def alle(self):
        with self.sperre:
            return sorted(self.titel.get(f, "") for f in self.offen)

    def fokus_titel(self):
        with self.sperre:
            if self.fokus is None or self.fokus not in self.offen:
                return ""
            return self.titel.get(self.fokus, "")


class WestonSitzung(WaylandSitzung):
    def __init__(self, programm, name, bildschirm="1366x768"):
        for werkzeug in ("weston", "weston-debug", "Xvfb", "xdotool"):
            if shutil.which(werkzeug) is None:
                skip(f"{werkzeug} is not installed; the weston run needs it (scripts/setup installs it)")
        if not os.access(programm, os.X_OK):
            raise AssertionError(f"no program at {programm}")
        self.name = name
        self.programm = os.path.abspath(programm)
        self.prozesse = []
        self.ventrel = None
        self.sway_log = None
        self.letzte_taste = 0.0
        self.bildschirm = tuple(int(z) for z in bildschirm.split("x"))
        self.verzeichnis = tempfile.mkdtemp(prefix="ventrel-weston-")
        self.ausgabe = open(os.path.join(self.verzeichnis, ".ventrel-ausgabe.txt"), "w+b")
        self.laufzeit = tempfile.mkdtemp(prefix="ventrel-weston-lauf-")
        als_root = os.getuid() == 0
        if als_root:
            os.chown(self.laufzeit, NOBODY, NOBODY)
        os.chmod(self.laufzeit, 0o700)
        display = Sitzung._x_starten(self, "-ac")
        self.wayland = "wayland-1"
        umgebung = {"PATH": "/usr/bin:/bin", "HOME": self.laufzeit, "XDG_RUNTIME_DIR": self.laufzeit,
                    "DISPLAY": display}
        breite, hoehe = self.bildschirm
        # Windows appear, go and come to the front without animation: a click lands where the
        # scene graph says the window is.
        konfiguration = os.path.join(self.laufzeit, "weston.ini")
        with open(konfiguration, "w") as datei:
            datei.write("[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\n"
                        "focus-animation=none\n")
        befehl = ["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={breite}", f"--height={hoehe}",
                  f"--socket={self.wayland}", "--idle-time=0", "--debug", f"--config={konfiguration}"]
        if als_root:
            befehl = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] + befehl
        self.weston_log = open(os.path.join(self.verzeichnis, ".weston.txt"), "w+b")
        self.weston = self._starten(befehl, env=umgebung, stdout=self.weston_log, stderr=subprocess.STDOUT)
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("LC_", "QT_", "WAYLAND", "XDG_SESSION", "DISPLAY", "SWAYSOCK"))}
        self.env.update(XDG_RUNTIME_DIR=self.laufzeit, WAYLAND_DISPLAY=self.wayland, DISPLAY=display,
                        LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE="")
        self.env.pop("XAUTHORITY", None)
        if not self._warte(self._weston_bereit, 15):
            self.beenden()
            skip("weston could not start in a window of its own X server")
        self.debug = self._starten(["weston-debug", "proto"], env=self.env, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL)
        self.protokoll = Protokoll(self.debug.stdout)
        self.programm_env = dict(self.env, QT_QPA_PLATFORM="wayland", VENTREL_HEUTE=HEUTE.isoformat())
        del self.programm_env["DISPLAY"]  # the program must not fall back to the X server
        # The pointer rests on weston's panel: the X server gives weston's window the keys, and no
        # window of the program shows a tooltip under it.
        subprocess.run(["xdotool", "mousemove", str(breite - 60), "10"], env=self.env, check=True, timeout=30)

    def _weston_bereit(self):
        if self.weston.poll() is not None:
            return False
        if not os.path.exists(os.path.join(self.laufzeit, self.wayland)):
            return False
        liste = subprocess.run(["weston-debug", "-l"], env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True, timeout=10)  # the list goes to its error output
        return liste.returncode == 0 and "proto" in liste.stdout

    # Windows, as weston's protocol dump has them.

    def fenster_knoten(self, titel):
        return self.protokoll.fenster(titel)

    def aktives_fenster_titel(self):
        return self.protokoll.fokus_titel()

    def lage(self, titel):
        """The window's surface on the screen, title bar included, as weston's scene graph has it:
        (left, top, right, bottom)."""
        graph = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                               timeout=10).stdout
        zeilen = graph.splitlines()
        for nummer, zeile in enumerate(zeilen):
            if f"top-level window '{titel}'" in zeile:
                for folgende in zeilen[nummer + 1:nummer + 4]:
                    if treffer := LAGE.search(folgende):
                        return tuple(int(z) for z in treffer.groups())
        raise AssertionError(f"window '{titel}' is not in weston's scene graph")

    def _szene(self):
        return subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                              timeout=10).stdout

    def vorn(self):
        """The title of the window in front: weston's scene graph lists the views from the top down."""
        treffer = re.search(r"top-level window '(.*)' of ", self._szene())
        return treffer.group(1) if treffer else ""

    def bildflaeche(self):
        """The part of the output a window may cover: below weston's panel (left, top, right, bottom)."""
        zeilen = self._szene().splitlines()
        oben = 0
        for nummer, zeile in enumerate(zeilen):
            if "panel for output" in zeile:
                for folgende in zeilen[nummer + 1:nummer + 4]:
                    if treffer := LAGE.search(folgende):
                        oben = int(treffer.group(4))
                        break
        return 0, oben, self.bildschirm[0], self.bildschirm[1]

    def rahmen(self, titel):
        """The window on the screen with the title bar Qt draws (left, top, right, bottom)."""
        return self.lage(titel)

    def titelknopf(self, titel, knopf):
        """Clicks a button of the title bar Qt draws (schliessen, maximieren, minimieren); the pointer
        goes back to the panel after."""
        _, oben, rechts, _ = self.lage(titel)
        dx, dy = TITELKNOPF[knopf]
        subprocess.run(["xdotool", "mousemove", str(rechts + dx), str(oben + dy), "click", "1",
                        "mousemove", str(self.bildschirm[0] - 60), "10"], env=self.env, check=True, timeout=30)

    def anfragen(self, nachricht):
        """How many requests of this name the program has sent to its toplevels so far."""
        with self.protokoll.sperre:
            return sum(1 for z in self.protokoll.zeilen if f".{nachricht}(" in z and " rq xdg_toplevel@" in z)

    def fenster(self, titel, zeit=20):
        """Waits until weston has given the window with this title the keyboard focus."""
        ende = time.time() + zeit
        while time.time() < ende:
            self.pruefe_laeuft()
            if self.aktives_fenster_titel() == titel:
                time.sleep(0.3)
                return titel
            time.sleep(0.1)
        raise AssertionError(f"window '{titel}' does not have the focus after {zeit} s; "
                             f"'{self.aktives_fenster_titel()}' has it; windows: {self.protokoll.alle()}")

    # Input: key names as xdotool has them, into weston's window.

    def taste(self, *tasten, pause=0.2):
        for t in tasten:
            self.pruefe_laeuft()
            subprocess.run(["xdotool", "key", "--clearmodifiers", t], env=self.env, check=True, timeout=30)
            self.letzte_taste = time.monotonic()
            time.sleep(pause)

    def tippe(self, text):
        self.pruefe_laeuft()
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.env, check=True, timeout=60)
        time.sleep(0.2)

    def bildschirmfoto(self, ziel):
        if shutil.which("import"):
            subprocess.run(["import", "-window", "root", ziel], env=self.env, capture_output=True, timeout=30)

    def artefakte_sichern(self):
        super().artefakte_sichern()
        ziel = os.path.join(os.path.abspath(os.environ.get("VENTREL_E2E_ARTEFAKTE", "e2e-artefakte")), self.name)
        with self.protokoll.sperre, open(os.path.join(ziel, "protokoll.txt"), "w") as datei:
            datei.write("\n".join(self.protokoll.zeilen[-4000:]))
        self.weston_log.flush()
        shutil.copy(self.weston_log.name, os.path.join(ziel, "weston.txt"))

    def baum(self):
        return {"fenster": self.protokoll.alle(), "fokus": self.protokoll.fokus_titel()}

    def beenden(self):
        super().beenden()
        protokoll = getattr(self, "weston_log", None)
        if protokoll is not None and not protokoll.closed:
            protokoll.close()
