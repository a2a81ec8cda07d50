#pragma once
// The numeric vocabulary of the whole program: the extended constants, truncation and rounding,
// and the conversions between degrees, arc seconds and radians. Every extended quantity is an x87
// 80-bit long double (64-bit significand, rounding to nearest), and every one of these helpers
// works in it.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the geometry and the astronomy are computed in x87 80-bit extended precision");

namespace basis {

// Extended constants, each the long double nearest to its value.
inline constexpr long double Pi = std::numbers::pi_v<long double>;
inline constexpr long double HalbPi = Pi / 2.0L;   // exact: halving only changes the exponent
inline constexpr long double ZweiPi = 2.0L * Pi;   // exact for the same reason

// Truncation toward zero, as std::trunc, but without switching the x87 rounding mode (which
// std::trunc and every float-to-integer cast do, at the cost of a pipeline stall each time).
// Below 2^63, adding 2^63 to |x| rounds it to the nearest integer; one step back where that rounded
// up gives the truncation. Larger magnitudes, infinities and NaN are returned unchanged.
inline long double Abschneiden(long double x) {
    constexpr long double ZweiHoch63 = 0x1p63L;
    const long double betrag = std::fabs(x);
    if (!(betrag < ZweiHoch63)) return x;
    long double t = (betrag + ZweiHoch63) - ZweiHoch63;
    if (t > betrag) t = t - 1.0L;
    return std::copysign(t, x);
}

// Rounding down (toward minus infinity), as std::floor, on top of Abschneiden.
inline long double Abrunden(long double x) {
    const long double t = Abschneiden(x);
    return t > x ? t - 1.0L : t;
}

// frac keeps the sign of x: frac(-1.25) = -0.25. Reductions and calendar formulas rely on it.
inline long double frac(long double x) { return x - Abschneiden(x); }

// The nearest integer, halves to even (the default rounding mode, which nothing here changes),
// as std::nearbyint but without saving and restoring the floating-point environment: below 2^62,
// adding and removing 1.5 * 2^63 leaves no fraction bits. Larger magnitudes (and NaN) take the
// library's way. std::round and casts round otherwise and are not used for this.
inline long double Gerundet(long double x) {
    constexpr long double Runder = 0x1.8p63L;
    if (!(std::fabs(x) < 0x1p62L)) return std::nearbyint(x);
    return (x + Runder) - Runder;
}

// An integral long double (one that Abschneiden or Gerundet returned) as a 64-bit integer,
// converted in the current rounding mode, which leaves an integral value as it is. Out of range
// (and NaN) gives INT64_MIN.
// Below 2^62 - 0.5 in magnitude no library call is made: 1.5 * 2^63 + ganz has the exponent 63, so
// its 64-bit significand (the low eight bytes of the x87 format, with the explicit leading bit) is
// that sum as an unsigned integer, and removing 1.5 * 2^63 from it leaves ganz in two's
// complement. The addition rounds a non-integral value as the current mode does, like llrintl.
// From 2^62 - 0.5 up to 2^62 the sum would round to 2^64, whose exponent is 64, and the
// significand would read as -2^62.
inline std::int64_t Ganzzahl(long double ganz) {
    constexpr long double Runder = 0x1.8p63L;
    if (!(std::fabs(ganz) < 0x1p62L - 0.5L)) return llrintl(ganz);
    const long double summe = ganz + Runder;
    std::uint64_t signifikand;
    std::memcpy(&signifikand, &summe, sizeof signifikand);
    return static_cast<std::int64_t>(signifikand - 0xC000000000000000u);
}

// Angles: one degree, one arc minute and one arc second in radians, as units to multiply with (0.02L * Grad).
inline constexpr long double Grad = Pi / 180.0L;
inline constexpr long double Bogenminute = Grad / 60.0L;
inline constexpr long double Bogensekunde = Grad / 3600.0L;
inline constexpr long double BogensekundenJeGrad = 3600.0L;

// Degrees to radians and back, in this order of operations: grad * pi / 180, bogen * 180 / pi
// (not grad * Grad, which rounds once more).
inline long double GradZuBogen(long double grad) { return grad * Pi / 180.0L; }
inline long double BogenZuGrad(long double bogen) { return bogen * 180.0L / Pi; }

}  // namespace basis
