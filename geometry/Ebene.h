#pragma once
// Bounded rectangles in space and the test that meets a ray with one. Every surface a ray may
// meet in the planner (the camera's film, the window, the floor, the sky plane) is such a
// rectangle. Extended precision throughout; lengths in the scene's unit (metres in the planner).

#include <cmath>
#include <cstdint>

#include "geometry/Vektor.h"

namespace geometrie {

// |Seite1 . Seite2| above this (in squared length units, not scaled) rejects a corner as not
// right-angled.
extern const long double Toleranz;    // 1e-10
// A hit outside the rectangle shrunk to this fraction of its half sides counts as Rand.
extern const long double RandFaktor;  // 0.99

// The rectangle Mitte + u*Seite1 + v*Seite2 with |u| <= Halb1, |v| <= Halb2. When Gueltig is false
// only Kennung, Mitte and the unnormalised sides have been written.
struct TEbene {
    std::uint8_t Kennung = 0;   // tag handed on to every hit as Wert = Kennung * 64
    TVektor Mitte;              // midpoint of the diagonal P1-P3
    TVektor Seite1;             // unit vector from P2 towards P3
    TVektor Seite2;             // unit vector from P2 towards P1
    TVektor Normale;            // Seite1 x Seite2
    long double Abstand = 0.0L; // Mitte . Normale: X . Normale = Abstand for every X of the plane
    long double Halb1 = 0.0L;   // half the length of P2-P3
    long double Halb2 = 0.0L;   // half the length of P2-P1
    bool Gueltig = false;       // the three points form a proper right-angled corner
};

// Where a ray's line meets a rectangle's plane.
struct TTreffer {
    bool Innen = false;          // the line meets the plane within the rectangle, edges included
    std::int32_t Wert = 0;       // the plane's Kennung * 64
    bool Rand = false;           // outside the rectangle shrunk to RandFaktor (or outside it)
    TVektor Punkt;               // the crossing point, Betrag its own length
    long double u = 0.0L;        // coordinate of Punkt along Seite1, from Mitte
    long double v = 0.0L;        // coordinate of Punkt along Seite2, from Mitte
    long double Kosinus = 0.0L;  // Richtung . Normale, negative when the ray runs against the normal
};

// The rectangle with corner P2 and its neighbours P1 and P3: the first side runs P2 -> P3, the
// second P2 -> P1, the normal is their cross product. A side of length 0, or sides whose scalar
// product exceeds Toleranz in magnitude (or is not a number), give Gueltig false.
TEbene Ebene(TVektor P1, TVektor P2, TVektor P3, std::uint8_t kennung);

// Meets the whole line of the ray with the plane: a crossing behind the origin counts like one in
// front of it. The result goes into the caller's record. u, v and Kosinus are reset to 0 first;
// an invalid ray or plane, or a ray exactly parallel to the plane, then gives Innen false and
// leaves Wert, Rand and Punkt as the record held them before.
inline void Treffer(const TStrahl& strahl, const TEbene& ebene, TTreffer& treffer);

// Inline: three hits are made for every measurement day.
inline void Treffer(const TStrahl& strahl, const TEbene& ebene, TTreffer& treffer) {
    treffer.u = 0.0L;
    treffer.v = 0.0L;
    treffer.Kosinus = 0.0L;
    if (!strahl.Gueltig || !ebene.Gueltig) {
        treffer.Innen = false;
        return;
    }
    // The arithmetic of Skalarprodukt, Skaliere and Summe, on values taken once.
    const TVektor& r = strahl.Richtung;
    const TVektor& o = strahl.Ursprung;
    const TVektor& n = ebene.Normale;
    const long double a = (r.x * n.x + r.y * n.y) + r.z * n.z;
    if (a == 0.0L) {   // parallel to the plane: no crossing at all
        treffer.Innen = false;
        return;
    }
    const long double b = (o.x * n.x + o.y * n.y) + o.z * n.z;
    const long double t = (ebene.Abstand - b) / a;
    const long double px = o.x + t * r.x, py = o.y + t * r.y, pz = o.z + t * r.z;
    treffer.Punkt = Vektor(px, py, pz);
    // The difference from the centre without its length, which nothing reads.
    const long double dx = px - ebene.Mitte.x, dy = py - ebene.Mitte.y, dz = pz - ebene.Mitte.z;
    const long double u = (dx * ebene.Seite1.x + dy * ebene.Seite1.y) + dz * ebene.Seite1.z;
    const long double v = (dx * ebene.Seite2.x + dy * ebene.Seite2.y) + dz * ebene.Seite2.z;
    treffer.u = u;
    treffer.v = v;
    treffer.Kosinus = a;
    treffer.Rand = (std::fabs(u) > RandFaktor * ebene.Halb1) || (std::fabs(v) > RandFaktor * ebene.Halb2);
    treffer.Innen = (std::fabs(u) <= ebene.Halb1) && (std::fabs(v) <= ebene.Halb2);
    treffer.Wert = static_cast<std::int32_t>(ebene.Kennung) * 64;
}

}  // namespace geometrie
