#pragma once
// The room frame and the scene: everything the planner computes lives in one right-handed frame
// in metres whose origin is the pinhole of a camera in front of the room.
//   +x  horizontal along the room axis, from the camera towards the window wall
//   +y  horizontal, to the left when facing the window wall
//   +z  vertically up
// With depth d, width w and height h the room is the box x in [d/2, 3d/2], y in [-w/2, w/2],
// z in [-h/2, h/2]: floor z = -h/2, window wall x = 3d/2, opposite wall x = d/2.

#include <array>

#include "Ebene.h"
#include "Vektor.h"

namespace planer {

using geometrie::TEbene;
using geometrie::TVektor;


extern long double HalbeTiefe;          // d / 2
extern long double HalbeHoehe;          // h / 2
extern TVektor Kamera;                  // the pinhole, (0, 0, 0)
// The corners, right and left as seen facing the window wall:
//   0 opposite wall, right, floor    1 opposite wall, right, ceiling
//   2 opposite wall, left, ceiling   3 opposite wall, left, floor
//   4 window wall, right, floor      5 window wall, right, ceiling
//   6 window wall, left, ceiling     7 window wall, left, floor
extern std::array<TVektor, 8> Ecke;
// The window's corners: left top, left bottom, right bottom, right top.
extern std::array<TVektor, 4> FensterEcke;
extern TVektor Zentrum;                 // the projection centre
extern TVektor ZentrumFuss;             // the floor point below it (window mode only)
extern TEbene Filmebene;                // the 36 x 24 mm film in the plane x = -f behind the pinhole
extern TEbene Bodenebene;               // the floor, normal +z
extern TEbene Fensterebene;             // the window, normal -x
extern TEbene Himmelsebene;             // the vertical plane 1 m outside the window wall
extern long double Schiefe, SinSchiefe, CosSchiefe;   // obliquity of the ecliptic for the series
extern long double SinAbweichung, CosAbweichung;      // of the room axis's deviation from south

// Builds the scene from the parameter set, once per input:
//   1. Brennweite from millimetres (as asked) to metres;
//   2. JD := Julian Date of the start date at the clock time, one interval early, so that the
//      first step lands on the start date itself; Messtag is cleared (its Nummer 0);
//   3. the obliquity for T of that JD, used unchanged for the whole series, and the sine and
//      cosine of Abweichung;
//   4.-10. camera, film, sky plane, corners, floor, window corners, window, centre.
// Floor mode puts the centre into the window plane, ZentrumHoehe above the window's lower edge.
void SzeneAufbauen();

}  // namespace planer
