// Where the planner keeps its files: the pictures folder of the desktop, the data folder and
// the program information page, against folders and files laid out by hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "graphics/test/TestOrdner.h"
#include "planner/Ablage.h"

using namespace planer;
using grafik::TTestordner;

namespace {

namespace fs = std::filesystem;

void Schreibe(const std::string& datei, const std::string& inhalt) {
    fs::create_directories(fs::path(datei).parent_path());
    std::ofstream(datei) << inhalt;
}

TEST(XdgBilderordner, AusUserDirsSonstNachOrdnerUndSprache) {
    struct Fall {
        const char* was;
        const char* userDirs;   // content of ~/.config/user-dirs.dirs, nullptr: no file
        const char* ordner;     // a folder made in the home folder first, "" none
        const char* sprache;
        const char* soll;       // relative to the home folder when it begins with '~'
    };
    const Fall faelle[] = {
        {"German desktop", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                           "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "", "C", "~/Bilder"},
        {"absolute path", "XDG_PICTURES_DIR=\"/srv/fotos\"\n", "", "de_DE.UTF-8", "/srv/fotos"},
        {"quoted characters", "  XDG_PICTURES_DIR=\"$HOME/Meine \\\"Fotos\\\"\"\n", "", "C", "~/Meine \"Fotos\""},
        {"the home folder itself", "XDG_PICTURES_DIR=\"$HOME\"\n", "", "C", "~"},
        {"last line wins", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "", "C", "~/B"},
        {"relative value ignored", "XDG_PICTURES_DIR=\"Bilder\"\n", "Pictures", "de_DE", "~/Pictures"},
        {"no closing quote", "XDG_PICTURES_DIR=\"$HOME/Fotos\n", "", "C", "~/Pictures"},
        {"no file, Bilder exists", nullptr, "Bilder", "en_GB.UTF-8", "~/Bilder"},
        {"no file, Pictures exists", nullptr, "Pictures", "de_DE.UTF-8", "~/Pictures"},
        {"no file, German", nullptr, "", "de_AT.UTF-8", "~/Bilder"},
        {"no file, other language", nullptr, "", "fr_FR.UTF-8", "~/Pictures"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TTestordner home;
        if (f.userDirs) Schreibe(home / ".config/user-dirs.dirs", f.userDirs);
        if (*f.ordner) fs::create_directories(home / f.ordner);
        const std::string soll = f.soll[0] == '~' ? home.Pfad + (f.soll + 1) : f.soll;
        EXPECT_EQ(XdgBilderordner(home.Pfad, "", f.sprache), soll);
    }
    // XDG_CONFIG_HOME, when set, holds the file instead of ~/.config.
    const TTestordner home;
    Schreibe(home / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Falsch\"\n");
    Schreibe(home / "eigene/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Richtig\"\n");
    EXPECT_EQ(XdgBilderordner(home.Pfad, home / "eigene", "C"), home / "Richtig");
}

// Sets environment variables for one test and restores them.
class BildordnerTest : public ::testing::Test {
  protected:
    void Setze(const char* name, const std::string& wert) {
        const char* alt = std::getenv(name);
        gemerkt.emplace_back(name, alt ? std::optional<std::string>(alt) : std::nullopt);
        ::setenv(name, wert.c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [name, wert] : gemerkt)
            if (wert) ::setenv(name.c_str(), wert->c_str(), 1);
            else ::unsetenv(name.c_str());
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> gemerkt;
};

TEST_F(BildordnerTest, VomTerminalUndVomMenue) {
    const TTestordner home;
    Setze("HOME", home.Pfad);
    Setze("XDG_CONFIG_HOME", home / "konfig");
    Schreibe(home / "konfig/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(Bildordner(false), ".");
    EXPECT_EQ(Bildpfad(false, "analemma01.bmp"), "analemma01.bmp");
    EXPECT_FALSE(fs::exists(home / "Fotos"));
    EXPECT_EQ(Bildpfad(true, "analemma01.bmp"), home / "Fotos/Analemma/analemma01.bmp");
    EXPECT_TRUE(fs::is_directory(home / "Fotos/Analemma"));   // created with its parent
    EXPECT_EQ(Bildordner(true), home / "Fotos/Analemma");     // and found again
}

TEST_F(BildordnerTest, DerNichtAngelegtWerdenKann) {
    const TTestordner home;
    Setze("HOME", home.Pfad);
    Setze("XDG_CONFIG_HOME", home / "konfig");
    Schreibe(home / "konfig/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/datei/Bilder\"\n");
    Schreibe(home / "datei", "kein Ordner");
    try {
        Bildordner(true);
        FAIL() << "no error";
    } catch (const std::runtime_error& fehler) {
        const std::string text = fehler.what();
        EXPECT_NE(text.find("kann nicht angelegt werden"), std::string::npos) << text;
        EXPECT_NE(text.find(home / "datei/Bilder/Analemma"), std::string::npos) << text;
        EXPECT_NE(text.find("kein Ordner"), std::string::npos) << text;   // the reason: part of the path is a file
    }
}

TEST(Infodatei, ErstImOrdnerDannBeiDenDaten) {
    const TTestordner ordner;
    const fs::path vorher = fs::current_path();
    fs::current_path(ordner.Pfad);
    // The build tree keeps a copy of the project's information page where the package puts it.
    const std::string daneben = Infodatei("analemma.txt");
    EXPECT_EQ(daneben, Datenordner() + "/analemma.txt");
    std::ifstream seite(daneben);
    std::string titel;
    std::getline(seite, titel);
    EXPECT_EQ(titel, "Analemma-Planer");
    // A page in the current folder comes first; a name found nowhere stays as it is.
    Schreibe(ordner / "analemma.txt", "Eigene Seite\n");
    EXPECT_EQ(Infodatei("analemma.txt"), "analemma.txt");
    EXPECT_EQ(Infodatei("gibt-es-nicht.txt"), "gibt-es-nicht.txt");
    fs::current_path(vorher);
}

}  // namespace
