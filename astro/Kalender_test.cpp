#include "astro/Kalender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "basis/Nahe.h"
#include "geometry/Vektor.h"

using namespace basis;
using namespace geometrie;
using namespace astro;


namespace {

constexpr long double EineSekunde = 1.0L / 86400.0L;   // in days

TEST(HhMm, InBeideRichtungen) {
    struct Fall { const char* was; long double hhmm, stunden; };
    const Fall nachStunden[] = {
        {"13.30", 13.30L, 13.5L},
        {"negative", -1.30L, -1.5L},
        {"75 minutes are taken as they are", 1.75L, 2.25L},
        {"midnight", 0.0L, 0.0L},
        {"tenths of a minute", 20.264L, 20.44L},
    };
    for (const Fall& f : nachStunden) {
        SCOPED_TRACE(f.was);
        EXPECT_TRUE(Nahe(HhMmZuStunden(f.hhmm), f.stunden, 1e-15L));
    }
    const Fall nachHhMm[] = {
        {"2.5 h", 2.30L, 2.5L},
        {"quarter hour before zero", -0.15L, -0.25L},
        {"full hour", 7.0L, 7.0L},
    };
    for (const Fall& f : nachHhMm) {
        SCOPED_TRACE(f.was);
        EXPECT_TRUE(Nahe(StundenZuHhMm(f.stunden), f.hhmm, 1e-15L));
    }
}

TEST(JulDatum, VeroeffentlichteZeitpunkte) {
    // Julian Dates of instants in UT from astronomical tables, the clock time given in CET.
    struct Fall { const char* was; TDatum datum; long double uhrzeit, jd; };
    const Fall faelle[] = {
        {"J2000.0", {1, 1, 2000}, 13.00L, 2451545.0L},
        {"Sputnik 1, 19:26:24 UT", {4, 10, 1957}, 20.264L, 2436116.31L},
        {"1999 Jan 1.0", {1, 1, 1999}, 1.00L, 2451179.5L},
        {"1987 Jun 19.5", {19, 6, 1987}, 13.00L, 2446966.0L},
        {"1988 Jan 27.0", {27, 1, 1988}, 1.00L, 2447187.5L},
        {"1900 Jan 1.0", {1, 1, 1900}, 1.00L, 2415020.5L},
        {"1600 Jan 1.0", {1, 1, 1600}, 1.00L, 2305447.5L},
        {"837 Apr 10.3 (Julian)", {10, 4, 837}, 8.12L, 2026871.8L},
        {"333 Jan 27.5 (Julian)", {27, 1, 333}, 13.00L, 1842713.0L},
        {"-123 Dec 31.0 (Julian)", {31, 12, -123}, 1.00L, 1676496.5L},
        {"-1000 Feb 29.0 (Julian leap day)", {29, 2, -1000}, 1.00L, 1355866.5L},
        {"last Julian day", {4, 10, 1582}, 13.00L, 2299160.0L},
        {"first Gregorian day", {15, 10, 1582}, 13.00L, 2299161.0L},
        {"Julian Date 0", {1, 1, -4712}, 13.00L, 0.0L},
        {"-4712 Feb 29.0, in the year of Julian Date 0", {29, 2, -4712}, 1.00L, 58.5L},
        {"-4712 Mar 1.0", {1, 3, -4712}, 1.00L, 59.5L},
        // 0 h CET of the first Gregorian day is 23 h UT of the last Julian one, 1582 Oct 4.
        {"first Gregorian day at 0.00 CET", {15, 10, 1582}, 0.00L, 2299160.5L - 1.0L / 24.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_TRUE(Nahe(JulDatum(f.datum, f.uhrzeit), f.jd, 1e-7L));   // 1e-7 d < 0.01 s
    }
    EXPECT_EQ(JulJahrhunderte(JulDatum({1, 1, 2000}, 13.00L)), 0.0L);
    EXPECT_EQ(JulJahrhunderte(2451545.0L + 36525.0L), 1.0L);
}

TEST(JulDatum, AufeinanderfolgendeTageUnterscheidenSichUmEins) {
    struct Fall { const char* was; TDatum vorher, nachher; };
    const Fall faelle[] = {
        {"into a leap day", {28, 2, 2024}, {29, 2, 2024}},
        {"out of a leap day", {29, 2, 2024}, {1, 3, 2024}},
        {"no leap day in 2100", {28, 2, 2100}, {1, 3, 2100}},
        {"leap day of 2000", {29, 2, 2000}, {1, 3, 2000}},
        {"year end", {31, 12, 2023}, {1, 1, 2024}},
        {"Julian leap day of 1500", {28, 2, 1500}, {29, 2, 1500}},
        {"calendar reform", {4, 10, 1582}, {15, 10, 1582}},
        {"day 32 of January is February 1", {32, 1, 2015}, {2, 2, 2015}},
        {"day 0 is the last of the month before", {0, 3, 2015}, {1, 3, 2015}},
        {"month 0 is December of the year before", {31, 0, 2015}, {1, 1, 2015}},
        {"month 13 is January of the next year", {31, 12, 2015}, {1, 13, 2015}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(JulDatum(f.nachher, 13.30L) - JulDatum(f.vorher, 13.30L), 1.0L);
    }
}

TEST(KalDatum, VeroeffentlichteZeitpunkte) {
    struct Fall { const char* was; long double jd; TDatum datum; long double uhrzeit; };
    const Fall faelle[] = {
        {"23:30 UT is half past midnight CET", 2451545.0L + 11.5L / 24.0L, {2, 1, 2000}, 0.30L},
        {"22:30 UT is 23:30 CET", 2451545.0L + 10.5L / 24.0L, {1, 1, 2000}, 23.30L},
        {"Sputnik 1", 2436116.31L, {4, 10, 1957}, 20.264L},
        {"333 Jan 27.5 (Julian)", 1842713.0L, {27, 1, 333}, 13.00L},
        {"-584 May 28.63 (Julian)", 1507900.13L, {28, 5, -584}, 16.072L},
        {"in the reform's gap", JulDatum({10, 10, 1582}, 13.00L), {20, 10, 1582}, 13.00L},
        {"Julian Date 0", 0.0L, {1, 1, -4712}, 13.00L},
        // 23:30 UT of -4713 Dec 31 is half past midnight CET of -4712 Jan 1: the day number of an
        // instant before Julian Date -0.5 must be rounded down, not truncated.
        {"first hour of the year -4712", -0.5L - 0.5L / 24.0L, {1, 1, -4712}, 0.30L},
        {"-4712 Feb 29, 12 h UT", 59.0L, {29, 2, -4712}, 13.00L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TDatum d;
        long double uhrzeit = 0.0L;
        KalDatum(d, uhrzeit, f.jd);
        EXPECT_EQ(d.Tag, f.datum.Tag);
        EXPECT_EQ(d.Monat, f.datum.Monat);
        EXPECT_EQ(d.Jahr, f.datum.Jahr);
        EXPECT_TRUE(Nahe(HhMmZuStunden(uhrzeit), HhMmZuStunden(f.uhrzeit), 1e-6L));   // 4 ms
    }
}

TEST(KalDatum, KehrtJulDatumUm) {
    // Every day of four years, once in the first CET hour and once late in the evening.
    const long double uhrzeiten[] = {0.30L, 13.30L, 23.59L};
    for (long double uhrzeit : uhrzeiten) {
        long double jd = JulDatum({1, 1, 2023}, uhrzeit);
        TDatum erwartet{1, 1, 2023};
        for (int i = 0; i < 4 * 366; ++i, jd += 1.0L) {
            TDatum d;
            long double zurueck;
            KalDatum(d, zurueck, jd);
            ASSERT_EQ(d.Tag, erwartet.Tag) << i;
            ASSERT_EQ(d.Monat, erwartet.Monat) << i;
            ASSERT_EQ(d.Jahr, erwartet.Jahr) << i;
            ASSERT_TRUE(Nahe(HhMmZuStunden(zurueck) / 24.0L, HhMmZuStunden(uhrzeit) / 24.0L, EineSekunde));
            // The next calendar day, counted by hand.
            const int laenge[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const bool schalt = erwartet.Jahr % 4 == 0 && (erwartet.Jahr % 100 != 0 || erwartet.Jahr % 400 == 0);
            const int tage = laenge[erwartet.Monat - 1] + ((erwartet.Monat == 2 && schalt) ? 1 : 0);
            if (++erwartet.Tag > tage) {
                erwartet.Tag = 1;
                if (++erwartet.Monat > 12) erwartet.Monat = 1, ++erwartet.Jahr;
            }
        }
    }
}

TEST(KalDatum, KehrtJulDatumUmVonDerEpocheBisInFerneJahre) {
    // The first and last days of every month in years spread from the first year JulDatum counts
    // (-4711) through the calendar reform to far beyond any measurement, and the two days of the
    // reform itself.
    const int laenge[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (std::int32_t jahr = -4711; jahr <= 1000000; jahr += (jahr < 3000 ? 37 : 9973)) {
        for (std::int32_t monat = 1; monat <= 12; ++monat) {
            const bool schalt = jahr < 1583 ? jahr % 4 == 0 : jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
            const std::int32_t letzter = laenge[monat - 1] - ((monat == 2 && !schalt) ? 1 : 0);
            for (std::int32_t tag : {1, letzter}) {
                if (jahr == 1582 && monat == 10) continue;   // the reform's gap, below
                TDatum d;
                long double uhrzeit;
                KalDatum(d, uhrzeit, JulDatum({tag, monat, jahr}, 12.00L));
                ASSERT_EQ(d.Tag, tag) << jahr << "-" << monat;
                ASSERT_EQ(d.Monat, monat) << jahr << "-" << monat;
                ASSERT_EQ(d.Jahr, jahr) << jahr << "-" << monat;
            }
        }
    }
    for (const TDatum reform : {TDatum{4, 10, 1582}, TDatum{15, 10, 1582}}) {
        TDatum d;
        long double uhrzeit;
        KalDatum(d, uhrzeit, JulDatum(reform, 12.00L));
        EXPECT_EQ(d.Tag, reform.Tag);
        EXPECT_EQ(d.Monat, 10);
        EXPECT_EQ(d.Jahr, 1582);
    }
}

TEST(KalDatum, MitternachtGehoertZumFruehenTag) {
    // 23:00 UT is 24.00 CET; the clock value is not greater than 24, so the date does not advance.
    TDatum d;
    long double uhrzeit;
    KalDatum(d, uhrzeit, 2451545.0L + 11.0L / 24.0L);
    // Rounding of the day fraction decides whether the value is 24.00 or a hair below it
    // (23.5999... in hh.mm); either way the date is still January 1.
    EXPECT_EQ(d.Tag, 1);
    EXPECT_TRUE(Nahe(HhMmZuStunden(uhrzeit), 24.0L, 1e-9L));
}

TEST(Sternzeit, MittlereSternzeitVonGreenwich) {
    // Published: 1987 April 10, 0 h UT: 13 h 10 min 46.3668 s; 19:21:00 UT: 8 h 34 min 57.0896 s.
    struct Fall { const char* was; TDatum datum; long double uhrzeit, stunden; };
    const Fall faelle[] = {
        {"0 h UT", {10, 4, 1987}, 1.00L, 13.0L + 10.0L / 60.0L + 46.3668L / 3600.0L},
        {"19:21 UT", {10, 4, 1987}, 20.21L, 8.0L + 34.0L / 60.0L + 57.0896L / 3600.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_TRUE(Nahe(Sternzeit(f.datum, f.uhrzeit, 0.0L), f.stunden * Pi / 12.0L, 0.01L / 86400.0L * ZweiPi));
    }
}

TEST(Sternzeit, WaechstMitSterntagUndLaenge) {
    // 24 h of UT are 24 h 3 min 56.555 s of sidereal time.
    const long double zuwachs = (3.0L * 60.0L + 56.555L) / 86400.0L * ZweiPi;
    TDatum d{27, 12, 2015};
    long double vorher = Sternzeit(d, 13.30L, 0.17L);
    for (int i = 0; i < 40; ++i) {
        ++d.Tag;
        const long double jetzt = Sternzeit(d, 13.30L, 0.17L);
        EXPECT_TRUE(Nahe(std::remainder(jetzt - vorher - zuwachs, ZweiPi), 0.0L, 1e-6L)) << d.Tag;
        vorher = jetzt;
    }
    const TDatum t{1, 7, 2024};
    EXPECT_TRUE(Nahe(std::remainder(Sternzeit(t, 9.00L, 0.5L) - Sternzeit(t, 9.00L, 0.0L) - 0.5L, ZweiPi), 0.0L, 1e-15L));
}

TEST(Sternzeit, ImmerInnerhalbEinesUmlaufs) {
    // Before 1984 the running value is negative before the reduction.
    const TDatum daten[] = {{1, 1, 1900}, {4, 10, 1582}, {1, 1, -1000}, {1, 1, 1983}, {31, 12, 2999}};
    const long double uhrzeiten[] = {0.00L, 0.59L, 13.30L, 23.59L};
    for (const TDatum& d : daten)
        for (long double uhrzeit : uhrzeiten)
            for (long double laenge : {-3.0L, 0.0L, 3.0L}) {
                const long double s = Sternzeit(d, uhrzeit, laenge);
                EXPECT_GE(s, 0.0L);
                EXPECT_LT(s, ZweiPi);
            }
}

}  // namespace

