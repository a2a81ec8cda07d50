// The clocks of a site's zone from the system's zone data, against the published changes of
// clocks and, for the far future, against the rule of last Sundays worked out by the C++ calendar.

#include "outputs/Zeitzone.h"

#include <gtest/gtest.h>

#include <chrono>

#include "astro/Kalender.h"
#include "outputs/Zimmerbild.h"

using namespace raum;
using namespace ausgaben;

namespace {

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
    // Each change at the instant the law set (UT): the last minute before it and the first after.
    struct Fall {
        const char* was;
        const char* zone;
        long double wechsel;                  // UT
        std::int32_t vorher, nachher;         // the leads, seconds
        bool sommerVorher, sommerNachher;
    };
    const Fall faelle[] = {
        {"Berlin 2026, spring", "Europe/Berlin", UT({29, 3, 2026}, 1), 3600, 7200, false, true},
        {"Berlin 2026, autumn", "Europe/Berlin", UT({25, 10, 2026}, 1), 7200, 3600, true, false},
        {"Berlin 2027, spring", "Europe/Berlin", UT({28, 3, 2027}, 1), 3600, 7200, false, true},
        {"Berlin 2027, autumn", "Europe/Berlin", UT({31, 10, 2027}, 1), 7200, 3600, true, false},
        {"Berlin 1990, ending in September", "Europe/Berlin", UT({30, 9, 1990}, 1), 7200, 3600, true, false},
        {"Berlin 2100, autumn", "Europe/Berlin", UT({31, 10, 2100}, 1), 7200, 3600, true, false},
        // West Germany's first summer time since 1949: 6 April to 28 September 1980.
        {"Berlin 1980, spring", "Europe/Berlin", UT({6, 4, 1980}, 1), 3600, 7200, false, true},
        {"Berlin 1980, autumn", "Europe/Berlin", UT({28, 9, 1980}, 1), 7200, 3600, true, false},
        // 1945 in Berlin: double summer time (UT + 3 h) from 24 May, 2 h CEST.
        {"Berlin 1945, double summer time", "Europe/Berlin", UT({24, 5, 1945}, 0), 7200, 10800, true, true},
        // Standard time came to Berlin on 1893 April 1 at 0 h local mean time (UT + 0:53:28).
        {"Berlin 1893, mean time to CET", "Europe/Berlin", UT({31, 3, 1893}, 23, 6) + 32.0L / 86400.0L, 3208,
         3600, false, false},
        // New York: second Sunday of March at 2 h EST, first Sunday of November at 2 h EDT.
        {"New York 2027, spring", "America/New_York", UT({14, 3, 2027}, 7), -18000, -14400, false, true},
        {"New York 2027, autumn", "America/New_York", UT({7, 11, 2027}, 6), -14400, -18000, true, false},
        // Sydney: summer from the first Sunday of October (2 h AEST) to the first of April (3 h AEDT).
        {"Sydney 2027, end of summer", "Australia/Sydney", UT({3, 4, 2027}, 16), 39600, 36000, true, false},
        {"Sydney 2027, start of summer", "Australia/Sydney", UT({2, 10, 2027}, 16), 36000, 39600, false, true},
        // South Africa's last summer time, 1943/44: back to SAST on 19 March 1944, 2 h local (UT + 3 h).
        {"Johannesburg 1944", "Africa/Johannesburg", UT({18, 3, 1944}, 23), 10800, 7200, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TZeitzone zone = Zone(f.zone);
        const TOrtsuhr vorher = Ortsuhr(zone, f.wechsel - Minute), nachher = Ortsuhr(zone, f.wechsel + Minute);
        EXPECT_EQ(vorher.Versatz, f.vorher);
        EXPECT_EQ(vorher.Sommerzeit, f.sommerVorher);
        EXPECT_EQ(nachher.Versatz, f.nachher);
        EXPECT_EQ(nachher.Sommerzeit, f.sommerNachher);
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
    // year off fails, and the middle of the summer and of the winter. Sundays from the C++
    // calendar.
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
        EXPECT_TRUE(Ortsuhr(berlin, anfang + Minute).Sommerzeit);
        EXPECT_TRUE(Ortsuhr(berlin, ende - Minute).Sommerzeit);
        EXPECT_FALSE(Ortsuhr(berlin, ende + Minute).Sommerzeit);
        EXPECT_EQ(Ortsuhr(berlin, (anfang + ende) / 2.0L).Versatz, 7200);
        EXPECT_EQ(Ortsuhr(berlin, UT({15, 1, jahr}, 12)).Versatz, 3600);
    }
}

TEST(Ortsuhr, FerneJahreNachDerRegelDerLetztenSonntage) {
    // Beyond the years libical computes: the zone's rule of last Sundays, here from the C++
    // calendar, each change at 1 h UT. The years around 2500 and 2582 are the edges.
    using namespace std::chrono;
    const TZeitzone berlin = Zone("Europe/Berlin");
    for (const int jahr : {2499, 2500, 2501, 2582, 2583, 2899, 2900, 5000, 7777, 9999}) {
        SCOPED_TRACE(jahr);
        for (const month monat : {March, October}) {
            const sys_days sonntag = year{jahr} / monat / Sunday[last];
            const long double wechsel = 2440587.5L + sonntag.time_since_epoch().count() + Stunde;
            const bool sommer = monat == March;
            EXPECT_EQ(Ortsuhr(berlin, wechsel - Minute).Sommerzeit, !sommer);
            EXPECT_EQ(Ortsuhr(berlin, wechsel + Minute).Sommerzeit, sommer);
            EXPECT_EQ(Ortsuhr(berlin, wechsel + Minute).Versatz, sommer ? 7200 : 3600);
        }
    }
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
