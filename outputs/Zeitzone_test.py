#!/usr/bin/env python3
"""The site's clock (Ortsuhr in outputs/Zeitzone.cpp) against Python's zoneinfo, which reads the
same system zone data with a reader of its own: for every zone of the data, a second before and
at every change of its clocks from 1900 to 2100, and every 97 days and an hour in between, the
lead on UT to the second, the abbreviation and whether it is summer time (zoneinfo's dst() above
zero). Beyond 2100 the changes of a few years up to 9999, where only the data's rule for the
future holds. The program that answers comes from the environment variable ZEITZONE_ABFRAGE
(outputs/Zeitzone_abfrage.cpp)."""

import datetime
import os
import subprocess
import unittest
import zoneinfo
# The pure-Python reader of the same module only names the instants of the changes that are
# asked about; every value compared comes from zoneinfo's public answers.
from zoneinfo import _zoneinfo

PROGRAMM = os.environ["ZEITZONE_ABFRAGE"]
UTC = datetime.timezone.utc


def sekunden(jahr):
    return int(datetime.datetime(jahr, 1, 1, tzinfo=UTC).timestamp())


ANFANG, ENDE = sekunden(1900), sekunden(2101)
FERNE_JAHRE = (2101, 2500, 2582, 2583, 5000, 9998)


def wechsel(name):
    """The instants (Unix seconds) of the changes of a zone's clocks from 1900 to 2100 and in the
    far years: those the data lists, and after the last of them those of its rule."""
    rein = _zoneinfo.ZoneInfo.no_cache(name)
    gelistet = list(rein._trans_utc)
    zeiten = {t for t in gelistet if ANFANG <= t < ENDE}
    regel = rein._tz_after
    if isinstance(regel, _zoneinfo._TZStr):
        letzter = gelistet[-1] if gelistet else ANFANG
        for jahr in [*range(1970, 2101), *FERNE_JAHRE]:
            beginn, ende = regel.transitions(jahr)
            for t in (beginn - regel.std.utcoff.total_seconds(), ende - regel.dst.utcoff.total_seconds()):
                if t >= letzter:
                    zeiten.add(int(t))
    return sorted(zeiten)


class Ortsuhr(unittest.TestCase):
    def test_JedeZoneVon1900Bis2100AufDieSekunde(self):
        # "Factory" is no place's clock ("-00" for a machine set up before its zone is known);
        # the date library does not list it, and neither does the program.
        zonen = sorted(zoneinfo.available_timezones() - {"Factory"})
        self.assertGreater(len(zonen), 400)
        fragen = []
        for name in zonen:
            for t in wechsel(name):
                fragen += [(name, t - 1), (name, t)]
            fragen += [(name, t) for t in range(ANFANG, ENDE, 97 * 86400 + 3600)]
        eingabe = "".join(f"{name} {t}\n" for name, t in fragen)
        antworten = subprocess.run([PROGRAMM], input=eingabe, capture_output=True, text=True,
                                   check=True).stdout.splitlines()
        self.assertEqual(len(antworten), len(fragen))
        falsch = []
        zonen_gepruefte = set()
        for (name, t), antwort in zip(fragen, antworten):
            if antwort == "-":
                falsch.append(f"{name}: nicht gefunden")
                continue
            versatz, sommer, kuerzel = antwort.split()
            uhr = datetime.datetime.fromtimestamp(t, zoneinfo.ZoneInfo(name))
            soll = (int(uhr.utcoffset().total_seconds()), uhr.dst() > datetime.timedelta(0), uhr.tzname())
            ist = (int(versatz), sommer == "1", kuerzel)
            if ist != soll:
                falsch.append(f"{name} at {datetime.datetime.fromtimestamp(t, UTC)} UTC: got {ist}, want {soll}")
            zonen_gepruefte.add(name)
        self.assertEqual(falsch[:20], [], f"{len(falsch)} of {len(fragen)} instants differ")
        self.assertEqual(len(zonen_gepruefte), len(zonen))

    def test_DieChathamInselnNach2037(self):
        # Where the data's listed changes end (2037 in Debian's data) the rule
        # <+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45 holds: summer time from the last Sunday of
        # September at 2:45 to the first Sunday of April at 3:45 local time. Worked out here for
        # 2050: 25 September 2050 is a Sunday, 2:45 at +12:45 is 14:00 UT on the 24th; 3 April 2050
        # is a Sunday, 3:45 at +13:45 is 14:00 UT on the 2nd.
        beginn = int(datetime.datetime(2050, 9, 24, 14, 0, tzinfo=UTC).timestamp())
        ende = int(datetime.datetime(2050, 4, 2, 14, 0, tzinfo=UTC).timestamp())
        fragen = [beginn - 1, beginn, ende - 1, ende]
        eingabe = "".join(f"Pacific/Chatham {t}\n" for t in fragen)
        antworten = subprocess.run([PROGRAMM], input=eingabe, capture_output=True, text=True,
                                   check=True).stdout.splitlines()
        self.assertEqual(antworten, ["45900 0 +1245", "49500 1 +1345", "49500 1 +1345", "45900 0 +1245"])


if __name__ == "__main__":
    unittest.main()
