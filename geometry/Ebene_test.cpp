/*
 * Checks how rectangles are built from three corner points and how the line of a ray is met with
 * them. The cases start from two fixtures, a film-sized rectangle and a square with half sides of
 * 1, build a ray, and compare the fields of the filled record. Exact comparison is used where the
 * arithmetic introduces no rounding, and a small tolerance where decimal fractions such as 0.05
 * have no exact binary form.
 */
#include "geometry/Ebene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "basis/Nahe.h"

using namespace basis;
using namespace geometrie;


namespace {

// The camera's film at focal length 0.05: 36 x 24 mm in the plane x = -0.05.
TEbene Film() {
    // The second point is the right-angled corner: the first side runs from it towards -y and the
    // second towards +z. Swapping the outer two points would flip the normal and exchange u with
    // v.
    return Ebene(Vektor(-0.05L, 0.018L, 0.012L), Vektor(-0.05L, 0.018L, -0.012L),
                 Vektor(-0.05L, -0.018L, -0.012L), 0);
}

// The square |y| <= 1, |z| <= 1 in the plane x = 0, normal +x; a ray along +x from (-1, y, z)
// meets it exactly at u = y, v = z.
TEbene Quadrat(std::uint8_t kennung = 0) {
    return Ebene(Vektor(0.0L, -1.0L, 1.0L), Vektor(0.0L, -1.0L, -1.0L), Vektor(0.0L, 1.0L, -1.0L), kennung);
}

// The direction already has length 1 and equals the square's normal, so normalising changes
// nothing and y and z reach u and v unrounded.
TTreffer TrefferBei(long double y, long double z, const TEbene& ebene) {
    TTreffer t;
    Treffer(Strahl(Vektor(-1.0L, y, z), Vektor(1.0L, 0.0L, 0.0L)), ebene, t);
    return t;
}

TEST(Ebene, Filmrechteck) {
    const TEbene e = Film();
    ASSERT_TRUE(e.Gueltig);
    EXPECT_TRUE(Nahe(e.Mitte.x, -0.05L, 1e-19L));
    EXPECT_EQ(e.Mitte.y, 0.0L);
    EXPECT_EQ(e.Mitte.z, 0.0L);
    EXPECT_EQ(e.Seite1.x, 0.0L);
    EXPECT_EQ(e.Seite1.y, -1.0L);
    EXPECT_EQ(e.Seite2.z, 1.0L);
    EXPECT_TRUE(Nahe(e.Halb1, 0.018L, 1e-19L));
    EXPECT_TRUE(Nahe(e.Halb2, 0.012L, 1e-19L));
    // -y cross +z gives -x, so Abstand is (-0.05) * (-1) = +0.05.
    EXPECT_EQ(e.Normale.x, -1.0L);
    EXPECT_EQ(e.Normale.y, 0.0L);
    EXPECT_EQ(e.Normale.z, 0.0L);
    EXPECT_TRUE(Nahe(e.Abstand, 0.05L, 1e-19L));
}

// The points on a line have a product of -1, refused only because its magnitude is tested. The NaN
// side passes the zero-length check, since NaN == 0 is false, and is stopped by the negated
// comparison.
TEST(Ebene, LehntEntarteteEckenAb) {
    struct Fall { const char* was; TVektor p1, p2, p3; bool gueltig; };
    const Fall faelle[] = {
        {"points on a line", Vektor(0, 0, 0), Vektor(1, 0, 0), Vektor(2, 0, 0), false},
        {"P1 equal to P2", Vektor(1, 1, 0), Vektor(1, 1, 0), Vektor(2, 1, 0), false},
        {"P3 equal to P2", Vektor(0, 1, 0), Vektor(0, 0, 0), Vektor(0, 0, 0), false},
        {"product 1e-11 within tolerance", Vektor(0, 1, 0), Vektor(0, 0, 0), Vektor(1, 1e-11L, 0), true},
        {"product 1e-9 beyond tolerance", Vektor(0, 1, 0), Vektor(0, 0, 0), Vektor(1, 1e-9L, 0), false},
        {"not a number", Vektor(0, 1, 0), Vektor(0, 0, 0),
         Vektor(1, std::numeric_limits<long double>::quiet_NaN(), 0), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Ebene(f.p1, f.p2, f.p3, 0).Gueltig, f.gueltig);
    }
}

TEST(Treffer, KreuzungHinterDemUrsprungZaehlt) {
    TTreffer t;
    Treffer(Strahl(Vektor(0, 0, 0), Vektor(1.0L, 0.1L, 0.05L)), Film(), t);
    EXPECT_TRUE(t.Innen);
    EXPECT_FALSE(t.Rand);
    EXPECT_TRUE(Nahe(t.Punkt.x, -0.05L, 1e-18L));
    EXPECT_TRUE(Nahe(t.Punkt.y, -0.005L, 1e-18L));
    EXPECT_TRUE(Nahe(t.Punkt.z, -0.0025L, 1e-18L));
    // Seite1 points to -y, so y = -0.005 appears as u = +0.005.
    EXPECT_TRUE(Nahe(t.u, 0.005L, 1e-18L));
    EXPECT_TRUE(Nahe(t.v, -0.0025L, 1e-18L));
    // The squared length of the direction is 1 + 0.01 + 0.0025 = 1.0125.
    EXPECT_TRUE(Nahe(t.Kosinus, -1.0L / std::sqrt(1.0125L), 1e-18L));
    EXPECT_EQ(t.Wert, 0);
}

// Innen includes its limit and Rand begins strictly beyond its own, so 1.0 is still inside while
// 0.99 is not yet rim.
TEST(Treffer, InnenUndRandAnDenKanten) {
    struct Fall { const char* was; long double y, z; bool innen, rand; };
    const Fall faelle[] = {
        {"centre", 0.0L, 0.0L, true, false},
        {"on the edge", 1.0L, 0.0L, true, true},
        {"on the lower edge", 0.0L, -1.0L, true, true},
        {"in the rim band", 0.995L, 0.1L, true, true},
        {"exactly at the shrunk edge", RandFaktor, 0.0L, true, false},
        {"just outside", 0.0L, std::nextafter(1.0L, 2.0L), false, true},
        {"far outside", -3.0L, 5.0L, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TTreffer t = TrefferBei(f.y, f.z, Quadrat());
        EXPECT_EQ(t.Innen, f.innen);
        EXPECT_EQ(t.Rand, f.rand);
        EXPECT_EQ(t.u, f.y);
        EXPECT_EQ(t.v, f.z);
        EXPECT_EQ(t.Kosinus, 1.0L);
    }
}

TEST(Treffer, KennungBeiJedemTestDerDieEbeneErreicht) {
    EXPECT_EQ(TrefferBei(0.0L, 0.0L, Quadrat(3)).Wert, 192);
    EXPECT_EQ(TrefferBei(7.0L, 0.0L, Quadrat(3)).Wert, 192);
}

// Abstand and the origin's product with the normal are both 0, so the step along the ray is 0 and
// Punkt equals the origin exactly, whatever the slant.
TEST(Treffer, UrsprungInDerEbeneIstDieKreuzung) {
    TTreffer t;
    Treffer(Strahl(Vektor(0.0L, 0.25L, -0.5L), Vektor(1.0L, 2.0L, 3.0L)), Quadrat(), t);
    EXPECT_TRUE(t.Innen);
    EXPECT_EQ(t.Punkt.x, 0.0L);
    EXPECT_EQ(t.Punkt.y, 0.25L);
    EXPECT_EQ(t.Punkt.z, -0.5L);
}

TEST(Treffer, FehlschlagBehaeltWasDerSatzHielt) {
    TTreffer t;
    // Kennung 1 gives Wert 64, which differs from a new record's 0, so a kept value can be told
    // from a reset one.
    Treffer(Strahl(Vektor(-1.0L, 0.5L, 0.25L), Vektor(1, 0, 0)), Quadrat(1), t);
    ASSERT_TRUE(t.Innen);

    struct Fall { const char* was; TStrahl strahl; TEbene ebene; };
    const Fall faelle[] = {
        {"parallel ray", Strahl(Vektor(-1, 0, 0), Vektor(0, 1, 0)), Quadrat()},
        {"invalid ray", Strahl(Vektor(-1, 0, 0), Vektor(0, 0, 0)), Quadrat()},
        {"invalid plane", Strahl(Vektor(-1, 0, 0), Vektor(1, 0, 0)), Ebene(Vektor(0, 0, 0), Vektor(1, 0, 0), Vektor(2, 0, 0), 0)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case starts from its own copy of the hit, because a failed call already clears u, v
        // and Kosinus.
        TTreffer m = t;
        Treffer(f.strahl, f.ebene, m);
        EXPECT_FALSE(m.Innen);
        EXPECT_EQ(m.u, 0.0L);
        EXPECT_EQ(m.v, 0.0L);
        EXPECT_EQ(m.Kosinus, 0.0L);
        EXPECT_EQ(m.Punkt.y, 0.5L);   // Punkt, Rand and Wert stay from the earlier hit
        EXPECT_EQ(m.Punkt.z, 0.25L);
        EXPECT_EQ(m.Wert, 64);
        EXPECT_EQ(m.Rand, t.Rand);
    }
}

// Only a product of exactly 0 counts as parallel. Here it is about 1e-12, so the step is 1 / 1e-12
// and the crossing lies near y = 1e12.
TEST(Treffer, FastParallelerStrahlTrifftWeitWeg) {
    TTreffer t;
    Treffer(Strahl(Vektor(-1.0L, 0.0L, 0.0L), Vektor(1e-12L, 1.0L, 0.0L)), Quadrat(), t);
    EXPECT_FALSE(t.Innen);
    EXPECT_TRUE(t.Rand);
    EXPECT_TRUE(Nahe(t.Punkt.y, 1e12L, 1e-3L));
}

}  // namespace

