/*
 * Checks the framework start on a test window by looking at the pixels and the font state it
 * leaves behind. One case runs it without files over a drawn window, one with file names that do
 * not exist, and one with a text page and a picture written into a temporary folder.
 */
#include "graphics/InitGrafik.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>

#include "graphics/Textseite.h"
#include "graphics/test/TestFenster.h"
#include "graphics/test/TestOrdner.h"

using namespace basis;
using namespace grafik;


namespace {

using InitGrafikTest = Fenster;

TEST_F(InitGrafikTest, WieDerPlanerSieRuft) {
    // Something must be drawn first, or the zero ink count after the call would say nothing about
    // the clearing.
    Fuellfarbe(255, Kontext().Rot, Kontext().Rot);
    Rechteck(0, 0, 100, 100);
    InitGrafik(false, false, "Courier", 10, 0);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
    EXPECT_EQ(Schriftname(), "Courier");
    EXPECT_EQ(Schriftpunkte(), 10);
    EXPECT_FALSE(SchriftFett());
    EXPECT_EQ(Kontext().Zeichenbreite, 8);   // Liberation Mono 10 points at 96 DPI
    EXPECT_EQ(Kontext().Zeilenhoehe, 15);
    EXPECT_FALSE(Kontext().TextseiteAngezeigt);
}

TEST_F(InitGrafikTest, OhneDateienNurDasGeleerteFenster) {
    TTestordner ordner;
    Kontext().Textdatei = ordner / "fehlt.txt";
    Kontext().Bilddatei = ordner / "fehlt.bmp";
    InitGrafik(true, true, "Courier", 12, 1);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
    EXPECT_FALSE(Kontext().TextseiteAngezeigt);
    EXPECT_TRUE(SchriftFett());
}

TEST_F(InitGrafikTest, TextseiteUndMittigesBildVorDerPalette) {
    // As at a program start: the window just created, no StandardPalette yet.
    Programmstart();
    ErzeugeGrundfenster();
    TTestordner ordner;
    Kontext().Textdatei = ordner / "prog.txt";
    Kontext().Bilddatei = ordner / "prog.bmp";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before InitGrafik reads it.
    std::ofstream(Kontext().Textdatei) << "Hallo\n";
    QImage bild(20, 10, QImage::Format_RGB32);
    // A colour that is neither the black of the text nor the white of the page, so the picture's
    // 20 * 10 = 200 pixels can be counted on their own.
    bild.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(bild.save(QString::fromStdString(Kontext().Bilddatei), "BMP"));
    InitGrafik(true, true, "Courier", 10, 0);
    EXPECT_TRUE(Kontext().TextseiteAngezeigt);
    // the page: black text on white
    EXPECT_GT(Zaehle(0, 0, 200, 60, RGBFarbe(0, 0, 0)), 10);
    EXPECT_EQ(Zaehle(0, 0, 200, 60, RGBFarbe(0, 0, 0)) + Zaehle(0, 0, 200, 60, WeissRGB), 200 * 60);
    // the picture centred although (0, 0) was passed: (1023 - 20) div 2, (767 - 10) div 2
    EXPECT_EQ(Zaehle(0, 0, 1024, 768, RGBFarbe(1, 2, 3)), 200);
    EXPECT_EQ(LiesPixel(501, 378), RGBFarbe(1, 2, 3));
    EXPECT_EQ(LiesPixel(500, 378), WeissRGB);
}

}  // namespace

