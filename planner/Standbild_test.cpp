// The picture of analemma-tabelle --bild against the planner's own: the real planner is driven
// headless through its dialogue and keys and saves its picture with 's'; the table tool draws
// the same answers without a screen; the two files must agree pixel for pixel. The screen size
// comes from ANALEMMA_TESTGROESSE ("1366x768"; 1280x1024 when unset).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "graphics/FensterGraf.h"
#include "graphics/test/TestBmp.h"
#include "graphics/test/Testhilfe.h"
#include "planner/Messung.h"
#include "planner/Zustand.h"
#include "room/Testhilfen.h"
#include "table/TestLauf.h"

using namespace raum;
using namespace tabelle;
using namespace planer;
using grafik::LiesBilddatei;
using grafik::LiesTestBmp;
using grafik::OffeneAntworten;
using grafik::PlaneAntworten;
using grafik::TippeZeichen;
using grafik::TTestbild;
using grafik::WarteBis;

namespace {

// The planner of the main window and the window's drawing context, as the tests read them.
planer::TPlaner& P() { return planer::Planer(); }
grafik::TZeichenkontext& K() { return grafik::Kontext(); }

namespace fs = std::filesystem;

std::int32_t Breite = 1280, Hoehe = 1024;

class Standbild : public ::testing::Test {
  public:
    static void SetUpTestSuite() {
        if (const char* groesse = std::getenv("ANALEMMA_TESTGROESSE")) {
            const std::string g = groesse;
            Breite = std::stoi(g.substr(0, g.find('x')));
            Hoehe = std::stoi(g.substr(g.find('x') + 1));
        }
        ordner = fs::temp_directory_path() / ("analemma-standbild-" + std::to_string(::getpid()));
        fs::create_directories(ordner);
        fs::current_path(ordner);
        // The answers the planner remembers go to this folder, not to the user's configuration.
        setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
        grafik::StarteTestanwendung(Breite, Hoehe);
        grafik::Programmstart();
        PlanerStart();
    }
    static void TearDownTestSuite() {
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(ordner);
    }
    static fs::path ordner;
};
fs::path Standbild::ordner;

std::set<fs::path> Bilder() {
    std::set<fs::path> bilder;
    for (const auto& e : fs::directory_iterator(Standbild::ordner)) bilder.insert(e.path());
    return bilder;
}

// The planner: answers the prompts (the first input, or after Esc when neu), draws schritte days
// with one key each and saves the picture with 's'. Returns the file it wrote.
fs::path PlanerBild(const std::vector<std::string>& antworten, bool neu, int schritte) {
    PlaneAntworten(antworten);
    if (neu) TippeZeichen(27);
    EXPECT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && K().EingabeFertig && !P().Abgebrochen; }, 20000));
    EXPECT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    // After Esc the new series' first day is drawn at once, in the tick of the input.
    for (int tag = neu ? 1 : 0; tag < schritte; ++tag) {
        TippeZeichen('x');
        EXPECT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 5000));
    }
    const std::set<fs::path> vorher = Bilder();
    TippeZeichen('s');
    EXPECT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 5000));
    for (const fs::path& p : Bilder())
        if (!vorher.count(p)) return p;
    ADD_FAILURE() << "the planner saved no picture";
    return {};
}

// The table tool's picture for the same answers, at the test's screen size.
TTestbild Werkzeugbild(std::vector<std::string> optionen, const std::string& datei) {
    optionen.insert(optionen.end(), {"--bild", datei, "--groesse", std::to_string(Breite) + "x" + std::to_string(Hoehe)});
    const TLauf lauf = Fuehre(Tabellenprogramm(), Standbild::ordner, optionen, "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "");
    const fs::path pfad = Standbild::ordner / datei;
    TTestbild bild = pfad.extension() == ".png" ? LiesBilddatei(pfad) : LiesTestBmp(pfad);
    fs::remove(pfad);
    return bild;
}

::testing::AssertionResult Gleich(const TTestbild& planer, const TTestbild& werkzeug) {
    if (!planer.Gelesen || !werkzeug.Gelesen) return ::testing::AssertionFailure() << "a picture was not read";
    if (planer.Breite != werkzeug.Breite || planer.Hoehe != werkzeug.Hoehe)
        return ::testing::AssertionFailure() << "planner " << planer.Breite << "x" << planer.Hoehe << ", tool "
                                             << werkzeug.Breite << "x" << werkzeug.Hoehe;
    std::size_t anders = 0;
    std::int32_t ersteX = -1, ersteY = -1;
    for (std::int32_t y = 0; y < planer.Hoehe; ++y)
        for (std::int32_t x = 0; x < planer.Breite; ++x)
            if (planer(x, y) != werkzeug(x, y) && anders++ == 0) ersteX = x, ersteY = y;
    if (anders == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << anders << " pixels differ, the first at (" << ersteX << ", " << ersteY << ")";
}

TEST_F(Standbild, GleichDemBildDesPlaners) {
    ASSERT_EQ(Bilder().size(), 0u);
    {
        SCOPED_TRACE("window mode with rays and the Sun, every value typed");
        const fs::path planer = PlanerBild({"47,37", "8.54", "4.2", "2.6", "5.0", "12.5", "1.6", "1.4", "1.1", "0.8",
                                            "f", "1.3", "0.25", "1.05", "3", "2", "2027", "12.15", "9", "j", "j", "24"},
                                           false, 5);
        const TTestbild werkzeug = Werkzeugbild(
            {"--geo-breite", "47,37", "--geo-laenge", "8.54", "--zimmer-breite", "4.2", "--zimmer-hoehe", "2.6",
             "--zimmer-tiefe", "5.0", "--abweichung", "12.5", "--fenster-breite", "1.6", "--fenster-hoehe", "1.4",
             "--fenster-links", "1.1", "--fenster-unten", "0.8", "--projektion", "f", "--zentrum-abstand", "1.3",
             "--zentrum-rechts", "0.25", "--zentrum-hoehe", "1.05", "--start", "3.2.2027", "--uhrzeit", "12.15",
             "--intervall", "9", "--strahlen", "j", "--sonne", "j", "--brennweite", "24", "--schritte", "5"},
            "fenster.bmp");
        EXPECT_TRUE(Gleich(LiesTestBmp(planer), werkzeug));
    }
    const std::vector<std::string> raum = {"--geo-breite", "47,37", "--geo-laenge", "8.54", "--zimmer-breite", "4.2",
                                           "--zimmer-hoehe", "2.6", "--zimmer-tiefe", "5.0", "--abweichung", "12.5",
                                           "--fenster-breite", "1.6", "--fenster-hoehe", "1.4", "--fenster-links", "1.1",
                                           "--fenster-unten", "0.8"};
    {
        SCOPED_TRACE("floor mode, rays without the Sun, the whole series (the first year's 6 days, every 61) by default");
        const fs::path planer =
            PlanerBild({"b", "0.4", "0,35", "15", "11", "2026", "10.45", "61", "j", "n", "35"}, true, 6);
        std::vector<std::string> optionen = raum;
        optionen.insert(optionen.end(), {"--projektion", "b", "--zentrum-rechts", "0.4", "--zentrum-hoehe", "0,35",
                                         "--start", "15.11.2026", "--uhrzeit", "10.45", "--intervall", "61",
                                         "--sonne", "n", "--brennweite", "35"});
        EXPECT_TRUE(Gleich(LiesTestBmp(planer), Werkzeugbild(optionen, "boden.bmp")));
    }
    {
        SCOPED_TRACE("window mode without rays, as PNG");
        const fs::path planer =
            PlanerBild({"f", "\n", "\n", "\n", "21", "6", "2027", "\n", "4", "n", "\n", "\n"}, true, 3);
        std::vector<std::string> optionen = raum;
        optionen.insert(optionen.end(), {"--zentrum-abstand", "1.3", "--zentrum-rechts", "0.25", "--zentrum-hoehe",
                                         "1.05", "--start", "21.6.2027", "--uhrzeit", "12.15", "--intervall", "4",
                                         "--strahlen", "n", "--sonne", "j", "--brennweite", "35", "--schritte", "3"});
        EXPECT_TRUE(Gleich(LiesTestBmp(planer), Werkzeugbild(optionen, "fenster.png")));
    }
}

TEST_F(Standbild, LichtAnDenWaendenWoDieKameraEsSieht) {
    // Munich, the room axis 37 deg west of south, 9.00 CET in floor mode: in winter the light
    // falls on the right wall. At 1280 x 1024 the film's frame spans the width and ends on the last
    // row (170 to 1023); each day with a surface is a black dot where the pinhole (30 mm, 3.5 m
    // before the back wall of the 7 m room) sees the point the table gives for it.
    const std::vector<std::string> optionen = {"--geo-breite", "48.14", "--geo-laenge", "11.58", "--abweichung", "37",
                                               "--projektion", "b", "--zimmer-breite", "3", "--fenster-links", "0.9",
                                               "--uhrzeit", "9.00", "--start", "1.10.2030", "--intervall", "4",
                                               "--tage", "40", "--strahlen", "n"};
    std::vector<std::string> bild = optionen;
    bild.insert(bild.end(), {"--bild", "wand.bmp", "--groesse", "1280x1024"});
    const TLauf zeichnen = Fuehre(Tabellenprogramm(), Standbild::ordner, bild, "env -u DISPLAY -u WAYLAND_DISPLAY");
    ASSERT_EQ(zeichnen.status, 0) << zeichnen.fehler;
    const TTestbild b = LiesTestBmp(Standbild::ordner / "wand.bmp");
    ASSERT_TRUE(b.Gelesen);
    const TLauf tabelle = Fuehre(Tabellenprogramm(), Standbild::ordner, optionen);
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    std::istringstream zeilen(tabelle.aus);
    std::string zeile;
    std::getline(zeilen, zeile);
    int wand = 0, boden = 0;
    while (std::getline(zeilen, zeile)) {
        const std::vector<std::string> z = Teile(zeile, ';');
        if (z[12] == "-") continue;
        SCOPED_TRACE(zeile);
        (z[12] == "Boden" ? boden : wand)++;
        // The point in the room frame: window wall x = 10.5, the window's left edge y = 0.6, floor
        // z = -1.435.
        const long double x = 10.5L - Zahl(z[14]) / 100.0L, y = 0.6L - Zahl(z[13]) / 100.0L,
                          hoch = -1.435L + Zahl(z[15]) / 100.0L;
        const long double fx = -0.030L * y / x, fy = 0.030L * hoch / x;
        const long double spalte = (fx + 0.018L) * 1279.0L / 0.036L, reihe = (0.012L - fy) * (1023.0L - 170.0L) / 0.024L + 170.0L;
        const auto px = static_cast<std::int32_t>(std::nearbyint(spalte)), py = static_cast<std::int32_t>(std::nearbyint(reihe));
        ASSERT_TRUE(px >= 0 && px < 1280 && py >= 170 && py < 1024);
        EXPECT_EQ(b(px, py), 0u) << px << " " << py;
    }
    EXPECT_GT(wand, 10);
    EXPECT_GT(boden, 0);
}

TEST_F(Standbild, MitLaibungUndVordachGleichDemBildDesPlaners) {
    // "l" in the planner with the arrangement the other test left (two days drawn: the first, and
    // the one "s" stepped to): the band names the reveal and the balcony, the key help names "l",
    // the two days are drawn again under the new shade, the days the balcony shades have no dot;
    // the tool draws the same.
    const fs::path planer = PlanerBild({"f", "\n", "0,8", "0,2", "1", "3", "2027", "\n", "4", "j", "\n", "\n"}, true, 1);
    ASSERT_FALSE(planer.empty());
    PlaneAntworten({"0,3", "1.1", "0,15"});
    TippeZeichen('l');
    ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && !P().Abgebrochen; }, 20000));
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    EXPECT_EQ(P().Reihe.Tag.Nummer, 2);
    for (int tag = 1; tag < 8; ++tag) {
        TippeZeichen('x');
        ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 5000));
    }
    const std::set<fs::path> vorher = Bilder();
    TippeZeichen('s');
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 5000));
    fs::path neu;
    for (const fs::path& p : Bilder())
        if (!vorher.count(p)) neu = p;
    ASSERT_FALSE(neu.empty());
    const std::vector<std::string> optionen = {
        "--geo-breite", "47,37", "--geo-laenge", "8.54", "--zimmer-breite", "4.2", "--zimmer-hoehe", "2.6",
        "--zimmer-tiefe", "5.0", "--abweichung", "12.5", "--fenster-breite", "1.6", "--fenster-hoehe", "1.4",
        "--fenster-links", "1.1", "--fenster-unten", "0.8", "--zentrum-abstand", "1.3", "--zentrum-rechts", "0.8",
        "--zentrum-hoehe", "0.2", "--start", "1.3.2027", "--uhrzeit", "12.15", "--intervall", "4", "--strahlen", "j",
        "--sonne", "n", "--brennweite", "35", "--laibung", "0.3", "--vordach-tiefe", "1.1", "--vordach-abstand", "0.15",
        "--schritte", "9"};
    EXPECT_TRUE(Gleich(LiesTestBmp(neu), Werkzeugbild(optionen, "schatten.bmp")));
    // Days on the pane, then the balcony's shade: the day drawn last is shaded.
    EXPECT_EQ(P().Reihe.Tag.Schatten, TSchatten::Vordach);
}

}  // namespace
