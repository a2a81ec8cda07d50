// The table tool as a user runs it: the real program with arguments, its output and exit status.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <pty.h>
#include <set>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "astro/Kalender.h"
#include "astro/TestAlmanach.h"
#include "basis/Nahe.h"
#include "basis/Plattform.h"
#include "basis/Zahlen.h"
#include "geometry/Vektor.h"
#include "room/Testhilfen.h"
#include "table/TestLauf.h"

using namespace basis;
using namespace geometrie;
using namespace astro;
using namespace tabelle;


namespace {

namespace fs = std::filesystem;

mode_t Rechte(const fs::path& p) {
    struct stat info {};
    stat(p.c_str(), &info);
    return info.st_mode & 07777;
}

// A working directory of its own for every test.
class Tabelle : public TWerkzeugTest {};

std::string Datum(std::chrono::sys_days tag) {
    const std::chrono::year_month_day d{tag};
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(d.day()),
                  static_cast<unsigned>(d.month()), static_cast<int>(d.year()));
    return text;
}

const char* const KopfFenster = "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Rechts_cm;Hoch_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar;"
                                "Flaeche;Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm;Schatten;Ortszeit";
const char* const KopfBoden = "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Abstand_cm;Rechts_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar;"
                              "Flaeche;Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm;Schatten;Ortszeit";

// Whether Central European summer time holds at 12:30 UT on a day: from 1 h UT on the last Sunday
// of March to 1 h UT on the last Sunday of October (the rule since 1996).
bool MitteleuropaeischeSommerzeit(std::chrono::sys_days tag) {
    using namespace std::chrono;
    const year jahr = year_month_day{tag}.year();
    return tag >= sys_days{jahr / March / Sunday[last]} && tag < sys_days{jahr / October / Sunday[last]};
}

// The days of the default series from today (basis::Heute, which the tests also run at fixed
// dates): every 5 days up to the same date a year later (a 29 February's is 1 March), of 365 or
// 366 days.
std::size_t VorgabetageAbHeute() {
    using namespace std::chrono;
    std::int32_t tag, monat, jahr;
    Heute(tag, monat, jahr);
    const sys_days heute{year{jahr} / monat / tag};
    const year_month_day spaeter{year{jahr + 1} / monat / tag};
    const sys_days jahrSpaeter = spaeter.ok() ? sys_days{spaeter} : sys_days{year{jahr + 1} / 3 / 1};
    return static_cast<std::size_t>(((jahrSpaeter - heute).count() + 4) / 5);
}

TEST_F(Tabelle, VorgabelaufImFenstermodus) {
    const TLauf lauf = Lauf({});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    const auto zeilen = Zeilen(lauf.aus);
    std::int32_t tag, monat, jahr;
    Heute(tag, monat, jahr);
    const std::chrono::sys_days heute{std::chrono::year{jahr} / monat / tag};
    ASSERT_EQ(zeilen.size(), 1u + VorgabetageAbHeute());
    EXPECT_EQ(lauf.aus.substr(0, lauf.aus.find('\n')), KopfFenster);
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(zeilen[i].size(), 18u);
        EXPECT_EQ(zeilen[i][0], std::to_string(i));
        const std::chrono::sys_days messtag = heute + std::chrono::days(5 * (i - 1));
        EXPECT_EQ(zeilen[i][1], Datum(messtag));
        EXPECT_EQ(zeilen[i][2], "13:30");
        // The default site's clock: Berlin's.
        EXPECT_EQ(zeilen[i][17], MitteleuropaeischeSommerzeit(messtag) ? "14:30 MESZ" : "13:30 MEZ");
        EXPECT_TRUE(zeilen[i][5] == "ja" || zeilen[i][5] == "nein");
        EXPECT_NE(zeilen[i][3].find(','), std::string::npos);   // decimal comma
        EXPECT_EQ(zeilen[i][3].size() - zeilen[i][3].find(','), 4u);   // three decimals
        EXPECT_EQ(zeilen[i][6].size() - zeilen[i][6].find(','), 2u);   // one decimal
        EXPECT_EQ(zeilen[i][8].size() - zeilen[i][8].find(','), 3u);   // two decimals
    }
}

TEST_F(Tabelle, VorgabelaufImBodenmodus) {
    for (const char* modus : {"b", "B"}) {
        const TLauf lauf = Lauf({"--projektion", modus});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto zeilen = Zeilen(lauf.aus);
        ASSERT_EQ(zeilen.size(), 1u + VorgabetageAbHeute());
        EXPECT_EQ(lauf.aus.substr(0, lauf.aus.find('\n')), KopfBoden);
        EXPECT_EQ(zeilen[1][2], "10:00");
    }
}

TEST_F(Tabelle, TageUeberSchalttagUndJahresende) {
    struct Fall { std::vector<std::string> argumente; std::vector<std::string> daten; };
    const Fall faelle[] = {
        {{"--start", "27.02.2024", "--intervall", "1", "--tage", "4"},
         {"27.02.2024", "28.02.2024", "29.02.2024", "01.03.2024"}},
        {{"--start", "30.12.2023", "--intervall", "2", "--tage", "3"}, {"30.12.2023", "01.01.2024", "03.01.2024"}},
        {{"--start", "28.2.2023", "--intervall", "1", "--tage", "2"}, {"28.02.2023", "01.03.2023"}},
        {{"--start", "5.3.2015", "--intervall", "0", "--tage", "2"}, {"05.03.2015", "05.03.2015"}},
    };
    for (const Fall& f : faelle) {
        const TLauf lauf = Lauf(f.argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto zeilen = Zeilen(lauf.aus);
        ASSERT_EQ(zeilen.size(), f.daten.size() + 1);
        for (std::size_t i = 0; i < f.daten.size(); ++i) EXPECT_EQ(zeilen[i + 1][1], f.daten[i]);
    }
}

TEST_F(Tabelle, DezimalkommasWieDezimalpunkte) {
    const TLauf punkte = Lauf({"--geo-breite", "48.5", "--uhrzeit", "12.45", "--zentrum-abstand", "0.9",
                               "--start", "1.6.2027", "--tage", "20"});
    const TLauf kommas = Lauf({"--geo-breite", "48,5", "--uhrzeit", "12,45", "--zentrum-abstand=0,9",
                               "--start", "1.6.2027", "--tage", "20"});
    ASSERT_EQ(punkte.status, 0) << punkte.fehler;
    ASSERT_EQ(kommas.status, 0) << kommas.fehler;
    EXPECT_EQ(kommas.aus, punkte.aus);
    EXPECT_EQ(Zeilen(punkte.aus)[1][2], "12:45");
}

TEST_F(Tabelle, FensterzeilenStimmenMitDemSonnenstand) {
    // Site, room and centre of their own; the rows are checked against the almanac's Sun and
    // against straight lines from the centre drawn by hand.
    const long double breite = 47.4L, laenge = 8.5L, abw = 7.0L;
    const long double za = 1.2L, zr = 0.4L, zh = 1.1L, fu = 0.8L, fb = 1.5L, fh = 1.4L, f = 0.035L;
    const TLauf lauf = Lauf({"--geo-breite", "47.4", "--geo-laenge", "8.5", "--abweichung", "7",
                             "--zimmer-breite", "4", "--zimmer-tiefe", "5", "--zimmer-hoehe", "2.5",
                             "--fenster-breite", "1.5", "--fenster-hoehe", "1.4", "--fenster-links", "1.3",
                             "--fenster-unten", "0.8", "--zentrum-abstand", "1.2", "--zentrum-rechts", "0.4",
                             "--zentrum-hoehe", "1.1", "--start", "3.1.2026", "--uhrzeit", "11.20",
                             "--intervall", "7", "--brennweite", "35"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const auto zeilen = Zeilen(lauf.aus);
    ASSERT_EQ(zeilen.size(), 54u);
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& z = zeilen[i];
        const TAlmanach almanach = Almanach(JulDatum({3, 1, 2026}, 11.20L) + 7.0L * (i - 1), breite * Grad, laenge * Grad);
        const long double A = Zahl(z[3]) * Grad, h = Zahl(z[4]) * Grad;
        EXPECT_TRUE(Nahe(A, almanach.Azimut, 0.02L * Grad));
        EXPECT_TRUE(Nahe(h, almanach.Hoehe, 0.02L * Grad));
        // From the centre along the Sun's direction to the window wall.
        const long double w = abw * Grad - A;
        const long double t = za / (std::cos(h) * std::cos(w));
        const long double rechts = zr - t * std::cos(h) * std::sin(w);
        const long double hoch = zh + t * std::sin(h) - fu;
        EXPECT_TRUE(Nahe(Zahl(z[6]), rechts * 100.0L, 0.06L));
        EXPECT_TRUE(Nahe(Zahl(z[7]), hoch * 100.0L, 0.06L));
        const bool innen = rechts >= 0 && rechts <= fb && hoch >= 0 && hoch <= fh;
        if (std::fabs(rechts) > 0.002L && std::fabs(rechts - fb) > 0.002L && std::fabs(hoch) > 0.002L &&
            std::fabs(hoch - fh) > 0.002L) {
            EXPECT_EQ(z[5], innen ? "ja" : "nein");
        }
        // Through the pinhole: the camera is 2.5 m before the far wall, the window wall at x = 7.5.
        const long double x = 7.5L, y = (2.0L - 1.3L) - rechts, zz = (-1.25L + fu) + hoch;
        EXPECT_TRUE(Nahe(Zahl(z[8]), -f * y / x * 1000.0L, 0.006L));
        EXPECT_TRUE(Nahe(Zahl(z[9]), f * zz / x * 1000.0L, 0.006L));
        const bool imBild = std::fabs(f * y / x) <= 0.018L && std::fabs(f * zz / x) <= 0.012L;
        EXPECT_EQ(z[10], imBild ? "ja" : "nein");
    }
}

TEST_F(Tabelle, BodenzeilenStimmenMitDemSonnenstand) {
    const long double abw = -11.0L, zr = 0.3L, zh = 0.9L, fu = 0.13L;
    const TLauf lauf = Lauf({"--projektion", "b", "--zentrum-rechts", "0.3", "--zentrum-hoehe", "0.9",
                             "--start", "10.10.2026", "--uhrzeit", "9.45", "--tage", "40"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const auto zeilen = Zeilen(lauf.aus);
    ASSERT_EQ(zeilen.size(), 41u);
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& z = zeilen[i];
        const long double A = Zahl(z[3]) * Grad, h = Zahl(z[4]) * Grad;
        ASSERT_GT(h, 0.0L);
        // From the mark away from the Sun down to the floor.
        const long double w = abw * Grad - A;
        const long double weg = (zh + fu) / std::tan(h);
        const long double abstand = weg * std::cos(w), rechts = zr + weg * std::sin(w);
        EXPECT_TRUE(Nahe(Zahl(z[6]), abstand * 100.0L, 0.06L));
        EXPECT_TRUE(Nahe(Zahl(z[7]), rechts * 100.0L, 0.06L));
        const bool aufDemBoden = abstand >= 0 && abstand <= 7.0L && std::fabs(rechts - (1.54L - 0.86L)) <= 1.54L;
        EXPECT_EQ(z[5], aufDemBoden ? "ja" : "nein");
    }
}

TEST_F(Tabelle, SonneSichtbarNurUeberDemHorizontUndVorDerFensterwand) {
    // The window facing north (bearing 180): at 12.30 CET the Sun stands in the south, behind the
    // wall. The crossings still exist and keep their geometric Treffer, but no day is visible.
    const TLauf nord = Lauf({"--abweichung", "180", "--zentrum-hoehe", "1,2", "--zentrum-rechts", "0,6",
                             "--uhrzeit", "12.30", "--start", "1.1.2027"});
    ASSERT_EQ(nord.status, 0) << nord.fehler;
    const auto zn = Zeilen(nord.aus);
    ASSERT_EQ(zn.size(), 74u);
    int treffer = 0;
    for (std::size_t i = 1; i < zn.size(); ++i) {
        EXPECT_EQ(zn[i][11], "nein") << i;
        treffer += zn[i][5] == "ja";
    }
    EXPECT_GT(treffer, 40);
    // The same north window in floor mode: the line through the mark still meets the floor, but
    // no light falls through the mark from behind the wall.
    const TLauf nordBoden = Lauf({"--abweichung", "180", "--projektion", "b", "--uhrzeit", "12.30", "--start", "1.1.2027"});
    ASSERT_EQ(nordBoden.status, 0) << nordBoden.fehler;
    int bodenpunkte = 0;
    for (const auto& z : Zeilen(nordBoden.aus)) {
        if (z[0] == "Nr") continue;
        EXPECT_EQ(z[11], "nein") << z[1];
        bodenpunkte += !z[6].empty();
    }
    EXPECT_GT(bodenpunkte, 40);
    // Rooms turned east and west in floor mode through a whole day: a row says the Sun can be seen
    // exactly when its own azimuth and altitude put the Sun above the horizon and in front of the
    // window wall (within 90 degrees of the room axis).
    for (const char* abweichung : {"-100", "75"}) {
        for (const char* uhrzeit : {"6.00", "9.00", "12.00", "15.00", "18.00"}) {
            const TLauf lauf = Lauf({"--abweichung", abweichung, "--projektion", "b", "--uhrzeit", uhrzeit, "--start",
                                     "1.1.2027", "--intervall", "30", "--tage", "13"});
            ASSERT_EQ(lauf.status, 0) << lauf.fehler;
            for (const auto& z : Zeilen(lauf.aus)) {
                if (z[0] == "Nr") continue;
                const long double azimut = Zahl(z[3]) * Grad, hoehe = Zahl(z[4]) * Grad;
                const bool vorDerWand = std::cos(azimut - Zahl(abweichung) * Grad) > 0.0L;
                EXPECT_EQ(z[11], hoehe > 0.0L && vorDerWand ? "ja" : "nein") << abweichung << " " << uhrzeit << " " << z[1];
            }
        }
    }
    // Munich in December at 7.30 CET: the Sun rises after 8; the days before sunrise are not
    // visible, with the altitude below 0, and those after it are.
    const TLauf morgen = Lauf({"--geo-breite", "48.14", "--geo-laenge", "11.58", "--uhrzeit", "7.30",
                               "--start", "1.11.2027", "--intervall", "3", "--tage", "60"});
    ASSERT_EQ(morgen.status, 0) << morgen.fehler;
    int unter = 0, ueber = 0;
    for (const auto& z : Zeilen(morgen.aus)) {
        if (z[0] == "Nr") continue;
        const long double h = Zahl(z[4]);
        // The Sun's bearing from the room axis (11 deg east of south) stays within 90 deg here.
        EXPECT_EQ(z[11], h > 0.0L ? "ja" : "nein") << z[1];
        (h > 0.0L ? ueber : unter)++;
    }
    EXPECT_GT(unter, 10);
    EXPECT_GT(ueber, 5);
}

TEST_F(Tabelle, LichtAufJederFlaecheDesZimmers) {
    // Munich, a room 3 m wide whose axis points 37 deg west of south, the window 0.9 m from the
    // left corner, the mark 0.5 m right of its left edge and 0.63 m above the floor: in the
    // morning the light goes to the right wall, in the afternoon to the left one, at times to the
    // floor. Each row's point is worked out here from its own azimuth and altitude: from the mark
    // away from the Sun to the first of the floor and the walls it reaches.
    int anzahl[5] = {};   // floor, left, right, back wall, none
    for (const char* uhrzeit : {"9.00", "15.30", "17.00"}) {
        const TLauf lauf = Lauf({"--geo-breite", "48.14", "--geo-laenge", "11.58", "--abweichung", "37",
                                 "--projektion", "b", "--zimmer-breite", "3", "--zimmer-tiefe", "4",
                                 "--fenster-links", "0.9", "--uhrzeit", uhrzeit, "--start", "1.1.2030",
                                 "--intervall", "2", "--tage", "183"});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const auto zeilen = Zeilen(lauf.aus);
        for (std::size_t i = 1; i < zeilen.size(); ++i) {
            const auto& z = zeilen[i];
            SCOPED_TRACE(std::string(uhrzeit) + " " + z[1]);
            ASSERT_EQ(z.size(), 18u);
            EXPECT_EQ(z[16], "-");   // no reveal, no overhang
            const long double A = Zahl(z[3]) * Grad, h = Zahl(z[4]) * Grad, w = 37.0L * Grad - A;
            if (z[12] == "-") {
                ++anzahl[4];
                EXPECT_EQ(z[11], "nein");
                continue;
            }
            EXPECT_EQ(z[11], "ja");
            // The light runs away from the Sun: into the room by cos h cos w, to the right by
            // cos h sin w, down by sin h for each metre of its way.
            const long double rein = std::cos(h) * std::cos(w), rechts = std::cos(h) * std::sin(w), runter = std::sin(h);
            const long double zuBoden = 0.63L / runter, zuRueckwand = 4.0L / rein;
            const long double zuWand = rechts > 0 ? (2.1L - 0.5L) / rechts : (0.9L + 0.5L) / -rechts;
            const long double weg = std::min({zuBoden, zuRueckwand, zuWand});
            const char* flaeche = weg == zuBoden ? "Boden" : weg == zuRueckwand ? "Rueckwand"
                                  : rechts > 0  ? "Wand_rechts" : "Wand_links";
            EXPECT_EQ(z[12], flaeche);
            EXPECT_TRUE(Nahe(Zahl(z[13]), (0.5L + weg * rechts) * 100.0L, 0.1L));
            EXPECT_TRUE(Nahe(Zahl(z[14]), weg * rein * 100.0L, 0.1L));
            EXPECT_TRUE(Nahe(Zahl(z[15]), (0.63L - weg * runter) * 100.0L, 0.1L));
            // On its surface exactly: the floor's point is the crossing of the older columns.
            if (z[12] == std::string("Boden")) {
                ++anzahl[0];
                EXPECT_EQ(z[13], z[7]);
                EXPECT_EQ(z[14], z[6]);
                EXPECT_EQ(z[15], "0,0");
            } else if (z[12] == std::string("Wand_links")) {
                ++anzahl[1];
                EXPECT_EQ(z[13], "-90,0");
            } else if (z[12] == std::string("Wand_rechts")) {
                ++anzahl[2];
                EXPECT_EQ(z[13], "210,0");
            } else {
                ++anzahl[3];
                EXPECT_EQ(z[14], "400,0");
            }
        }
    }
    for (int n : anzahl) EXPECT_GT(n, 10);
}

TEST_F(Tabelle, LaibungUndVordachNehmenDieSonneWeg) {
    // The default window behind a wall 0.35 m thick and under a balcony 1.5 m deep, 0.25 m above
    // the window, in both modes: the first twelve columns stay those of the bare window; a shaded
    // row says no Sun, no surface and what shades it, and the light's point stays.
    int laibung = 0, vordach = 0;
    for (const auto& [modus, uhrzeit] : {std::pair{"f", "13.30"}, {"b", "9.00"}, {"b", "11.00"}}) {
        SCOPED_TRACE(std::string(modus) + " " + uhrzeit);
        const std::vector<std::string> reihe = {"--projektion", modus, "--uhrzeit", uhrzeit, "--start", "1.1.2027",
                                                "--intervall", "3"};
        std::vector<std::string> mit = reihe;
        mit.insert(mit.end(), {"--laibung", "0,35", "--vordach-tiefe", "1.5", "--vordach-abstand", "0.25"});
        const TLauf frei = Lauf(reihe), schatten = Lauf(mit);
        ASSERT_EQ(frei.status, 0) << frei.fehler;
        ASSERT_EQ(schatten.status, 0) << schatten.fehler;
        const auto a = Zeilen(frei.aus), b = Zeilen(schatten.aus);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 1; i < a.size(); ++i) {
            SCOPED_TRACE(a[i][1]);
            for (std::size_t k = 0; k < 16; ++k)
                if (k != 11 && k != 12) {
                    EXPECT_EQ(b[i][k], a[i][k]) << k;
                }
            EXPECT_EQ(a[i][16], "-");
            if (b[i][16] == "-") {
                EXPECT_EQ(b[i][11], a[i][11]);
                EXPECT_EQ(b[i][12], a[i][12]);
                continue;
            }
            EXPECT_EQ(a[i][11], "ja");
            EXPECT_NE(a[i][12], "-");
            EXPECT_EQ(b[i][11], "nein");
            EXPECT_EQ(b[i][12], "-");
            (b[i][16] == "Laibung" ? laibung : vordach)++;
            EXPECT_TRUE(b[i][16] == "Laibung" || b[i][16] == "Vordach") << b[i][16];
        }
    }
    // The high summer Sun goes behind the balcony, the low one at an angle behind the reveal.
    EXPECT_GT(vordach, 20);
    EXPECT_GT(laibung, 20);
}

TEST_F(Tabelle, FalscheEingabeWirdAbgelehntUndSchreibtNichts) {
    struct Fall { std::vector<std::string> argumente; std::vector<std::string> genannt; };
    const Fall faelle[] = {
        {{"--breite", "52"}, {"--breite", "52"}},
        {{"--geo-breite", "abc"}, {"--geo-breite", "abc"}},
        {{"--geo-laenge", "12 m"}, {"--geo-laenge", "12 m"}},
        {{"--brennweite", "1e5000"}, {"--brennweite", "1e5000"}},
        {{"--intervall", "7.5"}, {"--intervall", "7.5"}},
        {{"--projektion", "x"}, {"--projektion", "x"}},
        {{"--projektion", "bf"}, {"--projektion", "bf"}},
        {{"--projektion", "b", "--zentrum-rechts", "0"}, {"--zentrum-rechts", "0"}},
        {{"--projektion", "b", "--zentrum-rechts", "1.2"}, {"--zentrum-rechts", "1.2"}},
        {{"--projektion", "b", "--zentrum-rechts", "-0.1"}, {"--zentrum-rechts", "-0.1"}},
        {{"--projektion", "b", "--zentrum-hoehe", "0"}, {"--zentrum-hoehe", "0"}},
        {{"--tage", "0"}, {"--tage", "0"}},
        {{"--tage", "-3"}, {"--tage", "-3"}},
        {{"--tage", "zehn"}, {"--tage", "zehn"}},
        {{"--tage", "2.5"}, {"--tage", "2.5"}},
        {{"--start", "1.2"}, {"--start", "1.2"}},
        {{"--start", "a.b.c"}, {"--start", "a.b.c"}},
        {{"--uhrzeit", ""}, {"--uhrzeit", "\"\""}},
        {{"--tage"}, {"--tage"}},
        {{"--tage", "10000001"}, {"--tage", "10000001"}},
        {{"--geo-breite", "95"}, {"--geo-breite", "95", "-90 und 90"}},
        {{"--geo-laenge", "200"}, {"--geo-laenge", "200"}},
        {{"--abweichung", "190"}, {"--abweichung", "190"}},
        {{"--zimmer-tiefe", "0"}, {"--zimmer-tiefe", "0"}},
        {{"--fenster-breite", "0"}, {"--fenster-breite", "0"}},
        {{"--fenster-breite", "3.5"}, {"--fenster-breite", "3.5"}},
        {{"--fenster-links", "2"}, {"--fenster-links", "2"}},
        {{"--fenster-unten", "1"}, {"--fenster-unten", "1"}},
        {{"--brennweite", "0"}, {"--brennweite", "0"}},
        {{"--brennweite", "-30"}, {"--brennweite", "-30"}},
        {{"--uhrzeit", "12.60"}, {"--uhrzeit", "12.60", "60 Minuten"}},
        {{"--uhrzeit", "24.30"}, {"--uhrzeit", "24.30"}},
        {{"--uhrzeit", "-1"}, {"--uhrzeit", "-1"}},
        {{"--uhrzeit", "1e4000"}, {"--uhrzeit", "1e4000"}},
        {{"--start", "31.2.2027"}, {"--start", "31.2.2027", "gibt es nicht"}},
        {{"--start", "10.10.1582"}, {"--start", "10.10.1582", "15. Oktober"}},
        {{"--start", "32.1.2015"}, {"--start", "32.1.2015"}},
        {{"--start", "1.13.2015"}, {"--start", "1.13.2015"}},
        {{"--start", "1.1.10000"}, {"--start", "1.1.10000", "9999"}},
        {{"--start", "1.12.9999", "--intervall", "1", "--tage", "40"}, {"9999"}},
        {{"--start", "1.1.-4712", "--intervall", "-1", "--tage", "2"}, {"-4712"}},
        {{"--ausgabe="}, {"--ausgabe"}},
        {{"--ausgabe", ""}, {"--ausgabe"}},
        {{"vorwärts"}, {"vorwärts"}},
        // The picture: its name, size and steps, and the two drawing questions.
        {{"--bild", "zimmer.jpg"}, {"--bild", "zimmer.jpg"}},
        {{"--bild", "png"}, {"--bild", "\"png\""}},
        {{"--bild", "zimmer.png", "--groesse", "0x100"}, {"--groesse", "0x100"}},
        {{"--bild", "zimmer.png", "--groesse", "16384x100"}, {"--groesse", "16384x100"}},
        {{"--bild", "zimmer.png", "--groesse", "100x-5"}, {"--groesse", "100x-5"}},
        {{"--bild", "zimmer.png", "--groesse", "1280"}, {"--groesse", "1280"}},
        {{"--bild", "zimmer.png", "--groesse", "1280x1024x3"}, {"--groesse", "1280x1024x3"}},
        {{"--bild", "zimmer.png", "--groesse", "$10x$10"}, {"--groesse", "$10x$10"}},
        {{"--bild", "zimmer.png", "--groesse", "12.5x100"}, {"--groesse", "12.5x100"}},
        {{"--bild", "zimmer.png", "--groesse", "16383x16383"}, {"--groesse", "16383x16383", "33554432"}},
        {{"--bild", "zimmer.bmp", "--groesse", "8193x4096"}, {"--groesse", "8193x4096", "33554432"}},
        {{"--groesse", "ganz"}, {"--groesse", "ganz"}},
        {{"--bild", "zimmer.png", "--schritte", "-1"}, {"--schritte", "-1"}},
        {{"--bild", "zimmer.png", "--strahlen", "jein"}, {"--strahlen", "jein"}},
        {{"--bild", "zimmer.bmp", "--sonne", "x"}, {"--sonne", "x"}},
        {{"--version=2"}, {"--version", "\"2\""}},
        // The reveal and the overhang.
        {{"--laibung", "-0.2"}, {"--laibung", "-0.2", "zwischen 0 und 10 m"}},
        {{"--laibung", "12"}, {"--laibung", "12", "zwischen 0 und 10 m"}},
        {{"--laibung", "dick"}, {"--laibung", "dick", "keine Zahl"}},
        {{"--vordach-tiefe", "-1"}, {"--vordach-tiefe", "-1", "Tiefe des Vordachs"}},
        {{"--vordach-tiefe", "1e300"}, {"--vordach-tiefe", "1e300", "zwischen 0 und 100 m"}},
        {{"--vordach-tiefe", "1", "--vordach-abstand", "-0.5"}, {"--vordach-abstand", "-0.5", "Abstand des Vordachs"}},
        {{"--vordach-abstand", "nan"}, {"--vordach-abstand", "nan"}},
        // The site's zone: a name of the zone data, of a name's form.
        {{"--zeitzone", "Africa/Cape_Town"}, {"--zeitzone", "Africa/Cape_Town", "Zeitzonendaten"}},
        {{"--zeitzone", "berlin"}, {"--zeitzone", "vielleicht Europe/Berlin"}},
        {{"--zeitzone", "../../etc/passwd"}, {"--zeitzone", "kein Name einer Zeitzone"}},
        {{"--zeitzone", ""}, {"--zeitzone", "kein Name einer Zeitzone"}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> argumente = f.argumente;
        argumente.insert(argumente.begin(), {"--ausgabe", "tabelle.csv"});
        SCOPED_TRACE(f.genannt.front());
        const TLauf lauf = Lauf(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        for (const std::string& g : f.genannt) EXPECT_NE(lauf.fehler.find(g), std::string::npos) << lauf.fehler;
        EXPECT_FALSE(fs::exists(ordner / "tabelle.csv"));
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 0);
    }
}

TEST_F(Tabelle, AusgabedateiWirdGanzGeschrieben) {
    const TLauf direkt = Lauf({"--start", "1.1.2030", "--tage", "30"});
    const TLauf datei = Lauf({"--start", "1.1.2030", "--tage", "30", "--ausgabe", "messung.csv"});
    ASSERT_EQ(datei.status, 0) << datei.fehler;
    EXPECT_EQ(datei.aus, "");
    EXPECT_EQ(Lies(ordner / "messung.csv"), direkt.aus);
    // Replaces an earlier table; a folder that does not exist fails without leaving anything.
    const TLauf nochmal = Lauf({"--start", "1.1.2030", "--tage", "2", "--ausgabe", "messung.csv"});
    ASSERT_EQ(nochmal.status, 0);
    EXPECT_EQ(Zeilen(Lies(ordner / "messung.csv")).size(), 3u);
    const TLauf fehlt = Lauf({"--ausgabe", "gibt-es-nicht/messung.csv"});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_NE(fehlt.fehler.find("gibt-es-nicht/messung.csv"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

TEST_F(Tabelle, PlanDateiUndZuletzt) {
    // A plan file written by hand, as a teacher hands it on: its answers count, an option
    // changes a single one.
    std::ofstream(ordner / "klasse.ini") << "[Anordnung]\nGeoBreite=48.14\nGeoLaenge=11,58\nProjektion=b\n"
                                            "ZentrumRechtsBoden=0.6\nUhrzeitBoden=11.15\nTag=1\nMonat=12\nJahr=2027\n"
                                            "Intervall=7\n";
    const TLauf plan = Lauf({"--plan", "klasse.ini", "--tage", "10"});
    const TLauf optionen = Lauf({"--geo-breite", "48.14", "--geo-laenge", "11.58", "--projektion", "b",
                                 "--zentrum-rechts", "0.6", "--uhrzeit", "11.15", "--start", "1.12.2027",
                                 "--intervall", "7", "--tage", "10"});
    ASSERT_EQ(plan.status, 0) << plan.fehler;
    EXPECT_EQ(plan.aus, optionen.aus);
    const TLauf geaendert = Lauf({"--plan", "klasse.ini", "--tage", "3", "--uhrzeit", "12.00"});
    ASSERT_EQ(geaendert.status, 0) << geaendert.fehler;
    EXPECT_EQ(Zeilen(geaendert.aus)[1][2], "12:00");
    EXPECT_EQ(Zeilen(geaendert.aus)[1][1], "01.12.2027");
    // --zuletzt reads the same format from the user's configuration folder.
    fs::create_directories(ordner / "konfig" / "analemma");
    fs::copy_file(ordner / "klasse.ini", ordner / "konfig" / "analemma" / "zuletzt.ini");
    setenv("XDG_CONFIG_HOME", (ordner / "konfig").c_str(), 1);
    const TLauf zuletzt = Lauf({"--zuletzt", "--tage", "10"});
    unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(zuletzt.status, 0) << zuletzt.fehler;
    EXPECT_EQ(zuletzt.aus, optionen.aus);
    // A file that is no plan, one that is missing, and plans with a value that cannot be meant.
    std::ofstream(ordner / "falsch.ini") << "[Anordnung]\nGeoBreite=123\n";
    std::ofstream(ordner / "zone.ini") << "[Anordnung]\nGeoBreite=52\nZeitzone=Afrika/Kapstadt\n";
    const TLauf zone = Lauf({"--plan", "zone.ini"});
    EXPECT_NE(zone.fehler.find("Der Wert \"Afrika/Kapstadt\" von Zeitzone in \"zone.ini\" (Zeile 3) wird nicht "
                               "angenommen: Die Zeitzone Afrika/Kapstadt gibt es"),
              std::string::npos)
        << zone.fehler;
    for (const char* datei : {"/etc/hostname", "fehlt.ini", "falsch.ini", "zone.ini"}) {
        const TLauf lauf = Lauf({"--plan", datei});
        EXPECT_EQ(lauf.status, 2) << datei;
        EXPECT_EQ(lauf.aus, "");
        EXPECT_FALSE(lauf.fehler.empty());
    }
}

TEST_F(Tabelle, KeineAusgabeErsetztEineEingabeOderEineAndereAusgabe) {
    // Names are compared as files: spelt differently, through a link, a hard link or a dangling
    // link to a file not yet there. Nothing is written then, and every file stays as it was.
    const std::string plan = "[Anordnung]\nProjektion=b\n";
    std::ofstream(ordner / "p.ini") << plan;
    std::ofstream(ordner / "a.csv") << "alt";
    fs::create_symlink("a.csv", ordner / "verweis.csv");
    fs::create_hard_link(ordner / "p.ini", ordner / "hart.ini");
    fs::create_symlink("neu.csv", ordner / "ins-leere.csv");
    fs::create_directories(ordner / "konfig" / "analemma");
    std::ofstream(ordner / "konfig" / "analemma" / "zuletzt.ini") << plan;
    const std::string zuletzt = (ordner / "konfig" / "analemma" / "zuletzt.ini").string();
    struct Fall { const char* was; std::vector<std::string> argumente; };
    const Fall faelle[] = {
        {"table over the plan", {"--plan", "p.ini", "--ausgabe", "p.ini", "--tage", "2"}},
        {"template over the plan, spelt otherwise", {"--plan", "p.ini", "--vorlage", "./p.ini"}},
        {"calendar over the plan's hard link", {"--plan", "hart.ini", "--kalender", "p.ini"}},
        {"table and picture", {"--ausgabe", "s3.png", "--bild", "s3.png"}},
        {"table and calendar through a link", {"--ausgabe", "a.csv", "--kalender", "verweis.csv"}},
        {"table and template through a dangling link", {"--ausgabe", "neu.csv", "--vorlage", "ins-leere.csv"}},
        {"two outputs, one relative", {"--vorlage", "x.pdf", "--kalender", (ordner / "x.pdf").string()}},
        {"table over the remembered arrangement", {"--zuletzt", "--ausgabe", zuletzt}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TLauf lauf = Lauf(f.argumente, "XDG_CONFIG_HOME=" + (ordner / "konfig").string());
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_NE(lauf.fehler.find("ist dieselbe Datei wie"), std::string::npos) << lauf.fehler;
        EXPECT_EQ(Lies(ordner / "p.ini"), plan);
        EXPECT_EQ(Lies(ordner / "konfig" / "analemma" / "zuletzt.ini"), plan);
        EXPECT_EQ(Lies(ordner / "a.csv"), "alt");
        for (const char* neu : {"s3.png", "neu.csv", "x.pdf"}) EXPECT_FALSE(fs::exists(ordner / neu)) << neu;
    }
    // Different files are fine.
    const TLauf getrennt = Lauf({"--plan", "p.ini", "--ausgabe", "b.csv", "--kalender", "b.ics", "--start", "1.3.2027"});
    EXPECT_EQ(getrennt.status, 0) << getrennt.fehler;
}

TEST_F(Tabelle, BildOhneBildschirm) {
    // Drawn without any display; the table only when --ausgabe asks for it.
    const std::string ohneAnzeige = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    const TLauf bild = Fuehre(Tabellenprogramm(), ordner, {"--bild", "zimmer.PNG", "--groesse", "640x480", "--schritte", "3"},
                              ohneAnzeige);
    ASSERT_EQ(bild.status, 0) << bild.fehler;
    EXPECT_EQ(bild.aus, "");
    EXPECT_EQ(bild.fehler, "");
    // A PNG file: the signature, then the header chunk with width and height.
    const std::string png = Lies(ordner / "zimmer.PNG");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xE0", 8));

    const TLauf beides = Lauf({"--bild", "zimmer.bmp", "--ausgabe", "tabelle.csv", "--start", "1.1.2030", "--tage", "4"});
    ASSERT_EQ(beides.status, 0) << beides.fehler;
    EXPECT_EQ(beides.aus, "");
    EXPECT_TRUE(fs::exists(ordner / "zimmer.bmp"));
    // The table starts on its first day although the picture stepped through the series first.
    EXPECT_EQ(Lies(ordner / "tabelle.csv"), Lauf({"--start", "1.1.2030", "--tage", "4"}).aus);

    // A picture that cannot be written: status 2, a German reason, nothing left behind.
    // (Root may write into a read-only folder: there only the missing folder can show it.)
    fs::create_directories(ordner / "nur-lesen");
    fs::permissions(ordner / "nur-lesen", fs::perms::owner_read | fs::perms::owner_exec);
    std::vector<std::string> namen = {"gibt-es-nicht/zimmer.png"};
    if (::geteuid() != 0) namen.push_back("nur-lesen/zimmer.bmp");
    for (const std::string& name : namen) {
        SCOPED_TRACE(name);
        const TLauf fehlt = Lauf({"--bild", name});
        EXPECT_EQ(fehlt.status, 1);   // an output that cannot be written, as for every other output
        EXPECT_NE(fehlt.fehler.find(name), std::string::npos) << fehlt.fehler;
        EXPECT_NE(fehlt.fehler.find("kann nicht gespeichert werden"), std::string::npos) << fehlt.fehler;
        EXPECT_EQ(fehlt.aus, "");
    }
    EXPECT_TRUE(fs::is_empty(ordner / "nur-lesen"));
    fs::permissions(ordner / "nur-lesen", fs::perms::owner_all);
}

TEST_F(Tabelle, DieGroessteGenannteBildgroesseGehtAuch) {
    // The help names the largest picture; that size is drawn and saved, the next is refused.
    const std::string zahl = std::to_string(std::int64_t{1} << 25);
    EXPECT_NE(Lauf({"--hilfe"}).aus.find("chstens " + zahl + " Pixel"), std::string::npos);
    const TLauf gross = Lauf({"--bild", "gross.png", "--groesse", "8192x4096", "--schritte", "0"});
    ASSERT_EQ(gross.status, 0) << gross.fehler;
    const std::string png = Lies(ordner / "gross.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x20\0\0\0\x10\0", 8));   // 8192 x 4096
}

TEST_F(Tabelle, EinProgrammDasNichtsAnderesStartet) {
    // The tool alone in a folder, beside a program named like a helper that would leave a mark if
    // anything started it: the picture, the template and a plan file work all the same.
    fs::copy_file(Tabellenprogramm(), ordner / "analemma-tabelle");
    for (const char* fremd : {"analemma-tabelle-qt", "analemma"}) {
        std::ofstream(ordner / fremd) << "#!/bin/sh\ntouch gelaufen\n";
        fs::permissions(ordner / fremd, fs::perms::owner_all);
    }
    std::ofstream(ordner / "plan.ini") << "[Anordnung]\nProjektion=b\n";
    const std::string allein = (ordner / "analemma-tabelle").string();
    for (const std::vector<std::string>& aufruf :
         {std::vector<std::string>{"--bild", "zimmer.png", "--groesse", "320x240", "--tage", "3"},
          {"--vorlage=vorlage.pdf", "--tage", "3", "--start", "1.3.2027"},
          {"--plan", "plan.ini", "--tage", "2", "--start", "1.3.2027"}}) {
        SCOPED_TRACE(aufruf.front());
        const TLauf lauf = Fuehre(allein, ordner, aufruf, "PATH=.:$PATH");
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    }
    EXPECT_TRUE(fs::exists(ordner / "zimmer.png"));
    EXPECT_TRUE(fs::exists(ordner / "vorlage.pdf"));
    EXPECT_FALSE(fs::exists(ordner / "gelaufen"));
}

TEST_F(Tabelle, VersionAusDemBau) {
    const TLauf lauf = Lauf({"--version"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, "analemma-tabelle " ANALEMMA_VERSION "\n");
}

TEST_F(Tabelle, HilfeNenntJedeOption) {
    for (const char* frage : {"--hilfe", "--help"}) {
        const TLauf lauf = Lauf({frage});
        EXPECT_EQ(lauf.status, 0);
        for (const char* option : {"--geo-breite", "--geo-laenge", "--zimmer-breite", "--zimmer-hoehe", "--zimmer-tiefe",
                                   "--abweichung", "--fenster-breite", "--fenster-hoehe", "--fenster-links",
                                   "--fenster-unten", "--projektion", "--zentrum-abstand", "--zentrum-rechts",
                                   "--zentrum-hoehe", "--start", "--uhrzeit", "--intervall", "--brennweite", "--tage",
                                   "--ausgabe", "--zuletzt", "--plan", "--bild", "--groesse", "--schritte",
                                   "--strahlen", "--sonne", "--laibung", "--vordach-tiefe", "--vordach-abstand",
                                   "--version"})
            EXPECT_NE(lauf.aus.find(option), std::string::npos) << option;
        EXPECT_NE(lauf.aus.find("L\xC3\xA4nge"), std::string::npos);   // umlauts in UTF-8 for the terminal
    }
}

TEST_F(Tabelle, JedeAusgabeWirdGeprueft) {
    // A full disk, a closed standard output and a file-size limit: status 1 and the reason, for
    // the help as for the table.
    const bool geraete = fs::is_character_file("/dev/full");
    struct Fall { std::vector<std::string> argumente; std::string vorher, umleitung, meldung; };
    std::vector<Fall> faelle = {
        {{"--hilfe"}, "", ">&-", "Die Hilfe konnte nicht ausgegeben werden: die Ausgabe ist geschlossen."},
        {{"--tage", "3"}, "", ">&-", "Die Tabelle konnte nicht ausgegeben werden: die Ausgabe ist geschlossen."},
        {{"--tage", "3000"}, "ulimit -f 8;", ">aus.txt",
         "Die Tabelle konnte nicht ausgegeben werden: die Datei w\xC3\xBCrde zu gro\xC3\x9F werden."},
        {{"--tage", "3000", "--ausgabe", "tabelle.csv"}, "ulimit -f 8;", ">aus.txt",
         "Die Datei \"tabelle.csv\" konnte nicht geschrieben werden: die Datei w\xC3\xBCrde zu gro\xC3\x9F werden."},
    };
    if (geraete) {
        faelle.push_back({{"--hilfe"}, "", ">/dev/full",
                          "Die Hilfe konnte nicht ausgegeben werden: kein Platz mehr auf dem Datentr\xC3\xA4ger."});
        faelle.push_back({{}, "", ">/dev/full",
                          "Die Tabelle konnte nicht ausgegeben werden: kein Platz mehr auf dem Datentr\xC3\xA4ger."});
        faelle.push_back({{"--ausgabe", "/dev/full"}, "", ">aus.txt",
                          "Die Datei \"/dev/full\" konnte nicht geschrieben werden: kein Platz mehr auf dem "
                          "Datentr\xC3\xA4ger."});
    }
    std::ofstream(ordner / "tabelle.csv") << "alt";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.empty() ? f.umleitung : f.argumente.front() + " " + f.vorher + f.umleitung);
        const TLauf lauf = Lauf(f.argumente, f.vorher, f.umleitung);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(lauf.fehler, "analemma-tabelle: " + f.meldung + "\n");
        EXPECT_EQ(Lies(ordner / "tabelle.csv"), "alt");
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
    }
    if (geraete) {
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}

TEST_F(Tabelle, SonderdateienBleibenWasSieSind) {
    const std::string tabelle = Lauf({"--tage", "4", "--start", "1.1.2030"}).aus;
    ASSERT_EQ(Zeilen(tabelle).size(), 5u);
    const std::vector<std::string> vier = {"--tage", "4", "--start", "1.1.2030", "--ausgabe"};
    auto mit = [&](const std::string& name) {
        std::vector<std::string> a = vier;
        a.push_back(name);
        return a;
    };
    // A FIFO is written into, not replaced.
    ASSERT_EQ(mkfifo((ordner / "rohr").c_str(), 0600), 0);
    TLauf lauf = Lauf(mit("rohr"), "cat rohr >gelesen.txt &");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(Lies(ordner / "gelesen.txt"), tabelle);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(ordner / "rohr")));
    // A link to a file is refused: the link stays a link, the file it names keeps its content
    // and its mode.
    fs::create_directory(ordner / "daten");
    std::ofstream(ordner / "daten/ziel.csv") << "alt";
    fs::permissions(ordner / "daten/ziel.csv", fs::perms(0604));
    fs::create_symlink("daten/ziel.csv", ordner / "link.csv");
    lauf = Lauf(mit("link.csv"));
    EXPECT_EQ(lauf.status, 2) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("(\"link.csv\") ist eine symbolische Verkn\xC3\xBCpfung (auf \"daten/ziel.csv\")"),
              std::string::npos)
        << lauf.fehler;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ordner / "link.csv")));
    EXPECT_EQ(Lies(ordner / "daten/ziel.csv"), "alt");
    EXPECT_EQ(Rechte(ordner / "daten/ziel.csv"), 0604u);
    // A link to a FIFO is written through, as the FIFO itself is.
    fs::create_symlink("rohr", ordner / "zum-rohr");
    lauf = Lauf(mit("zum-rohr"), "cat rohr >gelesen.txt &");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(Lies(ordner / "gelesen.txt"), tabelle);
    fs::remove(ordner / "zum-rohr");
    // A new file: 0666 less the umask.
    lauf = Lauf(mit("neu.csv"), "umask 027;");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(Rechte(ordner / "neu.csv"), 0640u);
    // Device nodes of its own, where the process may make them: written, not replaced.
    if (mknod((ordner / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        lauf = Lauf(mit("null"));
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_TRUE(fs::is_character_file(ordner / "null"));
        fs::remove(ordner / "null");
    }
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename());
    EXPECT_EQ(namen, (std::set<std::string>{"rohr", "gelesen.txt", "daten", "link.csv", "neu.csv"}));
    // A read-only folder. Root writes into any folder: the program runs as user "nobody" then
    // (setpriv of util-linux; the shell still opens the output files as root).
    const bool root = geteuid() == 0;
    if (root && !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv to run as another user";
    fs::permissions(ordner / "daten", fs::perms(0555));
    lauf = Lauf(mit("daten/neu.csv"), root ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "");
    fs::permissions(ordner / "daten", fs::perms(0755));
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, "analemma-tabelle: Die Datei \"daten/neu.csv\" kann nicht geschrieben werden: keine "
                           "Berechtigung zum Schreiben.\n");
    EXPECT_FALSE(fs::exists(ordner / "daten/neu.csv"));
}

TEST_F(Tabelle, LangeTabelleZeigtAufDemTerminalIhrenFortschritt) {
    // Ten million rows into a file with standard error on a terminal: after some two seconds
    // the line of its progress, rewritten in place, and nothing else; Ctrl-C there leaves no
    // file behind. (Where standard error is no terminal, every other test sees nothing new.)
    const std::string programm = Tabellenprogramm();   // before fork: the child only execs
    int meister = -1;
    const auto anfang = std::chrono::steady_clock::now();
    const pid_t kind = forkpty(&meister, nullptr, nullptr, nullptr);
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        if (chdir(ordner.c_str()) != 0) _exit(100);
        execl(programm.c_str(), programm.c_str(), "--tage", "10000000", "--intervall", "0", "--ausgabe", "gross.csv",
              static_cast<char*>(nullptr));
        _exit(101);
    }
    std::string gelesen;
    std::chrono::steady_clock::duration bisZurZeile{};
    const auto ende = anfang + std::chrono::seconds(60);
    while (gelesen.find(" von 10 000 000 Zeilen (") == std::string::npos && std::chrono::steady_clock::now() < ende) {
        pollfd warte{meister, POLLIN, 0};
        if (poll(&warte, 1, 100) <= 0) continue;
        char puffer[256];
        const ssize_t n = read(meister, puffer, sizeof puffer);
        if (n <= 0) break;
        if (gelesen.empty()) bisZurZeile = std::chrono::steady_clock::now() - anfang;
        gelesen.append(puffer, static_cast<std::size_t>(n));
    }
    kill(kind, SIGINT);
    int status = 0;
    waitpid(kind, &status, 0);
    close(meister);
    EXPECT_EQ(gelesen.rfind("\rTabelle: ", 0), 0u) << gelesen;
    EXPECT_NE(gelesen.find(" von 10 000 000 Zeilen ("), std::string::npos) << gelesen;
    EXPECT_GE(bisZurZeile, std::chrono::milliseconds(1900));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 0);
}

TEST_F(Tabelle, SignalOhneOffeneDateiNenntKeine) {
    // Ctrl-C in the middle of a proposal search, which writes no file: the line says no more than
    // that the run was stopped.
    const std::string programm = Tabellenprogramm();
    const std::string fehlerdatei = ordner.string() + ".fehler";
    const pid_t kind = fork();
    if (kind == 0) {
        if (chdir(ordner.c_str()) != 0) _exit(100);
        const int fd = open(fehlerdatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(102);
        std::signal(SIGINT, SIG_DFL);
        execl(programm.c_str(), programm.c_str(), "--projektion", "b", "--vorschlag", "--intervall", "1", "--tage", "3660",
              static_cast<char*>(nullptr));
        _exit(101);
    }
    // Signalled once the search has computed for half a second (its processor time), well after
    // the start.
    const auto rechenzeit = [kind] {
        std::ifstream stat("/proc/" + std::to_string(kind) + "/stat");
        std::string feld;
        long long ticks = 0;
        for (int i = 1; i <= 15 && stat >> feld; ++i)
            if (i >= 14) ticks += std::atoll(feld.c_str());   // utime and stime (the name has no blank)
        return ticks * 1000 / sysconf(_SC_CLK_TCK);
    };
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (rechenzeit() < 500 && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    kill(kind, SIGINT);
    int status = 0;
    waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_EQ(Lies(fehlerdatei), "analemma-tabelle: Abgebrochen (Strg-C).\n");
    fs::remove(fehlerdatei);
}

TEST_F(Tabelle, SignalMittenImLaufLaesstNichtsZurueck) {
    // A run of millions of rows, ended while it writes; the old file stays, and nothing else is
    // left in the folder, not even after SIGKILL.
    std::ofstream(ordner / "gross.csv") << "alt";
    const std::string programm = Tabellenprogramm();   // before fork: the child only execs
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        const std::string fehlerdatei = ordner.string() + ".fehler";   // beside the folder, not in it
        const pid_t kind = fork();
        if (kind == 0) {
            if (chdir(ordner.c_str()) != 0) _exit(100);
            const int fd = open(fehlerdatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(102);
            std::signal(SIGINT, SIG_DFL);   // as typed at a terminal, not as a background job
            execl(programm.c_str(), programm.c_str(), "--start", "1.1.-4000", "--intervall", "1", "--tage", "4000000",
                  "--ausgabe", "gross.csv", static_cast<char*>(nullptr));
            _exit(101);
        }
        // Signalled once the program holds its output open, that is in the middle of writing it.
        const fs::path offen = fs::path("/proc") / std::to_string(kind) / "fd";
        auto schreibt = [&] {
            std::error_code f;
            for (const auto& e : fs::directory_iterator(offen, f)) {
                const fs::path ziel = fs::read_symlink(e.path(), f);
                if (ziel.string().rfind(ordner.string() + "/", 0) == 0) return true;
            }
            return false;
        };
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!schreibt() && std::chrono::steady_clock::now() < ende)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        kill(kind, signal);
        int status = 0;
        waitpid(kind, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        // One German line says why, except after SIGKILL, which nothing can catch.
        const std::string gesagt = Lies(fehlerdatei);
        fs::remove(fehlerdatei);
        const char* erwartet = signal == SIGINT    ? "analemma-tabelle: Abgebrochen (Strg-C); eine nicht fertige Datei wurde verworfen.\n"
                               : signal == SIGTERM ? "analemma-tabelle: Abgebrochen (Signal TERM); eine nicht fertige Datei wurde verworfen.\n"
                               : signal == SIGHUP  ? "analemma-tabelle: Abgebrochen (das Terminal wurde geschlossen); eine nicht fertige Datei wurde verworfen.\n"
                                                   : "";
        EXPECT_EQ(gesagt, erwartet);
        EXPECT_EQ(Lies(ordner / "gross.csv"), "alt");
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
    }
}

}  // namespace
