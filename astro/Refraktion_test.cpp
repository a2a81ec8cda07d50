#include "astro/Refraktion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "basis/Nahe.h"
#include "basis/Numerik.h"

using namespace basis;
using namespace astro;

namespace {

// The true altitude at which a body is seen at the apparent altitude a, by bisection over the
// routine under test (its apparent altitude rises with the true one).
long double WahreHoeheZu(long double a, long double druck = 1010.0L, long double temperatur = 10.0L) {
    long double unten = a - 2.0L * Grad, oben = a;
    for (int i = 0; i < 200; ++i) {
        const long double mitte = 0.5L * (unten + oben);
        (mitte + Refraktion(mitte, druck, temperatur) > a ? oben : unten) = mitte;
    }
    return 0.5L * (unten + oben);
}

// Saemundsson's formula, the published inverse of Bennett's: the refraction (arc minutes) at the
// true altitude h (degrees), with the correction that makes it 0 at the zenith.
long double Saemundsson(long double h) { return 1.02L / std::tan(GradZuBogen(h + 10.3L / (h + 5.11L))) + 0.0019279L; }

TEST(Refraktion, StimmtMitDerStandardtafel) {
    // The standard refraction for 1010 hPa and 10 C at an apparent altitude (almanac tables).
    struct Fall { const char* was; long double scheinbar, minuten, tol; };
    const Fall faelle[] = {
        {"horizon", 0.0L, 34.0L, 0.6L},
        {"5 deg", 5.0L, 9.9L, 0.1L},
        {"10 deg", 10.0L, 5.3L, 0.1L},
        {"20 deg", 20.0L, 2.65L, 0.07L},
        {"45 deg", 45.0L, 0.97L, 0.03L},
        {"80 deg", 80.0L, 0.17L, 0.01L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const long double a = f.scheinbar * Grad;
        EXPECT_TRUE(Nahe((a - WahreHoeheZu(a)) / Bogenminute, f.minuten, f.tol));
    }
}

TEST(Refraktion, StimmtMitSaemundssonsFormel) {
    // Both formulas fit the same tables; they agree to 0.1' from where the Sun is seen on the
    // horizon (a true altitude of -0.57 deg) to the zenith.
    for (long double h = -0.6L; h <= 89.0L; h += 0.1L) {
        SCOPED_TRACE(h);
        ASSERT_TRUE(Nahe(Refraktion(h * Grad, 1010.0L, 10.0L) / Bogenminute, Saemundsson(h), 0.1L));
    }
}

TEST(Refraktion, FolgtDruckUndTemperatur) {
    // The refraction is proportional to the pressure and inversely to the absolute temperature
    // of the formula (273 + T), taken at the seen altitude: high up, where it hardly changes with
    // the altitude, the ratios hold to a part in 10^4.
    const long double h = 60.0L * Grad;
    const long double normal = Refraktion(h, 1010.0L, 10.0L);
    EXPECT_TRUE(Nahe(Refraktion(h, 505.0L, 10.0L) / normal, 0.5L, 1.5e-4L));
    EXPECT_TRUE(Nahe(Refraktion(h, 1010.0L, -10.0L) / normal, 283.0L / 263.0L, 1.5e-4L));
    EXPECT_EQ(Refraktion(h, 0.0L, 10.0L), 0.0L);
}

TEST(Refraktion, ScheinbareHoeheSteigtMitDerWahren) {
    // Nothing is raised outside -1 to 89.9 deg; within, the seen altitude keeps the order of the
    // true ones, so that no day overtakes another.
    EXPECT_EQ(Refraktion(-1.01L * Grad, 1010.0L, 10.0L), 0.0L);
    EXPECT_EQ(Refraktion(-30.0L * Grad, 1010.0L, 10.0L), 0.0L);
    EXPECT_EQ(Refraktion(89.95L * Grad, 1010.0L, 10.0L), 0.0L);
    EXPECT_EQ(Refraktion(HalbPi, 1010.0L, 10.0L), 0.0L);
    long double vorher = -Pi;
    for (long double h = -1.0L; h <= 89.9L; h += 0.01L) {
        const long double gesehen = h * Grad + Refraktion(h * Grad, 1010.0L, 10.0L);
        ASSERT_GT(gesehen, vorher) << h;
        ASSERT_GT(Refraktion(h * Grad, 1010.0L, 10.0L), 0.0L) << h;
        vorher = gesehen;
    }
}

}  // namespace
