#pragma once
// Test helper: measured spots made by a model of its own, for the tests of the fit. The Sun comes
// from the almanac's low-precision formulas (not the program's chain), the instant from the civil
// calendar of the C++ library, and the spot from straight lines drawn by hand in the lengths a
// person measures; each value is rounded to the millimetre as a tape measure reads it.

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
// the left edge and zh above the window's lower edge, which lies fu above the floor; the light
// through it falls on the floor or, where that lies beyond a wall, on the wall: the room is
// wandbreite wide and tief deep, the window's left edge links from the left corner.
struct TZimmer {
    const char* was;
    bool fenster;
    long double breite, laenge;   // degrees
    long double abweichung;       // the true bearing, degrees
    long double za, zr, zh, fu;   // m
    long double uhrzeit;          // CET, hours (13.5 is 13:30)
    long double links = 0.86L, wandbreite = 3.08L, tief = 7.0L;   // m, the default room's
};

// The Julian Date of a CET instant, from the days since 1970-01-01 (JD 2440587.5).
inline long double JD(int tag, int monat, int jahr, long double stunden) {
    const std::chrono::sys_days d{std::chrono::year{jahr} / monat / tag};
    return 2440587.5L + static_cast<long double>(d.time_since_epoch().count()) + (stunden - 1.0L) / 24.0L;
}

inline long double Millimeter(long double m) { return std::nearbyint(m * 1000.0L) / 1000.0L; }

// The spot of the room on a day, in the observation's two values, exact (no tape).
inline TBeobachtung Punkt(const TZimmer& z, int tag, int monat, int jahr, std::int32_t zeile) {
    const astro::TAlmanach s = astro::Almanach(JD(tag, monat, jahr, z.uhrzeit), z.breite * Grad, z.laenge * Grad);
    const long double w = z.abweichung * Grad - s.Azimut, h = s.Hoehe;
    EXPECT_GT(h, 0.0L);
    EXPECT_GT(std::cos(w), 0.0L);
    TBeobachtung b;
    b.Zeile = zeile;
    b.Datum = {tag, monat, jahr};
    if (z.fenster) {
        const long double t = z.za / (std::cos(h) * std::cos(w));
        b.Wert1 = z.zr - t * std::cos(h) * std::sin(w);
        b.Wert2 = z.zh + t * std::sin(h) - z.fu;
        return b;
    }
    // The light goes from the mark into the room: per metre across the floor cos(w) deeper,
    // sin(w) further right, tan(h) lower. It stops at the first of the floor and the walls.
    const long double hoehe = z.zh + z.fu, rechts = z.wandbreite - z.links;
    long double weg = hoehe / std::tan(h);
    b.Flaeche = raum::TFlaeche::Boden;
    const auto wand = [&](long double bis, raum::TFlaeche f) {
        if (bis > 0.0L && bis < weg) weg = bis, b.Flaeche = f;
    };
    wand(z.tief / std::cos(w), raum::TFlaeche::Rueckwand);
    if (std::sin(w) > 0.0L) wand((rechts - z.zr) / std::sin(w), raum::TFlaeche::WandRechts);
    if (std::sin(w) < 0.0L) wand((-z.links - z.zr) / std::sin(w), raum::TFlaeche::WandLinks);
    const long double t = weg * std::cos(w), r = z.zr + weg * std::sin(w), hoch = hoehe - weg * std::tan(h);
    switch (b.Flaeche) {
        case raum::TFlaeche::Boden: b.Wert1 = t, b.Wert2 = r; break;
        case raum::TFlaeche::Rueckwand: b.Wert1 = r, b.Wert2 = hoch; break;
        default: b.Wert1 = t, b.Wert2 = hoch; break;
    }
    return b;
}

// The same to the millimetre.
inline TBeobachtung Fleck(const TZimmer& z, int tag, int monat, int jahr, std::int32_t zeile) {
    TBeobachtung b = Punkt(z, tag, monat, jahr, zeile);
    b.Wert1 = Millimeter(b.Wert1);
    b.Wert2 = Millimeter(b.Wert2);
    return b;
}

}  // namespace einmessen
