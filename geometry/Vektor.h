#pragma once
// Vectors that carry their own length, the two angle functions the geometry and the astronomy
// rest on, polar coordinates and rays. Everything is 80-bit extended precision (long double);
// angles are radians. Nothing here allocates, keeps state or reports errors.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "basis/Numerik.h"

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
// Inline (below), so that the angle and the results stay in registers.
inline void SinusKosinusRasch(long double x, long double& sinus, long double& kosinus);

// The sine alone, as SinusKosinusRasch gives it (bit for bit); beyond 1e5 Sinus.
inline long double SinusRasch(long double x);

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
inline TVektor Vektor(long double x, long double y, long double z);

// Divides the components by the stored Betrag when that is positive (a zero or negative Betrag
// leaves them untouched); Betrag becomes 1 in every case.
inline void Normiere(TVektor& v);

// Component-wise a + b and a - b; Betrag from the new components.
inline TVektor Summe(TVektor a, TVektor b);
inline TVektor Differenz(TVektor a, TVektor b);

// Multiplies all four elements by k, then Betrag := |Betrag|: scaling by -2 reverses the
// components and doubles the stored length.
inline void Skaliere(TVektor& v, long double k);

// a x b; Betrag from the new components.
inline TVektor Kreuzprodukt(TVektor a, TVektor b);

// (a.x*b.x + a.y*b.y) + a.z*b.z; the stored lengths take no part.
inline long double Skalarprodukt(TVektor a, TVektor b);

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
inline TStrahl Strahl(TVektor ursprung, TVektor richtung);

// The ray from a towards b: Strahl(a, Differenz(b, a)). Equal points give Gueltig false.
inline TStrahl StrahlDurch(TVektor a, TVektor b);

// --- The vector operations, inline: they run many times for every measurement day -------------

inline TVektor Vektor(long double x, long double y, long double z) {
    return TVektor{std::sqrt((x * x + y * y) + z * z), x, y, z};
}

inline void Normiere(TVektor& v) {
    if (v.Betrag > 0.0L) {
        v.x = v.x / v.Betrag;
        v.y = v.y / v.Betrag;
        v.z = v.z / v.Betrag;
    }
    v.Betrag = 1.0L;
}

inline TVektor Summe(TVektor a, TVektor b) { return Vektor(a.x + b.x, a.y + b.y, a.z + b.z); }

inline TVektor Differenz(TVektor a, TVektor b) { return Vektor(a.x - b.x, a.y - b.y, a.z - b.z); }

inline void Skaliere(TVektor& v, long double k) {
    v.Betrag = k * v.Betrag;
    v.x = k * v.x;
    v.y = k * v.y;
    v.z = k * v.z;
    v.Betrag = std::fabs(v.Betrag);
}

inline TVektor Kreuzprodukt(TVektor a, TVektor b) {
    return Vektor(a.y * b.z - a.z * b.y,
                  a.z * b.x - a.x * b.z,
                  a.x * b.y - a.y * b.x);
}

inline long double Skalarprodukt(TVektor a, TVektor b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }

inline TStrahl Strahl(TVektor ursprung, TVektor richtung) {
    TStrahl s;
    if (richtung.Betrag == 0.0L) {
        s.Gueltig = false;
        return s;
    }
    s.Ursprung = ursprung;
    s.Richtung = richtung;
    Normiere(s.Richtung);
    s.Gueltig = true;
    return s;
}

inline TStrahl StrahlDurch(TVektor a, TVektor b) { return Strahl(a, Differenz(b, a)); }

// --- The table sine and cosine ------------------------------------------------------------------

namespace intern {

// Below this the angle reduction's multiple n of pi/32 stays below 2^20.
inline constexpr long double GrenzeReduktion = 1e5L;

// A point of the table: wert is the long double nearest to sin(k * pi/32), rest the remainder to
// the exact value.
struct TStuetze {
    long double wert, rest;
};
extern const TStuetze SinusStuetzen[64];   // k = 0 ... 63

// pi/32 = Q1 + Q2 + Q3 (the pi/2 = P1 + P2 + P3 of SinusKosinus divided by 16): Q1 and Q2 have 44
// significant bits, so that n * Q1 and n * Q2 are exact for n below 2^20 (1e5 * 32/pi is about
// 1.02e6); Q3 is rounded to 53 bits, leaving an error below n * 2^-145.
inline constexpr long double Q1 = 0x1.921fb54442cp-4L;
inline constexpr long double Q2 = 0x1.18469898cc4p-48L;
inline constexpr long double Q3 = 0x1.1701b839a252p-92L;
// 32/pi rounded to 53 bits: a multiple n off by one near a half only moves |r| a hair past pi/64.
inline constexpr long double ZweiunddreissigDurchPi = 0x1.45f306dc9c883p+3L;
// The Taylor coefficients of sin r = r + r^3 * S3 + ... and cos r = 1 + r^2 * K2 + .... On
// |r| <= pi/64 the term r^3/6 reaches 4e-4 * r, so S3 is the full long double -1/6; every later
// term is below 5e-8 of the result, and its coefficient rounded to 53 bits (so that it is loaded in
// one step) moves the result by less than a thousandth of a unit in the last place. The series
// end at r^9 and r^10: the next terms are below 0.04 units in the last place.
inline constexpr long double S3 = -1.0L / 6.0L;
inline constexpr long double S5 = 0x1.1111111111111p-7L;    // 1/5!
inline constexpr long double S7 = -0x1.a01a01a01a01ap-13L;  // -1/7!
inline constexpr long double S9 = 0x1.71de3a556c734p-19L;   // 1/9!
inline constexpr long double K2 = -0.5L;                    // -1/2!
inline constexpr long double K4 = 0x1.5555555555555p-5L;    // 1/4!
inline constexpr long double K6 = -0x1.6c16c16c16c17p-10L;  // -1/6!
inline constexpr long double K8 = 0x1.a01a01a01a01ap-16L;   // 1/8!
inline constexpr long double K10 = -0x1.27e4fb7789f5cp-22L; // -1/10!

// x = n * pi/32 + r with |r| <= pi/64 (about), for |x| < GrenzeReduktion: the table rows of
// sin(n * pi/32) and cos(n * pi/32) = sin((n + 16) * pi/32), the two as long double, and the parts
// of sin r = r + r * sinRest and cos r = 1 + cosRest.
struct TTafelstelle {
    const TStuetze* sinZeile;
    const TStuetze* cosZeile;
    long double sinStuetze, cosStuetze, r, sinRest, cosRest;
};

inline TTafelstelle Tafelstelle(long double x) {
    constexpr long double Runder = 0x1.8p63L;
    // The sum has the exponent 63: its significand's low bits are n in two's complement.
    const long double summe = x * ZweiunddreissigDurchPi + Runder;
    const long double n = summe - Runder;
    std::uint64_t signifikand;
    std::memcpy(&signifikand, &summe, sizeof signifikand);
    const unsigned k = static_cast<unsigned>(signifikand & 63u);
    TTafelstelle t;
    t.sinZeile = &SinusStuetzen[k];
    t.cosZeile = &SinusStuetzen[(k + 16u) & 63u];
    t.sinStuetze = t.sinZeile->wert;
    t.cosStuetze = t.cosZeile->wert;
    t.r = ((x - n * Q1) - n * Q2) - n * Q3;
    const long double r2 = t.r * t.r;
    t.sinRest = r2 * (S3 + r2 * (S5 + r2 * (S7 + r2 * S9)));
    t.cosRest = r2 * (K2 + r2 * (K4 + r2 * (K6 + r2 * (K8 + r2 * K10))));
    return t;
}

}  // namespace intern

// sin(a + r) = sin a + (cos a * r + (sin a * (cos r - 1) + cos a * (sin r - r))), the small parts
// first, the table's remainder among them; cos(a + r) likewise with cos a - sin a * r.
inline void SinusKosinusRasch(long double x, long double& sinus, long double& kosinus) {
    if (!(std::fabs(x) < intern::GrenzeReduktion)) {
        SinusKosinus(x, sinus, kosinus);
        return;
    }
    const intern::TTafelstelle t = intern::Tafelstelle(x);
    const long double rs = t.r * t.sinRest;
    sinus = t.sinStuetze + (t.cosStuetze * t.r + ((t.sinStuetze * t.cosRest + t.sinZeile->rest) + t.cosStuetze * rs));
    kosinus = t.cosStuetze - (t.sinStuetze * t.r - ((t.cosStuetze * t.cosRest + t.cosZeile->rest) - t.sinStuetze * rs));
}

inline long double SinusRasch(long double x) {
    if (!(std::fabs(x) < intern::GrenzeReduktion)) return Sinus(x);
    const intern::TTafelstelle t = intern::Tafelstelle(x);
    return t.sinStuetze +
           (t.cosStuetze * t.r + ((t.sinStuetze * t.cosRest + t.sinZeile->rest) + t.cosStuetze * (t.r * t.sinRest)));
}

}  // namespace geometrie
