// The planner's screen on one screen size, given by ANALEMMA_BILDSCHIRM (BREITExHOEHE): the room
// picture of the default arrangement and a few days, and where every line of the band stands.
// CTest runs it once for each screen size a person may have.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Dialog.h"
#include "FensterGraf.h"
#include "Grafik.h"
#include "Messung.h"
#include "Testhilfe.h"
#include "Testhilfen.h"
#include "Welt.h"
#include "Zimmerbild.h"
#include "Zustand.h"

using namespace planer;
using grafik::LiesPixel;
using grafik::TFarbe;

namespace {

std::int32_t Breite = 1280, Hoehe = 1024;
constexpr TFarbe Weiss = 0xFFFFFF;

// Every pixel of the rectangle that is not white.
std::int64_t Tinte(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    std::int64_t n = 0;
    for (std::int32_t y = y0; y < y1; ++y)
        for (std::int32_t x = x0; x < x1; ++x) n += LiesPixel(x, y) != Weiss;
    return n;
}

class Bildschirm : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        grafik::Programmstart();
        PlanerStart();
        grafik::StandardPalette();
    }
    // The default arrangement in the given mode and zone, its room picture and six days.
    static void Zeichne(bool aufsFenster, const char* zeitzone = "Europe/Berlin") {
        Voreinstellung();
        Antworten[TParam::Zeitzone] = zeitzone;
        Anordnung = Vorgabezimmer(aufsFenster, {20, 6, 2027});   // summer: the clock line is at its longest
        ZeichneAnordnung();
        for (int i = 0; i < 6; ++i) SchrittZeichnen();
    }
};

TEST_F(Bildschirm, BildGanzImFensterUndDreiZuZwei) {
    for (bool aufsFenster : {true, false}) {
        SCOPED_TRACE(aufsFenster ? "window mode" : "floor mode");
        Zeichne(aufsFenster);
        const TTafel& t = Bild.Tafel;
        EXPECT_GE(t.BildLinks, 0);
        EXPECT_LE(t.BildRechts, Breite - 1);
        EXPECT_GE(t.BildOben, 0);
        EXPECT_EQ(t.BildUnten, Hoehe - 1);
        // 36 : 24 within the rounding of one pixel.
        const long double seiten = static_cast<long double>(t.BildRechts - t.BildLinks) / (t.BildUnten - t.BildOben);
        EXPECT_NEAR(static_cast<double>(seiten), 1.5, 1.5 / (t.BildUnten - t.BildOben) + 1e-9);
        if (Breite == 1280 && Hoehe == 1024) {
            // Where it fits, the frame is where it always was: full width, 1023 - 1279 * 2/3.
            EXPECT_EQ(t.BildLinks, 0);
            EXPECT_EQ(t.BildRechts, 1279);
            EXPECT_EQ(t.BildOben, 170);
        }
        // The frame's top line runs across the whole window (a line leaves out its end point).
        EXPECT_EQ(LiesPixel(0, t.BildOben), 0u);
        EXPECT_EQ(LiesPixel(Breite - 2, t.BildOben), 0u);
    }
}

TEST_F(Bildschirm, JedeZeileDesBandesAufDemSchirmOhneUeberdeckung) {
    // The zones' clock lines differ in length: "= 14:30 Uhr MESZ", "= 08:30 Uhr Sommerzeit" (New
    // York in summer), "= 18:15 Uhr Ortszeit" (Kathmandu).
    for (const auto& [aufsFenster, zeitzone] : {std::pair{true, "Europe/Berlin"}, std::pair{false, "Europe/Berlin"},
                                                std::pair{true, "America/New_York"}, std::pair{false, "Asia/Kathmandu"}}) {
        SCOPED_TRACE(std::string(aufsFenster ? "window mode, " : "floor mode, ") + zeitzone);
        Zeichne(aufsFenster, zeitzone);
        const TTafel& t = Bild.Tafel;
        const std::int32_t Z = grafik::Zeilenhoehe;
        // Every text line of the band ends above the picture's top line.
        EXPECT_LT(t.ZeileMeldung, t.BildOben);
        EXPECT_GT(t.ZeileLinks - Z, -1);
        // Ink of the band only in the rows and columns of its lines: in each line's row band, the
        // ink ends where the longest text there ends, within the window.
        std::vector<std::int32_t> zeilen = {t.ZeileLinks, t.ZeileLinks + Z, t.ZeileLinks + 2 * Z, t.ZeileDatum, t.ZeileModus};
        if (t.Gestapelt) {
            zeilen.push_back(t.ZeileRechts);
            zeilen.push_back(t.ZeileRechts + Z);
        }
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            for (std::size_t j = i + 1; j < zeilen.size(); ++j) EXPECT_NE(zeilen[i], zeilen[j]);
        // Side by side: the left column's ink ends before the right column starts.
        if (!t.Gestapelt) {
            for (std::int32_t y = t.ZeileLinks - Z; y < t.ZeileLinks + 2 * Z; ++y) {
                std::int32_t letzte = -1;
                for (std::int32_t x = 0; x < t.RechteSpalte; ++x)
                    if (LiesPixel(x, y) != Weiss) letzte = x;
                EXPECT_LT(letzte, t.RechteSpalte - grafik::Zeichenbreite / 2) << "row " << y;
            }
        }
        // Nothing in the band is cut off at the right edge: the last columns stay white.
        EXPECT_EQ(Tinte(Breite - 2, 0, Breite, t.BildOben), 0) << "ink at the right edge of the band";
        // The key help at the bottom: its last line ends on the screen.
        for (const std::string& zeile : t.Tastenhilfe) EXPECT_LE(grafik::TextBreite(zeile), Breite) << zeile;
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (const char* groesse = std::getenv("ANALEMMA_BILDSCHIRM")) std::sscanf(groesse, "%dx%d", &Breite, &Hoehe);
    bool auflisten = false;
    for (int i = 1; i < argc; ++i) auflisten = auflisten || std::string(argv[i]) == "--gtest_list_tests";
    if (!auflisten) grafik::StarteTestanwendung(Breite, Hoehe);
    return RUN_ALL_TESTS();
}
