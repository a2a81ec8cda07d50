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
// wandbreite wide and tief deep, the window's left edge links from the left corner. Mirror mode
// (spiegel): the mirror's centre za from the wall, zr right of the window's left edge, zh above
// the floor, tilted by neigung (degrees, its side towards the room raised), below a ceiling decke
// high; the window (the default's, 1.2 m wide and 2.08 m high) fu above the floor.
struct TZimmer {
    const char* was;
    bool fenster;
    long double breite, laenge;   // degrees
    long double abweichung;       // the true bearing, degrees
    long double za, zr, zh, fu;   // m
    long double uhrzeit;          // CET, hours (13.5 is 13:30)
    long double links = 0.86L, wandbreite = 3.08L, tief = 7.0L;   // m, the default room's
    bool spiegel = false;
    long double neigung = 0.0L;   // degrees
    long double decke = 2.87L;    // m
};

// The Julian Date of a CET instant, from the days since 1970-01-01 (JD 2440587.5).
inline long double JD(int tag, int monat, int jahr, long double stunden) {
    const std::chrono::sys_days d{std::chrono::year{jahr} / monat / tag};
    return 2440587.5L + static_cast<long double>(d.time_since_epoch().count()) + (stunden - 1.0L) / 24.0L;
}

inline long double Millimeter(long double m) { return std::nearbyint(m * 1000.0L) / 1000.0L; }

// The mirror's spot of a Sun at altitude h, w from the room's axis (radians), into b. Towards the
// Sun per metre: cos(h) sin(w) to the left, cos(h) cos(w) out to the wall, sin(h) up; it reaches
// the mirror through the pane. The mirror's normal leans by the tilt towards the window; the light
// reflected as d' = 2 (s . n) n - s runs to the first face of the room it reaches.
inline TBeobachtung Spiegelpunkt(const TZimmer& z, long double h, long double w, TBeobachtung b) {
    const long double sr = -std::cos(h) * std::sin(w), st = -std::cos(h) * std::cos(w), sh = std::sin(h);
    const long double zumFenster = z.za / (std::cos(h) * std::cos(w));
    EXPECT_GE(z.zr + zumFenster * sr, 0.0L);
    EXPECT_LE(z.zr + zumFenster * sr, 1.2L);
    EXPECT_GE(z.zh + zumFenster * sh, z.fu);
    EXPECT_LE(z.zh + zumFenster * sh, z.fu + 2.08L);
    const long double nt = -std::sin(z.neigung * Grad), nh = std::cos(z.neigung * Grad);
    const long double sn = st * nt + sh * nh;
    EXPECT_GT(sn, 0.0L);
    const long double dr = -sr, dt = 2.0L * sn * nt - st, dh = 2.0L * sn * nh - sh;
    long double weg = 1e30L;
    const auto flaeche = [&](long double bis, raum::TFlaeche f) {
        if (bis > 0.0L && bis < weg) weg = bis, b.Flaeche = f;
    };
    if (dh > 0.0L) flaeche((z.decke - z.zh) / dh, raum::TFlaeche::Decke);
    if (dh < 0.0L) flaeche(-z.zh / dh, raum::TFlaeche::Boden);
    if (dt > 0.0L) flaeche((z.tief - z.za) / dt, raum::TFlaeche::Rueckwand);
    if (dt < 0.0L) flaeche(-z.za / dt, raum::TFlaeche::Fensterwand);
    if (dr > 0.0L) flaeche((z.wandbreite - z.links - z.zr) / dr, raum::TFlaeche::WandRechts);
    if (dr < 0.0L) flaeche((-z.links - z.zr) / dr, raum::TFlaeche::WandLinks);
    const long double r = z.zr + weg * dr, t = z.za + weg * dt, hoch = z.zh + weg * dh;
    switch (b.Flaeche) {
        case raum::TFlaeche::Decke:
        case raum::TFlaeche::Boden: b.Wert1 = t, b.Wert2 = r; break;
        case raum::TFlaeche::Rueckwand:
        case raum::TFlaeche::Fensterwand: b.Wert1 = r, b.Wert2 = hoch; break;
        default: b.Wert1 = t, b.Wert2 = hoch; break;
    }
    return b;
}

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
    if (z.spiegel) return Spiegelpunkt(z, h, w, b);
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
