"""A practice's folder of result files, generated from a seed, with its own answer of who is who.

`erzeugen(basis, seed)` writes into `basis` the folder "praxis" (several hundred clients, about 1,500
entries) and its sibling "nebenan" (files that links of the practice folder lead to), and returns a
`Praxis` that says, independently of the program, what the program must make of the folder:

- persons by the person rule: first and last name equal under Unicode case folding (ß = ss) and the
  same birthday; a record without a birthday is a person of its own (its key's birthday is "");
- which entries are a person's tests, each distinct test once (by the inode of the file an entry
  reaches), the first and last test date, and the names the newest test holds;
- the unreadable entries that follow a person's file-name scheme exactly (first name + last name, a
  space, dd.mm.yyyy, optionally " (N)", ".vtr"), counted for every person of those names;
- for every other entry, why it belongs to nobody.

The folder holds namesakes with and without birthdays, case and ß/ss spellings of one person, names
that begin with another's, links named after another client, links out of the folder, hard links,
links to files of the folder, hidden files, cut, empty, oversized and unreadable entries of a
client's name, links to nothing, and files the program must pass over (other extensions, a sub
folder, a save's temporary file). Beside the result files lie PDFs named as the program names a
person's prints (and names that only resemble them) and temporary files a save left behind; the
answer says whose erasure takes which of them (`loeschplan`).

Run alone, `praxisordner.py ZIEL [SEED]` writes the folder into ZIEL and prints its counts.
"""

import dataclasses
import datetime
import os
import random
import re
import subprocess
import sys

HEUTE = datetime.date(2025, 6, 15)  # the program's today in the runs (VENTREL_HEUTE)
GROSS = 1024 * 1024  # a file larger than this is never read

VORNAMEN = [
    "Agnes", "Andrea", "Ben", "Birgit", "Björn", "Clara", "Claudia", "Dieter", "Elias", "Emma", "Felix", "Finn",
    "Frank", "Frieda", "Greta", "Günter", "Hannah", "Hedwig", "Heike", "Hélène", "Ida", "Ilse", "Jonas", "Jörg",
    "Jule", "Käthe", "Konrad", "Lea", "Leon", "Lotte", "Ludwig", "Lukas", "Malte", "Marie", "Martha", "Merle",
    "Michael", "Moritz", "Nina", "Noah", "Ole", "Paul", "Petra", "Renate", "Rüdiger", "Sabine", "Sophie", "Sören",
    "Stefan", "Svenja", "Thomas", "Tobias", "Wolfgang", "Zoë",
]
NACHNAMEN = [
    "Albrecht", "Arnold", "Baumann", "Beck", "Becker", "Böhm", "Brandt", "Braun", "Busch", "Dietrich", "Engel",
    "Fischer", "Franke", "Friedrich", "Fuchs", "Graf", "Günther", "Haas", "Hahn", "Hartmann", "Heinrich",
    "Herrmann", "Hoffmann", "Hofmann", "Huber", "Jäger", "Jung", "Kaiser", "Keller", "Klein", "Koch", "Köhler",
    "König", "Krämer", "Kraus", "Krause", "Krüger", "Kühn", "Kuhn", "Lehmann", "Lorenz", "Möller", "Müller",
    "Neumann", "Peters", "Pfeiffer", "Pohl", "Richter", "Sauer", "Schäfer", "Schmid", "Schmidt", "Schmitt",
    "Schmitz", "Schneider", "Scholz", "Schröder", "Schubert", "Schulte", "Schulz", "Schulze", "Schumacher",
    "Schuster", "Schwarz", "Seidel", "Simon", "Sommer", "Stein", "Vogt", "Voigt", "Wagner", "Walter", "Weber",
    "Werner", "Winkler", "Wolf", "Wolff", "Ziegler", "Zimmermann",
]
ANTWORTEN = ["", "", "Akut", "Ja", "Manchmal", "Weißnicht", "Nein", "Übergangen"]

SCHEMA = re.compile(r"^(.+) (\d\d)\.(\d\d)\.(\d{4})(?: \(([1-9]\d*)\))?\.vtr$", re.S)


def datum_text(tag):
    return tag.strftime("%d.%m.%Y")


def schema_stamm(name):
    """The case-folded first+last name of a file name that follows the scheme exactly, else None."""
    treffer = SCHEMA.match(name)
    if not treffer:
        return None
    try:
        datetime.date(int(treffer.group(4)), int(treffer.group(3)), int(treffer.group(2)))
    except ValueError:
        return None
    return treffer.group(1).casefold()


def datensatz(rng, vorname, nachname, geburtstag, testdatum):
    """The bytes of a whole result file (502 lines, CR LF, Windows-1252) with random points."""
    if geburtstag:
        vorher = (testdatum.month, testdatum.day) < (geburtstag.month, geburtstag.day)
        alter = testdatum.year - geburtstag.year - vorher
        zeilen = [vorname, nachname, datum_text(geburtstag), f" {alter} ", "Skorpion", datum_text(testdatum)]
    else:
        zeilen = [vorname, nachname, "00:00:00", " 0 ", "", datum_text(testdatum)]
    summen = []
    for k in range(1, 39):
        punkte = [rng.choice((0, 0, 0, 5, 10, 20)) for _ in range(6)]
        summen.append(sum(punkte))
        zeilen.append(f"Blüte {k}".ljust(12))
        zeilen += [f" {p} " for p in punkte]
        zeilen += [rng.choice(ANTWORTEN) for _ in range(5)]
        zeilen.append(f" {summen[-1]} ")
    zeilen += [f" {max(summen)} ", f" {sum(summen)} "]
    return "".join(z + "\r\n" for z in zeilen).encode("cp1252")


@dataclasses.dataclass
class Person:
    vorname: str
    nachname: str
    geburtstag: datetime.date | None
    merkmale: set = dataclasses.field(default_factory=set)  # what makes the person a tricky case
    daten: list = dataclasses.field(default_factory=list)  # the test days, distinct
    fest: bool = False  # one of the fixed cases every report run looks at

    @property
    def schluessel(self):
        return (self.vorname.casefold(), self.nachname.casefold(),
                datum_text(self.geburtstag) if self.geburtstag else "")

    @property
    def stamm(self):
        return (self.vorname + self.nachname).casefold()


@dataclasses.dataclass
class Test:
    """A file holding a whole record: where it lies and what it holds."""
    pfad: str
    person: tuple
    vorname: str
    nachname: str
    datum: datetime.date


@dataclasses.dataclass
class Eintrag:
    """One entry of the practice folder as the generator made it."""
    # "datei", "harter_link", "link", "kaputt" (cut), "leer", "gross", "ins_leere", "ordner", "fremd",
    # "ausdruck" (a PDF), "zwischen" (a save's leftover temporary file)
    art: str
    test: Test | None = None  # the record the entry reaches, if it reaches one (only ".vtr" entries)
    grund: str = ""  # for an entry that reaches no record: what it is
    person: tuple | None = None  # of a print or a temporary file: whose the erasure takes it as


class Praxis:
    """The generated folder and its answer (the oracle)."""

    def __init__(self, basis, seed):
        self.seed = seed
        self.basis = basis
        self.ordner = os.path.join(basis, "praxis")
        self.nebenan = os.path.join(basis, "nebenan")
        self.eintraege = {}  # entry name -> Eintrag
        self.personen_liste = []  # the Person specs
        self.personen = {}  # person key -> answer (see _auswerten)
        self.weitere = {}  # entry name -> why it belongs to nobody

    # The answer, from what was written (never from a reading of the folder by the program's rules).

    def _auswerten(self):
        personen = {}
        for name, eintrag in sorted(self.eintraege.items()):
            if eintrag.test is None:
                continue
            test = eintrag.test
            inode = os.stat(os.path.join(self.ordner, name)).st_ino
            person = personen.setdefault(test.person, {"tests": {}, "unlesbar": []})
            eintrag_test = person["tests"].setdefault(inode, {
                "datum": datum_text(test.datum), "tag": test.datum, "vorname": test.vorname,
                "nachname": test.nachname, "eintraege": [], "zeigbar": set(), "ziele": set()})
            eintrag_test["eintraege"].append(name)
            zeigbar, ziele = self._zeigbare_namen(name, test.person)
            eintrag_test["zeigbar"] |= zeigbar
            eintrag_test["ziele"] |= ziele
        stamm_zu = {}
        for schluessel in personen:
            stamm_zu.setdefault(schluessel[0] + schluessel[1], []).append(schluessel)
        for name, eintrag in sorted(self.eintraege.items()):
            if eintrag.test is not None:
                continue
            if not name.endswith(".vtr"):
                self.weitere[name] = eintrag.grund + " (keine .vtr-Datei: übergangen)"
                continue
            stamm = schema_stamm(name)
            inhaber = stamm_zu.get(stamm, []) if stamm else []
            for schluessel in inhaber:
                personen[schluessel]["unlesbar"].append(name)
            if not inhaber:
                warum = "folgt keinem Namensschema" if stamm is None else "kein Klient dieses Namens"
                self.weitere[name] = f"{eintrag.grund}, {warum}"
        for schluessel, person in personen.items():
            tests = sorted(person["tests"].values(), key=lambda t: t["tag"])
            person.update(anzahl=len(tests), erster=tests[0]["datum"], letzter=tests[-1]["datum"],
                          vorname=tests[-1]["vorname"], nachname=tests[-1]["nachname"], geburtstag=schluessel[2])
        self.personen = personen

    def _zeigbare_namen(self, name, schluessel):
        """The names under which a report may list the test the entry reaches, and the paths a link
        may be shown as: a file by its own name, a link by its own name only where that name is the
        person's file name, else as its target."""
        pfad = os.path.join(self.ordner, name)
        if not os.path.islink(pfad):
            return {name}, set()
        zeigbar = set()
        if schema_stamm(name) == schluessel[0] + schluessel[1]:
            zeigbar.add(name)
        ziele = {os.path.realpath(pfad)}
        while os.path.islink(pfad):
            ziel = os.readlink(pfad)
            ziele.add(ziel)
            pfad = os.path.normpath(os.path.join(os.path.dirname(pfad), ziel))
            ziele.add(pfad)
        return zeigbar, ziele

    # Questions a run asks.

    def stichprobe(self):
        """Persons for the report runs: the fixed cases, then one client chosen at random for each
        kind of case the random ones carry; each with a plain file of the folder to start from."""
        rng = random.Random(self.seed + 1)
        gewaehlt = [p.schluessel for p in self.personen_liste if p.fest]
        for merkmal in sorted({m for p in self.personen_liste if not p.fest for m in p.merkmale}):
            kandidaten = [p.schluessel for p in self.personen_liste
                          if not p.fest and merkmal in p.merkmale and p.schluessel not in gewaehlt]
            if kandidaten:
                gewaehlt.append(rng.choice(kandidaten))
        return [(s, self._startdatei(s)) for s in gewaehlt if self._startdatei(s)]

    def _startdatei(self, schluessel):
        person = self.personen.get(schluessel)
        if not person:
            return None
        namen = sorted(n for t in person["tests"].values() for n in t["eintraege"]
                       if not os.path.islink(os.path.join(self.ordner, n)))
        # A " (N)" file where there is one: the run then starts from a namesake's name.
        namen.sort(key=lambda n: (" (" not in n, n))
        return namen[0] if namen else None

    def loeschplan(self, schluessel):
        """What erasing the person must list: entry name -> (kind, where a link leads or "", whether
        that lies outside the folder); and apart from it the unreadable regular files of her exact
        name. Kinds as the erasure names them: "Ergebnisdatei" (every name of a file holding her
        record), "Verknuepfung" (a link leading to her record or named exactly as her files are, a
        link to nothing too; and a link named as her print), "Zwischendatei" (a save's leftover
        holding her whole record), "Ausdruck" (a PDF named as her print)."""
        stamm = schluessel[0] + schluessel[1]
        ordner = os.path.realpath(self.ordner)
        plan, unlesbare = {}, set()
        for name, eintrag in sorted(self.eintraege.items()):
            pfad = os.path.join(self.ordner, name)
            genau = schema_stamm(name) == stamm
            if eintrag.art in ("datei", "harter_link") and eintrag.test.person == schluessel:
                plan[name] = ("Ergebnisdatei", "", False)
            elif eintrag.art in ("link", "ins_leere") and (
                    genau or (eintrag.test is not None and eintrag.test.person == schluessel)):
                ziel = os.path.realpath(pfad) if os.path.exists(pfad) else ""
                plan[name] = ("Verknuepfung", ziel, bool(ziel) and os.path.dirname(ziel) != ordner)
            elif eintrag.art in ("kaputt", "leer", "gross") and genau:
                unlesbare.add(name)
            elif eintrag.art == "zwischen" and eintrag.person == schluessel:
                plan[name] = ("Zwischendatei", "", False)
            elif eintrag.art == "ausdruck" and eintrag.person == schluessel:
                if os.path.islink(pfad):
                    ziel = os.path.realpath(pfad)
                    plan[name] = ("Verknuepfung", ziel, os.path.dirname(ziel) != ordner)
                else:
                    plan[name] = ("Ausdruck", "", False)
        return plan, unlesbare

    def verlauf_uebersprungen(self, schluessel):
        """What the person's history skips: her unreadable entries by name, and the files holding a
        record of other names that an entry named exactly as hers reaches (one of those names each,
        as a set of choices)."""
        stamm = schluessel[0] + schluessel[1]
        fremd = {}
        for name, eintrag in sorted(self.eintraege.items()):
            test = eintrag.test
            if test is None or schema_stamm(name) != stamm or (test.person[0], test.person[1]) == schluessel[:2]:
                continue
            inode = os.stat(os.path.join(self.ordner, name)).st_ino
            fremd.setdefault(inode, set()).add(name)
        return set(self.personen[schluessel]["unlesbar"]), list(fremd.values())

    def ohne(self, namen):
        """The answer for the folder once the entries `namen` are gone (the files they reach stay
        where other entries reach them): a new Praxis over the same folder."""
        rest = Praxis(self.basis, self.seed)
        rest.personen_liste = self.personen_liste
        for name, eintrag in self.eintraege.items():
            if name in namen:
                continue
            if eintrag.test is not None and not os.path.exists(os.path.join(self.ordner, name)):
                eintrag = Eintrag("ins_leere", None, "Link auf Gelöschtes")
            rest.eintraege[name] = eintrag
        rest._auswerten()
        return rest

    def kopie(self, basis):
        """The folder and its sibling copied into `basis` (links as they are, hard links kept), with
        the same answer."""
        os.makedirs(basis)
        subprocess.run(["cp", "-a", self.ordner, self.nebenan, basis], check=True)
        kopie = Praxis(basis, self.seed)
        kopie.personen_liste = self.personen_liste
        kopie.eintraege = dict(self.eintraege)
        kopie._auswerten()
        return kopie

    def fremde_namen(self, schluessel):
        """Entry names (and names of the sibling folder) a report of this person must never show."""
        eigen = set(self.personen[schluessel]["unlesbar"])
        for test in self.personen[schluessel]["tests"].values():
            eigen |= test["zeigbar"] | {os.path.basename(z) for z in test["ziele"]}
        alle = set(self.eintraege) | set(os.listdir(self.nebenan))
        return sorted(alle - eigen)


class Erzeuger:
    def __init__(self, basis, seed, klienten):
        self.rng = random.Random(seed)
        self.praxis = Praxis(basis, seed)
        self.klienten = klienten
        self.belegt = set()  # case-folded names of the folder
        self.schluessel = set()
        os.makedirs(self.praxis.ordner)
        os.makedirs(self.praxis.nebenan)

    # Writing.

    def frei(self, stamm, tag):
        """The scheme name of a test: "AnnaBerger 12.11.2024.vtr", a namesake's of the same day " (2)" …"""
        name = f"{stamm} {datum_text(tag)}.vtr"
        n = 2
        while name.casefold() in self.belegt:
            name = f"{stamm} {datum_text(tag)} ({n}).vtr"
            n += 1
        return name

    def eintragen(self, name, eintrag):
        assert name.casefold() not in self.belegt, name
        self.belegt.add(name.casefold())
        self.praxis.eintraege[name] = eintrag
        return name

    def schreiben(self, pfad, inhalt):
        with open(pfad, "wb") as datei:
            datei.write(inhalt)

    def test_schreiben(self, person, tag, name=None, ordner=None, schreibweise=None):
        """A whole record of the person's test of `tag`, in the folder (by its scheme name, or `name`)
        or in `ordner`; returns the Test."""
        vorname, nachname = schreibweise or (person.vorname, person.nachname)
        inhalt = datensatz(self.rng, vorname, nachname, person.geburtstag, tag)
        if ordner is None:
            name = name or self.frei(vorname + nachname, tag)
            pfad = os.path.join(self.praxis.ordner, name)
        else:
            pfad = os.path.join(ordner, name or f"{vorname}{nachname} {datum_text(tag)}.vtr")
        self.schreiben(pfad, inhalt)
        test = Test(pfad, person.schluessel, vorname, nachname, tag)
        if ordner is None:
            self.eintragen(name, Eintrag("datei", test))
        return test

    def link(self, name, ziel, test, relativ=True):
        pfad = os.path.join(self.praxis.ordner, name)
        os.symlink(os.path.relpath(ziel, self.praxis.ordner) if relativ else ziel, pfad)
        return self.eintragen(name, Eintrag("link", test))

    def unlesbar(self, name, art, person=None):
        """An entry under `name` that the program cannot read: a cut record, an empty file, a file too
        large, a link to nothing or a folder."""
        pfad = os.path.join(self.praxis.ordner, name)
        if art in ("kaputt", "gross"):
            tag = self.rng_tag()
            inhalt = datensatz(self.rng, person.vorname if person else "Anna", person.nachname if person else "Berger",
                               person.geburtstag if person else None, tag)
            if art == "kaputt":
                # Cut anywhere before the last two lines: the record is never whole.
                self.schreiben(pfad, inhalt[:self.rng.randrange(1, len(inhalt) - 12)])
                grund = "abgeschnittener Datensatz"
            else:
                self.schreiben(pfad, inhalt + b" " * (GROSS + 1 - len(inhalt)))
                grund = "größer als 1 MiB"
        elif art == "leer":
            self.schreiben(pfad, b"")
            grund = "leere Datei"
        elif art == "ins_leere":
            os.symlink("verschwunden/" + name, pfad)
            grund = "Link ins Leere"
        elif art == "ordner":
            os.mkdir(pfad)
            grund = "Verzeichnis"
        else:
            raise ValueError(art)
        return self.eintragen(name, Eintrag(art, None, grund))

    # Choosing.

    def rng_tag(self, von=datetime.date(2012, 1, 1)):
        return von + datetime.timedelta(days=self.rng.randrange((HEUTE - von).days))

    def geburtstag(self):
        return datetime.date(1940, 1, 1) + datetime.timedelta(days=self.rng.randrange(65 * 365))

    def person(self, vorname, nachname, geburtstag, *merkmale, fest=False):
        person = Person(vorname, nachname, geburtstag, set(merkmale), fest=fest)
        assert person.schluessel not in self.schluessel, person
        self.schluessel.add(person.schluessel)
        self.praxis.personen_liste.append(person)
        return person

    def testtage(self, person, anzahl, feste=()):
        tage = set(feste)
        while len(tage) < anzahl:
            tage.add(self.rng_tag())
        person.daten = sorted(tage)
        return person.daten

    def anzahl_tests(self):
        return self.rng.choices([1, 2, 3, 4, 5, 6, 8, 10, 12], [25, 20, 15, 12, 10, 8, 5, 3, 2])[0]

    # The folder.

    def erzeugen(self):
        self.sonderfaelle()
        while len(self.praxis.personen_liste) < self.klienten:
            vorname, nachname = self.rng.choice(VORNAMEN), self.rng.choice(NACHNAMEN)
            geburtstag = None if self.rng.random() < 0.1 else self.geburtstag()
            if Person(vorname, nachname, geburtstag).schluessel in self.schluessel:
                continue
            person = self.person(vorname, nachname, geburtstag)
            if any(p.stamm == person.stamm for p in self.praxis.personen_liste[:-1]):
                person.merkmale.add("namensvetter")
            for tag in self.testtage(person, self.anzahl_tests()):
                self.test_schreiben(person, tag)
        self.zufaellige_faelle()
        self.uebergangene()
        self.ausdrucke_und_zwischendateien()
        self.praxis._auswerten()
        return self.praxis

    def sonderfaelle(self):
        """The cases named in the folder's description, each at least once, with fixed names."""
        # Namesakes: three birthdays, one without; two of them tested on the same day.
        gleicher_tag = datetime.date(2024, 11, 12)
        annas = [self.person("Anna", "Berger", datetime.date(1985, 11, 12), "namensvetter", fest=True),
                 self.person("Anna", "Berger", datetime.date(1990, 1, 1), "namensvetter"),
                 self.person("Anna", "Berger", None, "namensvetter", "ohne_geburtstag", fest=True),
                 self.person("ANNA", "BERGER", datetime.date(1970, 7, 7), "namensvetter", "schreibweise", fest=True)]
        for i, anna in enumerate(annas):
            for tag in self.testtage(anna, 2 + i, [gleicher_tag] if i < 3 else []):
                self.test_schreiben(anna, tag)
        # An empty file of their name: every Anna Berger's.
        self.unlesbar("AnnaBerger 03.03.2023.vtr", "leer")
        self.unlesbar("AnnaBerger 12.11.2024 (7).vtr", "kaputt", annas[0])

        # One person under three spellings (ß and ss, upper case), newest in capitals; namesakes
        # of the same names, one without a birthday.
        juergen = self.person("Jürgen", "Weiß", datetime.date(1961, 4, 3), "ss", "schreibweise", fest=True)
        tage = self.testtage(juergen, 4)
        for tag, schreibweise in zip(tage, [("Jürgen", "Weiß"), ("jürgen", "weiss"), ("Jürgen", "Weiss"),
                                            ("JÜRGEN", "WEISS")]):
            self.test_schreiben(juergen, tag, schreibweise=schreibweise)
        for geburtstag in (None, datetime.date(1975, 9, 9)):
            vetter = self.person("Jürgen", "Weiss", geburtstag, "ss", "namensvetter", fest=geburtstag is None)
            for tag in self.testtage(vetter, 2):
                self.test_schreiben(vetter, tag)
        grete = self.person("Grete", "Strauß", datetime.date(1950, 2, 28), "ss", "schreibweise", fest=True)
        for tag, schreibweise in zip(self.testtage(grete, 3), [("GRETE", "STRAUSS"), ("Grete", "Strauß"),
                                                               ("grete", "strauss")]):
            self.test_schreiben(grete, tag, schreibweise=schreibweise)
        self.unlesbar("GRETESTRAUSS 01.02.2020.vtr", "kaputt", grete)

        # Names that begin with another's; unreadable files of the longer and of the shorter name.
        for kurz, lang in ((("Eva", "Lang"), ("Eva", "Langer")), (("Jan", "Bauer"), ("Jan", "Bauermann"))):
            for vorname, nachname in (kurz, lang):
                person = self.person(vorname, nachname, self.geburtstag(), "praefix", fest=True)
                for tag in self.testtage(person, 3):
                    self.test_schreiben(person, tag)
        self.unlesbar("JanBauermann 01.02.2024.vtr", "kaputt")
        self.unlesbar("EvaLanger 05.05.2023.vtr", "leer")
        self.unlesbar("EvaLang 06.06.2023.vtr", "ins_leere")
        self.unlesbar("JanBauer 01.02.2024.vtr", "kaputt")

        # A link named after another client, leading to this client's file.
        paula = self.person("Paula", "Teilmann", datetime.date(1979, 3, 21), "link_fremder_name", fest=True)
        karl = self.person("Karl", "Maier", datetime.date(1966, 6, 6), "name_eines_links", fest=True)
        paulas = [self.test_schreiben(paula, tag) for tag in self.testtage(paula, 3)]
        for tag in self.testtage(karl, 2):
            self.test_schreiben(karl, tag)
        self.link(self.frei("KarlMaier", datetime.date(2024, 5, 5)), paulas[0].pfad, paulas[0])

        # A test outside the folder, reached by a link of her name and by one of another's; two links
        # to one file outside.
        otto = self.person("Otto", "Meier", datetime.date(1958, 8, 8), "link_hinaus", fest=True)
        tage = self.testtage(otto, 3)
        self.test_schreiben(otto, tage[0])
        draussen = self.test_schreiben(otto, tage[1], ordner=self.praxis.nebenan)
        self.link(self.frei("OttoMeier", tage[1]), draussen.pfad, draussen)
        draussen = self.test_schreiben(otto, tage[2], ordner=self.praxis.nebenan)
        self.link(self.frei("OttoMeier", tage[2]), draussen.pfad, draussen, relativ=False)
        self.link("OttoMeier Sicherung.vtr", draussen.pfad, draussen)

        lena = self.person("Lena", "Vogel", datetime.date(1992, 10, 1), "link_hinaus", "link_fremder_name", fest=True)
        tage = self.testtage(lena, 2)
        self.test_schreiben(lena, tage[0])
        draussen = self.test_schreiben(lena, tage[1], ordner=self.praxis.nebenan)
        self.link(self.frei("ClaraWinter", datetime.date(2021, 1, 1)), draussen.pfad, draussen)
        clara = self.person("Clara", "Winter", datetime.date(1988, 12, 24), "name_eines_links")
        for tag in self.testtage(clara, 2):
            self.test_schreiben(clara, tag)

        # Hard links: a second name of her scheme and a hidden one.
        hedwig = self.person("Hedwig", "Horn", datetime.date(1947, 5, 17), "harter_link", fest=True)
        tests = [self.test_schreiben(hedwig, tag) for tag in self.testtage(hedwig, 3)]
        for test, name in ((tests[0], self.frei("HedwigHorn", tests[0].datum)),
                           (tests[1], "." + os.path.basename(tests[1].pfad))):
            os.link(test.pfad, os.path.join(self.praxis.ordner, name))
            self.eintragen(name, Eintrag("harter_link", test))

        # A hidden file holding her record (a test of its own); a hidden cut one of her name.
        ida = self.person("Ida", "Engel", datetime.date(1983, 3, 3), "versteckt", fest=True)
        tage = self.testtage(ida, 3)
        self.test_schreiben(ida, tage[0])
        self.test_schreiben(ida, tage[1], name=f".IdaEngel {datum_text(tage[1])}.vtr")
        self.test_schreiben(ida, tage[2], name=".sicherung-ida.vtr")
        self.unlesbar(".IdaEngel 01.01.2019.vtr", "kaputt", ida)

        # Every kind of unreadable entry of his exact name.
        uwe = self.person("Uwe", "Roth", datetime.date(1971, 1, 31), "unlesbar", fest=True)
        for tag in self.testtage(uwe, 2):
            self.test_schreiben(uwe, tag)
        for art, tag in (("kaputt", "01.03.2020"), ("leer", "02.03.2020"), ("gross", "03.03.2020"),
                         ("ins_leere", "04.03.2020"), ("ordner", "05.03.2020")):
            self.unlesbar(f"UweRoth {tag}.vtr", art, uwe)
        self.unlesbar("UweRoth 04.03.2020 (2).vtr", "kaputt", uwe)
        rothe = self.person("Uwe", "Rothe", datetime.date(1971, 1, 31), "praefix")
        for tag in self.testtage(rothe, 1):
            self.test_schreiben(rothe, tag)

        # Links within the folder: to a file already counted, a chain, one named as her own file.
        theo = self.person("Theo", "Kettler", datetime.date(2001, 7, 14), "link_im_ordner", fest=True)
        tests = [self.test_schreiben(theo, tag) for tag in self.testtage(theo, 2)]
        self.link("kopie.vtr", tests[0].pfad, tests[0])
        self.link("kette.vtr", os.path.join(self.praxis.ordner, "kopie.vtr"), tests[0])
        self.link(self.frei("TheoKettler", tests[1].datum), tests[1].pfad, tests[1])

        # Characters the list must quote.
        for vorname, nachname in (('Maria "Mia"', "Quandt"), ("Karl;Heinz", "Adler")):
            person = self.person(vorname, nachname, self.geburtstag(), "zeichen", fest=vorname.startswith("Maria"))
            for tag in self.testtage(person, 2):
                self.test_schreiben(person, tag)

    def zufaellige_faelle(self):
        """The same kinds of cases again, on clients chosen at random."""
        rng = self.rng
        zufaellige = [p for p in self.praxis.personen_liste if not p.merkmale]
        mit_tests = {}
        for name, eintrag in self.praxis.eintraege.items():
            if eintrag.art == "datei":
                mit_tests.setdefault(eintrag.test.person, []).append(eintrag.test)
        for person in rng.sample(zufaellige, 20):
            test = rng.choice(mit_tests[person.schluessel])
            if rng.random() < 0.5:
                name = "." + os.path.basename(test.pfad)
            else:
                name = self.frei(person.vorname + person.nachname, test.datum)
            os.link(test.pfad, os.path.join(self.praxis.ordner, name))
            self.eintragen(name, Eintrag("harter_link", test))
            person.merkmale.add("harter_link")
        for person in rng.sample(zufaellige, 15):
            test = rng.choice(mit_tests[person.schluessel])
            self.link(self.frei(person.vorname + person.nachname, self.rng_tag()), test.pfad, test)
            person.merkmale.add("link_im_ordner")
        for person in rng.sample(zufaellige, 15):
            test = rng.choice(mit_tests[person.schluessel])
            anderer = rng.choice([p for p in self.praxis.personen_liste if p.stamm != person.stamm])
            self.link(self.frei(anderer.vorname + anderer.nachname, self.rng_tag()), test.pfad, test)
            person.merkmale.add("link_fremder_name")
            anderer.merkmale.add("name_eines_links")
        for person in rng.sample(zufaellige, 10):
            tag = self.rng_tag()
            while tag in person.daten:
                tag = self.rng_tag()
            person.daten.append(tag)
            draussen = self.test_schreiben(person, tag, ordner=self.praxis.nebenan)
            self.link(self.frei(person.vorname + person.nachname, tag), draussen.pfad, draussen)
            person.merkmale.add("link_hinaus")
        for person in rng.sample(zufaellige, 15):
            tag = self.rng_tag()
            while tag in person.daten:
                tag = self.rng_tag()
            person.daten.append(tag)
            self.test_schreiben(person, tag, name=self.frei(f".{person.vorname}{person.nachname}", tag))
            person.merkmale.add("versteckt")
        for art, anzahl in (("kaputt", 40), ("leer", 20), ("ins_leere", 10), ("ordner", 3), ("gross", 1)):
            for person in rng.sample(self.praxis.personen_liste, anzahl):
                self.unlesbar(self.frei(person.vorname + person.nachname, self.rng_tag()), art, person)
                person.merkmale.add("unlesbar")

    def uebergangene(self):
        """Entries that are nobody's: unreadable ones of no client's scheme, files of other
        extensions and a sub folder holding records of persons found nowhere else."""
        anna = self.praxis.personen_liste[0]
        for name, art in (("Notizen.vtr", "leer"), ("AnnaBerger.vtr", "kaputt"), ("AnnaBerger 1.1.2020.vtr", "leer"),
                          ("AnnaBerger 01.01.2020 Kopie.vtr", "kaputt"), ("AnnaBergerova 01.01.2020.vtr", "kaputt"),
                          ("AnnaBerger  01.01.2020.vtr", "leer"),
                          ("ZaraUnbekannt 01.01.2020.vtr", "kaputt"), ("alt.vtr", "ins_leere")):
            self.unlesbar(name, art, anna)
        niemand = Person("Xaver", "Nirgends", datetime.date(1960, 1, 1))
        inhalt = datensatz(self.rng, niemand.vorname, niemand.nachname, niemand.geburtstag, datetime.date(2020, 1, 1))
        for name in ("XaverNirgends 01.01.2020.vtr.bak", ".ventrel-abcdefghij.tmp", "notiz.txt"):
            self.schreiben(os.path.join(self.praxis.ordner, name), inhalt)
            self.eintragen(name, Eintrag("fremd", None, "Datensatz in einer Datei anderer Endung"))
        os.mkdir(os.path.join(self.praxis.ordner, "archiv"))
        self.schreiben(os.path.join(self.praxis.ordner, "archiv", "XaverNirgends 02.01.2020.vtr"), inhalt)
        self.eintragen("archiv", Eintrag("fremd", None, "Unterordner mit einer Ergebnisdatei"))


    def finden(self, vorname, nachname, geburtstag):
        schluessel = Person(vorname, nachname, geburtstag).schluessel
        return next(p for p in self.praxis.personen_liste if p.schluessel == schluessel)

    def ausdrucke_und_zwischendateien(self):
        """PDFs named as the program proposes a person's prints, PDFs of names that only resemble
        them, and temporary files a save left behind: whole records of a person, a cut one, one of a
        name the program never gives, a link."""
        anna = self.finden("Anna", "Berger", datetime.date(1985, 11, 12))
        anna_ohne = self.finden("Anna", "Berger", None)
        anna_1990 = self.finden("Anna", "Berger", datetime.date(1990, 1, 1))
        anna_gross = self.finden("ANNA", "BERGER", datetime.date(1970, 7, 7))
        juergen = self.finden("Jürgen", "Weiß", datetime.date(1961, 4, 3))
        juergen_ohne = self.finden("Jürgen", "Weiss", None)
        otto = self.finden("Otto", "Meier", datetime.date(1958, 8, 8))
        paula = self.finden("Paula", "Teilmann", datetime.date(1979, 3, 21))
        hedwig = self.finden("Hedwig", "Horn", datetime.date(1947, 5, 17))
        ausdrucke = [
            ("Auskunft AnnaBerger 14.12.2024 geb. 12.11.1985.pdf", anna),
            ("AnnaBerger 12.11.2024 geb. 12.11.1985.pdf", anna),
            ("Verlauf AnnaBerger 01.02.2025.pdf", anna_ohne),
            ("AnnaBerger 12.11.2024.pdf", anna_ohne),
            ("Auskunft AnnaBerger 14.12.2024 geb. 01.01.1990.pdf", anna_1990),
            ("Verlauf ANNABERGER 03.03.2025 geb. 07.07.1970.pdf", anna_gross),
            ("Verlauf JürgenWeiß 02.03.2025 geb. 03.04.1961.pdf", juergen),
            ("Auskunft JÜRGENWEISS 02.03.2025 geb. 03.04.1961.pdf", juergen),
            ("Auskunft JürgenWeiss 02.03.2025.pdf", juergen_ohne),
            ("Auskunft OttoMeier 05.05.2025 geb. 08.08.1958.pdf", otto),
            ("Verlauf PaulaTeilmann 05.05.2025 geb. 21.03.1979.pdf", paula),
            # Nobody's: a longer name, a birthday nobody has, other words before or after, a short date.
            ("Auskunft AnnaBergerova 01.01.2025.pdf", None),
            ("Auskunft AnnaBerger 01.01.2025 geb. 02.02.1999.pdf", None),
            ("Notizen AnnaBerger.pdf", None),
            ("Rechnung AnnaBerger 01.01.2025 geb. 12.11.1985.pdf", None),
            ("Auskunft AnnaBerger 01.01.2025 geb. 12.11.1985 Kopie.pdf", None),
            ("Auskunft OttoMeier 05.05.2025 geb. 09.08.1958.pdf", None),
            ("Auskunft AnnaBerger 1.1.2025 geb. 12.11.1985.pdf", None),  # a date the program never writes
        ]
        for name, person in ausdrucke:
            inhalt = b"%PDF-1.4\n% " + name.encode() + b" " + str(self.rng.random()).encode() + b"\n%%EOF\n"
            self.schreiben(os.path.join(self.praxis.ordner, name), inhalt)
            self.eintragen(name, Eintrag("ausdruck", None, "Ausdruck", person.schluessel if person else None))
        # Her report as a link to a file outside the folder: the link goes, the file stays.
        ziel = os.path.join(self.praxis.nebenan, "bericht-horn.pdf")
        self.schreiben(ziel, b"%PDF-1.4\n% Hedwig Horn\n%%EOF\n")
        name = "Auskunft HedwigHorn 01.01.2025 geb. 17.05.1947.pdf"
        os.symlink(os.path.relpath(ziel, self.praxis.ordner), os.path.join(self.praxis.ordner, name))
        self.eintragen(name, Eintrag("ausdruck", None, "Ausdruck als Verknüpfung", hedwig.schluessel))

        zeichen = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"

        def zwischenname():
            return ".ventrel-" + "".join(self.rng.choice(zeichen) for _ in range(10)) + ".tmp"

        for person, schreibweise, art in ((anna, None, "ganz"), (anna, None, "kaputt"), (anna_ohne, None, "ganz"),
                                          (juergen, ("JÜRGEN", "WEISS"), "ganz"), (anna, None, "falscher_name"),
                                          (otto, None, "link")):
            vorname, nachname = schreibweise or (person.vorname, person.nachname)
            inhalt = datensatz(self.rng, vorname, nachname, person.geburtstag, self.rng_tag())
            name = zwischenname() if art != "falscher_name" else ".ventrel-kurz.tmp"
            pfad = os.path.join(self.praxis.ordner, name)
            if art == "link":
                ziel = next(n for n, e in sorted(self.praxis.eintraege.items())
                            if e.art == "datei" and e.test.person == person.schluessel)
                os.symlink(ziel, pfad)
            else:
                self.schreiben(pfad, inhalt if art != "kaputt" else inhalt[:len(inhalt) // 2])
            self.eintragen(name, Eintrag("zwischen", None, f"Zwischendatei ({art})",
                                         person.schluessel if art == "ganz" else None))


def erzeugen(basis, seed, klienten=400):
    """Writes the folder "praxis" (and its sibling "nebenan") into `basis`; returns the Praxis."""
    return Erzeuger(basis, seed, klienten).erzeugen()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("Aufruf: praxisordner.py ZIEL [SEED]")
    seed = int(sys.argv[2]) if len(sys.argv) == 3 else 36
    praxis = erzeugen(sys.argv[1], seed)
    tests = sum(p["anzahl"] for p in praxis.personen.values())
    unlesbar = sum(len(p["unlesbar"]) for p in praxis.personen.values())
    print(f"seed {seed}: {len(praxis.eintraege)} Einträge, {len(praxis.personen)} Personen, {tests} Tests, "
          f"{unlesbar} unlesbare Zuordnungen, {len(praxis.weitere)} gehören niemandem")


if __name__ == "__main__":
    main()
