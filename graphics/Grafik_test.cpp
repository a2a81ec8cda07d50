/*
 * Calls the drawing functions and reads the pixels back, comparing them with numbers worked out by
 * hand. The free functions act on the current context, which the fixture's window supplies;
 * results are seen through LiesPixel and through counts and bounding boxes of the non-white
 * pixels. An exact total of ink beside a count of one colour shows both that the wanted pixels are
 * there and that nothing else was touched. The numbers hold for a white surface of 1024 x 768 at
 * 96 DPI with the standard palette loaded. The last group hands one drawing to a separate context
 * and to the window's, to show that they agree and share no state.
 */
#include "graphics/Grafik.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "graphics/test/TestFenster.h"
#include "intern/Zeichenflaeche.h"

using namespace basis;
using namespace grafik;


namespace {

// Liberation Mono ("Courier") at 96 DPI: "T" is 8 x 15 pixels at 10 points, 10 x 18 at 12 points.
constexpr std::int32_t Breite12 = 10, Hoehe12 = 18;

using Palette = Fenster;

TEST_F(Palette, SechzehnFarbenUndWiederholungen) {
    struct Fall { std::int32_t index; TFarbe farbe; };
    // Index 20 falls on palette row 4 and index 16 on row 0. Indices 31 and 255 fall on row 15 but
    // give 252 (63 * 4), because only entry 15 itself is raised to 255.
    const Fall faelle[] = {
        {0, RGBFarbe(0, 0, 0)},        {1, RGBFarbe(0, 0, 160)},      {2, RGBFarbe(0, 160, 0)},
        {3, RGBFarbe(0, 160, 160)},    {4, RGBFarbe(160, 28, 28)},    {5, RGBFarbe(160, 0, 160)},
        {6, RGBFarbe(160, 120, 0)},    {7, RGBFarbe(196, 196, 196)},  {8, RGBFarbe(104, 104, 104)},
        {9, RGBFarbe(0, 0, 252)},      {10, RGBFarbe(36, 252, 36)},   {11, RGBFarbe(0, 252, 252)},
        {12, RGBFarbe(252, 40, 40)},   {13, RGBFarbe(176, 0, 252)},   {14, RGBFarbe(252, 252, 72)},
        {15, RGBFarbe(255, 255, 255)}, {20, RGBFarbe(160, 28, 28)},   {31, RGBFarbe(252, 252, 252)},
        {255, RGBFarbe(252, 252, 252)}, {16, RGBFarbe(0, 0, 0)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.index);
        EXPECT_EQ(Kontext().Farbtabelle[f.index], f.farbe);
    }
    // The order of this list is the expected numbering: the position of each variable must equal
    // its value.
    const std::int32_t variablen[] = {Kontext().Schwarz, Kontext().Blau, Kontext().Gruen, Kontext().Cyan, Kontext().Rot, Kontext().Magenta, Kontext().Braun, Kontext().Hellgrau,
                                      Kontext().Dunkelgrau, Kontext().Hellblau, Kontext().Hellgruen, Kontext().Hellcyan, Kontext().Hellrot, Kontext().Hellmagenta, Kontext().Gelb, Kontext().Weiss};
    for (std::int32_t i = 0; i < 16; ++i) EXPECT_EQ(variablen[i], i);
    EXPECT_EQ(Kontext().Texthintergrund, 15);
}

TEST_F(Palette, PunktNullNullBleibtWeiss) {
    // Equal fill and outline indices turn the outline off, so the box covers just pixels 0 ... 4
    // each way. Pixel (0, 0) is then red before the palette is loaded again, and (1, 1) shows that
    // the rest of the box survives the loading.
    Fuellfarbe(255, Kontext().Rot, Kontext().Rot);
    Rechteck(0, 0, 5, 5);
    StandardPalette();
    EXPECT_EQ(LiesPixel(0, 0), WeissRGB);
    EXPECT_EQ(LiesPixel(1, 1), Kontext().Farbtabelle[Kontext().Rot]);
}

using FuellfarbeTest = Fenster;

TEST_F(FuellfarbeTest, HelligkeitUndRand) {
    struct Fall { const char* was; std::int32_t hell, farbe, rand; TFarbe soll; bool mitRand; };
    // Worked steps: 221 * 1.15 = 254.15 gives s = 254, so 160 becomes 159.4, rounded to 159, while
    // 28 becomes 27.9 and stays 28. 128 * 1.15 = 147.2 gives s = 147, so yellow's 72 becomes 41.5
    // and a little, rounded to 42. 400 would give 460 and is capped at 255.
    const Fall faelle[] = {
        {"full brightness, same outline", 255, 4, 4, RGBFarbe(160, 28, 28), false},
        {"other outline colour", 255, 4, 9, RGBFarbe(160, 28, 28), true},
        {"222 already caps at 255", 222, 4, 4, RGBFarbe(160, 28, 28), false},
        {"221 gives 254/255", 221, 4, 4, RGBFarbe(159, 28, 28), false},
        {"221 of white", 221, 15, 15, RGBFarbe(254, 254, 254), false},
        {"128 gives 147/255", 128, 4, 4, RGBFarbe(92, 16, 16), false},
        {"128 of yellow", 128, 14, 14, RGBFarbe(145, 145, 42), false},
        {"above 255 acts as 255", 400, 12, 12, RGBFarbe(252, 40, 40), false},
        {"0 is black", 0, 15, 0, RGBFarbe(0, 0, 0), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Fuellfarbe(f.hell, f.farbe, f.rand);
        EXPECT_EQ(Kontext().Fuellfarbwert, f.soll);
        EXPECT_EQ(PinselFarbe(), f.soll);
        EXPECT_EQ(Kontext().MitRand, f.mitRand);
        // The outline index is stored even when MitRand is false.
        EXPECT_EQ(Kontext().Randfarbe, f.rand);
    }
}

using RechteckTest = Fenster;

TEST_F(RechteckTest, OhneRandNurDieFlaecheOhneRechteUndUntereKante) {
    Fuellfarbe(255, Kontext().Gelb, Kontext().Gelb);
    Rechteck(10, 20, 30, 40);
    EXPECT_EQ(Zaehle(10, 20, 40, 60, Kontext().Farbtabelle[Kontext().Gelb]), 30 * 40);
    // The count over the whole surface equals the count inside the box, so neither column 40 nor
    // row 60 nor any other pixel was touched.
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 30 * 40);
}

TEST_F(RechteckTest, RandLaeuftEinenPixelJenseitsDerFlaeche) {
    Fuellfarbe(255, Kontext().Gelb, Kontext().Blau);
    // Kept from before the call so that the check at the end can tell a pen that Rechteck changed
    // from one that was blue already.
    const TFarbe stift = StiftFarbe();
    Rechteck(10, 20, 30, 40);
    const TFarbe blau = Kontext().Farbtabelle[Kontext().Blau], gelb = Kontext().Farbtabelle[Kontext().Gelb];
    // The first four points are the corners. Each edge leaves out its own end point, so a corner
    // is inked only because another edge covers it; the other four points lie in the middle of the
    // edges.
    for (auto [x, y] : {std::pair{10, 20}, {40, 20}, {40, 60}, {10, 60}, {25, 20}, {40, 33}, {25, 60}, {10, 33}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(LiesPixel(x, y), blau);
    }
    // The outline takes columns 10 and 40 and rows 20 and 60. Of the fill, columns 10 ... 39 and
    // rows 20 ... 59, that leaves 29 x 39 yellow pixels; with the outline the figure is 31 x 41.
    EXPECT_EQ(Zaehle(11, 21, 40, 60, gelb), 29 * 39);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 31 * 41);
    EXPECT_NE(stift, blau);
    EXPECT_EQ(StiftFarbe(), blau);   // the pen is left at the outline colour
}

using LinieTest = Fenster;

TEST_F(LinieTest, EndpunktFehlt) {
    struct Fall { const char* was; std::int32_t x1, y1, x2, y2; std::vector<std::pair<int, int>> punkte; };
    const Fall faelle[] = {
        {"right", 5, 5, 9, 5, {{5, 5}, {6, 5}, {7, 5}, {8, 5}}},
        {"left", 9, 5, 5, 5, {{9, 5}, {8, 5}, {7, 5}, {6, 5}}},
        {"down", 5, 5, 5, 8, {{5, 5}, {5, 6}, {5, 7}}},
        {"diagonal up left", 8, 8, 5, 5, {{8, 8}, {7, 7}, {6, 6}}},
        // y = 0.3 x rounded, halves away from the start: 0 0 1 1 1 2 2 2 2 3
        {"shallow", 0, 0, 10, 3, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 3}}},
        {"steep", 0, 0, 3, 10, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {3, 9}}},
        {"a point", 7, 7, 7, 7, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        LoescheBild();
        // The shift by 100 keeps white surface on all sides of the short lines, so a pixel drawn
        // too far would be counted and not clipped away.
        Linie(f.x1 + 100, f.y1 + 100, f.x2 + 100, f.y2 + 100, Kontext().Rot);
        for (auto [x, y] : f.punkte) EXPECT_EQ(LiesPixel(x + 100, y + 100), Kontext().Farbtabelle[Kontext().Rot]) << x << "," << y;
        // Together with the loop above this fixes the exact set of pixels: all listed ones are
        // red, and there are no more, the end point included.
        EXPECT_EQ(Tinte(0, 0, 1024, 768), static_cast<std::int64_t>(f.punkte.size()));
        // Holds for the line of no length too: it inks nothing but still sets the pen colour.
        EXPECT_EQ(StiftFarbe(), Kontext().Farbtabelle[Kontext().Rot]);
    }
}

using LoescheBildTest = Fenster;

TEST_F(LoescheBildTest, RaeumtNachJederArtZuZeichnenAuf) {
    // LoescheBild leaves out the fill of an image that nothing has been drawn into since it was
    // white: every kind of drawing must count as one, and a fresh window's image is all white.
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
    // Lambdas without captures convert to plain function pointers. That is why the polygon's
    // points are static inside their lambda, and why Kontext() is asked when a case runs, not when
    // the table is built.
    struct Fall { const char* was; void (*zeichne)(); };
    const Fall faelle[] = {
        {"line", [] { Linie(5, 5, 60, 40, Kontext().Rot); }},
        {"rectangle", [] { Fuellfarbe(255, Kontext().Blau, Kontext().Rot); Rechteck(20, 20, 30, 10); }},
        {"ellipse", [] { Ellipse(100, 100, 20, 10); }},
        {"polygon", [] {
             static const TPixelpunkt p[] = {{300, 300}, {340, 300}, {320, 330}};
             Vieleck(p, 3);
         }},
        {"text", [] { TextAus(200, 200, "Tinte", Kontext().Schwarz); }},
        {"written line", [] { SchreibeZeile("geschrieben"); }},
        {"a box, then the palette's probe of pixel (0, 0)", [] { Rechteck(0, 0, 4, 4); StandardPalette(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Settings carry over from case to case: the ellipse, the polygon and the last box use the
        // fill and outline that the rectangle case set. Reordering the cases changes what they
        // draw.
        f.zeichne();
        // Without ink here the checks after clearing would pass even if LoescheBild did nothing.
        ASSERT_GT(Tinte(0, 0, 1024, 768), 0);
        LoescheBild();
        EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
        LoescheBild();   // twice in a row: still white
        EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
    }
}

TEST_F(LinieTest, FerneEndpunkteAendernDieSichtbarenPixelNicht) {
    const TFarbe rot = Kontext().Farbtabelle[Kontext().Rot];
    Linie(10, 10, 2147483647, 10, Kontext().Rot);
    // Columns 10 ... 1023 are visible, which makes 1014 pixels.
    EXPECT_EQ(Zaehle(10, 10, 1024, 11, rot), 1014);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 1014);

    LoescheBild();
    Linie(2147483647, 2147483647, 0, 0, Kontext().Rot);   // the diagonal, from far away to the origin
    // The end point (0, 0) is left out and row 767 is the last one, so the diagonal shows pixels 1
    // ... 767.
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 767);
    EXPECT_EQ(LiesPixel(0, 0), WeissRGB);
    EXPECT_EQ(LiesPixel(1, 1), rot);
    EXPECT_EQ(LiesPixel(767, 767), rot);

    // Slope 1073741823 / 2147483647, a hair under 1/2: y = x div 2 for every visible x.
    LoescheBild();
    // At x = 1 the exact y is just below 0.5 and rounds down to 0. A slope rounded to exactly 1/2
    // would hit the tie and could go to 1, so this case catches lost precision in the clipping.
    Linie(0, 0, 2147483647, 1073741823, Kontext().Rot);
    for (std::int32_t x = 0; x < 1024; x += 1) ASSERT_EQ(LiesPixel(x, x / 2), rot) << x;
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 1024);
}

TEST_F(LinieTest, UnsichtbarerStiftZeichnetNichts) {
    // Linie sets only the pen's colour, so the invisible style stays in force through the call.
    SetzeStiftStil(TStiftstil::Unsichtbar);
    Linie(10, 10, 50, 10, Kontext().Rot);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
}

TEST_F(LinieTest, BreiterStift) {
    Stiftbreite(3);
    Linie(20, 50, 60, 50, Kontext().Blau);
    // A pen of width 3 lies centred on row 50. Rows 48 and 52 are not checked, and the probes
    // beyond the ends keep 5 pixels away, so the test does not fix the exact shape of the line's
    // ends.
    for (std::int32_t y : {49, 50, 51}) EXPECT_EQ(LiesPixel(40, y), Kontext().Farbtabelle[Kontext().Blau]) << y;
    for (std::int32_t y : {47, 53}) EXPECT_EQ(LiesPixel(40, y), WeissRGB) << y;
    EXPECT_EQ(LiesPixel(15, 50), WeissRGB);
    EXPECT_EQ(LiesPixel(65, 50), WeissRGB);
}

using EllipseTest = Fenster;

TEST_F(EllipseTest, ImKastenOhneRechteUndUntereKante) {
    struct Fall { std::int32_t x, y, rx, ry; };
    for (const Fall& f : {Fall{100, 100, 10, 6}, Fall{300, 200, 2, 2}, Fall{500, 300, 3, 3}, Fall{700, 400, 40, 25}}) {
        SCOPED_TRACE(testing::Message() << f.rx << "x" << f.ry);
        LoescheBild();
        Fuellfarbe(255, Kontext().Gelb, Kontext().Blau);
        const TFarbe stift = StiftFarbe();
        Ellipse(f.x, f.y, f.rx, f.ry);
        const TKasten k = Tintenkasten(0, 0, 1024, 768);
        // The right and lower bounds of the ink box are exclusive, like those of the fills. For x
        // = 100 and rx = 10 the ink covers columns 90 ... 109, so l is 90 and r is 110.
        EXPECT_EQ(k.l, f.x - f.rx);
        EXPECT_EQ(k.r, f.x + f.rx);
        EXPECT_EQ(k.o, f.y - f.ry);
        EXPECT_EQ(k.u, f.y + f.ry);
        // Unlike Rechteck, Ellipse must put the pen colour back.
        EXPECT_EQ(StiftFarbe(), stift);
        // With radius 2 the box is only 4 x 4 pixels and the outline may cover the centre, so the
        // fill colour is not asked for there.
        if (f.rx > 2) {
            EXPECT_EQ(LiesPixel(f.x, f.y), Kontext().Farbtabelle[Kontext().Gelb]);
        }
        // Blue and yellow inside the box add up to all the ink on the surface: there are no
        // blended edge colours and nothing lies outside the box.
        EXPECT_EQ(Zaehle(f.x - f.rx, f.y - f.ry, f.x + f.rx, f.y + f.ry, Kontext().Farbtabelle[Kontext().Blau]) +
                      Zaehle(f.x - f.rx, f.y - f.ry, f.x + f.rx, f.y + f.ry, Kontext().Farbtabelle[Kontext().Gelb]),
                  Tinte(0, 0, 1024, 768));
    }
}

TEST_F(EllipseTest, FernAusserhalbZeichnetNichts) {
    Fuellfarbe(255, Kontext().Gelb, Kontext().Blau);
    // x + rx does not fit into 32 bits here. If it wrapped round to a negative number, the box
    // would reach across the whole surface. The second ellipse has a visible row, so there only
    // the column keeps it off the surface.
    Ellipse(2147483647, 2147483647, 2, 2);
    Ellipse(2147483647, 300, 3, 3);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
}

using TextAusTest = Fenster;

TEST_F(TextAusTest, AusrichtungSetztDenKasten) {
    Schrift("Courier", 12, 0);
    // The coloured box makes the full cell of the text count as ink. Without it the measured box
    // would shrink to the strokes of the letters.
    TextHintergrund(Kontext().Gelb);
    const std::int32_t w = 4 * Breite12, h = Hoehe12;
    for (std::uint8_t ha = 0; ha <= 2; ++ha)
        for (std::uint8_t va = 0; va <= 2; ++va) {
            // The casts to int matter because a std::uint8_t would be streamed as a character.
            SCOPED_TRACE(testing::Message() << "alignment " << int(ha) << "," << int(va));
            LoescheBild();
            TextAusrichtung(ha, va);
            TextAus(500, 300, "HHHH", Kontext().Rot);
            // With w = 40 and h = 18, centring both ways puts the left edge at 500 - 20 = 480 and
            // the top at 300 - 9 = 291.
            const std::int32_t links = 500 - (ha == 0 ? 0 : ha == 1 ? w / 2 : w);
            const std::int32_t oben = 300 - (va == 0 ? h : va == 1 ? h / 2 : 0);
            const TKasten k = Tintenkasten(400, 200, 600, 400);
            EXPECT_EQ(k.l, links);
            EXPECT_EQ(k.o, oben);
            EXPECT_EQ(k.r, links + w);
            EXPECT_EQ(k.u, oben + h);
            EXPECT_EQ(LiesPixel(links, oben), Kontext().Farbtabelle[Kontext().Gelb]);
            EXPECT_GT(Zaehle(links, oben, links + w, oben + h, Kontext().Farbtabelle[Kontext().Rot]), 4 * 10);
        }
}

TEST_F(TextAusTest, OhneHintergrundBleibtDerGrund) {
    Schrift("Courier", 12, 1);
    Fuellfarbe(255, Kontext().Blau, Kontext().Blau);
    Rechteck(100, 100, 100, 50);
    TextHintergrund(-1);
    TextAusrichtung(1, 1);
    TextAus(150, 125, "Wx", Kontext().Gelb);
    const std::int64_t blau = Zaehle(100, 100, 200, 150, Kontext().Farbtabelle[Kontext().Blau]);
    const std::int64_t gelb = Zaehle(100, 100, 200, 150, Kontext().Farbtabelle[Kontext().Gelb]);
    EXPECT_GT(gelb, 20);
    // Only two colours may occur in the 100 x 50 box: no background box was drawn, and the edges
    // of the letters are not smoothed.
    EXPECT_EQ(blau + gelb, 100 * 50);   // every other pixel kept its colour
}

TEST_F(TextAusTest, FettNurBeiEins) {
    struct Fall { std::int32_t fett; bool soll; };
    std::int64_t tinte[3] = {};
    for (const Fall& f : {Fall{0, false}, Fall{1, true}, Fall{2, false}}) {
        LoescheBild();
        Schrift("Courier", 12, f.fett);
        EXPECT_EQ(SchriftFett(), f.soll);
        TextAus(100, 100, "HHHH", Kontext().Schwarz);
        // The value of fett is also the index into tinte, so the cases must stay within 0 ... 2.
        tinte[f.fett] = Zaehle(90, 70, 200, 110, Kontext().Farbtabelle[Kontext().Schwarz]);
    }
    EXPECT_GT(tinte[1], tinte[0]);
    EXPECT_EQ(tinte[2], tinte[0]);
}

using Schriften = Fenster;

TEST_F(Schriften, CourierIstLiberationMonoMitFesterBreite) {
    // QFontInfo describes the font that was really found, not the one asked for, so the test fails
    // where the font is missing and another stands in for it.
    const QFontInfo info(BaueSchrift("Courier", 10, false));
    EXPECT_EQ(info.family().toStdString(), "Liberation Mono");
    EXPECT_TRUE(info.fixedPitch());
    Schrift("Courier", 10, 0);
    EXPECT_EQ(Kontext().Zeichenbreite, 8);
    EXPECT_EQ(Kontext().Zeilenhoehe, 15);
    Schriftgroesse(12);
    EXPECT_EQ(Kontext().Zeichenbreite, Breite12);
    EXPECT_EQ(Kontext().Zeilenhoehe, Hoehe12);
    // The name returned is the one given to Schrift, not the family it maps to, and changing the
    // size leaves it alone.
    EXPECT_EQ(Schriftname(), "Courier");
}

TEST_F(Schriften, DialogschriftenSindDejaVuSans) {
    for (const char* name : {"MS Sans Serif", "System"})
        EXPECT_EQ(QFontInfo(BaueSchrift(name, 10, false)).family().toStdString(), "DejaVu Sans") << name;
}

using Schreiben = Fenster;

TEST_F(Schreiben, SchreibeBleibtInDerZeileUndBrichtUm) {
    Schrift("Courier", 12, 0);
    Schreibposition(100, 100);
    Schreibe("AB");
    EXPECT_EQ(Kontext().SchreibX, 100 + 2 * Breite12);
    // Schreibe treats SchreibY as the top of the line and draws with the bottom edge at SchreibY +
    // Zeilenhoehe, so the ink lies in rows 100 ... 117 while the cursor's row stays. The bounds
    // are inequalities because letters do not fill their cells.
    EXPECT_EQ(Kontext().SchreibY, 100);
    TKasten k = Tintenkasten(0, 0, 1024, 768);
    EXPECT_GE(k.l, 100);
    EXPECT_LE(k.r, 120);
    EXPECT_GE(k.o, 100);
    EXPECT_LE(k.u, 118);

    LoescheBild();
    Schreibposition(1000, 100);   // 1000 + 30 passes MaxX = 1023
    Schreibe("ABC");
    // After the wrap the text starts at x = 10, and its three characters move the cursor on to 40.
    EXPECT_EQ(Kontext().SchreibX, Breite12 + 3 * Breite12);
    EXPECT_EQ(Kontext().SchreibY, 100 + Hoehe12);
    k = Tintenkasten(0, 0, 1024, 768);
    EXPECT_GE(k.l, Breite12);
    EXPECT_LE(k.r, Breite12 + 30);
    EXPECT_GE(k.o, 118);
    EXPECT_LE(k.u, 136);
}

TEST_F(Schreiben, GlockenzeichenIstSichtbar) {
    Schrift("Courier", 12, 0);
    Schreibposition(100, 100);
    Schreibe("\x07");
    Schreibe("\x07");
    EXPECT_EQ(Kontext().SchreibX, 100 + 2 * Breite12);
    // Each of the two cells is checked by itself, so the second mark must stand beside the first
    // and not on top of it.
    EXPECT_GT(Zaehle(100, 100, 110, 118, Kontext().Farbtabelle[Kontext().Schwarz]), 3);
    EXPECT_GT(Zaehle(110, 100, 120, 118, Kontext().Farbtabelle[Kontext().Schwarz]), 3);
}

TEST_F(Schreiben, SchreibeZeileAmUnterenRand) {
    Schrift("Courier", 12, 0);
    // One line step is 18 pixels: 740 becomes 758, which is still below 768, so one more step
    // leads to 776, past the bottom edge, and there the cursor stays.
    Schreibposition(50, 740);
    SchreibeZeile("A");
    EXPECT_EQ(Kontext().SchreibX, Breite12);
    EXPECT_EQ(Kontext().SchreibY, 758);
    SchreibeZeile("B");   // 758 < 768: one more line down
    EXPECT_EQ(Kontext().SchreibY, 776);
    LoescheBild();
    SchreibeZeile("C");   // at 776 now: no further step
    EXPECT_EQ(Kontext().SchreibY, 776);
    const TKasten c = Tintenkasten(0, 0, 1024, 768);
    LoescheBild();
    SchreibeZeile("C");
    EXPECT_EQ(Kontext().SchreibY, 776);
    const TKasten c2 = Tintenkasten(0, 0, 1024, 768);
    EXPECT_EQ(c.o, c2.o);
    EXPECT_EQ(c.u, c2.u);
    // SchreibeZeile puts the bottom of the text at SchreibY, so at 776 the cell begins at row 758
    // and its last rows are cut off by the surface. Each later line lands on the same rows, which
    // is why the image is cleared between the two.
    EXPECT_GE(c.o, 776 - Hoehe12);
}

TEST_F(Schreiben, LeereZeileBewegtNurDenCursor) {
    Schrift("Courier", 12, 0);
    Schreibposition(300, 300);
    SchreibeZeile("");
    // An empty line draws nothing but still takes the full step: x goes to the left margin and y
    // from 300 to 318.
    EXPECT_EQ(Kontext().SchreibX, Breite12);
    EXPECT_EQ(Kontext().SchreibY, 318);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
}

using Loeschen = Fenster;

TEST_F(Loeschen, WeissLeertStatusBehaeltCursor) {
    Fuellfarbe(255, Kontext().Rot, Kontext().Rot);
    // Covers the whole surface, so the check for no ink needs each pixel to be cleared.
    Rechteck(0, 0, 1024, 768);
    Kontext().Statustext = "Lauf";
    Schreibposition(33, 44);
    // Clearing fills with white, yet the brush colour set for later drawing has to survive it.
    const TFarbe pinsel = PinselFarbe();
    LoescheBild();
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
    EXPECT_EQ(Kontext().Statustext, "");
    EXPECT_EQ(Kontext().SchreibX, 33);
    EXPECT_EQ(Kontext().SchreibY, 44);
    EXPECT_EQ(PinselFarbe(), pinsel);
    EXPECT_EQ(MaxX(), 1023);
    EXPECT_EQ(MaxY(), 767);
    // Outside the surface the answer is 0, which cannot be told from a black pixel; callers have
    // to check the range themselves.
    EXPECT_EQ(LiesPixel(-1, 0), 0u);
    EXPECT_EQ(LiesPixel(1024, 0), 0u);
}

using VieleckTest = Fenster;

TEST_F(VieleckTest, FuellungOhneRandLaesstRechteUndUntereKanteAus) {
    const TPixelpunkt quadrat[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    SetzePinselFarbe(RGBFarbe(1, 2, 3));
    // With a visible pen Vieleck would add its outline in column 20 and row 20 and break the count
    // of 100.
    SetzeStiftStil(TStiftstil::Unsichtbar);
    Vieleck(quadrat, 4);
    EXPECT_EQ(Zaehle(10, 10, 20, 20, RGBFarbe(1, 2, 3)), 100);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 100);
}

TEST_F(VieleckTest, RandMitDemStift) {
    const TPixelpunkt quadrat[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    SetzePinselFarbe(RGBFarbe(1, 2, 3));
    // The context has no setter for the pen colour; a line of no length is the way to choose it
    // before Vieleck.
    Linie(0, 0, 0, 0, Kontext().Rot);   // pen colour red, nothing drawn
    Vieleck(quadrat, 4);
    EXPECT_EQ(Zaehle(0, 0, 40, 40, Kontext().Farbtabelle[Kontext().Rot]), 40);   // the 11 x 11 perimeter
    // The outline closes from the last point back to the first and covers column 10 and row 10 of
    // the fill, which leaves 9 x 9 pixels; 40 + 81 gives the 121 below.
    EXPECT_EQ(Zaehle(11, 11, 20, 20, RGBFarbe(1, 2, 3)), 81);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 121);
}

TEST_F(VieleckTest, FerneEcken) {
    // The long edge runs from (2147483647, 10) to (10, 20): within the window it is a hair
    // above row 20, so rows 10 ... 19 are filled from column 10 to the right edge.
    const TPixelpunkt dreieck[] = {{10, 10}, {2147483647, 10}, {10, 20}};
    SetzePinselFarbe(RGBFarbe(1, 2, 3));
    SetzeStiftStil(TStiftstil::Unsichtbar);
    Vieleck(dreieck, 3);
    EXPECT_EQ(Zaehle(10, 10, 1024, 20, RGBFarbe(1, 2, 3)), 10 * 1014);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 10 * 1014);

    LoescheBild();
    const TPixelpunkt gross[] = {{-2147483647, -2147483647}, {2147483647, -2147483647}, {2147483647, 2147483647},
                                 {-2147483647, 2147483647}};
    // The sides are 4294967294 long, more than 32 bits with a sign can hold, so differences
    // between the corners need wider arithmetic.
    Vieleck(gross, 4);
    EXPECT_EQ(Zaehle(0, 0, 1024, 768, RGBFarbe(1, 2, 3)), 1024 * 768);
}

using Kontexte = Fenster;

// The same drawing, one call after the other, on whichever context it is handed.
void Muster(TZeichenkontext& k) {
    // Everything goes through the members of k. A free function here would draw on the current
    // context, even when k is another one.
    k.Schrift("Courier", 12, 1);
    k.Fuellfarbe(200, k.Gelb, k.Blau);
    k.Rechteck(10, 20, 300, 40);
    k.Stiftbreite(3);
    k.Linie(5, 700, 1000, 100, k.Gruen);
    k.Stiftbreite(1);
    k.Fuellfarbe(255, k.Rot, k.Schwarz);
    k.Ellipse(500, 400, 60, 30);
    k.TextAusrichtung(1, 1);
    // The literal is split because a hex escape takes in all hex digits that follow, and the
    // letter e is one of them.
    k.TextAus(512, 300, "Gr\xF6\xDF" "e des Zimmers", k.Magenta);
    const TPixelpunkt dreieck[] = {{600, 600}, {900, 650}, {650, 750}};
    k.SetzePinselFarbe(RGBFarbe(1, 2, 3));
    // The outline comes out in the green of the line above: Ellipse restored the pen colour, and
    // SetzePinselFarbe changes only the fill.
    k.Vieleck(dreieck, 3);
    // The viewport must be set before Weltfenster, which computes the scale from it: here 1000
    // pixels per unit across and 600 down.
    k.Bildbereich(0, 1000, 100, 700);
    k.Weltfenster(0.0L, 1.0L, 0.0L, 1.0L);
    // World (0.1, 0.1) becomes pixel (100, 640), since 0.9 * 600 + 100 = 640; the line then runs
    // to (900, 460).
    k.BewegeZu(k.PixelX(0.1L), k.PixelY(0.1L));
    k.LinieZu(k.PixelX(0.9L), k.PixelY(0.4L), k.Hellrot);
}

TEST_F(Kontexte, EinBildOhneBildschirmZeichnetWieDasFenster) {
    // A context of its own (the picture of the table tool's --bild) and the main window's draw
    // the same pixels for the same calls: its font sizes, colours and clipping are the window's.
    TZeichenkontext bild(1024, 768);
    // A new context starts with other table colours, so the palette the window already has must be
    // loaded before the two can match.
    bild.StandardPalette();
    ASSERT_TRUE(bild.Gueltig());
    EXPECT_EQ(bild.MaxX(), MaxX());
    EXPECT_EQ(bild.MaxY(), MaxY());
    Muster(bild);
    Muster(Kontext());
    std::int64_t verschieden = 0;
    for (std::int32_t y = 0; y < 768; ++y)
        for (std::int32_t x = 0; x < 1024; ++x) verschieden += bild.LiesPixel(x, y) != LiesPixel(x, y);
    EXPECT_EQ(verschieden, 0);
    // Guards against two blank pictures passing as equal.
    EXPECT_GT(Tinte(0, 0, 1024, 768), 10000);
}

TEST_F(Kontexte, JederZeichnetMitSeinemZustand) {
    // What one context is set to (pen, fill, font, cursor, world mapping) is no input of another:
    // a picture drawn on its own leaves the window's state and pixels as they were.
    TZeichenkontext& fenster = Kontext();
    // Unusual values, so that a cursor moved by the other context's drawing would show.
    fenster.Schreibposition(7, 9);
    const TFarbe fuellung = fenster.Fuellfarbwert;
    const std::int32_t zeile = fenster.Zeilenhoehe;
    TZeichenkontext bild(640, 480);
    bild.StandardPalette();
    Muster(bild);
    // Muster ends with pen width 1, which is also the window's; width 5 makes a shared pen visible
    // in the checks below.
    bild.Stiftbreite(5);
    bild.Schreibposition(100, 100);
    EXPECT_EQ(fenster.StiftBreite(), 1);
    EXPECT_EQ(fenster.Fuellfarbwert, fuellung);
    EXPECT_EQ(fenster.Zeilenhoehe, zeile);
    EXPECT_EQ(fenster.SchreibX, 7);
    EXPECT_EQ(fenster.SchreibY, 9);
    // An exact comparison is right here: the scale starts at 0, and Weltfenster was called only on
    // the picture.
    EXPECT_EQ(fenster.Sx, 0.0L);
    EXPECT_EQ(fenster.Schriftname(), "System");
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
    EXPECT_EQ(&Kontext(), &fenster);   // the window's stays the current one
    // And the picture has what was drawn on it, in its own size.
    EXPECT_EQ(bild.MaxX(), 639);
    // Yellow 252/252/72 at brightness 200: s = 230, each component round(c / 255 * 230).
    EXPECT_EQ(bild.LiesPixel(20, 30), RGBFarbe(227, 227, 65));
    EXPECT_EQ(bild.Schriftname(), "Courier");
}

}  // namespace
