// The mirror on the sill through the real table tool: its rows against a model of the reflection
// written here from the table's own azimuth and altitude, its plan file, a fit of its ceiling's
// marks, and the refusals of a mirror off the sill and of the picture, which does not draw the
// mirror yet.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <string>
#include <vector>

#include "basis/Nahe.h"
#include "basis/TestMuster.h"
#include "table/TestLauf.h"

using namespace tabelle;
using basis::Nahe;

namespace {

namespace fs = std::filesystem;

class Spiegel : public TWerkzeugTest {};

constexpr long double Pi = 3.141592653589793238462643383279502884L;
long double Bogen(long double grad) { return grad * Pi / 180.0L; }

const char* const KopfBoden = "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Abstand_cm;Rechts_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar;"
                              "Flaeche;Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm;Schatten;Ortszeit";

// A room with its mirror, each value given as an option; nothing stands before the window.
struct TRaum {
    long double W = 3.08L, H = 2.87L, D = 7.0L, Abweichung = -11.0L;
    long double B = 1.2L, F = 2.08L, L = 0.86L, U = 0.13L;
    long double abstand = 0.15L, rechts = 0.6L, hoehe = 0.13L, neigung = 0.0L;   // the mirror; degrees
};

std::string Zahltext(long double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4Lf", x);
    return text;
}

std::vector<std::string> Optionen(const TRaum& r) {
    return {"--projektion", "s", "--zimmer-breite", Zahltext(r.W), "--zimmer-hoehe", Zahltext(r.H), "--zimmer-tiefe",
            Zahltext(r.D), "--abweichung", Zahltext(r.Abweichung), "--fenster-breite", Zahltext(r.B), "--fenster-hoehe",
            Zahltext(r.F), "--fenster-links", Zahltext(r.L), "--fenster-unten", Zahltext(r.U), "--zentrum-abstand",
            Zahltext(r.abstand), "--zentrum-rechts", Zahltext(r.rechts), "--zentrum-hoehe", Zahltext(r.hoehe),
            "--spiegel-neigung", Zahltext(r.neigung)};
}

// What the model says of a row, in centimetres as the table prints them; amRand when a decision
// lies within 0.5 mm or 0.01 degrees of its edge, where rounding may decide either way.
struct TZeile {
    std::string flaeche = "-";
    bool treffer = false, sichtbar = false, mitLicht = false, amRand = false;
    long double r = 0, t = 0, h = 0;       // the light's point
    long double abstand = 0, rechts = 0;   // its line met with the ceiling's plane
};

// In the coordinates a person measures in: r right of the window's left edge, t from the window
// wall into the room, h above the floor (metres). The Sun's direction from the row's azimuth and
// altitude (degrees); towards it out of the window is -t. The mirror's normal leans by the tilt
// towards the window; the light reflected as d' = 2 (s . n) n - s runs to the first face of the
// room it reaches, each face by its own line parameter.
TZeile Modell(const TRaum& m, long double azimut, long double hoehe) {
    TZeile z;
    const long double Rand = 0.0005L, Winkel = Bogen(0.01L);
    const auto rand = [&](long double abstand, long double grenze) { z.amRand = z.amRand || std::fabs(abstand) < grenze; };
    const long double e = Bogen(hoehe), w = Bogen(m.Abweichung - azimut), n = Bogen(m.neigung);
    const long double sr = -std::cos(e) * std::sin(w), st = -std::cos(e) * std::cos(w), sh = std::sin(e);
    const long double nt = -std::sin(n), nh = std::cos(n);
    const long double sn = st * nt + sh * nh;
    const long double dr = -sr, dt = 2.0L * sn * nt - st, dh = 2.0L * sn * nh - sh;
    // The Sun at the horizon, along the window wall, in the mirror's plane.
    rand(e, Winkel);
    rand(st, Winkel);
    rand(sn, Winkel);
    if (dh != 0.0L) {
        const long double lambda = (m.H - m.hoehe) / dh;
        z.rechts = (m.rechts + lambda * dr) * 100.0L;
        z.abstand = (m.abstand + lambda * dt) * 100.0L;
    }
    const auto zwischen = [&](long double x, long double von, long double bis) {
        rand(x - von, Rand);
        rand(x - bis, Rand);
        return x >= von && x <= bis;
    };
    if (!(e > 0.0L && st < 0.0L && sn > 0.0L)) return z;
    const long double lambda = -m.abstand / st;
    if (!(zwischen(m.rechts + lambda * sr, 0.0L, m.B) && zwischen(m.hoehe + lambda * sh, m.U, m.U + m.F))) return z;
    struct TWand { const char* name; long double lambda; };
    const std::array<TWand, 6> waende = {{{"Wand_links", dr < 0 ? (-m.L - m.rechts) / dr : -1.0L},
                                          {"Wand_rechts", dr > 0 ? (m.W - m.L - m.rechts) / dr : -1.0L},
                                          {"Fensterwand", dt < 0 ? -m.abstand / dt : -1.0L},
                                          {"Rueckwand", dt > 0 ? (m.D - m.abstand) / dt : -1.0L},
                                          {"Boden", dh < 0 ? -m.hoehe / dh : -1.0L},
                                          {"Decke", dh > 0 ? (m.H - m.hoehe) / dh : -1.0L}}};
    long double best = 1e30L;
    for (const TWand& wand : waende) {
        if (wand.lambda < 0.0L) continue;
        const long double r = m.rechts + wand.lambda * dr, t = m.abstand + wand.lambda * dt, h = m.hoehe + wand.lambda * dh;
        if (r < -m.L - 1e-9L || r > m.W - m.L + 1e-9L || t < -1e-9L || t > m.D + 1e-9L || h < -1e-9L || h > m.H + 1e-9L)
            continue;
        if (best < 1e30L) rand(best - wand.lambda, Rand);
        if (wand.lambda < best) {
            best = wand.lambda;
            z.flaeche = wand.name;
            z.r = r * 100.0L, z.t = t * 100.0L, z.h = h * 100.0L;
        }
    }
    z.mitLicht = z.sichtbar = true;
    if (z.flaeche == std::string("Fensterwand") && zwischen(z.r / 100.0L, 0.0L, m.B) && zwischen(z.h / 100.0L, m.U, m.U + m.F))
        z.flaeche = "-";   // out through the pane
    z.treffer = z.flaeche != std::string("-");
    return z;
}

TEST_F(Spiegel, ZeilenWieEinModell) {
    // The floor mode's header; each row's surface, Treffer, Sonne_sichtbar, the light's point and
    // the ceiling crossing as the model has them. A level mirror throws the figure onto the ceiling
    // and, in winter, the walls; tilted up it throws the light back to the window wall above a low
    // window, or out through a tall one; tilted down, onto the floor.
    struct Fall { const char* was; TRaum raum; std::vector<const char*> flaechen; };
    TRaum eben;
    TRaum hoch;   // a low window, the mirror 0.4 m into the room on its sill, tilted 40 degrees
    hoch.U = 0.8L, hoch.F = 1.0L, hoch.abstand = 0.4L, hoch.hoehe = 0.8L, hoch.neigung = 40.0L;
    TRaum hinaus = hoch;   // the same before a tall window
    hinaus.F = 2.0L;
    TRaum runter;
    runter.U = 0.8L, runter.F = 2.0L, runter.abstand = 0.3L, runter.hoehe = 0.8L, runter.rechts = 0.2L, runter.neigung = -40.0L;
    const Fall faelle[] = {
        {"level", eben, {"Decke", "Wand_links", "Rueckwand"}},
        {"tilted up, low window", hoch, {"Decke", "Fensterwand", "-"}},
        {"tilted up, tall window", hinaus, {"Decke", "-"}},
        {"tilted down", runter, {"Boden", "Wand_links"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<int> gesehen(f.flaechen.size());
        int verglichen = 0, amRand = 0;
        for (const char* uhrzeit : {"11.00", "12.30", "15.00"}) {
            SCOPED_TRACE(uhrzeit);
            std::vector<std::string> argumente = Optionen(f.raum);
            argumente.insert(argumente.end(), {"--uhrzeit", uhrzeit, "--start", "1.1.2027", "--intervall", "2", "--tage", "183"});
            const TLauf lauf = Lauf(argumente);
            ASSERT_EQ(lauf.status, 0) << lauf.fehler;
            const auto zeilen = Zeilen(lauf.aus);
            ASSERT_EQ(zeilen.size(), 184u);
            // On standard error only the explanation of the days without a spot, counted as the
            // rows without a surface count them.
            const auto ohne = std::count_if(zeilen.begin() + 1, zeilen.end(), [](const auto& z) { return z[12] == "-"; });
            if (ohne == 0) {
                EXPECT_EQ(lauf.fehler, "");
            } else {
                EXPECT_EQ(lauf.fehler.rfind("analemma-tabelle: Hinweis: Um ", 0), 0u) << lauf.fehler;
                EXPECT_NE(lauf.fehler.find(" " + std::to_string(ohne) + " der 183 Messtage keinen Punkt"), std::string::npos)
                    << lauf.fehler;
            }
            std::string kopf;
            for (const std::string& feld : zeilen[0]) kopf += (kopf.empty() ? "" : ";") + feld;
            EXPECT_EQ(kopf, KopfBoden);
            for (std::size_t i = 1; i < zeilen.size(); ++i) {
                const auto& z = zeilen[i];
                SCOPED_TRACE(z[1] + ", azimuth " + z[3] + ", altitude " + z[4]);
                ASSERT_EQ(z.size(), 18u);
                EXPECT_EQ(z[16], "-");
                const TZeile m = Modell(f.raum, Zahl(z[3]), Zahl(z[4]));
                if (m.amRand) {
                    ++amRand;
                    continue;
                }
                ++verglichen;
                EXPECT_EQ(z[12], m.flaeche);
                EXPECT_EQ(z[5], m.treffer ? "ja" : "nein");
                EXPECT_EQ(z[11], m.sichtbar ? "ja" : "nein");
                // The printed angles carry 0.0005 degrees: a millimetre over the room's metres.
                EXPECT_TRUE(Nahe(Zahl(z[6]), m.abstand, 0.1L + 1e-3L * std::fabs(m.abstand)));
                EXPECT_TRUE(Nahe(Zahl(z[7]), m.rechts, 0.1L + 1e-3L * std::fabs(m.rechts)));
                ASSERT_EQ(!z[13].empty(), m.mitLicht);
                if (m.mitLicht) {
                    EXPECT_TRUE(Nahe(Zahl(z[13]), m.r, 0.1L));
                    EXPECT_TRUE(Nahe(Zahl(z[14]), m.t, 0.1L));
                    EXPECT_TRUE(Nahe(Zahl(z[15]), m.h, 0.1L));
                }
                // On the ceiling the light is the crossing, at the room's height.
                if (z[12] == "Decke") {
                    EXPECT_EQ(z[14], z[6]);
                    EXPECT_EQ(z[13], z[7]);
                    EXPECT_EQ(z[15], "287,0");
                }
                if (z[12] == "Fensterwand") {
                    EXPECT_EQ(z[14], "0,0");
                }
                for (std::size_t k = 0; k < f.flaechen.size(); ++k) gesehen[k] += z[12] == f.flaechen[k];
            }
        }
        EXPECT_GT(verglichen, 400);
        EXPECT_LT(amRand, 20);
        for (std::size_t k = 0; k < f.flaechen.size(); ++k) EXPECT_GT(gesehen[k], 5) << f.flaechen[k];
    }
}

TEST_F(Spiegel, DasBildKenntDenSpiegelNochNicht) {
    // The planner's picture does not draw the ceiling yet: asked for in mirror mode, from an option
    // or a plan, the run ends with status 2 and writes nothing, not the table asked beside it
    // either.
    std::ofstream(ordner / "spiegel.ini") << "[Anordnung]\nProjektion=Spiegel\n";
    const std::vector<std::string> faelle[] = {
        {"--projektion", "s", "--bild", "bild.png"},
        {"--plan", "spiegel.ini", "--bild", "bild.png", "--ausgabe", "t.csv", "--vorlage", "v.pdf"},
    };
    for (const std::vector<std::string>& f : faelle) {
        SCOPED_TRACE(f[1]);
        std::vector<std::string> argumente = f;
        argumente.insert(argumente.end(), {"--start", "1.12.2026"});
        const TLauf lauf = Lauf(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_EQ(lauf.fehler, "analemma-tabelle: --bild kennt den Spiegelmodus (Projektion s) noch nicht; in ihm gibt es "
                               "bisher die Tabelle, die Vorlage (--vorlage), den Kalender (--kalender), den Vorschlag "
                               "(--vorschlag) und das Einmessen (--einmessen). Es wird nichts geschrieben.\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
    }
    // The table, the template and the calendar it does know, from the same plan.
    const TLauf lauf = Lauf({"--plan", "spiegel.ini", "--start", "1.1.2027", "--kalender", "k.ics", "--ausgabe", "t.csv",
                             "--vorlage", "v.pdf"},
                            "ANALEMMA_JETZT=2027-01-01T12:00:00Z XDG_STATE_HOME=" + (ordner / "zustand").string());
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(Lies(ordner / "k.ics").find("BEGIN:VEVENT"), std::string::npos);
    EXPECT_EQ(Lies(ordner / "t.csv").rfind(std::string(KopfBoden) + "\n", 0), 0u);
    EXPECT_EQ(Lies(ordner / "v.pdf").rfind("%PDF-", 0), 0u);
}

TEST_F(Spiegel, EinmessenAusMarkenAnDerDecke) {
    // The ceiling's spots of a mirror in a room whose axis lies 13 degrees east of south, not 11,
    // and which its owner laid 1 degree off level, copied from that room's table as a person
    // would mark them: fitted with the tilt among the unknowns, the plan output has both, and its
    // table puts the spots where they were marked.
    const std::vector<std::string> reihe = {"--projektion", "s", "--start", "1.3.2027", "--intervall", "14", "--tage", "8"};
    std::vector<std::string> wahr = reihe;
    wahr.insert(wahr.end(), {"--abweichung", "-13", "--spiegel-neigung", "1"});
    const TLauf tabelle = Lauf(wahr);
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    std::ofstream messung(ordner / "decke.csv");
    messung << "Datum;Abstand_cm;Rechts_cm\n";
    int marken = 0;
    for (const auto& z : Zeilen(tabelle.aus)) {
        if (z.size() < 13 || z[12] != "Decke") continue;
        messung << z[1] << ";" << z[6] << ";" << z[7] << "\n";
        ++marken;
    }
    messung.close();
    ASSERT_EQ(marken, 8);
    std::vector<std::string> einmessen = reihe;
    einmessen.insert(einmessen.end(), {"--einmessen", "decke.csv", "--anpassen", "spiegel-neigung", "--plan-ausgabe", "p.ini"});
    const TLauf lauf = Lauf(einmessen);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.aus.find("(Spiegelmodus): 16 Messwerte, 2 Unbekannte."), std::string::npos) << lauf.aus;
    const std::string plan = Lies(ordner / "p.ini");
    // The table's tenths of a centimetre leave the thousandth of a degree.
    const auto wert = [&](const std::string& schluessel) {
        const std::size_t p = plan.find("\n" + schluessel + "=");
        EXPECT_NE(p, std::string::npos) << schluessel;
        return Zahl(plan.substr(p + schluessel.size() + 2, plan.find('\n', p + 1) - p - schluessel.size() - 2));
    };
    EXPECT_TRUE(Nahe(wert("Abweichung"), -13.0L, 0.005L));
    EXPECT_TRUE(Nahe(wert("SpiegelNeigung"), 1.0L, 0.005L));
    const TLauf nachher = Lauf({"--plan", "p.ini", "--start", "1.3.2027", "--intervall", "14", "--tage", "8"});
    ASSERT_EQ(nachher.status, 0) << nachher.fehler;
    const auto a = Zeilen(tabelle.aus), b = Zeilen(nachher.aus);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 1; i < a.size(); ++i) {
        EXPECT_TRUE(Nahe(Zahl(b[i][6]), Zahl(a[i][6]), 0.15L)) << a[i][1];
        EXPECT_TRUE(Nahe(Zahl(b[i][7]), Zahl(a[i][7]), 0.15L)) << a[i][1];
    }
    // In floor mode the mirror's tilt is no unknown.
    const TLauf boden = Lauf({"--projektion", "b", "--einmessen", "decke.csv", "--anpassen", "spiegel-neigung"});
    EXPECT_EQ(boden.status, 2);
    EXPECT_NE(boden.fehler.find("spiegel-neigung in --anpassen gilt nur im Spiegelmodus (--projektion s)."), std::string::npos)
        << boden.fehler;
}

TEST_F(Spiegel, EinSpiegelNebenDerFensterbankWirdAbgelehnt) {
    // Refused with the reason and the value's source, status 2, nothing written: a mirror off the
    // sill (deeper than 0.5 m into the room, beyond the window's width), a tilt beyond 45 degrees,
    // a ceiling lower than the mirror; and a plan file's mirror names its line.
    std::ofstream(ordner / "tief.ini") << "[Anordnung]\nProjektion=s\nZentrumAbstandSpiegel=0,6\n";
    struct Fall { std::vector<std::string> argumente; std::string meldung; };
    const Fall faelle[] = {
        {{"--projektion", "s", "--zentrum-abstand", "0.6"},
         "Der Wert \"0.6\" der Option --zentrum-abstand wird nicht angenommen: Der Spiegel liegt auf der Fensterbank: mehr "
         "als 0 m und h\xC3\xB6" "chstens 0,5 m von der Fensterwand."},
        {{"--projektion", "s", "--zentrum-rechts", "1.3"},
         "Der Spiegel liegt auf der Fensterbank: zwischen 0 m und der Fensterbreite 1,2 m rechts der linken Fensterkante."},
        {{"--projektion", "s", "--spiegel-neigung", "50"}, "Die Neigung des Spiegels muss zwischen -45 und 45 Grad liegen."},
        {{"--projektion", "s", "--zentrum-hoehe", "2.5", "--zimmer-hoehe", "2.4", "--fenster-hoehe", "2"},
         "Der Spiegel liegt unter der Decke: seine H\xC3\xB6he \xC3\xBC" "ber dem Boden muss 0 m oder mehr und kleiner als die "
         "Zimmerh\xC3\xB6he 2,4 m sein."},
        {{"--projektion", "Spiegelbild"}, "ist weder b (Boden), f (Fenster) noch s (Spiegel)."},
        {{"--plan", "tief.ini"}, "Der Wert \"0,6\" von ZentrumAbstandSpiegel in \"tief.ini\" (Zeile 3) wird nicht angenommen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        std::vector<std::string> argumente = f.argumente;
        argumente.insert(argumente.end(), {"--start", "1.1.2027", "--ausgabe", "t.csv", "--kalender", "k.ics"});
        const TLauf lauf = Lauf(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << lauf.fehler;
        EXPECT_FALSE(fs::exists(ordner / "t.csv"));
        EXPECT_FALSE(fs::exists(ordner / "k.ics"));
    }
    // The mirror's tilt means nothing in another mode, and the floor mode's mark lies in the pane:
    // said, and the table is the one without those options.
    const TLauf ohne = Lauf({"--projektion", "b", "--start", "1.1.2027", "--tage", "3"});
    const TLauf mit = Lauf({"--projektion", "b", "--start", "1.1.2027", "--tage", "3", "--spiegel-neigung", "20",
                            "--zentrum-abstand", "0.3"});
    EXPECT_EQ(mit.status, 0);
    EXPECT_EQ(mit.aus, ohne.aus);
    EXPECT_EQ(mit.fehler, "analemma-tabelle: Hinweis: --zentrum-abstand gilt nur im Fenster- und im Spiegelmodus; im "
                          "Bodenmodus liegt das Zentrum auf der Scheibe (Abstand 0).\nanalemma-tabelle: Hinweis: "
                          "--spiegel-neigung gilt nur im Spiegelmodus (--projektion s).\n");
}

TEST_F(Spiegel, DieBeispieleDerHilfeStimmen) {
    // The help's two mirrors, run as it writes them: level, the figure on the ceiling up to 6.6 m
    // from the window wall and in winter on the left and the back wall; tilted 10 degrees, the
    // whole year on the ceiling, 0.5 to 4.1 m from the window wall.
    const TLauf hilfe = Lauf({"--hilfe"});
    ASSERT_EQ(hilfe.status, 0);
    std::vector<std::vector<std::string>> beispiele;
    std::istringstream text(hilfe.aus.substr(hilfe.aus.find("\nDer Spiegel auf der Fensterbank") + 1));
    for (std::string zeile; std::getline(text, zeile) && !zeile.empty();)
        if (zeile.rfind("  analemma-tabelle ", 0) == 0) {
            std::vector<std::string> argumente;
            std::istringstream woerter(zeile.substr(19));
            for (std::string wort; woerter >> wort;) argumente.push_back(wort);
            beispiele.push_back(argumente);
        }
    ASSERT_EQ(beispiele.size(), 2u);
    for (std::size_t b = 0; b < beispiele.size(); ++b) {
        SCOPED_TRACE(b);
        const TLauf lauf = Lauf(beispiele[b]);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto zeilen = Zeilen(lauf.aus);
        ASSERT_EQ(zeilen.size(), 54u);   // every 7 days for a year: 53
        long double naechster = 1e9L, weitester = 0.0L;
        for (std::size_t i = 1; i < zeilen.size(); ++i) {
            const auto& z = zeilen[i];
            SCOPED_TRACE(z[1]);
            const int monat = std::stoi(z[1].substr(3, 2));
            if (b == 1 || (monat >= 3 && monat <= 9)) {
                EXPECT_EQ(z[12], "Decke");
            } else if (monat == 12 || monat == 1) {
                EXPECT_TRUE(z[12] == "Wand_links" || z[12] == "Rueckwand") << z[12];
            } else {
                EXPECT_TRUE(z[12] == "Decke" || z[12] == "Wand_links" || z[12] == "Rueckwand") << z[12];
            }
            if (z[12] != "Decke") continue;
            naechster = std::min(naechster, Zahl(z[14]));
            weitester = std::max(weitester, Zahl(z[14]));
        }
        if (b == 0) {
            EXPECT_TRUE(Nahe(weitester, 660.0L, 5.0L));
        } else {
            EXPECT_TRUE(Nahe(naechster, 50.0L, 5.0L));
            EXPECT_TRUE(Nahe(weitester, 410.0L, 5.0L));
        }
    }
}

TEST_F(Spiegel, PlanAusgabeGibtDieselbeTabelle) {
    // The arrangement written as a plan (the mirror on the sill keeps no height line) gives the
    // table of the options it came from; with the sill raised, the mirror rises with it.
    const std::vector<std::string> reihe = {"--start", "1.3.2027", "--intervall", "7", "--tage", "20"};
    std::vector<std::string> optionen = {"--projektion", "s", "--zentrum-abstand", "0.25", "--zentrum-rechts", "0.3",
                                         "--spiegel-neigung", "-7.5", "--uhrzeit", "13.15"};
    optionen.insert(optionen.end(), reihe.begin(), reihe.end());
    const TLauf direkt = Lauf(optionen);
    ASSERT_EQ(direkt.status, 0) << direkt.fehler;
    optionen.insert(optionen.end(), {"--plan-ausgabe", "p.ini"});
    ASSERT_EQ(Lauf(optionen).status, 0);
    const std::string plan = Lies(ordner / "p.ini");
    for (const char* zeile : {"\nProjektion=s\n", "\nZentrumAbstandSpiegel=0.25\n", "\nZentrumRechtsSpiegel=0.3\n",
                              "\nSpiegelNeigung=-7.5\n", "\nUhrzeitSpiegel=13.15\n"})
        EXPECT_NE(plan.find(zeile), std::string::npos) << zeile << " in\n" << plan;
    EXPECT_EQ(plan.find("ZentrumHoeheSpiegel"), std::string::npos) << plan;
    const TLauf gelesen = Lauf({"--plan", "p.ini", "--start", "1.3.2027", "--intervall", "7", "--tage", "20"});
    ASSERT_EQ(gelesen.status, 0) << gelesen.fehler;
    EXPECT_EQ(gelesen.aus, direkt.aus);
    // On a sill 0.5 m higher the mirror is 0.5 m higher: the same Sun, the spot on the ceiling
    // nearer to the point above the mirror in the ratio of the mirror's distances from the
    // ceiling, 2.24 to 2.74 m.
    const TLauf tief = Lauf({"--plan", "p.ini", "--tage", "1", "--start", "21.6.2027", "--fenster-hoehe", "1.5"});
    const TLauf hoch = Lauf({"--plan", "p.ini", "--tage", "1", "--start", "21.6.2027", "--fenster-hoehe", "1.5",
                             "--fenster-unten", "0.63"});
    ASSERT_EQ(tief.status, 0) << tief.fehler;
    ASSERT_EQ(hoch.status, 0) << hoch.fehler;
    const auto a = Zeilen(tief.aus)[1], b = Zeilen(hoch.aus)[1];
    ASSERT_EQ(a[12], "Decke");
    ASSERT_EQ(b[12], "Decke");
    const long double tiefer = std::hypot(Zahl(a[14]) - 25.0L, Zahl(a[13]) - 30.0L);
    const long double hoeher = std::hypot(Zahl(b[14]) - 25.0L, Zahl(b[13]) - 30.0L);
    EXPECT_GT(tiefer, 100.0L);
    EXPECT_TRUE(Nahe(hoeher, tiefer * 2.24L / 2.74L, 0.15L));
}

}  // namespace

namespace {

TEST_F(Spiegel, VorschlagGibtDieTabelleSeinerOptionen) {
    // The mirror's proposals: each row's place on the sill, its days on the ceiling and the
    // figure's breadth and length, against the table its options give.
    const std::vector<std::string> reihe = {"--projektion", "s", "--start", "1.11.2026", "--intervall", "14", "--tage", "27"};
    std::vector<std::string> mit = reihe;
    mit.push_back("--vorschlag");
    const TLauf lauf = Lauf(mit);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.aus.find("Vorschl\xC3\xA4ge (Spiegelmodus): 27 Messtage ab 01.11.2026, alle 14 Tage."), std::string::npos);
    // "   1  12:15 MEZ (13:15 Sommerzeit)        5      91  40 von 53    144,5   535,2   10,0  --uhrzeit ..."
    const basis::TMuster muster("^ +([0-9]+)  [0-9]{2}:[0-9]{2} MEZ \\([^)]*\\) +([0-9]+) +([0-9]+)  ([0-9]+) von 27 +"
                                "([0-9]+,[0-9]) +([0-9]+,[0-9]) +(-?[0-9]+,[0-9])  (--uhrzeit [0-9.]+ --zentrum-abstand "
                                "([0-9.]+) --zentrum-rechts ([0-9.]+))$");
    int zeilen = 0;
    std::istringstream ein(lauf.aus);
    for (std::string zeile; std::getline(ein, zeile);) {
        const std::vector<std::string> m = muster.Suche(zeile);
        if (m.empty()) continue;
        ++zeilen;
        if (zeilen > 3) continue;
        SCOPED_TRACE(zeile);
        // The place on the sill in centimetres as the options give it in metres.
        EXPECT_TRUE(Nahe(std::stold(m[2]), std::stold(m[9]) * 100.0L, 1e-9L));
        EXPECT_TRUE(Nahe(std::stold(m[3]), std::stold(m[10]) * 100.0L, 1e-9L));
        std::vector<std::string> vorschlag = reihe;
        std::istringstream optionen(m[8]);
        for (std::string wort; optionen >> wort;) vorschlag.push_back(wort);
        const TLauf tabelle = Lauf(vorschlag);
        ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
        int decke = 0;
        long double links = 1e9L, rechts = -1e9L, vorn = 1e9L, hinten = -1e9L;
        for (const auto& z : Zeilen(tabelle.aus)) {
            if (z.size() < 13 || z[12] != "Decke") continue;
            ++decke;
            links = std::min(links, Zahl(z[7]));
            rechts = std::max(rechts, Zahl(z[7]));
            vorn = std::min(vorn, Zahl(z[6]));
            hinten = std::max(hinten, Zahl(z[6]));
        }
        EXPECT_EQ(decke, std::stoi(m[4]));
        EXPECT_LE(std::fabs(Zahl(m[5]) - (rechts - links)), 0.11L);
        EXPECT_LE(std::fabs(Zahl(m[6]) - (hinten - vorn)), 0.11L);
    }
    EXPECT_GT(zeilen, 3);
    // The call for the best one's template and calendar, without the mirror's place given before.
    EXPECT_NE(lauf.aus.find("  analemma-tabelle --intervall 14 --projektion s --start 1.11.2026 --tage 27 --uhrzeit "),
              std::string::npos)
        << lauf.aus;
}

}  // namespace
