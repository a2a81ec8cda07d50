// The horizon profile: what a file may look like, what it is refused for, and the skyline's height
// at an azimuth, worked out by hand from the points of each file.

#include "room/Horizont.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "basis/Nahe.h"
#include "basis/Numerik.h"

using namespace basis;
using namespace raum;

namespace {

const std::string Profilname = "Die Horizontdatei \"h.txt\"";

THorizont ProfilAus(const std::string& text) {
    THorizont profil;
    std::string meldung;
    EXPECT_TRUE(LiesHorizont(text, Profilname, profil, meldung)) << meldung;
    return profil;
}

// The height in degrees at an azimuth in degrees.
long double HoeheBei(const THorizont& profil, long double azimut) {
    return BogenZuGrad(Horizonthoehe(profil, GradZuBogen(azimut)));
}

TEST(Horizonthoehe, LinearZwischenDenPunktenUndSonstNull) {
    struct Stelle { long double azimut, hoehe; };
    struct Fall {
        const char* was;
        std::string text;
        std::vector<Stelle> stellen;
    };
    // A hill to the south-east: 0 at -60, 8 at -45, 5 at -30, 0 at -15 degrees.
    const std::vector<Stelle> huegel = {{-70.0L, 0.0L}, {-60.0L, 0.0L}, {-52.5L, 4.0L}, {-45.0L, 8.0L},
                                        {-37.5L, 6.5L}, {-30.0L, 5.0L}, {-20.0L, 5.0L / 3.0L}, {-15.0L, 0.0L},
                                        {0.0L, 0.0L}, {180.0L, 0.0L}, {-180.0L, 0.0L}};
    // Across north: 10 at 150, 20 at 170 and at -170, 10 at -150.
    const std::vector<Stelle> norden = {{180.0L, 20.0L}, {-180.0L, 20.0L}, {175.0L, 20.0L}, {160.0L, 15.0L},
                                        {-160.0L, 15.0L}, {150.0L, 10.0L}, {-150.0L, 10.0L}, {140.0L, 0.0L},
                                        {-140.0L, 0.0L}, {0.0L, 0.0L}};
    const Fall faelle[] = {
        {"a hill to the south-east, with a header", "Azimut;Hoehe\n-60;0\n-45;8\n-30;5\n-15;0\n", huegel},
        {"the same from west to east", "-15;0\n-30;5\n-45;8\n-60;0", huegel},
        {"the same with a UTF-8 header", "Azimut;H\xC3\xB6he\n-60;0\n-45;8\n-30;5\n-15;0\n", huegel},
        // Decimal commas, blanks, CR LF, a byte order mark, comments, empty lines and empty
        // fields behind the two.
        {"written by hand and by a spreadsheet",
         "\xEF\xBB\xBF# H\xFCgel im Osten\r\n  -60 ; 0,5 \r\n\r\n\t-40;10,5;;\r\n# Ende\r\n",
         {{-50.0L, 5.5L}, {-60.0L, 0.5L}, {-40.0L, 10.5L}, {-61.0L, 0.0L}, {-39.0L, 0.0L}}},
        {"across north", "150;10\n170;20\n-170;20\n-150;10\n", norden},
        {"across north, the other way", "-150;10\n-170;20\n170;20\n150;10\n", norden},
        // All round: 5 at 180 (written -180 and 180), 15 at 0.
        {"all round", "-180;5\n0;15\n180;5\n",
         {{90.0L, 10.0L}, {-90.0L, 10.0L}, {0.0L, 15.0L}, {180.0L, 5.0L}, {-180.0L, 5.0L}, {135.0L, 7.5L}}},
        // A house's edge: the skyline steps up at 10 and down at 30 degrees; on a step the higher.
        {"steps", "0;0\n10;0\n10;20\n30;20\n30;0\n40;0\n",
         {{5.0L, 0.0L}, {10.0L, 20.0L}, {20.0L, 20.0L}, {30.0L, 20.0L}, {35.0L, 0.0L}}},
        // A step of exactly 180 degrees goes the way its numbers go: through south.
        {"half the circle upwards", "-90;5\n90;5\n", {{0.0L, 5.0L}, {-45.0L, 5.0L}, {180.0L, 0.0L}, {-135.0L, 0.0L}}},
        {"half the circle downwards", "90;5\n-90;5\n", {{0.0L, 5.0L}, {45.0L, 5.0L}, {180.0L, 0.0L}, {135.0L, 0.0L}}},
        {"the bounds of the heights", "10;-10\n20;90\n", {{15.0L, 40.0L}, {10.0L, -10.0L}, {20.0L, 90.0L}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const THorizont profil = ProfilAus(f.text);
        for (const Stelle& st : f.stellen) {
            SCOPED_TRACE("azimuth " + std::to_string(static_cast<double>(st.azimut)));
            EXPECT_TRUE(Nahe(HoeheBei(profil, st.azimut), st.hoehe, 1e-12L));
        }
    }
}

TEST(Horizonthoehe, OhneProfilFlach) {
    EXPECT_EQ(Horizonthoehe({}, 0.5L), 0.0L);
    EXPECT_EQ(Horizonthoehe({{0.0L, 0.2L}}, 0.0L), 0.0L);
}

TEST(LiesHorizont, LehntMitGrundUndZeileAb) {
    struct Fall {
        const char* was;
        std::string text;
        std::string meldung;
    };
    const std::string kein = "ist keine Zeile Azimut;Hoehe (zwei Zahlen in Grad mit einem Semikolon dazwischen, etwa "
                             "-45;12,5).";
    const Fall faelle[] = {
        {"empty", "", Profilname + " enth\xE4lt keinen Punkt; ein Horizont braucht mindestens zwei Zeilen Azimut;Hoehe."},
        {"only comments and a header", "# nichts\nAzimut;Hoehe\n",
         Profilname + " enth\xE4lt keinen Punkt; ein Horizont braucht mindestens zwei Zeilen Azimut;Hoehe."},
        {"one point", "Azimut;Hoehe\n10;5\n",
         Profilname + " enth\xE4lt nur einen Punkt; ein Horizont braucht mindestens zwei Zeilen Azimut;Hoehe."},
        {"one number", "10;5\n20\n", Profilname + ", Zeile 2: \"20\" " + kein},
        {"three numbers", "10;5\n20;5;7\n", Profilname + ", Zeile 2: \"20;5;7\" " + kein},
        {"blanks between", "10 5\n20;5\n", Profilname + ", Zeile 1: \"10 5\" " + kein},
        {"a word", "10;5\nzwanzig;5\n", Profilname + ", Zeile 2: \"zwanzig;5\" " + kein},
        {"a header after the points", "10;5\nAzimut;Hoehe\n", Profilname + ", Zeile 2: \"Azimut;Hoehe\" " + kein},
        {"not a number", "nan;5\n20;5\n", Profilname + ", Zeile 1: \"nan;5\" " + kein},
        {"a unit", "# Kopf\n10;5 Grad\n20;5\n", Profilname + ", Zeile 2: \"10;5 Grad\" " + kein},
        {"too high", "10;5\n20;95\n", Profilname + ", Zeile 2: die H\xF6he \"95\" liegt nicht zwischen -10 und 90 Grad."},
        {"too low", "10;-10,5\n20;5\n", Profilname + ", Zeile 1: die H\xF6he \"-10,5\" liegt nicht zwischen -10 und 90 Grad."},
        {"an azimuth from north", "190;5\n200;5\n",
         Profilname + ", Zeile 1: der Azimut \"190\" liegt nicht zwischen -180 und 180 Grad (von S\xFC" "den, nach Westen "
                "positiv, wie die Spalte Azimut der Tabelle)."},
        {"turning back", "0;5\n20;5\n10;5\n",
         Profilname + ", Zeile 3: der Azimut 10 geht gegen die Richtung der Punkte davor zur\xFC" "ck; die Punkte stehen der "
                "Reihe nach um den Horizont, ihr Azimut steigt durchweg oder f\xE4llt durchweg."},
        {"more than one turn", "-180;0\n-60;0\n60;0\n180;0\n-170;0\n",
         Profilname + ", Zeile 5: mit dem Azimut -170 liefe der Horizont mehr als einmal um den Kreis."},
        {"a NUL byte", std::string("10;5\n2\0" "0;5\n", 10),
         Profilname + " enth\xE4lt ein Nullbyte (Zeile 2) und ist keine Textdatei."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        THorizont profil = {{1.0L, 2.0L}};
        std::string meldung;
        EXPECT_FALSE(LiesHorizont(f.text, Profilname, profil, meldung));
        EXPECT_EQ(meldung, f.meldung);
        ASSERT_EQ(profil.size(), 1u);   // untouched
        EXPECT_EQ(profil[0].Azimut, 1.0L);
    }
}

TEST(LiesHorizont, DiePunkteInDerRundeAufsteigend) {
    // The form every reader of a profile relies on: increasing azimuth from a first point in
    // (-180, 180] degrees, radians.
    struct Fall { const char* was; std::string text; std::vector<long double> azimute; };
    const Fall faelle[] = {
        {"as written", "-60;0\n-45;8\n", {-60.0L, -45.0L}},
        {"turned round", "-45;8\n-60;0\n", {-60.0L, -45.0L}},
        {"across north", "170;1\n-170;1\n", {170.0L, 190.0L}},
        {"across north, turned round", "-170;1\n170;1\n", {170.0L, 190.0L}},
        {"from -180", "-180;1\n-90;1\n", {180.0L, 270.0L}},
        {"a step", "10;0\n10;5\n20;5\n", {10.0L, 10.0L, 20.0L}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const THorizont profil = ProfilAus(f.text);
        ASSERT_EQ(profil.size(), f.azimute.size());
        for (std::size_t i = 0; i < profil.size(); ++i)
            EXPECT_TRUE(Nahe(BogenZuGrad(profil[i].Azimut), f.azimute[i], 1e-12L)) << i;
    }
    // A step keeps the order of the file: up, then along.
    const THorizont stufe = ProfilAus("10;0\n10;5\n20;5\n");
    EXPECT_EQ(stufe[0].Hoehe, 0.0L);
    EXPECT_TRUE(Nahe(BogenZuGrad(stufe[1].Hoehe), 5.0L, 1e-12L));
}

TEST(LiesHorizontdatei, DieDateiOderIhrGrund) {
    // A folder of its own with a profile, a folder, a FIFO, a file over 1 MB and an empty one; the
    // reasons as the sentence behind the file's name, the profile's own refusal with its line.
    char muster[] = "/tmp/analemma-horizont-XXXXXX";
    ASSERT_NE(::mkdtemp(muster), nullptr);
    const std::filesystem::path ordner = muster;
    std::ofstream(ordner / "huegel.txt") << "Azimut;Hoehe\n-80;0\n-45;16,5\n0;0\n";
    std::ofstream(ordner / "leer.txt");
    std::ofstream(ordner / "gross.txt") << std::string(HoechstensHorizontbytes + 1, '#');
    std::filesystem::create_directory(ordner / "ordner.txt");
    ASSERT_EQ(::mkfifo((ordner / "rohr.txt").c_str(), 0600), 0);
    struct Fall { const char* datei; bool gelesen; std::string meldung; };
    const Fall faelle[] = {
        {"huegel.txt", true, ""},
        {"fehlt.txt", false, "Die Horizontdatei \"h.txt\" gibt es nicht."},
        {"ordner.txt", false, "Die Horizontdatei \"h.txt\" ist ein Ordner, keine Horizontdatei."},
        {"rohr.txt", false, "Die Horizontdatei \"h.txt\" ist eine FIFO (benannte Pipe), keine Horizontdatei."},
        {"gross.txt", false, "Die Horizontdatei \"h.txt\" ist gr\xF6\xDF" "er als 1 MB und damit keine Horizontdatei."},
        {"leer.txt", false,
         "Die Horizontdatei \"h.txt\" enth\xE4lt keinen Punkt; ein Horizont braucht mindestens zwei Zeilen Azimut;Hoehe."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        THorizont profil = {{0.5L, 0.25L}};
        std::string meldung;
        EXPECT_EQ(LiesHorizontdatei((ordner / f.datei).string(), Profilname, profil, meldung), f.gelesen);
        EXPECT_EQ(meldung, f.meldung);
        if (f.gelesen) {
            // The points of the file, by hand: three, from -80 to 0 degrees, 16.5 at -45.
            ASSERT_EQ(profil.size(), 3u);
            EXPECT_TRUE(Nahe(BogenZuGrad(profil[1].Azimut), -45.0L, 1e-12L));
            EXPECT_TRUE(Nahe(BogenZuGrad(profil[1].Hoehe), 16.5L, 1e-12L));
        } else {
            // A refused file leaves the profile as it was.
            ASSERT_EQ(profil.size(), 1u);
            EXPECT_EQ(profil[0].Azimut, 0.5L);
        }
    }
    std::filesystem::remove_all(ordner);
}

TEST(UeberDerWaagrechten, NurEinProfilUeberNullZaehlt) {
    EXPECT_FALSE(UeberDerWaagrechten(ProfilAus("-90;0\n90;0\n")));
    EXPECT_FALSE(UeberDerWaagrechten(ProfilAus("-90;-2\n0;0\n90;-10\n")));
    EXPECT_TRUE(UeberDerWaagrechten(ProfilAus("-90;0\n0;0,01\n90;0\n")));
    EXPECT_FALSE(UeberDerWaagrechten({}));
}

}  // namespace
