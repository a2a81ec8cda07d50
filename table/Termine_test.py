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
import time
import unittest
import zoneinfo

import icalendar

PROGRAMM = os.environ["TABELLE_PROGRAMM"]
KHAL = os.environ.get("KHAL_PROGRAMM", "khal")
UTC = datetime.timezone.utc
BERLIN = zoneinfo.ZoneInfo("Europe/Berlin")
# The instant the programs take as now: the one ANALEMMA_JETZT fixes (as the tests run at fixed
# dates), else the clock's.
FESTE_ZEIT = os.environ.get("ANALEMMA_JETZT")


def jetzt():
    if FESTE_ZEIT:
        return datetime.datetime.strptime(FESTE_ZEIT, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=UTC)
    return datetime.datetime.now(UTC)


def lauf(ordner, *argumente):
    umgebung = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    # The count of the calendars' SEQUENCE is kept beside the test's files, not the user's.
    umgebung["XDG_STATE_HOME"] = os.path.join(ordner, ".zustand")
    return subprocess.run([PROGRAMM, *argumente], cwd=ordner, env=umgebung, capture_output=True, check=True)


def tabelle(text):
    zeilen = text.splitlines()
    kopf = zeilen[0].split(";")
    return [dict(zip(kopf, z.split(";"))) for z in zeilen[1:]]


def termine(pfad, abgesagte=False):
    """The calendar and its events: those of its measurement days, or with abgesagte those it cancels."""
    with open(pfad, "rb") as datei:
        kalender = icalendar.Calendar.from_ical(datei.read())
    return kalender, [e for e in kalender.walk("VEVENT") if (str(e.get("STATUS", "")) == "CANCELLED") == abgesagte]


def markierte_tage(pfad):
    """The days the table at pfad gives a mark: the point on the pane or the floor, the Sun seen."""
    with open(pfad, encoding="utf-8") as datei:
        return {datetime.datetime.strptime(z["Datum"], "%d.%m.%Y").date() for z in tabelle(datei.read())
                if z["Treffer"] == "ja" and z["Sonne_sichtbar"] == "ja"}


def tag_der_uid(uid):
    return datetime.datetime.strptime(str(uid)[:8], "%Y%m%d").date()


class Kalender(unittest.TestCase):
    def setUp(self):
        self.ordner = tempfile.mkdtemp(prefix="analemma-kalender-")
        self.addCleanup(shutil.rmtree, self.ordner, ignore_errors=True)

    def pfad(self, name):
        return os.path.join(self.ordner, name)

    def test_TermineWieDieTabelle(self):
        # One event for each day that gets its mark (its light falls on the pane, the floor or a
        # wall: the table's Flaeche), in every mode; with --kalender-alle one for each day on
        # which the Sun can be seen. Hamburg's pane marks fewer days than see the Sun; on Munich's
        # floor (mark 0.5 m up, 9.00) the winter's spots fall on the right wall.
        # The mirror on the sill throws its light onto the ceiling and the walls; tilted up 40
        # degrees before a low window, in spring and autumn onto the window wall above it, in
        # summer out through the pane (a day with the Sun and no spot).
        muenchen = ("--geo-breite", "48.14", "--geo-laenge", "11.58", "--abweichung", "37", "--uhrzeit", "9.00")
        hamburg = ("--geo-breite", "53.55", "--geo-laenge", "10", "--abweichung", "5")
        steil = ("--fenster-unten", "0.8", "--fenster-hoehe", "1", "--zentrum-abstand", "0.4", "--spiegel-neigung", "40",
                 "--intervall", "3", "--tage", "122")
        for modus, werte, ort, weniger in (("f", ("Rechts_cm", "Hoch_cm"), (), False),
                                           ("b", ("Abstand_cm", "Rechts_cm"), (), False),
                                           ("b", ("Abstand_cm", "Rechts_cm"), muenchen, False),
                                           ("f", ("Rechts_cm", "Hoch_cm"), hamburg, True),
                                           ("s", None, (), False),
                                           ("s", None, steil, True)):
            for alle in (False, True):
                with self.subTest(modus=modus, ort=ort[:2], alle=alle):
                    lauf(self.ordner, "--projektion", modus, "--start", "22.12.2026", *ort, "--kalender", "k.ics",
                         "--ausgabe", "t.csv", *(("--kalender-alle",) if alle else ()))
                    self.pruefe_termine(werte, alle, weniger)
                    if ort == steil:
                        with open(self.pfad("t.csv"), encoding="utf-8") as datei:
                            flaechen = {z["Flaeche"] for z in tabelle(datei.read())}
                        self.assertLessEqual({"Decke", "Fensterwand", "-"}, flaechen)

    def pruefe_termine(self, werte, alle, weniger):
        with open(self.pfad("t.csv"), encoding="utf-8") as datei:
            zeilen = tabelle(datei.read())
        kalender, ereignisse = termine(self.pfad("k.ics"))
        self.assertEqual(str(kalender["VERSION"]), "2.0")
        self.assertTrue(str(kalender["PRODID"]))
        sichtbar = [z for z in zeilen if z["Sonne_sichtbar"] == "ja"]
        markiert = [z for z in sichtbar if z["Flaeche"] != "-"]
        self.assertGreater(len(markiert), 0)
        if weniger:
            self.assertLess(len(markiert), len(sichtbar))
        self.assertEqual(len(ereignisse), len(sichtbar if alle else markiert))
        self.assertEqual(len({str(e["UID"]) for e in ereignisse}), len(ereignisse))
        for e in ereignisse:
            nummer, von = re.fullmatch(r"Analemma: Messung (\d+) von (\d+)", str(e["SUMMARY"])).groups()
            self.assertEqual(int(von), len(zeilen))
            z = zeilen[int(nummer) - 1]
            self.assertEqual(z["Sonne_sichtbar"], "ja")
            if not alle:
                self.assertNotEqual(z["Flaeche"], "-")
            # The instant: the CET clock time of the table, an hour ahead of UTC all year.
            cet = datetime.datetime.strptime(z["Datum"] + " " + z["Uhrzeit"], "%d.%m.%Y %H:%M")
            beginn = e["DTSTART"].dt
            self.assertEqual(beginn.utcoffset(), datetime.timedelta(0))
            self.assertEqual(beginn, (cet - datetime.timedelta(hours=1)).replace(tzinfo=UTC))
            self.assertEqual(e["DTEND"].dt - beginn, datetime.timedelta(minutes=10))
            self.assertIsNotNone(e.get("DTSTAMP"))
            beschreibung = str(e["DESCRIPTION"])
            # A spot on a wall is described on its wall, by the light's values of the table; so is
            # the mirror's spot on every surface, and its light out through the pane is told.
            flaeche = z["Flaeche"]
            wand = {"Wand_links": ("Licht_tief_cm", "Licht_hoch_cm"), "Wand_rechts": ("Licht_tief_cm", "Licht_hoch_cm"),
                    "Rueckwand": ("Licht_rechts_cm", "Licht_hoch_cm"), "Decke": ("Licht_tief_cm", "Licht_rechts_cm"),
                    "Fensterwand": ("Licht_rechts_cm", "Licht_hoch_cm")}.get(flaeche)
            if werte is None and flaeche == "Boden":
                wand = ("Licht_tief_cm", "Licht_rechts_cm")
            if werte is None and flaeche == "-":
                self.assertIn("Das Licht des Spiegels fällt durch die Scheibe wieder hinaus.", beschreibung)
            for wert in wand or werte or ():
                self.assertIn(z[wert] + " cm", beschreibung)
            ort = {"Decke": "an der Decke: ", "Fensterwand": "an der Fensterwand: ", "Rueckwand": "an der Rückwand: ",
                   "Wand_links": "an der linken Wand: ", "Wand_rechts": "an der rechten Wand: "}.get(flaeche)
            if ort:
                self.assertIn("Lichtfleck " + ort, beschreibung)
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
                lauf(self.ordner, "--start", datum, "--tage", "1", "--kalender", "k.ics", "--kalender-alle")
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
                     *ort, "--kalender", "k.ics", "--kalender-alle")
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

    def uids(self, *argumente):
        """The UID of each day's event and the calendar's events, with the table of the same run."""
        lauf(self.ordner, *argumente, "--kalender", "k.ics", "--ausgabe", "t.csv")
        _, ereignisse = termine(self.pfad("k.ics"))
        markiert = markierte_tage(self.pfad("t.csv"))
        tage = {(e["DTSTART"].dt + datetime.timedelta(hours=1)).date(): str(e["UID"]) for e in ereignisse}
        self.assertEqual(set(tage), markiert)
        return tage, ereignisse

    def test_KorrigierterPlanBehaeltSeineUids(self):
        # A plan with its identity, corrected by 1 cm of the centre or mark, 15 minutes of the
        # clock, 0.01 degrees of latitude: every day marked before and after keeps its UID, and the
        # later export counts higher, written later.
        with open(self.pfad("plan.ini"), "w", encoding="utf-8") as datei:
            datei.write("[Anordnung]\nTag=22\nMonat=12\nJahr=2026\nKennung=0123456789ABCDEF\n")
        for modus, korrekturen in (("f", (("--zentrum-hoehe", "0.01"), ("--uhrzeit", "13.45"),
                                          ("--geo-breite", "52.26"), ("--zentrum-rechts", "-0.14"))),
                                   ("b", (("--zentrum-hoehe", "0.51"), ("--uhrzeit", "10.15")))):
            vorher, alte = self.uids("--plan", "plan.ini", "--projektion", modus)
            self.assertTrue(all(uid.endswith("-0123456789abcdef@analemma") for uid in vorher.values()))
            for korrektur in korrekturen:
                with self.subTest(modus=modus, korrektur=korrektur):
                    nachher, _ = self.uids("--plan", "plan.ini", "--projektion", modus, *korrektur)
                    beide = set(vorher) & set(nachher)
                    self.assertGreater(len(beide), 10)
                    for tag in beide:
                        self.assertEqual(nachher[tag], vorher[tag])
                        self.assertEqual(nachher[tag][:8], tag.strftime("%Y%m%d"))
        # A second later the same days count higher, stamped later (at a fixed instant: at the
        # same instant, still counting higher).
        if not FESTE_ZEIT:
            time.sleep(1.1)
        _, neue = self.uids("--plan", "plan.ini", "--projektion", "b")
        alt = {str(e["UID"]): e for e in alte}
        for e in neue:
            a = alt[str(e["UID"])]
            self.assertGreater(int(e["SEQUENCE"]), int(a["SEQUENCE"]))
            if FESTE_ZEIT:
                self.assertEqual(e["DTSTAMP"].dt, a["DTSTAMP"].dt)
            else:
                self.assertGreater(e["DTSTAMP"].dt, a["DTSTAMP"].dt)
                self.assertGreater(e["LAST-MODIFIED"].dt, a["LAST-MODIFIED"].dt)
            self.assertEqual(e["LAST-MODIFIED"].dt, e["DTSTAMP"].dt)
            self.assertLess(abs((e["DTSTAMP"].dt - jetzt()).total_seconds()), 60)
            # The seconds since 2025, or a little more after exports in one second.
            seit2025 = (e["DTSTAMP"].dt - datetime.datetime(2025, 1, 1, tzinfo=UTC)).total_seconds()
            self.assertGreaterEqual(int(e["SEQUENCE"]), int(seit2025))
            self.assertLess(int(e["SEQUENCE"]), int(seit2025) + 60)
        # Two exports in the same second count higher too.
        _, erste = self.uids("--plan", "plan.ini", "--projektion", "b")
        _, zweite = self.uids("--plan", "plan.ini", "--projektion", "b", "--zentrum-hoehe", "0.51")
        folge = {str(e["UID"]): int(e["SEQUENCE"]) for e in erste}
        for e in zweite:
            if str(e["UID"]) in folge:
                self.assertGreater(int(e["SEQUENCE"]), folge[str(e["UID"])])

    def test_OhnePlanDieUidsVonOrtZimmerUndModus(self):
        # Without a plan's identity the UID stands for the site, the room, its window and the mode:
        # a corrected centre, clock, start or interval keeps it, another site or mode does not.
        erste, _ = self.uids("--start", "22.12.2026")
        for korrektur in (("--zentrum-hoehe", "0.01"), ("--uhrzeit", "13.45"), ("--start", "1.1.2027", "--tage", "30"),
                          ("--intervall", "3")):
            with self.subTest(korrektur=korrektur):
                andere, _ = self.uids("--start", "22.12.2026", *korrektur)
                beide = set(erste) & set(andere)
                self.assertTrue(beide)
                for tag in beide:
                    self.assertEqual(andere[tag], erste[tag])
        for anders in (("--geo-breite", "52.26"), ("--projektion", "b"), ("--fenster-breite", "1.1")):
            with self.subTest(anders=anders):
                andere, _ = self.uids("--start", "22.12.2026", *anders)
                self.assertFalse(set(andere.values()) & set(erste.values()))

    def korrektur(self):
        """A plan's calendar of a year of weeks, then the same plan with its centre 1.8 m up (most of
        the summer's days lose their mark), each calendar written to k.ics over the one before; the
        tables of both runs, the first calendar kept, and the second run's standard error."""
        with open(self.pfad("plan.ini"), "w", encoding="utf-8") as datei:
            datei.write("[Anordnung]\nTag=1\nMonat=1\nJahr=2027\nIntervall=7\nKennung=00c0ffee0123abcd\n")
        lauf(self.ordner, "--plan", "plan.ini", "--kalender", "k.ics", "--ausgabe", "t1.csv")
        shutil.copy(self.pfad("k.ics"), self.pfad("alt.ics"))
        zweiter = lauf(self.ordner, "--plan", "plan.ini", "--zentrum-hoehe", "1.8", "--kalender", "k.ics", "--ausgabe", "t2.csv")
        return markierte_tage(self.pfad("t1.csv")), markierte_tage(self.pfad("t2.csv")), zweiter.stderr.decode("utf-8")

    def test_KorrigierterKalenderSagtAb(self):
        # Every event of the old calendar whose day has no mark now comes again with its UID, its
        # time, STATUS:CANCELLED, a higher SEQUENCE and no alarm; standard error names each of those
        # days. The days that keep their mark keep their events, counting higher too.
        vorher, nachher, fehler = self.korrektur()
        verloren = vorher - nachher
        self.assertGreater(len(verloren), 20)
        self.assertGreater(len(nachher), 5)
        _, alte = termine(self.pfad("alt.ics"))
        alt = {tag_der_uid(e["UID"]): e for e in alte}
        self.assertEqual(set(alt), vorher)
        _, abgesagt = termine(self.pfad("k.ics"), abgesagte=True)
        _, geblieben = termine(self.pfad("k.ics"))
        self.assertEqual({tag_der_uid(e["UID"]) for e in abgesagt}, verloren)
        self.assertEqual({tag_der_uid(e["UID"]) for e in geblieben}, nachher)
        hoechste = max(int(e["SEQUENCE"]) for e in alte)
        for e in abgesagt:
            a = alt[tag_der_uid(e["UID"])]
            self.assertEqual(str(e["UID"]), str(a["UID"]))
            self.assertEqual(e["DTSTART"].dt, a["DTSTART"].dt)
            self.assertEqual(e["DTEND"].dt, a["DTEND"].dt)
            self.assertEqual(str(e["STATUS"]), "CANCELLED")
            self.assertEqual(list(e.walk("VALARM")), [])
            self.assertIn("abgesagt", str(e["SUMMARY"]))
        for e in abgesagt + geblieben:
            self.assertGreater(int(e["SEQUENCE"]), hoechste)
        genannt = {datetime.datetime.strptime(d, "%d.%m.%Y").date() for d in re.findall(r"\d\d\.\d\d\.\d{4}", fehler)}
        self.assertEqual(genannt, verloren)
        self.assertIn("keinen Punkt mehr", fehler)
        # The plan as it was: the days come back under their UIDs, nothing is cancelled any more,
        # and nothing is named.
        drittes = lauf(self.ordner, "--plan", "plan.ini", "--kalender", "k.ics")
        self.assertEqual(drittes.stderr, b"")
        _, abgesagt = termine(self.pfad("k.ics"), abgesagte=True)
        _, wieder = termine(self.pfad("k.ics"))
        self.assertEqual(abgesagt, [])
        self.assertEqual({str(e["UID"]) for e in wieder}, {str(e["UID"]) for e in alte})

    def test_AndereKennungSagtAllesAlteAb(self):
        # Without a plan's identity, another site makes other UIDs: every old event is cancelled
        # (also where the day has a mark again, under its new UID), and standard error says why.
        lauf(self.ordner, "--start", "1.1.2027", "--intervall", "7", "--kalender", "k.ics")
        _, alte = termine(self.pfad("k.ics"))
        anders = lauf(self.ordner, "--start", "1.1.2027", "--intervall", "7", "--geo-breite", "52.3", "--kalender", "k.ics")
        _, abgesagt = termine(self.pfad("k.ics"), abgesagte=True)
        _, neue = termine(self.pfad("k.ics"))
        self.assertEqual({str(e["UID"]) for e in abgesagt}, {str(e["UID"]) for e in alte})
        self.assertFalse({str(e["UID"]) for e in neue} & {str(e["UID"]) for e in alte})
        self.assertIn("mit einer anderen Kennung ab", anders.stderr.decode("utf-8"))

    def test_KeineAbsageFuerEinenFremdenKalender(self):
        # A calendar another program wrote, with UIDs of this program's form: replaced, nothing of
        # it cancelled.
        with open(self.pfad("k.ics"), "w", encoding="utf-8", newline="") as datei:
            datei.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//anderes//Programm//DE\r\nBEGIN:VEVENT\r\n"
                        "UID:20270101-0123456789abcdef@analemma\r\nDTSTAMP:20270101T000000Z\r\n"
                        "DTSTART:20270101T123000Z\r\nDTEND:20270101T124000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        ergebnis = lauf(self.ordner, "--start", "1.1.2027", "--intervall", "7", "--kalender", "k.ics")
        self.assertEqual(ergebnis.stderr, b"")
        _, abgesagt = termine(self.pfad("k.ics"), abgesagte=True)
        self.assertEqual(abgesagt, [])

    def test_KhalBehaeltKeinenTerminEinesVerlorenenTags(self):
        # Imported into khal, first the old calendar, then the corrected one: each day that lost its
        # mark holds one event, cancelled; each other day one event, not cancelled.
        vorher, nachher, _ = self.korrektur()
        konfig = os.path.join(self.ordner, "khal")
        os.makedirs(os.path.join(konfig, "messung"))
        with open(os.path.join(konfig, "config"), "w", encoding="utf-8") as datei:
            datei.write(f"[calendars]\n[[messung]]\npath = {konfig}/messung\ntype = calendar\n"
                        "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                        "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                        f"[sqlite]\npath = {konfig}/khal.db\n")
        umgebung = dict(os.environ, TZ="Europe/Berlin", LC_ALL="C.UTF-8", HOME=self.ordner)
        khal = [KHAL, "-c", os.path.join(konfig, "config")]
        for datei in ("alt.ics", "k.ics"):
            subprocess.run(khal + ["import", "--batch", "-a", "messung", self.pfad(datei)], env=umgebung, check=True,
                           capture_output=True)
        liste = subprocess.run(khal + ["list", "-df", "", "-f", "{start-date}|{status}|{title}", "2026-12-01", "2028-02-01"],
                               env=umgebung, check=True, capture_output=True).stdout.decode("utf-8").split("\n")
        je_tag = {}
        for zeile in filter(None, liste):
            tag, status, titel = zeile.split("|", 2)
            je_tag.setdefault(datetime.date.fromisoformat(tag), []).append(status.strip())
        self.assertEqual(set(je_tag), vorher)
        for tag, status in je_tag.items():
            self.assertEqual(status, ["CANCELLED"] if tag not in nachher else [""], tag)

    def test_ZwanzigExporteZugleichZaehlenVerschieden(self):
        # Twenty exports started together in one second: twenty SEQUENCE values, one after the
        # other, as the state file is locked while each takes its number.
        umgebung = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        umgebung["XDG_STATE_HOME"] = os.path.join(self.ordner, ".zustand")
        umgebung["ANALEMMA_JETZT"] = "2027-03-01T12:00:00Z"
        prozesse = [subprocess.Popen([PROGRAMM, "--start", "1.3.2027", "--tage", "5", "--kalender", f"k{i}.ics"],
                                     cwd=self.ordner, env=umgebung) for i in range(20)]
        for p in prozesse:
            self.assertEqual(p.wait(), 0)
        folgen = set()
        for i in range(20):
            _, ereignisse = termine(self.pfad(f"k{i}.ics"))
            folgen |= {int(e["SEQUENCE"]) for e in ereignisse}
        # 68212800 s from 2025-01-01 to 2027-03-01 12:00 UTC.
        self.assertEqual(folgen, set(range(68212800, 68212820)))

    def test_EinTerminJeTag(self):
        # An interval of 0 measures one day again and again: one event.
        lauf(self.ordner, "--start", "22.12.2026", "--intervall", "0", "--tage", "5", "--kalender", "k.ics")
        _, ereignisse = termine(self.pfad("k.ics"))
        self.assertEqual(len(ereignisse), 1)

    def test_WandUndSchatten(self):
        # A room whose morning light goes to the right wall, behind a reveal 5 cm deep: the
        # calendar holds exactly the days the table gives the Sun, a spot on a wall is named
        # with its wall and its place there, and a reveal makes another arrangement.
        aufruf = ("--geo-breite", "48.14", "--geo-laenge", "11.58", "--abweichung", "37", "--projektion", "b",
                  "--zimmer-breite", "3", "--fenster-links", "0.9", "--uhrzeit", "9.00", "--start", "1.1.2030",
                  "--intervall", "3")
        lauf(self.ordner, *aufruf, "--laibung", "0,05", "--kalender", "k.ics", "--ausgabe", "t.csv")
        with open(self.pfad("t.csv"), encoding="utf-8") as datei:
            zeilen = tabelle(datei.read())
        _, ereignisse = termine(self.pfad("k.ics"))
        sichtbar = {z["Nr"] for z in zeilen if z["Sonne_sichtbar"] == "ja"}
        nummern = {re.fullmatch(r"Analemma: Messung (\d+) von \d+", str(e["SUMMARY"])).group(1) for e in ereignisse}
        self.assertEqual(nummern, sichtbar)
        self.assertTrue(any(z["Schatten"] == "Laibung" for z in zeilen))
        wand = 0
        for e in ereignisse:
            z = zeilen[int(re.search(r"Messung (\d+)", str(e["SUMMARY"])).group(1)) - 1]
            beschreibung = str(e["DESCRIPTION"])
            if z["Flaeche"] == "Wand_rechts":
                wand += 1
                self.assertIn("Lichtfleck an der rechten Wand: " + z["Licht_tief_cm"] + " cm von der Fensterwand, " +
                              z["Licht_hoch_cm"] + " cm über dem Boden.", beschreibung)
            elif z["Flaeche"] == "Boden":
                self.assertIn("Lichtfleck auf dem Boden: " + z["Abstand_cm"] + " cm", beschreibung)
        self.assertGreater(wand, 5)

        def uids(*weitere):
            lauf(self.ordner, *aufruf, *weitere, "--kalender", "u.ics")
            _, liste = termine(self.pfad("u.ics"))
            return {str(e["UID"]) for e in liste}

        self.assertFalse(uids("--laibung", "0,05") & uids())
        self.assertEqual(uids("--vordach-abstand", "2"), uids())   # no overhang: the distance means nothing


if __name__ == "__main__":
    unittest.main()
