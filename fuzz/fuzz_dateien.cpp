// No output replaces an input or another output, and none is written through a symbolic link. The
// input's first bytes lay out a scratch folder (files, symbolic links, hard links, dangling links,
// a folder, a remembered arrangement; the plans name an observation file or not); the rest holds
// arguments separated by NUL bytes, among them the file options (--plan, --zuletzt, --ausgabe,
// --vorlage, --kalender, --plan-ausgabe). Checked against a reading of file identities of its own
// (stat and realpath of the C library): when an output is the same file as an input (the plan read,
// the observation file it names) or another output, or its name is a link, the run ends with
// status 2 and every file is as it was; a plan file never changes; status 0 writes every output
// named.

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "basis/Datei.h"
#include "fuzz/Fuzzhilfe.h"
#include "room/Optionen.h"
#include "table/Werkzeug.h"

using fuzz::Pruefe;

namespace {

constexpr std::size_t HoechsteArgumente = 16;
const char* const Namen[] = {"a.ini", "b.ini", "c.csv", "d.ics", "e.pdf", "l1", "l2", "ordner/f.csv"};
constexpr std::size_t AnzahlNamen = sizeof Namen / sizeof Namen[0];
const char* const Plan = "[Anordnung]\nProjektion=b\nTag=1\nMonat=3\nJahr=2027\n";

std::string Ordner() { return fuzz::Arbeitsordner(); }

// The plan files of a run: with mitMessung naming c.csv of the folder as their observation file.
std::string Plantext(bool mitMessung) { return Plan + (mitMessung ? "Beobachtungen=" + Ordner() + "c.csv\n" : ""); }

// Where a name leads: (device, inode) of what it names, links followed, or the path it would be
// created at, for a name that leads to nothing.
std::string Identitaet(const std::string& name) {
    struct stat info {};
    if (stat(name.c_str(), &info) == 0) return "#" + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
    std::string pfad = name[0] == '/' ? name : Ordner() + name;
    for (int i = 0; i < 40; ++i) {
        char ziel[PATH_MAX];
        const ssize_t n = readlink(pfad.c_str(), ziel, sizeof ziel - 1);
        if (n < 0) break;
        const std::string z(ziel, static_cast<std::size_t>(n));
        pfad = z[0] == '/' ? z : pfad.substr(0, pfad.rfind('/') + 1) + z;
    }
    const std::size_t schnitt = pfad.rfind('/');
    char wirklich[PATH_MAX];
    if (realpath(pfad.substr(0, schnitt + 1).c_str(), wirklich) == nullptr) return "?" + pfad;
    return std::string(wirklich) + pfad.substr(schnitt);
}

std::map<std::string, std::string> Inhalte() {
    std::map<std::string, std::string> inhalte;
    for (const char* name : Namen) {
        std::string inhalt;
        int fehler = 0;
        inhalte[name] = basis::LiesGanzeDatei(Ordner() + name, inhalt, fehler) ? inhalt : "<" + std::to_string(fehler) + ">";
    }
    std::string inhalt;
    int fehler = 0;
    inhalte["zuletzt"] = basis::LiesGanzeDatei(Ordner() + "konfig/analemma/zuletzt.ini", inhalt, fehler) ? inhalt : "";
    return inhalte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    static const bool bereit = [] {
        fuzz::ArbeiteImOrdner();
        setenv("XDG_CONFIG_HOME", (fuzz::Arbeitsordner() + "konfig").c_str(), 1);
        return true;
    }();
    (void)bereit;
    if (laenge < 1) return -1;
    // The folder: every plan name a plan, then up to seven entries of three bytes each: what
    // (file, link, hard link), which name, to which name.
    fuzz::LeereArbeitsordner();
    mkdir((Ordner() + "ordner").c_str(), 0755);
    mkdir((Ordner() + "konfig").c_str(), 0755);
    mkdir((Ordner() + "konfig/analemma").c_str(), 0755);
    int fehler = 0;
    const bool mitMessung = (daten[0] & 8) != 0;
    basis::SchreibeGanzeDatei(Ordner() + "konfig/analemma/zuletzt.ini", Plantext(mitMessung), fehler);
    std::size_t i = 1;
    for (std::size_t n = 0; n < static_cast<std::size_t>(daten[0] % 8) && i + 3 <= laenge; ++n, i += 3) {
        const std::string name = Ordner() + Namen[daten[i + 1] % AnzahlNamen];
        const std::size_t ziel = daten[i + 2] % (AnzahlNamen + 1);
        const std::string zielname = ziel == AnzahlNamen ? "konfig/analemma/zuletzt.ini" : Namen[ziel];
        switch (daten[i] % 3) {
            case 0:
                basis::SchreibeGanzeDatei(name, name.find(".ini") != std::string::npos ? Plantext(mitMessung) : "alt", fehler);
                break;
            case 1: (void)symlink(zielname.c_str(), name.c_str()); break;
            default: (void)link((Ordner() + zielname).c_str(), name.c_str()); break;
        }
    }
    if (i > laenge) i = laenge;
    std::vector<std::string> argumente = fuzz::Argumente(daten + i, laenge - i);
    if (argumente.size() > HoechsteArgumente) return -1;
    // Only the file options and their names from the folder (with ./ or the folder's own path).
    std::vector<std::pair<std::string, std::string>> dateien;   // option, name
    for (std::size_t k = 0; k < argumente.size(); ++k) {
        const std::string& a = argumente[k];
        const bool eingabe = a == "--plan",
                   ausgabe = a == "--ausgabe" || a == "--vorlage" || a == "--kalender" || a == "--plan-ausgabe";
        if (a == "--zuletzt") {
            dateien.push_back({a, Ordner() + "konfig/analemma/zuletzt.ini"});
            continue;
        }
        if (!eingabe && !ausgabe) return -1;
        if (k + 1 >= argumente.size()) return -1;
        std::string name = argumente[++k];
        bool bekannt = false;
        for (const char* n : Namen)
            bekannt = bekannt || name == n || name == std::string("./") + n || name == Ordner() + n;
        if (!bekannt) return -1;
        dateien.push_back({a, name});
    }
    // A later value of an option replaces an earlier one.
    std::map<std::string, std::string> letzte;
    for (const auto& [option, name] : dateien) letzte[option] = name;
    dateien.assign(letzte.begin(), letzte.end());
    // The observation file the plan read names is an input too (when it is a plan of the folder).
    for (const auto& [option, name] : letzte)
        if (option == "--plan" || option == "--zuletzt") {
            std::string inhalt;
            if (basis::LiesGanzeDatei(name, inhalt, fehler) && inhalt == Plantext(true))
                dateien.push_back({"Beobachtungen", Ordner() + "c.csv"});
        }
    // What must happen: a clash of an output with an input or another output, or an output whose
    // name is a link (every link here leads to a file or nowhere).
    bool zusammenstoss = false;
    for (const auto& [option, name] : dateien) {
        struct stat info {};
        const bool eingabe = option == "--plan" || option == "--zuletzt" || option == "Beobachtungen";
        if (!eingabe && lstat(name.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) zusammenstoss = true;
    }
    for (std::size_t x = 0; x < dateien.size(); ++x)
        for (std::size_t y = x + 1; y < dateien.size(); ++y) {
            const auto istAusgabe = [](const std::string& o) { return o != "--plan" && o != "--zuletzt" && o != "Beobachtungen"; };
            const bool ausgabeX = istAusgabe(dateien[x].first), ausgabeY = istAusgabe(dateien[y].first);
            if ((ausgabeX || ausgabeY) && Identitaet(dateien[x].second) == Identitaet(dateien[y].second))
                zusammenstoss = true;
        }
    const std::map<std::string, std::string> vorher = Inhalte();
    argumente.insert(argumente.end(), {"--tage", "2", "--start", "1.3.2027"});
    const std::vector<const char*> argv = fuzz::Argumentvektor("analemma-tabelle", argumente);
    raum::TAufruf aufruf;
    std::string meldung;
    if (!raum::LiesAufruf(static_cast<int>(argv.size()) - 1, argv.data(), raum::FuerWerkzeug, aufruf, meldung)) return 0;
    const int status = tabelle::TabelleAusfuehren(static_cast<int>(argv.size()) - 1, argv.data());
    const std::map<std::string, std::string> nachher = Inhalte();
    if (zusammenstoss) {
        Pruefe(status == 2, "an output is an input or another output, but the status is " + std::to_string(status));
        Pruefe(nachher == vorher, "a run refused for a clash changed a file");
    }
    // A plan file that was read is never written.
    for (const auto& [option, name] : dateien)
        if (option == "--plan" || option == "--zuletzt") {
            const std::string schluessel = option == "--zuletzt" ? "zuletzt" : name.substr(name.rfind('/') + 1);
            if (nachher.count(schluessel)) Pruefe(nachher.at(schluessel) == vorher.at(schluessel), "a plan file was changed");
        }
    if (status == 0)
        for (const auto& [option, name] : dateien)
            if (option != "--plan" && option != "--zuletzt" && option != "Beobachtungen") {
                struct stat info {};
                Pruefe(stat(name.c_str(), &info) == 0, "status 0, but the output " + name + " is missing");
            }
    return 0;
}
