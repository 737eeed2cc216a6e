"""The rules of the Ventrel-Blütentest, written down a second time in Python, as the oracle of the
end-to-end runs: from a birthday, a test date, the weighted zodiac signs, the chosen groups and the
keys a user pressed in the questionnaire, it gives the result file the program has to write.

Nothing here is taken from the program's code; every table is the therapy's own.
"""

import datetime
import struct
from decimal import ROUND_HALF_UP, Decimal

# Essence n (1..38): the English name as stored, trailing blanks included.
BLUETEN_NAMEN = [
    None,
    "Agrimony    ", "Aspen       ", "Beech       ", "Centaury    ", "Cerato      ",
    "Cherry Plum ", "Chestnut Bud ", "Chicory     ", "Clematis    ", "Crab Apple ",
    "Elm        ", "Gentian    ", "Gorse      ", "Heather    ", "Holly      ",
    "Honeysuckle ", "Hornbeam   ", "Impatiens  ", "Larch      ", "Mimulus    ",
    "Mustard    ", "Oak        ", "Olive      ", "Pine       ", "Red Chestnut ",
    "Rock Rose  ", "Rock Water ", "Scleranthus ", "Star of Bethlehem", "Sweet Chestnut ",
    "Vervain    ", "Vine       ", "Walnut     ", "Water Violet ", "White Chestnut ",
    "Wild Oat   ", "Wild Rose  ", "Willow     ",
]

# Psychosomatic question n (1..23): the essences it scores.
PSYCHO_BLUETEN = {
    1: [3, 10, 15, 23, 29],
    2: [3, 10, 12, 13, 15, 23, 26, 29],
    3: [6, 8, 15, 20, 24, 38],
    4: [9, 12, 13, 16, 21, 23, 28, 36],
    5: [11, 12, 17, 19, 20, 23, 28, 36],
    6: [9, 16, 33, 34, 38],
    7: [1, 11, 17, 20, 23, 26, 31, 33, 38],
    8: [9, 10, 17, 21, 23, 33],
    9: [1, 6, 9, 15, 18, 23, 26, 29],
    10: [10, 16, 17, 23],
    11: [9, 16, 23, 28, 35],
    12: [9, 12, 16, 17, 19, 23, 36, 37, 38],
    13: [15, 17, 18, 20, 23, 28, 31],
    14: [1, 8, 11, 17, 18, 29, 30, 38],
    15: [18, 20, 21, 23, 31, 38],
    16: [10, 11, 15, 21, 23, 33, 38],
    17: [6, 11, 12, 21, 23, 24, 30, 35, 36, 38],
    18: [11, 13, 24, 26, 33, 38],
    19: [6, 12, 14, 18, 19, 20, 29],
    20: [15, 21, 36],
    21: [8, 10, 13, 21, 23, 36, 37, 38],
    22: [15, 18, 22, 31],
    23: [1, 8, 11, 12, 13, 21, 23, 26, 29, 30, 33, 35, 37, 38],
}

# Zodiac sign: the essences that get the zodiac points.
STERN_BLUETEN = {
    "Wassermann": [3, 6, 18, 34],
    "Fische": [2, 4, 9, 16, 21, 24, 27],
    "Widder": [7, 15, 18, 31],
    "Stier": [3, 7, 8, 15, 20, 37],
    "Zwillinge": [18, 28],
    "Krebs": [1, 2, 8, 15, 16, 20, 38],
    "Löwe": [3, 14, 15, 29],
    "Jungfrau": [10, 19, 24, 32],
    "Waage": [1, 4, 5, 14, 28],
    "Skorpion": [8, 10, 11, 15, 22, 31, 32],
    "Schütze": [3, 9, 11, 31],
    "Steinbock": [1, 21, 22, 24, 27, 32, 38],
}
STERN_PUNKTE = 20

# Per month: the earlier sign, the later sign, the last day of the earlier and the first of the later.
STERN_WECHSEL = {
    1: ("Steinbock", "Wassermann", 19, 20),
    2: ("Wassermann", "Fische", 18, 19),
    3: ("Fische", "Widder", 20, 21),
    4: ("Widder", "Stier", 20, 21),
    5: ("Stier", "Zwillinge", 21, 22),
    6: ("Zwillinge", "Krebs", 21, 22),
    7: ("Krebs", "Löwe", 22, 23),
    8: ("Löwe", "Jungfrau", 23, 24),
    9: ("Jungfrau", "Waage", 22, 23),
    10: ("Waage", "Skorpion", 22, 23),
    11: ("Skorpion", "Schütze", 22, 23),
    12: ("Schütze", "Steinbock", 21, 22),
}
TOLERANZ = 3

# The scoring matrix: points per answer word and source.
PSYCHO_PUNKTE = {"Akut": 20, "Ja": 13, "Manchmal": 8, "Weißnicht": 3}
GRUPPEN_PUNKTE = {
    1: {"Akut": 60, "Ja": 40, "Manchmal": 24, "Weißnicht": 10},
    2: {"Akut": 46, "Ja": 31, "Manchmal": 18, "Weißnicht": 8},
    3: {"Akut": 35, "Ja": 24, "Manchmal": 14, "Weißnicht": 6},
    4: {"Akut": 25, "Ja": 17, "Manchmal": 10, "Weißnicht": 4},
}
RELEVANZ = 30  # group 1 + group 2 points a statement of groups 3 and 4 needs in a whole test

# The questionnaire's answer keys and the word each one stores.
ANTWORT_TASTEN = {"A": "Akut", "O": "Ja", "J": "Ja", "M": "Manchmal", "W": "Weißnicht", "N": "Nein",
                  "E": "Übergangen"}

NULLDATUM = datetime.date(1899, 12, 30)


def sternzeichen(geburtstag):
    """The zodiac text of a birthday: one sign, or two joined by " / " in a border zone."""
    frueher, spaeter, letzter, erster = STERN_WECHSEL[geburtstag.month]
    tag = geburtstag.day
    if tag <= letzter - TOLERANZ:
        return frueher
    if tag <= erster + TOLERANZ:
        return f"{frueher} / {spaeter}"
    return spaeter


def alter(testdatum, geburtstag):
    """Age in years as the program stores it: days / 365.2 in single precision, to two decimals."""
    tage = (testdatum - geburtstag).days
    einfach = struct.unpack("f", struct.pack("f", tage / 365.2))[0]
    return Decimal(einfach).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP)


class Fragebogen:
    """The record and the questionnaire's position while a user works through the pages."""

    def __init__(self, gruppen, sterne=()):
        """gruppen: "alles" for the whole test, or the selected group numbers (0 = psychosomatic).
        sterne: the weighted sign names."""
        self.antworten = [[""] * 6 for _ in range(39)]
        self.punkte = [[0] * 6 for _ in range(39)]
        self.aktiv = [False] * 6
        if gruppen == "alles":
            self.aktiv[5] = True
        else:
            for g in gruppen:
                self.aktiv[g] = True
        for stern in sterne:
            for n in STERN_BLUETEN[stern]:
                self.punkte[n][5] = STERN_PUNKTE
        self.frage = 0
        self.gruppe = 0
        self.erste_gezeigt = False
        self.zurueck_sichtbar = False
        self.abfrage_sichtbar = False
        self.ende = False
        self.meldungen = []  # titles of message boxes the last key brought up
        self._gruppe_waehlen()

    # Pages and moves.

    def _zeigen(self):
        self.abfrage_sichtbar = self.frage != 0

    def _gruppe_waehlen(self):
        if self.aktiv[5]:
            for g in range(5):
                self.aktiv[g] = True
        while self.gruppe < 5:
            if not self.aktiv[self.gruppe]:
                for n in range(39):
                    if self.antworten[n][self.gruppe] == "":
                        self.antworten[n][self.gruppe] = "Abgewählt"
                self.frage = 0
            if self.erste_gezeigt:
                self.gruppe += 1
            else:
                self.erste_gezeigt = True
            if self.gruppe > 4:
                break
            if self.aktiv[self.gruppe]:
                self._zeigen()
                return

    def _relevant(self, n):
        return self.punkte[n][1] + self.punkte[n][2] >= RELEVANZ

    def _weiter(self):
        self.zurueck_sichtbar = True
        if self.frage < 39:
            self.frage += 1
            if self.gruppe > 2:
                if self.gruppe == 3 and self.frage == 1:
                    self.bewertung()
                if self.frage < 39:
                    while self.aktiv[5] and self.frage < 38 and not self._relevant(self.frage):
                        self.antworten[self.frage][self.gruppe] = "Unwichtig"
                        self.frage += 1
            if (self.frage > 38 and self.gruppe < 5) or (self.frage > 23 and self.gruppe == 0):
                self.frage = 0
                self._gruppe_waehlen()
            if self.frage <= 38:
                self._zeigen()
        if self.gruppe > 4:
            self.gruppe = 4
            self.frage = 38
            self.bewertung()
            self.meldungen.append("Hinweis Ende der Fragen Eingabe")
            self.ende = True

    def _zurueck(self):
        if self.frage == 0 and self.gruppe > 1:
            self.gruppe -= 1
            self.frage = 39
        elif self.frage == 0 and self.gruppe == 1:
            self.gruppe = 0
            self.frage = 24
        elif self.frage == 0 and self.gruppe == 0:
            self.meldungen.append("Hinweis")
            self.zurueck_sichtbar = False
        if 1 <= self.frage <= 39:
            self.frage -= 1
        if self.gruppe > 2:
            while self.frage > 1 and not self._relevant(self.frage):
                self.frage -= 1
        self._zeigen()

    def taste(self, taste, abbruch_ja=False):
        """One key of the questionnaire's key table, pressed while input is free. For R, abbruch_ja
        is the answer to the confirmation. Returns the titles of the message boxes it brings up."""
        self.meldungen = []
        if self.ende:
            raise AssertionError("the test has already ended")
        if taste in ANTWORT_TASTEN:
            self.antworten[self.frage][self.gruppe] = ANTWORT_TASTEN[taste]
            self._weiter()
        elif taste == " ":
            # On a question page the key table moves on; on a header page "& Weiter" has the
            # focus and Space presses it.
            self._weiter()
        elif taste == "\n":
            # Enter after a page change: on a question page no button has the focus, so Enter
            # presses the default button "&Blüten Nummer" (it shows the essences) and never
            # answers or moves on; on a header page it presses the focused "& Weiter".
            if not self.abfrage_sichtbar:
                self._weiter()
        elif taste == "Z":
            self._zurueck()
            self.antworten[self.frage][self.gruppe] = "Zurück"
        elif taste == "R":
            self.meldungen.append("Wollen Sie diesen Gruppenteil wirklich Abbrechen!")
            if abbruch_ja:
                for n in range(self.frage, 39):
                    if self.antworten[n][self.gruppe] == "":
                        self.antworten[n][self.gruppe] = "Abbruch"
                self.frage = 38
                self._weiter()
        elif taste == "B":
            pass
        else:
            raise ValueError(f"no key of the questionnaire: {taste!r}")
        return list(self.meldungen)

    # Scoring.

    def bewertung(self):
        for n in range(24, 39):
            self.antworten[n][0] = "-Frei-"
        if not self.aktiv[0]:
            for n in range(0, 24):
                self.antworten[n][0] = "Abgewählt"
        for n in range(1, 39):
            self.punkte[n][0] = 0
        for frage in range(1, 24):
            wert = PSYCHO_PUNKTE.get(self.antworten[frage][0], 0)
            for n in PSYCHO_BLUETEN[frage]:
                self.punkte[n][0] += wert
        for g in range(1, 5):
            for n in range(1, 39):
                self.punkte[n][g] = GRUPPEN_PUNKTE[g].get(self.antworten[n][g], 0)


# The result file.

def datum_text(datum):
    if datum is None:
        return "00:00:00"
    return datum.strftime("%d.%m.%Y")


def zahl_text(wert, dezimal=","):
    """A number line: shortest decimal with the decimal separator of the regional settings (a
    comma in Germany), one blank on each side."""
    if isinstance(wert, Decimal):
        text = format(wert.normalize(), "f")
    else:
        text = str(wert)
    return " " + text.replace(".", dezimal) + " "


def ergebniszeilen(vorname, nachname, geburtstag, stern_text, testdatum, bogen, dezimal=","):
    """The 502 lines of the result file for a finished test. Dates are German under every
    regional setting the program is run with here (settings with slashes in their short date get
    the German one); numbers take `dezimal`, the settings' decimal separator."""
    summen = [sum(bogen.punkte[n][0:6]) for n in range(39)]
    zeilen = [
        vorname,
        nachname,
        datum_text(geburtstag),
        zahl_text(alter(testdatum, geburtstag) if geburtstag else 0, dezimal),
        stern_text,
        datum_text(testdatum),
    ]
    for n in range(1, 39):
        zeilen.append(BLUETEN_NAMEN[n])
        zeilen += [zahl_text(bogen.punkte[n][s]) for s in range(6)]
        zeilen += [bogen.antworten[n][g] for g in range(5)]
        zeilen.append(zahl_text(summen[n]))
    zeilen.append(zahl_text(max(summen[1:])))
    zeilen.append(zahl_text(sum(summen[1:])))
    assert len(zeilen) == 502
    return zeilen


def datei_bytes(zeilen):
    return "".join(z + "\r\n" for z in zeilen).encode("cp1252")


def dateiname(vorname, nachname, testdatum):
    return f"{vorname}{nachname} {datum_text(testdatum)}.vtr"
