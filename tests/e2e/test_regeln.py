"""Checks of the oracle itself against the worked examples of the rules, so that a wrong oracle
cannot make an end-to-end run pass or fail. Needs no X server."""

import datetime
import unittest

import regeln

D = datetime.date


class Sternzeichen(unittest.TestCase):
    def test_grenzen(self):
        for tag, monat, erwartet in [
            (16, 1, "Steinbock"), (17, 1, "Steinbock / Wassermann"), (23, 1, "Steinbock / Wassermann"),
            (24, 1, "Wassermann"), (17, 3, "Fische"), (18, 3, "Fische / Widder"), (24, 3, "Fische / Widder"),
            (25, 3, "Widder"), (29, 2, "Fische"), (31, 12, "Steinbock"), (26, 12, "Steinbock"),
            (25, 12, "Schütze / Steinbock"), (20, 1, "Steinbock / Wassermann"), (12, 11, "Skorpion"),
        ]:
            with self.subTest(tag=tag, monat=monat):
                self.assertEqual(regeln.sternzeichen(D(1980, monat, tag)), erwartet)

    def test_jeder_tag_hat_ein_zeichen(self):
        tag = D(1980, 1, 1)
        while tag.year == 1980:
            self.assertTrue(regeln.sternzeichen(tag))
            tag += datetime.timedelta(days=1)


class Alter(unittest.TestCase):
    def test_rundung(self):
        test = D(2024, 2, 3)
        zehn = test - datetime.timedelta(days=3652)
        self.assertEqual(regeln.zahl_text(regeln.alter(test, zehn)), " 10 ")
        self.assertEqual(regeln.zahl_text(regeln.alter(test, zehn - datetime.timedelta(days=2))), " 10,01 ")
        self.assertEqual(regeln.zahl_text(regeln.alter(test, zehn - datetime.timedelta(days=1))), " 10 ")


class Bewertung(unittest.TestCase):
    def bogen(self, antworten, gruppen="alles"):
        b = regeln.Fragebogen(gruppen)
        for (n, g), wort in antworten.items():
            b.antworten[n][g] = wort
        b.bewertung()
        return b

    def test_psycho_frage_10(self):
        b = self.bogen({(10, 0): "Ja"})
        self.assertEqual([n for n in range(1, 39) if b.punkte[n][0]], [10, 16, 17, 23])
        self.assertEqual(b.punkte[23][0], 13)

    def test_drei_ja_geben_39(self):
        b = self.bogen({(1, 0): "Ja", (2, 0): "Ja", (9, 0): "Ja"})
        self.assertEqual(b.punkte[23][0], 39)

    def test_matrix(self):
        for g, werte in {1: (60, 40, 24, 10), 2: (46, 31, 18, 8), 3: (35, 24, 14, 6), 4: (25, 17, 10, 4)}.items():
            for wort, wert in zip(("Akut", "Ja", "Manchmal", "Weißnicht"), werte):
                self.assertEqual(self.bogen({(5, g): wort}).punkte[5][g], wert)
        self.assertEqual(self.bogen({(5, 1): "Nein"}).punkte[5][1], 0)

    def test_relevanz_28_und_32(self):
        b = self.bogen({(3, 1): "Weißnicht", (3, 2): "Manchmal", (4, 1): "Manchmal", (4, 2): "Weißnicht"})
        self.assertFalse(b._relevant(3))
        self.assertTrue(b._relevant(4))

    def test_nur_gruppe_2(self):
        b = regeln.Fragebogen([2])
        self.assertEqual((b.gruppe, b.frage), (2, 0))
        for _ in range(39):
            b.taste("N")
        self.assertTrue(b.ende)
        self.assertEqual([b.antworten[n][0] for n in (1, 23, 24, 38)], ["Abgewählt", "Abgewählt", "-Frei-", "-Frei-"])
        for g in (1, 3, 4):
            self.assertTrue(all(b.antworten[n][g] == "Abgewählt" for n in range(39)))

    def test_nein_in_gruppe_1_und_2_laesst_nur_38(self):
        b = regeln.Fragebogen("alles")
        b.taste("R", abbruch_ja=True)  # header of group 0: the whole group cancelled
        for _ in range(2):
            for _ in range(39):
                b.taste("N")
        self.assertEqual((b.gruppe, b.frage), (3, 0))
        b.taste("E")
        self.assertEqual(b.frage, 38)
        self.assertTrue(all(b.antworten[n][3] == "Unwichtig" for n in range(1, 38)))


class Datei(unittest.TestCase):
    def test_form(self):
        b = regeln.Fragebogen("alles", sterne=["Krebs", "Löwe"])
        b.bewertung()
        zeilen = regeln.ergebniszeilen("Änne", "Weiß", None, "Krebs / Löwe", D(2024, 2, 3), b)
        daten = regeln.datei_bytes(zeilen)
        self.assertEqual(daten.count(b"\r\n"), 502)
        self.assertTrue(daten.startswith("Änne\r\nWeiß\r\n00:00:00\r\n 0 \r\nKrebs / Löwe\r\n03.02.2024\r\n"
                                         "Agrimony    \r\n".encode("cp1252")))
        self.assertEqual(zeilen[500], " 20 ")
        self.assertEqual(zeilen[501], " 200 ")  # ten essences with 20 zodiac points
        self.assertEqual(regeln.dateiname("Anna", "Berger", D(1985, 11, 12)), "AnnaBerger 12.11.1985.vtr")


if __name__ == "__main__":
    unittest.main()
