/*
 * Checks the points, rectangles and fixed values that SzeneAufbauen derives from an arrangement
 * against numbers written out as literals. The cases start from Vorgabezimmer, some change a few
 * fields, then build the scene and compare. They share only the tolerance and the point
 * comparison, so they can run in any order. The expected numbers follow from the default room, 7 m
 * deep, 3.08 m wide and 2.87 m high.
 */
#include "room/Szene.h"

#include <gtest/gtest.h>

#include "astro/Kalender.h"
#include "astro/Koordinaten.h"
#include "basis/Nahe.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace geometrie;
using namespace astro;
using namespace raum;


namespace {

constexpr long double Mm = 1e-15L;   // far below a millimetre: these are sums of a few decimals

// The stored length Betrag is compared too, so a vector whose coordinates changed without its
// length fails as well.
void ErwartePunkt(const TVektor& v, long double x, long double y, long double z) {
    EXPECT_TRUE(Nahe(v.x, x, Mm));
    EXPECT_TRUE(Nahe(v.y, y, Mm));
    EXPECT_TRUE(Nahe(v.z, z, Mm));
    EXPECT_TRUE(Nahe(v.Betrag, std::sqrt(x * x + y * y + z * z), Mm));
}

TEST(SzeneAufbauen, VorgabezimmerImFenstermodus) {
    TAnordnung a = Vorgabezimmer(true, {1, 1, 2000});
    // Uhrzeit holds hours and minutes around the point: 13.00 is 13:00 CET, thus 12 h UT, and the
    // start date falls on JD 2451545.0 exactly.
    a.Uhrzeit = 13.00L;
    const TSzene szene = SzeneAufbauen(a);
    EXPECT_EQ(szene.Filmebene.Mitte.x, -0.030L);
    EXPECT_EQ(szene.JD, 2451545.0L - 5.0L);   // one interval before 2000 Jan 1, 12 h UT
    long double eps, s, c;
    // T comes from the early JD, -5 / 36525 centuries; the start date itself would give T = 0 and
    // another obliquity, which the exact comparisons below would show.
    EkliptikSchiefe((szene.JD - 2451545.0L) / 36525.0L, eps, s, c);
    EXPECT_EQ(szene.Schiefe, eps);
    EXPECT_EQ(szene.SinSchiefe, s);
    EXPECT_EQ(szene.CosSchiefe, c);
    EXPECT_TRUE(Nahe(szene.SinGeoBreite, 0.790689573743843360629348939963L, 2 * Ulp(0.79L)));   // bc -l
    EXPECT_EQ(szene.SinAbweichung, -std::sin(GradZuBogen(11.0L)));

    ErwartePunkt(szene.Kamera, 0, 0, 0);
    // Half the depth is 3.5, so the walls stand at x = 3.5 and 3 * 3.5 = 10.5; half the width is
    // 1.54 and half the height 1.435.
    ErwartePunkt(szene.Ecke[0], 3.5L, -1.54L, -1.435L);
    ErwartePunkt(szene.Ecke[2], 3.5L, 1.54L, 1.435L);
    ErwartePunkt(szene.Ecke[4], 10.5L, -1.54L, -1.435L);
    ErwartePunkt(szene.Ecke[6], 10.5L, 1.54L, 1.435L);
    // The left edge is 1.54 - 0.86 = 0.68 and the right one 0.68 - 1.2 = -0.52; the lower edge is
    // -1.435 + 0.13 = -1.305 and the top -1.305 + 2.08 = 0.775.
    ErwartePunkt(szene.FensterEcke[0], 10.5L, 0.68L, 0.775L);
    ErwartePunkt(szene.FensterEcke[1], 10.5L, 0.68L, -1.305L);
    ErwartePunkt(szene.FensterEcke[2], 10.5L, -0.52L, -1.305L);
    ErwartePunkt(szene.FensterEcke[3], 10.5L, -0.52L, 0.775L);
    ErwartePunkt(szene.Zentrum, 10.5L - 0.785L, 0.83L, -1.435L);    // on the floor, 0.15 m left of the window
    ErwartePunkt(szene.ZentrumFuss, 10.5L - 0.785L, 0.83L, -1.435L);
}

TEST(SzeneAufbauen, AendertNichtsUndGibtZweimalDasselbe) {
    // The scene is a function of the arrangement alone: building it twice gives the same film
    // (the focal length keeps its metres), and the arrangement stays as it was.
    const TAnordnung a = Vorgabezimmer(true);
    const TAnordnung kopie = a;
    const TSzene erste = SzeneAufbauen(a), zweite = SzeneAufbauen(a);
    EXPECT_EQ(erste.Filmebene.Mitte.x, zweite.Filmebene.Mitte.x);
    EXPECT_EQ(zweite.Filmebene.Mitte.x, -0.030L);
    EXPECT_EQ(erste.JD, zweite.JD);
    // JD lies one interval before the start date; that step back must not reach the arrangement's
    // own Start.
    EXPECT_EQ(a.Brennweite, kopie.Brennweite);
    EXPECT_EQ(a.Start.Tag, kopie.Start.Tag);
    EXPECT_EQ(zweite.Anordnung.Brennweite, 0.030L);
}

TEST(SzeneAufbauen, Rechtecke) {
    const TSzene szene = SzeneAufbauen(Vorgabezimmer(true));
    // The rows hold references into szene, so the scene has to be a named object that outlives the
    // table.
    struct Fall { const char* was; const TEbene& e; TVektor mitte, normale; long double halb1, halb2; };
    // The window's middle is y = (0.68 - 0.52) / 2 = 0.08. The sky's Mitte is not a middle: it is
    // corner 6 moved 1 m outwards.
    const Fall faelle[] = {
        {"film", szene.Filmebene, Vektor(-0.03L, 0, 0), Vektor(-1, 0, 0), 0.018L, 0.012L},
        {"floor", szene.Bodenebene, Vektor(7.0L, 0, -1.435L), Vektor(0, 0, 1), 3.5L, 1.54L},
        {"window", szene.Fensterebene, Vektor(10.5L, 0.08L, -0.265L), Vektor(-1, 0, 0), 0.6L, 1.04L},
        {"sky: the plane x = 11.5", szene.Himmelsebene, Vektor(11.5L, 1.54L, 1.435L), Vektor(1, 0, 0), 1.54L, 1.435L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // An invalid rectangle ends the whole test, as comparing its other fields would say
        // nothing.
        ASSERT_TRUE(f.e.Gueltig);
        ErwartePunkt(f.e.Mitte, f.mitte.x, f.mitte.y, f.mitte.z);
        ErwartePunkt(f.e.Normale, f.normale.x, f.normale.y, f.normale.z);
        EXPECT_TRUE(Nahe(f.e.Halb1, f.halb1, Mm));
        EXPECT_TRUE(Nahe(f.e.Halb2, f.halb2, Mm));
        // Abstand carries a sign: the window's normal points into the room, so its value is -10.5,
        // while the sky's is +11.5.
        EXPECT_TRUE(Nahe(f.e.Abstand, Skalarprodukt(f.mitte, f.normale), Mm));
    }
}

TEST(SzeneAufbauen, ZentrumImBodenmodusIstEineMarkeAufDerScheibe) {
    const TSzene szene = SzeneAufbauen(Vorgabezimmer(false));
    // In this mode the height counts from the window's lower edge, -1.305 + 0.5 = -0.805, and y is
    // 0.68 - 0.5 = 0.18.
    ErwartePunkt(szene.Zentrum, 10.5L, 0.18L, -0.805L);
}

TEST(SzeneAufbauen, LaibungUndVordachAussenVorDerWand) {
    // The default room (window wall x = 10.5, window y 0.68 to -0.52, z -1.305 to 0.775) behind a
    // wall 0.3 m thick, under a balcony 1.2 m deep whose underside is 0.4 m above the window.
    TAnordnung a = Vorgabezimmer(true);
    a.Laibung = 0.3L;
    a.VordachTiefe = 1.2L;
    a.VordachAbstand = 0.4L;
    const TSzene szene = SzeneAufbauen(a);
    struct Fall { const char* was; const TEbene& e; TVektor mitte, normale; long double halb1, halb2; };
    // The two 0.6 differ in meaning: half the window's width of 1.2 in the first row, half the
    // overhang's depth of 1.2 in the second.
    const Fall faelle[] = {
        {"opening: the pane's rectangle at x = 10.8", szene.Oeffnung, Vektor(10.8L, 0.08L, -0.265L), Vektor(-1, 0, 0),
         0.6L, 1.04L},
        {"overhang: x 10.8 to 12.0, the whole wall, z = 1.175", szene.Vordach, Vektor(11.4L, 0, 1.175L), Vektor(0, 0, 1),
         0.6L, 1.54L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(f.e.Gueltig);
        ErwartePunkt(f.e.Mitte, f.mitte.x, f.mitte.y, f.mitte.z);
        ErwartePunkt(f.e.Normale, f.normale.x, f.normale.y, f.normale.z);
        EXPECT_TRUE(Nahe(f.e.Halb1, f.halb1, Mm));
        EXPECT_TRUE(Nahe(f.e.Halb2, f.halb2, Mm));
    }
    // Without them there is nothing to meet.
    const TSzene ohne = SzeneAufbauen(Vorgabezimmer(false));
    EXPECT_FALSE(ohne.Oeffnung.Gueltig);
    EXPECT_FALSE(ohne.Vordach.Gueltig);
}

}  // namespace
