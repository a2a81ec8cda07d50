#include "Sonne.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Kalender.h"
#include "Nahe.h"
#include "Vektor.h"

using namespace basis;
using namespace geometrie;
using namespace astro;

namespace {

// The Sun at a UT instant, longitude brought into [0, 2 pi).
struct TSonne { long double L, B, R; };
TSonne SonneUm(TDatum datum, long double utStunden) {
    TSonne s;
    SUN200(JulJahrhunderte(JulDatum(datum, StundenZuHhMm(utStunden + 1.0L))), s.L, s.B, s.R);
    return s;
}

TEST(SUN200, ZuJ2000) {
    long double L, B, R;
    SUN200(0.0L, L, B, R);
    // The geometric longitude of the Sun at J2000.0 is 280.37 deg; the Earth is near perihelion.
    EXPECT_TRUE(Nahe(L, 280.377L * Grad, 0.01L * Grad));
    EXPECT_LT(std::fabs(B), 1.0L * Bogensekunde);
    EXPECT_TRUE(Nahe(R, 0.98333L, 0.0001L));
}

TEST(SUN200, VeroeffentlichterOrtAm13Oktober1992) {
    // Geometric longitude 199 deg 54' 26.18" and distance 0.99760775 AU at 1992 Oct 13.0 TT.
    const TSonne s = SonneUm({13, 10, 1992}, 0.0L);
    EXPECT_TRUE(Nahe(s.L, (199.0L + 54.0L / 60.0L + 26.18L / 3600.0L) * Grad, 5.0L * Bogensekunde));
    EXPECT_TRUE(Nahe(s.R, 0.99760775L, 0.00001L));
}

TEST(SUN200, TagundnachtgleichenUndSonnenwendenVon2024) {
    // Published instants (UT) of apparent longitude 0, 90, 180, 270 deg. The series gives the
    // mean equinox of date and has no aberration and no Delta T: together well under an arcminute.
    struct Fall { const char* was; TDatum datum; long double ut, laenge; };
    const Fall faelle[] = {
        {"March equinox", {20, 3, 2024}, 3.0L + 6.0L / 60.0L, 0.0L},
        {"June solstice", {20, 6, 2024}, 20.0L + 51.0L / 60.0L, 90.0L},
        {"September equinox", {22, 9, 2024}, 12.0L + 44.0L / 60.0L, 180.0L},
        {"December solstice", {21, 12, 2024}, 9.0L + 21.0L / 60.0L, 270.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TSonne s = SonneUm(f.datum, f.ut);
        const long double abstand = std::remainder(s.L - f.laenge * Grad, ZweiPi);
        EXPECT_TRUE(Nahe(abstand, 0.0L, 1.0L * Bogenminute));
    }
}

TEST(SUN200, NegativeLaengeVorDemFruehlingspunktFruehererJahre) {
    // Before 2000 T is negative and the reduction keeps the sign: shortly before the March
    // equinox L is a small negative angle rather than nearly 2 pi; after it L is small and positive.
    const TSonne vorher = SonneUm({20, 3, 1990}, 0.0L);
    const TSonne nachher = SonneUm({22, 3, 1990}, 0.0L);
    EXPECT_TRUE(Nahe(vorher.L, -0.0154L, 0.0002L));
    EXPECT_TRUE(Nahe(nachher.L, 0.0193L, 0.0002L));
}

TEST(SUN200, EinJahrTaeglicherOrte) {
    long double vorher = -1.0L;
    long double kleinstesR = 2.0L, groesstesR = 0.0L;
    for (int tag = 0; tag < 366; ++tag) {
        const long double jd = JulDatum({1, 1, 2015}, 13.00L) + tag;
        long double L, B, R;
        SUN200(JulJahrhunderte(jd), L, B, R);
        if (L < 0.0L) L += ZweiPi;
        // Unwrapped, the longitude grows by about 0.99 deg a day.
        if (vorher >= 0.0L) {
            const long double schritt = std::remainder(L - vorher, ZweiPi);
            EXPECT_GT(schritt, 0.95L * Grad) << tag;
            EXPECT_LT(schritt, 1.03L * Grad) << tag;
        }
        vorher = L;
        EXPECT_LT(std::fabs(B), 1.5L * Bogensekunde);
        kleinstesR = std::min(kleinstesR, R);
        groesstesR = std::max(groesstesR, R);
    }
    // Perihelion 0.98329 AU in early January, aphelion 1.01671 AU in early July.
    EXPECT_TRUE(Nahe(kleinstesR, 0.98329L, 0.0001L));
    EXPECT_TRUE(Nahe(groesstesR, 1.01671L, 0.0001L));
}

}  // namespace

