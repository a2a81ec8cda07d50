#!/usr/bin/env python3
"""The table's last column, Ortszeit, against Python's zoneinfo: for daily series across the
changes of clocks in zones with summer time in either half of the globe, half hours and three
quarters, a negative summer time and the years after the changes the data lists, each row's CET
date and clock (UT + 1 h) made an instant and read on the site's clock by zoneinfo: its time to
the minute, its abbreviation (MEZ, MESZ and MEHSZ for CET, CEST and CEMT) and, where the site's date is not the
CET date, the day before or after. The program comes from the environment variable
TABELLE_PROGRAMM."""

import datetime
import os
import subprocess
import unittest
import zoneinfo

PROGRAMM = os.environ["TABELLE_PROGRAMM"]
MEZ = datetime.timezone(datetime.timedelta(hours=1))
DEUTSCH = {"CET": "MEZ", "CEST": "MESZ", "CEMT": "MEHSZ"}


def tabelle(*argumente):
    umgebung = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    lauf = subprocess.run([PROGRAMM, *argumente], env=umgebung, capture_output=True, check=True, text=True)
    zeilen = lauf.stdout.splitlines()
    kopf = zeilen[0].split(";")
    return kopf, [dict(zip(kopf, z.split(";"))) for z in zeilen[1:]]


def ortszeit(datum, uhrzeit, zone):
    tag, monat, jahr = (int(t) for t in datum.split("."))
    stunde, minute = (int(t) for t in uhrzeit.split(":"))
    mez = datetime.datetime(jahr, monat, tag, stunde, minute, tzinfo=MEZ)
    ort = mez.astimezone(zoneinfo.ZoneInfo(zone))
    # To the nearest minute (the zones here keep whole minutes).
    text = f"{ort:%H:%M} {DEUTSCH.get(ort.tzname(), ort.tzname())}"
    if ort.date() > mez.date():
        text += " (+1 Tag)"
    elif ort.date() < mez.date():
        text += " (-1 Tag)"
    return text


class Ortszeit(unittest.TestCase):
    def test_JedeZeileWieZoneinfo(self):
        faelle = [
            ("Europe/Berlin", "1.1.2027", "13.30", "b"),
            ("Europe/Berlin", "1.3.1945", "23.30", "f"),        # double summer time, the day after
            ("America/New_York", "1.1.2027", "3.00", "f"),      # the evening before there
            ("Pacific/Chatham", "1.1.2040", "13.30", "f"),      # the rule after 2037, +12:45/+13:45
            ("Australia/Lord_Howe", "1.1.2030", "2.15", "b"),   # half an hour of summer time
            ("Europe/London", "1.1.1930", "12.00", "f"),
            ("Europe/Dublin", "1.1.2027", "12.00", "f"),        # the winter an hour behind IST
            ("America/St_Johns", "1.1.2030", "16.00", "f"),
            ("Asia/Kolkata", "1.1.2027", "8.00", "f"),
            ("Africa/Casablanca", "1.1.2030", "12.00", "b"),    # an hour back in Ramadan
        ]
        for zone, start, uhrzeit, modus in faelle:
            with self.subTest(zone=zone, start=start):
                kopf, zeilen = tabelle("--zeitzone", zone, "--start", start, "--uhrzeit", uhrzeit, "--projektion",
                                       modus, "--intervall", "1", "--tage", "366")
                self.assertEqual(kopf[-1], "Ortszeit")
                self.assertEqual(len(zeilen), 366)
                uhren = set()
                for z in zeilen:
                    self.assertEqual(z["Ortszeit"], ortszeit(z["Datum"], z["Uhrzeit"], zone), z["Datum"])
                    uhren.add(z["Ortszeit"])
                # Every series but India's crosses a change of clocks.
                self.assertGreater(len(uhren), 1 if zone != "Asia/Kolkata" else 0)


if __name__ == "__main__":
    unittest.main()
