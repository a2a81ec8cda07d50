#pragma once
// Test helper: a second method for the Sun's place, independent of the program's chain.

#include <cmath>

#include "basis/Numerik.h"

namespace astro {

// Second method for the Sun's place: the low-precision formulas of the astronomical almanacs
// (good to about 0.01 deg from 1950 to 2050), with their own sidereal time. Radians; azimuth from
// south, positive towards west, like the planner's.
struct TAlmanach {
    long double Rektaszension, Deklination, Azimut, Hoehe;
};
inline TAlmanach Almanach(long double jd, long double breite, long double laenge) {
    using basis::Grad;
    const long double n = jd - 2451545.0L;
    const long double L = (280.460L + 0.9856474L * n) * Grad;
    const long double g = (357.528L + 0.9856003L * n) * Grad;
    const long double lambda = L + (1.915L * std::sin(g) + 0.020L * std::sin(2.0L * g)) * Grad;
    const long double eps = (23.439L - 0.0000004L * n) * Grad;
    const long double alpha = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda));
    const long double delta = std::asin(std::sin(eps) * std::sin(lambda));
    const long double gmst = (18.697374558L + 24.06570982441908L * n) * 15.0L * Grad;
    const long double H = gmst + laenge - alpha;
    TAlmanach a;
    a.Rektaszension = alpha < 0.0L ? alpha + basis::ZweiPi : alpha;
    a.Deklination = delta;
    a.Hoehe = std::asin(std::sin(breite) * std::sin(delta) + std::cos(breite) * std::cos(delta) * std::cos(H));
    a.Azimut = std::atan2(std::sin(H), std::cos(H) * std::sin(breite) - std::tan(delta) * std::cos(breite));
    return a;
}

}  // namespace astro
