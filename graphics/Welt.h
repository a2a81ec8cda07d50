#pragma once
// World coordinates: a rectangular world window (real values, y up) mapped onto a pixel
// viewport (y down), one axis at a time, and a pen position for connected lines in pixels. The
// mapping and the pen are part of a drawing context (Grafik.h: Bildbereich ... LinieZu, with the
// fields BereichX1 ... StiftY); these are its functions on the current context, doing nothing
// (PixelX and PixelY: 0) without one.

#include <cstdint>

namespace grafik {

void WeltVoreinstellung();
void Bildbereich(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2);
void Weltfenster(long double xmin, long double xmax, long double ymin, long double ymax);
std::int32_t PixelX(long double x);
std::int32_t PixelY(long double y);
void BewegeZu(std::int32_t x, std::int32_t y);
void LinieZu(std::int32_t x, std::int32_t y, std::int32_t farbe);

}  // namespace grafik
