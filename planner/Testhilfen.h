#pragma once
// Helpers of the planner's tests.

#include <cmath>

#include "Parameter.h"
#include "Vektor.h"

// The planner's default arrangement, set value by value from the numbers the defaults describe
// (not from the answer texts), as the dialogue would leave it.
inline void StandardAnordnung(bool aufsFenster, TDatum start = {22, 12, 2026}) {
    Voreinstellung();
    GeoBreite = 52.25L * Pi / 180.0L;
    SinGeoBreite = std::sin(GeoBreite);
    CosGeoBreite = std::cos(GeoBreite);
    GeoLaenge = 9.75L * Pi / 180.0L;
    ZimmerBreite = 3.08L;
    ZimmerHoehe = 2.87L;
    ZimmerTiefe = 7.0L;
    Abweichung = -11.0L * Pi / 180.0L;
    FensterBreite = 1.2L;
    FensterHoehe = 2.08L;
    FensterLinks = 0.86L;
    FensterUnten = 0.13L;
    AufsFenster = aufsFenster;
    ZentrumAbstand = aufsFenster ? 0.785L : 0.0L;
    ZentrumRechts = aufsFenster ? -0.15L : 0.5L;
    ZentrumHoehe = aufsFenster ? 0.0L : 0.5L;
    Start = start;
    Uhrzeit = aufsFenster ? 13.30L : 10.00L;
    Intervall = 5;
    Brennweite = 30.0L;
}

// Second method for the Sun's place: the low-precision formulas of the astronomical almanacs
// (good to about 0.01 deg from 1950 to 2050), with their own sidereal time. Radians; azimuth from
// south, positive towards west, like the planner's.
inline void Almanach(long double jd, long double breite, long double laenge, long double& azimut,
                     long double& hoehe) {
    constexpr long double Grad = Pi / 180.0L;
    const long double n = jd - 2451545.0L;
    const long double L = (280.460L + 0.9856474L * n) * Grad;
    const long double g = (357.528L + 0.9856003L * n) * Grad;
    const long double lambda = L + (1.915L * std::sin(g) + 0.020L * std::sin(2.0L * g)) * Grad;
    const long double eps = (23.439L - 0.0000004L * n) * Grad;
    const long double alpha = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda));
    const long double delta = std::asin(std::sin(eps) * std::sin(lambda));
    const long double gmst = (18.697374558L + 24.06570982441908L * n) * 15.0L * Grad;
    const long double H = gmst + laenge - alpha;
    hoehe = std::asin(std::sin(breite) * std::sin(delta) + std::cos(breite) * std::cos(delta) * std::cos(H));
    azimut = std::atan2(std::sin(H), std::cos(H) * std::sin(breite) - std::tan(delta) * std::cos(breite));
}
