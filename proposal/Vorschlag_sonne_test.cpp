// How often the search computes the Sun: once for each distinct instant it looks at, in every
// mode, whatever the number of centres, marks or mirrors it tries. Every call of astro::Sonnenstand is
// counted at the link (astro/TestSonnenzaehler.h).

#include <gtest/gtest.h>

#include <set>

#include "astro/TestSonnenzaehler.h"
#include "proposal/Vorschlag.h"
#include "room/Testhilfen.h"

using namespace raum;
using namespace vorschlag;

namespace {

TEST(Vorschlaege, DieSonneJeZeitpunktEinmal) {
    struct Fall { const char* was; bool fenster; std::int32_t tage, intervall; long double laibung; bool spiegel = false; };
    const Fall faelle[] = {
        {"window mode, a year", true, 73, 5, 0.0L},
        {"floor mode, a year", false, 73, 5, 0.0L},
        {"floor mode with a reveal, daily", false, 200, 1, 0.3L},
        {"mirror mode, a year", false, 73, 5, 0.0L, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = f.spiegel ? Spiegelzimmer({1, 1, 2027}) : Vorgabezimmer(f.fenster, {1, 1, 2027});
        a.Intervall = f.intervall;
        a.Laibung = f.laibung;
        astro::Sonnenzaehlung().Neu();
        const std::vector<TVorschlag> v = Vorschlaege(a, f.tage);
        ASSERT_FALSE(v.empty());
        const astro::TSonnenzaehlung& z = astro::Sonnenzaehlung();
        // Every quarter hour of the day, each of the series' days.
        EXPECT_EQ(z.Aufrufe, 96 * f.tage);
        EXPECT_EQ(std::set<long double>(z.Zeitpunkte.begin(), z.Zeitpunkte.end()).size(),
                  static_cast<std::size_t>(z.Aufrufe));
    }
}

}  // namespace
