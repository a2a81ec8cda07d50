/*
 * Searches exhaustively: each pairing of clock time and mark height gets its own copy of the
 * arrangement, from which a scene is built and its series walked day by day. The marked days are
 * condensed into a count, a bounding box and a least margin. Candidates share nothing but the
 * progress count, so the order of trying them matters only for ties in the final stable sort.
 */
#include "Vorschlag.h"

#include <algorithm>

#include "Messreihe.h"
#include "Szene.h"

namespace planer {

namespace {

// How far a point lies inside the pane or the floor (negative outside), m.
long double Innenabstand(const TAnordnung& a, const TMesstag& tag) {
    if (a.AufsFenster)
        return std::min({tag.Rechts, a.FensterBreite - tag.Rechts, tag.Hoch, a.FensterHoehe - tag.Hoch});
    // Rechts counts from the window's left edge, so FensterLinks shifts it to the left wall: with
    // 1 m there and a room 4 m wide, Rechts 0.5 lies 1.5 m from the left wall and 2.5 m from the
    // right.
    return std::min({tag.Rechts + a.FensterLinks, a.ZimmerBreite - a.FensterLinks - tag.Rechts, tag.Abstand,
                     a.ZimmerTiefe - tag.Abstand});
}

}  // namespace

std::vector<TVorschlag> Vorschlaege(const TAnordnung& anordnung, std::int32_t anzahl) {
    basis::TFortschritt still("", "", 0, false);
    return Vorschlaege(anordnung, anzahl, still);
}

std::vector<TVorschlag> Vorschlaege(const TAnordnung& anordnung, std::int32_t anzahl, basis::TFortschritt& fortschritt) {
    std::vector<long double> hoehen;
    if (anordnung.AufsFenster) {
        hoehen.push_back(anordnung.ZentrumHoehe);
    } else {
        // Multiplying k keeps rounding errors from adding up, and the 1e-9 keeps a top height that
        // is an exact multiple. A window lower than 5 cm yields no height and so an empty result.
        for (std::int32_t k = 1; k * 0.05L <= anordnung.FensterHoehe + 1e-9L; ++k) hoehen.push_back(k * 0.05L);
    }

    std::vector<TVorschlag> vorschlaege;
    // Both ends count, hence the + 1: 12 * 4 + 1 = 49 times. Must match the loops below.
    fortschritt.Gesamt(static_cast<std::int64_t>((18 - 6) * 4 + 1) * static_cast<std::int64_t>(hoehen.size()));
    std::int64_t versucht = 0;
    for (std::int32_t minuten = 6 * 60; minuten <= 18 * 60; minuten += 15) {
        for (const long double hoehe : hoehen) {
            fortschritt.Stand(versucht++);
            TVorschlag v;
            // Minutes become hundredths, not a fraction of an hour: 615 gives 10.15.
            v.Uhrzeit = minuten / 60 + (minuten % 60) / 100.0L;
            v.MarkenHoehe = hoehe;
            TAnordnung versuch = anordnung;
            versuch.Uhrzeit = v.Uhrzeit;
            versuch.ZentrumHoehe = hoehe;
            const TSzene szene = SzeneAufbauen(versuch);
            TReihe reihe = Reihenanfang(szene);
            long double links = 0.0L, rechts = 0.0L, unten = 0.0L, oben = 0.0L;
            for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
                // Advances reihe, so it must run for unmarked days too.
                NaechsterMesstag(szene, reihe);
                const TMesstag& tag = reihe.Tag;
                if (!Markiert(tag)) continue;
                const long double quer = tag.Rechts, laengs = versuch.AufsFenster ? tag.Hoch : tag.Abstand;
                const long double rand = Innenabstand(versuch, tag);
                // The first marked day seeds the extremes; starting from 0 would stretch the box
                // to the origin and cap Rand at 0.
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
            if (v.Tage > 0) vorschlaege.push_back(v);
        }
    }
    fortschritt.Stand(versucht);
    // A margin of GenugRand is enough; beyond it the more compact figure wins, which needs fewer
    // sheets and less room (its spots shrink with it, so it is not less exact).
    std::stable_sort(vorschlaege.begin(), vorschlaege.end(), [](const TVorschlag& a, const TVorschlag& b) {
        if (a.Tage != b.Tage) return a.Tage > b.Tage;
        // Margins of 0.07 and 0.12 both become 0.05 and tie, leaving the area to decide.
        const long double randA = std::min(a.Rand, GenugRand), randB = std::min(b.Rand, GenugRand);
        if (randA != randB) return randA > randB;
        return a.Breite * a.Hoehe < b.Breite * b.Hoehe;
    });
    return vorschlaege;
}

}  // namespace planer
