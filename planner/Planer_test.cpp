// The whole planner as a user runs it, headless: every prompt answered through the real dialog,
// keys typed into the main window, the picture read back from the window and from a saved file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "astro/Kalender.h"
#include "basis/Plattform.h"
#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/Welt.h"
#include "graphics/test/TestBmp.h"
#include "graphics/test/Testhilfe.h"
#include "planner/Dialog.h"
#include "planner/Messung.h"
#include "planner/Zustand.h"
#include "room/Format.h"
#include "room/Horizont.h"
#include "room/Messtag.h"
#include "room/Parameter.h"
#include "room/Plan.h"
#include "room/Sonnenstrahl.h"
#include "room/Szene.h"

using namespace basis;
using namespace astro;
using namespace raum;
using namespace vorschlag;
using namespace planer;
using grafik::GestellteFragen;
using grafik::GezeigteHinweise;
using grafik::LiesPixel;
using grafik::LiesTestBmp;
using grafik::OffeneAntworten;
using grafik::PixelX;
using grafik::PixelY;
using grafik::PlaneAntworten;
using grafik::TFarbe;
using grafik::TippeZeichen;
using grafik::TTestbild;
using grafik::VerarbeiteEreignisse;
using grafik::WarteBis;

namespace {

// The planner of the main window and the window's drawing context, as the tests read them.
planer::TPlaner& P() { return planer::Planer(); }
grafik::TZeichenkontext& K() { return grafik::Kontext(); }

namespace fs = std::filesystem;

std::string Frage(TParam p) { return Parameter(p).Frage; }

constexpr std::int32_t Breite = 1280, Hoehe = 1024;
constexpr TFarbe Rgb(int r, int g, int b) { return static_cast<TFarbe>(r + 256 * g + 65536 * b); }
constexpr TFarbe Wand = Rgb(255, 255, 210), Boden = Rgb(200, 200, 200), Scheibe = Rgb(200, 200, 255);
constexpr TFarbe Weiss = Rgb(255, 255, 255), Hellrot = Rgb(252, 40, 40), Schwarz = Rgb(0, 0, 0);

// The camera by hand: pinhole at the origin looking along +x, film 36 x 24 mm at the focal length
// f, mapped onto the full window width with its lower edge on the last row.
struct TKamera {
    long double f;
    std::int32_t W = Breite - 1, H = Hoehe - 1;
    std::int32_t oben() const { return static_cast<std::int32_t>(Ganzzahl(Gerundet(H - W * 2.0L / 3.0L))); }
    std::int32_t SpalteFilm(long double fx) const { return static_cast<std::int32_t>(Ganzzahl(Gerundet((fx + 0.018L) * W / 0.036L))); }
    std::int32_t ZeileFilm(long double fy) const {
        return static_cast<std::int32_t>(Ganzzahl(Gerundet((0.012L - fy) * (H - oben()) / 0.024L + oben())));
    }
    std::int32_t Spalte(long double x, long double y) const { return SpalteFilm(-f * y / x); }
    std::int32_t Zeile(long double x, long double z) const { return ZeileFilm(f * z / x); }
};

std::string Farbtext(TFarbe c) {
    return std::to_string(c & 255) + "," + std::to_string((c >> 8) & 255) + "," + std::to_string((c >> 16) & 255);
}

::testing::AssertionResult FarbeBei(std::int32_t x, std::int32_t y, TFarbe soll) {
    const TFarbe ist = LiesPixel(x, y);
    if (ist == soll) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Farbtext(ist) << ", want "
                                         << Farbtext(soll);
}

class Planer : public ::testing::Test {
  public:
    static void SetUpTestSuite() {
        ordner = fs::temp_directory_path() / ("analemma-planer-" + std::to_string(::getpid()));
        fs::create_directories(ordner);
        fs::current_path(ordner);
        // The remembered answers go to this folder, not to the user's configuration.
        setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
        // The program information page, named after this program as the planner looks for it.
        std::ofstream(ordner / "planner_test.txt") << "Analemma-Planer\nTest\nEine Zeile Text.\n";
        grafik::StarteTestanwendung(Breite, Hoehe);
        grafik::Programmstart();
        PlanerStart();
    }
    static void TearDownTestSuite() { fs::remove_all(ordner); }

    // Types one key into the main window and waits until a step has taken it and is done (the
    // whole step, its pause included, runs in one event handler).
    static void Tippe(char zeichen) {
        TippeZeichen(zeichen);
        EXPECT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 5000)) << "key " << zeichen;
    }

    static fs::path ordner;
};
fs::path Planer::ordner;

// The phases of one run of the program, in order; each one's fatal failures end only that phase.
// Ink in the last columns of the window's upper half, when the mode is asked (the page, the
// headings and every hint written by then): -1 before.
std::int64_t TinteAmRand = -1;

void ErsteEingabe() {
    // All 22 prompts, one number answered wrongly first.
    const std::vector<std::string> antworten = {
        "48,5", "11 Grad", "11.0", "4.0", "2.6", "5.5", "5", "1.4", "1.5", "1.0", "0.9",
        "f", "1.0", "0.3", "0.8", " 1", " 3", "2027", "12:00", "7", "n", "n", "28"};
    PlaneAntworten(antworten);
    grafik::BeimFragen([] {
        if (GestellteFragen().size() != 11) return;
        TinteAmRand = 0;
        for (std::int32_t y = 0; y < Hoehe / 2; ++y)
            for (std::int32_t x = Breite - 8; x < Breite; ++x) TinteAmRand += LiesPixel(x, y) != Weiss;
    });
    ASSERT_TRUE(WarteBis([] { return K().EingabeFertig; }, 20000)) << OffeneAntworten() << " answers left";
    grafik::BeimFragen({});
    // No hint beside the questions of the window runs off the screen.
    EXPECT_EQ(TinteAmRand, 0);
    const auto fragen = GestellteFragen();
    TDatum heute;
    Heute(heute.Tag, heute.Monat, heute.Jahr);
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {Frage(TParam::GeoBreite), "52.25"}, {Frage(TParam::GeoLaenge), "9.75"}, {Frage(TParam::GeoLaenge), "11 Grad"},
        {Frage(TParam::ZimmerBreite), "3.08"}, {Frage(TParam::ZimmerHoehe), "2.87"}, {Frage(TParam::ZimmerTiefe), "7.0"},
        {Frage(TParam::Abweichung), "-11.0"}, {Frage(TParam::FensterBreite), "1.2"}, {Frage(TParam::FensterHoehe), "2.08"},
        {Frage(TParam::FensterLinks), "0.86"}, {Frage(TParam::FensterUnten), "0.13"}, {Frage(TParam::Projektion), "f"},
        {Frage(TParam::ZentrumAbstand), "0.785"}, {Frage(TParam::ZentrumRechtsF), "-0.15"}, {Frage(TParam::ZentrumHoeheF), "0.0"},
        {Frage(TParam::Tag), std::to_string(heute.Tag)}, {Frage(TParam::Monat), std::to_string(heute.Monat)},
        {Frage(TParam::Jahr), std::to_string(heute.Jahr)},
        {Frage(TParam::UhrzeitF), "13.30"}, {Frage(TParam::Intervall), "5"}, {Frage(TParam::Strahlen), "j"}, {Frage(TParam::Sonne), "n"},
        {Frage(TParam::Brennweite), "30"}};
    ASSERT_EQ(fragen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fragen[i].first, erwartet[i].first);
        EXPECT_EQ(fragen[i].second, erwartet[i].second);
    }
    // The refused "11 Grad" is asked again with a value that would be taken, not the one refused.
    EXPECT_EQ(grafik::GezeigteHinweise()[2],
              "Bitte eine Zahl eingeben, etwa 9,75. Die geografische L\xE4nge muss zwischen -180 und 180 Grad liegen.");
    EXPECT_EQ(P().Antworten[TParam::UhrzeitF], "12:00");          // a clock time as people write it
    EXPECT_EQ(P().Anordnung.Uhrzeit, 12.00L);
    EXPECT_EQ(P().Antworten[TParam::GeoBreite], "48,5");          // the answer as typed
    EXPECT_EQ(P().Anordnung.GeoBreite, GradZuBogen(48.5L));
    EXPECT_TRUE(P().Einzelschritt);
}

// Room 5.5 deep, 4.0 wide, 2.6 high: window wall x = 8.25, floor z = -1.3, walls y = +-2.0;
// window 1.4 x 1.5 from y = 1.0 to -0.4 and z = -0.4 to 1.1; focal length 28 mm.
const TKamera Kamera{0.028L};

void Zimmerbild() {
    // At points computed here from the room's own corners.
    const TKamera& k = Kamera;
    EXPECT_TRUE(FarbeBei(k.Spalte(8.25L, 0.3L), k.Zeile(8.25L, 0.35L), Scheibe));
    EXPECT_TRUE(FarbeBei(k.Spalte(8.25L, 0.9L), k.Zeile(8.25L, -0.3L), Scheibe));
    EXPECT_TRUE(FarbeBei(k.Spalte(8.25L, -1.2L), k.Zeile(8.25L, 0.5L), Wand));   // window wall beside the pane
    EXPECT_TRUE(FarbeBei(k.Spalte(6.0L, -2.0L), k.Zeile(6.0L, 0.3L), Wand));     // right wall
    EXPECT_TRUE(FarbeBei(k.Spalte(6.0L, 2.0L), k.Zeile(6.0L, -0.5L), Wand));     // left wall
    EXPECT_TRUE(FarbeBei(k.Spalte(5.5L, -1.0L), k.Zeile(5.5L, -1.3L), Boden));
    EXPECT_TRUE(FarbeBei(k.Spalte(7.0L, 1.2L), k.Zeile(7.0L, -1.3L), Boden));
    EXPECT_TRUE(FarbeBei(Breite - 3, 3, Weiss));                                   // the band above
    EXPECT_TRUE(FarbeBei(k.Spalte(7.25L, 0.7L), k.Zeile(7.25L, -0.5L), Schwarz));  // centre 0.8 m up, 0.3 m right
    EXPECT_TRUE(FarbeBei(k.Spalte(7.25L, 0.7L), k.Zeile(7.25L, -1.0L), Schwarz));  // its foot line
}

// Calls of the step procedure while the planner waits.
std::int32_t Aufrufe = 0;

void RuheImEinzelschritt() {
    // Waiting for a key in single-step mode, the planner is not called at all: no timer runs.
    Aufrufe = 0;
    K().SchrittProc = [] {
        ++Aufrufe;
        Messschritt();
    };
    VerarbeiteEreignisse(600);
    EXPECT_LE(Aufrufe, 1);
    K().SchrittProc = Messschritt;
}

// The dots of the six days drawn by SechsTage, for the phases after it.
std::vector<std::pair<std::int32_t, std::int32_t>> Punkte;
const long double Jd0 = JulDatum({1, 3, 2027}, 12.00L);

void SechsTage() {
    // One day per key.
    for (int tag = 1; tag <= 6; ++tag) {
        Planer::Tippe('x');
        ASSERT_EQ(P().Reihe.JD, Jd0 + 7.0L * (tag - 1)) << tag;
    }
    for (int tag = 1; tag <= 6; ++tag) {
        long double x = 0, y = 0;
        bool gefunden = false;
        Sonnenpunkt(P().Szene, Jd0 + 7.0L * (tag - 1), x, y, gefunden);
        ASSERT_TRUE(gefunden) << tag;
        Punkte.emplace_back(PixelX(x), PixelY(y));
        EXPECT_TRUE(FarbeBei(PixelX(x), PixelY(y), Hellrot)) << "day " << tag;
    }
    // The date line holds the last day, 2027 April 5: writing that text again changes nothing.
    const std::int32_t x0 = K().Zeichenbreite, y0 = 5 * K().Zeilenhoehe;
    std::vector<TFarbe> vorher;
    for (std::int32_t y = y0 - K().Zeilenhoehe; y <= y0; ++y)
        for (std::int32_t x = x0; x < x0 + 12 * K().Zeichenbreite; ++x) vorher.push_back(LiesPixel(x, y));
    grafik::TextAus(x0, y0, " 5. 4.2027", K().Blau);
    std::size_t i = 0, verschieden = 0;
    for (std::int32_t y = y0 - K().Zeilenhoehe; y <= y0; ++y)
        for (std::int32_t x = x0; x < x0 + 12 * K().Zeichenbreite; ++x) verschieden += LiesPixel(x, y) != vorher[i++];
    EXPECT_EQ(verschieden, 0u);
    bool blau = false;
    for (TFarbe c : vorher) blau = blau || c == Rgb(0, 0, 160);
    EXPECT_TRUE(blau);
}

void Bildspeichern() {
    // 's' saves the window's picture; the key also draws a day.
    Planer::Tippe('s');
    const fs::path datei = Planer::ordner / "planner_test01.bmp";
    ASSERT_TRUE(fs::exists(datei));
    const TTestbild bild = LiesTestBmp(datei);
    ASSERT_TRUE(bild.Gelesen);
    ASSERT_EQ(bild.Breite, Breite);
    ASSERT_EQ(bild.Hoehe, Hoehe);
    // The key also drew day 7 after the picture was taken: its dot and the date line may differ,
    // and the message line now names the file.
    long double x7, y7;
    bool gefunden7;
    Sonnenpunkt(P().Szene, Jd0 + 7.0L * 6, x7, y7, gefunden7);
    std::size_t abweichend = 0, gleich = 0;
    for (std::int32_t y = 0; y < Hoehe; ++y)
        for (std::int32_t x = 0; x < Breite; ++x) {
            const bool neu = (std::abs(x - PixelX(x7)) <= 3 && std::abs(y - PixelY(y7)) <= 3) ||
                             (y >= 4 * K().Zeilenhoehe && y <= 5 * K().Zeilenhoehe) ||
                             (y >= 6 * K().Zeilenhoehe && y < 7 * K().Zeilenhoehe);
            if (neu) continue;
            (bild(x, y) == LiesPixel(x, y) ? gleich : abweichend)++;
        }
    EXPECT_EQ(abweichend, 0u);
    EXPECT_GT(gleich, static_cast<std::size_t>(Breite) * Hoehe * 9 / 10);
    // The message in the band: writing it again changes nothing.
    const std::int32_t y0 = 7 * K().Zeilenhoehe;
    std::vector<TFarbe> vorher;
    for (std::int32_t y = y0 - K().Zeilenhoehe; y < y0; ++y)
        for (std::int32_t x = 0; x < Breite; ++x) vorher.push_back(LiesPixel(x, y));
    grafik::TextAus(K().Zeichenbreite, y0, "Bild gespeichert: planner_test01.bmp", K().Rot);
    std::size_t i = 0, verschieden = 0, rot = 0;
    for (std::int32_t y = y0 - K().Zeilenhoehe; y < y0; ++y)
        for (std::int32_t x = 0; x < Breite; ++x) {
            verschieden += LiesPixel(x, y) != vorher[i];
            rot += vorher[i++] == Rgb(160, 28, 28);
        }
    EXPECT_EQ(verschieden, 0u);
    EXPECT_GT(rot, 100u);
}

void Brennweite() {
    // '+' takes the next longer focal length: the room and the seven days so far drawn again at
    // once with it, no day more; '-' goes back. Each is remembered.
    const long double tag = P().Reihe.JD;
    for (const auto& [taste, mm] : {std::pair{'+', 35}, std::pair{'-', 28}}) {
        SCOPED_TRACE(taste);
        Planer::Tippe(taste);
        EXPECT_EQ(P().Anordnung.Brennweite, mm * 0.001L);
        EXPECT_EQ(P().Antworten[TParam::Brennweite], std::to_string(mm));
        EXPECT_EQ(P().Reihe.JD, tag);
        EXPECT_EQ(P().Reihe.Tag.Nummer, 7);
        for (int n = 1; n <= 7; ++n) {
            long double x = 0, y = 0;
            bool gefunden = false;
            Sonnenpunkt(P().Szene, Jd0 + 7.0L * (n - 1), x, y, gefunden);
            ASSERT_TRUE(gefunden) << n;
            EXPECT_TRUE(FarbeBei(PixelX(x), PixelY(y), Hellrot)) << "day " << n;
        }
        // The window's lower left corner where a camera of that focal length sees it.
        const TKamera k{mm * 0.001L};
        EXPECT_TRUE(FarbeBei(k.Spalte(8.25L, 0.95L), k.Zeile(8.25L, -0.35L), Scheibe));
        TAntworten gemerkt;
        std::string meldung;
        ASSERT_TRUE(LiesPlan(ZuletztDatei(), gemerkt, meldung)) << meldung;
        EXPECT_EQ(gemerkt[TParam::Brennweite], std::to_string(mm));
    }
    // Keys typed faster than the picture is drawn: each acts in its turn without another key to
    // wake it, 28 -> 35 -> 50 -> 35.
    for (const char taste : {'+', '+', '-'}) TippeZeichen(taste);
    EXPECT_TRUE(WarteBis([] { return K().Tastenpuffer.empty() && P().Anordnung.Brennweite == 35 * 0.001L; }, 3000))
        << P().Anordnung.Brennweite;
    EXPECT_EQ(P().Reihe.Tag.Nummer, 7);
    Planer::Tippe('-');
    EXPECT_EQ(P().Anordnung.Brennweite, 28 * 0.001L);
}

void ZweiteEingabe() {
    // Esc: a second input in floor mode; site, room and window are not asked again.
    PlaneAntworten({"b", "0.5", "0.6", " 1", " 6", "\n", "\n", "\n", "\n", "\n", "\n"});
    const std::size_t schonGefragt = GestellteFragen().size();
    TippeZeichen(27);
    ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && !P().Abgebrochen; }, 20000));
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    const auto alle = GestellteFragen();
    const std::vector zweite(alle.begin() + static_cast<long>(schonGefragt), alle.end());
    ASSERT_EQ(zweite.size(), 11u);
    EXPECT_EQ(zweite[0].first, Frage(TParam::Projektion));
    EXPECT_EQ(zweite[0].second, "f");
    EXPECT_EQ(zweite[1].first, Frage(TParam::ZentrumRechtsB));
    EXPECT_EQ(zweite[1].second, "0.5");   // the floor mode's own default, not the window mode's
    EXPECT_EQ(zweite[6].first, Frage(TParam::UhrzeitF));
    EXPECT_EQ(zweite[6].second, "10.00");
    EXPECT_EQ(zweite[5].second, "2027");   // the year last typed
    EXPECT_FALSE(P().Anordnung.AufsFenster);
    // The first day of the new series is drawn at once, in the same tick.
    EXPECT_EQ(P().Reihe.JD, JulDatum({1, 6, 2027}, 10.00L));
    // The picture was drawn anew: the old dots are gone, the mark sits on the pane at
    // 0.5 m right of the window's left edge and 0.6 m above its lower edge.
    const TKamera& k = Kamera;
    for (const auto& [x, y] : Punkte) EXPECT_NE(LiesPixel(x, y), Hellrot);
    EXPECT_TRUE(FarbeBei(k.Spalte(8.25L, 0.5L), k.Zeile(8.25L, 0.2L), Schwarz));
    EXPECT_TRUE(FarbeBei(k.Spalte(8.25L, 0.3L), k.Zeile(8.25L, 0.8L), Scheibe));
    // No foot line now: behind where it stood the window wall below the pane shows.
    EXPECT_TRUE(FarbeBei(k.Spalte(7.25L, 0.7L), k.Zeile(7.25L, -1.0L), Wand));
    EXPECT_TRUE(P().Einzelschritt);
}

void DauerbetriebUndPause() {
    // Continuous mode, pause, and the key that only ends the pause.
    Planer::Tippe('e');
    EXPECT_FALSE(P().Einzelschritt);
    const long double nachE = P().Reihe.JD;
    ASSERT_TRUE(WarteBis([nachE] { return P().Reihe.JD >= nachE + 3 * 7; }, 3000));   // a day every 100 ms or so
    TippeZeichen('p');
    ASSERT_TRUE(WarteBis([] { return P().Pause; }, 2000));
    const long double pausiert = P().Reihe.JD;
    VerarbeiteEreignisse(300);
    EXPECT_EQ(P().Reihe.JD, pausiert);
    TippeZeichen('s');   // ends the pause and saves nothing
    EXPECT_TRUE(WarteBis([pausiert] { return P().Reihe.JD > pausiert; }, 2000));
    EXPECT_FALSE(fs::exists(Planer::ordner / "planner_test02.bmp"));
    Planer::Tippe('e');
    const long double einzeln = P().Reihe.JD;
    VerarbeiteEreignisse(300);
    EXPECT_EQ(P().Reihe.JD, einzeln);
    EXPECT_TRUE(P().Einzelschritt);
}

void TastenImEinzelschritt() {
    // 'E' is just another key; Esc while paused only ends the pause.
    const long double einzeln = P().Reihe.JD;
    Planer::Tippe('E');
    EXPECT_EQ(P().Reihe.JD, einzeln + 7);   // the interval typed in the first input is still the default
    EXPECT_TRUE(P().Einzelschritt);
    Planer::Tippe('p');   // pauses, and like every command key draws a day first
    EXPECT_TRUE(P().Pause);
    EXPECT_EQ(P().Reihe.JD, einzeln + 14);
    const std::size_t gefragt = GestellteFragen().size();
    Planer::Tippe(27);
    EXPECT_FALSE(P().Pause);
    EXPECT_EQ(GestellteFragen().size(), gefragt);   // no new input, and no day drawn
    EXPECT_EQ(P().Reihe.JD, einzeln + 14);
    PlaneAntworten(std::vector<std::string>(11, "\n"));
    TippeZeichen(27);
    ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && !P().Abgebrochen; }, 20000));
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    EXPECT_EQ(GestellteFragen().size(), gefragt + 11);
    EXPECT_EQ(GestellteFragen()[gefragt].second, "b");   // the mode last chosen is the default
    // The picture numbers go on across inputs.
    Planer::Tippe('s');
    EXPECT_TRUE(fs::exists(Planer::ordner / "planner_test02.bmp"));
}

void Tastenstoss() {
    // Fifty keys at once, faster than any series steps, with a command among them: one step for
    // the burst, the command kept in its place (it saves and steps), and nothing more after.
    const long double vorher = P().Reihe.JD;
    K().Tastenpuffer = std::string(25, 'x') + "s" + std::string(24, 'x');
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 5000));
    VerarbeiteEreignisse(300);
    EXPECT_EQ(P().Reihe.JD, vorher + 2 * 7);
    EXPECT_TRUE(fs::exists(Planer::ordner / "planner_test03.bmp"));
    EXPECT_TRUE(P().Einzelschritt);
}

void LaibungUndVordach() {
    // "l": the reveal and the overhang, asked with the usual prompts; a depth that cannot be meant
    // is asked again with its reason, and the days so far are drawn again under the new scene.
    // Esc in one of these prompts first takes them back: nothing changes, and the planner goes on.
    const std::int32_t tage = P().Reihe.Tag.Nummer;
    const TAnordnung vorher = P().Anordnung;
    PlaneAntworten({"0,4", "\x1b"});
    TippeZeichen('l');
    ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && !P().Abgebrochen; }, 20000));
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    EXPECT_EQ(P().Anordnung.Laibung, vorher.Laibung);
    EXPECT_EQ(P().Antworten[TParam::Laibung], "0");
    EXPECT_EQ(P().Reihe.Tag.Nummer, tage);
    EXPECT_TRUE(K().EingabeFertig);
    const std::size_t gefragt = GestellteFragen().size();
    PlaneAntworten({"-1", "0,3", "1", "0,2", "\n", "\n", "\n", "\n", "\n"});
    TippeZeichen('l');
    ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && !P().Abgebrochen; }, 20000));
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    const auto alle = GestellteFragen();
    const std::vector neu(alle.begin() + static_cast<long>(gefragt), alle.end());
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {Frage(TParam::Laibung), "0"}, {Frage(TParam::Laibung), "-1"}, {Frage(TParam::VordachTiefe), "0"},
        {Frage(TParam::VordachAbstand), "0"}, {Frage(TParam::SeitenwandLinks), "0"},
        {Frage(TParam::SeitenwandRechts), "0"}, {Frage(TParam::GegenueberAbstand), "0"},
        {Frage(TParam::GegenueberHoehe), "0"}, {Frage(TParam::Horizont), ""}};
    ASSERT_EQ(neu.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(neu[i], erwartet[i]);
    }
    EXPECT_EQ(P().Anordnung.Laibung, 0.3L);
    EXPECT_EQ(P().Anordnung.VordachTiefe, 1.0L);
    EXPECT_EQ(P().Anordnung.VordachAbstand, 0.2L);
    EXPECT_TRUE(P().Szene.Oeffnung.Gueltig);
    EXPECT_TRUE(P().Szene.Vordach.Gueltig);
    EXPECT_EQ(P().Reihe.Tag.Nummer, tage);   // the days so far, and no day more
    EXPECT_TRUE(P().Bild.Tafel.MitSchatten);
    EXPECT_EQ(P().Antworten[TParam::Laibung], "0,3");
    // Remembered for the next start like every answer.
    std::ifstream ein(ZuletztDatei());
    const std::string gemerkt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_NE(gemerkt.find("\nLaibung=0,3\n"), std::string::npos) << gemerkt;
    EXPECT_NE(gemerkt.find("\nVordachTiefe=1\n"), std::string::npos);
    EXPECT_NE(gemerkt.find("\nVordachAbstand=0,2\n"), std::string::npos);
}

// The text of a file, "" when there is none.
std::string Inhalt(const fs::path& datei) {
    std::ifstream ein(datei);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// The horizon profile the phases read: a hill to the south-east.
const char* const Huegel = "Azimut;Hoehe\n-80;0\n-60;12\n-45;16,5\n-20;4\n0;0\n";

void VorDemFenster() {
    // "l" asks, after the reveal and the overhang, the side walls, the house opposite and the
    // horizon's file. A house that would stand within the reveal asks its distance again with the
    // reason and an example that lets the height stand (the window is 1.4 m wide: 0.7); a horizon
    // file that is missing or refused is asked again with the reason. The planner's arrangement and
    // scene take them all, the days follow them, and the plan file keeps them.
    std::ofstream(Planer::ordner / "huegel.txt") << Huegel;
    std::ofstream(Planer::ordner / "kaputt.txt") << "Azimut;Hoehe\n-45;hoch\n";
    const std::int32_t tage = P().Reihe.Tag.Nummer;
    const std::size_t gefragt = GestellteFragen().size();
    PlaneAntworten({"\n", "\n", "\n", "\n", "0,8", "0,2", "12", "16", "\n", "fehlt.txt", "kaputt.txt", "huegel.txt"});
    TippeZeichen('l');
    ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && !P().Abgebrochen; }, 20000)) << OffeneAntworten();
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    const auto alle = GestellteFragen();
    const auto hinweise = GezeigteHinweise();
    const std::vector neu(alle.begin() + static_cast<long>(gefragt), alle.end());
    const std::vector neueHinweise(hinweise.begin() + static_cast<long>(gefragt), hinweise.end());
    const std::string ohne = " Ohne Horizont: das Feld leeren.";
    const std::vector<std::tuple<std::string, std::string, std::string>> erwartet = {
        {Frage(TParam::Laibung), "0,3", ""},
        {Frage(TParam::VordachTiefe), "1", ""},
        {Frage(TParam::VordachAbstand), "0,2", ""},
        {Frage(TParam::SeitenwandLinks), "0", ""},
        {Frage(TParam::SeitenwandRechts), "0", ""},
        {Frage(TParam::GegenueberAbstand), "0", ""},
        {Frage(TParam::GegenueberHoehe), "0", ""},
        {Frage(TParam::GegenueberAbstand), "0,2",
         "Das Haus gegen\xFC" "ber steht vor der Wand: sein Abstand von der Scheibe (0,2 m) muss gr\xF6\xDF" "er sein als "
         "die Tiefe der Laibung (0,3 m). Zum Beispiel: 0,7."},
        {Frage(TParam::GegenueberHoehe), "12", ""},
        {Frage(TParam::Horizont), "", ""},
        {Frage(TParam::Horizont), "fehlt.txt", "Die Horizontdatei \"fehlt.txt\" gibt es nicht." + ohne},
        {Frage(TParam::Horizont), "kaputt.txt",
         "Die Horizontdatei \"kaputt.txt\", Zeile 2: \"-45;hoch\" ist keine Zeile Azimut;Hoehe (zwei Zahlen in Grad mit "
         "einem Semikolon dazwischen, etwa -45;12,5)." + ohne},
    };
    ASSERT_EQ(neu.size(), erwartet.size());
    ASSERT_EQ(neueHinweise.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(neu[i].first, std::get<0>(erwartet[i]));
        EXPECT_EQ(neu[i].second, std::get<1>(erwartet[i]));
        EXPECT_EQ(neueHinweise[i], std::get<2>(erwartet[i]));
    }
    const std::string huegel = (Planer::ordner / "huegel.txt").string();
    const TAnordnung& a = P().Anordnung;
    EXPECT_EQ(a.SeitenwandLinks, 0.0L);
    EXPECT_EQ(a.SeitenwandRechts, 0.8L);
    EXPECT_EQ(a.GegenueberAbstand, 16.0L);
    EXPECT_EQ(a.GegenueberHoehe, 12.0L);
    ASSERT_NE(a.Horizont, nullptr);
    EXPECT_EQ(a.Horizont->size(), 5u);
    EXPECT_EQ(a.Horizontdatei, huegel);
    EXPECT_EQ(P().Antworten[TParam::Horizont], huegel);   // absolute: it names the file wherever the planner starts
    EXPECT_TRUE(!P().Szene.SeitenwandLinks.Gueltig && P().Szene.SeitenwandRechts.Gueltig);
    EXPECT_TRUE(P().Szene.MitGegenueber);
    EXPECT_TRUE(P().Szene.MitHorizont);
    EXPECT_EQ(P().Reihe.Tag.Nummer, tage);   // the days so far, and no day more
    EXPECT_TRUE(P().Bild.Tafel.MitSchatten);
    std::string hilfe;
    for (const std::string& zeile : P().Bild.Tafel.Tastenhilfe) hilfe += zeile;
    EXPECT_NE(hilfe.find("\"l\": was vor dem Fenster steht"), std::string::npos) << hilfe;
    // The days follow what stands before the window: the series of a scene built here from the
    // answers and the file's text, day by day the same shade as the planner's, a year long; the
    // house takes days of it (the reveal and the balcony the others the Sun does not reach).
    TAnordnung b = P().Anordnung;
    b.Horizont = nullptr;
    TAblehnung ablehnung;
    ASSERT_TRUE(Umwandeln(P().Antworten, b, ablehnung)) << ablehnung.Grund;
    THorizont profil;
    std::string meldung;
    ASSERT_TRUE(LiesHorizont(Huegel, "Der Horizont", profil, meldung)) << meldung;
    b.Horizont = std::make_shared<const THorizont>(profil);
    const TSzene selbst = SzeneAufbauen(b);
    TReihe planer = Reihenanfang(P().Szene), hier = Reihenanfang(selbst);
    std::int32_t haus = 0;
    for (int tag = 0; tag < 53; ++tag) {
        NaechsterMesstag(P().Szene, planer);
        NaechsterMesstag(selbst, hier);
        ASSERT_EQ(planer.Tag.Schatten, hier.Tag.Schatten) << tag;
        haus += hier.Tag.Schatten == TSchatten::Gegenueber;
    }
    EXPECT_GT(haus, 10);
    // Remembered for the next start like every answer.
    TAntworten gemerkt;
    ASSERT_TRUE(LiesPlan(ZuletztDatei(), gemerkt, meldung)) << meldung;
    EXPECT_EQ(gemerkt[TParam::SeitenwandLinks], "0");
    EXPECT_EQ(gemerkt[TParam::SeitenwandRechts], "0,8");
    EXPECT_EQ(gemerkt[TParam::GegenueberAbstand], "16");
    EXPECT_EQ(gemerkt[TParam::GegenueberHoehe], "12");
    EXPECT_EQ(gemerkt[TParam::Horizont], huegel);

    // Esc in the fifth prompt takes them all back, the left wall typed in the fourth too.
    PlaneAntworten({"\n", "\n", "\n", "0,5", "\x1b"});
    TippeZeichen('l');
    ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && !P().Abgebrochen; }, 20000));
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    EXPECT_EQ(P().Anordnung.SeitenwandLinks, 0.0L);
    EXPECT_EQ(P().Antworten[TParam::SeitenwandLinks], "0");
    EXPECT_EQ(P().Anordnung.SeitenwandRechts, 0.8L);
    EXPECT_NE(P().Anordnung.Horizont, nullptr);
    EXPECT_NE(Inhalt(ZuletztDatei()).find("\nSeitenwandLinks=0\n"), std::string::npos);
}

// The Kennung line of the remembered answers, "" for none.
std::string GemerkteKennung() {
    std::ifstream ein(ZuletztDatei());
    for (std::string zeile; std::getline(ein, zeile);)
        if (zeile.rfind("Kennung=", 0) == 0) return zeile.substr(8);
    return "";
}

void Neustart() {
    // The answers of the first input were remembered: a new start offers them, mode and all, and
    // keeps the plan's identity, made when the file was first written.
    ASSERT_TRUE(fs::exists(ZuletztDatei()));
    const std::string kennung = GemerkteKennung();
    EXPECT_TRUE(IstKennung(kennung)) << kennung;
    EXPECT_EQ(ZuletztDatei(), (Planer::ordner / "analemma" / "zuletzt.ini").string());
    const std::size_t gefragt = GestellteFragen().size();
    grafik::Programmstart();
    PlanerStart({ZuletztDatei()});
    PlaneAntworten(std::vector<std::string>(21, "\n"));   // floor mode asks one question less
    ASSERT_TRUE(WarteBis([] { return K().EingabeFertig; }, 20000)) << OffeneAntworten() << " answers left";
    const auto alle = GestellteFragen();
    const std::vector neu(alle.begin() + static_cast<long>(gefragt), alle.end());
    ASSERT_EQ(neu.size(), 21u);
    EXPECT_EQ(neu[0].second, "48,5");
    EXPECT_EQ(neu[1].second, "11.0");
    EXPECT_EQ(neu[10].second, "b");      // the mode of the last input
    EXPECT_EQ(neu[11].second, "0.5");    // floor mode's centre
    EXPECT_EQ(neu[16].second, "10.00");  // floor mode's clock time
    EXPECT_EQ(neu[17].second, "7");      // the interval typed in the first input
    EXPECT_EQ(neu[18].second, "n");      // rays: as answered in the first input
    EXPECT_EQ(neu[20].second, "28");     // focal length
    EXPECT_EQ(P().Antworten[TParam::Kennung], kennung);
    EXPECT_EQ(GemerkteKennung(), kennung);
    // What stands before the window is not asked again, but taken, the horizon read from its file.
    EXPECT_EQ(P().Anordnung.Laibung, 0.3L);
    EXPECT_EQ(P().Anordnung.VordachTiefe, 1.0L);
    EXPECT_TRUE(P().Szene.Vordach.Gueltig);
    EXPECT_EQ(P().Anordnung.SeitenwandRechts, 0.8L);
    EXPECT_EQ(P().Anordnung.GegenueberHoehe, 12.0L);
    EXPECT_TRUE(P().Szene.MitGegenueber);
    EXPECT_TRUE(P().Szene.MitHorizont);
    EXPECT_EQ(P().Anordnung.Horizontdatei, (Planer::ordner / "huegel.txt").string());
    EXPECT_EQ(P().Horizontgrund, "");
}

void PlanMitFremderZeitzone() {
    // The zone, which no prompt asks: one the system does not know gives way to the default (the
    // reason stands above the first question), and the plan's other answers stay.
    const fs::path plan = Planer::ordner / "zone.ini";
    std::ofstream(plan) << "[Anordnung]\nGeoBreite=47,5\nZeitzone=Afrika/Kapstadt\n";
    const std::size_t gefragt = GestellteFragen().size();
    grafik::Programmstart();
    PlanerStart({plan.string()});
    PlaneAntworten(std::vector<std::string>(22, "\n"));
    ASSERT_TRUE(WarteBis([] { return K().EingabeFertig; }, 20000)) << OffeneAntworten() << " answers left";
    ASSERT_GT(GestellteFragen().size(), gefragt);
    EXPECT_EQ(GestellteFragen()[gefragt].second, "47,5");
    EXPECT_EQ(P().Antworten[TParam::Zeitzone], "Europe/Berlin");
    EXPECT_TRUE(IstKennung(GemerkteKennung()));   // a plan without one gets its own
    std::ifstream zuletzt(ZuletztDatei());
    const std::string inhalt((std::istreambuf_iterator<char>(zuletzt)), std::istreambuf_iterator<char>());
    EXPECT_NE(inhalt.find("\nZeitzone=Europe/Berlin\n"), std::string::npos) << inhalt;
}

void UnmoeglicheLaibungAusDerPlanDatei() {
    // A plan file may hold a reveal that cannot be meant: after the 22 prompts (21 in floor mode)
    // the planner asks it with its reason and takes the answer.
    std::ofstream(Planer::ordner / "dick.ini") << "[Anordnung]\nProjektion=b\nLaibung=20\nVordachTiefe=0,5\n";
    const std::size_t gefragt = GestellteFragen().size();
    grafik::Programmstart();
    PlanerStart({(Planer::ordner / "dick.ini").string()});
    std::vector<std::string> antworten(21, "\n");
    antworten.push_back("0,1");
    PlaneAntworten(antworten);
    ASSERT_TRUE(WarteBis([] { return K().EingabeFertig; }, 20000)) << OffeneAntworten() << " answers left";
    const auto alle = GestellteFragen();
    ASSERT_EQ(alle.size(), gefragt + 22);
    EXPECT_EQ(alle.back().first, Frage(TParam::Laibung));
    EXPECT_EQ(alle.back().second, "20");
    EXPECT_EQ(P().Anordnung.Laibung, 0.1L);
    EXPECT_EQ(P().Anordnung.VordachTiefe, 0.5L);   // taken without asking
    EXPECT_EQ(P().Anordnung.VordachAbstand, 0.0L);
}

// Red ink (the message colour) in a row band of the window.
std::int32_t RoteTinte(std::int32_t oben, std::int32_t unten) {
    std::int32_t n = 0;
    for (std::int32_t y = oben; y < unten; ++y)
        for (std::int32_t x = 0; x < Breite; ++x) n += LiesPixel(x, y) == Rgb(160, 28, 28);
    return n;
}

void HausUndHorizontAusDerPlanDatei() {
    // A plan file in a folder of its own puts the house opposite within the reveal and names a
    // horizon file beside it that is not there: after the 22 prompts the planner asks the house's
    // distance under the heading of what stands before the window, with the reason (and an example
    // for the default window 1.2 m wide: 0.6), then its height; the horizon it leaves out and says
    // why in the band.
    fs::create_directories(Planer::ordner / "plaene");
    std::ofstream(Planer::ordner / "plaene" / "strasse.ini")
        << "[Anordnung]\nProjektion=f\nTag=1\nMonat=3\nJahr=2027\nLaibung=0,3\nGegenueberAbstand=0,2\n"
           "GegenueberHoehe=12\nHorizont=fehlt.txt\n";
    const std::size_t gefragt = GestellteFragen().size();
    grafik::Programmstart();
    PlanerStart({(Planer::ordner / "plaene" / "strasse.ini").string()});
    std::vector<std::string> antworten(22, "\n");
    antworten.insert(antworten.end(), {"16", "\n"});
    PlaneAntworten(antworten);
    ASSERT_TRUE(WarteBis([] { return K().EingabeFertig; }, 20000)) << OffeneAntworten() << " answers left";
    const auto alle = GestellteFragen();
    ASSERT_EQ(alle.size(), gefragt + 24);
    EXPECT_EQ(alle[gefragt + 22], std::pair(Frage(TParam::GegenueberAbstand), std::string("0,2")));
    EXPECT_EQ(GezeigteHinweise()[gefragt + 22],
              "Das Haus gegen\xFC" "ber steht vor der Wand: sein Abstand von der Scheibe (0,2 m) muss gr\xF6\xDF" "er sein als "
              "die Tiefe der Laibung (0,3 m). Zum Beispiel: 0,6.");
    EXPECT_EQ(alle[gefragt + 23], std::pair(Frage(TParam::GegenueberHoehe), std::string("12")));
    EXPECT_EQ(P().Anordnung.GegenueberAbstand, 16.0L);
    EXPECT_EQ(P().Anordnung.GegenueberHoehe, 12.0L);
    EXPECT_TRUE(P().Szene.MitGegenueber);
    // The horizon file, named relative to the plan's folder, is missing: no horizon, and the band
    // says why (for a while at least, before what it says of an empty series).
    const std::string grund = "Die Horizontdatei \"" + (Planer::ordner / "plaene" / "fehlt.txt").string() +
                              "\" gibt es nicht. Das Bild zeigt keinen Horizont, und er beschattet keinen Tag.";
    EXPECT_EQ(P().Horizontgrund, grund);
    EXPECT_EQ(P().Anordnung.Horizont, nullptr);
    EXPECT_FALSE(P().Szene.MitHorizont);
    EXPECT_TRUE(P().Meldung.Dauermeldung == grund || (P().Meldung.Laeuft && P().Meldung.Text == grund))
        << P().Meldung.Dauermeldung;
    const std::int32_t Z = K().Zeilenhoehe, y = P().Bild.Tafel.ZeileMeldung;
    EXPECT_GT(RoteTinte(y - Z, y), 100);
}

void LeereScheibeUndVorschlag() {
    // Without anything before the window (the house of the plan before taken away, its missing
    // horizon file cleared), a window-mode series whose points all miss the pane: the centre on
    // the floor 0.785 m into the room, 0.15 m left of the window; noon in winter.
    PlaneAntworten({"0", "0", "0", "\n", "\n", "\n", "0", "\b"});
    TippeZeichen('l');
    ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && !P().Abgebrochen; }, 20000));
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    PlaneAntworten({"f", "0.785", "-0.15", "0", " 1", "12", "2027", "12:00", "5", "n", "n", "28"});
    TippeZeichen(27);
    ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && !P().Abgebrochen; }, 20000));
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    std::int32_t tage = 0, sichtbar = 0, gefunden = 0, beschattet = 0;
    ZaehleTage(P().Szene, tage, sichtbar, gefunden, beschattet);
    ASSERT_EQ(gefunden, 0);
    ASSERT_GT(sichtbar, 0);
    // The band says why, with the nearest point, and offers the proposal on its second line.
    EXPECT_EQ(P().Bild.Leer.Warum.rfind("Kein Punkt auf der Scheibe: von diesem Zentrum aus liegt der n\xE4" "chste Punkt ", 0), 0u)
        << P().Bild.Leer.Warum;
    EXPECT_EQ(P().Bild.Leer.Hilfe.rfind("Vorschlag, Taste v: ", 0), 0u) << P().Bild.Leer.Hilfe;
    ASSERT_TRUE(P().Bild.Leer.MitVorschlag);
    const std::int32_t Z = K().Zeilenhoehe, y = P().Bild.Tafel.ZeileMeldung;
    EXPECT_GT(RoteTinte(y - Z, y), 100);
    EXPECT_GT(RoteTinte(y, y + Z), 100);
    // v takes it over: the answers, remembered, and a series whose days get their dots.
    const TVorschlag v = P().Bild.Leer.Vorschlag;
    Planer::Tippe('v');
    EXPECT_EQ(P().Anordnung.Uhrzeit, v.Uhrzeit);
    EXPECT_EQ(P().Anordnung.ZentrumAbstand, v.ZentrumAbstand);
    EXPECT_EQ(P().Anordnung.ZentrumRechts, v.ZentrumRechts);
    EXPECT_EQ(P().Anordnung.ZentrumHoehe, v.ZentrumHoehe);
    EXPECT_EQ(P().Reihe.Tag.Nummer, 0);
    ZaehleTage(P().Szene, tage, sichtbar, gefunden, beschattet);
    EXPECT_GT(gefunden, tage / 2);
    EXPECT_TRUE(P().Bild.Leer.Warum.empty());
    TAntworten gemerkt;
    std::string meldung;
    ASSERT_TRUE(LiesPlan(ZuletztDatei(), gemerkt, meldung)) << meldung;
    for (const TParam p : {TParam::UhrzeitF, TParam::ZentrumAbstand, TParam::ZentrumRechtsF, TParam::ZentrumHoeheF})
        EXPECT_EQ(gemerkt[p], P().Antworten[p]) << Parameter(p).Schluessel;
    TAnordnung wieder = P().Anordnung;
    TAblehnung ablehnung;
    ASSERT_TRUE(Umwandeln(gemerkt, wieder, ablehnung)) << ablehnung.Grund;
    EXPECT_EQ(wieder.Uhrzeit, v.Uhrzeit);
    EXPECT_EQ(wieder.ZentrumRechts, v.ZentrumRechts);
    // The message says what was taken, over both lines.
    EXPECT_GT(RoteTinte(y - Z, y), 100);
    EXPECT_GT(RoteTinte(y, y + Z), 100);
    // The next key draws the first day, with its dot.
    Planer::Tippe('x');
    EXPECT_EQ(P().Reihe.Tag.Nummer, 1);
}

TEST_F(Planer, EinLaufVonDerErstenEingabeBisZurDritten) {
    struct TPhase { const char* was; void (*lauf)(); };
    const TPhase phasen[] = {
        {"first input", ErsteEingabe},           {"room picture", Zimmerbild},
        {"at rest while it waits", RuheImEinzelschritt},
        {"six days", SechsTage},                 {"saving the picture", Bildspeichern},
        {"the focal length", Brennweite},
        {"second input", ZweiteEingabe},         {"continuous mode and pause", DauerbetriebUndPause},
        {"keys in single-step mode", TastenImEinzelschritt},
        {"a burst of keys", Tastenstoss},
        {"reveal and overhang", LaibungUndVordach},
        {"side walls, house and horizon", VorDemFenster},
        {"a new start", Neustart},
        {"a plan with a zone the system does not know", PlanMitFremderZeitzone},
        {"a reveal from a plan file that cannot be meant", UnmoeglicheLaibungAusDerPlanDatei},
        {"a house and a missing horizon from a plan file", HausUndHorizontAusDerPlanDatei},
        {"an empty pane and its proposal", LeereScheibeUndVorschlag},
    };
    for (const TPhase& p : phasen) {
        SCOPED_TRACE(p.was);
        p.lauf();
    }
}

TEST(Bildname, ZweiStellenDannSoVieleWieNoetig) {
    EXPECT_EQ(Bildname("Messung", 1), "Messung01.bmp");
    EXPECT_EQ(Bildname("Messung", 10), "Messung10.bmp");
    EXPECT_EQ(Bildname("Messung", 99), "Messung99.bmp");
    EXPECT_EQ(Bildname("Messung", 100), "Messung100.bmp");
    EXPECT_EQ(Bildname("Messung", 1234), "Messung1234.bmp");
}

}  // namespace

