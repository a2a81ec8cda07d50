#pragma once
// Helpers of the tests that run the table tool as a user does: a working folder of its own for
// every test, the program started there with arguments, its output, messages and exit status,
// and the fields of its table. The programs are those of the build the test program belongs to:
// they lie beside it, in the build's bin folder.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "basis/Plattform.h"
#include "basis/Zahlen.h"

namespace tabelle {

// A program of the build, found beside the running test program.
inline std::string ProgrammDesBaus(const char* name) {
    const std::string selbst = basis::ProgrammPfad();
    return selbst.substr(0, selbst.rfind('/') + 1) + name;
}
inline std::string Tabellenprogramm() { return ProgrammDesBaus("analemma-tabelle"); }
inline std::string Planerprogramm() { return ProgrammDesBaus("analemma"); }

struct TLauf {
    int status = -1;
    std::string aus, fehler;
};

inline std::string Lies(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

// A word quoted for the shell.
inline std::string Zitiert(const std::string& wort) {
    std::string zitiert = "'";
    for (char c : wort) zitiert += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return zitiert + "'";
}

inline std::vector<std::string> Teile(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    std::string teil;
    std::istringstream ein(text);
    while (std::getline(ein, teil, trenner)) teile.push_back(teil);
    if (!text.empty() && text.back() == trenner) teile.push_back("");
    return teile;
}

// The lines of a table as it was printed, each split at its semicolons.
inline std::vector<std::vector<std::string>> Zeilen(const std::string& aus) {
    std::vector<std::vector<std::string>> zeilen;
    std::istringstream ein(aus);
    std::string zeile;
    while (std::getline(ein, zeile)) zeilen.push_back(Teile(zeile, ';'));
    return zeilen;
}

// A number of the table (decimal comma); NaN and a failure when it is none.
inline long double Zahl(const std::string& feld) {
    long double wert = std::nanl("");
    EXPECT_TRUE(basis::WandleReal(feld, wert)) << feld;
    return wert;
}

// Runs programm with argumente in the folder ordner, its output caught in two files there that
// are removed again. vorher is shell text before the program in the same shell ("env -u DISPLAY",
// "umask 027;", "cat rohr >gelesen &"; background jobs are waited for), umleitung its standard
// output.
inline TLauf Fuehre(const std::string& programm, const std::filesystem::path& ordner,
                    const std::vector<std::string>& argumente, const std::string& vorher = "",
                    const std::string& umleitung = ">aus.txt") {
    std::string befehl = "cd " + Zitiert(ordner.string()) + " && { " + vorher + " " + Zitiert(programm);
    for (const std::string& a : argumente) befehl += " " + Zitiert(a);
    befehl += " " + umleitung + " 2>fehler.txt; status=$?; wait; exit $status; }";
    TLauf lauf;
    const int roh = std::system(befehl.c_str());
    lauf.status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    lauf.aus = Lies(ordner / "aus.txt");
    lauf.fehler = Lies(ordner / "fehler.txt");
    std::filesystem::remove(ordner / "aus.txt");
    std::filesystem::remove(ordner / "fehler.txt");
    return lauf;
}

// A working folder of its own for every test, removed afterwards.
class TWerkzeugTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        ordner = std::filesystem::temp_directory_path() /
                 (std::string("analemma-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    // Runs the tool in the folder (vorher and umleitung as for Fuehre).
    TLauf Lauf(const std::vector<std::string>& argumente, const std::string& vorher = "",
               const std::string& umleitung = ">aus.txt") {
        return Fuehre(Tabellenprogramm(), ordner, argumente, vorher, umleitung);
    }

    std::filesystem::path ordner;
};

}  // namespace tabelle
