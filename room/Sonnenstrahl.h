#pragma once
// The camera mapping, and the analemma point of one day on the film.

#include <cmath>

#include "geometry/Ebene.h"
#include "geometry/Vektor.h"
#include "room/Messtag.h"
#include "room/Szene.h"

namespace raum {

using geometrie::TVektor;

// Maps a point of the room frame through the scene's pinhole onto its film.
//   p      point in the room frame, metres
//   x, y   film coordinates in metres, x to the right and y upwards as the camera sees it;
//          for a point in front of the camera x = -f*p.y/p.x and y = f*p.z/p.x
//   innen  the point falls within the 36 x 24 mm frame (|x| <= 0.018, |y| <= 0.012)
// x and y are meaningful also when innen is false; points outside the frame are drawn outside
// the picture. Inline (below): every measurement day maps its crossing.
inline void Abbilden(const TSzene& szene, TVektor p, long double& x, long double& y, bool& innen);

// The analemma point of one measurement day (BerechneMesstag of jd), numbered 1.
//   jd        Julian Date (UT) of the measurement instant
//   x, y      film coordinates of the point, metres; written only when gefunden is true
//   gefunden  the line from the Sun through Zentrum met the window (window mode), or passed a mark
//             within the window and met the floor or a wall (floor mode), the Sun can shine there
//             (above the horizon, outside the window wall, shaded by neither the reveal nor the
//             overhang), and the point maps into the frame (TMesstag::Gefunden)
void Sonnenpunkt(const TSzene& szene, long double jd, long double& x, long double& y, bool& gefunden);

inline void Abbilden(const TSzene& szene, TVektor p, long double& x, long double& y, bool& innen) {
    // The whole line from the pinhole through p meets the film's plane x = -f (f from the scene's
    // film) where the ratios of the components are those of p: the film is a rectangle facing the
    // pinhole, so the general hit (Treffer) is not needed. Behind the pinhole the picture stands
    // upright and unmirrored: hence the signs. A point level with the pinhole (p.x = 0) never
    // reaches the film.
    const geometrie::TEbene& film = szene.Filmebene;
    const long double f = -film.Mitte.x;
    const long double dx = p.x - szene.Kamera.x, dy = p.y - szene.Kamera.y, dz = p.z - szene.Kamera.z;
    if (dx == 0.0L || !film.Gueltig) {
        x = -0.0L;
        y = -0.0L;
        innen = false;
        return;
    }
    x = -f * dy / dx;
    y = f * dz / dx;
    innen = std::fabs(x) <= film.Halb1 && std::fabs(y) <= film.Halb2;
}

}  // namespace raum
