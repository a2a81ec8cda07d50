#pragma once
// Test helper: measured spots made by a model of its own, for the tests of the fit. The Sun comes
// from the almanac's low-precision formulas (not the program's chain), the instant from the civil
// calendar of the C++ library, and the spot from straight lines drawn by hand; each value is
// rounded to the millimetre as a tape measure reads it.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>

#include "astro/TestAlmanach.h"
#include "basis/Numerik.h"
#include "fit/Einmessen.h"

namespace einmessen {

using basis::Grad;

// A room as the independent model sees it: the true values. Window mode: the centre za from the
// wall, zr right of the window's left edge, zh above the floor. Floor mode: the mark zr right of
// the left edge and zh above the window's lower edge, which lies fu above the floor.
struct TZimmer {
    const char* was;
    bool fenster;
    long double breite, laenge;   // degrees
    long double abweichung;       // the true bearing, degrees
    long double za, zr, zh, fu;   // m
    long double uhrzeit;          // CET, hours (13.5 is 13:30)
};

// The Julian Date of a CET instant, from the days since 1970-01-01 (JD 2440587.5).
inline long double JD(int tag, int monat, int jahr, long double stunden) {
    const std::chrono::sys_days d{std::chrono::year{jahr} / monat / tag};
    return 2440587.5L + static_cast<long double>(d.time_since_epoch().count()) + (stunden - 1.0L) / 24.0L;
}

inline long double Millimeter(long double m) { return std::nearbyint(m * 1000.0L) / 1000.0L; }

// The spot of the room on a day, in the observation's two values, to the millimetre.
inline TBeobachtung Fleck(const TZimmer& z, int tag, int monat, int jahr, std::int32_t zeile) {
    const astro::TAlmanach s = astro::Almanach(JD(tag, monat, jahr, z.uhrzeit), z.breite * Grad, z.laenge * Grad);
    const long double w = z.abweichung * Grad - s.Azimut, h = s.Hoehe;
    EXPECT_GT(h, 0.0L);
    EXPECT_GT(std::cos(w), 0.0L);
    TBeobachtung b;
    b.Zeile = zeile;
    b.Datum = {tag, monat, jahr};
    if (z.fenster) {
        const long double t = z.za / (std::cos(h) * std::cos(w));
        b.Wert1 = Millimeter(z.zr - t * std::cos(h) * std::sin(w));
        b.Wert2 = Millimeter(z.zh + t * std::sin(h) - z.fu);
    } else {
        const long double weg = (z.zh + z.fu) / std::tan(h);
        b.Wert1 = Millimeter(weg * std::cos(w));
        b.Wert2 = Millimeter(z.zr + weg * std::sin(w));
    }
    return b;
}

}  // namespace einmessen
