"""Drives the real ventrel binary natively on Wayland: a headless sway in its default settings (so a
window that asks to be activated is only marked urgent), keys typed with wtype, the window with
the focus read from sway's tree. The same steps as the X runs use (ablauf.py) work on it: `fenster`
here waits until the window with that title has the focus, since on Wayland nothing but the
program itself can bring a window forward.

sway refuses to run as root: run as root, sway runs as nobody in a private runtime folder the
program (still root) reaches."""

import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

from sitzung import HEUTE, SPERR_ABSTAND, skip

NOBODY = 65534


class WaylandSitzung:
    def __init__(self, programm, name, bildschirm="1366x768"):
        for werkzeug in ("sway", "swaymsg", "wtype"):
            if shutil.which(werkzeug) is None:
                skip(f"{werkzeug} is not installed; the Wayland run needs it (scripts/setup installs it)")
        if not os.access(programm, os.X_OK):
            raise AssertionError(f"no program at {programm}")
        self.name = name
        self.programm = os.path.abspath(programm)
        self.prozesse = []
        self.ventrel = None
        self.letzte_taste = 0.0
        self.verzeichnis = tempfile.mkdtemp(prefix="ventrel-wayland-")
        self.ausgabe = open(os.path.join(self.verzeichnis, ".ventrel-ausgabe.txt"), "w+b")
        self.laufzeit = tempfile.mkdtemp(prefix="ventrel-sway-")
        als_root = os.getuid() == 0
        if als_root:
            os.chown(self.laufzeit, NOBODY, NOBODY)
        os.chmod(self.laufzeit, 0o700)
        konfiguration = os.path.join(self.laufzeit, "config")
        with open(konfiguration, "w") as datei:
            datei.write(f"xwayland disable\noutput HEADLESS-1 resolution {bildschirm}\n")
        umgebung = {"PATH": "/usr/bin:/bin", "HOME": self.laufzeit, "XDG_RUNTIME_DIR": self.laufzeit,
                    "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        befehl = ["sway", "-c", konfiguration]
        if als_root:
            pwd.getpwuid(NOBODY)
            befehl = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] + befehl
        self.sway_log = open(os.path.join(self.verzeichnis, ".sway.txt"), "w+b")
        self.sway = self._starten(befehl, env=umgebung, stdout=self.sway_log, stderr=subprocess.STDOUT)
        if not self._warte(self._sway_bereit, 15):
            self.beenden()
            skip("sway could not start on a headless output")
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("LC_", "QT_", "WAYLAND", "XDG_SESSION", "DISPLAY"))}
        self.env.update(XDG_RUNTIME_DIR=self.laufzeit, WAYLAND_DISPLAY=self.wayland, SWAYSOCK=self.sock,
                        LC_ALL="C.UTF-8", LANG="C.UTF-8", LANGUAGE="")
        self.programm_env = dict(self.env, QT_QPA_PLATFORM="wayland", VENTREL_HEUTE=HEUTE.isoformat())
        # A headless seat drops the first key of each wtype call unless a keyboard stays present.
        self._starten(["wtype", "-s", "600000000", "-k", "F24"], env=self.env)

    def __enter__(self):
        return self

    def __exit__(self, art, wert, spur):
        if art is not None and not issubclass(art, SystemExit):
            self.artefakte_sichern()
        self.beenden()
        return False

    def _starten(self, befehl, env, **kwargs):
        prozess = subprocess.Popen(befehl, env=env, **kwargs)
        self.prozesse.append(prozess)
        return prozess

    def _sway_bereit(self):
        if self.sway.poll() is not None:
            return False
        namen = os.listdir(self.laufzeit)
        socks = [n for n in namen if n.startswith("sway-ipc.") and n.endswith(".sock")]
        wayland = [n for n in namen if n.startswith("wayland-") and not n.endswith(".lock")]
        if not socks or not wayland:
            return False
        self.sock = os.path.join(self.laufzeit, socks[0])
        self.wayland = wayland[0]
        return True

    @staticmethod
    def _warte(bedingung, zeit):
        ende = time.time() + zeit
        while time.time() < ende:
            if bedingung():
                return True
            time.sleep(0.1)
        return False

    # The program.

    def starten(self, *argumente, erstes="Presonen Daten Eingabe"):
        self.ventrel = self._starten([self.programm, *argumente], env=self.programm_env, cwd=self.verzeichnis,
                                     stdout=self.ausgabe, stderr=subprocess.STDOUT)
        return self.fenster(erstes, zeit=40)

    def pruefe_laeuft(self):
        if self.ventrel is not None and self.ventrel.poll() is not None:
            raise AssertionError(f"ventrel ended with code {self.ventrel.returncode}:\n{self.programmausgabe()}")

    def programmausgabe(self):
        self.ausgabe.flush()
        self.ausgabe.seek(0)
        return self.ausgabe.read().decode(errors="replace")

    # Windows, as sway's tree has them.

    def baum(self):
        ausgabe = subprocess.run(["swaymsg", "-t", "get_tree", "-r"], env=self.env, capture_output=True, text=True,
                                 timeout=10)
        return json.loads(ausgabe.stdout) if ausgabe.returncode == 0 else {}

    @staticmethod
    def knoten(baum, schwebend=False):
        """Every window of the tree as (node, floating)."""
        for kind in baum.get("nodes", []):
            yield from WaylandSitzung.knoten(kind, schwebend)
        for kind in baum.get("floating_nodes", []):
            yield from WaylandSitzung.knoten(kind, True)
        if baum.get("type") in ("con", "floating_con") and baum.get("pid"):
            yield baum, schwebend

    def fenster_knoten(self, titel):
        return [(k, s) for k, s in self.knoten(self.baum()) if k.get("name") == titel]

    def aktives_fenster_titel(self):
        for k, _ in self.knoten(self.baum()):
            if k.get("focused"):
                return k.get("name") or ""
        return ""

    def fenster(self, titel, zeit=20):
        """Waits until the window with this title has the focus (the program must bring it forward)."""
        ende = time.time() + zeit
        while time.time() < ende:
            self.pruefe_laeuft()
            if self.aktives_fenster_titel() == titel:
                time.sleep(0.3)
                return titel
            time.sleep(0.1)
        raise AssertionError(f"window '{titel}' does not have the focus after {zeit} s; "
                             f"'{self.aktives_fenster_titel()}' has it; windows: "
                             f"{[(k.get('name'), k.get('urgent')) for k, _ in self.knoten(self.baum())]}")

    def fokus_warten(self, anfang, zeit=20):
        """Waits until a window whose title begins so has the focus; its title."""
        if not self._warte(lambda: self.aktives_fenster_titel().startswith(anfang), zeit):
            raise AssertionError(f"no window '{anfang}…' has the focus after {zeit} s; "
                                 f"'{self.aktives_fenster_titel()}' has it")
        time.sleep(0.3)
        return self.aktives_fenster_titel()

    def vorn(self):
        """The title of the window in front: the floating window stacked last (sway draws floating
        windows above tiled ones, in the order of its tree), else the tiled window with the focus."""
        alle = list(self.knoten(self.baum()))
        schwebend = [k for k, s in alle if s]
        if schwebend:
            return schwebend[-1].get("name") or ""
        return next((k.get("name") or "" for k, _ in alle if k.get("focused")), "")

    def bildflaeche(self):
        """The output's area (left, top, right, bottom)."""
        for ausgabe in self.baum().get("nodes", []):
            if ausgabe.get("type") == "output" and ausgabe.get("active", True) and ausgabe.get("rect"):
                r = ausgabe["rect"]
                return r["x"], r["y"], r["x"] + r["width"], r["y"] + r["height"]
        raise AssertionError("sway names no output")

    def rahmen(self, titel):
        """The window's frame on the screen, the title bar sway draws above it included:
        (left, top, right, bottom)."""
        knoten = self.fenster_knoten(titel)
        if not knoten:
            raise AssertionError(f"no window '{titel}'")
        k = knoten[0][0]
        r, d = k["rect"], k.get("deco_rect") or {}
        oben = min(r["y"], d["y"]) if d.get("height") else r["y"]
        return r["x"], oben, r["x"] + r["width"], r["y"] + r["height"]

    def kein_fenster(self, titel, zeit=10):
        if not self._warte(lambda: not self.fenster_knoten(titel), zeit):
            raise AssertionError(f"window '{titel}' is still there after {zeit} s")

    # Input: key names as xdotool has them ("Tab", "alt+j", "space", "s").

    def taste(self, *tasten, pause=0.2):
        for t in tasten:
            self.pruefe_laeuft()
            teile = t.split("+")
            befehl = ["wtype"]
            for mod in teile[:-1]:
                befehl += ["-M", mod]
            befehl += ["-k", teile[-1]]
            for mod in reversed(teile[:-1]):
                befehl += ["-m", mod]
            subprocess.run(befehl, env=self.env, check=True, timeout=30)
            self.letzte_taste = time.monotonic()
            time.sleep(pause)

    def tippe(self, text):
        self.pruefe_laeuft()
        subprocess.run(["wtype", "-d", "40", text], env=self.env, check=True, timeout=60)
        time.sleep(0.2)

    def antwort(self, taste):
        rest = self.letzte_taste + SPERR_ABSTAND - time.monotonic()
        if rest > 0:
            time.sleep(rest)
        self.taste(taste, pause=0.05)

    def meldung_bestaetigen(self, titel, taste="Return", zeit=20):
        self.fenster(titel, zeit=zeit)
        self.taste(taste)
        self.kein_fenster(titel)

    def datei(self, name):
        return os.path.join(self.verzeichnis, name)

    def bildschirmfoto(self, ziel):
        if shutil.which("grim"):
            subprocess.run(["grim", ziel], env=self.env, capture_output=True, timeout=30)

    def artefakte_sichern(self):
        ziel = os.path.join(os.path.abspath(os.environ.get("VENTREL_E2E_ARTEFAKTE", "e2e-artefakte")), self.name)
        os.makedirs(ziel, exist_ok=True)
        self.bildschirmfoto(os.path.join(ziel, "bildschirm.png"))
        with open(os.path.join(ziel, "ventrel-ausgabe.txt"), "w") as datei:
            datei.write(self.programmausgabe())
        with open(os.path.join(ziel, "baum.json"), "w") as datei:
            json.dump(self.baum(), datei, indent=1)
        print(f"Artefacts of the failed run: {ziel}", file=sys.stderr, flush=True)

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
        for datei in (self.ausgabe, getattr(self, "sway_log", None)):
            if datei is not None and not datei.closed:
                datei.close()
        shutil.rmtree(self.verzeichnis, ignore_errors=True)
        shutil.rmtree(self.laufzeit, ignore_errors=True)
