#include "graphics/Welt.h"

#include <gtest/gtest.h>

#include "graphics/test/TestFenster.h"

using namespace basis;
using namespace grafik;


namespace {

// The world mapping of a context of its own, a picture without a window: the mapping needs
// nothing else.
TEST(PixelXY, FilmAufDenBildbereich) {
    TZeichenkontext k(1024, 768);
    k.Bildbereich(0, 1000, 100, 766);
    k.Weltfenster(-0.018L, 0.018L, -0.012L, 0.012L);
    struct Fall { const char* was; bool x; long double wert; std::int32_t pixel; };
    const Fall faelle[] = {
        {"centre column", true, 0.0L, 500},  {"left edge", true, -0.018L, 0},   {"right edge", true, 0.018L, 1000},
        {"centre row", false, 0.0L, 433},    {"top", false, 0.012L, 100},       {"bottom", false, -0.012L, 766},
        // 1000 / 0.036 px per m: 0.009 m right of the centre is 750
        {"quarter", true, 0.009L, 750},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(f.x ? k.PixelX(f.wert) : k.PixelY(f.wert), f.pixel);
    }
}

TEST(PixelXY, HalbeZumGeradenNachbarnUndGrosseWerte) {
    TZeichenkontext k(100, 100);
    k.Bildbereich(0, 10, 0, 10);
    k.Weltfenster(0.0L, 10.0L, 0.0L, 10.0L);   // one pixel per unit
    struct Fall { long double x; std::int32_t pixel; };
    const Fall faelle[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {2147483646.4L, 2147483646}, {2147483646.5L, 2147483646},
        {2147483647.0L, 2147483647}, {1e30L, 2147483647}, {-1e30L, 2147483647}, {-2147483646.0L, -2147483646},
        {-2147483647.0L, 2147483647},
    };
    for (const Fall& f : faelle) EXPECT_EQ(k.PixelX(f.x), f.pixel) << static_cast<double>(f.x);
    EXPECT_EQ(k.PixelY(1e30L), 2147483647);
    EXPECT_EQ(k.PixelY(-1e30L), 2147483647);
    EXPECT_EQ(k.PixelY(7.5L), 2);   // 10 - 7.5 = 2.5 -> 2
}

TEST(PixelXY, BildbereichDanachVerschiebtMitAltemMassstab) {
    TZeichenkontext k(1024, 768);
    k.Bildbereich(0, 1000, 100, 766);
    k.Weltfenster(-0.018L, 0.018L, -0.012L, 0.012L);
    k.Bildbereich(50, 500, 120, 200);   // x1 + 50, y1 + 20; the scale stays 1000 / 0.036 and 666 / 0.024
    EXPECT_EQ(k.PixelX(0.0L), 550);
    EXPECT_EQ(k.PixelX(-0.018L), 50);
    EXPECT_EQ(k.PixelY(0.0L), 453);
    EXPECT_EQ(k.PixelY(-0.012L), 786);
}

TEST(PixelXY, JederKontextHatSeineAbbildung) {
    // Two contexts map the same world value each by its own viewport; neither sees the other's,
    // and the free functions act on the current one only.
    TZeichenkontext a(1024, 768), b(1024, 768);
    a.Bildbereich(0, 1000, 0, 600);
    a.Weltfenster(0.0L, 10.0L, 0.0L, 10.0L);
    b.Bildbereich(100, 200, 0, 600);
    b.Weltfenster(0.0L, 10.0L, 0.0L, 10.0L);
    EXPECT_EQ(a.PixelX(5.0L), 500);
    EXPECT_EQ(b.PixelX(5.0L), 150);
    EXPECT_EQ(a.PixelY(2.5L), 450);
    b.BewegeZu(7, 8);
    EXPECT_EQ(a.StiftX, 0);
    EXPECT_EQ(b.StiftX, 7);
}

using LinieZuTest = Fenster;

TEST_F(LinieZuTest, ZweiVerbundeneLinien) {
    // The free functions on the main window's context.
    BewegeZu(100, 100);
    LinieZu(110, 100, Kontext().Rot);
    EXPECT_EQ(Kontext().StiftX, 110);
    EXPECT_EQ(Kontext().StiftY, 100);
    LinieZu(110, 105, Kontext().Rot);
    for (std::int32_t x = 100; x < 110; ++x) EXPECT_EQ(LiesPixel(x, 100), Kontext().Farbtabelle[Kontext().Rot]) << x;
    for (std::int32_t y = 100; y < 105; ++y) EXPECT_EQ(LiesPixel(110, y), Kontext().Farbtabelle[Kontext().Rot]) << y;
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 15);   // the second starts where the first ended
    EXPECT_EQ(Kontext().StiftY, 105);
}

}  // namespace

