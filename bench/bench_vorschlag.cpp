// How often the proposal search computes the Sun, and how long it takes (./bench.sh vorschlag):
// the search of the planner's default room in window and floor mode over a year of days, every
// call of astro::Sonnenstand counted at the link (astro/TestSonnenzaehler.h) with its instant.
// Prints the calls, the distinct instants, the calls per instant and the fastest of five runs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

#include "astro/TestSonnenzaehler.h"
#include "proposal/Vorschlag.h"
#include "room/Testhilfen.h"

int main() {
    struct Fall { const char* was; bool fenster; std::int32_t tage, intervall; };
    const Fall faelle[] = {
        {"Fenstermodus, 73 Tage im Abstand von 5", true, 73, 5},
        {"Bodenmodus, 73 Tage im Abstand von 5", false, 73, 5},
        {"Bodenmodus, 365 Tage im Abstand von 1", false, 365, 1},
    };
    for (const Fall& f : faelle) {
        raum::TAnordnung a = raum::Vorgabezimmer(f.fenster, {1, 1, 2027});
        a.Intervall = f.intervall;
        double schnellste = 1e30;
        std::int64_t aufrufe = 0;
        std::size_t zeitpunkte = 0;
        for (int lauf = 0; lauf < 5; ++lauf) {
            astro::Sonnenzaehlung().Neu();
            const auto anfang = std::chrono::steady_clock::now();
            const std::vector<vorschlag::TVorschlag> v = vorschlag::Vorschlaege(a, f.tage);
            const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
            schnellste = std::min(schnellste, dauer.count());
            const astro::TSonnenzaehlung& z = astro::Sonnenzaehlung();
            aufrufe = z.Aufrufe;
            zeitpunkte = std::set<long double>(z.Zeitpunkte.begin(), z.Zeitpunkte.end()).size();
            if (v.empty()) std::printf("(kein Vorschlag)\n");
        }
        std::printf("%s: %lld Sonnenstände für %zu Zeitpunkte, %.2f je Zeitpunkt; %.3f s\n", f.was,
                    static_cast<long long>(aufrufe), zeitpunkte,
                    zeitpunkte > 0 ? static_cast<double>(aufrufe) / static_cast<double>(zeitpunkte) : 0.0, schnellste);
    }
    return 0;
}
