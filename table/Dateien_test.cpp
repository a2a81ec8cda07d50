// The files of a run of the table tool as a user meets them: what it reads is never replaced by
// what it writes, an output never goes through a symbolic link, "--ausgabe -" is standard output,
// a plan's observation file that cannot be read is named, and the picture keeps its bound.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "table/TestLauf.h"

using namespace tabelle;

namespace {

namespace fs = std::filesystem;

class Dateien : public TWerkzeugTest {
  protected:
    // Every file below the folder with its content (a link as "-> its text").
    std::map<std::string, std::string> Stand() const {
        std::map<std::string, std::string> stand;
        for (const auto& e : fs::recursive_directory_iterator(ordner)) {
            const std::string name = fs::relative(e.path(), ordner).string();
            if (fs::is_symlink(e.symlink_status())) stand[name] = "-> " + fs::read_symlink(e.path()).string();
            else if (fs::is_regular_file(e.symlink_status())) stand[name] = Lies(e.path());
            else stand[name] = "<" + std::to_string(static_cast<int>(e.symlink_status().type())) + ">";
        }
        return stand;
    }
};

const std::string Messungen = "Datum;Rechts_cm;Hoch_cm\n01.12.2026;34,2;9,9\n15.12.2026;31,0;7,6\n";

TEST_F(Dateien, DieMessungenSindEineEingabe) {
    // The months of marks a person measured, named by a plan (relative to the plan's folder) and by
    // the remembered arrangement: no output of the call may replace them, by any name, a link or a
    // hard link, also while the picture reads them in the same call or --einmessen names another
    // file. Nothing is written then, and every file stays as it was.
    fs::create_directories(ordner / "projekt");
    fs::create_directories(ordner / "konfig" / "analemma");
    const fs::path messung = ordner / "projekt" / "messung.csv";
    std::ofstream(messung) << Messungen;
    std::ofstream(ordner / "projekt" / "zimmer.ini") << "[Anordnung]\nIntervall=7\nBeobachtungen=messung.csv\n";
    std::ofstream(ordner / "konfig" / "analemma" / "zuletzt.ini") << "[Anordnung]\nBeobachtungen=" << messung.string() << "\n";
    fs::create_hard_link(messung, ordner / "projekt" / "hart.png");
    fs::create_symlink("messung.csv", ordner / "projekt" / "verweis.csv");
    std::ofstream(ordner / "andere.csv") << Messungen;
    const std::vector<std::string> plan = {"--plan", "projekt/zimmer.ini", "--start", "1.12.2026"};
    struct Fall { const char* was; std::vector<std::string> argumente; };
    const Fall faelle[] = {
        {"table", {"--ausgabe", "projekt/messung.csv"}},
        {"template, spelt otherwise", {"--vorlage", "./projekt/../projekt/messung.csv"}},
        {"calendar, by its absolute name", {"--kalender", messung.string()}},
        {"plan output", {"--plan-ausgabe", "projekt/messung.csv"}},
        {"picture over a hard link", {"--bild", "projekt/hart.png"}},
        {"table through a link", {"--ausgabe", "projekt/verweis.csv"}},
        {"table while the picture draws the marks", {"--ausgabe", "projekt/messung.csv", "--bild", "zimmer.png"}},
        {"with another file to fit", {"--einmessen", "andere.csv", "--ausgabe", "projekt/messung.csv"}},
    };
    const auto vorher = Stand();
    for (const bool zuletzt : {false, true})
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.was) + (zuletzt ? ", remembered arrangement" : ", plan"));
            std::vector<std::string> argumente =
                zuletzt ? std::vector<std::string>{"--zuletzt", "--start", "1.12.2026"} : plan;
            argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
            const TLauf lauf = Lauf(argumente, "XDG_CONFIG_HOME=" + Zitiert((ordner / "konfig").string()));
            EXPECT_EQ(lauf.status, 2);
            EXPECT_EQ(lauf.aus, "");
            // (A long name is cut in the message.)
            EXPECT_NE(lauf.fehler.find("ist dieselbe Datei wie die Eingabe von Beobachtungen in \"" +
                                       (zuletzt ? (ordner / "konfig").string().substr(0, 40) : "projekt/zimmer.ini\" (Zeile 3)")),
                      std::string::npos)
                << lauf.fehler;
            EXPECT_EQ(Stand(), vorher);
        }
    // Other names are fine, and the picture draws the marks.
    const TLauf getrennt = Lauf({"--plan", "projekt/zimmer.ini", "--start", "1.12.2026", "--tage", "5", "--ausgabe",
                                 "projekt/tabelle.csv", "--bild", "zimmer.png", "--groesse", "320x240"});
    EXPECT_EQ(getrennt.status, 0) << getrennt.fehler;
    EXPECT_EQ(getrennt.fehler, "");
    EXPECT_EQ(Lies(messung), Messungen);
    EXPECT_TRUE(fs::exists(ordner / "zimmer.png"));
}

TEST_F(Dateien, AusgabenSchreibenNieDurchEineVerknuepfung) {
    // A project folder received from someone, with links planted among its files: the README's
    // commands refuse each output whose name is a link, and nothing outside the folder changes,
    // nor is a dangling link's target made.
    fs::create_directories(ordner / "heim");
    fs::create_directories(ordner / "empfangen");
    std::ofstream(ordner / "heim" / ".bashrc") << "alias ll='ls -l'\n";
    std::ofstream(ordner / "heim" / ".profile") << "PATH=$HOME/bin:$PATH\n";
    const std::pair<const char*, const char*> links[] = {
        {"vorlage.pdf", "../heim/.bashrc"}, {"messtage.ics", "../heim/neu.ics"}, {"messung.csv", "../heim/.profile"},
        {"zimmer.png", "../heim/bild.png"}, {"eingemessen.ini", "../heim/.profile"}};
    for (const auto& [name, ziel] : links) fs::create_symlink(ziel, ordner / "empfangen" / name);
    struct Fall { const char* option; const char* name; };
    const Fall faelle[] = {{"--vorlage", "vorlage.pdf"}, {"--kalender", "messtage.ics"}, {"--ausgabe", "messung.csv"},
                           {"--bild", "zimmer.png"}, {"--plan-ausgabe", "eingemessen.ini"}};
    const auto vorher = Stand();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.option);
        const TLauf lauf = Fuehre(Tabellenprogramm(), ordner / "empfangen", {"--start", "22.12.2026", f.option, f.name});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_NE(lauf.fehler.find(std::string("Die Ausgabe der Option ") + f.option + " (\"" + f.name +
                                   "\") ist eine symbolische Verkn\xC3\xBCpfung"),
                  std::string::npos)
            << lauf.fehler;
        EXPECT_EQ(Stand(), vorher);
    }
    // The README's call with template and calendar: refused before anything is written.
    const TLauf beide = Fuehre(Tabellenprogramm(), ordner / "empfangen",
                               {"--start", "22.12.2026", "--vorlage", "neu.pdf", "--kalender", "messtage.ics"});
    EXPECT_EQ(beide.status, 2);
    EXPECT_EQ(Stand(), vorher);
    // /dev/stdout is a link too: to the terminal, a pipe or the file the shell opened, each of
    // them standard output, written as such.
    const std::string tabelle = Lauf({"--tage", "3", "--start", "1.1.2030"}).aus;
    ASSERT_FALSE(tabelle.empty());
    if (fs::is_symlink(fs::symlink_status("/dev/stdout"))) {
        const TLauf datei = Lauf({"--tage", "3", "--start", "1.1.2030", "--ausgabe", "/dev/stdout"});
        EXPECT_EQ(datei.status, 0) << datei.fehler;
        EXPECT_EQ(datei.aus, tabelle);
        const TLauf rohr = Lauf({"--tage", "3", "--start", "1.1.2030", "--ausgabe", "/dev/stdout"}, "", "| cat >aus.txt");
        EXPECT_EQ(rohr.status, 0) << rohr.fehler;
        EXPECT_EQ(rohr.aus, tabelle);
    }
}

TEST_F(Dateien, AusgabeStrichIstDieStandardausgabe) {
    // "--ausgabe -" writes the table to standard output, as without --ausgabe, and makes no file
    // named "-"; beside a template too. With a fit its report goes to standard error, so that
    // standard output holds the table alone.
    const std::vector<std::string> reihe = {"--tage", "4", "--start", "1.1.2030"};
    const std::string tabelle = Lauf(reihe).aus;
    ASSERT_EQ(Zeilen(tabelle).size(), 5u);
    std::vector<std::string> strich = reihe;
    strich.insert(strich.end(), {"--ausgabe", "-"});
    const TLauf lauf = Lauf(strich);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, tabelle);
    EXPECT_EQ(lauf.fehler, "");
    strich.insert(strich.end(), {"--vorlage", "vorlage.pdf"});
    const TLauf mitVorlage = Lauf(strich);
    EXPECT_EQ(mitVorlage.status, 0) << mitVorlage.fehler;
    EXPECT_EQ(mitVorlage.aus, tabelle);
    EXPECT_TRUE(fs::exists(ordner / "vorlage.pdf"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(ordner / "-")));

    std::ofstream(ordner / "messung.csv") << "Datum;Rechts_cm;Hoch_cm\n01.12.2026;34,2;9,9\n15.12.2026;31,0;7,6\n"
                                             "29.12.2026;28,1;7,9\n12.01.2027;26,0;10,6\n";
    const std::vector<std::string> fit = {"--start", "1.12.2026", "--tage", "60", "--einmessen", "messung.csv"};
    std::vector<std::string> mitStrich = fit;
    mitStrich.insert(mitStrich.end(), {"--ausgabe", "-"});
    const TLauf eingemessen = Lauf(mitStrich);
    EXPECT_EQ(eingemessen.status, 0) << eingemessen.fehler;
    const auto zeilen = Zeilen(eingemessen.aus);
    ASSERT_EQ(zeilen.size(), 61u);
    for (const auto& z : zeilen) EXPECT_EQ(z.size(), 18u);
    // The report is the one the fit prints without --ausgabe, now on standard error.
    EXPECT_EQ(eingemessen.fehler, Lauf(fit).aus);
    EXPECT_EQ(eingemessen.fehler.rfind("Einmessen nach 4 Messungen aus \"messung.csv\"", 0), 0u) << eingemessen.fehler;
}

TEST_F(Dateien, EineUnlesbareMessdateiDesPlansWirdGenannt) {
    // A plan whose observation file cannot be read or is refused: the run goes on (the table does
    // not need the marks), and standard error names the file, the reason and where the plan names
    // it. Nothing blocks on a FIFO or a device.
    ASSERT_EQ(mkfifo((ordner / "rohr").c_str(), 0600), 0);
    fs::create_directory(ordner / "ordner.csv");
    std::ofstream(ordner / "falsch.csv") << "Datum;Rechts;Hoch\n1.12.2026;1;2\n";
    const std::string hinweis = "; ohne sie zeigen Bild und Planer keine gemessenen Punkte.\n";
    struct Fall { std::string datei, grund; };
    std::vector<Fall> faelle = {
        {"rohr", "Die Messdatei \"" + (ordner / "rohr").string() + "\" ist eine FIFO (benannte Pipe), keine Messdatei."},
        {"fehlt.csv", "Die Messdatei \"" + (ordner / "fehlt.csv").string() + "\" gibt es nicht."},
        {"ordner.csv", "Die Messdatei \"" + (ordner / "ordner.csv").string() + "\" ist ein Ordner"},
        {"falsch.csv", "Die Messdatei \"" + (ordner / "falsch.csv").string() + "\", Zeile 1: die Spalte Rechts_cm fehlt"},
    };
    if (fs::is_character_file("/dev/zero"))
        faelle.push_back({"/dev/zero", "Die Messdatei \"/dev/zero\" ist ein Ger\xC3\xA4t, keine Messdatei."});
    const std::string tabelle = Lauf({"--tage", "2", "--start", "1.1.2030"}).aus;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        std::ofstream(ordner / "p.ini") << "[Anordnung]\n; gemessen\nBeobachtungen=" << f.datei << "\n";
        for (const bool bild : {false, true}) {
            std::vector<std::string> argumente = {"--plan", "p.ini", "--tage", "2", "--start", "1.1.2030"};
            if (bild) argumente.insert(argumente.end(), {"--bild", "zimmer.png", "--groesse", "320x240", "--ausgabe", "-"});
            const TLauf lauf = Lauf(argumente, "timeout 20");
            EXPECT_EQ(lauf.status, 0) << lauf.fehler;
            EXPECT_EQ(lauf.aus, tabelle);
            EXPECT_EQ(lauf.fehler.rfind("analemma-tabelle: Hinweis: " + f.grund, 0), 0u) << lauf.fehler;
            EXPECT_NE(lauf.fehler.find(" Sie steht in \"p.ini\" unter Beobachtungen (Zeile 3)" + hinweis), std::string::npos)
                << lauf.fehler;
            EXPECT_EQ(fs::exists(ordner / "zimmer.png"), bild);
            fs::remove(ordner / "zimmer.png");
        }
    }
    // A file that can be read: no word about it.
    std::ofstream(ordner / "gut.csv") << Messungen;
    std::ofstream(ordner / "p.ini") << "[Anordnung]\nBeobachtungen=gut.csv\n";
    const TLauf gut = Lauf({"--plan", "p.ini", "--tage", "2", "--start", "1.1.2030"});
    EXPECT_EQ(gut.status, 0);
    EXPECT_EQ(gut.fehler, "");
}

TEST_F(Dateien, DasBildHatSeineGrenze) {
    // At most 10000 days, and with observed spots at most 250000 crosses (each day draws them
    // again): the help names both, a call at the bound is drawn, one beyond it refused before
    // anything is drawn.
    const std::string hilfe = Lauf({"--hilfe"}).aus;
    EXPECT_NE(hilfe.find("Anzahl der gezeichneten Messtage, h\xC3\xB6" "chstens 10000 (0: nur das Zimmer)"), std::string::npos);
    EXPECT_NE(hilfe.find("h\xC3\xB6" "chstens 250000 Kreuze, Tage mal Punkte"), std::string::npos);
    const std::vector<std::string> klein = {"--groesse", "64x48", "--intervall", "0", "--bild", "zimmer.png"};
    const auto mit = [&](std::vector<std::string> argumente) {
        argumente.insert(argumente.end(), klein.begin(), klein.end());
        return argumente;
    };
    struct Fall { const char* was; std::vector<std::string> argumente; int status; std::string meldung; };
    std::string messungen = "Datum;Rechts_cm;Hoch_cm\n";
    for (int i = 0; i < 100; ++i) messungen += "01.01.2030;" + std::to_string(20 + i % 30) + ";10\n";
    std::ofstream(ordner / "hundert.csv") << messungen;
    std::ofstream(ordner / "p.ini") << "[Anordnung]\nBeobachtungen=hundert.csv\n";
    const Fall faelle[] = {
        {"the most days", mit({"--tage", "10000", "--start", "1.1.2030"}), 0, ""},
        {"one day more", mit({"--tage", "10001", "--start", "1.1.2030"}), 2,
         "Das Bild zeichnet h\xC3\xB6" "chstens 10000 Messtage, die Reihe hat 10001 (--tage): --schritte 10000 zeichnet "
         "die ersten."},
        {"the first of them", mit({"--tage", "10001", "--schritte", "10000", "--start", "1.1.2030"}), 0, ""},
        {"one step more", mit({"--schritte", "10001"}), 2,
         "Der Wert \"10001\" der Option --schritte wird nicht angenommen: Die Zahl der Schritte muss zwischen 0 und 10000 "
         "liegen. So ist auch das gr\xC3\xB6\xC3\x9Fte Bild in wenigen Sekunden gezeichnet."},
        {"100 marks, 2500 days", mit({"--plan", "p.ini", "--tage", "2500", "--start", "1.1.2030"}), 0, ""},
        {"100 marks, 2501 days", mit({"--plan", "p.ini", "--tage", "2501", "--start", "1.1.2030"}), 2,
         "Das Bild zeichnet mit jedem Messtag die 100 gemessenen Punkte neu und h\xC3\xB6" "chstens 250000 Kreuze, also "
         "h\xC3\xB6" "chstens 2500 Messtage (--schritte), nicht 2501."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TLauf lauf = Lauf(f.argumente);
        EXPECT_EQ(lauf.status, f.status) << lauf.fehler;
        EXPECT_EQ(lauf.fehler, f.meldung.empty() ? "" : "analemma-tabelle: " + f.meldung + "\n");
        EXPECT_EQ(fs::exists(ordner / "zimmer.png"), f.status == 0);
        fs::remove(ordner / "zimmer.png");
    }
}

}  // namespace
