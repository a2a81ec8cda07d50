#pragma once
// Helpers of the planner's tests.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "Parameter.h"
#include "Vektor.h"

namespace planer {

using namespace basis;

// The planner's default arrangement, set value by value from the numbers the defaults describe
// (not from the answer texts), as the dialogue would leave it.
inline void StandardAnordnung(bool aufsFenster, TDatum start = {22, 12, 2026}) {
    Voreinstellung();
    GeoBreite = GradZuBogen(52.25L);
    SinGeoBreite = std::sin(GeoBreite);
    CosGeoBreite = std::cos(GeoBreite);
    GeoLaenge = GradZuBogen(9.75L);
    ZimmerBreite = 3.08L;
    ZimmerHoehe = 2.87L;
    ZimmerTiefe = 7.0L;
    Abweichung = GradZuBogen(-11.0L);
    FensterBreite = 1.2L;
    FensterHoehe = 2.08L;
    FensterLinks = 0.86L;
    FensterUnten = 0.13L;
    AufsFenster = aufsFenster;
    ZentrumAbstand = aufsFenster ? 0.785L : 0.0L;
    ZentrumRechts = aufsFenster ? -0.15L : 0.5L;
    ZentrumHoehe = aufsFenster ? 0.0L : 0.5L;
    Start = start;
    Uhrzeit = aufsFenster ? 13.30L : 10.00L;
    Intervall = 5;
    Brennweite = 30.0L;
}

// The whole content of a file, "" when it cannot be read.
inline std::string Lies(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

// One run of a program as a user starts it from a shell.
struct TLauf {
    int status = -1;            // exit status; -1 when it did not exit normally
    std::string aus, fehler;    // standard output and standard error
};

// Runs programm with argumente in the folder ordner, its output caught in two files there that
// are removed again. vorsatz goes before the command: "env -u DISPLAY", say.
inline TLauf Fuehre(const std::string& programm, const std::filesystem::path& ordner,
                    const std::vector<std::string>& argumente, const std::string& vorsatz = "") {
    auto zitiert = [](const std::string& a) {
        std::string z = "'";
        for (char c : a) z += (c == '\'') ? std::string("'\\''") : std::string(1, c);
        return z + "'";
    };
    std::string befehl = "cd " + zitiert(ordner.string()) + " && " + vorsatz + " " + zitiert(programm);
    for (const std::string& a : argumente) befehl += " " + zitiert(a);
    befehl += " >aus.txt 2>fehler.txt";
    TLauf lauf;
    const int roh = std::system(befehl.c_str());
    lauf.status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    lauf.aus = Lies(ordner / "aus.txt");
    lauf.fehler = Lies(ordner / "fehler.txt");
    std::filesystem::remove(ordner / "aus.txt");
    std::filesystem::remove(ordner / "fehler.txt");
    return lauf;
}

}  // namespace planer
