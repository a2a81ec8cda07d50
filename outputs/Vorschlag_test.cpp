// The search for a clock time (and a mark height) that fits the figure.

#include "Vorschlag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Kalender.h"
#include "Messreihe.h"
#include "Nahe.h"
#include "Szene.h"
#include "Testhilfen.h"

using namespace basis;
using namespace planer;

namespace {

TEST(Vorschlaege, ZaehlenMarkierteTage) {
    for (const bool fenster : {true, false}) {
        SCOPED_TRACE(fenster ? "window mode" : "floor mode");
        TAnordnung a = Vorgabezimmer(fenster, {22, 12, 2026});
        a.Intervall = 15;
        const std::vector<TVorschlag> v = Vorschlaege(a, 25);
        ASSERT_FALSE(v.empty());
        // 49 clock times, and in floor mode 41 heights of 5 cm up the 2.08 m window.
        EXPECT_LE(v.size(), fenster ? 49u : 49u * 41u);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const long double stunden = astro::HhMmZuStunden(v[i].Uhrzeit);
            EXPECT_GE(stunden, 6.0L);
            EXPECT_LE(stunden, 18.0L);
            EXPECT_TRUE(Nahe(stunden * 4.0L, std::round(stunden * 4.0L), 1e-9L));
            if (!fenster) {
                EXPECT_TRUE(Nahe(v[i].MarkenHoehe * 20.0L, std::round(v[i].MarkenHoehe * 20.0L), 1e-9L));
            }
            EXPECT_GT(v[i].Tage, 0);
            if (i > 0) {
                EXPECT_LE(v[i].Tage, v[i - 1].Tage);
                if (v[i].Tage == v[i - 1].Tage) {
                    EXPECT_LE(std::min(v[i].Rand, GenugRand), std::min(v[i - 1].Rand, GenugRand));
                }
            }
        }
        // The best one, counted again from its series.
        const TVorschlag& b = v.front();
        a.Uhrzeit = b.Uhrzeit;
        a.ZentrumHoehe = b.MarkenHoehe;
        const std::vector<TMesstag> tage = Messreihe(SzeneAufbauen(a), 25);
        std::int32_t markiert = 0;
        long double links = 1e9L, rechts = -1e9L, unten = 1e9L, oben = -1e9L;
        for (const TMesstag& t : tage) {
            // On the pane or the floor itself (not on a wall), with the Sun.
            if (!(t.SonneSichtbar && t.ImRechteck)) continue;
            ++markiert;
            const long double laengs = fenster ? t.Hoch : t.Abstand;
            links = std::min(links, t.Rechts);
            rechts = std::max(rechts, t.Rechts);
            unten = std::min(unten, laengs);
            oben = std::max(oben, laengs);
        }
        EXPECT_EQ(b.Tage, markiert);
        EXPECT_EQ(b.Tage, 25);   // the default room takes the whole figure at some time
        EXPECT_TRUE(Nahe(b.Breite, rechts - links, 1e-12L));
        EXPECT_TRUE(Nahe(b.Hoehe, oben - unten, 1e-12L));
        EXPECT_GE(b.Rand, GenugRand);
    }
}

TEST(Vorschlaege, ZaehlenNurWasDieSonneErreicht) {
    // Under a balcony 2 m deep right above the window, the high Sun of spring and summer never
    // reaches the pane: the best proposal counts only the days the overhang leaves, each of them
    // on the pane with the Sun, and fewer than the bare window has.
    TAnordnung a = Vorgabezimmer(true, {1, 3, 2027});
    a.Intervall = 7;
    const std::vector<TVorschlag> frei = Vorschlaege(a, 30);
    a.VordachTiefe = 2.0L;
    const std::vector<TVorschlag> schatten = Vorschlaege(a, 30);
    ASSERT_FALSE(frei.empty());
    ASSERT_FALSE(schatten.empty());
    EXPECT_EQ(frei.front().Tage, 30);
    EXPECT_LT(schatten.front().Tage, 30);
    a.Uhrzeit = schatten.front().Uhrzeit;
    std::int32_t unbeschattet = 0, beschattet = 0;
    for (const TMesstag& t : Messreihe(SzeneAufbauen(a), 30)) {
        unbeschattet += t.SonneSichtbar && t.ImRechteck;
        beschattet += t.Schatten == TSchatten::Vordach;
    }
    EXPECT_EQ(schatten.front().Tage, unbeschattet);
    EXPECT_GT(beschattet, 0);
}

}  // namespace
