// The planner's command line and its start where there is no display, as a user meets them:
// the real program, its output and exit status.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "room/Optionen.h"
#include "room/Testhilfen.h"
#include "table/TestLauf.h"

using namespace tabelle;

namespace {

namespace fs = std::filesystem;

class Planeraufruf : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() / ("analemma-aufruf-" + std::to_string(::getpid()));
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }

    // The planner with argumente, in an environment of umgebung ("VAR=wert ...") and no display
    // beyond it.
    TLauf Planer(const std::vector<std::string>& argumente, const std::string& umgebung = "") {
        return Fuehre(Planerprogramm(), ordner, argumente,
                      "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM " + umgebung);
    }

    fs::path ordner;
};

TEST_F(Planeraufruf, VersionUndHilfeOhneBildschirm) {
    const TLauf version = Planer({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.aus, "analemma " ANALEMMA_VERSION "\n");
    for (const char* frage : {"--hilfe", "--help"}) {
        const TLauf hilfe = Planer({frage});
        EXPECT_EQ(hilfe.status, 0);
        EXPECT_EQ(hilfe.aus.rfind("Aufruf: analemma", 0), 0u);
        for (const char* o : {"--neu", "--plan", "--menue"}) EXPECT_NE(hilfe.aus.find(o), std::string::npos) << o;
        EXPECT_NE(hilfe.aus.find("--version"), std::string::npos);
        EXPECT_NE(hilfe.aus.find("bildschirmf\xC3\xBCllend"), std::string::npos);   // UTF-8 for the terminal
        // Every key of the room picture, "l" for the reveal and the overhang among them.
        for (const char* taste : {"\n  e\n", "\n  p\n", "\n  s\n", "\n  l\n      Laibung und Vordach", "\n  Esc\n"})
            EXPECT_NE(hilfe.aus.find(taste), std::string::npos) << taste;
    }
}

TEST_F(Planeraufruf, FalscheOptionWirdAbgelehnt) {
    struct Fall { std::vector<std::string> argumente; const char* genannt; };
    const Fall faelle[] = {
        {{"--neu-starten"}, "--neu-starten"},
        {{"--menue=ja"}, "--menue"},
        {{"-platform", "xcb"}, "-platform"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.genannt);
        const TLauf lauf = Planer(f.argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_NE(lauf.fehler.find(f.genannt), std::string::npos) << lauf.fehler;
        EXPECT_EQ(lauf.aus, "");
    }
}

TEST_F(Planeraufruf, OhneBildschirmEineDeutscheMeldungUndStatus1) {
    // No display at all; an X display nobody serves; a Wayland session whose XWayland is not
    // there, and one without XWayland.
    // The XWayland line says the choice (1) or what is missing (2).
    struct Fall { const char* was; std::string umgebung; int xwayland; };
    const Fall faelle[] = {
        {"nothing set", "", 0},
        {"X display not served", "DISPLAY=:4711", 0},
        {"Wayland with XWayland not served", "WAYLAND_DISPLAY=nirgends DISPLAY=:4711", 1},
        {"Wayland session without XWayland", "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nirgends", 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TLauf lauf = Planer({}, f.umgebung);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_NE(lauf.fehler.find("braucht eine grafische Oberfl\xC3\xA4" "che"), std::string::npos) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.find("Startmen\xC3\xBC") != std::string::npos, f.xwayland != 2) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.find("\xC3\xBC" "ber XWayland") != std::string::npos, f.xwayland == 1) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.find("fehlt XWayland (Paket xwayland)") != std::string::npos, f.xwayland == 2) << lauf.fehler;
        // Qt's own English words stay back.
        for (const char* englisch : {"qt.qpa", "Could not", "could not", "This application", "Aborted"})
            EXPECT_EQ(lauf.fehler.find(englisch), std::string::npos) << englisch << ": " << lauf.fehler;
        EXPECT_TRUE(fs::is_empty(ordner));
    }
}

TEST_F(Planeraufruf, QtsEnglischeMeldungenBleibenZurueck) {
    // Started without a session's runtime folder, Qt tells its developers about it in English; a
    // person at the window is not shown it. Two seconds into the first prompt, then ended.
    const TLauf lauf = Planer({"--neu"}, "-u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=" +
                                             Zitiert(ordner.string()) + " timeout 2");
    EXPECT_EQ(lauf.status, 124);   // still waiting for the answer when timeout ended it
    EXPECT_EQ(lauf.fehler, "");
}

}  // namespace
