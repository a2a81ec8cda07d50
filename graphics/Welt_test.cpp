#include "graphics/Welt.h"

#include <gtest/gtest.h>

#include "graphics/test/TestFenster.h"

using namespace basis;
using namespace grafik;


namespace {

TEST(PixelXY, FilmAufDenBildbereich) {
    WeltVoreinstellung();
    Bildbereich(0, 1000, 100, 766);
    Weltfenster(-0.018L, 0.018L, -0.012L, 0.012L);
    struct Fall { const char* was; bool x; long double wert; std::int32_t pixel; };
    const Fall faelle[] = {
        {"centre column", true, 0.0L, 500},  {"left edge", true, -0.018L, 0},   {"right edge", true, 0.018L, 1000},
        {"centre row", false, 0.0L, 433},    {"top", false, 0.012L, 100},       {"bottom", false, -0.012L, 766},
        // 1000 / 0.036 px per m: 0.009 m right of the centre is 750
        {"quarter", true, 0.009L, 750},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(f.x ? PixelX(f.wert) : PixelY(f.wert), f.pixel);
    }
}

TEST(PixelXY, HalbeZumGeradenNachbarnUndGrosseWerte) {
    WeltVoreinstellung();
    Bildbereich(0, 10, 0, 10);
    Weltfenster(0.0L, 10.0L, 0.0L, 10.0L);   // one pixel per unit
    struct Fall { long double x; std::int32_t pixel; };
    const Fall faelle[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {2147483646.4L, 2147483646}, {2147483646.5L, 2147483646},
        {2147483647.0L, 2147483647}, {1e30L, 2147483647}, {-1e30L, 2147483647}, {-2147483646.0L, -2147483646},
        {-2147483647.0L, 2147483647},
    };
    for (const Fall& f : faelle) EXPECT_EQ(PixelX(f.x), f.pixel) << static_cast<double>(f.x);
    EXPECT_EQ(PixelY(1e30L), 2147483647);
    EXPECT_EQ(PixelY(-1e30L), 2147483647);
    EXPECT_EQ(PixelY(7.5L), 2);   // 10 - 7.5 = 2.5 -> 2
}

TEST(PixelXY, BildbereichDanachVerschiebtMitAltemMassstab) {
    WeltVoreinstellung();
    Bildbereich(0, 1000, 100, 766);
    Weltfenster(-0.018L, 0.018L, -0.012L, 0.012L);
    Bildbereich(50, 500, 120, 200);   // x1 + 50, y1 + 20; the scale stays 1000 / 0.036 and 666 / 0.024
    EXPECT_EQ(PixelX(0.0L), 550);
    EXPECT_EQ(PixelX(-0.018L), 50);
    EXPECT_EQ(PixelY(0.0L), 453);
    EXPECT_EQ(PixelY(-0.012L), 786);
}

using LinieZuTest = Fenster;

TEST_F(LinieZuTest, ZweiVerbundeneLinien) {
    BewegeZu(100, 100);
    LinieZu(110, 100, Rot);
    EXPECT_EQ(StiftX, 110);
    EXPECT_EQ(StiftY, 100);
    LinieZu(110, 105, Rot);
    for (std::int32_t x = 100; x < 110; ++x) EXPECT_EQ(LiesPixel(x, 100), Farbtabelle[Rot]) << x;
    for (std::int32_t y = 100; y < 105; ++y) EXPECT_EQ(LiesPixel(110, y), Farbtabelle[Rot]) << y;
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 15);   // the second starts where the first ended
    EXPECT_EQ(StiftY, 105);
}

}  // namespace

