// The picture of analemma-tabelle --bild against the planner's own: the real planner is driven
// headless through its dialogue and keys and saves its picture with 's'; the table tool draws
// the same answers without a screen; the two files must agree pixel for pixel. The screen size
// comes from ANALEMMA_TESTGROESSE ("1366x768"; 1280x1024 when unset).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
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
using grafik::TFarbe;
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

// The pixel of a point of the room frame in a picture of 1280 x 1024 whose film's frame spans the
// width and ends on the last row (170 to 1023), through a pinhole of focal length f at the origin.
std::pair<std::int32_t, std::int32_t> Pixel(long double f, long double x, long double y, long double z) {
    const long double fx = -f * y / x, fy = f * z / x;
    return {static_cast<std::int32_t>(std::nearbyint((fx + 0.018L) * 1279.0L / 0.036L)),
            static_cast<std::int32_t>(std::nearbyint((0.012L - fy) * (1023.0L - 170.0L) / 0.024L + 170.0L))};
}

TEST_F(Standbild, HausHorizontUndSeitenwaendeDurchDieScheibe) {
    // Window mode, no day drawn: on the pane what a person at the centre sees through it, each
    // where the line from the centre to it crosses the pane, worked out here by hand. The default
    // room (7 m deep: the window wall at x = 10.5; 3.08 m wide: the window's left edge at
    // y = 1.54 - 0.86 = 0.68, its right one at -0.52; the floor at z = -1.435, the pane from
    // -1.305 to 0.775), the centre 1 m into the room, 0.6 m right of the window's left edge, 1 m
    // above the floor: (9.5, 0.08, -0.435); a 50 mm lens. Three pixels above and below each edge:
    // the pane's colour on the one side, the thing's own on the other.
    constexpr TFarbe Scheibe = 0xFFC8C8, Haus = 0xBAC8D8, Land = 0xB0CEB8, Wand = 0xC8E2E6;
    std::ofstream(Standbild::ordner / "stufe.txt") << "Azimut;Hoehe\n-90;10\n-11;10\n-11;25\n90;25\n";
    const std::vector<std::string> raum = {"--zentrum-abstand", "1", "--zentrum-rechts", "0.6", "--zentrum-hoehe", "1",
                                           "--brennweite", "50", "--strahlen", "n", "--schritte", "0",
                                           "--start", "1.3.2027", "--groesse", "1280x1024"};
    struct TPunkt { const char* was; long double y, z; TFarbe farbe; };
    struct Fall { const char* was; std::vector<std::string> optionen; std::vector<TPunkt> punkte; };
    // The house's top 7 m above the floor (z = 5.565) at 20 m (x = 30.5): on the pane at
    // z = -0.435 + 6.0 * 1 / 21 = -0.149286, level. The horizon 10 degrees high left of the room's
    // axis (azimuth -11) and 25 degrees right of it, towards the west: at 20 degrees either side
    // (y = 0.08 +- tan 20 = 0.443970, -0.283970) on the pane at z = -0.435 + tan h / cos 20, that is
    // -0.247358 and 0.061234. The left wall 1 m deep behind a reveal of 0.2 m (x = 10.7 to 11.7
    // at y = 0.68): its near edge on the pane at y = 0.08 + 0.6 / 1.2 = 0.58, its far one at
    // 0.08 + 0.6 / 2.2 = 0.352727; between 0.58 and the pane's edge the reveal's depth.
    const Fall faelle[] = {
        {"the house opposite",
         {"--gegenueber-abstand", "20", "--gegenueber-hoehe", "7"},
         {{"above its top, ahead", 0.08L, -0.149286L + 0.03L, Scheibe}, {"below it, ahead", 0.08L, -0.149286L - 0.03L, Haus},
          {"above it, left", 0.5L, -0.149286L + 0.03L, Scheibe}, {"below it, right", -0.4L, -0.149286L - 0.03L, Haus},
          {"far below", 0.2L, -1.2L, Haus}}},
        {"a horizon with a step at the room's axis",
         {"--horizont", "stufe.txt"},
         {{"above the skyline, left", 0.443970L, -0.247358L + 0.03L, Scheibe},
          {"below it, left", 0.443970L, -0.247358L - 0.03L, Land},
          {"above it, right", -0.283970L, 0.061234L + 0.03L, Scheibe},
          {"below it, right", -0.283970L, 0.061234L - 0.03L, Land},
          {"between the heights, left", 0.443970L, 0.0L, Scheibe}}},
        {"a side wall behind a reveal",
         {"--seitenwand-links", "1", "--laibung", "0.2"},
         {{"the reveal's depth", 0.63L, 0.0L, Scheibe}, {"the wall", 0.47L, 0.0L, Wand},
          {"beside its far edge", 0.33L, 0.0L, Scheibe}, {"the right side, no wall", -0.45L, 0.0L, Scheibe}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<std::string> optionen = raum;
        optionen.insert(optionen.end(), f.optionen.begin(), f.optionen.end());
        optionen.insert(optionen.end(), {"--bild", "durchblick.bmp"});
        const TLauf lauf = Fuehre(Tabellenprogramm(), Standbild::ordner, optionen, "env -u DISPLAY -u WAYLAND_DISPLAY");
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const TTestbild b = LiesTestBmp(Standbild::ordner / "durchblick.bmp");
        ASSERT_TRUE(b.Gelesen);
        for (const TPunkt& p : f.punkte) {
            SCOPED_TRACE(p.was);
            const auto [spalte, reihe] = Pixel(0.050L, 10.5L, p.y, p.z);
            EXPECT_EQ(b(spalte, reihe), p.farbe) << spalte << " " << reihe << " " << std::hex << b(spalte, reihe);
        }
    }
}

TEST_F(Standbild, DieTageHinterDemHorizontLiegenAufSeinemLand) {
    // At noon the figure on the pane reaches from the land below the skyline into the sky above it,
    // on both sides of the step of the profile (10 degrees east of azimuth -5, 25 degrees west of
    // it). Every day whose point lies on the pane: one the table says the
    // horizon hides lies on the land's colour in the picture drawn without days, one whose Sun is
    // seen on the pane's; but for those within 3 cm of the skyline (its line, and the rounding to
    // pixels), worked out from the day's azimuth and altitude: straight above or below a day's
    // point on the pane lies the skyline at its azimuth, D (tan h - tan H) / cos r away, and the
    // step's upright line D (tan r - tan 6 degrees) beside it (r from the room's axis at -11).
    constexpr TFarbe Scheibe = 0xFFC8C8, Land = 0xB0CEB8;
    std::ofstream(Standbild::ordner / "mittag.txt") << "Azimut;Hoehe\n-90;10\n-5;10\n-5;25\n90;25\n";
    const std::vector<std::string> optionen = {"--zentrum-abstand", "1", "--zentrum-rechts", "0.6", "--zentrum-hoehe", "1",
                                               "--brennweite", "50", "--strahlen", "n", "--start", "1.1.2027",
                                               "--intervall", "7", "--uhrzeit", "12.00", "--horizont", "mittag.txt"};
    std::vector<std::string> bild = optionen;
    bild.insert(bild.end(), {"--schritte", "0", "--groesse", "1280x1024", "--bild", "mittag.bmp"});
    const TLauf zeichnen = Fuehre(Tabellenprogramm(), Standbild::ordner, bild, "env -u DISPLAY -u WAYLAND_DISPLAY");
    ASSERT_EQ(zeichnen.status, 0) << zeichnen.fehler;
    const TTestbild b = LiesTestBmp(Standbild::ordner / "mittag.bmp");
    ASSERT_TRUE(b.Gelesen);
    const TLauf tabelle = Fuehre(Tabellenprogramm(), Standbild::ordner, optionen);
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    std::istringstream zeilen(tabelle.aus);
    std::string zeile;
    std::getline(zeilen, zeile);
    int verdeckt = 0, gesehen = 0, links = 0, rechts = 0;
    while (std::getline(zeilen, zeile)) {
        const std::vector<std::string> z = Teile(zeile, ';');
        if (z[5] != "ja") continue;   // Treffer: the point lies on the pane
        SCOPED_TRACE(zeile);
        const long double azimut = Zahl(z[3]), hoehe = Zahl(z[4]);
        const long double grad = std::numbers::pi_v<long double> / 180.0L;
        const long double r = (azimut + 11.0L) * grad, himmel = azimut < -5.0L ? 10.0L : 25.0L;
        if (std::fabs((std::tan(hoehe * grad) - std::tan(himmel * grad)) / std::cos(r)) < 0.03L) continue;
        if (std::fabs(std::tan(r) - std::tan(6.0L * grad)) < 0.03L) continue;   // beside the step's upright line
        const bool hinter = z[16] == "Horizont";
        EXPECT_EQ(hinter, hoehe < himmel);
        // The point on the pane: right of its left edge (y = 0.68), above its lower edge (z = -1.305).
        const auto [spalte, reihe] = Pixel(0.050L, 10.5L, 0.68L - Zahl(z[6]) / 100.0L, -1.305L + Zahl(z[7]) / 100.0L);
        EXPECT_EQ(b(spalte, reihe), hinter ? Land : Scheibe) << spalte << " " << reihe;
        (hinter ? verdeckt : gesehen)++;
        (azimut < -5.0L ? links : rechts)++;
    }
    EXPECT_GT(verdeckt, 5);
    EXPECT_GT(gesehen, 5);
    EXPECT_GT(links, 5);
    EXPECT_GT(rechts, 5);
}

TEST_F(Standbild, MitLaibungUndVordachGleichDemBildDesPlaners) {
    // "l" in the planner with the arrangement the other test left (two days drawn: the first, and
    // the one "s" stepped to): the band names the reveal and the balcony, the key help names "l",
    // the two days are drawn again under the new shade, the days the balcony shades have no dot;
    // the tool draws the same.
    const fs::path planer = PlanerBild({"f", "\n", "0,8", "0,2", "1", "3", "2027", "\n", "4", "j", "\n", "\n"}, true, 1);
    ASSERT_FALSE(planer.empty());
    PlaneAntworten({"0,3", "1.1", "0,15", "\n", "\n", "\n", "\n", "\n"});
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

TEST_F(Standbild, MitSeitenwaendenHausUndHorizontGleichDemBildDesPlaners) {
    // "l" in the planner after a new input in window mode: no reveal or balcony now, side walls, a
    // house opposite and a hill to the south-east from a file named relative to the folder the
    // planner runs in; then days in the morning, some of which the hill or the house take. The
    // tool draws the same picture from the options, the hill and the house on the pane, the band
    // naming them.
    std::ofstream(Standbild::ordner / "huegel.txt") << "Azimut;Hoehe\n-80;0\n-60;12\n-45;16,5\n-20;4\n0;0\n";
    const fs::path erstes =
        PlanerBild({"f", "1", "1,5", "1", "1", "11", "2026", "9.45", "7", "j", "n", "35"}, true, 1);
    ASSERT_FALSE(erstes.empty());
    PlaneAntworten({"0", "0", "\n", "0,2", "0,4", "18", "6,5", "huegel.txt"});
    TippeZeichen('l');
    ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && !P().Abgebrochen; }, 20000));
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    ASSERT_TRUE(P().Szene.MitHorizont);
    for (int tag = 2; tag < 16; ++tag) {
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
    // Of the 16 days drawn when the picture was saved (the key draws the next one after it), the
    // hill and the house take some, and some have their dot.
    std::int32_t huegel = 0, haus = 0, punkte = 0;
    TReihe reihe = Reihenanfang(P().Szene);
    for (int tag = 0; tag < 16; ++tag) {
        NaechsterMesstag(P().Szene, reihe);
        huegel += reihe.Tag.Schatten == TSchatten::Horizont;
        haus += reihe.Tag.Schatten == TSchatten::Gegenueber;
        punkte += reihe.Tag.Gefunden;
    }
    EXPECT_GT(huegel, 0);
    EXPECT_GT(haus, 0);
    EXPECT_GT(punkte, 3);
    const std::vector<std::string> optionen = {
        "--geo-breite", "47,37", "--geo-laenge", "8.54", "--zimmer-breite", "4.2", "--zimmer-hoehe", "2.6",
        "--zimmer-tiefe", "5.0", "--abweichung", "12.5", "--fenster-breite", "1.6", "--fenster-hoehe", "1.4",
        "--fenster-links", "1.1", "--fenster-unten", "0.8", "--zentrum-abstand", "1", "--zentrum-rechts", "1.5",
        "--zentrum-hoehe", "1", "--start", "1.11.2026", "--uhrzeit", "9.45", "--intervall", "7", "--strahlen", "j",
        "--sonne", "n", "--brennweite", "35", "--laibung", "0", "--vordach-tiefe", "0", "--vordach-abstand", "0.15",
        "--seitenwand-links", "0.2", "--seitenwand-rechts", "0.4", "--gegenueber-abstand", "18",
        "--gegenueber-hoehe", "6.5", "--horizont", "huegel.txt", "--schritte", "16"};
    EXPECT_TRUE(Gleich(LiesTestBmp(neu), Werkzeugbild(optionen, "draussen.bmp")));
}

}  // namespace
