#include "graphics/Textseite.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

#include "graphics/test/TestFenster.h"
#include "graphics/test/TestOrdner.h"

using namespace basis;
using namespace grafik;


namespace {

void Schreibe(const std::string& name, const std::string& inhalt) {
    std::ofstream(name, std::ios::binary) << inhalt;
}

TEST(DateiVorhandenTest, NurLesbareDateien) {
    TTestordner ordner;
    Schreibe(ordner / "a.txt", "x");
    EXPECT_TRUE(DateiVorhanden(ordner / "a.txt"));
    EXPECT_FALSE(DateiVorhanden(""));
    EXPECT_FALSE(DateiVorhanden(ordner.Pfad));
    EXPECT_FALSE(DateiVorhanden(ordner / "fehlt.txt"));
    // A FIFO (whose reading would wait for a writer) and a device are no text files.
    ASSERT_EQ(mkfifo((ordner / "rohr.txt").c_str(), 0600), 0);
    EXPECT_FALSE(DateiVorhanden(ordner / "rohr.txt"));
    EXPECT_FALSE(DateiVorhanden("/dev/zero"));
}

TEST(LiesTextzeilenTest, LesefehlerSprechenDeutsch) {
    TTestordner ordner;
    ASSERT_EQ(mkfifo((ordner / "rohr.txt").c_str(), 0600), 0);
    struct Fall { std::string name, grund; };
    const Fall faelle[] = {
        {ordner / "fehlt.txt", "die Datei existiert nicht"},
        {"/proc/self/mem", "Ein-/Ausgabefehler"},   // a regular file whose first page cannot be read
        {ordner / "rohr.txt", "es ist keine gew\xF6hnliche Datei"},
        {ordner.Pfad, "es ist ein Ordner"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        try {
            LiesTextzeilen(f.name);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& fehler) {
            EXPECT_EQ(std::string(fehler.what()), "Die Datei \"" + f.name + "\" kann nicht gelesen werden: " + f.grund + ".");
        }
    }
}

TEST(LiesTextzeilenTest, ZeilenendenUndZeichensaetze) {
    struct Fall { const char* was; std::string inhalt; std::vector<std::string> zeilen; };
    const Fall faelle[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF, last line without end", "a\nb", {"a", "b"}},
        {"empty file", "", {}},
        {"empty lines", "\n\n", {"", ""}},
        {"Latin-1", "H\xF6he \xDF", {"H\xF6he \xDF"}},
        {"UTF-8", "H\xC3\xB6he \xC3\x9F\r\n", {"H\xF6he \xDF"}},
        {"UTF-8 beyond Latin-1", "5 \xE2\x82\xAC", {"5 ?"}},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF\xC3\xA4", {"\xE4"}},
        {"not valid UTF-8: Latin-1", "\xC3\xA4 \xE4", {"\xC3\xA4 \xE4"}},
        {"overlong form is no UTF-8", "\xC0\xAF", {"\xC0\xAF"}},
    };
    TTestordner ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Schreibe(ordner / "t.txt", f.inhalt);
        EXPECT_EQ(LiesTextzeilen(ordner / "t.txt"), f.zeilen);
    }
}

// Liberation Mono with full hinting at 96 DPI: 16 pt bold 13 x 23 pixels, 12 pt 10 x 18, 10 pt 8 x 15.
constexpr std::int32_t B16 = 13, H16 = 23, B12 = 10, H12 = 18, H10 = 15;

class InfoseiteTest : public Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        Schrift("Courier", 10, 0);
        TextHintergrund(Kontext().Gelb);   // yellow boxes show where each line went
    }
    // The yellow box found in rows o ... u - 1.
    TKasten Kasten(std::int32_t o, std::int32_t u) {
        TKasten k;
        for (std::int32_t y = o; y < u; ++y)
            for (std::int32_t x = 0; x < 1024; ++x)
                if (LiesPixel(x, y) == Kontext().Farbtabelle[Kontext().Gelb]) {
                    if (k.l < 0 || x < k.l) k.l = x;
                    if (k.o < 0) k.o = y;
                    k.r = std::max(k.r, x + 1);
                    k.u = y + 1;
                }
        return k;
    }
    void ErwarteKasten(std::int32_t o, std::int32_t u, std::int32_t l, std::int32_t r) {
        const TKasten k = Kasten(o, u);
        EXPECT_EQ(k.o, o);
        EXPECT_EQ(k.u, u);
        EXPECT_EQ(k.l, l);
        EXPECT_EQ(k.r, r);
    }
    TTestordner ordner;
};

TEST_F(InfoseiteTest, LeereDateiSetztNurDenCursor) {
    Schreibe(ordner / "info.txt", "");
    Schreibposition(50, 50);
    Infoseite(ordner / "info.txt", "Courier", "25. Februar 2015", Kontext().Schwarz);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
    EXPECT_EQ(Kontext().SchreibX, 0);
    EXPECT_EQ(Kontext().SchreibY, 2 * H10);
    EXPECT_EQ(Schriftpunkte(), 10);
}

TEST_F(InfoseiteTest, FehlendeDateiAendertNichts) {
    Schreibposition(50, 50);
    Infoseite(ordner / "fehlt.txt", "Courier", "1", Kontext().Schwarz);
    EXPECT_EQ(Kontext().SchreibX, 50);
    EXPECT_EQ(Kontext().SchreibY, 50);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
}

TEST_F(InfoseiteTest, EineZeileNurDerTitel) {
    Schreibe(ordner / "info.txt", "Analemma\r\n");
    Infoseite(ordner / "info.txt", "Courier", "25. Februar 2015", Kontext().Schwarz);
    // 8 characters of 13 pixels centred on column 1023 div 2 = 511, bottom at 2 * 23
    ErwarteKasten(H16, 2 * H16, 511 - 8 * B16 / 2, 511 - 8 * B16 / 2 + 8 * B16);
    EXPECT_EQ(Tinte(0, 2 * H16, 1024, 768), 0);   // no version line
    EXPECT_EQ(Schriftpunkte(), 16);
    EXPECT_TRUE(SchriftFett());
    EXPECT_EQ(Kontext().HAusrichtung, 1);
    EXPECT_EQ(Kontext().VAusrichtung, 0);
    EXPECT_EQ(Kontext().SchreibX, 0);
    EXPECT_EQ(Kontext().SchreibY, 2 * H10);
}

TEST_F(InfoseiteTest, ZweiZeilenMitVersionszeile) {
    Schreibe(ordner / "info.txt", "Analemma\nPlaner\n");
    Infoseite(ordner / "info.txt", "Courier", "25. Februar 2015", Kontext().Schwarz);
    ErwarteKasten(H16, 2 * H16, 511 - 52, 511 + 52);
    ErwarteKasten(2 * H16, 3 * H16, 511 - 39, 511 - 39 + 6 * B16);
    // "(Version: 25. Februar 2015)": 27 characters of 10 pixels, regular 12 points
    const std::int32_t versionUnten = 3 * H16 + H12;
    ErwarteKasten(3 * H16, versionUnten, 511 - 135, 511 + 135);
    EXPECT_EQ(Kontext().SchreibX, 0);
    EXPECT_EQ(Kontext().SchreibY, versionUnten + H12);
    EXPECT_EQ(Schriftpunkte(), 12);
    EXPECT_FALSE(SchriftFett());
    EXPECT_EQ(Kontext().HAusrichtung, 0);
    EXPECT_EQ(Tinte(0, versionUnten, 1024, 768), 0);
}

TEST_F(InfoseiteTest, WeitereZeilenLinksbuendig) {
    Schreibe(ordner / "info.txt", "Analemma\nPlaner\nerste Zeile\nzweite\n");
    Infoseite(ordner / "info.txt", "Courier", "25. Februar 2015", Kontext().Schwarz);
    const std::int32_t v = 3 * H16 + H12;
    ErwarteKasten(v, v + H12, 0, 11 * B12);
    ErwarteKasten(v + H12, v + 2 * H12, 0, 6 * B12);
    EXPECT_EQ(Kontext().SchreibX, 0);
    EXPECT_EQ(Kontext().SchreibY, v + 3 * H12);
}

TEST_F(InfoseiteTest, ZuLangeZeilenBrechenZwischenDenWoertern) {
    // 2 blanks and 15 words of 9 characters: 151 characters, where 102 of 10 pixels fit the
    // window's 1024. Broken after the tenth word (2 + 10 * 10 - 1 = 101 characters), the second
    // part indented as the line (the blanks are drawn on the yellow ground too).
    std::string lang = "  ";
    for (int i = 0; i < 15; ++i) lang += std::string(i == 0 ? "" : " ") + "abcdefghi";
    Schreibe(ordner / "info.txt", "Analemma\nPlaner\n" + lang + "\nkurz\n");
    Infoseite(ordner / "info.txt", "Courier", "25. Februar 2015", Kontext().Schwarz);
    const std::int32_t v = 3 * H16 + H12;
    ErwarteKasten(v, v + H12, 0, 101 * B12);
    ErwarteKasten(v + H12, v + 2 * H12, 0, (2 + 5 * 10 - 1) * B12);
    ErwarteKasten(v + 2 * H12, v + 3 * H12, 0, 4 * B12);
    EXPECT_EQ(Kontext().SchreibY, v + 4 * H12);
}

using ZeigeTextdateiTest = InfoseiteTest;

TEST_F(ZeigeTextdateiTest, SeiteUndZustand) {
    Fuellfarbe(255, Kontext().Rot, Kontext().Rot);
    Rechteck(0, 0, 1024, 768);
    TextHintergrund(Kontext().Weiss);
    Schrift("MS Sans Serif", 9, 0);
    Schreibposition(8, H10);
    Schreibe(ordner / "seite.txt", "WWW\n");
    ZeigeTextdatei(ordner / "seite.txt", 10);
    EXPECT_TRUE(Kontext().TextseiteAngezeigt);
    // white except the last column and row
    EXPECT_EQ(LiesPixel(1023, 100), Kontext().Farbtabelle[Kontext().Rot]);
    EXPECT_EQ(LiesPixel(500, 767), Kontext().Farbtabelle[Kontext().Rot]);
    EXPECT_EQ(Zaehle(0, 0, 1023, 767, Kontext().Farbtabelle[Kontext().Rot]), 0);
    EXPECT_EQ(Kontext().Fuellfarbwert, RGBFarbe(255, 255, 255));
    EXPECT_FALSE(Kontext().MitRand);
    // one empty line (the cursor moves to row 30), then "WWW" standing on row 30
    const TKasten k = Tintenkasten(0, 0, 1023, 767);
    EXPECT_GE(k.l, 8);
    EXPECT_LE(k.r, 8 + 3 * 8);
    EXPECT_GE(k.o, H10);
    EXPECT_LE(k.u, 2 * H10);
    EXPECT_EQ(Schriftname(), "MS Sans Serif");
    EXPECT_EQ(Schriftpunkte(), 9);
    EXPECT_EQ(Kontext().Zeilenhoehe, H10);   // the page font's metrics stay
    EXPECT_EQ(Kontext().Zeichenbreite, 8);
    EXPECT_EQ(Kontext().SchreibY, 3 * H10);
    EXPECT_EQ(Kontext().SchreibX, 8);
}

TEST_F(ZeigeTextdateiTest, LaengerAlsDerBildschirm) {
    // From row 3 the cursor steps by 15: line 50 ends at 753, line 51 at 768; every later
    // line is drawn there again, on top of the others.
    std::string inhalt;
    for (int i = 1; i <= 59; ++i) inhalt += "A\n";
    inhalt += "WWWWWWWWWW\n";
    Schreibe(ordner / "lang.txt", inhalt);
    TextHintergrund(-1);
    Schreibposition(8, 3);
    ZeigeTextdatei(ordner / "lang.txt", 10);
    EXPECT_EQ(Kontext().SchreibY, 768);
    const TKasten unten = Tintenkasten(0, 753, 1023, 767);
    EXPECT_GT(unten.r, 8 + 8 * 8);    // the long last line is on the bottom line
    const TKasten davor = Tintenkasten(0, 738, 1023, 753);
    EXPECT_LE(davor.r, 8 + 8);        // line 50 is a single "A"
}

TEST_F(ZeigeTextdateiTest, FehlendeDateiZeigtNichts) {
    ZeigeTextdatei(ordner / "fehlt.txt", 10);
    EXPECT_FALSE(Kontext().TextseiteAngezeigt);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
}

}  // namespace

