// World coordinates over the pixel viewport.
#include "graphics/Welt.h"

#include <cmath>

#include "basis/Numerik.h"
#include "graphics/Grafik.h"
#include "intern/Zeichenflaeche.h"

namespace grafik {

using namespace basis;

namespace {

// Rounds to the nearest pixel, a half going to the even neighbour: 2.5 gives 2, 3.5 gives 4.
// Values of magnitude 2147483647 or more give 2147483647 whatever their sign, so the cast stays
// within range.
std::int32_t AlsPixel(long double p) {
    // Also catches NaN, which fails every comparison.
    if (!(std::fabs(p) < 2147483647.0L)) return 2147483647;
    return static_cast<std::int32_t>(Ganzzahl(Gerundet(p)));
}

}  // namespace

// With both scales zero, every finite world value maps to pixel 0 until Weltfenster is called.
void TZeichenkontext::WeltVoreinstellung() {
    BereichX1 = BereichX2 = BereichY1 = BereichY2 = 0;
    Xmin = Xmax = Ymin = Ymax = 0.0L;
    Sx = Sy = 0.0L;
    StiftX = StiftY = 0;
}

// Leaves Sx and Sy alone, so call it before Weltfenster; called afterwards, it only shifts the
// mapping to the new x1 and y1 at the old scale.
void TZeichenkontext::Bildbereich(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2) {
    BereichX1 = x1, BereichX2 = x2, BereichY1 = y1, BereichY2 = y2;
}

void TZeichenkontext::Weltfenster(long double xmin, long double xmax, long double ymin, long double ymax) {
    Xmin = xmin, Xmax = xmax, Ymin = ymin, Ymax = ymax;
    // The difference is taken in 64 bits because two 32-bit bounds can lie further apart than 32
    // bits hold. An empty world range makes the scale infinite or NaN, which AlsPixel turns into
    // 2147483647.
    Sx = static_cast<long double>(std::int64_t{BereichX2} - BereichX1) / (xmax - xmin);
    Sy = static_cast<long double>(std::int64_t{BereichY2} - BereichY1) / (ymax - ymin);
}

std::int32_t TZeichenkontext::PixelX(long double x) const { return AlsPixel((x - Xmin) * Sx + BereichX1); }

// Measured down from Ymax, since rows grow downwards: with rows 100 to 766 and y from -0.012 to
// 0.012, y = 0 gives 0.012 * 27750 + 100 = 433.
std::int32_t TZeichenkontext::PixelY(long double y) const { return AlsPixel((Ymax - y) * Sy + BereichY1); }

void TZeichenkontext::BewegeZu(std::int32_t x, std::int32_t y) {
    StiftX = x;
    StiftY = y;
}

void TZeichenkontext::LinieZu(std::int32_t x, std::int32_t y, std::int32_t farbe) {
    // Needs the old pen position, so the pen moves only afterwards; the next call then continues
    // from this end point.
    Linie(StiftX, StiftY, x, y, farbe);
    StiftX = x;
    StiftY = y;
}

void WeltVoreinstellung() {
    if (TZeichenkontext* k = AktuellerKontext()) k->WeltVoreinstellung();
}

void Bildbereich(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2) {
    if (TZeichenkontext* k = AktuellerKontext()) k->Bildbereich(x1, x2, y1, y2);
}

void Weltfenster(long double xmin, long double xmax, long double ymin, long double ymax) {
    if (TZeichenkontext* k = AktuellerKontext()) k->Weltfenster(xmin, xmax, ymin, ymax);
}

std::int32_t PixelX(long double x) {
    const TZeichenkontext* k = AktuellerKontext();
    // The 0 without a context looks the same as a genuine column 0.
    return k ? k->PixelX(x) : 0;
}

std::int32_t PixelY(long double y) {
    const TZeichenkontext* k = AktuellerKontext();
    return k ? k->PixelY(y) : 0;
}

void BewegeZu(std::int32_t x, std::int32_t y) {
    if (TZeichenkontext* k = AktuellerKontext()) k->BewegeZu(x, y);
}

void LinieZu(std::int32_t x, std::int32_t y, std::int32_t farbe) {
    if (TZeichenkontext* k = AktuellerKontext()) k->LinieZu(x, y, farbe);
}

}  // namespace grafik
