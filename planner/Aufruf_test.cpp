// The planner's command line and its start where there is no display, as a user meets them:
// the real program, its output and exit status.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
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
        // Every key of the room picture, "l" for what stands before the window among them.
        for (const char* taste : {"\n  e\n", "\n  p\n", "\n  s\n", "\n  l\n      Laibung und Vordach", "\n  Esc\n"})
            EXPECT_NE(hilfe.aus.find(taste), std::string::npos) << taste;
        for (const char* was : {"Seitenw\xC3\xA4nde links und\n      rechts", "Hauses gegen\xC3\xBC" "ber",
                                "Datei eines Horizonts"})
            EXPECT_NE(hilfe.aus.find(was), std::string::npos) << was;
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
    // person at the window is not shown it. Two seconds into the first prompt, then ended: the one
    // line on standard error is the planner's own.
    const TLauf lauf = Planer({"--neu"}, "-u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=" +
                                             Zitiert(ordner.string()) + " timeout 2");
    EXPECT_EQ(lauf.status, 124);   // still waiting for the answer when timeout ended it
    EXPECT_EQ(lauf.fehler, "analemma: Abgebrochen (Signal TERM); die angenommenen Antworten sind gemerkt.\n");
}

// The planner started without a screen in the folder ordner (its configuration there too), its
// standard error into fehlerdatei; with ohneInt as a shell starts a background job: SIGINT
// ignored. Returns once its window listens for signals (its signalfd is open), or after 10 s.
pid_t StarteOhneBildschirm(const fs::path& ordner, const std::string& fehlerdatei, bool ohneInt) {
    const std::string programm = Planerprogramm();   // before fork: the child only execs
    const pid_t kind = fork();
    if (kind == 0) {
        if (chdir(ordner.c_str()) != 0) _exit(100);
        const int fd = open(fehlerdatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(102);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
        std::signal(SIGINT, ohneInt ? SIG_IGN : SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        execl(programm.c_str(), programm.c_str(), "--neu", static_cast<char*>(nullptr));
        _exit(101);
    }
    const fs::path offen = fs::path("/proc") / std::to_string(kind) / "fd";
    const auto hoert = [&] {
        std::error_code f;
        for (const auto& e : fs::directory_iterator(offen, f))
            if (fs::read_symlink(e.path(), f).string() == "anon_inode:[signalfd]") return true;
        return false;
    };
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!hoert() && std::chrono::steady_clock::now() < ende) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return kind;
}

TEST_F(Planeraufruf, SignalBeendetMitEinerDeutschenZeile) {
    // SIGINT (Ctrl-C at the terminal it was started from), SIGTERM and SIGHUP end the planner
    // with one line that says why, and as the signal ends a program: the shell sees it.
    struct Fall { int signal; const char* zeile; };
    const Fall faelle[] = {
        {SIGINT, "analemma: Abgebrochen (Strg-C); die angenommenen Antworten sind gemerkt.\n"},
        {SIGTERM, "analemma: Abgebrochen (Signal TERM); die angenommenen Antworten sind gemerkt.\n"},
        {SIGHUP, "analemma: Abgebrochen (das Terminal wurde geschlossen); die angenommenen Antworten sind gemerkt.\n"},
    };
    const std::string fehlerdatei = ordner.string() + ".fehler";   // beside the folder, not in it
    for (const Fall& f : faelle) {
        SCOPED_TRACE(strsignal(f.signal));
        const pid_t kind = StarteOhneBildschirm(ordner, fehlerdatei, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));   // into the first prompt
        kill(kind, f.signal);
        int status = 0;
        waitpid(kind, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == f.signal) << status;
        EXPECT_EQ(Lies(fehlerdatei), f.zeile);
        // No answer was taken: nothing written, nothing left behind.
        EXPECT_TRUE(fs::is_empty(ordner));
    }
    // Started as a background job, which ignores SIGINT: it stays ignored; SIGTERM still ends it.
    const pid_t kind = StarteOhneBildschirm(ordner, fehlerdatei, true);
    kill(kind, SIGINT);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int status = 0;
    EXPECT_EQ(waitpid(kind, &status, WNOHANG), 0);   // still there
    kill(kind, SIGTERM);
    waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_EQ(Lies(fehlerdatei), "analemma: Abgebrochen (Signal TERM); die angenommenen Antworten sind gemerkt.\n");
    fs::remove(fehlerdatei);
}

}  // namespace
