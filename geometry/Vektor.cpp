#include "geometry/Vektor.h"

#include <cmath>
#include <cstdint>
#include <cstring>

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
using intern::GrenzeReduktion;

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

// sin(k * pi/32) for k = 0 ... 63: the long double nearest to it (its 64-bit significand in
// hexadecimal) and the remainder to the exact value, rounded to 53 bits. scripts/sinus-stuetzen.sh
// prints these rows from the sine to 80 decimal digits; the geometry test recomputes them.
const intern::TStuetze intern::SinusStuetzen[64] = {
    {0.0L, 0.0L},   // k = 0
    {0xC8BD35E14DA15F0Fp-67L, -0x1.c6349bb5a2046p-70L},
    {0xC7C5C1E34D3055B2p-66L, 0x1.732300393f336p-68L},
    {0x94A03176ACF82D46p-65L, -0x1.46d1623096502p-67L},
    {0xC3EF1535754B168Dp-65L, 0x1.8916152cf7eeep-68L},
    {0xF15AE9C037B1D8F0p-65L, 0x1.b123a78d082c4p-67L},
    {0x8E39D9CD73464365p-64L, -0x1.116cc04d002aep-66L},
    {0xA267992848EEB0C0p-64L, 0x1.da8b3f71acd12p-67L},
    {0xB504F333F9DE6484p-64L, 0x1.65f626cdd52b0p-66L},   // k = 8
    {0xC5E40358A8BA05A7p-64L, 0x1.0f689766499cdp-66L},
    {0xD4DB3148750D181Ap-64L, -0x1.39e2e924a6f83p-69L},
    {0xE1C5978C05ED8692p-64L, -0x1.62eaf91a0e750p-69L},
    {0xEC835E79946A3145p-64L, 0x1.f98408c6b0758p-66L},
    {0xF4FA0AB6316ED2ECp-64L, 0x1.63c5c7f03b719p-68L},
    {0xFB14BE7FBAE58156p-64L, 0x1.0b951b0fe9539p-67L},
    {0xFEC46D1E89292CF0p-64L, 0x1.04e43bf71c9bap-66L},
    {0x8000000000000000p-63L, 0.0L},   // k = 16
    {0xFEC46D1E89292CF0p-64L, 0x1.04e43bf71c9bap-66L},
    {0xFB14BE7FBAE58156p-64L, 0x1.0b951b0fe9539p-67L},
    {0xF4FA0AB6316ED2ECp-64L, 0x1.63c5c7f03b719p-68L},
    {0xEC835E79946A3145p-64L, 0x1.f98408c6b0758p-66L},
    {0xE1C5978C05ED8692p-64L, -0x1.62eaf91a0e750p-69L},
    {0xD4DB3148750D181Ap-64L, -0x1.39e2e924a6f83p-69L},
    {0xC5E40358A8BA05A7p-64L, 0x1.0f689766499cdp-66L},
    {0xB504F333F9DE6484p-64L, 0x1.65f626cdd52b0p-66L},   // k = 24
    {0xA267992848EEB0C0p-64L, 0x1.da8b3f71acd12p-67L},
    {0x8E39D9CD73464365p-64L, -0x1.116cc04d002aep-66L},
    {0xF15AE9C037B1D8F0p-65L, 0x1.b123a78d082c4p-67L},
    {0xC3EF1535754B168Dp-65L, 0x1.8916152cf7eeep-68L},
    {0x94A03176ACF82D46p-65L, -0x1.46d1623096502p-67L},
    {0xC7C5C1E34D3055B2p-66L, 0x1.732300393f336p-68L},
    {0xC8BD35E14DA15F0Fp-67L, -0x1.c6349bb5a2046p-70L},
    {0.0L, 0.0L},   // k = 32
    {-0xC8BD35E14DA15F0Fp-67L, 0x1.c6349bb5a2046p-70L},
    {-0xC7C5C1E34D3055B2p-66L, -0x1.732300393f336p-68L},
    {-0x94A03176ACF82D46p-65L, 0x1.46d1623096502p-67L},
    {-0xC3EF1535754B168Dp-65L, -0x1.8916152cf7eeep-68L},
    {-0xF15AE9C037B1D8F0p-65L, -0x1.b123a78d082c4p-67L},
    {-0x8E39D9CD73464365p-64L, 0x1.116cc04d002aep-66L},
    {-0xA267992848EEB0C0p-64L, -0x1.da8b3f71acd12p-67L},
    {-0xB504F333F9DE6484p-64L, -0x1.65f626cdd52b0p-66L},   // k = 40
    {-0xC5E40358A8BA05A7p-64L, -0x1.0f689766499cdp-66L},
    {-0xD4DB3148750D181Ap-64L, 0x1.39e2e924a6f83p-69L},
    {-0xE1C5978C05ED8692p-64L, 0x1.62eaf91a0e750p-69L},
    {-0xEC835E79946A3145p-64L, -0x1.f98408c6b0758p-66L},
    {-0xF4FA0AB6316ED2ECp-64L, -0x1.63c5c7f03b719p-68L},
    {-0xFB14BE7FBAE58156p-64L, -0x1.0b951b0fe9539p-67L},
    {-0xFEC46D1E89292CF0p-64L, -0x1.04e43bf71c9bap-66L},
    {-0x8000000000000000p-63L, 0.0L},   // k = 48
    {-0xFEC46D1E89292CF0p-64L, -0x1.04e43bf71c9bap-66L},
    {-0xFB14BE7FBAE58156p-64L, -0x1.0b951b0fe9539p-67L},
    {-0xF4FA0AB6316ED2ECp-64L, -0x1.63c5c7f03b719p-68L},
    {-0xEC835E79946A3145p-64L, -0x1.f98408c6b0758p-66L},
    {-0xE1C5978C05ED8692p-64L, 0x1.62eaf91a0e750p-69L},
    {-0xD4DB3148750D181Ap-64L, 0x1.39e2e924a6f83p-69L},
    {-0xC5E40358A8BA05A7p-64L, -0x1.0f689766499cdp-66L},
    {-0xB504F333F9DE6484p-64L, -0x1.65f626cdd52b0p-66L},   // k = 56
    {-0xA267992848EEB0C0p-64L, -0x1.da8b3f71acd12p-67L},
    {-0x8E39D9CD73464365p-64L, 0x1.116cc04d002aep-66L},
    {-0xF15AE9C037B1D8F0p-65L, -0x1.b123a78d082c4p-67L},
    {-0xC3EF1535754B168Dp-65L, -0x1.8916152cf7eeep-68L},
    {-0x94A03176ACF82D46p-65L, 0x1.46d1623096502p-67L},
    {-0xC7C5C1E34D3055B2p-66L, -0x1.732300393f336p-68L},
    {-0xC8BD35E14DA15F0Fp-67L, 0x1.c6349bb5a2046p-70L},
};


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

}  // namespace geometrie
