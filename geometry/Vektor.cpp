#include "Vektor.h"

#include <cmath>

namespace geometrie {

using namespace basis;


const char GradZeichen = static_cast<char>(0xB0);

namespace {
// Below this the arcsine is its argument to far better than extended precision.
constexpr long double KleinerWinkel = 1e-7L;

// pi/2 = P1 + P2 + P3 to about 150 bits. P1 and P2 have 44 significant bits each, so that n * P1
// and n * P2 are exact for every multiple n below 2^20, and x - n * P1 is exact (the two are within
// a factor of 2 of each other).
constexpr long double P1 = 0x1.921fb54442c00000p+0L;
constexpr long double P2 = 0x1.18469898cc400000p-44L;
constexpr long double P3 = 0x1.1701b839a252049cp-88L;
constexpr long double GrenzeReduktion = 1e5L;   // keeps n far below 2^20

long double Laenge(long double x, long double y, long double z) {
    return std::sqrt((x * x + y * y) + z * z);
}

// x = n * pi/2 + r with |r| <= pi/4 (about), for |x| < GrenzeReduktion; returns n mod 4.
// The library reduces every angle beyond pi/4 with its general algorithm for huge arguments,
// which costs three times the sine itself.
int Reduziere(long double x, long double& r) {
    const long double n = Gerundet(x * (2.0L / Pi));
    r = ((x - n * P1) - n * P2) - n * P3;
    return static_cast<int>(Ganzzahl(n) & 3);   // & 3 is n mod 4 for negative n too
}
}  // namespace

void SinusKosinus(long double x, long double& sinus, long double& kosinus) {
    if (!(std::fabs(x) < GrenzeReduktion)) {
        sincosl(x, &sinus, &kosinus);
        return;
    }
    long double r, s, c;
    const int quadrant = Reduziere(x, r);
    sincosl(r, &s, &c);
    switch (quadrant) {
        case 0: sinus = s, kosinus = c; break;
        case 1: sinus = c, kosinus = -s; break;
        case 2: sinus = -s, kosinus = -c; break;
        default: sinus = -c, kosinus = s; break;
    }
}

long double Sinus(long double x) {
    if (!(std::fabs(x) < GrenzeReduktion)) return std::sin(x);
    long double r;
    switch (Reduziere(x, r)) {
        case 0: return std::sin(r);
        case 1: return std::cos(r);
        case 2: return -std::sin(r);
        default: return -std::cos(r);
    }
}

long double ArcSin(long double x) {
    const long double betrag = std::fabs(x);
    if (betrag == 1.0L) return x * HalbPi;
    if (betrag <= KleinerWinkel) return x;
    if (betrag > 1.0L) return std::copysign(HalbPi, x);   // only rounding gets here
    return std::atan(x / std::sqrt(1.0L - x * x));
}

long double ArcTan2(long double y, long double x) {
    if (x == 0.0L && y == 0.0L) return 0.0L;
    const long double ax = std::fabs(x);
    const long double ay = std::fabs(y);
    long double f = (ay >= ax) ? HalbPi - std::atan(ax / ay) : std::atan(ay / ax);
    if (x < 0.0L) f = Pi - f;
    if (y < 0.0L) f = -f;
    return f;
}

TVektor Vektor(long double x, long double y, long double z) {
    return TVektor{Laenge(x, y, z), x, y, z};
}

void Normiere(TVektor& v) {
    if (v.Betrag > 0.0L) {
        v.x = v.x / v.Betrag;
        v.y = v.y / v.Betrag;
        v.z = v.z / v.Betrag;
    }
    v.Betrag = 1.0L;
}

TVektor Summe(TVektor a, TVektor b) { return Vektor(a.x + b.x, a.y + b.y, a.z + b.z); }

TVektor Differenz(TVektor a, TVektor b) { return Vektor(a.x - b.x, a.y - b.y, a.z - b.z); }

void Skaliere(TVektor& v, long double k) {
    v.Betrag = k * v.Betrag;
    v.x = k * v.x;
    v.y = k * v.y;
    v.z = k * v.z;
    v.Betrag = std::fabs(v.Betrag);
}

TVektor Kreuzprodukt(TVektor a, TVektor b) {
    return Vektor(a.y * b.z - a.z * b.y,
                  a.z * b.x - a.x * b.z,
                  a.x * b.y - a.y * b.x);
}

long double Skalarprodukt(TVektor a, TVektor b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }

TVektor PolarZuKartesisch(TPolar p) {
    long double sinB, cosB, sinL, cosL;
    SinusKosinus(p.Breite, sinB, cosB);
    SinusKosinus(p.Laenge, sinL, cosL);
    const long double t = cosB * p.r;
    return TVektor{p.r, cosL * t, sinL * t, sinB * p.r};
}

TPolar KartesischZuPolar(TVektor v) {
    TPolar p;
    p.r = v.Betrag;
    const long double rho = std::sqrt(v.x * v.x + v.y * v.y);
    if (rho == 0.0L) {
        // On the z axis the quotient below has no value; the pole is the answer.
        p.Breite = (v.z > 0.0L) ? HalbPi : (v.z < 0.0L) ? -HalbPi : 0.0L;
    } else {
        p.Breite = std::atan(v.z / rho);
    }
    p.Laenge = ArcTan2(v.y, v.x);
    if (p.Laenge < 0.0L) p.Laenge = p.Laenge + ZweiPi;
    return p;
}

TStrahl Strahl(TVektor ursprung, TVektor richtung) {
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

TStrahl StrahlDurch(TVektor a, TVektor b) { return Strahl(a, Differenz(b, a)); }

}  // namespace geometrie
