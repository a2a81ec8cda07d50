// World coordinates over the pixel viewport.
#include "graphics/Welt.h"

#include <cmath>

#include "basis/Numerik.h"
#include "graphics/Grafik.h"

namespace grafik {

using namespace basis;


std::int32_t StiftX = 0, StiftY = 0;

namespace {

std::int32_t BereichX1 = 0, BereichX2 = 0, BereichY1 = 0, BereichY2 = 0;
long double Xmin = 0.0L, Xmax = 0.0L, Ymin = 0.0L, Ymax = 0.0L;
long double Sx = 0.0L, Sy = 0.0L;

std::int32_t AlsPixel(long double p) {
    // Also catches NaN, which fails every comparison.
    if (!(std::fabs(p) < 2147483647.0L)) return 2147483647;
    return static_cast<std::int32_t>(Ganzzahl(Gerundet(p)));
}

}  // namespace

void WeltVoreinstellung() {
    BereichX1 = BereichX2 = BereichY1 = BereichY2 = 0;
    Xmin = Xmax = Ymin = Ymax = 0.0L;
    Sx = Sy = 0.0L;
    StiftX = StiftY = 0;
}

void Bildbereich(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2) {
    BereichX1 = x1, BereichX2 = x2, BereichY1 = y1, BereichY2 = y2;
}

void Weltfenster(long double xmin, long double xmax, long double ymin, long double ymax) {
    Xmin = xmin, Xmax = xmax, Ymin = ymin, Ymax = ymax;
    Sx = static_cast<long double>(std::int64_t{BereichX2} - BereichX1) / (xmax - xmin);
    Sy = static_cast<long double>(std::int64_t{BereichY2} - BereichY1) / (ymax - ymin);
}

std::int32_t PixelX(long double x) { return AlsPixel((x - Xmin) * Sx + BereichX1); }

std::int32_t PixelY(long double y) { return AlsPixel((Ymax - y) * Sy + BereichY1); }

void BewegeZu(std::int32_t x, std::int32_t y) {
    StiftX = x;
    StiftY = y;
}

void LinieZu(std::int32_t x, std::int32_t y, std::int32_t farbe) {
    Linie(StiftX, StiftY, x, y, farbe);
    StiftX = x;
    StiftY = y;
}

}  // namespace grafik
