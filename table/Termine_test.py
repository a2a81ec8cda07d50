#!/usr/bin/env python3
"""The calendar of the table tool read back by an iCalendar parser of its own (Debian's
python3-icalendar) and by a strict reading of RFC 5545's lines, against the table of the same
arrangement. The program comes from the environment variable TABELLE_PROGRAMM."""

import datetime
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import zoneinfo

import icalendar

PROGRAMM = os.environ["TABELLE_PROGRAMM"]
UTC = datetime.timezone.utc
BERLIN = zoneinfo.ZoneInfo("Europe/Berlin")


def lauf(ordner, *argumente):
    umgebung = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return subprocess.run([PROGRAMM, *argumente], cwd=ordner, env=umgebung, capture_output=True, check=True)


def tabelle(text):
    zeilen = text.splitlines()
    kopf = zeilen[0].split(";")
    return [dict(zip(kopf, z.split(";"))) for z in zeilen[1:]]


def termine(pfad):
    with open(pfad, "rb") as datei:
        kalender = icalendar.Calendar.from_ical(datei.read())
    return kalender, list(kalender.walk("VEVENT"))


class Kalender(unittest.TestCase):
    def setUp(self):
        self.ordner = tempfile.mkdtemp(prefix="analemma-kalender-")
        self.addCleanup(shutil.rmtree, self.ordner, ignore_errors=True)

    def pfad(self, name):
        return os.path.join(self.ordner, name)

    def test_TermineWieDieTabelle(self):
        for modus, werte in (("f", ("Rechts_cm", "Hoch_cm")), ("b", ("Abstand_cm", "Rechts_cm"))):
            with self.subTest(modus=modus):
                lauf(self.ordner, "--projektion", modus, "--start", "22.12.2026", "--kalender", "k.ics",
                     "--ausgabe", "t.csv")
                with open(self.pfad("t.csv"), encoding="utf-8") as datei:
                    zeilen = tabelle(datei.read())
                kalender, ereignisse = termine(self.pfad("k.ics"))
                self.assertEqual(str(kalender["VERSION"]), "2.0")
                self.assertTrue(str(kalender["PRODID"]))
                sichtbar = [z for z in zeilen if z["Sonne_sichtbar"] == "ja"]
                self.assertGreater(len(sichtbar), 60)
                self.assertEqual(len(ereignisse), len(sichtbar))
                self.assertEqual(len({str(e["UID"]) for e in ereignisse}), len(ereignisse))
                for e in ereignisse:
                    nummer, von = re.fullmatch(r"Analemma: Messung (\d+) von (\d+)", str(e["SUMMARY"])).groups()
                    self.assertEqual(int(von), len(zeilen))
                    z = zeilen[int(nummer) - 1]
                    self.assertEqual(z["Sonne_sichtbar"], "ja")
                    # The instant: the CET clock time of the table, an hour ahead of UTC all year.
                    cet = datetime.datetime.strptime(z["Datum"] + " " + z["Uhrzeit"], "%d.%m.%Y %H:%M")
                    beginn = e["DTSTART"].dt
                    self.assertEqual(beginn.utcoffset(), datetime.timedelta(0))
                    self.assertEqual(beginn, (cet - datetime.timedelta(hours=1)).replace(tzinfo=UTC))
                    self.assertEqual(e["DTEND"].dt - beginn, datetime.timedelta(minutes=10))
                    self.assertIsNotNone(e.get("DTSTAMP"))
                    beschreibung = str(e["DESCRIPTION"])
                    for wert in werte:
                        self.assertIn(z[wert] + " cm", beschreibung)
                    self.assertIn(z["Uhrzeit"] + " MEZ", beschreibung)
                    alarme = list(e.walk("VALARM"))
                    self.assertEqual(len(alarme), 1)
                    self.assertEqual(str(alarme[0]["ACTION"]), "DISPLAY")
                    self.assertEqual(alarme[0]["TRIGGER"].dt, datetime.timedelta(minutes=-15))
                    self.assertTrue(str(alarme[0]["DESCRIPTION"]))

    def test_SommerzeitUhrZeigtEineStundeMehr(self):
        # 13.30 CET on 21 June is 14:30 on a clock in Berlin; on 21 December 13:30.
        for datum, stunde in (("21.6.2027", 14), ("21.12.2027", 13)):
            with self.subTest(datum=datum):
                lauf(self.ordner, "--start", datum, "--tage", "1", "--kalender", "k.ics")
                _, ereignisse = termine(self.pfad("k.ics"))
                ortszeit = ereignisse[0]["DTSTART"].dt.astimezone(BERLIN)
                self.assertEqual((ortszeit.hour, ortszeit.minute), (stunde, 30))

    def test_UhrAmOrtNachDerZeitzone(self):
        # The clock beside CET in each description, against Python's own reading of the zone data:
        # absent where the site's clock shows CET, else its time, a day mark where the date
        # differs, and "Sommerzeit" exactly where the zone keeps it.
        kapstadt = ("--geo-breite", "-33.9", "--geo-laenge", "18.4", "--abweichung", "180")
        faelle = (("Europe/Berlin", "1.1.2027", ()), ("Europe/Berlin", "1.1.1980", ()),
                  ("Europe/Berlin", "1.1.5000", ()), ("Africa/Johannesburg", "1.1.2027", kapstadt),
                  ("America/New_York", "1.1.2027", ()), ("Australia/Sydney", "1.1.2027", ()),
                  ("Asia/Kathmandu", "1.1.2027", ()))
        muster = re.compile(r"um (\d\d:\d\d) MEZ(?: \((\d\d:\d\d)(?: \(([+-]1) Tag\))? (Sommerzeit|Ortszeit)\))?\.")
        for zone, start, ort in faelle:
            with self.subTest(zone=zone, start=start):
                lauf(self.ordner, "--start", start, "--intervall", "1", "--tage", "365", "--zeitzone", zone,
                     *ort, "--kalender", "k.ics")
                _, ereignisse = termine(self.pfad("k.ics"))
                self.assertGreater(len(ereignisse), 100)
                sommer = 0
                for e in ereignisse:
                    beginn = e["DTSTART"].dt
                    uhr = beginn.astimezone(zoneinfo.ZoneInfo(zone))
                    mez = beginn + datetime.timedelta(hours=1)
                    m = muster.search(str(e["DESCRIPTION"]))
                    self.assertIsNotNone(m, str(e["DESCRIPTION"]))
                    self.assertEqual(m.group(1), mez.strftime("%H:%M"))
                    if uhr.utcoffset() == datetime.timedelta(hours=1):
                        self.assertIsNone(m.group(2), str(e["DESCRIPTION"]))
                        continue
                    self.assertEqual(m.group(2), uhr.strftime("%H:%M"))
                    tage = (uhr.date() - mez.date()).days
                    self.assertEqual(m.group(3), None if tage == 0 else "%+d" % tage)
                    self.assertEqual(m.group(4), "Sommerzeit" if uhr.dst() else "Ortszeit")
                    sommer += uhr.dst() != datetime.timedelta(0)
                if zone == "Africa/Johannesburg":
                    self.assertEqual(sommer, 0)
                    with open(self.pfad("k.ics"), "rb") as datei:
                        self.assertNotIn(b"Sommer", datei.read().replace(b"\r\n ", b""))
                elif zone != "Asia/Kathmandu":
                    self.assertGreater(sommer, 100)

    def test_ZeilenNachRfc5545(self):
        lauf(self.ordner, "--start", "22.12.2026", "--kalender", "k.ics")
        with open(self.pfad("k.ics"), "rb") as datei:
            roh = datei.read()
        self.assertTrue(roh.endswith(b"\r\n"))
        zeilen = roh[:-2].split(b"\r\n")
        for zeile in zeilen:
            self.assertNotIn(b"\n", zeile)
            self.assertLessEqual(len(zeile), 75)
        # Unfolded: every content line is NAME[;PARAM=...]:VALUE, and BEGIN and END pair up.
        inhalt = b"\r\n".join(zeilen).replace(b"\r\n ", b"").replace(b"\r\n\t", b"").decode("utf-8").split("\r\n")
        stapel = []
        for zeile in inhalt:
            self.assertRegex(zeile, r"^[A-Z][A-Z0-9-]*(;[A-Z0-9-]+=[^:;]+)*:")
            name, wert = zeile.split(":", 1)
            if name == "BEGIN":
                stapel.append(wert)
            elif name == "END":
                self.assertEqual(stapel.pop(), wert)
        self.assertEqual(stapel, [])
        self.assertEqual(inhalt[0], "BEGIN:VCALENDAR")

    def test_GleicheUidBeimNeuenExport(self):
        def uids(*argumente):
            lauf(self.ordner, *argumente, "--kalender", "k.ics")
            _, ereignisse = termine(self.pfad("k.ics"))
            return {e["DTSTART"].dt.date(): str(e["UID"]) for e in ereignisse}

        erste = uids("--start", "22.12.2026")
        self.assertEqual(uids("--start", "22.12.2026"), erste)
        # A later start on the same days, and an interval that meets some of them, keep the UIDs.
        spaeter = uids("--start", "1.1.2027", "--tage", "30")
        for tag, uid in spaeter.items():
            if tag in erste:
                self.assertEqual(uid, erste[tag])
        self.assertTrue(set(spaeter) & set(erste))
        # Another clock time is another arrangement.
        anders = uids("--start", "22.12.2026", "--uhrzeit", "12.00")
        self.assertFalse(set(anders.values()) & set(erste.values()))


if __name__ == "__main__":
    unittest.main()
