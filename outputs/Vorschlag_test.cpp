// The search for a clock time (and a mark height) that fits the figure.

#include "Vorschlag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Kalender.h"
#include "Messreihe.h"
#include "Nahe.h"
#include "Szene.h"
#include "TestTerminal.h"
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
            if (!Markiert(t)) continue;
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

TEST(Vorschlaege, MeldenIhrenFortschritt) {
    // In floor mode 49 clock times by 41 mark heights (5 cm to 2.05 m of the 2.08 m window): the
    // line counts the candidates, and the same proposals come as without it.
    TTestterminal terminal;
    ASSERT_TRUE(terminal.Offen);
    const TAnordnung a = Vorgabezimmer(false, {22, 12, 2026});
    std::vector<TVorschlag> mit;
    {
        TFortschritt fortschritt("Vorschlag", "Versuchen", 0, true, 1, terminal.Seite(), 0.0L);
        mit = Vorschlaege(a, 4, fortschritt);
    }
    const std::string zeilen = terminal.Gelesen();
    EXPECT_EQ(zeilen.rfind("\rVorschlag: 0 von 2 009 Versuchen (0 %)", 0), 0u) << zeilen;
    const std::string schluss = "\rVorschlag: 2 009 von 2 009 Versuchen (100 %)\r\n";
    ASSERT_GE(zeilen.size(), schluss.size());
    EXPECT_EQ(zeilen.substr(zeilen.size() - schluss.size()), schluss);
    const std::vector<TVorschlag> ohne = Vorschlaege(a, 4);
    ASSERT_EQ(mit.size(), ohne.size());
    for (std::size_t i = 0; i < mit.size(); ++i) {
        EXPECT_EQ(mit[i].Uhrzeit, ohne[i].Uhrzeit);
        EXPECT_EQ(mit[i].MarkenHoehe, ohne[i].MarkenHoehe);
    }
}

}  // namespace
