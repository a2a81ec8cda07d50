// Plan files: written whole, read back, and read strictly, since a plan may come from anyone.

#include "room/Plan.h"

#include <gtest/gtest.h>
#include <ini.h>

#include <filesystem>
#include <random>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace raum;

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder of its own, and Datei puts hand-made plan files there. What a
// test leaves in the folder goes away with it in TearDown.
class PlanDatei : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart; the tests of one
        // process run in turn and reuse the same path.
        ordner = fs::temp_directory_path() / ("analemma-plan-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind; a missing
        // folder is no error here.
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override {
        // Deleting entries needs write permission on the folder, not on the files, so restoring
        // the folder's own rights is enough even for a file set to no permissions.
        fs::permissions(ordner, fs::perms::owner_all);
        fs::remove_all(ordner);
    }
    // Writes the bytes exactly as given, CRLF, NUL and Latin-1 included, hence binary mode. The
    // temporary stream closes at the end of its statement, so the file is complete before its path
    // is returned. Folders within name must exist already, because ofstream creates none.
    std::string Datei(const std::string& name, const std::string& inhalt) {
        const fs::path p = ordner / name;
        std::ofstream(p, std::ios::binary) << inhalt;
        return p.string();
    }
    fs::path ordner;
};

TEST_F(PlanDatei, DieVorgabenKommenAlsDieselbenTexteZurueck) {
    // Today's date among them (a single-digit day or month on most days of the year: the tests
    // also run at fixed dates such as the 5th of January).
    TAntworten vorgaben = StandardAntworten();
    vorgaben[TParam::Kennung] = "0123456789abcdef";
    std::string meldung;
    const std::string datei = (ordner / "vorgaben.ini").string();
    ASSERT_TRUE(SchreibePlan(datei, vorgaben, meldung)) << meldung;
    TAntworten gelesen = StandardAntworten();
    ASSERT_TRUE(LiesPlan(datei, gelesen, meldung)) << meldung;
    for (std::size_t i = 0; i < AnzahlParameter; ++i) {
        SCOPED_TRACE(Parameter(static_cast<TParam>(i)).Schluessel);
        EXPECT_EQ(gelesen.Text[i], vorgaben.Text[i]);
    }
}

TEST_F(PlanDatei, GeschriebenUndWiederGelesen) {
    TAntworten antworten = StandardAntworten();
    antworten[TParam::GeoBreite] = "48,14";
    antworten[TParam::Tag] = " 5";
    antworten[TParam::Projektion] = "B";     // the dialogue keeps the letter as typed
    antworten[TParam::Strahlen] = "x";       // any answer but j means no
    antworten[TParam::Sonne] = "J";
    antworten[TParam::Zeitzone] = "America/Argentina/Buenos_Aires";
    std::string meldung;
    const std::string datei = (ordner / "neu" / "zuletzt.ini").string();   // its folder is made
    ASSERT_TRUE(SchreibePlan(datei, antworten, meldung)) << meldung;
    TAntworten gelesen = StandardAntworten();
    ASSERT_TRUE(LiesPlan(datei, gelesen, meldung)) << meldung;
    EXPECT_EQ(gelesen[TParam::GeoBreite], "48,14");
    EXPECT_EQ(gelesen[TParam::Tag], "5");
    EXPECT_EQ(gelesen[TParam::Projektion], "b");
    EXPECT_EQ(gelesen[TParam::Strahlen], "n");
    EXPECT_EQ(gelesen[TParam::Sonne], "j");
    EXPECT_EQ(gelesen[TParam::UhrzeitB], "10.00");
    EXPECT_EQ(gelesen[TParam::Zeitzone], "America/Argentina/Buenos_Aires");
    EXPECT_EQ(gelesen.Woher[Index(TParam::GeoBreite)].Art, THerkunft::Plan);
    EXPECT_EQ(gelesen.Planname, datei);
    // Every key once, in the table's order, and nothing else.
    std::ifstream ein(datei);
    std::string zeile;
    std::getline(ein, zeile);
    EXPECT_EQ(zeile, "[Anordnung]");
    int schluessel = 0;
    while (std::getline(ein, zeile)) ++schluessel;
    // No Beobachtungen or Horizont line while no file is named, and no line for the mirror's
    // height while it lies on the sill.
    EXPECT_EQ(schluessel, 38);
    // The first write made the plan's identity; the plan keeps it on every later write, and
    // another plan gets another one.
    const std::string kennung = antworten[TParam::Kennung];
    EXPECT_TRUE(IstKennung(kennung)) << kennung;
    EXPECT_EQ(kennung.find_first_of("ABCDEF"), std::string::npos);
    EXPECT_EQ(gelesen[TParam::Kennung], kennung);
    gelesen[TParam::GeoBreite] = "48,15";
    ASSERT_TRUE(SchreibePlan(datei, gelesen, meldung)) << meldung;
    TAntworten wieder = StandardAntworten();
    ASSERT_TRUE(LiesPlan(datei, wieder, meldung)) << meldung;
    EXPECT_EQ(wieder[TParam::GeoBreite], "48,15");
    EXPECT_EQ(wieder[TParam::Kennung], kennung);
    TAntworten andere = StandardAntworten();
    ASSERT_TRUE(SchreibePlan((ordner / "andere.ini").string(), andere, meldung)) << meldung;
    EXPECT_TRUE(IstKennung(andere[TParam::Kennung]));
    EXPECT_NE(andere[TParam::Kennung], kennung);
}

TEST_F(PlanDatei, DerSpiegel) {
    // The mirror mode as a letter or a word; the mirror's height may be left empty, which puts it
    // on the sill, and is then not written; a height given is written and read back.
    const std::string datei = Datei("spiegel.ini", "[Anordnung]\nProjektion=Spiegel\nZentrumAbstandSpiegel=0,2\n"
                                                   "ZentrumHoeheSpiegel=\nSpiegelNeigung=-12.5\nUhrzeitSpiegel=12:45\n");
    TAntworten gelesen = StandardAntworten();
    std::string meldung;
    ASSERT_TRUE(LiesPlan(datei, gelesen, meldung)) << meldung;
    EXPECT_EQ(gelesen[TParam::Projektion], "s");
    EXPECT_EQ(gelesen[TParam::ZentrumAbstandS], "0,2");
    EXPECT_EQ(gelesen[TParam::ZentrumHoeheS], "");
    EXPECT_EQ(gelesen[TParam::SpiegelNeigung], "-12.5");
    EXPECT_EQ(gelesen[TParam::UhrzeitS], "12:45");
    EXPECT_EQ(gelesen.Woher[Index(TParam::ZentrumHoeheS)].Art, THerkunft::Plan);
    const std::string zurueck = (ordner / "zurueck.ini").string();
    ASSERT_TRUE(SchreibePlan(zurueck, gelesen, meldung)) << meldung;
    std::ifstream ein(zurueck);
    std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\nProjektion=s\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nZentrumAbstandSpiegel=0,2\nZentrumRechtsSpiegel=0.6\nSpiegelNeigung=-12.5\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("ZentrumHoeheSpiegel"), std::string::npos) << text;
    TAntworten wieder = StandardAntworten();
    ASSERT_TRUE(LiesPlan(zurueck, wieder, meldung)) << meldung;
    for (std::size_t i = 0; i < AnzahlParameter; ++i) {
        SCOPED_TRACE(Parameter(static_cast<TParam>(i)).Schluessel);
        EXPECT_EQ(wieder.Text[i], gelesen.Text[i]);
    }
    gelesen[TParam::ZentrumHoeheS] = "0,9";
    ASSERT_TRUE(SchreibePlan(zurueck, gelesen, meldung)) << meldung;
    ASSERT_TRUE(LiesPlan(zurueck, wieder, meldung)) << meldung;
    EXPECT_EQ(wieder[TParam::ZentrumHoeheS], "0,9");
}

TEST_F(PlanDatei, DieMessdateiBeobachtungen) {
    // A name relative to the plan's folder names the file there, also when the plan is read from
    // elsewhere; an absolute one stays; the bytes stay as they are (a UTF-8 name and a Latin-1 one).
    fs::create_directories(ordner / "plaene" / "messungen");
    struct Fall { const char* was; std::string wert, soll; };
    const Fall faelle[] = {
        {"beside the plan", "m.csv", (ordner / "plaene" / "m.csv").string()},
        {"below it, quoted", "\"messungen/../messungen/j\xC3\xBCrgen.csv\"", (ordner / "plaene" / "messungen" / "j\xC3\xBCrgen.csv").string()},
        {"a Latin-1 name", "\xFC.csv", (ordner / "plaene" / "\xFC.csv").string()},
        {"absolute", "/tmp/m.csv", "/tmp/m.csv"},
        {"a blank at its end, quoted", "\"/tmp/m.csv \"", "/tmp/m.csv "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::string datei = Datei("plaene/p.ini", "[Anordnung]\nBeobachtungen=" + f.wert + "\n");
        TAntworten gelesen = StandardAntworten();
        std::string meldung;
        ASSERT_TRUE(LiesPlan(datei, gelesen, meldung)) << meldung;
        EXPECT_EQ(gelesen[TParam::Einmessen], f.soll);
        // Written back as read, where it fits a line.
        ASSERT_TRUE(SchreibePlan((ordner / "wieder.ini").string(), gelesen, meldung)) << meldung;
        TAntworten wieder = StandardAntworten();
        ASSERT_TRUE(LiesPlan((ordner / "wieder.ini").string(), wieder, meldung)) << meldung;
        EXPECT_EQ(wieder[TParam::Einmessen], f.soll);
    }
    // A plan named without its folder, as "--plan p.ini" names it: its files lie beside it in the
    // current folder, and keep their place when the answers are written elsewhere (the planner's
    // remembered answers).
    const fs::path vorher = fs::current_path();
    fs::current_path(ordner / "plaene");
    const fs::path hier = fs::current_path();
    Datei("plaene/ohne.ini", "[Anordnung]\nBeobachtungen=m.csv\nHorizont=../h.txt\n");
    TAntworten nah = StandardAntworten();
    std::string grund;
    const bool gelesenOhneOrdner = LiesPlan("ohne.ini", nah, grund);
    fs::current_path(vorher);
    ASSERT_TRUE(gelesenOhneOrdner) << grund;
    EXPECT_EQ(nah[TParam::Einmessen], (hier / "m.csv").string());
    EXPECT_EQ(nah[TParam::Horizont], (hier.parent_path() / "h.txt").string());
}

TEST_F(PlanDatei, LangeNamenDerMessdateiBleiben) {
    // A path of 300 characters, one at the system's limit (4095) and one beyond it: each written,
    // read back the same, and written again the same, as the planner does with its remembered
    // answers at every start.
    for (const std::size_t laenge : {std::size_t{300}, std::size_t{4095}, std::size_t{9000}}) {
        SCOPED_TRACE(laenge);
        std::string pfad = "/var/tmp";
        while (pfad.size() + 9 < laenge) pfad += "/" + std::string(std::min<std::size_t>(200, laenge - pfad.size() - 9), 'm');
        pfad += "/mess.csv";
        pfad.resize(laenge, 'x');
        ASSERT_EQ(pfad.size(), laenge);
        TAntworten antworten = StandardAntworten();
        antworten[TParam::Einmessen] = pfad;
        std::string meldung;
        const std::string datei = (ordner / "zuletzt.ini").string();
        for (int runde = 0; runde < 2; ++runde) {
            ASSERT_TRUE(SchreibePlan(datei, antworten, meldung)) << meldung;
            TAntworten gelesen = StandardAntworten();
            ASSERT_TRUE(LiesPlan(datei, gelesen, meldung)) << meldung;
            EXPECT_EQ(gelesen[TParam::Einmessen], pfad);
            antworten = gelesen;
        }
    }
}

TEST_F(PlanDatei, DieMessdateiStehtRelativZumPlanWoEsGeht) {
    // The writer names a file in the plan's folder or below it relative to the folder, any other
    // by its absolute name; the reader makes the same absolute name of both.
    fs::create_directories(ordner / "projekt" / "messungen");
    const std::string plan = (ordner / "projekt" / "p.ini").string();
    struct Fall { const char* was; std::string name, zeile; };
    const Fall faelle[] = {
        {"beside the plan", (ordner / "projekt" / "m.csv").string(), "Beobachtungen=m.csv"},
        {"below it", (ordner / "projekt" / "messungen" / "." / "m.csv").string(), "Beobachtungen=messungen/m.csv"},
        {"beside its folder", (ordner / "m.csv").string(), "Beobachtungen=" + (ordner / "m.csv").string()},
        {"elsewhere, by a path through the plan's folder",
         (ordner / "projekt" / ".." / "anderswo.csv").string(), "Beobachtungen=" + (ordner / "anderswo.csv").string()},
        {"a blank at its end", (ordner / "projekt" / "m.csv ").string(), "Beobachtungen=\"m.csv \""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAntworten antworten = StandardAntworten();
        antworten[TParam::Einmessen] = f.name;
        std::string meldung;
        ASSERT_TRUE(SchreibePlan(plan, antworten, meldung)) << meldung;
        std::ifstream ein(plan);
        std::string zeile, gefunden;
        while (std::getline(ein, zeile))
            if (zeile.rfind("Beobachtungen=", 0) == 0) gefunden = zeile;
        EXPECT_EQ(gefunden, f.zeile);
        TAntworten gelesen = StandardAntworten();
        ASSERT_TRUE(LiesPlan(plan, gelesen, meldung)) << meldung;
        EXPECT_EQ(gelesen[TParam::Einmessen], fs::path(f.name).lexically_normal().string());
    }
}

TEST_F(PlanDatei, WasAndereSchreiberSchreiben) {
    // Another INI writer quotes a value with a comma; a hand-written file may have CRLF lines, a
    // byte order mark, comments, blanks around '=' and letters as words.
    const std::string datei = Datei("hand.ini",
                                    "\xEF\xBB\xBF; von Hand\r\n[Anordnung]\r\nGeoBreite=\"52,25\"\r\n"
                                    "GeoLaenge = 11.5\r\n# Kommentar\r\nProjektion=Boden\r\nStrahlen=nein\r\n"
                                    "Kennung=00C0FFEE0123ABCD\r\nFensterBreite=\" 1,2 \"\r\n");
    TAntworten antworten = StandardAntworten();
    std::string meldung;
    ASSERT_TRUE(LiesPlan(datei, antworten, meldung)) << meldung;
    EXPECT_EQ(antworten[TParam::GeoBreite], "52,25");
    EXPECT_EQ(antworten[TParam::GeoLaenge], "11.5");
    // Words are reduced to the single letter the answers use: Boden becomes b, and nein below
    // becomes n.
    EXPECT_EQ(antworten[TParam::Projektion], "b");
    EXPECT_EQ(antworten[TParam::Strahlen], "n");
    EXPECT_EQ(antworten[TParam::Kennung], "00c0ffee0123abcd");   // written in lower case
    EXPECT_EQ(antworten[TParam::FensterBreite], "1,2");           // blanks inside the quotes too
    EXPECT_EQ(antworten[TParam::ZimmerBreite], "3.08");   // missing keys keep their default
    EXPECT_EQ(antworten.Woher[Index(TParam::GeoLaenge)].Zeile, 4);
    EXPECT_EQ(antworten.Woher[Index(TParam::ZimmerBreite)].Art, THerkunft::Vorgabe);
}

TEST_F(PlanDatei, StrengGelesen) {
    const std::string kopf = "[Anordnung]\nGeoBreite=52.25\n";
    struct Fall { const char* was; std::string inhalt; std::string meldung; };
    const Fall faelle[] = {
        {"misspelt key", kopf + "GeoBriete=50\n",
         ", Zeile 3: Den Schl\xFCssel \"GeoBriete\" gibt es nicht; gemeint ist vielleicht GeoBreite."},
        {"semicolon", "[Anordnung]\nGeoBreite=48;5\n",
         ", Zeile 2: Der Wert \"48;5\" von GeoBreite ist keine Zahl (gemeint ist etwa 52,25, mit Punkt oder Komma)."},
        {"Qt type", kopf + "Brennweite=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aQImage)\n",
         ", Zeile 3: Der Wert \"@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aQImage)\" von Brennweite ist keine Zahl"},
        {"mode", kopf + "Projektion=Bodenmodus\n", ", Zeile 3: Der Wert \"Bodenmodus\" von Projektion ist weder b, f noch s."},
        {"mirror's height not a number", kopf + "ZentrumHoeheSpiegel=Fensterbank\n",
         ", Zeile 3: Der Wert \"Fensterbank\" von ZentrumHoeheSpiegel ist keine Zahl (gemeint ist etwa 0, mit Punkt oder "
         "Komma)."},
        {"j/n", kopf + "Sonne=vielleicht\n", ", Zeile 3: Der Wert \"vielleicht\" von Sonne ist weder j noch n."},
        {"whole number", kopf + "Intervall=2,5\n", ", Zeile 3: Der Wert \"2,5\" von Intervall ist keine ganze Zahl."},
        {"zone out of the zone data", kopf + "Zeitzone=Europe/../../etc/passwd\n",
         ", Zeile 3: Der Wert \"Europe/../../etc/passwd\" von Zeitzone ist kein Name einer Zeitzone (gemeint ist etwa "
         "Europe/Berlin oder Africa/Johannesburg)."},
        {"identity too short", kopf + "Kennung=c0ffee\n",
         ", Zeile 3: Der Wert \"c0ffee\" von Kennung ist keine Kennung aus 16 Hexadezimalziffern (ohne die Zeile legt "
         "der Planer eine neue an)."},
        {"identity not hexadecimal", kopf + "Kennung=klasse-7b-2027-xy\n", ", Zeile 3: Der Wert \"klasse-7b-2027-xy\" von Kennung"},
        {"zone with a blank", kopf + "Zeitzone=Europe/Bad Berlin\n", ", Zeile 3: Der Wert \"Europe/Bad Berlin\" von Zeitzone"},
        {"twice", kopf + "GeoBreite=50\n", ", Zeile 3: Der Schl\xFCssel GeoBreite steht zweimal in der Datei."},
        {"other section", kopf + "[Qt]\nGeoBreite=50\n",
         ", Zeile 4: Der Schl\xFCssel \"GeoBreite\" steht im Abschnitt [Qt]; eine Plan-Datei hat nur den Abschnitt "
         "[Anordnung]."},
        {"before the section", "GeoBreite=50\n[Anordnung]\n",
         ", Zeile 1: Der Schl\xFCssel \"GeoBreite\" steht vor dem Abschnitt [Anordnung]"},
        {"no key=value", kopf + "GeoLaenge\n", ", Zeile 3: \"GeoLaenge\" ist weder eine Zeile Schl\xFCssel=Wert"},
        {"no section", "; leer\n", " enth\xE4lt keine Anordnung (Abschnitt [Anordnung])."},
        {"NUL byte", kopf + std::string("Tag=1\0 2\n", 9), " enth\xE4lt ein Nullbyte (Zeile 3) und ist keine Textdatei."},
        // A line may be as long as the file: a huge value is judged as a value, and the lines after
        // a long one keep their numbers.
        {"huge value", kopf + "Tag=" + std::string(100000, '7') + "\n",
         ", Zeile 3: Der Wert \"7777777777777777777777777777777777777777...\" von Tag ist keine ganze Zahl."},
        {"after a long comment", kopf + ";" + std::string(100000, 'x') + "\nGeoLaenge=x\n",
         ", Zeile 4: Der Wert \"x\" von GeoLaenge ist keine Zahl"},
        // An indented line continues the key before it, which then has two values.
        {"continued line", kopf + "   48,5\n", ", Zeile 3: Der Schl\xFCssel GeoBreite steht zweimal in der Datei."},
        {"a comment before the '='", kopf + "GeoLaenge ;x=9\n", ", Zeile 3: \"GeoLaenge ;x=9\" ist weder eine Zeile"},
        {"section without its bracket", kopf + "[Anordnung\n", ", Zeile 3: \"[Anordnung\" ist weder eine Zeile"},
        {"Latin-1 byte", kopf + "ZimmerHoehe=2\xB5\n", ", Zeile 3: Der Wert \"2\xB5\" von ZimmerHoehe ist keine Zahl"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::string datei = Datei("plan.ini", f.inhalt);
        TAntworten antworten = StandardAntworten();
        std::string meldung;
        ASSERT_FALSE(LiesPlan(datei, antworten, meldung));
        EXPECT_EQ(meldung.rfind("Die Plan-Datei \"" + datei + "\"", 0), 0u) << meldung;
        EXPECT_NE(meldung.find(f.meldung), std::string::npos) << meldung;
        EXPECT_LT(meldung.size(), 400u);
        EXPECT_EQ(antworten[TParam::GeoBreite], "52.25");   // unchanged
    }
}

TEST_F(PlanDatei, WasNichtZurueckgelesenWerdenKannWirdNichtGeschrieben) {
    // A long answer is a line like any other; what could not be read back as it is, is refused
    // with the reason, and no file is written.
    TAntworten lang = StandardAntworten();
    lang[TParam::GeoBreite] = std::string(5000, '5');
    std::string meldung;
    ASSERT_TRUE(SchreibePlan((ordner / "lang.ini").string(), lang, meldung)) << meldung;
    std::ifstream ein(ordner / "lang.ini");
    std::string zeile;
    std::getline(ein, zeile);
    std::getline(ein, zeile);
    EXPECT_EQ(zeile, "GeoBreite=" + std::string(5000, '5'));
    struct Fall { const char* was; TParam p; std::string wert, grund; };
    const Fall faelle[] = {
        {"a line end", TParam::Zeitzone, "Europe/Berlin\nTag=1", "die Antwort f\xFCr Zeitzone hat einen Zeilenumbruch."},
        {"a line end in a file name", TParam::Einmessen, "/tmp/a\nb.csv", " unter Beobachtungen hat einen Zeilenumbruch."},
        {"a comment in a file name", TParam::Einmessen, "/tmp/mai ;juni.csv",
         "der Name \"/tmp/mai ;juni.csv\" unter Beobachtungen hat ein Semikolon nach einem Leerzeichen, das ein "
         "Kommentar w\xE4re."},
        {"larger than a plan is read", TParam::Einmessen, "/" + std::string(HoechstensPlanbytes, 'm'),
         "sie w\xE4re gr\xF6\xDF" "er als 1 MB, die gr\xF6\xDFte Plan-Datei, die gelesen wird."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAntworten antworten = StandardAntworten();
        antworten[f.p] = f.wert;
        const fs::path datei = ordner / "nicht.ini";
        EXPECT_FALSE(SchreibePlan(datei.string(), antworten, meldung));
        EXPECT_EQ(meldung.rfind("Die Anordnung kann nicht in \"" + datei.string() + "\" gespeichert werden: ", 0), 0u) << meldung;
        EXPECT_NE(meldung.find(f.grund), std::string::npos) << meldung;
        EXPECT_FALSE(fs::exists(datei));
    }
}

TEST_F(PlanDatei, KeineDateiZumLesen) {
    // Each kind of file that is no plan named by its kind; none of them blocks.
    fs::create_directory(ordner / "ordner.ini");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here; a reader
    // that simply opened it would hang the test.
    ASSERT_EQ(mkfifo((ordner / "rohr.ini").c_str(), 0600), 0);
    // A relative link target is resolved from the link's own folder, so the two links point at
    // each other. The first may be made before its target exists.
    fs::create_symlink("schleife2.ini", ordner / "schleife1.ini");
    fs::create_symlink("schleife1.ini", ordner / "schleife2.ini");
    // The section line adds 12 bytes to the permitted maximum, so the file is just over the limit.
    Datei("gross.ini", "[Anordnung]\n" + std::string(HoechstensPlanbytes, '\n'));
    struct Fall { std::string datei; const char* grund; };
    // The literal in the last case is split after \\xDF because the following e is a hexadecimal
    // digit and would be drawn into the escape.
    std::vector<Fall> faelle = {
        {(ordner / "fehlt.ini").string(), " gibt es nicht."},
        {(ordner / "ordner.ini").string(), " ist ein Ordner, keine Plan-Datei."},
        {(ordner / "rohr.ini").string(), " ist eine FIFO (benannte Pipe), keine Plan-Datei."},
        {(ordner / "schleife1.ini").string(), " ist eine Schleife symbolischer Verkn\xFCpfungen."},
        {(ordner / "gross.ini").string(), " ist gr\xF6\xDF" "er als 1 MB und damit keine Plan-Datei."},
    };
    if (fs::is_character_file("/dev/null")) faelle.push_back({"/dev/null", " ist ein Ger\xE4t, keine Plan-Datei."});
    // Root may read a file whatever its permissions, so the case makes sense only for other users.
    if (::geteuid() != 0) {
        fs::permissions(Datei("geheim.ini", "[Anordnung]\n"), fs::perms::none);
        faelle.push_back({(ordner / "geheim.ini").string(), " darf nicht gelesen werden (keine Leseberechtigung)."});
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        TAntworten antworten = StandardAntworten();
        std::string meldung;
        ASSERT_FALSE(LiesPlan(f.datei, antworten, meldung));
        // The whole message is compared, not a piece as in StrengGelesen; these refusals concern
        // the file itself and name no line.
        EXPECT_EQ(meldung, "Die Plan-Datei \"" + f.datei + "\"" + f.grund);
    }
}

TEST_F(PlanDatei, EinOrdnerDerNichtEntstehtNenntSeinenGrund) {
    // The plan's folder cannot be made: the message names the folder and the cause, not a
    // missing folder.
    std::ofstream(ordner / "datei") << "x";
    TAntworten antworten = StandardAntworten();
    std::string meldung;
    EXPECT_FALSE(SchreibePlan((ordner / "datei" / "unter" / "p.ini").string(), antworten, meldung));
    EXPECT_EQ(meldung, "Die Anordnung kann nicht in \"" + (ordner / "datei" / "unter" / "p.ini").string() +
                           "\" gespeichert werden: der Ordner \"" + (ordner / "datei" / "unter").string() +
                           "\" kann nicht angelegt werden: \"" + (ordner / "datei").string() +
                           "\" ist kein Ordner, sondern eine Datei.");
    // A folder without the permission to write, for a writer who is not root.
    fs::create_directory(ordner / "gesperrt");
    fs::permissions(ordner / "gesperrt", fs::perms(0555));
    const pid_t kind = fork();
    if (kind == 0) {
        if (::geteuid() == 0 && setuid(65534) != 0) _exit(99);
        std::string grund;
        TAntworten a = StandardAntworten();
        const bool geschrieben = SchreibePlan((ordner / "gesperrt" / "neu" / "p.ini").string(), a, grund);
        _exit(!geschrieben && grund.find("kann nicht angelegt werden: keine Berechtigung zum Schreiben.") != std::string::npos
                  ? 0 : 1);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    fs::permissions(ordner / "gesperrt", fs::perms::owner_all);
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 99)) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_FALSE(fs::exists(ordner / "gesperrt" / "neu"));
}

// inih as it reads an INI text: every (section, key, value) it hands on, and the number of the first
// line it cannot read (0: none).
struct TInih {
    std::vector<std::string> werte;
    int falsch = 0;
};
TInih MitInih(const std::string& text) {
    TInih ergebnis;
    ergebnis.falsch = ini_parse_string(
        text.c_str(),
        [](void* benutzer, const char* abschnitt, const char* schluessel, const char* wert) {
            static_cast<TInih*>(benutzer)->werte.push_back(std::string(abschnitt) + "|" + schluessel + "|" + wert);
            return 1;
        },
        &ergebnis);
    return ergebnis;
}

TEST(IniWerte, LiestWieInih) {
    // Random texts of the pieces that matter (blanks, comments, brackets, separators, continued
    // lines, a byte order mark), with lines short enough for inih: the same values in the same
    // sections, and the same first line it cannot read; of a text with such a line, the values of
    // the lines before it.
    const char* const stuecke[] = {"", " ", "\t", "\r", "[", "]", "Anordnung", "=", ":", ";", "#", "a", "GeoBreite",
                                   "x y", "\"", "\v", "1,5", "[Anordnung]", " ;", "\xFC"};
    std::mt19937 zufall(20270114);
    std::size_t texte = 0, abgelehnt = 0;
    for (int versuch = 0; versuch < 20000; ++versuch) {
        std::string text = zufall() % 8 == 0 ? "\xEF\xBB\xBF" : "";
        const int zeilen = 1 + static_cast<int>(zufall() % 6);
        for (int z = 0; z < zeilen; ++z) {
            const int teile = static_cast<int>(zufall() % 7);
            for (int t = 0; t < teile; ++t) text += stuecke[zufall() % std::size(stuecke)];
            if (z + 1 < zeilen || zufall() % 2 == 0) text += "\n";
        }
        SCOPED_TRACE("\"" + text + "\"");
        std::vector<TIniWert> werte;
        const std::int32_t falsch = IniWerte(text, werte);
        const TInih inih = MitInih(text);
        ASSERT_EQ(falsch, inih.falsch);
        std::string davor = text;
        if (falsch > 0) {
            std::size_t ende = 0;
            for (int n = 1; n < falsch; ++n) ende = davor.find('\n', ende) + 1;
            davor.resize(ende);
            ++abgelehnt;
        }
        std::vector<std::string> meine;
        for (const TIniWert& w : werte) meine.push_back(w.Abschnitt + "|" + w.Schluessel + "|" + w.Wert);
        ASSERT_EQ(meine, MitInih(davor).werte);
        ++texte;
    }
    // Both kinds of text were among them.
    EXPECT_GT(abgelehnt, 2000u);
    EXPECT_GT(texte - abgelehnt, 2000u);
}

TEST(IniWerte, ZeilenUndWerte) {
    struct Fall { const char* was; std::string text; std::int32_t falsch; std::vector<std::string> werte; };
    const std::string lang(100000, 'w');
    const Fall faelle[] = {
        {"a value of 100000 bytes", "[A]\nk=" + lang + "\nl=2", 0, {"2|A|k|" + lang, "3|A|l|2"}},
        {"blanks, CR and an inline comment", "[A] ; x\r\n  k : v w ;c\r\n", 0, {"2|A|k|v w"}},
        {"no comment without a blank", "[A]\nk=v;w\n", 0, {"2|A|k|v;w"}},
        {"quotes stay", "[A]\nk=\" v \"\n", 0, {"2|A|k|\" v \""}},
        {"continued, a comment and all", "[A]\nk=1\n\t2 ;x\n\n  3\n", 0, {"2|A|k|1", "3|A|k|2 ;x", "5|A|k|3"}},
        {"a section ends a continuation", "[A]\nk=1\n[B]\n  2\n", 4, {"2|A|k|1"}},
        {"the section name cut", "[" + std::string(60, 's') + "]\nk=1\n", 0, {"2|" + std::string(49, 's') + "|k|1"}},
        {"the first line that is none", "[A]\nk=1\nk\nl=2\n", 3, {"2|A|k|1"}},
        {"byte order mark", "\xEF\xBB\xBF[A]\nk=1", 0, {"2|A|k|1"}},
        // Lines longer than inih's buffer of 198 characters:
        {"a long value, its blanks and an inline comment", "[A]\nk =  " + lang + "  ; x\n", 0, {"2|A|k|" + lang}},
        {"a long value that begins with ';'", "[A]\nk= ;" + lang + "\n", 0, {"2|A|k|;" + lang}},
        {"a long value with ';' without a blank", "[A]\nk=" + lang + ";w\n", 0, {"2|A|k|" + lang + ";w"}},
        {"a long continued line, taken whole", "[A]\nk=1\n  l=" + lang + " ;c\n", 0, {"2|A|k|1", "3|A|k|l=" + lang + " ;c"}},
        {"a long comment", "[A]\n; " + lang + "\nk=1\n", 0, {"3|A|k|1"}},
        {"a long line without '='", "[A]\nk=1\n" + lang + "\nl=2\n", 3, {"2|A|k|1"}},
        {"a long key", "[A]\n" + std::string(300, 'k') + "=1\n", 2, {}},
        {"a long section line", "[A]\n[" + lang + "]\nk=1\n", 2, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<TIniWert> werte;
        EXPECT_EQ(IniWerte(f.text, werte), f.falsch);
        std::vector<std::string> gelesen;
        for (const TIniWert& w : werte)
            gelesen.push_back(std::to_string(w.Zeile) + "|" + w.Abschnitt + "|" + w.Schluessel + "|" + w.Wert);
        EXPECT_EQ(gelesen, f.werte);
    }
}

// Sets the origins by hand, without any file, to check the wording for a plan, an option and a
// default.
TEST(Herkunftstext, NenntWasDiePersonTat) {
    TAntworten antworten = StandardAntworten();
    antworten.Planname = "klasse.ini";
    antworten.Woher[Index(TParam::GeoBreite)] = {THerkunft::Plan, 7};
    // The second member is the line in the plan; an option has none, hence 0.
    antworten.Woher[Index(TParam::ZentrumRechtsB)] = {THerkunft::Option, 0};
    antworten.Woher[Index(TParam::Monat)] = {THerkunft::Option, 0};
    EXPECT_EQ(Herkunftstext(antworten, TParam::GeoBreite), "von GeoBreite in \"klasse.ini\" (Zeile 7)");
    EXPECT_EQ(Herkunftstext(antworten, TParam::ZentrumRechtsB), "der Option --zentrum-rechts");
    // The text names the option as typed, not the parameter: the month comes from --start.
    EXPECT_EQ(Herkunftstext(antworten, TParam::Monat), "der Option --start");
    // No origin was set for this one, so it still counts as a default.
    EXPECT_EQ(Herkunftstext(antworten, TParam::ZimmerTiefe), "der Vorgabe von ZimmerTiefe");
}

}  // namespace
