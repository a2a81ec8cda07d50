// The template's drawing: marks, sheets and spots of light, Qt-free.

#include "Zeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Format.h"
#include "Messreihe.h"
#include "Nahe.h"
#include "Szene.h"
#include "Testhilfen.h"

using namespace basis;
using namespace planer;

namespace {

TEST(Blattname, SpaltenbuchstabenUndReihe) {
    struct Fall { std::int32_t spalte, zeile; const char* name; };
    const Fall faelle[] = {{0, 0, "A1"}, {1, 1, "B2"}, {25, 2, "Z3"}, {26, 0, "AA1"}, {27, 9, "AB10"}, {701, 0, "ZZ1"}, {702, 0, "AAA1"}};
    for (const Fall& f : faelle) EXPECT_EQ(Blattname(f.spalte, f.zeile), f.name);
}

TEST(Zeichnung, JederMarkierteTagLiegtGanzAufEinemBlatt) {
    for (const bool fenster : {true, false}) {
        SCOPED_TRACE(fenster ? "window mode" : "floor mode");
        const TSzene szene = SzeneAufbauen(Vorgabezimmer(fenster, {22, 12, 2026}));
        const std::vector<TMesstag> tage = Messreihe(szene, 73);
        const TZeichnung z = Zeichnung(szene, tage, fenster ? 0.0L : 0.005L);
        ASSERT_FALSE(z.ZuGross);
        const auto markiert = std::count_if(tage.begin(), tage.end(), Markiert);
        ASSERT_EQ(static_cast<long>(z.Marken.size()), markiert);
        ASSERT_GT(markiert, 60);
        // The grid starts on a whole centimetre; neighbours overlap by 1 cm.
        EXPECT_TRUE(Nahe(z.Ursprung.x * 100.0L, std::round(z.Ursprung.x * 100.0L), 1e-9L));
        EXPECT_TRUE(Nahe(z.Ursprung.y * 100.0L, std::round(z.Ursprung.y * 100.0L), 1e-9L));
        EXPECT_TRUE(Nahe(BlattEcke(z, 1, 0).x - BlattEcke(z, 0, 0).x, 0.180L, 1e-15L));
        EXPECT_TRUE(Nahe(BlattEcke(z, 0, 1).y - BlattEcke(z, 0, 0).y, 0.236L, 1e-15L));
        EXPECT_TRUE(std::is_sorted(z.Blaetter.begin(), z.Blaetter.end(),
                                   [](const auto& a, const auto& b) { return a[1] != b[1] ? a[1] < b[1] : a[0] < b[0]; }));
        for (const TMarke& m : z.Marken) {
            const TMesstag& tag = tage[static_cast<std::size_t>(m.Nummer - 1)];
            ASSERT_TRUE(Markiert(tag));
            // Up the pane is up the sheet; into the room is down the sheet.
            EXPECT_EQ(m.Ort.x, tag.Rechts);
            EXPECT_EQ(m.Ort.y, fenster ? -tag.Hoch : tag.Abstand);
            EXPECT_EQ(m.Text, Datumstext(tag.Datum).substr(0, 6));
            EXPECT_EQ(m.Fleck.empty(), fenster);
            int ganz = 0;
            for (const auto& [spalte, zeile] : z.Blaetter) {
                const TPunkt2 e = BlattEcke(z, spalte, zeile);
                if (m.Ort.x - Kreisradius >= e.x && m.Ort.x + Kreisradius <= e.x + Rahmenbreite &&
                    m.Ort.y - Kreisradius >= e.y && m.Ort.y + Kreisradius <= e.y + Rahmenhoehe)
                    ++ganz;
            }
            EXPECT_GE(ganz, 1) << m.Text;
        }
        // Every printed sheet carries something of a mark: the circle or its label within reach.
        for (const auto& [spalte, zeile] : z.Blaetter) {
            const TPunkt2 e = BlattEcke(z, spalte, zeile);
            const long double reichweite = BeschriftungAbstand + BeschriftungBreite + 0.5L;   // spots reach far
            EXPECT_TRUE(std::any_of(z.Marken.begin(), z.Marken.end(), [&](const TMarke& m) {
                return m.Ort.x > e.x - reichweite && m.Ort.x < e.x + Rahmenbreite + reichweite &&
                       m.Ort.y > e.y - reichweite && m.Ort.y < e.y + Rahmenhoehe + reichweite;
            })) << Blattname(spalte, zeile);
        }
        EXPECT_TRUE(HatBlatt(z, z.Blaetter.front()[0], z.Blaetter.front()[1]));
        EXPECT_FALSE(HatBlatt(z, -1, 0));
        EXPECT_LT(z.Blaetter.size(), static_cast<std::size_t>(z.Spalten * z.Zeilen));   // empty sheets are left out
    }
}

TEST(Zeichnung, OhneMarkierteTageKeinBlatt) {
    TAnordnung a = Vorgabezimmer(true, {22, 12, 2026});
    a.Uhrzeit = 0.00L;   // midnight: no Sun
    const TSzene szene = SzeneAufbauen(a);
    const TZeichnung z = Zeichnung(szene, Messreihe(szene, 10), 0.0L);
    EXPECT_TRUE(z.Marken.empty());
    EXPECT_TRUE(z.Blaetter.empty());
    EXPECT_FALSE(z.ZuGross);
    EXPECT_GE(z.Spalten, 1);
    EXPECT_LE(z.Min.x, 0.0L);                 // the extent is the pane
    EXPECT_GE(z.Max.x, a.FensterBreite);
}

TEST(Zeichnung, ZuGrossFuerEineVorlage) {
    // A hall 200 m deep and a low morning Sun: the spots reach tens of metres.
    TAnordnung a = Vorgabezimmer(false, {22, 12, 2026});
    a.ZimmerTiefe = 200.0L;
    a.ZimmerBreite = 200.0L;
    a.Uhrzeit = 9.00L;
    const TSzene szene = SzeneAufbauen(a);
    const TZeichnung z = Zeichnung(szene, Messreihe(szene, 73), 0.05L);
    EXPECT_TRUE(z.ZuGross);
    EXPECT_TRUE(z.Blaetter.empty());
}

TEST(Lichtfleck, LaengeUndBreiteHinterDemLoch) {
    // The Sun straight in front of the window (the room axis turned to its azimuth): the spot's
    // near end is the lowest point of the hole seen along the steepest ray, its far end the highest
    // along the flattest; across, it is the hole widened by the Sun's image at the distance L.
    TAnordnung a = Vorgabezimmer(false, {22, 12, 2026});
    a.Abweichung = Messreihe(SzeneAufbauen(a), 1).front().Azimut;
    const TSzene szene = SzeneAufbauen(a);
    const TMesstag tag = Messreihe(szene, 1).front();
    ASSERT_TRUE(Markiert(tag));
    ASSERT_TRUE(Nahe(tag.Rechts, a.ZentrumRechts, 1e-12L));
    const long double d = 0.006L, r = d / 2.0L, h = a.ZentrumHoehe + a.FensterUnten, rho = Sonnenradius;
    const std::vector<TPunkt2> fleck = Lichtfleck(szene, tag, d);
    ASSERT_GE(fleck.size(), 10u);
    long double minX = 1e9L, maxX = -1e9L, minY = 1e9L, maxY = -1e9L;
    for (const TPunkt2& p : fleck) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_TRUE(Nahe(minY, (h - r) / std::tan(tag.Hoehe + rho), 1e-9L));
    EXPECT_TRUE(Nahe(maxY, (h + r) / std::tan(tag.Hoehe - rho), 1e-9L));
    const long double L = h / std::sin(tag.Hoehe);
    EXPECT_TRUE(Nahe(maxX - minX, d + 2.0L * L * std::tan(rho), 0.02L * (d + 2.0L * L * std::tan(rho))));
    EXPECT_TRUE(Nahe(0.5L * (maxX + minX), a.ZentrumRechts, 1e-4L));
    // The outline runs around the spot: every turn bends the same way.
    for (std::size_t i = 0; i < fleck.size(); ++i) {
        const TPunkt2 a = fleck[i], b = fleck[(i + 1) % fleck.size()], c = fleck[(i + 2) % fleck.size()];
        EXPECT_GT((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), 0.0L);
    }
}

}  // namespace
