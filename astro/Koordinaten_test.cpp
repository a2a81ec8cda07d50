#include "Koordinaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Kalender.h"
#include "Nahe.h"
#include "Sonne.h"
#include "Vektor.h"

namespace {

constexpr long double Grad = Pi / 180.0L;

TEST(EkliptikSchiefe, IAU1976) {
    long double eps, sinEps, cosEps;
    EkliptikSchiefe(0.0L, eps, sinEps, cosEps);
    EXPECT_TRUE(Nahe(eps, 23.43929111L * Grad, 2 * Ulp(eps)));
    EXPECT_EQ(sinEps, std::sin(eps));
    EXPECT_EQ(cosEps, std::cos(eps));
    long double eps1, s1, c1;
    EkliptikSchiefe(1.0L, eps1, s1, c1);
    // One century later: 46.815" + 0.00059" - 0.001813" smaller.
    EXPECT_TRUE(Nahe(eps - eps1, 46.813777L / 3600.0L * Grad, 1e-15L));
}

TEST(Drehe, QuarterTurnAndIdentity) {
    long double p = 2.0L, q = 3.0L;
    Drehe(p, q, 0.0L, 1.0L);
    EXPECT_EQ(p, 2.0L);
    EXPECT_EQ(q, 3.0L);
    Drehe(p, q, 1.0L, 0.0L);
    EXPECT_EQ(p, -3.0L);
    EXPECT_EQ(q, 2.0L);
}

struct THorizont { long double A, h; };
THorizont Horizont(long double tau, long double delta, long double phi) {
    long double alpha = 1.0L;   // right ascension; the sidereal time is chosen to give tau
    long double d = delta;
    AequatorZuHorizont(alpha, d, std::sin(phi), std::cos(phi), 1.0L + tau);
    return {alpha, d};
}

TEST(AequatorZuHorizont, KnownPlacesInTheSky) {
    struct Fall { const char* was; long double tau, delta, phi, A, h; };
    const long double phi = 52.25L * Grad;
    const Fall faelle[] = {
        {"equator at the meridian", 0.0L, 0.0L, phi, 0.0L, 90.0L * Grad - phi},
        {"declination +20 at the meridian", 0.0L, 20.0L * Grad, phi, 0.0L, 90.0L * Grad - phi + 20.0L * Grad},
        {"west point", 90.0L * Grad, 0.0L, phi, 90.0L * Grad, 0.0L},
        {"east point", -90.0L * Grad, 0.0L, phi, -90.0L * Grad, 0.0L},
        {"lower culmination, due north", 180.0L * Grad, 60.0L * Grad, phi, Pi, phi + 60.0L * Grad - 90.0L * Grad},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const THorizont hz = Horizont(f.tau, f.delta, f.phi);
        EXPECT_FALSE(std::isnan(hz.A));
        EXPECT_TRUE(Nahe(std::remainder(hz.A - f.A, ZweiPi), 0.0L, 1e-9L));
        EXPECT_TRUE(Nahe(hz.h, f.h, 1e-9L));
    }
}

TEST(AequatorZuHorizont, ContinuousTowardsDueNorth) {
    // Second method: the library's two-argument arctangent of cos h * sin A and cos h * cos A.
    const long double phi = 52.25L * Grad, delta = 20.0L * Grad;
    for (long double eps = 1e-2L; eps > 1e-15L; eps /= 3.0L) {
        for (long double tau : {Pi - eps, -Pi + eps}) {
            const THorizont hz = Horizont(tau, delta, phi);
            const long double g = std::sin(tau) * std::cos(delta);
            const long double k = std::sin(delta) * std::cos(phi) - std::cos(delta) * std::sin(phi) * std::cos(tau);
            EXPECT_TRUE(Nahe(hz.A, atan2l(g, -k), 1e-12L)) << eps;
        }
    }
}

TEST(AequatorZuHorizont, ZenithAndNadirGiveNumbers) {
    // The azimuth has no value there; what matters is that no NaN reaches the sun ray.
    const long double phi = 52.25L * Grad;
    const THorizont zenit = Horizont(0.0L, phi, phi);
    EXPECT_TRUE(Nahe(zenit.h, HalbPi, 1e-9L));
    EXPECT_FALSE(std::isnan(zenit.A));
    const THorizont nadir = Horizont(Pi, -phi, phi);
    EXPECT_TRUE(Nahe(nadir.h, -HalbPi, 1e-9L));
    EXPECT_FALSE(std::isnan(nadir.A));
    // Rounding can carry sin h a hair beyond 1 right at the zenith: still a number.
    for (long double d = -1e-9L; d <= 1e-9L; d += 1e-10L) {
        const THorizont fast = Horizont(d, phi + d, phi);
        EXPECT_FALSE(std::isnan(fast.h));
        EXPECT_FALSE(std::isnan(fast.A));
    }
}

TEST(AequatorZuHorizont, MorningAndAfternoonMirror) {
    const long double phi = 48.0L * Grad;
    for (long double tau = 0.1L; tau < 3.0L; tau += 0.4L) {
        for (long double delta : {-0.4L, 0.0L, 0.3L}) {
            const THorizont nachmittag = Horizont(tau, delta, phi);
            const THorizont vormittag = Horizont(-tau, delta, phi);
            EXPECT_GT(nachmittag.A, 0.0L);
            EXPECT_LT(vormittag.A, 0.0L);
            EXPECT_TRUE(Nahe(nachmittag.A, -vormittag.A, 1e-17L));
            EXPECT_TRUE(Nahe(nachmittag.h, vormittag.h, 1e-17L));
            // Second method: the altitude from the spherical cosine rule with arcsine of libm.
            const long double sinH = std::sin(delta) * std::sin(phi) + std::cos(delta) * std::cos(phi) * std::cos(tau);
            EXPECT_TRUE(Nahe(nachmittag.h, std::asin(sinH), 1e-17L));
        }
    }
}

// The Sun's azimuth and altitude for a CET date and clock time, through the planner's whole chain.
THorizont Sonnenstand(long double jd, long double phi, long double laenge, long double sinEps, long double cosEps) {
    TDatum datum;
    long double uhrzeit;
    KalDatum(datum, uhrzeit, jd);
    const long double theta = Sternzeit(datum, uhrzeit, laenge);
    long double L, B, R;
    SUN200(JulJahrhunderte(jd), L, B, R);
    TVektor v = PolarZuKartesisch(TPolar{R, L, B});
    Drehe(v.y, v.z, sinEps, cosEps);
    TPolar p = KartesischZuPolar(v);
    AequatorZuHorizont(p.Laenge, p.Breite, std::sin(phi), std::cos(phi), theta);
    return {p.Laenge, p.Breite};
}

bool Schneiden(const THorizont& a, const THorizont& b, const THorizont& c, const THorizont& d) {
    auto seite = [](const THorizont& p, const THorizont& q, const THorizont& r) {
        return (q.A - p.A) * (r.h - p.h) - (q.h - p.h) * (r.A - p.A);
    };
    return seite(a, b, c) * seite(a, b, d) < 0.0L && seite(c, d, a) * seite(c, d, b) < 0.0L;
}

TEST(Analemma, AYearAtMeanNoon) {
    // 12.00 CET at 15 deg E is mean noon: the Sun stands near the meridian all year, ahead of or
    // behind it by the equation of time, and its altitude swings with the declination.
    const long double phi = 50.0L * Grad;
    long double eps, sinEps, cosEps;
    const long double jd0 = JulDatum({1, 1, 2024}, 12.00L);
    EkliptikSchiefe(JulJahrhunderte(jd0), eps, sinEps, cosEps);
    std::vector<THorizont> punkte;
    for (int tag = 0; tag < 366; ++tag) punkte.push_back(Sonnenstand(jd0 + tag, phi, 15.0L * Grad, sinEps, cosEps));

    const auto [tiefster, hoechster] = std::minmax_element(punkte.begin(), punkte.end(),
        [](const THorizont& a, const THorizont& b) { return a.h < b.h; });
    EXPECT_TRUE(Nahe(hoechster->h, 90.0L * Grad - phi + 23.44L * Grad, 0.1L * Grad));
    EXPECT_TRUE(Nahe(tiefster->h, 90.0L * Grad - phi - 23.44L * Grad, 0.1L * Grad));

    // West of south in early November (the Sun is 16 min ahead of the clock), east in
    // mid-February (14 min behind); both about 4 deg at this latitude.
    const auto [oestlichster, westlichster] = std::minmax_element(punkte.begin(), punkte.end(),
        [](const THorizont& a, const THorizont& b) { return a.A < b.A; });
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
