/*
 * Tries every pairing of a quarter-hour clock time with a mark height, builds the scene for each,
 * steps through the measuring days and records how many are marked, how large their figure is and
 * how near it comes to an edge. The trials run through the global parameters, which are saved
 * first and restored at the end. The candidates come back sorted, best first.
 */
#include "Vorschlag.h"

#include <algorithm>

#include "Messreihe.h"
#include "Parameter.h"
#include "Sonnenstrahl.h"
#include "Szene.h"

namespace planer {

namespace {

// How far a point lies inside the pane or the floor (negative outside), m.
long double Innenabstand(const TMesstag& tag) {
    if (AufsFenster)
        return std::min({tag.Rechts, FensterBreite - tag.Rechts, tag.Hoch, FensterHoehe - tag.Hoch});
    // Rechts counts from the left window edge, so FensterLinks is added to reach the wall: 0.86 +
    // 0.5 = 1.36 m.
    return std::min({tag.Rechts + FensterLinks, ZimmerBreite - FensterLinks - tag.Rechts, tag.Abstand,
                     ZimmerTiefe - tag.Abstand});
}

}  // namespace

std::vector<TVorschlag> Vorschlaege(std::int32_t anzahl) {
    const long double uhrzeit = Uhrzeit, zentrumHoehe = ZentrumHoehe, brennweite = Brennweite;
    const TDatum start = Start;

    std::vector<long double> hoehen;
    if (AufsFenster) {
        hoehen.push_back(ZentrumHoehe);
    } else {
        // Multiplying k avoids summed rounding; a 2.08 m window gives 41 heights, up to 2.05 m.
        for (std::int32_t k = 1; k * 0.05L <= FensterHoehe + 1e-9L; ++k) hoehen.push_back(k * 0.05L);
    }

    std::vector<TVorschlag> vorschlaege;
    for (std::int32_t minuten = 6 * 60; minuten <= 18 * 60; minuten += 15) {
        for (const long double hoehe : hoehen) {
            TVorschlag v;
            // Clock times are written hh.mm: 825 minutes become 13.45.
            v.Uhrzeit = minuten / 60 + (minuten % 60) / 100.0L;
            v.MarkenHoehe = hoehe;
            Uhrzeit = v.Uhrzeit;
            ZentrumHoehe = hoehe;
            Start = start;
            Brennweite = brennweite;
            SzeneAufbauen();
            long double links = 0.0L, rechts = 0.0L, unten = 0.0L, oben = 0.0L;
            for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
                NaechsterMesstag();
                if (!Markiert(Messtag)) continue;
                const long double quer = Messtag.Rechts, laengs = AufsFenster ? Messtag.Hoch : Messtag.Abstand;
                const long double rand = Innenabstand(Messtag);
                // The first marked day sets the bounds; starting from 0 would pull the origin into
                // the figure.
                if (v.Tage == 0) {
                    links = rechts = quer;
                    unten = oben = laengs;
                    v.Rand = rand;
                }
                links = std::min(links, quer);
                rechts = std::max(rechts, quer);
                unten = std::min(unten, laengs);
                oben = std::max(oben, laengs);
                v.Rand = std::min(v.Rand, rand);
                ++v.Tage;
            }
            v.Breite = rechts - links;
            v.Hoehe = oben - unten;
            // Without a marked day Rand was never measured, so the candidate is dropped.
            if (v.Tage > 0) vorschlaege.push_back(v);
        }
    }
    // A margin of GenugRand is enough; beyond it the more compact figure wins, which needs fewer
    // sheets and less room (its spots shrink with it, so it is not less exact).
    std::stable_sort(vorschlaege.begin(), vorschlaege.end(), [](const TVorschlag& a, const TVorschlag& b) {
        if (a.Tage != b.Tage) return a.Tage > b.Tage;
        const long double randA = std::min(a.Rand, GenugRand), randB = std::min(b.Rand, GenugRand);
        if (randA != randB) return randA > randB;
        return a.Breite * a.Hoehe < b.Breite * b.Hoehe;
    });

    // Callers rely on getting their own values back, so no path may return before this.
    Uhrzeit = uhrzeit;
    ZentrumHoehe = zentrumHoehe;
    Brennweite = brennweite;
    Start = start;
    return vorschlaege;
}

}  // namespace planer
