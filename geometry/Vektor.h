#pragma once
// Vectors that carry their own length, the two angle functions the geometry and the astronomy
// rest on, polar coordinates and rays. Everything is 80-bit extended precision (long double);
// angles are radians. Nothing here allocates, keeps state or reports errors.

#include "Numerik.h"

namespace geometrie {

// The degree sign in Latin-1 (0xB0), written behind angles in the information lines.
extern const char GradZeichen;

// A vector of three components with the length stored beside them. Every operation that forms new
// components sets Betrag; every operation that needs a length reads Betrag and never recomputes
// it. Code that assigns components directly must set Betrag too.
struct TVektor {
    long double Betrag = 0.0L;   // length of (x, y, z) as stored by the operation that made it
    long double x = 0.0L;
    long double y = 0.0L;
    long double z = 0.0L;
};

// Polar form: radius, longitude in the x-y plane from +x towards +y, latitude towards +z (radians).
struct TPolar {
    long double r = 0.0L;
    long double Laenge = 0.0L;
    long double Breite = 0.0L;
};

// A ray. When Gueltig is false the direction had length 0 and Ursprung and Richtung mean nothing.
struct TStrahl {
    TVektor Ursprung;
    TVektor Richtung;   // unit length (Betrag = 1)
    bool Gueltig = false;
};

// Sine and cosine of one angle x (radians) together. One argument reduction serves both, and
// angles of up to a few thousand revolutions are reduced in a way far cheaper than the library's
// general one; beyond that the library's sincosl does all. Within one unit in the last place of
// sincosl everywhere; bit for bit the same within +-pi/4, where no reduction is needed.
void SinusKosinus(long double x, long double& sinus, long double& kosinus);

// The sine alone, with the same reduction as SinusKosinus.
long double Sinus(long double x);

// Sine and cosine of x together, at about a third of the cost of SinusKosinus and not tied to
// the library's values: the nearest of 64 points k * pi/32 on the circle from a table, and short
// series in the rest r (|r| <= pi/64). Within 2 units in the last place of the exact values for
// |x| < 1e5 (1.63 at most in twenty million angles; the library's sincosl itself is off by
// up to 1.5 beyond pi/4), so it may differ from SinusKosinus by 3; beyond 1e5 it is SinusKosinus.
void SinusKosinusRasch(long double x, long double& sinus, long double& kosinus);

// The sine alone, as SinusKosinusRasch gives it (bit for bit); beyond 1e5 Sinus.
long double SinusRasch(long double x);

// Arcsine in radians.
//   |x| = 1 exactly   -> x * pi/2, without the arctangent
//   |x| <= 1e-7       -> x itself (the small-angle value)
//   otherwise         -> arctan(x / sqrt(1 - x*x))
// Beyond +-1, which rounding can produce at the zenith or nadir, the result is +-pi/2, not NaN.
long double ArcSin(long double x);

// Angle of the point (x, y) in radians, in (-pi, pi]; note the argument order y, x.
// (0, 0) of either sign gives 0; a zero y of either sign counts as non-negative, so the negative
// x axis gives +pi. The smaller magnitude is always divided by the larger.
long double ArcTan2(long double y, long double x);

// The vector (x, y, z) with Betrag = sqrt((x*x + y*y) + z*z).
TVektor Vektor(long double x, long double y, long double z);

// Divides the components by the stored Betrag when that is positive (a zero or negative Betrag
// leaves them untouched); Betrag becomes 1 in every case.
void Normiere(TVektor& v);

// Component-wise a + b and a - b; Betrag from the new components.
TVektor Summe(TVektor a, TVektor b);
TVektor Differenz(TVektor a, TVektor b);

// Multiplies all four elements by k, then Betrag := |Betrag|: scaling by -2 reverses the
// components and doubles the stored length.
void Skaliere(TVektor& v, long double k);

// a x b; Betrag from the new components.
TVektor Kreuzprodukt(TVektor a, TVektor b);

// (a.x*b.x + a.y*b.y) + a.z*b.z; the stored lengths take no part.
long double Skalarprodukt(TVektor a, TVektor b);

// Polar to Cartesian: x = cos(Laenge) * (cos(Breite) * r), y = sin(Laenge) * (cos(Breite) * r),
// z = sin(Breite) * r; Betrag := r as given, not recomputed.
TVektor PolarZuKartesisch(TPolar p);

// Cartesian to polar: r := the stored Betrag; Breite := arctan(z / sqrt(x*x + y*y));
// Laenge := ArcTan2(y, x), with 2*pi added once when negative, so it lies in [0, 2*pi]
// (2*pi itself only when a tiny negative angle rounds up to it).
// On the z axis Breite is +-pi/2 (0 for the zero vector) and Laenge 0.
TPolar KartesischZuPolar(TVektor v);

// A ray from ursprung along richtung, normalised by its stored Betrag. A Betrag of exactly 0 gives
// Gueltig false and leaves the rest unset; any other length, however small, is accepted.
TStrahl Strahl(TVektor ursprung, TVektor richtung);

// The ray from a towards b: Strahl(a, Differenz(b, a)). Equal points give Gueltig false.
TStrahl StrahlDurch(TVektor a, TVektor b);

}  // namespace geometrie
