#pragma once
// The pixel arithmetic of the drawing kernel that needs no window layer: the 1-pixel line with its
// end point excluded, and the clipping of lines and polygons to a rectangle. Coordinates are
// pixels, x to the right and y downwards.

#include <cstdint>
#include <vector>

namespace grafik {

// The pixels of the 1-pixel line from (x1, y1) towards (x2, y2), the end point excluded, that lie
// in the picture of breite x hoehe pixels, in drawing order:
//     TStrecke s(x1, y1, x2, y2, breite, hoehe);
//     for (std::int32_t x, y; s.Naechster(x, y);) setze(x, y);
// One pixel per step along the longer axis; the other coordinate at step i is
// i * (its distance) / (the longer distance) rounded, halves away from the start. The steps
// outside the picture are skipped arithmetically, so the pixels inside do not depend on how far
// outside the ends lie; any 64-bit ends are allowed. A line of length 0 has no pixels.
class TStrecke {
public:
    TStrecke(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t breite,
             std::int64_t hoehe);
    // The next pixel inside the picture; false when there is none.
    bool Naechster(std::int32_t& x, std::int32_t& y);

private:
    bool xHaupt_ = true;
    std::int64_t a1_ = 0, b1_ = 0, sa_ = 1, sb_ = 1, ad_ = 1, bd_ = 0, bgrenze_ = 0;
    std::int64_t i_ = 0, i1_ = 0, versatz_ = 0, rest_ = 0;
};

// Cuts the segment (x1, y1)-(x2, y2) to the rectangle [xlo, xhi] x [ylo, yhi] (Liang-Barsky):
// the ends become those of the part inside. False when nothing of it lies inside.
bool SchneideStrecke(long double& x1, long double& y1, long double& x2, long double& y2, long double xlo,
                     long double xhi, long double ylo, long double yhi);

struct TPunktR {
    long double x = 0.0L, y = 0.0L;
};

// The polygon through the n points cut to the rectangle [lo, hix] x [lo, hiy] (Sutherland-Hodgman,
// edge by edge): the part of it inside, as a polygon again. Empty when nothing lies inside.
std::vector<TPunktR> SchneideVieleck(const std::int32_t* xs, const std::int32_t* ys, std::int32_t n,
                                     long double lo, long double hix, long double hiy);

}  // namespace grafik
