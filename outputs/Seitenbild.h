#pragma once
// Test helper: a page of a PDF as poppler's pdftoppm renders it, and the red circles of the
// template's marks found on it by their rings.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace ausgaben {

// A rendered page: 8-bit RGB from pdftoppm's PPM (P6).
struct TBild {
    int Breite = 0, Hoehe = 0;
    long double PixelJeMm = 0.0L;
    std::vector<unsigned char> Daten;
    const unsigned char* Pixel(int x, int y) const { return &Daten[3 * (static_cast<std::size_t>(y) * Breite + x)]; }
};

// A page as pdftoppm wrote it at dpi dots per inch, from the bytes of its PPM file: its size
// and pixels; magie receives the file's first word ("P6" for 8-bit RGB).
inline TBild PpmBild(const std::string& ppm, int dpi, std::string& magie) {
    TBild bild;
    std::istringstream ein(ppm);
    int max = 0;
    ein >> magie >> bild.Breite >> bild.Hoehe >> max;
    ein.get();
    bild.Daten.assign(std::istreambuf_iterator<char>(ein), {});
    bild.PixelJeMm = dpi / 25.4L;
    return bild;
}

// A red circle found on a page: the centre of its ring's box, page millimetres.
struct TKreis {
    long double x, y;
};

// The red circles of a page, also where two of them overlap: every red pixel votes for the
// centres 1.5 mm away from it (a circle of 72 directions); a circle's centre gathers the votes of
// its whole ring. Centres are the peaks of the votes in 3 x 3 pixels that reach 60 % of what a
// whole ring gives, at least 1 mm apart. Votes are counted whole: a full circle of directions is
// Richtungen of them.
inline std::vector<TKreis> RoteKreise(const TBild& bild) {
    const int b = bild.Breite, h = bild.Hoehe;
    const long double r = 1.5L * bild.PixelJeMm;
    constexpr int Richtungen = 72;
    std::vector<std::uint16_t> stimmen(static_cast<std::size_t>(b) * h, 0);
    std::vector<std::pair<int, int>> versatz;
    for (int i = 0; i < Richtungen; ++i) {
        const long double w = 2.0L * 3.14159265358979323846264338327950288L * i / Richtungen;
        versatz.push_back({static_cast<int>(std::lround(r * std::cos(w))), static_cast<int>(std::lround(r * std::sin(w)))});
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x) {
            const unsigned char* p = bild.Pixel(x, y);
            if (!(p[0] > 200 && p[1] < 110 && p[2] < 110)) continue;
            for (const auto& [dx, dy] : versatz) {
                const int cx = x - dx, cy = y - dy;
                if (cx >= 0 && cy >= 0 && cx < b && cy < h) ++stimmen[static_cast<std::size_t>(cy) * b + cx];
            }
        }
    // Each pixel of a ring (2 pi r times the pen's 0.3 mm) puts 3 / (2 pi r) of its votes into
    // the 3 x 3 pixels at the centre: a whole ring gives 3 times the pen's width in pixels.
    const long double ganz = 3.0L * 0.3L * bild.PixelJeMm * Richtungen;
    auto summe = [&](int x, int y) {
        int s = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) s += stimmen[static_cast<std::size_t>(y + dy) * b + (x + dx)];
        return s;
    };
    struct TSpitze { int s, x, y; };
    std::vector<TSpitze> spitzen;
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < b; ++x) {
            if (stimmen[static_cast<std::size_t>(y) * b + x] * 20 < Richtungen) continue;   // below 5 % of a circle
            const int s = summe(x, y);
            if (s >= 0.6L * ganz) spitzen.push_back({s, x, y});
        }
    std::sort(spitzen.begin(), spitzen.end(), [](const TSpitze& a, const TSpitze& c) { return a.s > c.s; });
    std::vector<TKreis> kreise;
    for (const TSpitze& s : spitzen) {
        const long double x = (s.x + 0.5L) / bild.PixelJeMm, y = (s.y + 0.5L) / bild.PixelJeMm;
        if (std::none_of(kreise.begin(), kreise.end(), [&](const TKreis& k) { return std::hypot(k.x - x, k.y - y) < 1.0L; }))
            kreise.push_back({x, y});
    }
    return kreise;
}

}  // namespace ausgaben
