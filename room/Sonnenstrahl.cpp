/*
 * Computes a whole measurement day, then hands on just its film point.
 */
#include "room/Sonnenstrahl.h"

namespace raum {

void Sonnenpunkt(const TSzene& szene, long double jd, long double& x, long double& y, bool& gefunden) {
    const TMesstag tag = BerechneMesstag(szene, 1, jd);
    gefunden = tag.Gefunden;
    // On a miss the caller's preset values survive.
    if (gefunden) {
        x = tag.LichtFilmX;
        y = tag.LichtFilmY;
    }
}

}  // namespace raum
