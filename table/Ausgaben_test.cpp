// The table tool's template, calendar and proposals as a user gets them: the real program, its
// PDF rendered by Debian's PDF renderer (poppler) and measured in pixels, its text read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "basis/TestMuster.h"
#include "outputs/Seitenbild.h"
#include "table/TestLauf.h"

using namespace basis;
using namespace ausgaben;
using namespace tabelle;

namespace {

namespace fs = std::filesystem;

// A table row as the tool writes it, by column name.
using TZeile = std::map<std::string, std::string>;

std::vector<TZeile> Tabelle(const std::string& csv) {
    std::istringstream ein(csv);
    std::string zeile;
    std::getline(ein, zeile);
    const std::vector<std::string> kopf = Teile(zeile, ';');
    std::vector<TZeile> zeilen;
    while (std::getline(ein, zeile)) {
        const std::vector<std::string> felder = Teile(zeile, ';');
        TZeile z;
        for (std::size_t i = 0; i < kopf.size() && i < felder.size(); ++i) z[kopf[i]] = felder[i];
        zeilen.push_back(z);
    }
    return zeilen;
}

bool Markiert(const TZeile& z) { return z.at("Treffer") == "ja" && z.at("Sonne_sichtbar") == "ja"; }

// The length of the scale bar: the longest run of dark pixels in the row through the bar's
// middle (280 to 282 mm from the top), in mm.
long double Balkenlaenge(const TBild& bild) {
    const int y = static_cast<int>(std::lround(281.0L * bild.PixelJeMm));
    int besteLaenge = 0, lauf = 0;
    for (int x = 0; x < bild.Breite; ++x) {
        const unsigned char* p = bild.Pixel(x, y);
        lauf = (p[0] < 128 && p[1] < 128 && p[2] < 128) ? lauf + 1 : 0;
        besteLaenge = std::max(besteLaenge, lauf);
    }
    return besteLaenge / bild.PixelJeMm;
}

// Where a sheet's frame lies in the room, from its header: "Der Rahmen reicht von 19,0 bis 38,0 cm
// rechts der linken Fensterkante und von -7,2 bis 17,4 cm ..." (cm).
struct TRahmen {
    std::string Name;
    long double Links = 0, Rechts = 0, Von = 0, Bis = 0;
};

bool LiesRahmen(const std::string& text, TRahmen& rahmen) {
    const std::vector<std::string> blatt = TMuster("Blatt ([A-Z]+[0-9]+)").Suche(text);
    if (blatt.empty()) return false;
    rahmen.Name = blatt[1];
    const std::vector<std::string> m =
        TMuster("reicht von (-?[0-9]+,[0-9]) bis (-?[0-9]+,[0-9]) cm rechts der linken Fensterkante und von "
                "(-?[0-9]+,[0-9]) bis (-?[0-9]+,[0-9]) cm")
            .Suche(text);
    if (m.empty()) return false;
    rahmen.Links = Zahl(m[1]);
    rahmen.Rechts = Zahl(m[2]);
    rahmen.Von = Zahl(m[3]);
    rahmen.Bis = Zahl(m[4]);
    return true;
}

// Whether Central European clocks keep summer time on a date (at the program's clock times of
// 6 to 18 h): from the last Sunday of March to the last Sunday of October.
bool Sommer(const std::string& datum) {
    using namespace std::chrono;
    const int tag = std::stoi(datum.substr(0, 2)), monat = std::stoi(datum.substr(3, 2)), jahr = std::stoi(datum.substr(6));
    const sys_days d = year{jahr} / monat / tag;
    const sys_days anfang = year{jahr} / March / Sunday[last];
    const sys_days ende = year{jahr} / October / Sunday[last];
    return d >= anfang && d < ende;
}

std::string EineStundeSpaeter(const std::string& uhrzeit) {
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%s", std::stoi(uhrzeit.substr(0, 2)) + 1, uhrzeit.substr(3).c_str());
    return text;
}

// A clock time hh:mm so many hours later (earlier when negative), within the day.
std::string Verschoben(const std::string& uhrzeit, int stunden) {
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%s", (std::stoi(uhrzeit.substr(0, 2)) + stunden + 24) % 24,
                  uhrzeit.substr(3).c_str());
    return text;
}

// What a clock at the site shows on a table row's day: the second clock of the template's list.
using TOrtsuhr = std::string (*)(const TZeile& zeile);

// Central Europe's clock: CET, or an hour later in summer.
std::string MitteleuropaeischeUhr(const TZeile& t) {
    return Sommer(t.at("Datum")) ? EineStundeSpaeter(t.at("Uhrzeit")) : t.at("Uhrzeit");
}

class Ausgaben : public TWerkzeugTest {
  protected:
    // The tool without any display: no DISPLAY, and a Qt platform that could not start.
    TLauf Lauf(const std::vector<std::string>& argumente) {
        return TWerkzeugTest::Lauf(argumente, "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    }

    int Seiten(const std::string& pdf) {
        const std::string info = Befehl(std::string(PDFINFO) + " " + Zitiert((ordner / pdf).string()));
        const std::vector<std::string> m = TMuster("Pages:[[:space:]]+([0-9]+)").Suche(info);
        return m.empty() ? 0 : std::stoi(m[1]);
    }

    // The text of a page: in the order it was written (-raw), or laid out as it looks (-layout).
    std::string Text(const std::string& pdf, int seite, bool layout = false) {
        return Befehl(std::string(PDFTOTEXT) + (layout ? " -layout" : " -raw") + " -f " + std::to_string(seite) + " -l " +
                      std::to_string(seite) + " " + Zitiert((ordner / pdf).string()) + " -");
    }

    TBild Bild(const std::string& pdf, int seite, int dpi) {
        const fs::path stamm = ordner / "seite";
        Befehl(std::string(PDFTOPPM) + " -r " + std::to_string(dpi) + " -f " + std::to_string(seite) + " -l " +
               std::to_string(seite) + " -singlefile " + Zitiert((ordner / pdf).string()) + " " + Zitiert(stamm.string()));
        const std::string ppm = Lies(stamm.string() + ".ppm");
        fs::remove(stamm.string() + ".ppm");
        std::string magie;
        const TBild bild = PpmBild(ppm, dpi, magie);
        EXPECT_EQ(magie, "P6");
        EXPECT_EQ(bild.Daten.size(), 3u * bild.Breite * bild.Hoehe);
        return bild;
    }

    static std::string Befehl(const std::string& befehl) {
        std::string aus;
        FILE* rohr = ::popen(befehl.c_str(), "r");
        if (rohr == nullptr) return aus;
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) aus.append(puffer, n);
        ::pclose(rohr);
        return aus;
    }

    // Checks a template against the table of the same arrangement: on every page the scale bar
    // is 100 mm; on every sheet each marked day whose circle lies wholly in the frame is found
    // within tol mm of its table position (the frame starts 10 mm from the page's left and 26 mm
    // from its top edge), and every circle found is a marked day's; every marked day is found on
    // some sheet. The list of days on the overview pages agrees with the table. Returns the
    // number of sheets.
    // The list's second clock is uhr's.
    int PruefeVorlage(const std::string& pdf, const std::vector<TZeile>& tabelle, bool fenster, long double tol,
                      TOrtsuhr uhr = MitteleuropaeischeUhr) {
        const int seiten = Seiten(pdf);
        EXPECT_GT(seiten, 1);
        std::vector<bool> gefunden(tabelle.size(), false);
        int blaetter = 0, zeilen = 0;
        for (int s = 1; s <= seiten; ++s) {
            SCOPED_TRACE("page " + std::to_string(s));
            const TBild bild = Bild(pdf, s, 200);
            EXPECT_NEAR(Balkenlaenge(bild), 100.0, 0.3);
            const std::string text = Text(pdf, s);
            EXPECT_NE(text.find("Seite " + std::to_string(s) + " von " + std::to_string(seiten)), std::string::npos);
            TRahmen r;
            if (!LiesRahmen(text, r)) {
                zeilen += PruefeListe(Text(pdf, s, true), tabelle, fenster, uhr);
                continue;
            }
            ++blaetter;
            const std::vector<TKreis> kreise = RoteKreise(bild);
            std::vector<bool> zugeordnet(kreise.size(), false);
            for (std::size_t i = 0; i < tabelle.size(); ++i) {
                if (!Markiert(tabelle[i])) continue;
                const long double quer = Zahl(tabelle[i].at("Rechts_cm"));
                const long double laengs = Zahl(tabelle[i].at(fenster ? "Hoch_cm" : "Abstand_cm"));
                const long double x = 10.0L + (quer - r.Links) * 10.0L;
                const long double y = 26.0L + (fenster ? r.Bis - laengs : laengs - r.Von) * 10.0L;
                long double naechster = 1e9L;
                for (std::size_t k = 0; k < kreise.size(); ++k) {
                    const long double d = std::hypot(kreise[k].x - x, kreise[k].y - y);
                    naechster = std::min(naechster, d);
                    if (d <= tol) zugeordnet[k] = true;
                }
                if (x - 1.8 >= 10.0 && x + 1.8 <= 200.0 && y - 1.8 >= 26.0 && y + 1.8 <= 272.0) {
                    EXPECT_LE(naechster, tol) << r.Name << ": day " << tabelle[i].at("Nr");
                    gefunden[i] = true;
                }
            }
            for (std::size_t k = 0; k < kreise.size(); ++k)
                EXPECT_TRUE(zugeordnet[k]) << r.Name << ": circle at " << kreise[k].x << ", " << kreise[k].y << " mm";
        }
        for (std::size_t i = 0; i < tabelle.size(); ++i)
            if (Markiert(tabelle[i])) {
                EXPECT_TRUE(gefunden[i]) << "day " << tabelle[i].at("Nr") << " on no sheet";
            }
        EXPECT_EQ(zeilen, static_cast<int>(tabelle.size()));
        return blaetter;
    }

    // The rows of a page of the list of days, each against its table row. Returns their number.
    static int PruefeListe(const std::string& text, const std::vector<TZeile>& tabelle, bool fenster, TOrtsuhr uhr) {
        const TMuster muster("^[[:space:]]*([0-9]+)[[:space:]]+([0-9]{2}\\.[0-9]{2}\\.[0-9]{4})[[:space:]]+([0-9]{2}:[0-9]{2})"
                             "[[:space:]]+([0-9]{2}:[0-9]{2})[[:space:]]+(-?[0-9]+,[0-9])?[[:space:]]+(-?[0-9]+,[0-9])?"
                             "[[:space:]]+(ja|nein)[[:space:]]+(ja|nein)([^[:alnum:]_].*)?$");
        int n = 0;
        std::istringstream ein(text);
        for (std::string zeile; std::getline(ein, zeile);) {
            const std::vector<std::string> m = muster.Suche(zeile);
            if (m.empty()) continue;
            ++n;
            const std::size_t nr = std::stoul(m[1]);
            EXPECT_GE(nr, 1u);
            if (nr < 1 || nr > tabelle.size()) continue;
            const TZeile& t = tabelle[nr - 1];
            EXPECT_EQ(m[2], t.at("Datum")) << zeile;
            EXPECT_EQ(m[3], t.at("Uhrzeit")) << zeile;
            EXPECT_EQ(m[4], uhr(t)) << zeile;
            EXPECT_EQ(m[5], t.at(fenster ? "Rechts_cm" : "Abstand_cm")) << zeile;
            EXPECT_EQ(m[6], t.at(fenster ? "Hoch_cm" : "Rechts_cm")) << zeile;
            EXPECT_EQ(m[7], t.at("Sonne_sichtbar")) << zeile;
            EXPECT_EQ(m[8], t.at("Treffer")) << zeile;
        }
        return n;
    }

};

TEST_F(Ausgaben, HilfeNenntDieNeuenOptionen) {
    const TLauf lauf = Lauf({"--hilfe"});
    ASSERT_EQ(lauf.status, 0);
    for (const char* option : {"--vorlage DATEI.pdf", "--kalender DATEI.ics", "--refraktion\n", "--luftdruck HPA",
                               "--temperatur GRAD", "--loch MM", "--vorschlag\n", "--rand CM", "--kalender-alle\n",
                               "--zeitzone NAME"})
        EXPECT_NE(lauf.aus.find(option), std::string::npos) << option;
    // UTF-8 once: "Maßstab", not the bytes of UTF-8 encoded again.
    EXPECT_NE(lauf.aus.find("im Ma\xC3\x9F" "stab 1 : 1"), std::string::npos);
    EXPECT_EQ(lauf.aus.find("\xC3\x83"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(Ausgaben, VorlageImFenstermodus) {
    const std::vector<std::string> anordnung = {"--start", "22.12.2026"};
    const TLauf tabelle = Lauf(anordnung);
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    std::vector<std::string> mit = anordnung;
    mit.insert(mit.end(), {"--vorlage", "vorlage.pdf"});
    const TLauf lauf = Lauf(mit);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "");   // no table without --ausgabe
    EXPECT_EQ(lauf.fehler, "");
    const int blaetter = PruefeVorlage("vorlage.pdf", Tabelle(tabelle.aus), true, 0.8);
    EXPECT_GE(blaetter, 6);   // the figure is 1.5 m high
    const std::string uebersicht = Text("vorlage.pdf", 1);
    for (const char* wert : {"52,25", "9,75", "3,08 m", "0,785 m", "-0,15 m", "13:30 MEZ", "73 Messtage ab 22.12.2026",
                             "100 %", "10 cm"})
        EXPECT_NE(uebersicht.find(wert), std::string::npos) << wert;
    // With --ausgabe the table comes as well, the same as without the template.
    mit.insert(mit.end(), {"--ausgabe", "tabelle.csv"});
    ASSERT_EQ(Lauf(mit).status, 0);
    EXPECT_EQ(Lies(ordner / "tabelle.csv"), tabelle.aus);
}

TEST_F(Ausgaben, VorlageImBodenmodusMitLochUndRefraktion) {
    const std::vector<std::string> anordnung = {"--projektion", "b", "--refraktion", "--luftdruck", "990", "--temperatur",
                                                "-5", "--start", "1.11.2026", "--intervall", "10", "--tage", "37",
                                                "--uhrzeit", "12.00", "--zentrum-hoehe", "0.3"};
    const TLauf tabelle = Lauf(anordnung);
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    std::vector<std::string> mit = anordnung;
    mit.insert(mit.end(), {"--vorlage", "boden.pdf", "--loch", "4"});
    const TLauf lauf = Lauf(mit);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "");
    EXPECT_GE(PruefeVorlage("boden.pdf", Tabelle(tabelle.aus), false, 0.8), 2);
    const std::string uebersicht = Text("boden.pdf", 1);
    for (const char* wert : {"Bodenmodus", "Loch 4,0 mm", "Luftdruck 990,0 hPa", "Temperatur -5,0", "12:00 MEZ"})
        EXPECT_NE(uebersicht.find(wert), std::string::npos) << wert;
}

TEST_F(Ausgaben, VorlageMitDerUhrDerZeitzone) {
    // South Africa keeps UT + 2 h all year; New York UT - 5 h, in summer (from the second Sunday
    // of March, 2 h, to the first Sunday of November) UT - 4 h. The measurements at 13.30 CET
    // (12.30 UT) come after either change of the day.
    const auto kapstadt = [](const TZeile& t) { return EineStundeSpaeter(t.at("Uhrzeit")); };
    const auto newYork = [](const TZeile& t) {
        using namespace std::chrono;
        const std::string& datum = t.at("Datum");
        const int jahr = std::stoi(datum.substr(6));
        const sys_days d = year{jahr} / std::stoi(datum.substr(3, 2)) / std::stoi(datum.substr(0, 2));
        const bool sommer = d >= sys_days(year{jahr} / March / Sunday[2]) && d < sys_days(year{jahr} / November / Sunday[1]);
        return Verschoben(t.at("Uhrzeit"), sommer ? -5 : -6);
    };
    struct Fall { const char* zone; std::vector<std::string> ort; TOrtsuhr uhr; const char* kopf, *name; };
    const Fall faelle[] = {
        // A window to the north, with a centre from which every day's point lies on the pane (a
        // template without a marked day is refused).
        {"Africa/Johannesburg", {"--geo-breite", "-33.9", "--geo-laenge", "18.4", "--abweichung", "180",
                                 "--zentrum-abstand", "0.3", "--zentrum-rechts", "1.16", "--zentrum-hoehe", "0.02"},
         kapstadt, "Uhr am Ort", "einer Uhr der Zeitzone Africa/Johannesburg."},
        {"America/New_York", {}, newYork, "Uhr mit Sommerzeit", "einer Uhr der Zeitzone America/New_York mit Sommerzeit."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zone);
        std::vector<std::string> anordnung = {"--start", "1.1.2027", "--intervall", "7", "--tage", "53", "--zeitzone", f.zone};
        anordnung.insert(anordnung.end(), f.ort.begin(), f.ort.end());
        const TLauf tabelle = Lauf(anordnung);
        ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
        anordnung.insert(anordnung.end(), {"--vorlage", "zone.pdf"});
        const TLauf lauf = Lauf(anordnung);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        PruefeVorlage("zone.pdf", Tabelle(tabelle.aus), true, 0.8, f.uhr);
        std::string liste = Text("zone.pdf", 2);
        std::replace(liste.begin(), liste.end(), '\n', ' ');   // the sentence on the clocks takes two lines
        EXPECT_NE(liste.find(f.kopf), std::string::npos);
        EXPECT_NE(liste.find(f.name), std::string::npos) << liste.substr(0, 400);
        EXPECT_NE(Text("zone.pdf", 1).find(f.zone), std::string::npos);   // in the paragraph on measuring
        if (std::string(f.zone) == "Africa/Johannesburg") {
            for (int s = 1; s <= Seiten("zone.pdf"); ++s) {
                EXPECT_EQ(Text("zone.pdf", s).find("Sommer"), std::string::npos) << s;
            }
        }
    }
}

}  // namespace

namespace {

TEST_F(Ausgaben, VorlageMitBlaetternFuerDieWaende) {
    // Munich, the room axis 37 deg west of south, a room 3 m wide and 4 m deep: at 9.00 the winter
    // light falls on the right wall, at 17.00 on the left one, at 15.30 on the back wall; the
    // floor takes the rest. Each wall's sheets say their wall and the part of it they cover (from
    // the window wall or right of the window's left edge, above the floor); on them each day's
    // red circle is found where the table's light columns put it, seen from inside the room with
    // the floor down.
    for (const char* uhrzeit : {"9.00", "17.00", "15.30"}) {
        SCOPED_TRACE(uhrzeit);
        const std::vector<std::string> anordnung = {"--geo-breite", "48.14", "--geo-laenge", "11.58", "--abweichung", "37",
                                                    "--projektion", "b", "--zimmer-breite", "3", "--zimmer-tiefe", "4",
                                                    "--fenster-links", "0.9", "--uhrzeit", uhrzeit, "--start", "1.1.2030",
                                                    "--intervall", "7"};
        const TLauf tabelle = Lauf(anordnung);
        ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
        const std::vector<TZeile> zeilen = Tabelle(tabelle.aus);
        std::vector<std::string> mit = anordnung;
        mit.insert(mit.end(), {"--vorlage", "wand.pdf"});
        const TLauf lauf = Lauf(mit);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const TMuster kopf("Blatt ([LRH])-([A-Z]+[0-9]+) \\((linke Wand|rechte Wand|R\xC3\xBC" "ckwand), Spalte");
        const TMuster rahmen("reicht von (-?[0-9]+,[0-9]) bis (-?[0-9]+,[0-9]) cm (von der Fensterwand|rechts der linken "
                             "Fensterkante) und von (-?[0-9]+,[0-9]) bis (-?[0-9]+,[0-9]) cm \xC3\xBC" "ber dem Boden");
        const int seiten = Seiten("wand.pdf");
        std::map<std::string, int> waende;
        std::vector<bool> gefunden(zeilen.size(), false);
        bool flach = false, liste = false;
        for (int s = 1; s <= seiten; ++s) {
            SCOPED_TRACE("page " + std::to_string(s));
            const std::string text = Text("wand.pdf", s);
            if (s == 1) {
                // The overview lays the room out flat, each surface named, and says how a wall's
                // sheets go on.
                for (const char* teil : {"linke Wand", "rechte Wand", "R\xC3\xBC" "ckwand", "Boden", "Fenster",
                                         "die unterste Reihe steht auf dem Boden"})
                    EXPECT_NE(text.find(teil), std::string::npos) << teil;
                flach = true;
            }
            if (text.find("Die Messtage") != std::string::npos) {
                liste = true;
                // The list gives each day's surface and its light's point as the table does.
                std::istringstream ein(Text("wand.pdf", s, true));
                const TMuster zeile("^[[:space:]]*([0-9]+)[[:space:]]+[0-9.]{10}.*[[:space:]](-?[0-9]+,[0-9])[[:space:]]+"
                                    "(-?[0-9]+,[0-9])[[:space:]]+(-?[0-9]+,[0-9])[[:space:]]+(ja|nein)[[:space:]]+"
                                    "(Boden|linke Wand|rechte Wand|R\xC3\xBC" "ckwand)");
                for (std::string z; std::getline(ein, z);) {
                    const std::vector<std::string> m = zeile.Suche(z);
                    if (m.empty()) continue;
                    const TZeile& t = zeilen.at(std::stoul(m[1]) - 1);
                    EXPECT_EQ(m[2], t.at("Licht_tief_cm")) << z;
                    EXPECT_EQ(m[3], t.at("Licht_rechts_cm")) << z;
                    EXPECT_EQ(m[4], t.at("Licht_hoch_cm")) << z;
                    const std::map<std::string, std::string> wort = {{"Boden", "Boden"}, {"linke Wand", "Wand_links"},
                                                                     {"rechte Wand", "Wand_rechts"},
                                                                     {"R\xC3\xBC" "ckwand", "Rueckwand"}};
                    EXPECT_EQ(wort.at(m[6]), t.at("Flaeche")) << z;
                }
            }
            const std::vector<std::string> k = kopf.Suche(text), r = rahmen.Suche(text);
            if (k.empty()) continue;
            ASSERT_FALSE(r.empty()) << text;
            const std::string flaeche = k[1] == "L" ? "Wand_links" : k[1] == "R" ? "Wand_rechts" : "Rueckwand";
            ++waende[flaeche];
            EXPECT_EQ(r[3], k[1] == "H" ? "rechts der linken Fensterkante" : "von der Fensterwand");
            const long double von = Zahl(r[1]), bis = Zahl(r[2]), oben = Zahl(r[5]);
            EXPECT_NEAR(static_cast<double>(bis - von), 19.0, 1e-9);
            const std::vector<TKreis> kreise = RoteKreise(Bild("wand.pdf", s, 200));
            std::vector<bool> zugeordnet(kreise.size(), false);
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                if (zeilen[i].at("Flaeche") != flaeche) continue;
                // Across as the wall is seen from inside: on the right wall away from the window
                // wall to the right, on the left wall and the back wall to the left.
                const long double quer = Zahl(zeilen[i].at(k[1] == "H" ? "Licht_rechts_cm" : "Licht_tief_cm"));
                const long double x = 10.0L + (k[1] == "R" ? quer - von : bis - quer) * 10.0L;
                const long double y = 26.0L + (oben - Zahl(zeilen[i].at("Licht_hoch_cm"))) * 10.0L;
                long double naechster = 1e9L;
                for (std::size_t j = 0; j < kreise.size(); ++j) {
                    const long double d = std::hypot(kreise[j].x - x, kreise[j].y - y);
                    naechster = std::min(naechster, d);
                    if (d <= 0.8L) zugeordnet[j] = true;
                }
                if (x - 1.8 >= 10.0 && x + 1.8 <= 200.0 && y - 1.8 >= 26.0 && y + 1.8 <= 272.0) {
                    EXPECT_LE(naechster, 0.8L) << k[0] << ": day " << zeilen[i].at("Nr");
                    gefunden[i] = true;
                }
            }
            for (std::size_t j = 0; j < kreise.size(); ++j)
                EXPECT_TRUE(zugeordnet[j]) << k[0] << ": circle at " << kreise[j].x << ", " << kreise[j].y << " mm";
        }
        EXPECT_TRUE(flach);
        EXPECT_TRUE(liste);
        int wandtage = 0;
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].at("Flaeche").rfind("Wand", 0) == 0 || zeilen[i].at("Flaeche") == "Rueckwand") {
                EXPECT_TRUE(gefunden[i]) << "day " << zeilen[i].at("Nr") << " on no sheet of its wall";
                ++wandtage;
            }
        EXPECT_GT(wandtage, 3);
        EXPECT_EQ(waende.size(), 1u);
    }
}

TEST_F(Ausgaben, FalscheEingabeSchreibtNichts) {
    struct Fall { const char* was; std::vector<std::string> argumente; const char* meldung; };
    const Fall faelle[] = {
        {"pressure not a number", {"--refraktion", "--luftdruck", "viel"}, "--luftdruck ist keine Zahl"},
        {"pressure out of range", {"--refraktion", "--luftdruck", "5000"}, "Der Luftdruck muss zwischen 300 und 1100 hPa liegen."},
        {"temperature out of range", {"--refraktion", "--temperatur", "-300"}, "Die Temperatur muss zwischen -60 und 60 \xC2\xB0" "C liegen."},
        {"negative hole", {"--projektion", "b", "--loch", "-1"}, "--loch wird nicht angenommen: Der Durchmesser des Lochs muss zwischen 0 und 100 mm liegen."},
        {"hole too large", {"--projektion", "b", "--loch", "500"}, "Der Wert \"500\" der Option --loch"},
        {"margin too wide", {"--vorschlag", "--rand", "101"}, "Der Wert \"101\" der Option --rand"},
        {"switch with a value", {"--refraktion=ja"}, "Die Option --refraktion hat keinen Wert"},
        {"proposal and outputs", {"--vorschlag"}, "--vorschlag sucht erst eine Uhrzeit"},
        {"too many days", {"--tage", "5000"}, "h\xC3\xB6" "chstens 3660 Messtage"},
        {"no day with the Sun", {"--uhrzeit", "0.00"},
         "Vorlage und Kalender blieben leer; es wird nichts geschrieben. Um 00:00 Uhr MEZ bekommt keiner der 73 Messtage "
         "seinen Punkt: an allen steht die Sonne unter dem Horizont. Vorschlag: "},
        {"no marked day", {"--uhrzeit", "8.45", "--intervall", "1", "--tage", "10"},
         "bekommt keiner der 10 Messtage seinen Punkt"},
        {"more spots than a template draws", {"--projektion", "b", "--loch", "5", "--intervall", "1", "--tage", "3660"},
         "h\xC3\xB6" "chstens 1000 Lichtflecke, diese Reihe h\xC3\xA4tte 3660 (einen je Tag mit Licht auf Boden oder "
         "Wand). Abhilfe: weniger Tage (--tage 1000), einen gr\xC3\xB6\xC3\x9F" "eren Abstand der Messtage \xC3\xBC" "ber "
         "dieselbe Zeit (--intervall 4 --tage 915)"},
        {"more sheets than a template has", {"--projektion", "b", "--zimmer-tiefe", "200", "--zimmer-breite", "200",
                                             "--uhrzeit", "8.30", "--loch", "50"},
         "mehr als 400 Bl\xC3\xA4tter; so gro\xC3\x9F wird keine Vorlage (h\xC3\xB6" "chstens 400 Bl\xC3\xA4tter). Abhilfe: "
         "ein kleineres Loch (--loch)"},
        {"a year iCalendar cannot write", {"--start", "1.1.-5"}, "au\xC3\x9F" "erhalb der Jahre 1 bis 9999"},
        {"a bad value of the table", {"--projektion", "x"}, "weder b (Boden), f (Fenster) noch s (Spiegel)."},
        {"a mirror whose light leaves through the pane", {"--projektion", "s", "--spiegel-neigung", "45"},
         "Vorlage und Kalender blieben leer; es wird nichts geschrieben. Um 12:30 Uhr MEZ bekommt keiner der 73 Messtage "
         "seinen Punkt: an allen f\xC3\xA4llt das Licht des Spiegels durch die Scheibe hinaus."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::ofstream(ordner / "vorlage.pdf") << "alt";
        std::ofstream(ordner / "termine.ics") << "alt";
        std::vector<std::string> argumente = {"--start", "22.12.2026", "--vorlage", "vorlage.pdf", "--kalender", "termine.ics"};
        argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
        const TLauf lauf = Lauf(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << lauf.fehler;
        EXPECT_EQ(Lies(ordner / "vorlage.pdf"), "alt");
        EXPECT_EQ(Lies(ordner / "termine.ics"), "alt");
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 2);
    }
    // The wider step the refusal of too many spots advises is a way round that works.
    const TLauf weiter = Lauf({"--start", "22.12.2026", "--projektion", "b", "--loch", "5", "--intervall", "4", "--tage", "915",
                               "--vorlage", "vorlage.pdf"});
    EXPECT_EQ(weiter.status, 0) << weiter.fehler;
    fs::remove(ordner / "vorlage.pdf");
    // The same file for two outputs, and an empty name.
    EXPECT_EQ(Lauf({"--vorlage", "x", "--kalender", "x"}).status, 2);
    EXPECT_EQ(Lauf({"--vorlage", "x", "--ausgabe", "x"}).status, 2);
    EXPECT_EQ(Lauf({"--kalender", ""}).status, 2);
    EXPECT_EQ(Lauf({"--vorschlag", "--tage", "4000"}).status, 2);
    EXPECT_FALSE(fs::exists(ordner / "x"));
}

TEST_F(Ausgaben, NichtSchreibbareDatei) {
    const TLauf lauf = Lauf({"--vorlage", "fehlt/vorlage.pdf"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("Die Datei \"fehlt/vorlage.pdf\" kann nicht geschrieben werden"), std::string::npos)
        << lauf.fehler;
    EXPECT_EQ(Lauf({"--kalender", "fehlt/termine.ics"}).status, 1);
}

TEST_F(Ausgaben, VorschlagGibtDieTabelleSeinerOptionen) {
    for (const bool fenster : {true, false}) {
        SCOPED_TRACE(fenster ? "window mode" : "floor mode");
        std::vector<std::string> anordnung = {"--start", "22.12.2026", "--intervall", "10", "--tage", "37"};
        if (!fenster) anordnung.insert(anordnung.end(), {"--projektion", "b"});
        std::vector<std::string> mit = anordnung;
        mit.push_back("--vorschlag");
        const TLauf lauf = Lauf(mit);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        // "   1  09:30 MEZ (10:30 Sommerzeit)      116     171     5  37 von 37    107,7   197,0    5,0  --uhrzeit 09.30 ..."
        const std::string ort = fenster ? " +-?[0-9]+ +-?[0-9]+ +-?[0-9]+" : " +[0-9]+";
        const TMuster muster("^ +([0-9]+)  ([0-9]{2}):([0-9]{2}) MEZ \\(([0-9]{2}):([0-9]{2}) Sommerzeit\\)" + ort +
                             "  ([0-9]+) von 37 +([0-9]+,[0-9]) +([0-9]+,[0-9]) +(-?[0-9]+,[0-9])  (--uhrzeit .+)$");
        int zeilen = 0, vorige = 1000;
        std::istringstream ein(lauf.aus);
        for (std::string zeile; std::getline(ein, zeile);) {
            const std::vector<std::string> m = muster.Suche(zeile);
            if (m.empty()) continue;
            ++zeilen;
            EXPECT_EQ(std::stoi(m[1]), zeilen);
            // The summer clock an hour on.
            EXPECT_EQ(std::stoi(m[4]) * 60 + std::stoi(m[5]), std::stoi(m[2]) * 60 + std::stoi(m[3]) + 60);
            const int tage = std::stoi(m[6]);
            EXPECT_LE(tage, vorige);
            vorige = tage;
            if (zeilen > 3) continue;
            // The table of the proposal's options: its days and the extent of their points.
            std::vector<std::string> vorschlag = anordnung;
            std::istringstream optionen(m.at(10));
            for (std::string wort; optionen >> wort;) vorschlag.push_back(wort);
            const TLauf tabelle = Lauf(vorschlag);
            ASSERT_EQ(tabelle.status, 0);
            int markiert = 0;
            long double links = 1e9L, rechts = -1e9L, unten = 1e9L, oben = -1e9L;
            for (const TZeile& t : Tabelle(tabelle.aus)) {
                if (!Markiert(t)) continue;
                ++markiert;
                const long double quer = Zahl(t.at("Rechts_cm")), laengs = Zahl(t.at(fenster ? "Hoch_cm" : "Abstand_cm"));
                links = std::min(links, quer);
                rechts = std::max(rechts, quer);
                unten = std::min(unten, laengs);
                oben = std::max(oben, laengs);
            }
            EXPECT_EQ(markiert, tage) << m[10];
            EXPECT_LE(std::fabs(Zahl(m[7]) - (rechts - links)), 0.11L) << m[10] << ": " << m[7];
            EXPECT_LE(std::fabs(Zahl(m[8]) - (oben - unten)), 0.11L) << m[10] << ": " << m[8];
        }
        EXPECT_EQ(zeilen, 10);
        EXPECT_NE(lauf.aus.find("\n  analemma-tabelle "), std::string::npos);
    }
}

// A file name with umlauts is written as typed (UTF-8), not with the Latin-1 bytes of the
// program's texts.
TEST_F(Ausgaben, DateinamenMitUmlautenBleibenWieGetippt) {
    const std::string vorlage = "\xC3\x9C" "bung \xC3\xA4.pdf", kalender = "Tage \xC3\xB6.ics", tabelle = "Gr\xC3\xBC\xC3\x9F" "e.csv";
    const TLauf lauf = Lauf({"--tage", "5", "--vorlage", vorlage, "--kalender", kalender, "--ausgabe", tabelle});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    for (const std::string& name : {vorlage, kalender, tabelle}) EXPECT_TRUE(fs::exists(ordner / name)) << name;
    EXPECT_FALSE(fs::exists(ordner / "\xDC" "bung \xE4.pdf"));
}

}  // namespace

namespace {

// The mirror's template: each sheet's surface and place in the room from its header, each red
// circle on it where the table puts the day's spot (the ceiling's by Abstand_cm and Rechts_cm, a
// wall's and the floor's by the light's columns), seen as the header says; the list of days as
// the table's light columns.
struct TSpiegelfall {
    const char* was;
    std::vector<std::string> anordnung;
    std::vector<std::string> flaechen;   // the table's surfaces that must have sheets
};

const TSpiegelfall Spiegelfaelle[] = {
    // Tilted 10 degrees, the year's light on the ceiling 0.5 to 4.1 m from the window wall.
    {"tilted up 10 degrees: the ceiling", {"--spiegel-neigung", "10", "--start", "21.12.2026", "--intervall", "7"}, {"Decke"}},
    // Level, with a round mirror of 15 mm: in winter on the left and the back wall.
    {"level: ceiling and walls", {"--start", "21.12.2026", "--intervall", "14", "--tage", "27", "--loch", "15"},
     {"Decke", "Wand_links", "Rueckwand"}},
    // A low window, the mirror 0.4 m into the room tilted 40 degrees: the light goes back to
    // the wall above the window.
    {"tilted up 40 degrees: the window wall",
     {"--fenster-unten", "0.8", "--fenster-hoehe", "1", "--zentrum-abstand", "0.4", "--zentrum-hoehe", "0.8",
      "--spiegel-neigung", "40", "--uhrzeit", "11.00", "--start", "1.1.2027", "--intervall", "14", "--tage", "27"},
     {"Decke", "Fensterwand"}},
    // Tilted down 40 degrees below a tall window: on the floor.
    {"tilted down: the floor",
     {"--fenster-unten", "0.8", "--fenster-hoehe", "2", "--zentrum-abstand", "0.3", "--zentrum-hoehe", "0.8",
      "--zentrum-rechts", "0.2", "--spiegel-neigung", "-40", "--start", "1.1.2027", "--intervall", "14", "--tage", "27"},
     {"Boden"}},
};

void PrintTo(const TSpiegelfall& f, std::ostream* aus) { *aus << f.was; }

class Spiegelvorlage : public Ausgaben, public ::testing::WithParamInterface<TSpiegelfall> {};

TEST_P(Spiegelvorlage, BlaetterUndListeWieDieTabelle) {
    // A sheet's header: its prefix, name and surface; the part of the room its frame covers.
    const TMuster kopf("Blatt (([LRHFB])-)?([A-Z]+[0-9]+) \\((Decke|linke Wand|rechte Wand|R\xC3\xBC" "ckwand|Fensterwand|"
                       "Boden), Spalte");
    const TMuster flach("reicht von (-?[0-9]+,[0-9]) bis (-?[0-9]+,[0-9]) cm rechts der linken Fensterkante und von "
                        "(-?[0-9]+,[0-9]) bis (-?[0-9]+,[0-9]) cm von der Fensterwand");
    const TMuster wand("reicht von (-?[0-9]+,[0-9]) bis (-?[0-9]+,[0-9]) cm (von der Fensterwand|rechts der linken "
                       "Fensterkante) und von (-?[0-9]+,[0-9]) bis (-?[0-9]+,[0-9]) cm \xC3\xBC" "ber dem Boden");
    const std::map<std::string, std::string> wort = {{"Decke", "Decke"},
                                                     {"linke Wand", "Wand_links"},
                                                     {"rechte Wand", "Wand_rechts"},
                                                     {"R\xC3\xBC" "ckwand", "Rueckwand"},
                                                     {"Fensterwand", "Fensterwand"},
                                                     {"Boden", "Boden"}};
    const std::map<std::string, std::string> ansicht = {
        {"Decke", "Decke von unten, zum Fenster hin gesehen: Fensterwand oben, linke Wand links."},
        {"Wand_links", "Linke Wand von innen, Boden unten, Fensterwand rechts."},
        {"Rueckwand", "R\xC3\xBC" "ckwand von innen, Boden unten, linke Wand rechts."},
        {"Fensterwand", "Fensterwand von innen, Boden unten, linke Wand links."},
        {"Boden", "Boden von oben, Fensterwand oben."}};
    const std::map<std::string, std::string> vorsilbe = {{"Decke", ""},       {"Wand_links", "L"}, {"Rueckwand", "H"},
                                                         {"Fensterwand", "F"}, {"Boden", "B"}};
    {
        const TSpiegelfall& f = GetParam();
        std::vector<std::string> anordnung = {"--projektion", "s"};
        anordnung.insert(anordnung.end(), f.anordnung.begin(), f.anordnung.end());
        const TLauf tabelle = Lauf(anordnung);
        ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
        const std::vector<TZeile> zeilen = Tabelle(tabelle.aus);
        std::vector<std::string> mit = anordnung;
        mit.insert(mit.end(), {"--vorlage", "spiegel.pdf"});
        const TLauf lauf = Lauf(mit);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.aus, "");
        const int seiten = Seiten("spiegel.pdf");
        std::vector<bool> gefunden(zeilen.size(), false);
        std::map<std::string, int> blaetter;
        int listenzeilen = 0;
        for (int s = 1; s <= seiten; ++s) {
            SCOPED_TRACE("page " + std::to_string(s));
            const std::string text = Text("spiegel.pdf", s);
            std::string einzeilig = text;
            std::replace(einzeilig.begin(), einzeilig.end(), '\n', ' ');
            if (s == 1) {
                EXPECT_NE(einzeilig.find("Spiegelmodus: die Lichtflecke an der Decke"), std::string::npos);
                EXPECT_NE(einzeilig.find("die Fensterwand am oberen Rand der Bl\xC3\xA4tter, die linke Wand links"),
                          std::string::npos);
            }
            if (text.find("Die Messtage") != std::string::npos) {
                // The list gives each day's surface (or shade) and its light's point as the table.
                std::istringstream ein(Text("spiegel.pdf", s, true));
                const TMuster zeile("^[[:space:]]*([0-9]+)[[:space:]]+[0-9.]{10}.*[[:space:]](-?[0-9]+,[0-9])[[:space:]]+"
                                    "(-?[0-9]+,[0-9])[[:space:]]+(-?[0-9]+,[0-9])[[:space:]]+(ja|nein)([[:space:]]+"
                                    "(Decke|Boden|linke Wand|rechte Wand|R\xC3\xBC" "ckwand|Fensterwand|Schatten: [A-Za-z]+))?");
                for (std::string z; std::getline(ein, z);) {
                    const std::vector<std::string> m = zeile.Suche(z);
                    if (m.empty()) continue;
                    ++listenzeilen;
                    const TZeile& t = zeilen.at(std::stoul(m[1]) - 1);
                    ASSERT_NE(t.at("Licht_tief_cm"), "") << z;
                    EXPECT_EQ(m[2], t.at("Licht_tief_cm")) << z;
                    EXPECT_EQ(m[3], t.at("Licht_rechts_cm")) << z;
                    EXPECT_EQ(m[4], t.at("Licht_hoch_cm")) << z;
                    EXPECT_EQ(m[5], t.at("Sonne_sichtbar")) << z;
                    if (m[7].rfind("Schatten", 0) != 0) {
                        EXPECT_EQ(m[7].empty() ? "-" : wort.at(m[7]), t.at("Flaeche")) << z;
                    }
                }
            }
            const std::vector<std::string> k = kopf.Suche(text);
            if (k.empty()) continue;
            const std::string flaeche = wort.at(k[4]);
            ++blaetter[flaeche];
            EXPECT_EQ(k[2], vorsilbe.at(flaeche));
            EXPECT_NE(einzeilig.find(ansicht.at(flaeche)), std::string::npos) << einzeilig.substr(0, 400);
            const bool liegend = flaeche == "Decke" || flaeche == "Boden";
            const std::vector<std::string> r = liegend ? flach.Suche(text) : wand.Suche(text);
            ASSERT_FALSE(r.empty()) << text;
            // Where a room length lies on the page (mm): the frame spans von to bis cm of it; the
            // length grows along the page (richtung +1) or against it; a frame the surface's edge
            // cuts (shorter than its cell, voll cm, ending on an edge of the surface, von 0 to bis
            // cm) lies against the other side of its cell, which starts at anfang mm.
            const auto seite = [](long double wert, long double von, long double bis, int richtung, long double voll,
                                  long double anfang, long double kante0, long double kante1) {
                const long double beginn = richtung > 0 ? von : bis, ende = richtung > 0 ? bis : von;
                const bool geschnitten = bis - von < voll - 0.05L &&
                                         (std::fabs(beginn - kante0) < 0.05L || std::fabs(beginn - kante1) < 0.05L);
                if (geschnitten) return anfang + voll * 10.0L - richtung * (ende - wert) * 10.0L;
                return anfang + richtung * (wert - beginn) * 10.0L;
            };
            const long double quer0 = Zahl(r[1]), quer1 = Zahl(r[2]);
            const long double laengs0 = liegend ? Zahl(r[3]) : Zahl(r[4]), laengs1 = liegend ? Zahl(r[4]) : Zahl(r[5]);
            if (!liegend) {
                // A wall's lattice hangs from the ceiling, 287 cm above the floor: a frame's top
                // lies whole steps of 23.6 cm (a frame less the overlap) below it.
                const long double unter = 287.0L - Zahl(r[5]);
                EXPECT_LT(std::fabs(unter - 23.6L * std::round(unter / 23.6L)), 0.01L) << r[5];
                EXPECT_EQ(r[3], flaeche == "Rueckwand" || flaeche == "Fensterwand" ? "rechts der linken Fensterkante"
                                                                                   : "von der Fensterwand");
            }
            const std::vector<TKreis> kreise = RoteKreise(Bild("spiegel.pdf", s, 200));
            std::vector<bool> zugeordnet(kreise.size(), false);
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                const TZeile& t = zeilen[i];
                if (t.at("Flaeche") != flaeche) continue;
                // Across as the surface is seen: the ceiling and the floor, the window wall, the
                // right wall to the right with their values, the left wall and the back wall to
                // the left; down the sheet into the room, or down the wall.
                const long double rechts = Zahl(t.at(flaeche == "Decke" ? "Rechts_cm" : "Licht_rechts_cm"));
                const long double tief = Zahl(t.at(flaeche == "Decke" ? "Abstand_cm" : "Licht_tief_cm"));
                const bool seitlich = flaeche == "Wand_links" || flaeche == "Wand_rechts";
                const int richtung = flaeche == "Wand_links" || flaeche == "Rueckwand" ? -1 : 1;
                const long double x = seitlich ? seite(tief, quer0, quer1, richtung, 19.0L, 10.0L, 0.0L, 700.0L)
                                               : seite(rechts, quer0, quer1, richtung, 19.0L, 10.0L, -86.0L, 222.0L);
                const long double y = liegend ? seite(tief, laengs0, laengs1, 1, 24.6L, 26.0L, 0.0L, 700.0L)
                                              : seite(Zahl(t.at("Licht_hoch_cm")), laengs0, laengs1, -1, 24.6L, 26.0L, 0.0L, 287.0L);
                long double dx = 1e9L, dy = 1e9L;
                for (std::size_t j = 0; j < kreise.size(); ++j) {
                    const long double ex = std::fabs(kreise[j].x - x), ey = std::fabs(kreise[j].y - y);
                    if (std::hypot(ex, ey) < std::hypot(dx, dy)) dx = ex, dy = ey;
                    // The table's tenths of a centimetre: half a millimetre each way.
                    if (ex <= 0.6L && ey <= 0.6L) zugeordnet[j] = true;
                }
                if (x - 1.8 >= 10.0 && x + 1.8 <= 200.0 && y - 1.8 >= 26.0 && y + 1.8 <= 272.0) {
                    EXPECT_LE(dx, 0.6L) << k[0] << ": day " << t.at("Nr");
                    EXPECT_LE(dy, 0.6L) << k[0] << ": day " << t.at("Nr");
                    gefunden[i] = true;
                }
            }
            for (std::size_t j = 0; j < kreise.size(); ++j)
                EXPECT_TRUE(zugeordnet[j]) << k[0] << ": circle at " << kreise[j].x << ", " << kreise[j].y << " mm";
        }
        // Every day whose light the table places has its row with the light's point.
        EXPECT_EQ(listenzeilen, std::count_if(zeilen.begin(), zeilen.end(), [](const TZeile& t) { return !t.at("Licht_tief_cm").empty(); }));
        for (const std::string& flaeche : f.flaechen) EXPECT_GT(blaetter[flaeche], 0) << flaeche;
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (Markiert(zeilen[i])) {
                EXPECT_TRUE(gefunden[i]) << "day " << zeilen[i].at("Nr") << " (" << zeilen[i].at("Flaeche") << ") on no sheet";
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Ausgaben, Spiegelvorlage, ::testing::ValuesIn(Spiegelfaelle),
                         [](const ::testing::TestParamInfo<TSpiegelfall>& info) { return std::to_string(info.index); });

}  // namespace
