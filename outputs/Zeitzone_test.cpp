// The clocks of a site's zone from the system's zone data, against the published changes of
// clocks and, for the far future, against the rule of last Sundays worked out by the C++ calendar.
// Each change is looked at a second before it and at its instant, so that a change a second
// early or late fails. (Zeitzone_test.py compares every zone with Python's zoneinfo.)

#include "outputs/Zeitzone.h"

#include <gtest/gtest.h>

#include <chrono>

#include "astro/Kalender.h"
#include "outputs/Zimmerbild.h"

using namespace raum;
using namespace ausgaben;

namespace {

constexpr long double Sekunde = 1.0L / 86400.0L;
constexpr long double Minute = 1.0L / 1440.0L;
constexpr long double Stunde = 1.0L / 24.0L;

// The Julian Date of a civil instant on the UT scale.
long double UT(astro::TDatum datum, std::int32_t stunde, std::int32_t minute = 0) {
    return astro::JulDatum(datum, 1.00L) + stunde * Stunde + minute * Minute;
}

TZeitzone Zone(const char* name) {
    TZeitzone zone;
    EXPECT_EQ(FindeZeitzone(name, zone), "") << name;
    EXPECT_NE(zone.Zone, nullptr) << name;
    return zone;
}

TEST(Ortsuhr, DieVeroeffentlichtenWechselDerUhren) {
    // Each change at the instant the law set (UT): the last second before it and its first.
    struct Fall {
        const char* was;
        const char* zone;
        long double wechsel;                  // UT
        std::int32_t vorher, nachher;         // the leads, seconds
        bool sommerVorher, sommerNachher;
        const char *kuerzelVorher, *kuerzelNachher;
    };
    const Fall faelle[] = {
        {"Berlin 2026, spring", "Europe/Berlin", UT({29, 3, 2026}, 1), 3600, 7200, false, true, "CET", "CEST"},
        {"Berlin 2026, autumn", "Europe/Berlin", UT({25, 10, 2026}, 1), 7200, 3600, true, false, "CEST", "CET"},
        {"Berlin 2027, spring", "Europe/Berlin", UT({28, 3, 2027}, 1), 3600, 7200, false, true, "CET", "CEST"},
        {"Berlin 2027, autumn", "Europe/Berlin", UT({31, 10, 2027}, 1), 7200, 3600, true, false, "CEST", "CET"},
        {"Berlin 1990, ending in September", "Europe/Berlin", UT({30, 9, 1990}, 1), 7200, 3600, true, false, "CEST", "CET"},
        // Beyond the changes the data lists (2037): its rule for the years after.
        {"Berlin 2040, spring", "Europe/Berlin", UT({25, 3, 2040}, 1), 3600, 7200, false, true, "CET", "CEST"},
        {"Berlin 2100, autumn", "Europe/Berlin", UT({31, 10, 2100}, 1), 7200, 3600, true, false, "CEST", "CET"},
        // West Germany's first summer time since 1949: 6 April to 28 September 1980.
        {"Berlin 1980, spring", "Europe/Berlin", UT({6, 4, 1980}, 1), 3600, 7200, false, true, "CET", "CEST"},
        {"Berlin 1980, autumn", "Europe/Berlin", UT({28, 9, 1980}, 1), 7200, 3600, true, false, "CEST", "CET"},
        // 1945 in Berlin: double summer time (UT + 3 h) from 24 May, 2 h CEST.
        {"Berlin 1945, double summer time", "Europe/Berlin", UT({24, 5, 1945}, 0), 7200, 10800, true, true, "CEST", "CEMT"},
        // Standard time came to Berlin on 1893 April 1 at 0 h local mean time (UT + 0:53:28).
        {"Berlin 1893, mean time to CET", "Europe/Berlin", UT({31, 3, 1893}, 23, 6) + 32.0L / 86400.0L, 3208,
         3600, false, false, "LMT", "CET"},
        // British summer time 1930 under the Summer Time Act 1925: from the day after the third
        // Saturday of April (the second, when that day is Easter, as on 20 April 1930) to the day
        // after the first Saturday of October, each at 2 h GMT.
        {"London 1930, spring", "Europe/London", UT({13, 4, 1930}, 2), 0, 3600, false, true, "GMT", "BST"},
        {"London 1930, autumn", "Europe/London", UT({5, 10, 1930}, 2), 3600, 0, true, false, "BST", "GMT"},
        // Ireland's clocks go back on the last Sunday of October at 1 h UT like the rest of the EU;
        // the data writes its winter as a time an hour behind its standard time (IST), which is
        // no summer time.
        {"Dublin 2027, autumn", "Europe/Dublin", UT({31, 10, 2027}, 1), 3600, 0, false, false, "IST", "GMT"},
        // New York: second Sunday of March at 2 h EST, first Sunday of November at 2 h EDT.
        {"New York 2027, spring", "America/New_York", UT({14, 3, 2027}, 7), -18000, -14400, false, true, "EST", "EDT"},
        {"New York 2027, autumn", "America/New_York", UT({7, 11, 2027}, 6), -14400, -18000, true, false, "EDT", "EST"},
        // Sydney: summer from the first Sunday of October (2 h AEST) to the first of April (3 h AEDT).
        {"Sydney 2027, end of summer", "Australia/Sydney", UT({3, 4, 2027}, 16), 39600, 36000, true, false, "AEDT", "AEST"},
        {"Sydney 2027, start of summer", "Australia/Sydney", UT({2, 10, 2027}, 16), 36000, 39600, false, true, "AEST", "AEDT"},
        // The Chatham Islands keep UT + 12:45 and summer time from the last Sunday of September
        // (2:45 local, 30 September 2040) to the first Sunday of April (3:45 local, 1 April 2040).
        {"Chatham 2040, end of summer", "Pacific/Chatham", UT({31, 3, 2040}, 14), 49500, 45900, true, false, "+1345", "+1245"},
        {"Chatham 2040, start of summer", "Pacific/Chatham", UT({29, 9, 2040}, 14), 45900, 49500, false, true, "+1245", "+1345"},
        // South Africa's last summer time, 1943/44: back to SAST on 19 March 1944, 2 h local (UT + 3 h).
        {"Johannesburg 1944", "Africa/Johannesburg", UT({18, 3, 1944}, 23), 10800, 7200, true, false, "SAST", "SAST"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TZeitzone zone = Zone(f.zone);
        const TOrtsuhr vorher = Ortsuhr(zone, f.wechsel - Sekunde), nachher = Ortsuhr(zone, f.wechsel);
        EXPECT_EQ(vorher.Versatz, f.vorher);
        EXPECT_EQ(vorher.Sommerzeit, f.sommerVorher);
        EXPECT_EQ(vorher.Kuerzel, f.kuerzelVorher);
        EXPECT_EQ(nachher.Versatz, f.nachher);
        EXPECT_EQ(nachher.Sommerzeit, f.sommerNachher);
        EXPECT_EQ(nachher.Kuerzel, f.kuerzelNachher);
    }
}

TEST(Ortsuhr, OrteOhneSommerzeit) {
    struct Fall { const char* was; const char* zone; astro::TDatum datum; std::int32_t versatz; };
    const Fall faelle[] = {
        {"Cape Town in the southern summer", "Africa/Johannesburg", {15, 1, 2027}, 7200},
        {"Cape Town in the southern winter", "Africa/Johannesburg", {15, 7, 2027}, 7200},
        {"India", "Asia/Kolkata", {21, 6, 2027}, 19800},
        {"Berlin's local mean time before 1893", "Europe/Berlin", {1, 6, 1850}, 3208},
        {"Berlin in the Middle Ages", "Europe/Berlin", {1, 6, 1200}, 3208},
        {"Berlin in the year -4000", "Europe/Berlin", {1, 6, -4000}, 3208},
        {"Berlin 1960, no summer time", "Europe/Berlin", {1, 7, 1960}, 3600},
        {"UTC", "UTC", {1, 7, 2027}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TOrtsuhr uhr = Ortsuhr(Zone(f.zone), astro::JulDatum(f.datum, 13.00L));
        EXPECT_EQ(uhr.Versatz, f.versatz);
        EXPECT_FALSE(uhr.Sommerzeit);
    }
}

TEST(Ortsuhr, JedesJahrNachDerVeroeffentlichtenRegel) {
    // The published rule of Central European summer time from 1981 on: from 1 h UT on the last
    // Sunday of March to 1 h UT on the last Sunday of October, up to 1995 on the last Sunday of
    // September. A minute on each side of each change, so that a change an hour, a week or a
    // year off fails, and a second on each side, so that one a second off fails too; and the
    // middle of the summer and of the winter. Sundays from the C++ calendar.
    using namespace std::chrono;
    const TZeitzone berlin = Zone("Europe/Berlin");
    for (int jahr = 1981; jahr <= 2100; ++jahr) {
        SCOPED_TRACE(jahr);
        const auto wechsel = [&](month monat) {
            const sys_days sonntag = year{jahr} / monat / Sunday[last];
            return 2440587.5L + sonntag.time_since_epoch().count() + Stunde;
        };
        const long double anfang = wechsel(March), ende = wechsel(jahr >= 1996 ? October : September);
        EXPECT_FALSE(Ortsuhr(berlin, anfang - Minute).Sommerzeit);
        EXPECT_FALSE(Ortsuhr(berlin, anfang - Sekunde).Sommerzeit);
        EXPECT_TRUE(Ortsuhr(berlin, anfang).Sommerzeit);
        EXPECT_TRUE(Ortsuhr(berlin, ende - Sekunde).Sommerzeit);
        EXPECT_FALSE(Ortsuhr(berlin, ende).Sommerzeit);
        EXPECT_FALSE(Ortsuhr(berlin, ende + Minute).Sommerzeit);
        EXPECT_EQ(Ortsuhr(berlin, (anfang + ende) / 2.0L).Versatz, 7200);
        EXPECT_EQ(Ortsuhr(berlin, UT({15, 1, jahr}, 12)).Versatz, 3600);
    }
}

TEST(Ortsuhr, FerneJahreNachDerRegelDerLetztenSonntage) {
    // Far beyond the changes the data lists: the zone's rule of last Sundays, here from the C++
    // calendar, each change at 1 h UT, a second before it and at it.
    using namespace std::chrono;
    const TZeitzone berlin = Zone("Europe/Berlin");
    for (const int jahr : {2499, 2500, 2501, 2582, 2583, 2899, 2900, 5000, 7777, 9999}) {
        SCOPED_TRACE(jahr);
        for (const month monat : {March, October}) {
            const sys_days sonntag = year{jahr} / monat / Sunday[last];
            const long double wechsel = 2440587.5L + sonntag.time_since_epoch().count() + Stunde;
            const bool sommer = monat == March;
            EXPECT_EQ(Ortsuhr(berlin, wechsel - Sekunde).Sommerzeit, !sommer);
            EXPECT_EQ(Ortsuhr(berlin, wechsel).Sommerzeit, sommer);
            EXPECT_EQ(Ortsuhr(berlin, wechsel).Versatz, sommer ? 7200 : 3600);
        }
    }
}

TEST(LiesZonenregel, DieRegelnAmEndeDerZonendateien) {
    // Strings as the zone files end with them, read by hand.
    struct Fall {
        const char* text;
        bool gueltig, sommer;
        std::int32_t versatz, sommerVersatz;
        const char *kuerzel, *sommerKuerzel;
        char art;
        std::int32_t m, w, d, zeit, endeZeit;
    };
    const Fall faelle[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", true, true, 3600, 7200, "CET", "CEST", 'M', 3, 5, 0, 7200, 10800},
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", true, true, 45900, 49500, "+1245", "+1345", 'M', 9, 5, 0, 9900, 13500},
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", true, true, -7200, -3600, "-02", "-01", 'M', 3, 5, 0, -3600, 0},
        {"EET-2EEST,M3.4.4/50,M10.4.4/50", true, true, 7200, 10800, "EET", "EEST", 'M', 3, 4, 4, 180000, 180000},
        {"IST-1GMT0,M10.5.0,M3.5.0/1", true, true, 3600, 0, "IST", "GMT", 'M', 10, 5, 0, 7200, 3600},
        {"<+00>0<+02>-2,M3.5.0/1,M10.5.0/3", true, true, 0, 7200, "+00", "+02", 'M', 3, 5, 0, 3600, 10800},
        {"NST3:30NDT,M3.2.0,M11.1.0", true, true, -12600, -9000, "NST", "NDT", 'M', 3, 2, 0, 7200, 7200},
        {"<+0545>-5:45", true, false, 20700, 0, "+0545", "", 'M', 0, 0, 0, 7200, 7200},
        {"UTC0", true, false, 0, 0, "UTC", "", 'M', 0, 0, 0, 7200, 7200},
        {"EST5EDT", false, false, 0, 0, "", "", 'M', 0, 0, 0, 7200, 7200},   // no changes given
        {"CET-1CEST,M3.5.0", false, false, 0, 0, "", "", 'M', 0, 0, 0, 7200, 7200},
        {"CET-1CEST,M13.5.0,M10.5.0", false, false, 0, 0, "", "", 'M', 0, 0, 0, 7200, 7200},
        {"CET-1CEST,M3.5.0/168,M10.5.0", false, false, 0, 0, "", "", 'M', 0, 0, 0, 7200, 7200},
        {"CE-1", false, false, 0, 0, "", "", 'M', 0, 0, 0, 7200, 7200},
        {"", false, false, 0, 0, "", "", 'M', 0, 0, 0, 7200, 7200},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const TZonenregel r = LiesZonenregel(f.text);
        EXPECT_EQ(r.Gueltig, f.gueltig);
        if (!f.gueltig) continue;
        EXPECT_EQ(r.MitSommer, f.sommer);
        EXPECT_EQ(r.Versatz, f.versatz);
        EXPECT_EQ(r.Kuerzel, f.kuerzel);
        if (!f.sommer) continue;
        EXPECT_EQ(r.SommerVersatz, f.sommerVersatz);
        EXPECT_EQ(r.SommerKuerzel, f.sommerKuerzel);
        EXPECT_EQ(r.Beginn.Art, f.art);
        EXPECT_EQ(r.Beginn.M, f.m);
        EXPECT_EQ(r.Beginn.W, f.w);
        EXPECT_EQ(r.Beginn.D, f.d);
        EXPECT_EQ(r.Beginn.Zeit, f.zeit);
        EXPECT_EQ(r.Ende.Zeit, f.endeZeit);
    }
    const TZonenregel julianisch = LiesZonenregel("AAA-1BBB,J60/0,300");
    ASSERT_TRUE(julianisch.Gueltig);
    EXPECT_EQ(julianisch.Beginn.Art, 'J');
    EXPECT_EQ(julianisch.Beginn.N, 60);
    EXPECT_EQ(julianisch.Ende.Art, 'N');
    EXPECT_EQ(julianisch.Ende.N, 300);
}

TEST(NachRegel, DieWechselEinesJahres) {
    // The changes worked out by hand: the day from the calendar, the local time on the clock
    // before the change, less that clock's lead.
    const auto sekunden = [](astro::TDatum datum, std::int32_t stunde, std::int32_t minute) {
        return static_cast<std::int64_t>(std::llround((UT(datum, stunde, minute) - 2440587.5L) * 86400.0L));
    };
    struct Fall {
        const char* was;
        const char* regel;
        std::int64_t wechsel;           // Unix seconds
        std::int32_t vorher, nachher;   // leads
        bool sommerNachher;
    };
    const Fall faelle[] = {
        // Nuuk: 31 March 2030, the last Sunday of March, at -1 h local (-02): 30 March 23 h local,
        // 1 h UT on the 31st; back on 27 October at 0 h local (-01), 1 h UT.
        {"Nuuk, spring", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0", sekunden({31, 3, 2030}, 1, 0), -7200, -3600, true},
        {"Nuuk, autumn", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0", sekunden({27, 10, 2030}, 1, 0), -3600, -7200, false},
        // Gaza's rule: the fourth Thursday of March 2030 (the 28th) at 50 h, Saturday 30 March 2 h
        // EET, 0 h UT; of October (the 24th), Saturday 26 October 2 h EEST, 23 h UT on the 25th.
        {"Gaza, spring", "EET-2EEST,M3.4.4/50,M10.4.4/50", sekunden({30, 3, 2030}, 0, 0), 7200, 10800, true},
        {"Gaza, autumn", "EET-2EEST,M3.4.4/50,M10.4.4/50", sekunden({25, 10, 2030}, 23, 0), 10800, 7200, false},
        // Ireland's rule: GMT from the last Sunday of October (27 October 2030, 2 h IST: 1 h UT)
        // to the last of March (31 March 2030, 1 h GMT), an hour behind IST: no summer time.
        {"Dublin, to winter", "IST-1GMT0,M10.5.0,M3.5.0/1", sekunden({27, 10, 2030}, 1, 0), 3600, 0, false},
        {"Dublin, to IST", "IST-1GMT0,M10.5.0,M3.5.0/1", sekunden({31, 3, 2030}, 1, 0), 0, 3600, false},
        // The southern summer across New Year: Sydney's first Sunday of October 2030 (the 6th) at
        // 2 h AEST, 16 h UT on the 5th; the first Sunday of April 2031 (the 6th) at 3 h AEDT, 16 h
        // UT on the 5th.
        {"Sydney, spring", "AEST-10AEDT,M10.1.0,M4.1.0/3", sekunden({5, 10, 2030}, 16, 0), 36000, 39600, true},
        {"Sydney, autumn", "AEST-10AEDT,M10.1.0,M4.1.0/3", sekunden({5, 4, 2031}, 16, 0), 39600, 36000, false},
        // Day 60 of a common year without 29 February is 1 March; with it counted (zero-based),
        // day 59 of the leap year 2032 is 29 February.
        {"Julian day", "AAA-1BBB,J60/0,J300/0", sekunden({28, 2, 2031}, 23, 0), 3600, 7200, true},
        {"Julian day, leap year", "AAA-1BBB,J60/0,J300/0", sekunden({29, 2, 2032}, 23, 0), 3600, 7200, true},
        {"zero-based day, leap year", "AAA-1BBB,59/0,300/0", sekunden({28, 2, 2032}, 23, 0), 3600, 7200, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TZonenregel regel = LiesZonenregel(f.regel);
        ASSERT_TRUE(regel.Gueltig);
        EXPECT_EQ(NachRegel(regel, f.wechsel - 1).Versatz, f.vorher);
        EXPECT_EQ(NachRegel(regel, f.wechsel).Versatz, f.nachher);
        EXPECT_EQ(NachRegel(regel, f.wechsel).Sommerzeit, f.sommerNachher);
    }
    // Without daylight time, one clock always.
    const TOrtsuhr nepal = NachRegel(LiesZonenregel("<+0545>-5:45"), sekunden({1, 7, 2030}, 0, 0));
    EXPECT_EQ(nepal.Versatz, 20700);
    EXPECT_EQ(nepal.Kuerzel, "+0545");
    EXPECT_FALSE(nepal.Sommerzeit);
}

TEST(Uhrkuerzel, MitteleuropaAufDeutsch) {
    struct Fall { const char* kuerzel; const char* text; };
    const Fall faelle[] = {
        {"CET", "MEZ"}, {"CEST", "MESZ"}, {"MET", "MEZ"}, {"MEST", "MESZ"}, {"CEMT", "MEHSZ"},
        {"EDT", "EDT"}, {"+1345", "+1345"}, {"LMT", "LMT"}, {"GMT", "GMT"},
    };
    for (const Fall& f : faelle) {
        TOrtsuhr uhr;
        uhr.Kuerzel = f.kuerzel;
        EXPECT_EQ(Uhrkuerzel(uhr), f.text) << f.kuerzel;
    }
    EXPECT_EQ(Uhrkuerzel(TOrtsuhr{}), "MEZ");   // a zone not found: CET
}

TEST(FindeZeitzone, NurZonenDesSystems) {
    struct Fall { const char* was; const char* name; const char* grund; };
    const Fall faelle[] = {
        {"a zone", "Africa/Johannesburg", ""},
        {"an old name kept in the data", "Europe/Kiev", ""},
        {"no such zone", "Africa/Cape_Town",
         "Die Zeitzone Africa/Cape_Town gibt es in den Zeitzonendaten des Systems (/usr/share/zoneinfo) nicht; "
         "gemeint ist ein Name wie Europe/Berlin oder Africa/Johannesburg."},
        {"the city alone", "berlin",
         "Die Zeitzone berlin gibt es in den Zeitzonendaten des Systems (/usr/share/zoneinfo) nicht; gemeint ist "
         "vielleicht Europe/Berlin."},
        {"wrong case", "EUROPE/BERLIN",
         "Die Zeitzone EUROPE/BERLIN gibt es in den Zeitzonendaten des Systems (/usr/share/zoneinfo) nicht; gemeint "
         "ist vielleicht Europe/Berlin."},
        {"a file of the data that is no zone", "zone1970",
         "Die Zeitzone zone1970 gibt es in den Zeitzonendaten des Systems (/usr/share/zoneinfo) nicht; gemeint ist "
         "ein Name wie Europe/Berlin oder Africa/Johannesburg."},
        {"out of the zone data", "../../etc/passwd",
         "Der Name einer Zeitzone besteht aus Buchstaben, Ziffern und _ + -, in Teilen durch / getrennt, wie "
         "Europe/Berlin oder Africa/Johannesburg."},
        {"absolute", "/etc/localtime",
         "Der Name einer Zeitzone besteht aus Buchstaben, Ziffern und _ + -, in Teilen durch / getrennt, wie "
         "Europe/Berlin oder Africa/Johannesburg."},
        {"empty", "",
         "Der Name einer Zeitzone besteht aus Buchstaben, Ziffern und _ + -, in Teilen durch / getrennt, wie "
         "Europe/Berlin oder Africa/Johannesburg."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TZeitzone zone;
        EXPECT_EQ(FindeZeitzone(f.name, zone), f.grund);
        EXPECT_EQ(zone.Zone != nullptr, *f.grund == '\0');
    }
    // Without a zone every clock is CET.
    const TOrtsuhr uhr = Ortsuhr(TZeitzone{}, astro::JulDatum({21, 6, 2027}, 13.00L));
    EXPECT_EQ(uhr.Versatz, 3600);
    EXPECT_FALSE(uhr.Sommerzeit);
}

TEST(Uhrwort, NurWoDieUhrNichtMezZeigt) {
    EXPECT_STREQ(Uhrwort({3600, false}), "");
    EXPECT_STREQ(Uhrwort({3600, true}), "");          // London in summer shows CET
    EXPECT_STREQ(Uhrwort({7200, true}), "Sommerzeit");
    EXPECT_STREQ(Uhrwort({7200, false}), "Ortszeit");  // South Africa
    EXPECT_STREQ(Uhrwort({-14400, true}), "Sommerzeit");
    EXPECT_STREQ(Uhrwort({3208, false}), "Ortszeit");
}

TEST(SommerzeitImJahr, InEinerDerBeidenJahreshaelften) {
    struct Fall { const char* was; const char* zone; std::int32_t jahr; bool sommer; };
    const Fall faelle[] = {
        {"Berlin 2027", "Europe/Berlin", 2027, true},   {"Berlin 1960", "Europe/Berlin", 1960, false},
        {"Berlin 1980", "Europe/Berlin", 1980, true},   {"Berlin 1850", "Europe/Berlin", 1850, false},
        {"Berlin 6000", "Europe/Berlin", 6000, true},   {"Cape Town 2027", "Africa/Johannesburg", 2027, false},
        {"Cape Town 1943", "Africa/Johannesburg", 1943, true}, {"Sydney 2027", "Australia/Sydney", 2027, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(SommerzeitImJahr(Zone(f.zone), astro::JulDatum({1, 3, f.jahr}, 12.00L)), f.sommer);
    }
}

TEST(Uhrzeitzeile, DieUhrAmOrtNebenDerMez) {
    // The planner's clock line for the default clock times (13.30 in window mode, 10.00 in floor
    // mode), the clock of each zone at the instant worked out by hand.
    struct Fall { const char* was; long double uhrzeit; TOrtsuhr uhr; const char* zeile; };
    const Fall faelle[] = {
        {"CET", 13.30L, {3600, false}, "Uhrzeit der Messung: 13:30 Uhr MEZ"},
        {"Central European summer time", 13.30L, {7200, true}, "Uhrzeit der Messung: 13:30 Uhr MEZ = 14:30 Uhr MESZ"},
        {"floor mode in summer", 10.00L, {7200, true}, "Uhrzeit der Messung: 10:00 Uhr MEZ = 11:00 Uhr MESZ"},
        {"Cape Town", 13.30L, {7200, false}, "Uhrzeit der Messung: 13:30 Uhr MEZ = 14:30 Uhr Ortszeit"},
        {"New York in summer", 13.30L, {-14400, true}, "Uhrzeit der Messung: 13:30 Uhr MEZ = 08:30 Uhr Sommerzeit"},
        {"London in summer", 13.30L, {3600, true}, "Uhrzeit der Messung: 13:30 Uhr MEZ"},
        {"Los Angeles, the day before", 10.00L, {-25200, true}, "Uhrzeit der Messung: 10:00 Uhr MEZ = 02:00 Uhr Sommerzeit"},
        {"Tokyo", 13.30L, {32400, false}, "Uhrzeit der Messung: 13:30 Uhr MEZ = 21:30 Uhr Ortszeit"},
        {"past midnight", 23.30L, {7200, true}, "Uhrzeit der Messung: 23:30 Uhr MEZ = 00:30 Uhr MESZ"},
        {"before midnight", 0.30L, {0, false}, "Uhrzeit der Messung: 00:30 Uhr MEZ = 23:30 Uhr Ortszeit"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung anordnung = StandardAnordnung();
        anordnung.Uhrzeit = f.uhrzeit;
        EXPECT_EQ(Uhrzeitzeile(anordnung, f.uhr), f.zeile);
    }
}

}  // namespace
