#pragma once
// Test fixture: a fresh framework state and a fresh main window with the palette set up, on the
// 1024 x 768 offscreen screen of the test program.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "graphics/Eingabe.h"
#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/test/Testhilfe.h"

namespace grafik {

class Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        Programmstart();
        VergissAntworten();
        SchliesseFehlermeldungen(false);
        ErzeugeGrundfenster();
        ErzeugeEingabeDialog();
        StandardPalette();
        LoescheBild();
    }
    void TearDown() override {
        LeereProzeduren();
        VergissAntworten();
    }

    static constexpr TFarbe WeissRGB = RGBFarbe(255, 255, 255);

    // Number of pixels of colour farbe in columns x0 ... x1 - 1, rows y0 ... y1 - 1.
    static std::int64_t Zaehle(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, TFarbe farbe) {
        std::int64_t n = 0;
        for (std::int32_t y = y0; y < y1; ++y)
            for (std::int32_t x = x0; x < x1; ++x) n += LiesPixel(x, y) == farbe;
        return n;
    }
    // Number of pixels that are not white in the rectangle.
    static std::int64_t Tinte(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
        return (std::int64_t{x1} - x0) * (y1 - y0) - Zaehle(x0, y0, x1, y1, WeissRGB);
    }
    // The smallest box (left, top, right, bottom, right and bottom excluded) around every
    // pixel that is not white; all -1 when there is none.
    struct TKasten { std::int32_t l = -1, o = -1, r = -1, u = -1; };
    static TKasten Tintenkasten(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
        TKasten k;
        for (std::int32_t y = y0; y < y1; ++y)
            for (std::int32_t x = x0; x < x1; ++x)
                if (LiesPixel(x, y) != WeissRGB) {
                    if (k.l < 0 || x < k.l) k.l = x;
                    if (k.o < 0) k.o = y;
                    if (x + 1 > k.r) k.r = x + 1;
                    k.u = y + 1;
                }
        return k;
    }
};

}  // namespace grafik
