// The whole planner as a user runs it, headless: every prompt answered through the real dialog,
// keys typed into the main window, the picture read back from the window and from a saved file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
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
void ErsteEingabe() {
    // All 22 prompts, one number answered wrongly first.
    const std::vector<std::string> antworten = {
        "48,5", "11 Grad", "11.0", "4.0", "2.6", "5.5", "5", "1.4", "1.5", "1.0", "0.9",
        "f", "1.0", "0.3", "0.8", " 1", " 3", "2027", "12:00", "7", "n", "n", "28"};
    PlaneAntworten(antworten);
    ASSERT_TRUE(WarteBis([] { return K().EingabeFertig; }, 20000)) << OffeneAntworten() << " answers left";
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
    PlaneAntworten({"-1", "0,3", "1", "0,2"});
    TippeZeichen('l');
    ASSERT_TRUE(WarteBis([] { return OffeneAntworten() == 0 && !P().Abgebrochen; }, 20000));
    ASSERT_TRUE(WarteBis([] { return K().Tastenpuffer.empty(); }, 2000));
    const auto alle = GestellteFragen();
    const std::vector neu(alle.begin() + static_cast<long>(gefragt), alle.end());
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {Frage(TParam::Laibung), "0"}, {Frage(TParam::Laibung), "-1"}, {Frage(TParam::VordachTiefe), "0"},
        {Frage(TParam::VordachAbstand), "0"}};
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
    // The reveal and the overhang are not asked again, but taken.
    EXPECT_EQ(P().Anordnung.Laibung, 0.3L);
    EXPECT_EQ(P().Anordnung.VordachTiefe, 1.0L);
    EXPECT_TRUE(P().Szene.Vordach.Gueltig);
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

void LeereScheibeUndVorschlag() {
    // Without reveal and overhang, a window-mode series whose points all miss the pane: the
    // centre on the floor 0.785 m into the room, 0.15 m left of the window; noon in winter.
    PlaneAntworten({"0", "0", "0"});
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
        {"a new start", Neustart},
        {"a plan with a zone the system does not know", PlanMitFremderZeitzone},
        {"a reveal from a plan file that cannot be meant", UnmoeglicheLaibungAusDerPlanDatei},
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

