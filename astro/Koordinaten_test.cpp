#include "astro/Koordinaten.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/Kalender.h"
#include "basis/Nahe.h"
#include "geometry/Vektor.h"

using namespace basis;
using namespace geometrie;
using namespace astro;


namespace {


TEST(EkliptikSchiefe, Iau1976) {
    long double eps, sinEps, cosEps;
    EkliptikSchiefe(0.0L, eps, sinEps, cosEps);
    EXPECT_TRUE(Nahe(eps, 23.43929111L * Grad, 2 * Ulp(eps)));
    // sin and cos of 23.43929111 deg to 30 digits (bc -l).
    EXPECT_TRUE(Nahe(sinEps, 0.397777155914121387362556068441L, 2 * Ulp(sinEps)));
    EXPECT_TRUE(Nahe(cosEps, 0.917482062076895738032973184043L, 2 * Ulp(cosEps)));
    long double eps1, s1, c1;
    EkliptikSchiefe(1.0L, eps1, s1, c1);
    // One century later: 46.815" + 0.00059" - 0.001813" smaller.
    EXPECT_TRUE(Nahe(eps - eps1, 46.813777L / 3600.0L * Grad, 1e-15L));
}

TEST(Drehe, VierteldrehungUndIdentitaet) {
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

TEST(AequatorZuHorizont, BekannteOrteAmHimmel) {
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

TEST(AequatorZuHorizont, StetigBisGenauNorden) {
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

TEST(AequatorZuHorizont, ZenitUndNadirGebenZahlen) {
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

TEST(AequatorZuHorizont, VormittagUndNachmittagSpiegelbildlich) {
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

TEST(HorizontOrt, EinheitsvektorPasstZuAzimutUndHoehe) {
    // The vector must point where the two angles say; second method: the library's sine and
    // cosine of the angles given in, with the ratios of a real equatorial vector for delta.
    const long double phi = 52.25L * Grad;
    for (long double tau = -3.0L; tau < 3.1L; tau += 0.5L) {
        for (long double delta : {-0.41L, 0.0L, 0.2L, 1.2L}) {
            const long double x = std::cos(delta) * 0.7L, z = std::sin(delta) * 0.7L;   // length 0.7
            const long double laenge = std::sqrt(x * x + z * z);
            const THorizontOrt ort = HorizontOrt(std::sin(tau), std::cos(tau), z / laenge, x / laenge, std::sin(phi), std::cos(phi));
            SCOPED_TRACE(tau);
            SCOPED_TRACE(delta);
            EXPECT_TRUE(Nahe(ort.Sued, std::cos(ort.Hoehe) * std::cos(ort.Azimut), 1e-17L));
            EXPECT_TRUE(Nahe(ort.West, std::cos(ort.Hoehe) * std::sin(ort.Azimut), 1e-17L));
            EXPECT_TRUE(Nahe(ort.Zenit, std::sin(ort.Hoehe), 1e-17L));
            EXPECT_TRUE(Nahe(ort.Sued * ort.Sued + ort.West * ort.West + ort.Zenit * ort.Zenit, 1.0L, 1e-17L));
            const long double sinH = std::sin(delta) * std::sin(phi) + std::cos(delta) * std::cos(phi) * std::cos(tau);
            EXPECT_TRUE(Nahe(ort.Hoehe, std::asin(sinH), 1e-17L));
        }
    }
}

}  // namespace

