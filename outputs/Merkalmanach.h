#pragma once
// Test helper: the Merktage of a series worked out from the civil calendar and the published
// instants of the solstices and equinoxes, apart from the program's calendar and Sun.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <vector>

#include "room/Messtag.h"

namespace ausgaben {

using astro::TDatum;
using raum::TMesstag;

// The Merktage as the almanac gives them: the first of every month, and the solstices and
// equinoxes at their published instants (UT) turned into CET dates: 2026 March 20 14:46,
// June 21 08:24, September 23 00:05, December 21 20:50; 2027 March 20 20:25, June 21 14:11,
// September 23 06:02, December 22 02:42; 2028 March 20 03:17, June 20 20:02, September 22 12:45,
// December 21 09:20. For each, the day of the series nearest to it by date, at most 3 days and
// half the interval away (of two as near the earlier, of one date the first in the series), by the
// civil calendar of std::chrono.
inline std::set<std::int32_t> MerktageNachAlmanach(const std::vector<TMesstag>& tage, std::int32_t intervall) {
    using namespace std::chrono;
    const auto tag = [](const TDatum& d) { return sys_days(year{d.Jahr} / d.Monat / d.Tag); };
    std::vector<sys_days> ereignisse;
    for (int jahr = 2025; jahr <= 2029; ++jahr)
        for (int monat = 1; monat <= 12; ++monat) ereignisse.push_back(sys_days(year{jahr} / monat / 1));
    const TDatum wenden[] = {{20, 3, 2026}, {21, 6, 2026}, {23, 9, 2026}, {21, 12, 2026}, {20, 3, 2027}, {21, 6, 2027},
                             {23, 9, 2027}, {22, 12, 2027}, {20, 3, 2028}, {20, 6, 2028}, {22, 9, 2028}, {21, 12, 2028}};
    for (const TDatum& d : wenden) ereignisse.push_back(tag(d));
    std::set<std::int32_t> merk;
    for (const sys_days e : ereignisse) {
        const TMesstag* bester = nullptr;
        long bestAbstand = std::min(3L, std::labs(intervall) / 2L) + 1;
        for (const TMesstag& t : tage) {
            const long d = std::labs((tag(t.Datum) - e).count());
            const bool frueher = bester != nullptr && tag(t.Datum) < tag(bester->Datum);
            if (d < bestAbstand || (bester != nullptr && d == bestAbstand && frueher)) {
                bester = &t;
                bestAbstand = d;
            }
        }
        if (bester != nullptr) merk.insert(bester->Nummer);
    }
    return merk;
}

}  // namespace ausgaben
