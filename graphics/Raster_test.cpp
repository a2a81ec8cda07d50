#include "graphics/Raster.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace grafik;

namespace {

using TPixel = std::pair<std::int32_t, std::int32_t>;

std::vector<TPixel> Pixel(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t breite = 100,
                          std::int64_t hoehe = 100) {
    std::vector<TPixel> p;
    TStrecke s(x1, y1, x2, y2, breite, hoehe);
    for (std::int32_t x, y; s.Naechster(x, y);) p.emplace_back(x, y);
    return p;
}

TEST(TStrecke, EndpunktFehltUndHalbeGehenVomAnfangWeg) {
    // Worked out by hand: one pixel per step of the longer axis, the other coordinate
    // i * 2 / 4 rounded with halves away from the start.
    struct Fall { const char* was; std::int64_t x1, y1, x2, y2; std::vector<TPixel> pixel; };
    const Fall faelle[] = {
        {"horizontal", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"vertical upwards", 5, 5, 5, 2, {{5, 5}, {5, 4}, {5, 3}}},
        {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {"shallow", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"shallow backwards", 4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}}},
        {"length zero", 7, 7, 7, 7, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Pixel(f.x1, f.y1, f.x2, f.y2), f.pixel);
    }
}

TEST(TStrecke, FerneEndenAendernDieSichtbarenPixelNicht) {
    // The same line, once with its ends just outside and once far outside the picture.
    EXPECT_EQ(Pixel(-5, -5, 15, 15, 10, 10), Pixel(-5000000000000, -5000000000000, 5000000000000, 5000000000000, 10, 10));
    const auto waagrecht = Pixel(-1000000000000, 4, 1000000000000, 4, 10, 10);
    ASSERT_EQ(waagrecht.size(), 10u);
    for (std::int32_t x = 0; x < 10; ++x) EXPECT_EQ(waagrecht[static_cast<std::size_t>(x)], TPixel(x, 4));
    EXPECT_TRUE(Pixel(-50, -3, 50, -3, 10, 10).empty());   // entirely above the picture
    EXPECT_TRUE(Pixel(20, 0, 30, 5, 10, 10).empty());      // entirely to the right
}

TEST(SchneideStrecke, TeilImRechteck) {
    long double x1 = -10, y1 = 5, x2 = 20, y2 = 5;
    ASSERT_TRUE(SchneideStrecke(x1, y1, x2, y2, 0, 10, 0, 10));
    EXPECT_EQ(x1, 0.0L);
    EXPECT_EQ(x2, 10.0L);
    EXPECT_EQ(y1, 5.0L);
    long double a = -10, b = -10, c = 20, d = 20;   // the diagonal through the square
    ASSERT_TRUE(SchneideStrecke(a, b, c, d, 0, 10, 0, 10));
    EXPECT_EQ(a, 0.0L);
    EXPECT_EQ(b, 0.0L);
    EXPECT_EQ(c, 10.0L);
    EXPECT_EQ(d, 10.0L);
    long double p = -5, q = 20, r = 20, s = 20;   // above the square
    EXPECT_FALSE(SchneideStrecke(p, q, r, s, 0, 10, 0, 10));
}

// Area by the shoelace formula: clipping may repeat a vertex where the polygon leaves through a
// corner, which changes neither the area nor the pixels.
long double Flaeche(const std::vector<TPunktR>& p) {
    long double a = 0.0L;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const TPunktR& u = p[i];
        const TPunktR& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2.0L;
}

TEST(SchneideVieleck, DreieckAnDerEcke) {
    // A right triangle with its right angle at (5, 5) reaching beyond the square [0, 10]^2: what is
    // left is the square [5, 10]^2, area 25 (its hypotenuse x + y = 20 misses the square's inside).
    const std::int32_t xs[] = {5, 15, 5}, ys[] = {5, 5, 15};
    const auto teil = SchneideVieleck(xs, ys, 3, 0.0L, 10.0L, 10.0L);
    EXPECT_EQ(Flaeche(teil), 25.0L);
    for (const TPunktR& p : teil) {
        EXPECT_TRUE(p.x >= 5.0L && p.x <= 10.0L && p.y >= 5.0L && p.y <= 10.0L) << p.x << ", " << p.y;
    }
    // The triangle (0, 0), (20, 0), (0, 20) holds the whole square: area 100.
    const std::int32_t gx[] = {0, 20, 0}, gy[] = {0, 0, 20};
    EXPECT_EQ(Flaeche(SchneideVieleck(gx, gy, 3, 0.0L, 10.0L, 10.0L)), 100.0L);
    const std::int32_t ax[] = {20, 30, 25}, ay[] = {20, 20, 30};
    EXPECT_TRUE(SchneideVieleck(ax, ay, 3, 0.0L, 10.0L, 10.0L).empty());
    const std::int32_t ix[] = {1, 2, 3}, iy[] = {1, 3, 1};
    EXPECT_EQ(SchneideVieleck(ix, iy, 3, 0.0L, 10.0L, 10.0L).size(), 3u);
    // A long sliver far outside on the left reaches in: x from 0 to 10 of the strip 4 <= y <= 6.
    const std::int32_t sx[] = {-1000000000, 10, 10, -1000000000}, sy[] = {4, 4, 6, 6};
    EXPECT_EQ(Flaeche(SchneideVieleck(sx, sy, 4, 0.0L, 10.0L, 10.0L)), 20.0L);
}

}  // namespace
