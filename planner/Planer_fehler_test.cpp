// The planner when something fails under it, headless: it either goes on or ends with one
// message, never stays alive without a way forward. And its first input, which does not wait.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/test/Testhilfe.h"
#include "planner/Dialog.h"
#include "planner/Messung.h"
#include "planner/Zustand.h"
#include "room/Plan.h"

using namespace planer;
using grafik::GezeigteFehlermeldungen;
using grafik::LiesPixel;
using grafik::PlaneAntworten;
using grafik::RGBFarbe;
using grafik::VerarbeiteEreignisse;
using grafik::WarteBis;

namespace {

// The planner of the main window and the window's drawing context, as the tests read them.
planer::TPlaner& P() { return planer::Planer(); }
grafik::TZeichenkontext& K() { return grafik::Kontext(); }

namespace fs = std::filesystem;

// A folder of its own as the working directory, where the planner looks for its information
// file (named after this program: planner_fehler_test.txt).
class PlanerFehler : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() / ("analemma-planer-fehler-" + std::to_string(getpid()));
        fs::create_directories(ordner);
        fs::current_path(ordner);
        // The remembered answers go to this folder, not to the user's configuration.
        setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
        grafik::VergissAntworten();
        grafik::SchliesseFehlermeldungen(true);
        grafik::Programmstart();
    }
    void TearDown() override {
        grafik::LeereProzeduren();
        fs::current_path("/");
        fs::remove_all(ordner);
    }
    fs::path ordner;
};

// Ink (not white) in columns x0 ... and rows 0 ... y1 - 1 of the window.
bool TinteRechtsOben(std::int32_t x0, std::int32_t y1) {
    for (std::int32_t y = 0; y < y1; ++y)
        for (std::int32_t x = x0; x <= grafik::MaxX(); ++x)
            if (LiesPixel(x, y) != RGBFarbe(255, 255, 255)) return true;
    return false;
}

// Whether the window had ink far to the right in its top lines when the first prompt was ready.
bool TinteWaehrendDerEingabe = false;

// Runs a whole first input on the defaults, looking at the window when the first prompt is ready
// for its answer.
void ErsteEingabeMitBlickAufDieInfoseite(const TStart& start = {}) {
    grafik::Programmstart();
    grafik::VergissAntworten();
    PlanerStart(start);
    TinteWaehrendDerEingabe = false;
    grafik::BeimFragen([] {
        if (grafik::GestellteFragen().empty()) TinteWaehrendDerEingabe = TinteRechtsOben(400, 100);
    });
    PlaneAntworten(std::vector<std::string>(22, "\n"));
    ASSERT_TRUE(WarteBis([] { return K().EingabeFertig; }, 20000));
}

TEST_F(PlanerFehler, UnlesbareInfoseiteFaelltWegUndDieEingabeGehtWeiter) {
    // Without an information file the top lines hold only the short heading of the first prompt.
    ErsteEingabeMitBlickAufDieInfoseite();
    EXPECT_FALSE(TinteWaehrendDerEingabe);
    // An information file that exists but fails on reading (an input/output error): its place
    // holds the German reason, a line far wider than the heading, and the prompts follow.
    fs::create_symlink("/proc/self/mem", ordner / "planner_fehler_test.txt");
    ErsteEingabeMitBlickAufDieInfoseite();
    EXPECT_TRUE(TinteWaehrendDerEingabe);
    EXPECT_EQ(GezeigteFehlermeldungen(), std::vector<std::string>{});
    EXPECT_FALSE(P().Abgebrochen);
}

// Red ink (the message colour) in the band's message line.
bool RotInDerMeldungszeile() {
    const std::int32_t unten = P().Bild.Tafel.ZeileMeldung, oben = unten - K().Zeilenhoehe;
    for (std::int32_t y = oben; y < unten; ++y)
        for (std::int32_t x = 0; x <= grafik::MaxX(); ++x)
            if (LiesPixel(x, y) == RGBFarbe(160, 28, 28)) return true;
    return false;
}

TEST_F(PlanerFehler, NichtGemerkteAntwortenStehenImBand) {
    // The configuration folder cannot be made (a file has its name): the input goes on, and the
    // band says that the answers are not remembered.
    fs::create_directories(ordner / "konfig");
    std::ofstream(ordner / "konfig" / "analemma") << "kein Ordner";
    setenv("XDG_CONFIG_HOME", (ordner / "konfig").c_str(), 1);
    ErsteEingabeMitBlickAufDieInfoseite();
    EXPECT_TRUE(RotInDerMeldungszeile());
    // Where the answers can be remembered, the same input leaves the message line empty.
    fs::remove(ordner / "konfig" / "analemma");
    ErsteEingabeMitBlickAufDieInfoseite();
    EXPECT_TRUE(fs::exists(ordner / "konfig" / "analemma" / "zuletzt.ini"));
    EXPECT_FALSE(RotInDerMeldungszeile());
}

TEST_F(PlanerFehler, EinLangerNameDerMessdateiBleibtGemerkt) {
    // The remembered answers name an observation file by a path of 300 characters: after an input
    // on them, the file the planner writes again still names it, and the band has nothing to say.
    // The same file as a FIFO: the band names the reason, and the name is still remembered.
    fs::path lang = ordner / "messungen";
    while (lang.string().size() < 280) lang /= std::string(std::min<std::size_t>(60, 280 - lang.string().size()), 'm');
    fs::create_directories(lang);
    const std::string pfad = (lang / std::string(300 - lang.string().size() - 1, 'x')).string();
    ASSERT_EQ(pfad.size(), 300u);
    std::ofstream(pfad) << "Datum;Rechts_cm;Hoch_cm\n01.12.2026;34,2;9,9\n";
    const std::string zuletzt = (ordner / "analemma" / "zuletzt.ini").string();
    fs::create_directories(ordner / "analemma");
    std::ofstream(zuletzt) << "[Anordnung]\nBeobachtungen=" << pfad << "\n";
    TStart start;
    start.Planvorlage = zuletzt;
    for (const bool rohr : {false, true}) {
        SCOPED_TRACE(rohr ? "a FIFO" : "a file");
        if (rohr) {
            fs::remove(pfad);
            ASSERT_EQ(mkfifo(pfad.c_str(), 0600), 0);
        }
        ErsteEingabeMitBlickAufDieInfoseite(start);
        EXPECT_EQ(RotInDerMeldungszeile(), rohr);
        raum::TAntworten gemerkt = raum::StandardAntworten();
        std::string meldung;
        ASSERT_TRUE(raum::LiesPlan(zuletzt, gemerkt, meldung)) << meldung;
        EXPECT_EQ(gemerkt[raum::TParam::Einmessen], pfad);
    }
}

// At the end of a death test's child: prints the texts of its error boxes and removes its
// folder (the child ends inside the test, before TearDown).
std::string OrdnerDesKindes;
void MeldeFehlerboxen() {
    const auto texte = GezeigteFehlermeldungen();
    std::fprintf(stderr, "Fehlerboxen: %zu:", texte.size());
    for (const std::string& t : texte) std::fprintf(stderr, " %s", t.c_str());
    std::fprintf(stderr, "\n");
    std::error_code fehler;
    fs::remove_all(OrdnerDesKindes, fehler);
}

TEST_F(PlanerFehler, FehlerInDerErstenEingabeBeendetMitEinerMeldung) {
    EXPECT_EXIT(
        {
            OrdnerDesKindes = ordner;
            std::atexit(MeldeFehlerboxen);
            PlanerStart();
            K().EingabeProc = [] { throw std::runtime_error("Die Eingabe ist gescheitert."); };
            VerarbeiteEreignisse(5000);
            std::_Exit(7);   // still alive: the fault
        },
        ::testing::ExitedWithCode(1), "Fehlerboxen: 1: Die Eingabe ist gescheitert\\.\n");
}

TEST_F(PlanerFehler, FehlerInEinerNeuenEingabeBeendetMitEinerMeldung) {
    // Esc after a finished input sets Abgebrochen; a failing dialogue must not leave it set.
    EXPECT_EXIT(
        {
            OrdnerDesKindes = ordner;
            std::atexit(MeldeFehlerboxen);
            PlanerStart();
            K().EingabeFertig = true;
            K().Tastenpuffer = "\x1b";
            K().EingabeProc = [] { throw std::bad_alloc(); };
            VerarbeiteEreignisse(5000);
            std::_Exit(7);
        },
        ::testing::ExitedWithCode(1), "Fehlerboxen: 1: Der Arbeitsspeicher reicht nicht aus\\.\n");
}

// The remembered answers (zuletzt.ini) of a death test's child, which runs the test afresh in a
// folder of its own: it writes them into its parent's folder, whose name comes down in the
// environment.
constexpr const char* Elternordner = "ANALEMMA_TEST_ELTERNORDNER";

std::string GemerkterWert(const fs::path& ordner, const std::string& schluessel) {
    std::ifstream ein(ordner / "analemma" / "zuletzt.ini");
    for (std::string zeile; std::getline(ein, zeile);)
        if (zeile.rfind(schluessel + "=", 0) == 0) return zeile.substr(schluessel.size() + 1);
    return "(fehlt)";
}

// What happens at the third prompt of the first input (the room's width), before its answer.
void (*BeiDerDrittenFrage)() = nullptr;

// The child of a death test: a first input with the site typed (and so taken), the third answer
// dritte and Enter on every later prompt, writing its answers into its parent's folder. Ends with
// status 7 when the planner goes on through all of it.
void ErsteEingabeBisZurDrittenFrage(const fs::path& eigenerOrdner, const char* dritte) {
    setenv("XDG_CONFIG_HOME", std::getenv(Elternordner), 1);
    // The child's own folder is not needed (and a child ended by a signal would leave it behind).
    fs::current_path("/");
    fs::remove_all(eigenerOrdner);
    // As the planner's program starts: the signals come through the window's loop.
    grafik::SignaleImFenster();
    PlanerStart();
    grafik::BeimFragen([] {
        if (grafik::GestellteFragen().size() == 2) BeiDerDrittenFrage();
    });
    std::vector<std::string> antworten = {"48,5", "11", dritte};
    antworten.resize(40, "\n");
    PlaneAntworten(antworten);
    WarteBis([] { return K().EingabeFertig; }, 20000);
    std::fprintf(stderr, "nicht beendet\n");
    std::_Exit(7);
}

TEST_F(PlanerFehler, EndeWaehrendEinerFrageMerktDieAntwortenBisDahin) {
    // Ctrl+C in the open prompt, the window's close and the signals of the terminal or the system
    // end the planner at once, each in its way, also while a prompt is open. The answers taken so
    // far are remembered; the one being typed is not ("abc", which is no number, or the Ctrl+C
    // itself). The answers after it only serve a planner that went on.
    struct Fall {
        const char* was;
        void (*wasTun)();
        const char* dritteAntwort;
        std::function<bool(int)> beendet;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Ctrl+C in the prompt", [] {}, "\x03", ::testing::ExitedWithCode(0), ""},
        {"the window closed", [] { grafik::SchliesseHauptfenster(); }, "abc", ::testing::ExitedWithCode(0), ""},
        {"SIGTERM", [] { raise(SIGTERM); }, "abc", ::testing::KilledBySignal(SIGTERM),
         "^analemma: Abgebrochen \\(Signal TERM\\); die angenommenen Antworten sind gemerkt\\.\n$"},
        {"SIGINT", [] { raise(SIGINT); }, "abc", ::testing::KilledBySignal(SIGINT),
         "^analemma: Abgebrochen \\(Strg-C\\); die angenommenen Antworten sind gemerkt\\.\n$"},
        {"SIGHUP", [] { raise(SIGHUP); }, "abc", ::testing::KilledBySignal(SIGHUP),
         "^analemma: Abgebrochen \\(das Terminal wurde geschlossen\\); die angenommenen Antworten sind gemerkt\\.\n$"},
    };
    // Only the parent's name: the child, running the test afresh, keeps it.
    setenv(Elternordner, ordner.c_str(), 0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fs::remove_all(ordner / "analemma");
        BeiDerDrittenFrage = f.wasTun;
        EXPECT_EXIT(ErsteEingabeBisZurDrittenFrage(ordner, f.dritteAntwort), f.beendet, f.meldung);
        EXPECT_EQ(GemerkterWert(ordner, "GeoBreite"), "48,5");
        EXPECT_EQ(GemerkterWert(ordner, "GeoLaenge"), "11");
        EXPECT_EQ(GemerkterWert(ordner, "ZimmerBreite"), "3.08");   // the default, as before the prompt
    }
    unsetenv(Elternordner);
}

// The first step asks the whole first input at once: it does not wait until the window system has
// made the new main window active (some 20 ms after it is shown), so the first prompt is up as soon
// as the event loop runs.
using PlanerStart_ = PlanerFehler;

TEST_F(PlanerStart_, ErsteEingabeImErstenSchrittOhneAufsAktivwerdenZuWarten) {
    PlanerStart();
    ASSERT_FALSE(grafik::HauptfensterAktiv());
    PlaneAntworten(std::vector<std::string>(22, "\n"));
    Messschritt();
    EXPECT_TRUE(K().EingabeFertig);
    EXPECT_EQ(grafik::GestellteFragen().size(), 22u);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Ending the program is what two of these tests look for: they run in a child that starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    bool auflisten = false;
    for (int i = 1; i < argc; ++i) auflisten = auflisten || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    if (!auflisten) grafik::StarteTestanwendung(1280, 1024);
    return RUN_ALL_TESTS();
}
