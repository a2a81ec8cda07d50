#pragma once
// The room frame and the scene: everything the planner computes lives in one right-handed frame
// in metres whose origin is the pinhole of a camera in front of the room.
//   +x  horizontal along the room axis, from the camera towards the window wall
//   +y  horizontal, to the left when facing the window wall
//   +z  vertically up
// With depth d, width w and height h the room is the box x in [d/2, 3d/2], y in [-w/2, w/2],
// z in [-h/2, h/2]: floor z = -h/2, window wall x = 3d/2, opposite wall x = d/2.

#include <array>

#include "geometry/Ebene.h"
#include "geometry/Vektor.h"
#include "room/Anordnung.h"

namespace raum {

using geometrie::TEbene;
using geometrie::TVektor;

// What one arrangement looks like in the room frame, and the series' fixed values: everything a
// measurement day is computed from.
struct TSzene {
    TAnordnung Anordnung;               // the arrangement it was built from
    long double HalbeTiefe = 0.0L;      // d / 2
    long double HalbeHoehe = 0.0L;      // h / 2
    TVektor Kamera;                     // the pinhole, (0, 0, 0)
    // The corners, right and left as seen facing the window wall:
    //   0 opposite wall, right, floor    1 opposite wall, right, ceiling
    //   2 opposite wall, left, ceiling   3 opposite wall, left, floor
    //   4 window wall, right, floor      5 window wall, right, ceiling
    //   6 window wall, left, ceiling     7 window wall, left, floor
    std::array<TVektor, 8> Ecke;
    // The window's corners: left top, left bottom, right bottom, right top.
    std::array<TVektor, 4> FensterEcke;
    TVektor Zentrum;                    // the projection centre (mirror mode: the mirror's centre)
    TVektor SpiegelNormale;             // mirror mode: the unit normal of the mirror's upper face,
                                        // (sin SpiegelNeigung, 0, cos SpiegelNeigung); else 0
    TVektor ZentrumFuss;                // the floor point below it (window mode; else the origin)
    TEbene Filmebene;                   // the 36 x 24 mm film in the plane x = -f behind the pinhole
    TEbene Bodenebene;                  // the floor, normal +z
    TEbene Fensterebene;                // the window, normal -x
    TEbene Himmelsebene;                // the vertical plane 1 m outside the window wall
    // What shades the pane from outside, each Gueltig only when the arrangement has it:
    TEbene Oeffnung;                    // the reveal's outer opening: the window's rectangle in the
                                        // plane Laibung outside the window wall (Laibung > 0)
    TEbene Vordach;                     // the overhang's underside: the horizontal rectangle over
                                        // the wall's width from Laibung to Laibung + VordachTiefe
                                        // outside the window wall, VordachAbstand above the
                                        // window's top (VordachTiefe > 0)
    TEbene SeitenwandLinks;             // the left side wall: the vertical rectangle in the plane of
                                        // the window's left edge from Laibung to Laibung +
                                        // SeitenwandLinks outside the window wall, from the floor's
                                        // height to the ceiling's (SeitenwandLinks > 0)
    TEbene SeitenwandRechts;            // the same at the window's right edge (SeitenwandRechts > 0)
    // What stands farther out, each only when the arrangement has it:
    bool MitGegenueber = false;         // a house opposite (GegenueberHoehe > 0): its facade is the
    long double GegenueberX = 0.0L;     // plane x = GegenueberX (GegenueberAbstand outside the
    long double GegenueberOben = 0.0L;  // window wall), below z = GegenueberOben
    bool MitHorizont = false;           // a horizon profile that stands above the horizontal
                                        // somewhere (UeberDerWaagrechten): only it can hide the Sun
    long double SinGeoBreite = 0.0L, CosGeoBreite = 1.0L;   // of the site's latitude
    long double SinAbweichung = 0.0L, CosAbweichung = 1.0L; // of the room axis's deviation from south
    // The Julian Date (UT) of the start date at the clock time, one interval early, so that the
    // series' first step lands on the start date itself.
    long double JD = 0.0L;
    long double Schiefe = 0.0L, SinSchiefe = 0.0L, CosSchiefe = 1.0L;   // obliquity of the ecliptic
                                                                        // for T of JD, the whole series
};

// The scene of an arrangement, in this order: JD; the obliquity for it; the sines and cosines of
// the latitude and the deviation; camera, film (the focal length in metres), sky plane, corners,
// floor, window corners, window, centre, the reveal's opening, the overhang, the side walls, the
// house opposite and whether the horizon profile counts. Floor mode puts
// the centre into the window plane, ZentrumHoehe above the window's lower edge; mirror mode puts
// it ZentrumAbstand into the room, ZentrumHoehe above the floor, and sets SpiegelNormale. Changes
// nothing else.
TSzene SzeneAufbauen(const TAnordnung& anordnung);

}  // namespace raum
