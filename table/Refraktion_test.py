#!/usr/bin/env python3
"""The table tool's refraction against an ephemeris library's (Debian's python3-skyfield): the
floor points of the default room in December, 10.00 CET. From the table without refraction the
true altitude and the point; the library raises the altitude; the point moves along its
horizontal line from the mark's foot to H / tan(seen altitude), H the mark's height above the
floor. The table with --refraktion must agree within 2 mm. The program comes from the
environment variable TABELLE_PROGRAMM."""

import math
import os
import subprocess
import unittest

from skyfield.earthlib import refract

PROGRAMM = os.environ["TABELLE_PROGRAMM"]
MARKE_RECHTS = 0.5          # the default mark: 0.5 m right of the window's left edge,
MARKE_HOEHE = 0.5 + 0.13    # 0.5 m above the window's lower edge, which is 0.13 m above the floor


def tabelle(*argumente):
    aus = subprocess.run([PROGRAMM, "--projektion", "b", "--start", "1.12.2026", "--intervall", "1", "--tage", "31",
                          *argumente], capture_output=True, check=True, text=True).stdout
    zeilen = aus.splitlines()
    kopf = zeilen[0].split(";")
    return [dict(zip(kopf, z.split(";"))) for z in zeilen[1:]]


def zahl(text):
    return float(text.replace(",", "."))


class Refraktion(unittest.TestCase):
    def test_BodenpunkteImDezemberWieSkyfield(self):
        for druck, temperatur in ((1010.0, 10.0), (950.0, -10.0)):
            with self.subTest(druck=druck, temperatur=temperatur):
                ohne = tabelle()
                mit = tabelle("--refraktion", "--luftdruck", str(druck), "--temperatur", str(temperatur))
                groesste = 0.0
                for a, b in zip(ohne, mit):
                    wahr = zahl(a["Hoehe"])
                    gesehen = refract(wahr, temperatur, druck)
                    self.assertAlmostEqual(zahl(b["Hoehe"]), gesehen, delta=0.0011)
                    ab, re = zahl(a["Abstand_cm"]) / 100, zahl(a["Rechts_cm"]) / 100 - MARKE_RECHTS
                    weit = math.hypot(ab, re)
                    self.assertAlmostEqual(weit, MARKE_HOEHE / math.tan(math.radians(wahr)), delta=0.002)
                    faktor = MARKE_HOEHE / math.tan(math.radians(gesehen)) / weit
                    soll_ab, soll_re = ab * faktor, MARKE_RECHTS + re * faktor
                    abweichung = math.hypot(zahl(b["Abstand_cm"]) / 100 - soll_ab, zahl(b["Rechts_cm"]) / 100 - soll_re)
                    self.assertLess(abweichung, 0.002, a["Datum"])
                    groesste = max(groesste, abweichung)
                    # The refraction moves December's points by 3 to 7 cm towards the window.
                    self.assertGreater(weit - math.hypot(zahl(b["Abstand_cm"]) / 100, zahl(b["Rechts_cm"]) / 100 - MARKE_RECHTS), 0.025)
                print(f"{druck} hPa, {temperatur} C: largest difference {groesste * 1000:.2f} mm")


if __name__ == "__main__":
    unittest.main()
