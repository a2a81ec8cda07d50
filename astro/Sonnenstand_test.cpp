#include "astro/Sonnenstand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/Kalender.h"
#include "astro/Koordinaten.h"
#include "astro/TestAlmanach.h"
#include "basis/Nahe.h"

using namespace basis;
using namespace astro;

namespace {

struct TOrt { const char* was; long double breite, laenge; };

TEST(Sonnenstand, StimmtMitDenAlmanachformelnUeberein) {
    // Three sites, a year of days at three clock times: the almanac's low-precision Sun (good to
    // about 0.01 deg) with its own sidereal time.
    const TOrt orte[] = {{"Hannover", 52.25L, 9.75L}, {"Kapstadt", -33.9L, 18.4L}, {"Quito", -0.2L, -78.5L}};
    for (const TOrt& ort : orte) {
        SCOPED_TRACE(ort.was);
        const long double phi = ort.breite * Grad, laenge = ort.laenge * Grad;
        long double eps, sinEps, cosEps;
        const long double jd0 = JulDatum({1, 1, 2026}, 7.15L);
        EkliptikSchiefe(JulJahrhunderte(jd0), eps, sinEps, cosEps);
        for (int tag = 0; tag < 365; tag += 3) {
            for (long double stunden : {0.0L, 0.25L, 0.5L}) {
                const long double jd = jd0 + tag + stunden;
                const TSonnenstand s = Sonnenstand(jd, laenge, std::sin(phi), std::cos(phi), sinEps, cosEps);
                const TAlmanach a = Almanach(jd, phi, laenge);
                ASSERT_TRUE(Nahe(s.Deklination, a.Deklination, 0.01L * Grad)) << tag;
                ASSERT_TRUE(Nahe(std::remainder(s.Rektaszension - a.Rektaszension, ZweiPi), 0.0L, 0.01L * Grad)) << tag;
                ASSERT_TRUE(Nahe(s.Hoehe, a.Hoehe, 0.02L * Grad)) << tag;
                // Near the zenith the azimuth turns fast; away from it both agree closely.
                if (std::fabs(a.Hoehe) < 80.0L * Grad) {
                    ASSERT_TRUE(Nahe(std::remainder(s.Azimut - a.Azimut, ZweiPi), 0.0L, 0.05L * Grad)) << tag;
                }
            }
        }
    }
}

TEST(Sonnenstand, DatumUndUhrzeitInMez) {
    // Half past midnight CET is still the day before in UT.
    const TSonnenstand s = Sonnenstand(JulDatum({31, 12, 2026}, 24.30L), 0.0L, 0.0L, 1.0L, 0.0L, 1.0L);
    EXPECT_EQ(s.Datum.Tag, 1);
    EXPECT_EQ(s.Datum.Monat, 1);
    EXPECT_EQ(s.Datum.Jahr, 2027);
    EXPECT_TRUE(Nahe(HhMmZuStunden(s.Uhrzeit), 0.5L, 1e-6L));
    EXPECT_GE(s.Sternzeit, 0.0L);
    EXPECT_LT(s.Sternzeit, ZweiPi);
    EXPECT_TRUE(Nahe(s.R, 0.9833L, 0.0003L));   // early January: near perihelion
}

struct TAmHimmel { long double A, h; };

bool Schneiden(const TAmHimmel& a, const TAmHimmel& b, const TAmHimmel& c, const TAmHimmel& d) {
    auto seite = [](const TAmHimmel& p, const TAmHimmel& q, const TAmHimmel& r) {
        return (q.A - p.A) * (r.h - p.h) - (q.h - p.h) * (r.A - p.A);
    };
    return seite(a, b, c) * seite(a, b, d) < 0.0L && seite(c, d, a) * seite(c, d, b) < 0.0L;
}

TEST(Sonnenstand, EinJahrZurMittlerenMittagszeitIstEineAcht) {
    // 12.00 CET at 15 deg E is mean noon: the Sun stands near the meridian all year, ahead of or
    // behind it by the equation of time, and its altitude swings with the declination.
    const long double phi = 50.0L * Grad;
    long double eps, sinEps, cosEps;
    const long double jd0 = JulDatum({1, 1, 2024}, 12.00L);
    EkliptikSchiefe(JulJahrhunderte(jd0), eps, sinEps, cosEps);
    std::vector<TAmHimmel> punkte;
    for (int tag = 0; tag < 366; ++tag) {
        const TSonnenstand s = Sonnenstand(jd0 + tag, 15.0L * Grad, std::sin(phi), std::cos(phi), sinEps, cosEps);
        punkte.push_back({s.Azimut, s.Hoehe});
    }

    const auto [tiefster, hoechster] = std::minmax_element(punkte.begin(), punkte.end(),
        [](const TAmHimmel& a, const TAmHimmel& b) { return a.h < b.h; });
    EXPECT_TRUE(Nahe(hoechster->h, 90.0L * Grad - phi + 23.44L * Grad, 0.1L * Grad));
    EXPECT_TRUE(Nahe(tiefster->h, 90.0L * Grad - phi - 23.44L * Grad, 0.1L * Grad));

    // West of south in early November (the Sun is 16 min ahead of the clock), east in
    // mid-February (14 min behind); both about 4 deg at this latitude.
    const auto [oestlichster, westlichster] = std::minmax_element(punkte.begin(), punkte.end(),
        [](const TAmHimmel& a, const TAmHimmel& b) { return a.A < b.A; });
    const long ostTag = oestlichster - punkte.begin();
    const long westTag = westlichster - punkte.begin();
    EXPECT_GT(westlichster->A, 3.0L * Grad);
    EXPECT_LT(westlichster->A, 5.5L * Grad);
    EXPECT_LT(oestlichster->A, -3.0L * Grad);
    EXPECT_GT(oestlichster->A, -5.5L * Grad);
    EXPECT_GE(westTag, 290);   // between Oct 17 and Nov 16
    EXPECT_LE(westTag, 320);
    EXPECT_GE(ostTag, 30);     // between Jan 31 and Feb 29
    EXPECT_LE(ostTag, 59);

    // The closed figure crosses itself exactly once: a figure eight.
    int kreuzungen = 0;
    const std::size_t n = punkte.size() - 1;   // day 366 closes the year on day 1
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;   // neighbours across the closing point
            if (Schneiden(punkte[i], punkte[i + 1], punkte[j], punkte[(j + 1) % n])) ++kreuzungen;
        }
    EXPECT_EQ(kreuzungen, 1);
}

}  // namespace
