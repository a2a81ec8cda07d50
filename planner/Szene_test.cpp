/*
 * Checks the scene that SzeneAufbauen builds against coordinates worked out by hand for the
 * standard room, 7 m deep, 3.08 m wide and 2.87 m high. The function reads and writes globals, so
 * each test first calls StandardAnordnung, then changes what it needs, and only then builds the
 * scene. Points, rectangles and the floor mode's centre are tested separately.
 */
#include "Szene.h"

#include <gtest/gtest.h>

#include "Testhilfen.h"
#include "Kalender.h"
#include "Koordinaten.h"
#include "Nahe.h"
#include "Parameter.h"

using namespace basis;
using namespace geometrie;
using namespace astro;
using namespace planer;


namespace {

constexpr long double Mm = 1e-15L;   // far below a millimetre: these are sums of a few decimals

// Also compares the stored length Betrag, so a vector with correct components but a wrong length
// fails.
void ErwartePunkt(const TVektor& v, long double x, long double y, long double z) {
    EXPECT_TRUE(Nahe(v.x, x, Mm));
    EXPECT_TRUE(Nahe(v.y, y, Mm));
    EXPECT_TRUE(Nahe(v.z, z, Mm));
    EXPECT_TRUE(Nahe(v.Betrag, std::sqrt(x * x + y * y + z * z), Mm));
}

TEST(SzeneAufbauen, VorgabezimmerImFenstermodus) {
    StandardAnordnung(true, {1, 1, 2000});
    Uhrzeit = 13.00L;
    SzeneAufbauen();
    // The time variables and Brennweite are compared exactly, because the expected values repeat
    // the same arithmetic.
    EXPECT_EQ(Brennweite, 30.0L * 0.001L);
    EXPECT_EQ(JD, 2451545.0L - 5.0L);   // one interval before 2000 Jan 1, 12 h UT
    long double eps, s, c;
    // The obliquity belongs to the JD one interval before the start, not to the start date itself.
    EkliptikSchiefe((JD - 2451545.0L) / 36525.0L, eps, s, c);
    EXPECT_EQ(Schiefe, eps);
    EXPECT_EQ(SinSchiefe, s);
    EXPECT_EQ(CosSchiefe, c);

    ErwartePunkt(Kamera, 0, 0, 0);
    ErwartePunkt(Ecke[0], 3.5L, -1.54L, -1.435L);
    ErwartePunkt(Ecke[2], 3.5L, 1.54L, 1.435L);
    ErwartePunkt(Ecke[4], 10.5L, -1.54L, -1.435L);
    ErwartePunkt(Ecke[6], 10.5L, 1.54L, 1.435L);
    ErwartePunkt(FensterEcke[0], 10.5L, 0.68L, 0.775L);
    ErwartePunkt(FensterEcke[1], 10.5L, 0.68L, -1.305L);
    ErwartePunkt(FensterEcke[2], 10.5L, -0.52L, -1.305L);
    ErwartePunkt(FensterEcke[3], 10.5L, -0.52L, 0.775L);
    ErwartePunkt(Zentrum, 10.5L - 0.785L, 0.83L, -1.435L);    // on the floor, 0.15 m left of the window
    ErwartePunkt(ZentrumFuss, 10.5L - 0.785L, 0.83L, -1.435L);
}

TEST(SzeneAufbauen, Rechtecke) {
    StandardAnordnung(true);
    SzeneAufbauen();
    struct Fall { const char* was; const TEbene& e; TVektor mitte, normale; long double halb1, halb2; };
    // The expected middles and half sides follow from the corners. For the window, y = (0.68 -
    // 0.52) / 2 = 0.08 and z = (0.775 - 1.305) / 2 = -0.265, with half sides 0.6 and 1.04.
    const Fall faelle[] = {
        {"film", Filmebene, Vektor(-0.03L, 0, 0), Vektor(-1, 0, 0), 0.018L, 0.012L},
        {"floor", Bodenebene, Vektor(7.0L, 0, -1.435L), Vektor(0, 0, 1), 3.5L, 1.54L},
        {"window", Fensterebene, Vektor(10.5L, 0.08L, -0.265L), Vektor(-1, 0, 0), 0.6L, 1.04L},
        {"sky: the plane x = 11.5", Himmelsebene, Vektor(11.5L, 1.54L, 1.435L), Vektor(1, 0, 0), 1.54L, 1.435L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(f.e.Gueltig);
        ErwartePunkt(f.e.Mitte, f.mitte.x, f.mitte.y, f.mitte.z);
        ErwartePunkt(f.e.Normale, f.normale.x, f.normale.y, f.normale.z);
        EXPECT_TRUE(Nahe(f.e.Halb1, f.halb1, Mm));
        EXPECT_TRUE(Nahe(f.e.Halb2, f.halb2, Mm));
        // Abstand is signed: the film gives -0.03 * -1 = 0.03, the window 10.5 * -1 = -10.5.
        EXPECT_TRUE(Nahe(f.e.Abstand, Skalarprodukt(f.mitte, f.normale), Mm));
    }
}

TEST(SzeneAufbauen, ZentrumImBodenmodusIstEineMarkeAufDerScheibe) {
    StandardAnordnung(false);
    // A marker no scene would produce, to show that the call leaves the point alone.
    ZentrumFuss = Vektor(9, 9, 9);
    SzeneAufbauen();
    // The height is the floor, the window's lower edge and the centre's own height: -1.435 + 0.13
    // + 0.5 = -0.805.
    ErwartePunkt(Zentrum, 10.5L, 0.18L, -0.805L);
    EXPECT_EQ(ZentrumFuss.x, 9.0L);   // not set in floor mode
}

}  // namespace

