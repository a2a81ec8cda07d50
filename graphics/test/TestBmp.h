#pragma once
// Test helper: a small BMP reader of our own, independent of Qt, for the files that the
// framework writes and for the reference picture of the BMP test corpus: uncompressed 1 and 24
// bits per pixel, 40-byte header, rows bottom-up or top-down.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/Grafik.h"

namespace grafik {

struct TTestbild {
    bool Gelesen = false;
    std::int32_t Breite = 0, Hoehe = 0, Bits = 0;
    std::vector<TFarbe> Pixel;   // row by row from the top
    TFarbe operator()(std::int32_t x, std::int32_t y) const {
        return Pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(Breite) + static_cast<std::size_t>(x)];
    }
};

inline std::string LiesDatei(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline TTestbild LiesTestBmp(const std::string& name) {
    const std::string b = LiesDatei(name);
    const auto u8 = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])); };
    const auto u16 = [&](std::size_t i) { return u8(i) | u8(i + 1) << 8; };
    const auto u32 = [&](std::size_t i) { return u16(i) | u16(i + 2) << 16; };
    TTestbild bild;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || u32(14) != 40 || u32(30) != 0) return bild;
    const std::uint32_t daten = u32(10);
    bild.Breite = static_cast<std::int32_t>(u32(18));
    const auto hoehe = static_cast<std::int32_t>(u32(22));
    bild.Hoehe = hoehe < 0 ? -hoehe : hoehe;
    bild.Bits = static_cast<std::int32_t>(u16(28));
    if (bild.Bits != 24 && bild.Bits != 1) return bild;
    const std::size_t zeile = (static_cast<std::size_t>(bild.Breite) * bild.Bits + 31) / 32 * 4;
    if (daten + zeile * bild.Hoehe > b.size()) return bild;
    for (std::int32_t y = 0; y < bild.Hoehe; ++y) {
        const std::size_t anfang = daten + zeile * static_cast<std::size_t>(hoehe < 0 ? y : bild.Hoehe - 1 - y);
        for (std::int32_t x = 0; x < bild.Breite; ++x) {
            if (bild.Bits == 24) {
                const std::size_t p = anfang + 3 * static_cast<std::size_t>(x);
                bild.Pixel.push_back(RGBFarbe(u8(p + 2), u8(p + 1), u8(p)));
            } else {
                const std::uint32_t bit = (u8(anfang + static_cast<std::size_t>(x) / 8) >> (7 - x % 8)) & 1;
                const std::size_t eintrag = 54 + 4 * bit;   // the palette after the header
                bild.Pixel.push_back(RGBFarbe(u8(eintrag + 2), u8(eintrag + 1), u8(eintrag)));
            }
        }
    }
    bild.Gelesen = true;
    return bild;
}

}  // namespace grafik
