// Plan files: written whole, read back, and read strictly, since a plan may come from anyone.

#include "room/Plan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace raum;

namespace {

namespace fs = std::filesystem;

class PlanDatei : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() / ("analemma-plan-" + std::to_string(::getpid()));
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override {
        fs::permissions(ordner, fs::perms::owner_all);
        fs::remove_all(ordner);
    }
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
    // A name too long for a line is left out rather than making the plan unreadable.
    TAntworten lang = StandardAntworten();
    lang[TParam::Einmessen] = "/" + std::string(190, 'm') + ".csv";
    std::string meldung;
    ASSERT_TRUE(SchreibePlan((ordner / "lang.ini").string(), lang, meldung)) << meldung;
    TAntworten gelesen = StandardAntworten();
    ASSERT_TRUE(LiesPlan((ordner / "lang.ini").string(), gelesen, meldung)) << meldung;
    EXPECT_EQ(gelesen[TParam::Einmessen], "");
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
        {"huge value", kopf + "Tag=" + std::string(100000, '7') + "\n",
         ", Zeile 3: die Zeile ist l\xE4nger als 198 Zeichen (\"Tag=777777777777777777777777777777777777...\")."},
        // 199 characters and the line end do not fit inih's 200 bytes with the NUL; 198 do, and the
        // lines after them keep their numbers.
        {"a line of 199", kopf + ";" + std::string(198, 'x') + "\n", ", Zeile 3: die Zeile ist l\xE4nger als 198 Zeichen"},
        {"a line of 198", kopf + ";" + std::string(197, 'x') + "\nGeoLaenge=x\n",
         ", Zeile 4: Der Wert \"x\" von GeoLaenge ist keine Zahl"},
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

TEST_F(PlanDatei, EineZuLangeAntwortWirdNichtGeschrieben) {
    // A line that could not be read back is refused, and no file is written.
    TAntworten antworten = StandardAntworten();
    antworten[TParam::GeoBreite] = std::string(190, '5');
    std::string meldung;
    EXPECT_FALSE(SchreibePlan((ordner / "lang.ini").string(), antworten, meldung));
    EXPECT_NE(meldung.find("f\xFCr GeoBreite ist l\xE4nger als eine Zeile der Plan-Datei (198 Zeichen)"), std::string::npos)
        << meldung;
    EXPECT_FALSE(fs::exists(ordner / "lang.ini"));
}

TEST_F(PlanDatei, KeineDateiZumLesen) {
    // Each kind of file that is no plan named by its kind; none of them blocks.
    fs::create_directory(ordner / "ordner.ini");
    ASSERT_EQ(mkfifo((ordner / "rohr.ini").c_str(), 0600), 0);
    fs::create_symlink("schleife2.ini", ordner / "schleife1.ini");
    fs::create_symlink("schleife1.ini", ordner / "schleife2.ini");
    Datei("gross.ini", "[Anordnung]\n" + std::string(HoechstensPlanbytes, '\n'));
    struct Fall { std::string datei; const char* grund; };
    std::vector<Fall> faelle = {
        {(ordner / "fehlt.ini").string(), " gibt es nicht."},
        {(ordner / "ordner.ini").string(), " ist ein Ordner, keine Plan-Datei."},
        {(ordner / "rohr.ini").string(), " ist eine FIFO (benannte Pipe), keine Plan-Datei."},
        {(ordner / "schleife1.ini").string(), " ist eine Schleife symbolischer Verkn\xFCpfungen."},
        {(ordner / "gross.ini").string(), " ist gr\xF6\xDF" "er als 1 MB und damit keine Plan-Datei."},
    };
    if (fs::is_character_file("/dev/null")) faelle.push_back({"/dev/null", " ist ein Ger\xE4t, keine Plan-Datei."});
    if (::geteuid() != 0) {
        fs::permissions(Datei("geheim.ini", "[Anordnung]\n"), fs::perms::none);
        faelle.push_back({(ordner / "geheim.ini").string(), " darf nicht gelesen werden (keine Leseberechtigung)."});
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        TAntworten antworten = StandardAntworten();
        std::string meldung;
        ASSERT_FALSE(LiesPlan(f.datei, antworten, meldung));
        EXPECT_EQ(meldung, "Die Plan-Datei \"" + f.datei + "\"" + f.grund);
    }
}

TEST(Herkunftstext, NenntWasDiePersonTat) {
    TAntworten antworten = StandardAntworten();
    antworten.Planname = "klasse.ini";
    antworten.Woher[Index(TParam::GeoBreite)] = {THerkunft::Plan, 7};
    antworten.Woher[Index(TParam::ZentrumRechtsB)] = {THerkunft::Option, 0};
    antworten.Woher[Index(TParam::Monat)] = {THerkunft::Option, 0};
    EXPECT_EQ(Herkunftstext(antworten, TParam::GeoBreite), "von GeoBreite in \"klasse.ini\" (Zeile 7)");
    EXPECT_EQ(Herkunftstext(antworten, TParam::ZentrumRechtsB), "der Option --zentrum-rechts");
    EXPECT_EQ(Herkunftstext(antworten, TParam::Monat), "der Option --start");
    EXPECT_EQ(Herkunftstext(antworten, TParam::ZimmerTiefe), "der Vorgabe von ZimmerTiefe");
}

}  // namespace
