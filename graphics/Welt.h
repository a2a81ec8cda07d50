#pragma once
// World coordinates: a rectangular world window (real values, y up) mapped onto a pixel
// viewport (y down), one axis at a time, and a pen position for connected lines in pixels.

#include <cstdint>

namespace grafik {

// Pen position of LinieZu in pixels.
extern std::int32_t StiftX, StiftY;

// Sets viewport, world window, scale factors and pen position to 0 (their start values).
void WeltVoreinstellung();

// Stores the viewport: world x = xmin maps to column x1, xmax to x2; world y = ymax maps to row
// y1, ymin to y2. The scale factors stay as the last Weltfenster computed them.
void Bildbereich(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2);

// Stores the world window and computes the scale factors (pixels per world unit) from it and the
// current viewport: sx = (x2 - x1) / (xmax - xmin), sy = (y2 - y1) / (ymax - ymin). An empty
// world window (xmax = xmin or ymax = ymin) is the caller's fault: the division is not guarded.
void Weltfenster(long double xmin, long double xmax, long double ymin, long double ymax);

// The pixel column of world x: (x - xmin) * sx + x1, and the pixel row of world y:
// (ymax - y) * sy + y1, rounded halves to even; 2147483647 when the value's magnitude reaches
// 2147483647, for large negative values as well. x1 and y1 are read at the call, the scale
// factors from the last Weltfenster.
std::int32_t PixelX(long double x);
std::int32_t PixelY(long double y);

// Sets the pen position (pixels).
void BewegeZu(std::int32_t x, std::int32_t y);

// Linie from the pen position to (x, y) in colour index farbe; then the pen position is (x, y).
void LinieZu(std::int32_t x, std::int32_t y, std::int32_t farbe);

}  // namespace grafik
