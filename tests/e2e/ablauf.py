"""Steps of the end-to-end runs that several runs share: the person entry, the group dialog, the
questionnaire driven key by key beside the oracle, saving on the results window, and the
line-by-line comparison of a result file with what the rules give."""

import datetime
import difflib
import time

import regeln
import sitzung

PERSON = "Presonen Daten Eingabe"
DIALOG = "Sternzeichenzuordnung"
FRAGEBOGEN = "Ventrel Blütentest,  zur Auswahl der richtigen Ventrel Blütenesenzen für eine Therapie"
AUSGABE = "Ausgabe der Daten / Ergebnisse"
BROWSER = "Ventreldiagnose Datei öffnen"
PROGRAMM = "Ventrel-Blütentest"
ENDE_MELDUNG = "Hinweis Ende der Fragen Eingabe"

# Tab stops of the dialog from its OK button, by check box; the second sign box is only there for
# a birthday in a border zone.
DIALOG_REIHE = ["OKButton", "CheckOhne", "CheckStern1", "CheckStern2", "CheckPycho", "CheckAlles",
                "CheckGruppe1", "CheckGruppe2", "CheckGruppe3", "CheckGruppe4"]


def ergebnisdatei(vorname, nachname, geburtstag, datum):
    """The bytes of a result file with empty points and answers."""
    zeilen = [vorname, nachname, geburtstag, " 40 ", "Skorpion", datum]
    for k in range(1, 39):
        zeilen.append(f"Blüte {k}".ljust(12))
        zeilen += [" 0 "] * 6 + [""] * 5 + [" 0 "]
    zeilen += [" 0 ", " 0 "]
    return "".join(z + "\r\n" for z in zeilen).encode("cp1252")


def person_eingeben(s, vorname, nachname, geburtstag):
    """Types the person into the fresh person entry (the first-name box has the focus), takes the
    names over with "Eingabe &OK" and goes on with "&Weiter" to the dialog."""
    s.fenster(PERSON)
    s.tippe(vorname)
    s.taste("Tab")
    s.tippe(nachname)
    s.taste("Tab")
    if geburtstag:
        s.tippe(geburtstag)
    s.taste("Tab")  # leaves the birthday box: the birthday is taken over, "&Weiter" enabled
    s.taste("alt+o")
    s.taste("alt+w")
    s.fenster(DIALOG)


def dialog_waehlen(s, ankreuzen, stern_text, ok="alt+o"):
    """Toggles the named check boxes of the dialog with Tab and Space, then OK (Alt+O, or the key
    given, such as Enter on the box last toggled). Tab passes the second sign box only in a border
    zone, the first only when there is a sign."""
    weg = set()
    if " / " not in stern_text:
        weg.add("CheckStern2")
    if stern_text == "kein Sternzeichen":
        weg.add("CheckStern1")
    reihe = [n for n in DIALOG_REIHE if n not in weg]
    position = 0  # the OK button has the focus when the dialog opens
    for name in sorted(ankreuzen, key=reihe.index):
        ziel = reihe.index(name)
        for _ in range(ziel - position):
            s.taste("Tab", pause=0.1)
        position = ziel
        s.taste("space")
    s.taste(ok)
    s.kein_fenster(DIALOG)
    s.fenster(FRAGEBOGEN)
    # The questionnaire locks input for its first second.
    s.letzte_taste = time.monotonic()


def fragen_beantworten(s, bogen, tasten, bis_ende=True):
    """Presses the questionnaire keys one by one, each after the lock of the one before, and keeps
    the oracle in step. A key "R+" is "Abb&ruch" answered Yes (Alt+J), "R-" answered No (Enter on
    the default button), "\n" is Enter (after a page change it answers nothing). Message boxes the oracle expects are waited for and confirmed."""
    for nummer, taste in enumerate(tasten, 1):
        zeichen = taste[0]
        ja = taste == "R+"
        erwartet = bogen.taste(zeichen, abbruch_ja=ja)
        s.antwort({" ": "space", "\n": "Return"}.get(zeichen, zeichen.lower()))
        for titel in erwartet:
            if titel == "Wollen Sie diesen Gruppenteil wirklich Abbrechen!":
                s.meldung_bestaetigen(titel, "alt+j" if ja else "Return")  # No is the default button
            else:
                s.meldung_bestaetigen(titel, "Return")
            if titel != ENDE_MELDUNG and s.aktives_fenster_titel() != FRAGEBOGEN:
                s.fenster(FRAGEBOGEN)
        if not erwartet and nummer % 10 == 0:
            s.pruefe_laeuft()
    if bis_ende and not bogen.ende:
        raise AssertionError("the key list does not end the test")


def speichern(s, vorname, nachname, testdatum):
    """On the results window: waits for its evaluation, presses S, confirms the success message and
    returns the saved file's bytes."""
    s.fenster(AUSGABE, zeit=30)
    time.sleep(1.0)  # the evaluation runs a quarter second after the window became active
    s.taste("s")
    s.meldung_bestaetigen(PROGRAMM)
    pfad = s.warte_auf_datei(regeln.dateiname(vorname, nachname, testdatum))
    with open(pfad, "rb") as datei:
        return datei.read()


def speichern_und_pruefen(s, vorname, nachname, geburtstag, stern, testdatum, bogen):
    """Saves on the results window and compares the file with what the rules expect for that
    person, sign and questionnaire."""
    ist = speichern(s, vorname, nachname, testdatum)
    soll = regeln.datei_bytes(regeln.ergebniszeilen(vorname, nachname, geburtstag, stern, testdatum, bogen))
    vergleichen(ist, soll, "the saved result file")


def beenden(s):
    """"&Beenden" on the results window (B), answered Yes; the program must end with code 0."""
    s.fenster(AUSGABE)
    s.taste("b")
    s.fenster(PROGRAMM)
    s.taste("alt+j")
    code = s.warte_auf_ende()
    if code != 0:
        raise AssertionError(f"ventrel ended with code {code}:\n{s.programmausgabe()}")


def vergleichen(ist, soll, was):
    """Compares a result file with the expected bytes; on a mismatch raises with a readable diff
    that names line numbers."""
    if ist == soll:
        return
    fehler = []
    if not ist.endswith(b"\r\n") or b"\n" in ist.replace(b"\r\n", b""):
        fehler.append("the lines are not all ended by CR LF")
    try:
        ist_zeilen = ist.decode("cp1252").split("\r\n")
    except UnicodeDecodeError as grund:
        raise AssertionError(f"{was}: not Windows-1252 text: {grund}") from None
    soll_zeilen = soll.decode("cp1252").split("\r\n")
    if len(ist_zeilen) != len(soll_zeilen):
        fehler.append(f"{len(ist_zeilen) - 1} lines instead of {len(soll_zeilen) - 1}")
    for nummer, (a, b) in enumerate(zip(ist_zeilen, soll_zeilen), 1):
        if a != b:
            fehler.append(f"line {nummer}{zeilen_bedeutung(nummer)}: file {a!r}, rules give {b!r}")
    unterschied = "\n".join(difflib.unified_diff(soll_zeilen, ist_zeilen, "rules", "file", lineterm="", n=1))
    raise AssertionError(f"{was} differs from the rules:\n  " + "\n  ".join(fehler[:60]) +
                         f"\n--- unified diff ---\n{unterschied}")


def zeilen_bedeutung(nummer):
    kopf = {1: "Vorname", 2: "Nachname", 3: "Geburtstag", 4: "Alter", 5: "Sternzeichen", 6: "TestDatum",
            501: "MaxWert", 502: "TestSumme"}
    if nummer in kopf:
        return f" ({kopf[nummer]})"
    if 7 <= nummer <= 500:
        block, stelle = divmod(nummer - 7, 13)
        n = block + 1
        if stelle == 0:
            was = "name"
        elif stelle <= 6:
            was = f"Punkte column {stelle - 1}"
        elif stelle <= 11:
            was = f"answer group {stelle - 7}"
        else:
            was = "BluetenSumme"
        return f" (essence {n}, {was})"
    return ""


def heute():
    return sitzung.HEUTE


def datum(text):
    return datetime.datetime.strptime(text, "%d.%m.%Y").date()
