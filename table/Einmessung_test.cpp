// The fit of the room through the real table tool, as a person uses it: a copy of the table with
// the spots measured in the room written over the computed ones (here made by a model of its own,
// Testflecke.h, with a bearing and a height the person got wrong), the fit, the plan file it
// writes, and the tables, pictures and refusals that follow.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "basis/Nahe.h"
#include "fit/Testflecke.h"
#include "room/Format.h"
#include "table/TestLauf.h"

using namespace basis;
using namespace raum;
using namespace tabelle;

// Not the whole namespace einmessen: its function Einmessen would meet this file's fixture of that
// name.
using einmessen::Fleck;
using einmessen::TBeobachtung;
using einmessen::TZimmer;
using raum::TFlaeche;

namespace {

namespace fs = std::filesystem;

class Einmessen : public TWerkzeugTest {};

struct TFall {
    TZimmer zimmer;
    std::vector<std::string> gegeben;   // the options of the arrangement as the person gave it
    std::vector<std::string> wahr;      // the same room as it is
    std::vector<std::string> reihe;     // the series: start, interval, days
};

// A window room and a floor room, the bearing given 3 to 4 degrees off and the height 2 cm.
const TFall Faelle[] = {
    {{"window", true, 48.14L, 11.58L, 23.6L, 0.8L, 0.6L, 1.10L, 0.75L, 12.0L},
     {"--abweichung", "20", "--zentrum-hoehe", "1.08"},
     {"--abweichung", "23.6", "--zentrum-hoehe", "1.1"},
     {"--geo-breite", "48.14", "--geo-laenge", "11.58", "--zentrum-abstand", "0.8", "--zentrum-rechts", "0.6",
      "--fenster-unten", "0.75", "--uhrzeit", "12.00", "--start", "3.3.2027", "--intervall", "7", "--tage", "52"}},
    {{"floor", false, 52.25L, 9.75L, -7.4L, 0.0L, 0.5L, 0.5L, 0.13L, 11.5L},
     {"--abweichung", "-11", "--zentrum-hoehe", "0.48"},
     {"--abweichung", "-7.4", "--zentrum-hoehe", "0.5"},
     {"--projektion", "b", "--zentrum-rechts", "0.5", "--uhrzeit", "11.30", "--start", "10.11.2026", "--intervall",
      "7", "--tage", "52"}},
};

std::vector<std::string> Und(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The table of the arrangement as given, with the measured spots of the rows in gemessen written
// over the computed ones and every other row's two values emptied: what a person keeps after a
// few sunny days.
std::string Messkopie(const std::string& tabelle, const TZimmer& zimmer, const std::vector<std::size_t>& gemessen) {
    const auto zeilen = Zeilen(tabelle);
    std::string text;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        std::vector<std::string> z = zeilen[i];
        if (i > 0) {
            const bool mit = std::find(gemessen.begin(), gemessen.end(), i) != gemessen.end();
            TDatum d;
            EXPECT_TRUE(WandleInteger(z[1].substr(0, 2), d.Tag) && WandleInteger(z[1].substr(3, 2), d.Monat) &&
                        WandleInteger(z[1].substr(6), d.Jahr));
            const TBeobachtung b = Fleck(zimmer, d.Tag, d.Monat, d.Jahr, 0);
            // The tape's millimetres, two decimals as a person may write them.
            z[6] = mit ? Dezimal(b.Wert1 * 100.0L, 2) : "";
            z[7] = mit ? Dezimal(b.Wert2 * 100.0L, 2) : "";
        }
        for (std::size_t k = 0; k < z.size(); ++k) text += (k ? ";" : "") + z[k];
        text += "\n";
    }
    return text;
}

TEST_F(Einmessen, VomMessenZurPlanDateiUndZurTabelleDesWahrenZimmers) {
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.zimmer.was);
        const TLauf tabelle = Lauf(Und(f.reihe, f.gegeben));
        ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
        // Three measurements on different weeks: rows 1, 3 and 6.
        std::ofstream(ordner / "messung.csv") << Messkopie(tabelle.aus, f.zimmer, {1, 3, 6});
        const TLauf fit = Lauf(Und(Und(f.reihe, f.gegeben), {"--einmessen", "messung.csv", "--anpassen", "zentrum-hoehe",
                                                             "--plan-ausgabe", "plaene/zimmer.ini"}));
        ASSERT_EQ(fit.status, 0) << fit.fehler;
        EXPECT_EQ(fit.fehler, "");
        EXPECT_NE(fit.aus.find("Einmessen nach 3 Messungen aus \"messung.csv\""), std::string::npos) << fit.aus;
        EXPECT_NE(fit.aus.find("Keine Messung f\xC3\xA4llt auf"), std::string::npos) << fit.aus;

        // The plan: the fitted values, everything else as given, the observations by a name that
        // finds them from the plan's folder.
        const std::string plan = Lies(ordner / "plaene" / "zimmer.ini");
        std::string abweichung, hoehe, beobachtungen;
        for (const auto& z : Zeilen(plan)) {
            const std::string& zeile = z.front();
            const std::string schluessel = zeile.substr(0, zeile.find('='));
            const std::string wert = zeile.substr(zeile.find('=') + 1);
            if (schluessel == "Abweichung") abweichung = wert;
            if (schluessel == (f.zimmer.fenster ? "ZentrumHoeheFenster" : "ZentrumHoeheBoden")) hoehe = wert;
            if (schluessel == "Beobachtungen") beobachtungen = wert;
        }
        EXPECT_TRUE(Nahe(Zahl(abweichung), f.zimmer.abweichung, 0.1L)) << plan;
        EXPECT_TRUE(Nahe(Zahl(hoehe), f.zimmer.zh, 0.005L)) << plan;
        // Not beside the plan: by its absolute name.
        EXPECT_EQ(beobachtungen, (ordner / "messung.csv").string());

        // The plan's table for the rest of the year against the table of the room as it is.
        const TLauf nachher = Lauf({"--plan", "plaene/zimmer.ini", "--tage", "52"});
        const TLauf wahr = Lauf(Und(f.reihe, f.wahr));
        ASSERT_EQ(nachher.status, 0) << nachher.fehler;
        ASSERT_EQ(wahr.status, 0) << wahr.fehler;
        const auto a = Zeilen(nachher.aus), b = Zeilen(wahr.aus);
        ASSERT_EQ(a.size(), 53u);
        ASSERT_EQ(b.size(), 53u);
        long double groesste = 0.0L;
        for (std::size_t i = 1; i < a.size(); ++i) {
            SCOPED_TRACE(a[i][1]);
            ASSERT_EQ(a[i][1], b[i][1]);
            if (b[i][6].empty()) continue;   // parallel to the plane
            if (std::fabs(Zahl(b[i][6])) > 1000.0L || std::fabs(Zahl(b[i][7])) > 1000.0L) continue;   // a grazing line
            for (const int k : {6, 7}) groesste = std::max(groesste, std::fabs(Zahl(a[i][k]) - Zahl(b[i][k])));
        }
        // Both tables round to the millimetre: 2 mm and that rounding.
        EXPECT_LE(groesste, 0.2L + 0.1L);
        // The same fit's table, written in the same call, is the plan's table.
        const TLauf zugleich = Lauf(Und(Und(f.reihe, f.gegeben), {"--einmessen", "messung.csv", "--anpassen",
                                                                  "zentrum-hoehe", "--ausgabe", "angepasst.csv"}));
        ASSERT_EQ(zugleich.status, 0) << zugleich.fehler;
        EXPECT_EQ(Lies(ordner / "angepasst.csv"), nachher.aus);
    }
}

TEST_F(Einmessen, EineFalscheMessungWirdGenannt) {
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.zimmer.was);
        const TLauf tabelle = Lauf(Und(f.reihe, f.gegeben));
        ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
        std::string kopie = Messkopie(tabelle.aus, f.zimmer, {1, 2, 4, 6, 8});
        // Row 4 of the series (line 5 of the file) marked 5 cm off along the wall.
        auto zeilen = Zeilen(kopie);
        const int spalte = f.zimmer.fenster ? 6 : 7;
        zeilen[4][spalte] = Dezimal(Zahl(zeilen[4][spalte]) + 5.0L, 1);
        kopie.clear();
        for (const auto& z : zeilen) {
            for (std::size_t k = 0; k < z.size(); ++k) kopie += (k ? ";" : "") + z[k];
            kopie += "\n";
        }
        std::ofstream(ordner / "messung.csv") << kopie;
        const TLauf fit = Lauf(Und(Und(f.reihe, f.gegeben), {"--einmessen", "messung.csv", "--anpassen", "zentrum-hoehe"}));
        ASSERT_EQ(fit.status, 0) << fit.fehler;
        EXPECT_NE(fit.aus.find("Messung vom " + zeilen[4][1] + " (Zeile 5) weicht um "), std::string::npos) << fit.aus;
        EXPECT_NE(fit.aus.find("Weiter gerechnet wird mit der Anpassung ohne sie."), std::string::npos) << fit.aus;
    }
}

TEST_F(Einmessen, FalscheEingabeWirdMitZeileUndGrundAbgelehntUndSchreibtNichts) {
    const std::string kopf = "Datum;Rechts_cm;Hoch_cm\n";
    std::ofstream(ordner / "gut.csv") << kopf << "1.12.2026;36,7;12,2\n15.12.2026;33,4;9,9\n5.1.2027;29,3;11,2\n";
    std::ofstream(ordner / "spalte.csv") << "Datum;Rechts_cm\n1.12.2026;36,7\n";
    std::ofstream(ordner / "zeile.csv") << kopf << "1.12.2026;36,7;12,2\n15.12.2026;33,4;neun\n";
    std::ofstream(ordner / "eine.csv") << kopf << "1.12.2026;36,7;12,2\n";
    std::ofstream(ordner / "nacht.csv") << "Datum;Uhrzeit;Rechts_cm;Hoch_cm\n1.12.2026;22.00;36,7;12,2\n";
    std::ofstream(ordner / "jahr.csv") << kopf << "1.12.2026;36,7;12,2\n15.12.2025;33,4;9,9\n5.1.2027;29,3;11,2\n";
    std::ofstream(ordner / "plan.ini") << "[Anordnung]\nIntervall=7\n";
    fs::create_symlink("gut.csv", ordner / "verweis.csv");
    const std::vector<std::string> reihe = {"--start", "1.12.2026", "--intervall", "7", "--tage", "10"};
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;
    };
    const Fall faelle[] = {
        {{"--einmessen", "spalte.csv"}, "Die Messdatei \"spalte.csv\", Zeile 1: die Spalte Hoch_cm fehlt"},
        {{"--einmessen", "zeile.csv"},
         "Die Messdatei \"zeile.csv\", Zeile 3: der Wert \"neun\" in der Spalte Hoch_cm ist keine Zahl"},
        {{"--einmessen", "fehlt.csv"}, "Die Messdatei \"fehlt.csv\" gibt es nicht."},
        {{"--einmessen", "gut.csv", "--anpassen", "zentrum-hoehe,breite"}, "Den Namen \"breite\" in --anpassen gibt es nicht"},
        {{"--einmessen", "eine.csv", "--anpassen", "zentrum-hoehe"},
         "Einmessen mit \"eine.csv\" nicht m\xC3\xB6glich: Alle Messungen sind vom 01.12.2026"},
        {{"--einmessen", "eine.csv", "--anpassen", "zentrum-hoehe,zentrum-rechts,zentrum-abstand"},
         "Einmessen mit \"eine.csv\" nicht m\xC3\xB6glich: F\xC3\xBCr 4 Unbekannte braucht es mindestens 2 Messungen"},
        {{"--einmessen", "nacht.csv"},
         "Die Messung vom 01.12.2026 um 22:00 Uhr MEZ (Zeile 2) passt nicht zur Anordnung: die Sonne steht dann unter "
         "dem Horizont."},
        // The series runs from 01.12.2026 to 02.02.2027; a mark of 2025 has a wrong year.
        {{"--einmessen", "jahr.csv"},
         "Einmessen mit \"jahr.csv\" nicht m\xC3\xB6glich: Die Messung vom 15.12.2025 (Zeile 3) liegt nicht in den "
         "Jahren 2026 bis 2027, den Jahren der Reihe"},
        {{"--einmessen", "gut.csv", "--plan-ausgabe", "verweis.csv"},
         "Die Ausgabe der Option --plan-ausgabe (\"verweis.csv\") ist dieselbe Datei wie die Eingabe der Option "
         "--einmessen (\"gut.csv\")"},
        {{"--plan", "plan.ini", "--einmessen", "gut.csv", "--plan-ausgabe", "./plan.ini"},
         "Die Ausgabe der Option --plan-ausgabe (\"./plan.ini\") ist dieselbe Datei wie die Eingabe der Option --plan"},
        {{"--einmessen", "gut.csv", "--plan-ausgabe", "neu.csv", "--ausgabe", "neu.csv"},
         "Die Ausgabe der Option --plan-ausgabe (\"neu.csv\") ist dieselbe Datei wie die Ausgabe der Option --ausgabe"},
        {{"--einmessen", "gut.csv", "--plan-ausgabe", "neu.ini", "--kalender", "../" + ordner.filename().string() + "/neu.ini"},
         "ist dieselbe Datei wie die Ausgabe der Option --kalender"},
        {{"--einmessen", ""}, "Die Option --einmessen braucht einen Dateinamen."},
        {{"--plan-ausgabe", ""}, "Die Option --plan-ausgabe braucht einen Dateinamen."},
        {{"--einmessen", "gut.csv", "--vorschlag"}, "--vorschlag und --einmessen schlie\xC3\x9F" "en sich aus"},
    };
    const auto vorher = fs::directory_iterator(ordner);
    const std::size_t dateien = static_cast<std::size_t>(std::distance(vorher, fs::directory_iterator()));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        // Besides a table and a template (which --vorschlag refuses of its own).
        const bool vorschlag = f.argumente.back() == "--vorschlag";
        const TLauf lauf = Lauf(Und(Und(reihe, {"--ausgabe", "tabelle.csv", vorschlag ? "--tage" : "--vorlage",
                                                vorschlag ? "10" : "vorlage.pdf"}),
                                    f.argumente));
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << lauf.fehler;
        EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner), fs::directory_iterator())), dateien);
    }
    // The good file fits and writes.
    const TLauf gut = Lauf(Und(reihe, {"--einmessen", "gut.csv", "--plan-ausgabe", "neu.ini"}));
    EXPECT_EQ(gut.status, 0) << gut.fehler;
    EXPECT_TRUE(fs::exists(ordner / "neu.ini"));
}

std::size_t MagentaPixel(const std::string& bmp);

TEST_F(Einmessen, WandmarkenAusEinerKopieDerTabelle) {
    // The floor room in Munich at 9:00 CET, the window wall truly 10 degrees west of south, given
    // as 7 degrees: in winter the morning light runs to the right wall. A copy of the table with
    // the marks of mid-January to mid-June written over the computed values: on the floor in
    // Abstand_cm and Rechts_cm, on a wall in the light's columns with the wall in Flaeche.
    const TZimmer z = {"floor, Munich, morning", false, 48.14L, 11.58L, 10.0L, 0.0L, 0.5L, 0.6L, 0.13L, 9.0L};
    const std::vector<std::string> reihe = {"--projektion", "b", "--geo-breite", "48.14", "--geo-laenge", "11.58",
                                            "--zentrum-rechts", "0.5", "--zentrum-hoehe", "0.6", "--uhrzeit", "9.00",
                                            "--start", "15.1.2027", "--intervall", "16", "--tage", "10"};
    const TLauf tabelle = Lauf(Und(reihe, {"--abweichung", "7"}));
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    auto zeilen = Zeilen(tabelle.aus);
    ASSERT_EQ(zeilen.size(), 11u);
    ASSERT_EQ(zeilen[0][12], "Flaeche");
    std::size_t waende = 0;
    std::string kopie;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        std::vector<std::string> zeile = zeilen[i];
        if (i > 0) {
            TDatum d;
            ASSERT_TRUE(WandleInteger(zeile[1].substr(0, 2), d.Tag) && WandleInteger(zeile[1].substr(3, 2), d.Monat) &&
                        WandleInteger(zeile[1].substr(6), d.Jahr));
            const TBeobachtung b = Fleck(z, d.Tag, d.Monat, d.Jahr, 0);
            const std::string w1 = Dezimal(b.Wert1 * 100.0L, 1), w2 = Dezimal(b.Wert2 * 100.0L, 1);
            if (b.Flaeche == TFlaeche::Boden) {
                zeile[6] = w1;   // Abstand_cm
                zeile[7] = w2;   // Rechts_cm
                zeile[12] = "Boden";
            } else {
                ASSERT_EQ(b.Flaeche, TFlaeche::WandRechts);
                ++waende;
                zeile[12] = "Wand_rechts";
                zeile[14] = w1;   // Licht_tief_cm
                zeile[15] = w2;   // Licht_hoch_cm
            }
        }
        for (std::size_t k = 0; k < zeile.size(); ++k) kopie += (k ? ";" : "") + zeile[k];
        kopie += "\n";
    }
    ASSERT_GE(waende, 3u);
    ASSERT_LE(waende, 7u);
    std::ofstream(ordner / "messung.csv") << kopie;
    const TLauf fit = Lauf(Und(Und(reihe, {"--abweichung", "7"}), {"--einmessen", "messung.csv", "--plan-ausgabe", "zimmer.ini"}));
    ASSERT_EQ(fit.status, 0) << fit.fehler;
    EXPECT_NE(fit.aus.find("Einmessen nach 10 Messungen aus \"messung.csv\" (Bodenmodus)"), std::string::npos) << fit.aus;
    EXPECT_NE(fit.aus.find("Wand_rechts "), std::string::npos) << fit.aus;
    std::string abweichung;
    for (const auto& zeile : Zeilen(Lies(ordner / "zimmer.ini")))
        if (zeile.front().rfind("Abweichung=", 0) == 0) abweichung = zeile.front().substr(11);
    EXPECT_TRUE(Nahe(Zahl(abweichung), z.abweichung, 0.1L)) << abweichung;
    // The picture of the fitted plan marks the wall's spots as well as the floor's.
    ASSERT_EQ(Lauf({"--plan", "zimmer.ini", "--bild", "mit.bmp", "--groesse", "800x600", "--strahlen", "n"}).status, 0);
    EXPECT_GT(MagentaPixel(Lies(ordner / "mit.bmp")), 10u * 18u);
}

TEST_F(Einmessen, EineUnglaubhafteAnpassungSchreibtNichts) {
    // The README's marks with their two columns swapped: refused with the numbers and the hint,
    // status 2, no plan, no table.
    ASSERT_EQ(Lauf({"--start", "1.12.2026", "--plan-ausgabe", "zimmer.ini"}).status, 0);
    std::ofstream(ordner / "vertauscht.csv") << "Datum;Hoch_cm;Rechts_cm\n01.12.2026;34,2;9,9\n15.12.2026;31,0;7,6\n"
                                                "29.12.2026;28,1;7,9\n12.01.2027;26,0;10,6\n";
    const TLauf lauf = Lauf({"--plan", "zimmer.ini", "--einmessen", "vertauscht.csv", "--plan-ausgabe", "neu.ini",
                             "--ausgabe", "tabelle.csv"});
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find("Einmessen mit \"vertauscht.csv\" nicht m\xC3\xB6glich: Nach der Anpassung weichen die "
                               "Messungen im quadratischen Mittel um "),
              std::string::npos)
        << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("Mit vertauschten Werten (Rechts_cm und Hoch_cm) passen die Messungen auf 0,0"),
              std::string::npos)
        << lauf.fehler;
    EXPECT_FALSE(fs::exists(ordner / "neu.ini"));
    EXPECT_FALSE(fs::exists(ordner / "tabelle.csv"));
}

// The pixels of a 24- or 32-bit BMP file that are the crosses' magenta.
std::size_t MagentaPixel(const std::string& bmp) {
    if (bmp.size() < 54) return 0;
    const auto u32 = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[i])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[i + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[i + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bmp[i + 3])) << 24;
    };
    const std::uint32_t anfang = u32(10), breite = u32(18), hoehe = u32(22) & 0x7fffffff;
    const std::uint32_t bits = static_cast<unsigned char>(bmp[28]);
    const std::size_t schritt = bits / 8, zeile = (breite * schritt + 3) / 4 * 4;
    std::size_t zahl = 0;
    for (std::uint32_t y = 0; y < hoehe; ++y)
        for (std::uint32_t x = 0; x < breite; ++x) {
            const std::size_t i = anfang + y * zeile + x * schritt;
            if (i + 2 >= bmp.size()) return zahl;
            const int b = static_cast<unsigned char>(bmp[i]), g = static_cast<unsigned char>(bmp[i + 1]),
                      r = static_cast<unsigned char>(bmp[i + 2]);
            zahl += r > 120 && b > 120 && g < 60;
        }
    return zahl;
}

TEST_F(Einmessen, DasBildDesPlanersZeigtDieGemessenenPunkte) {
    const TFall& f = Faelle[1];
    const TLauf tabelle = Lauf(Und(f.reihe, f.gegeben));
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    std::ofstream(ordner / "messung.csv") << Messkopie(tabelle.aus, f.zimmer, {1, 3, 6});
    ASSERT_EQ(Lauf(Und(Und(f.reihe, f.gegeben), {"--einmessen", "messung.csv", "--anpassen", "zentrum-hoehe",
                                                 "--plan-ausgabe", "zimmer.ini"}))
                  .status,
              0);
    EXPECT_NE(Lies(ordner / "zimmer.ini").find("\nBeobachtungen=messung.csv\n"), std::string::npos);   // beside it
    // The same plan without its Beobachtungen line draws no cross; with it, three crosses.
    std::string ohne;
    for (const auto& z : Zeilen(Lies(ordner / "zimmer.ini")))
        if (z.front().rfind("Beobachtungen=", 0) != 0) ohne += z.front() + "\n";
    std::ofstream(ordner / "ohne.ini") << ohne;
    ASSERT_EQ(Lauf({"--plan", "zimmer.ini", "--bild", "mit.bmp", "--groesse", "800x600", "--strahlen", "n"}).status, 0);
    ASSERT_EQ(Lauf({"--plan", "ohne.ini", "--bild", "ohne.bmp", "--groesse", "800x600", "--strahlen", "n"}).status, 0);
    const std::size_t mit = MagentaPixel(Lies(ordner / "mit.bmp"));
    EXPECT_EQ(MagentaPixel(Lies(ordner / "ohne.bmp")), 0u);
    // Each cross: two diagonals of 9 pixels, pen width 2; overlapping crosses share some.
    EXPECT_GT(mit, 3u * 18u);
    EXPECT_LT(mit, 3u * 60u);
    // A file that is gone draws nothing and says why in the message line (no refusal: the
    // picture is drawn all the same).
    fs::rename(ordner / "messung.csv", ordner / "weg.csv");
    const TLauf weg = Lauf({"--plan", "zimmer.ini", "--bild", "weg.bmp", "--groesse", "800x600", "--strahlen", "n"});
    EXPECT_EQ(weg.status, 0) << weg.fehler;
    EXPECT_EQ(MagentaPixel(Lies(ordner / "weg.bmp")), 0u);
}

}  // namespace
