// The planner's screen on one screen size, given by ANALEMMA_BILDSCHIRM (BREITExHOEHE): the room
// picture of the default arrangement and a few days, and where every line of the band stands.
// CTest runs it once for each screen size a person may have.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/Welt.h"
#include "graphics/test/Testhilfe.h"
#include "outputs/Zimmerbild.h"
#include "planner/Dialog.h"
#include "planner/Messung.h"
#include "planner/Zustand.h"
#include "room/Testhilfen.h"

using namespace raum;
using namespace ausgaben;
using namespace planer;
using grafik::LiesPixel;
using grafik::TFarbe;

namespace {

// The planner of the main window and the window's drawing context, as the tests read them.
planer::TPlaner& P() { return planer::Planer(); }
grafik::TZeichenkontext& K() { return grafik::Kontext(); }

std::int32_t Breite = 1280, Hoehe = 1024, Dpi = 96;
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
    // The default arrangement in the given mode and zone, its room picture and six days;
    // mitSchatten puts a reveal and a balcony before the window, which the band names in a line of
    // its own; draussen adds side walls, a house opposite and a horizon profile to that line.
    static void Zeichne(bool aufsFenster, bool mitSchatten = false, const char* zeitzone = "Europe/Berlin",
                        bool draussen = false) {
        Voreinstellung(P());
        P().Antworten[TParam::Zeitzone] = zeitzone;
        P().Anordnung = Vorgabezimmer(aufsFenster, {20, 6, 2027});   // summer: the clock line is at its longest
        P().Anordnung.Zeitzone = zeitzone;
        if (mitSchatten) {
            P().Antworten[TParam::Laibung] = "0,35";
            P().Antworten[TParam::VordachTiefe] = "1,25";
            P().Antworten[TParam::VordachAbstand] = "0,45";
            P().Anordnung.Laibung = 0.35L;
            P().Anordnung.VordachTiefe = 1.25L;
            P().Anordnung.VordachAbstand = 0.45L;
        }
        if (draussen) {
            P().Anordnung.SeitenwandLinks = 1.2L;
            P().Anordnung.SeitenwandRechts = 0.85L;
            P().Anordnung.GegenueberAbstand = 16.5L;
            P().Anordnung.GegenueberHoehe = 12.25L;
            P().Anordnung.Horizont = std::make_shared<const THorizont>(
                THorizont{{-1.4L, 0.0L}, {-0.8L, 0.29L}, {-0.3L, 0.05L}, {0.0L, 0.0L}});
            P().Anordnung.Horizontdatei = "/home/lehrerin/Planung/Horizont vom Schulhof.txt";
        }
        ZeichneAnordnung(P());
        for (int i = 0; i < 6; ++i) SchrittZeichnen(P());
    }
};

TEST_F(Bildschirm, BildGanzImFensterUndDreiZuZwei) {
    for (bool aufsFenster : {true, false}) {
        SCOPED_TRACE(aufsFenster ? "window mode" : "floor mode");
        Zeichne(aufsFenster);
        const TTafel& t = P().Bild.Tafel;
        EXPECT_GE(t.BildLinks, 0);
        EXPECT_LE(t.BildRechts, Breite - 1);
        EXPECT_GE(t.BildOben, 0);
        EXPECT_EQ(t.BildUnten, Hoehe - 1);
        // 36 : 24 within the rounding of one pixel.
        const long double seiten = static_cast<long double>(t.BildRechts - t.BildLinks) / (t.BildUnten - t.BildOben);
        EXPECT_NEAR(static_cast<double>(seiten), 1.5, 1.5 / (t.BildUnten - t.BildOben) + 1e-9);
        if (Breite == 1280 && Hoehe == 1024 && Dpi == 96) {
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
    // With everything before the window its line is the longest the band has.
    struct Fall { bool aufsFenster, mitSchatten; const char* zeitzone; bool draussen = false; };
    for (const Fall& f : {Fall{true, false, "Europe/Berlin"}, Fall{false, false, "Europe/Berlin"},
                          Fall{true, true, "Europe/Berlin"}, Fall{false, true, "Europe/Berlin"},
                          Fall{true, false, "America/New_York"}, Fall{false, true, "Asia/Kathmandu"},
                          Fall{true, true, "Europe/Berlin", true}, Fall{false, true, "America/New_York", true}}) {
        const bool aufsFenster = f.aufsFenster, mitSchatten = f.mitSchatten;
        SCOPED_TRACE(std::string(aufsFenster ? "window mode, " : "floor mode, ") + f.zeitzone +
                     (mitSchatten ? ", shaded" : "") + (f.draussen ? ", walls, house and horizon" : ""));
        Zeichne(aufsFenster, mitSchatten, f.zeitzone, f.draussen);
        const TTafel& t = P().Bild.Tafel;
        const std::int32_t Z = K().Zeilenhoehe;
        // Every text line of the band ends above the picture's top line.
        EXPECT_LT(t.ZeileMeldung + (t.Meldungszeilen - 1) * Z, t.BildOben);
        EXPECT_GT(t.ZeileLinks - Z, -1);
        // Ink of the band only in the rows and columns of its lines: in each line's row band, the
        // ink ends where the longest text there ends, within the window.
        std::vector<std::int32_t> zeilen = {t.ZeileDatum, t.ZeileModus};
        for (std::int32_t i = 0; i < t.ZeilenLinks; ++i) zeilen.push_back(t.ZeileLinks + i * Z);
        EXPECT_EQ(t.MitSchatten, mitSchatten);
        // Side by side three lines on the left and the right column's own; one above the other
        // more where a line is broken to the screen's width.
        EXPECT_GE(t.ZeilenLinks, 3);
        EXPECT_GE(t.ZeilenRechts, mitSchatten ? 3 : 2);
        if (t.Gestapelt) {
            for (std::int32_t i = 0; i < t.ZeilenRechts; ++i) zeilen.push_back(t.ZeileRechts + i * Z);
        } else if (mitSchatten) {
            // The third line of the right column stands beside the left column's third.
            EXPECT_GT(Tinte(t.RechteSpalte, t.ZeileRechts + Z + 1, Breite, t.ZeileRechts + 2 * Z), 0);
        }
        // Behind the date the band says what shades the day drawn last, and nothing on a day in
        // the Sun (15 July: at 13.30 the day's point on the pane lies 67 cm below its top, and
        // the line towards the Sun, 57 degrees up and 39 degrees off the axis, rises 69 cm within
        // the reveal's 35 cm: it leaves through the reveal before it reaches the balcony; the
        // floor's mark at 10.00 lies 1.58 m below the top, and the balcony shades it).
        const std::int32_t hinterDatum = 14 * K().Zeichenbreite;
        EXPECT_EQ(Tinte(hinterDatum, t.ZeileDatum - Z + 1, Breite, t.ZeileDatum) > 0,
                  P().Reihe.Tag.Schatten != TSchatten::Keiner);
        if (mitSchatten && !f.draussen) {
            EXPECT_EQ(P().Reihe.Tag.Schatten, aufsFenster ? TSchatten::Laibung : TSchatten::Vordach);
        }
        // Every line below the band's last line of text (the message's last, where there is one) is
        // free of ink down to the picture.
        const std::int32_t letzte = P().Meldung.Dauermeldung.empty() ? t.ZeileMeldung : t.ZeileMeldung + (t.Meldungszeilen - 1) * Z;
        EXPECT_EQ(Tinte(0, letzte + 1, Breite, t.BildOben - 1), 0) << P().Meldung.Dauermeldung;
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            for (std::size_t j = i + 1; j < zeilen.size(); ++j) EXPECT_NE(zeilen[i], zeilen[j]);
        // Side by side: the left column's ink ends before the right column starts.
        if (!t.Gestapelt) {
            for (std::int32_t y = t.ZeileLinks - Z; y < t.ZeileLinks + 2 * Z; ++y) {
                std::int32_t letzte = -1;
                for (std::int32_t x = 0; x < t.RechteSpalte; ++x)
                    if (LiesPixel(x, y) != Weiss) letzte = x;
                EXPECT_LT(letzte, t.RechteSpalte - K().Zeichenbreite / 2) << "row " << y;
            }
        }
        // Nothing in the band is cut off at the right edge: the last columns stay white.
        EXPECT_EQ(Tinte(Breite - 2, 0, Breite, t.BildOben), 0) << "ink at the right edge of the band";
        // The key help at the bottom: its last line ends on the screen; "l" is named once there is
        // something to change with it.
        std::string hilfe;
        for (const std::string& zeile : t.Tastenhilfe) {
            EXPECT_LE(grafik::TextBreite(zeile), Breite) << zeile;
            hilfe += zeile;
        }
        EXPECT_EQ(hilfe.find("\"l\": Laibung und Vordach") != std::string::npos, mitSchatten && !f.draussen) << hilfe;
        EXPECT_EQ(hilfe.find("\"l\": was vor dem Fenster steht") != std::string::npos, f.draussen) << hilfe;
        // The line of what stands before the window keeps its measures on a screen of 1280 pixels
        // at 96 DPI and more; on the smallest, 1024 x 768 at 192 DPI (as 512 x 384), only the
        // fewest words leave the picture room for the key help.
        if (f.draussen && Dpi == 96 && Breite >= 1280) {
            EXPECT_NE(t.Schattenform, TZeilenform::Knapp);
        }
        if (f.draussen && Dpi == 192 && Breite == 1024) {
            EXPECT_EQ(t.Schattenform, TZeilenform::Knapp);
        }
        if (!f.draussen) {
            EXPECT_EQ(t.Schattenform, TZeilenform::Lang);
        }
    }
}

TEST_F(Bildschirm, TextPunkteUndStifteWachsenMitDerDichte) {
    // On a screen of 192 DPI every size is twice that at 96 DPI, so that it is as large to the eye:
    // the text of the band ("Courier" 12: "T" 18 pixels high at 96 DPI), the dots of the days, the
    // window's outline.
    Zeichne(true);
    // One day's dot alone: in a small frame the next days' dots touch it.
    ZeichneAnordnung(P());
    SchrittZeichnen(P());
    const long double massstab = Dpi / 96.0L;
    EXPECT_EQ(grafik::Massstab(), massstab);
    EXPECT_GE(K().Zeilenhoehe, static_cast<std::int32_t>(18 * massstab * 0.9L));
    EXPECT_LE(K().Zeilenhoehe, static_cast<std::int32_t>(18 * massstab * 1.1L) + 1);
    EXPECT_EQ(grafik::Skaliert(2), static_cast<std::int32_t>(2 * massstab));
    // A day's dot, bright red: its width in pixels along its row.
    const TMesstag& tag = P().Reihe.Tag;
    ASSERT_TRUE(tag.Gefunden);
    const std::int32_t x = grafik::PixelX(tag.FilmX), y = grafik::PixelY(tag.FilmY);
    std::int32_t breite = 0;
    for (std::int32_t dx = -10; dx <= 10; ++dx) breite += LiesPixel(x + dx, y) == grafik::RGBFarbe(252, 40, 40);
    EXPECT_GE(breite, static_cast<std::int32_t>(3 * massstab));
    EXPECT_LE(breite, static_cast<std::int32_t>(4 * massstab) + 1);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (const char* groesse = std::getenv("ANALEMMA_BILDSCHIRM")) std::sscanf(groesse, "%dx%d@%d", &Breite, &Hoehe, &Dpi);
    bool auflisten = false;
    for (int i = 1; i < argc; ++i) auflisten = auflisten || std::string(argv[i]) == "--gtest_list_tests";
    if (!auflisten) grafik::StarteTestanwendung(Breite, Hoehe, Dpi);
    return RUN_ALL_TESTS();
}
