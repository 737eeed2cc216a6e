"""Drives the real ventrel binary under Xvfb as a user would: keys and clicks through the X server.

Each end-to-end run starts its own X server (Xvfb), a window manager (openbox, for keyboard focus)
and the program in a fresh temporary working directory, where the program saves its result files.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77  # CTest's skip code for this label


def skip(grund):
    print(f"SKIPPED: {grund}")
    sys.exit(SKIP)


class Sitzung:
    def __init__(self, programm):
        for werkzeug in ("Xvfb", "openbox", "xdotool"):
            if shutil.which(werkzeug) is None:
                skip(f"{werkzeug} is not installed; end-to-end runs need an X server")
        self.programm = os.path.abspath(programm)
        self.verzeichnis = tempfile.mkdtemp(prefix="ventrel-e2e-")
        self.prozesse = []
        self.display = self._x_starten()
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LC_ALL="de_DE.UTF-8")
        self.env.pop("WAYLAND_DISPLAY", None)
        self._starten(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        self.ventrel = self._starten([self.programm], cwd=self.verzeichnis)

    def _x_starten(self):
        lesen, schreiben = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(schreiben)
        self.prozesse.append(xvfb)
        nummer = b""
        ende = time.time() + 10
        while time.time() < ende:
            stueck = os.read(lesen, 16)
            if not stueck:
                break
            nummer += stueck
            if nummer.endswith(b"\n"):
                break
        os.close(lesen)
        if not nummer.strip():
            self.beenden()
            skip("no X server could be started (Xvfb failed)")
        return ":" + nummer.decode().strip()

    def _starten(self, befehl, **kwargs):
        env = kwargs.pop("env", getattr(self, "env", os.environ))
        prozess = subprocess.Popen(befehl, env=env, **kwargs)
        self.prozesse.append(prozess)
        return prozess

    def xdotool(self, *argumente, pruefen=True):
        ergebnis = subprocess.run(["xdotool", *argumente], env=self.env, capture_output=True, text=True, timeout=60)
        if pruefen and ergebnis.returncode != 0:
            raise AssertionError(f"xdotool {' '.join(argumente)} failed: {ergebnis.stderr.strip()}")
        return ergebnis.stdout.strip()

    def fenster(self, titel, zeit=20):
        """Waits until a visible window with exactly this title exists, focuses it, returns its id."""
        ende = time.time() + zeit
        while time.time() < ende:
            self.pruefe_laeuft()
            ausgabe = self.xdotool("search", "--onlyvisible", "--name", f"^{titel}$", pruefen=False)
            if ausgabe:
                fenster = ausgabe.splitlines()[-1]
                self.xdotool("windowactivate", "--sync", fenster, pruefen=False)
                time.sleep(0.3)
                return fenster
            time.sleep(0.2)
        raise AssertionError(f"window '{titel}' did not appear")

    def kein_fenster(self, titel, zeit=5):
        ende = time.time() + zeit
        while time.time() < ende:
            if not self.xdotool("search", "--onlyvisible", "--name", f"^{titel}$", pruefen=False):
                return
            time.sleep(0.2)
        raise AssertionError(f"window '{titel}' is still visible")

    def taste(self, *tasten, pause=0.15):
        for t in tasten:
            self.xdotool("key", "--clearmodifiers", t)
            time.sleep(pause)

    def tippe(self, text):
        self.xdotool("type", "--delay", "40", text)
        time.sleep(0.2)

    def antwort(self, taste):
        """An answer key in the questionnaire; waits out the one-second input lock first."""
        time.sleep(1.15)
        self.taste(taste, pause=0.1)

    def pruefe_laeuft(self):
        if self.ventrel.poll() is not None:
            raise AssertionError(f"ventrel ended with code {self.ventrel.returncode}")

    def datei(self, name):
        return os.path.join(self.verzeichnis, name)

    def beenden(self):
        for prozess in reversed(self.prozesse):
            if prozess.poll() is None:
                prozess.terminate()
                try:
                    prozess.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    prozess.kill()
        shutil.rmtree(self.verzeichnis, ignore_errors=True)
