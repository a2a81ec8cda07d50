/*
 * Works out where pictures are saved and where the information page is found, from the
 * environment, the desktop's user-dirs.dirs and the program's own location. Bildpfad builds on
 * Bildordner, which collects the environment values and hands them to XdgBilderordner; that
 * function reads no environment itself, so it can be run against any home folder. Infodatei falls
 * back on Datenordner. Nothing is kept between calls, and only a start from the menu creates a
 * folder.
 */
#include "planner/Ablage.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "basis/Datei.h"
#include "basis/Plattform.h"
#include "basis/Text.h"

namespace planer {

using namespace basis;
namespace fs = std::filesystem;

namespace {

std::string Umgebung(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? wert : "";
}

bool IstOrdner(const std::string& pfad) {
    // With an error code, a missing or inaccessible path yields false instead of an exception.
    std::error_code fehler;
    return fs::is_directory(pfad, fehler);
}

bool IstLesbareDatei(const std::string& pfad) {
    std::error_code fehler;
    return fs::is_regular_file(pfad, fehler) && ::access(pfad.c_str(), R_OK) == 0;
}

// The value of a line XDG_PICTURES_DIR="..." of user-dirs.dirs, shell-quoted: backslashes
// escape the next character. False when the line is not of that form.
bool Zeilenwert(const std::string& zeile, std::string& wert) {
    const std::string schluessel = "XDG_PICTURES_DIR=\"";
    std::size_t i = zeile.find_first_not_of(" \t");
    if (i == std::string::npos || zeile.compare(i, schluessel.size(), schluessel) != 0) return false;
    wert.clear();
    for (i += schluessel.size(); i < zeile.size(); ++i) {
        if (zeile[i] == '"') return true;
        // An escaped quote joins the value instead of ending it: \"Fotos\" gives "Fotos" with its
        // quotes.
        if (zeile[i] == '\\' && i + 1 < zeile.size()) ++i;
        wert += zeile[i];
    }
    return false;   // no closing quote
}

}  // namespace

std::string XdgBilderordner(const std::string& home, const std::string& konfiguration, const std::string& sprache) {
    const std::string ordner = konfiguration.empty() ? home + "/.config" : konfiguration;
    std::ifstream datei(ordner + "/user-dirs.dirs");
    std::string zeile, wert, gefunden;
    // A file that cannot be opened ends the loop at once, leaving gefunden empty for the fallbacks
    // below.
    while (std::getline(datei, zeile)) {
        if (!Zeilenwert(zeile, wert)) continue;
        // "$HOME" has five characters, so "$HOME/B" leaves "/B" and "$HOME" alone leaves "". A
        // later usable line replaces an earlier one; an unusable line leaves it standing.
        if (wert == "$HOME" || wert.rfind("$HOME/", 0) == 0) gefunden = home + wert.substr(5);
        else if (!wert.empty() && wert[0] == '/') gefunden = wert;
    }
    if (!gefunden.empty()) return gefunden;
    if (IstOrdner(home + "/Bilder")) return home + "/Bilder";
    if (IstOrdner(home + "/Pictures")) return home + "/Pictures";
    return home + (sprache.rfind("de", 0) == 0 ? "/Bilder" : "/Pictures");
}

std::string Bildordner(bool vomMenue) {
    if (!vomMenue) return ".";
    std::string home = Umgebung("HOME");
    if (home.empty())
        if (const passwd* benutzer = ::getpwuid(::getuid())) home = benutzer->pw_dir;
    // The first non-empty variable decides; one set to "" counts as unset.
    std::string sprache = Umgebung("LC_ALL");
    if (sprache.empty()) sprache = Umgebung("LC_MESSAGES");
    if (sprache.empty()) sprache = Umgebung("LANG");
    const std::string ordner = XdgBilderordner(home, Umgebung("XDG_CONFIG_HOME"), sprache) + "/Analemma";
    if (const std::string grund = LegeOrdnerAn(ordner); !grund.empty())
        throw std::runtime_error("Die Bilder k\xF6nnen nicht gespeichert werden: " + grund + ".");
    return ordner;
}

std::string Bildpfad(bool vomMenue, const std::string& name) {
    const std::string ordner = Bildordner(vomMenue);
    return ordner == "." ? name : ordner + "/" + name;
}

std::string Datenordner() {
    // ANALEMMA_DATEN is the data folder relative to the program's folder, from the build.
    return (fs::path(ProgrammPfad()).parent_path() / ANALEMMA_DATEN).lexically_normal().string();
}

std::string Infodatei(const std::string& name) {
    // A file that exists but cannot be read is passed over too, in favour of the data folder's.
    if (IstLesbareDatei(name)) return name;
    const std::string daneben = Datenordner() + "/" + name;
    return IstLesbareDatei(daneben) ? daneben : name;
}

}  // namespace planer
