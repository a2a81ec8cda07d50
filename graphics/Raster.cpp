/*
 * Does the arithmetic of clipping and stepping for lines and polygons on plain numbers. The line
 * class works out in its constructor which steps can lie in the picture, then hands out one pixel
 * per call from a running remainder. The two clipping functions are independent of it: one narrows
 * a parameter range along a segment, the other cuts a polygon at one border after another.
 */
#include "graphics/Raster.h"

#include <algorithm>
#include <cstdlib>

namespace grafik {

TStrecke::TStrecke(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t breite,
                   std::int64_t hoehe) {
    const std::int64_t dx = x2 - x1, dy = y2 - y1;
    const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    // On a tie x leads. From here a is the longer axis and b the other, so one set of formulas
    // serves flat and steep lines.
    xHaupt_ = adx >= ady;
    const std::int64_t n = xHaupt_ ? adx : ady;   // pixels drawn: the end point is left out
    if (n == 0) return;                            // i_ = i1_ = 0: nothing
    a1_ = xHaupt_ ? x1 : y1;
    b1_ = xHaupt_ ? y1 : x1;
    sa_ = (xHaupt_ ? dx : dy) < 0 ? -1 : 1;
    sb_ = (xHaupt_ ? dy : dx) < 0 ? -1 : 1;
    ad_ = n;
    bd_ = xHaupt_ ? ady : adx;
    const std::int64_t agrenze = xHaupt_ ? breite : hoehe;
    bgrenze_ = xHaupt_ ? hoehe : breite;
    if (sa_ > 0) {
        i_ = std::max<std::int64_t>(0, -a1_);
        i1_ = std::min<std::int64_t>(n, agrenze - a1_);
    } else {
        // Running downwards, a = a1_ - i must stay within 0 to agrenze - 1. With a1_ = 12 and
        // agrenze = 10 the first step is 3, which gives a = 9.
        i_ = std::max<std::int64_t>(0, a1_ - agrenze + 1);
        i1_ = std::min<std::int64_t>(n, a1_ + 1);
    }
    if (i_ >= i1_) {
        i_ = i1_ = 0;
        return;
    }
    // Offset of the minor coordinate at step i: floor((2 i bd + ad) / (2 ad)); the product needs
    // more than 64 bits for far ends, the running remainder does not.
    const __int128 zaehler = static_cast<__int128>(2) * i_ * bd_ + ad_;
    versatz_ = static_cast<std::int64_t>(zaehler / (2 * ad_));
    rest_ = static_cast<std::int64_t>(zaehler % (2 * ad_));
}

bool TStrecke::Naechster(std::int32_t& x, std::int32_t& y) {
    while (i_ < i1_) {
        const std::int64_t a = a1_ + sa_ * i_, b = b1_ + sb_ * versatz_;
        ++i_;
        rest_ += 2 * bd_;
        // Only b needs a test, as the constructor already limited the steps to those with a
        // inside.
        const bool innen = b >= 0 && b < bgrenze_;
        if (innen) {
            x = static_cast<std::int32_t>(xHaupt_ ? a : b);
            y = static_cast<std::int32_t>(xHaupt_ ? b : a);
        }
        // One subtraction is enough because bd_ <= ad_. From (0, 0) to (4, 2) the remainder starts
        // at 4 of 8 and gains 4 per step, so b runs 0, 1, 1, 2. This happens before returning, so
        // the next call finds the state moved on.
        if (rest_ >= 2 * ad_) rest_ -= 2 * ad_, ++versatz_;
        if (innen) return true;
    }
    return false;
}

bool SchneideStrecke(long double& x1, long double& y1, long double& x2, long double& y2, long double xlo,
                     long double xhi, long double ylo, long double yhi) {
    // The part inside is t0 <= t <= t1 along the segment. From x = -10 to 20 with borders 0 and
    // 10, t0 becomes 1/3 and t1 2/3.
    long double t0 = 0.0L, t1 = 1.0L;
    const long double dx = x2 - x1, dy = y2 - y1;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {x1 - xlo, xhi - x1, y1 - ylo, yhi - y1};
    for (int k = 0; k < 4; ++k) {
        // Parallel to this border: the segment is either wholly outside it or not limited by it,
        // and the division below must not be reached.
        if (p[k] == 0.0L) {
            if (q[k] < 0.0L) return false;
            continue;
        }
        const long double t = q[k] / p[k];
        if (p[k] < 0.0L)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // The new start is held back in ax and ay because the new end is still computed from the old
    // x1 and y1.
    const long double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx, y2 = y1 + t1 * dy;
    x1 = ax, y1 = ay;
    return true;
}

std::vector<TPunktR> SchneideVieleck(const std::int32_t* xs, const std::int32_t* ys, std::int32_t n,
                                     long double lo, long double hix, long double hiy) {
    std::vector<TPunktR> punkte;
    for (std::int32_t i = 0; i < n; ++i) punkte.push_back({static_cast<long double>(xs[i]), static_cast<long double>(ys[i])});
    for (int kante = 0; kante < 4 && !punkte.empty(); ++kante) {
        const auto innen = [&](const TPunktR& p) {
            switch (kante) {
                case 0: return p.x >= lo;
                case 1: return p.x <= hix;
                case 2: return p.y >= lo;
                default: return p.y <= hiy;
            }
        };
        const auto schnitt = [&](const TPunktR& a, const TPunktR& b) {
            const long double grenze = kante == 0 || kante == 2 ? lo : (kante == 1 ? hix : hiy);
            if (kante < 2) {
                // The divisor is not zero, since schnitt is called only when a and b lie on
                // different sides of the border. From (5, 5) to (15, 5) with hix = 10, t is 0.5
                // and the point (10, 5).
                const long double t = (grenze - a.x) / (b.x - a.x);
                return TPunktR{grenze, a.y + t * (b.y - a.y)};
            }
            const long double t = (grenze - a.y) / (b.y - a.y);
            return TPunktR{a.x + t * (b.x - a.x), grenze};
        };
        std::vector<TPunktR> neu;
        const std::size_t m = punkte.size();
        for (std::size_t i = 0; i < m; ++i) {
            const TPunktR& a = punkte[i];
            // The modulo joins the last point to the first, so the closing edge is cut too.
            const TPunktR& b = punkte[(i + 1) % m];
            const bool ai = innen(a), bi = innen(b);
            if (ai) neu.push_back(a);
            if (ai != bi) neu.push_back(schnitt(a, b));
        }
        punkte.swap(neu);
    }
    return punkte;
}

}  // namespace grafik
