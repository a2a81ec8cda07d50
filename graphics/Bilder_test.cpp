/*
 * Exercises saving and loading of pictures against a test window: shapes or generated patterns go
 * to disk or come from it, and the result is compared with what the window shows. The saving tests
 * call SpeichereBild or SpeichereNeuesBild and decode the file with separate readers; the loading
 * tests prepare a file, pass it to LadeBild and look at the window with LiesPixel or Tinte.
 * Failure cases check the German message and that the old file or the window stays as it was. At
 * the end a corpus of sample BMP files is drawn, first those with a known look, then doubtful and
 * damaged ones, which may be refused but must end in time.
 */
#include "graphics/Bilder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "graphics/test/TestBmp.h"
#include "graphics/test/TestFenster.h"
#include "graphics/test/TestOrdner.h"

using namespace basis;
using namespace grafik;


namespace {

// Google Test builds a new fixture for each test, so the folder member is new each time too; that
// is why tests can reuse names such as "bild.bmp" and count the entries of the folder.
class BilderTest : public Fenster {
protected:
    // A few shapes in several colours.
    void Zeichne() {
        Fuellfarbe(255, Kontext().Rot, Kontext().Blau);
        Rechteck(10, 10, 200, 100);
        Fuellfarbe(128, Kontext().Gelb, Kontext().Gelb);
        Ellipse(500, 300, 60, 40);
        Linie(0, 767, 1023, 0, Kontext().Gruen);
        TextAus(300, 600, "Analemma", Kontext().Magenta);
    }
    // Whether the picture equals the window's rectangle starting at (x0, y0), pixel for pixel.
    static ::testing::AssertionResult GleichDemFenster(const TTestbild& bild, std::int32_t x0, std::int32_t y0) {
        // The read flag has to come first: a picture without rows or columns would run through the
        // loops without one comparison and count as equal.
        if (!bild.Gelesen) return ::testing::AssertionFailure() << "not read";
        // The loops cover the size of the picture, not that of the window, so a picture that came
        // out too small would still match. Callers therefore check Breite and Hoehe separately.
        for (std::int32_t y = 0; y < bild.Hoehe; ++y)
            for (std::int32_t x = 0; x < bild.Breite; ++x)
                if (bild(x, y) != LiesPixel(x0 + x, y0 + y))
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
        return ::testing::AssertionSuccess();
    }
    TTestordner ordner;
};

TEST_F(BilderTest, GanzesFensterPixelFuerPixel) {
    Zeichne();
    const std::string name = ordner / "bild.bmp";
    // Both bounds are included: columns 0 to 1023 give 1023 - 0 + 1 = 1024 pixels, which the sizes
    // expected below rely on.
    SpeichereBild(name, 0, 0, MaxX(), MaxY());
    const TTestbild eigen = LiesTestBmp(name);
    EXPECT_EQ(eigen.Bits, 24);
    EXPECT_EQ(eigen.Breite, 1024);
    EXPECT_EQ(eigen.Hoehe, 768);
    EXPECT_TRUE(GleichDemFenster(eigen, 0, 0));
    // and read back by Qt's reader
    QImage qt;
    ASSERT_TRUE(qt.load(QString::fromStdString(name), "BMP"));
    ASSERT_EQ(qt.size(), QSize(1024, 768));
    // Differences are counted and judged once after the loops, since an expectation for each of
    // the 1024 x 768 = 786432 pixels could flood the output.
    std::int64_t anders = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) {
            const QRgb c = qt.pixel(x, y);
            anders += RGBFarbe(qRed(c), qGreen(c), qBlue(c)) != LiesPixel(x, y);
        }
    EXPECT_EQ(anders, 0);
    EXPECT_EQ(ordner.Eintraege(), 1u);   // no temporary file left
}

TEST_F(BilderTest, AusschnittMitGrenzenUndEinPixel) {
    Zeichne();
    // Columns 10 to 29 and rows 20 to 39 make 20 x 20 pixels. The different offsets in x and y
    // would expose a section taken from the window's origin or with its coordinates swapped.
    SpeichereBild(ordner / "teil.bmp", 10, 20, 29, 39);
    const TTestbild teil = LiesTestBmp(ordner / "teil.bmp");
    EXPECT_EQ(teil.Breite, 20);
    EXPECT_EQ(teil.Hoehe, 20);
    EXPECT_TRUE(GleichDemFenster(teil, 10, 20));
    // Equal bounds are the smallest valid section, 10 - 10 + 1 = 1 pixel. The point is the corner
    // of the rectangle from Zeichne, where the blue outline is expected and not the red filling.
    SpeichereBild(ordner / "eins.bmp", 10, 10, 10, 10);
    const TTestbild eins = LiesTestBmp(ordner / "eins.bmp");
    EXPECT_EQ(eins.Breite, 1);
    EXPECT_EQ(eins.Hoehe, 1);
    EXPECT_EQ(eins(0, 0), Kontext().Farbtabelle[Kontext().Blau]);
}

TEST_F(BilderTest, EinfarbigEinBitJePixel) {
    Kontext().Farbmodus = false;
    // The two greys sit on either side of the threshold: 128 gives 1000 * 128 = 128000 and is just
    // white, 127 gives 127000 and is black. Pure green reaches 587 * 255 = 149685, pure red only
    // 299 * 255 = 76245, so a plain average of the channels would fail here.
    struct Fall { const char* was; TFarbe farbe; bool weiss; };
    // 299 R + 587 G + 114 B >= 128000 turns white
    const Fall faelle[] = {
        {"white", RGBFarbe(255, 255, 255), true},   {"black", RGBFarbe(0, 0, 0), false},
        {"grey 128", RGBFarbe(128, 128, 128), true}, {"grey 127", RGBFarbe(127, 127, 127), false},
        {"yellow", RGBFarbe(252, 252, 72), true},    {"dark blue", RGBFarbe(0, 0, 160), false},
        {"pure green", RGBFarbe(0, 255, 0), true},   {"pure red", RGBFarbe(255, 0, 0), false},
    };
    std::int32_t x = 0;
    for (const Fall& f : faelle) {
        SetzePinselFarbe(f.farbe);
        SetzeStiftStil(TStiftstil::Unsichtbar);
        // Neighbouring squares share the column x + 10, and the later one may paint over it. The
        // check below therefore samples the middle of each square, at i * 10 + 5, where no border
        // matters.
        const TPixelpunkt p[] = {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}};
        Vieleck(p, 4);
        x += 10;
    }
    SpeichereBild(ordner / "mono.bmp", 0, 0, x - 1, 9);
    const std::string bytes = LiesDatei(ordner / "mono.bmp");
    // An assertion and not an expectation, because the next line reads byte 28 and must not run
    // past the end of a short file.
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 1);   // bits per pixel
    const TTestbild bild = LiesTestBmp(ordner / "mono.bmp");
    ASSERT_TRUE(bild.Gelesen);
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].was);
        EXPECT_EQ(bild(static_cast<std::int32_t>(i) * 10 + 5, 5), faelle[i].weiss ? RGBFarbe(255, 255, 255) : 0u);
    }
}

TEST_F(BilderTest, OrdnerDiesesNamensBleibtUndMeldet) {
    std::filesystem::create_directory(ordner / "bild.bmp");
    // A file inside makes the folder non-empty, so the test can also show that its contents
    // survive the failed save.
    std::ofstream(ordner / "bild.bmp/alt.txt") << "x";
    try {
        SpeichereBild(ordner / "bild.bmp", 0, 0, 9, 9);
        FAIL() << "no error";
    } catch (const std::runtime_error& f) {
        EXPECT_NE(std::string(f.what()).find("Ordner dieses Namens"), std::string::npos) << f.what();
        EXPECT_EQ(std::string(f.what()).find("Das Bild \""), 0u) << f.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(ordner / "bild.bmp"));
    EXPECT_TRUE(std::filesystem::exists(ordner / "bild.bmp/alt.txt"));
    EXPECT_EQ(ordner.Eintraege(), 1u);
}

TEST_F(BilderTest, AbgebrochenesSchreibenLaesstDasAlteBild) {
    const std::string name = ordner / "bild.bmp";
    SpeichereBild(name, 0, 0, 0, 0);
    const std::string alt = LiesDatei(name);
    // A file-size limit lets the new, larger picture fail half-way, like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Since SIGXFSZ is ignored, a write beyond the limit fails with EFBIG instead of ending the
    // process, and SpeichereBild can report it.
    rlimit vorher{};
    getrlimit(RLIMIT_FSIZE, &vorher);
    rlimit klein = vorher;
    // Only the soft limit is lowered; the hard one stays, so the old value can be set again
    // without special rights. The 1 x 1 picture fits into 4096 bytes, while the full window needs
    // 1024 * 3 * 768 = 2359296 bytes for its pixels alone.
    klein.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &klein);
    std::string meldung;
    try {
        SpeichereBild(name, 0, 0, MaxX(), MaxY());
    } catch (const std::runtime_error& f) {
        meldung = f.what();
    }
    // The limit and the signal are put back before anything is checked, because they hold for the
    // whole process and would hit later tests. For the same reason the handler only stores the
    // message; if nothing was thrown it stays empty and the search below fails.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_NE(meldung.find("zu gro\xDF"), std::string::npos) << meldung;
    EXPECT_EQ(LiesDatei(name), alt);
    EXPECT_EQ(ordner.Eintraege(), 1u);
}

// Expectations that fail in the child would not reach the parent, so the outcome is folded into
// the exit code: 0 for success, 1 for a wrong result, 3 and 4 for a failed change of user. The
// message goes to stderr because EXPECT_EXIT also matches its pattern there.
TEST_F(BilderTest, OrdnerOhneSchreibrechtLaesstDasAlteBild) {
    // As root, permission bits do not stop writing: the attempt runs as user "nobody" in a child.
    // Only the effective user changes, so that the child becomes root again and removes its folder
    // (it runs the test afresh, with a folder of its own, and ends without destructors).
    EXPECT_EXIT(
        {
            const std::string name = ordner / "bild.bmp";
            SpeichereBild(name, 0, 0, 0, 0);
            const std::string alt = LiesDatei(name);
            namespace fs = std::filesystem;
            fs::permissions(ordner.Pfad, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
            const bool root = geteuid() == 0;
            if (root && seteuid(65534) != 0) std::_Exit(3);
            std::string meldung;
            try {
                // The folder is now read-only for everyone, so no new file can be created in it,
                // although the old picture itself would still be readable.
                SpeichereBild(name, 0, 0, MaxX(), MaxY());
            } catch (const std::runtime_error& f) {
                meldung = f.what();
            }
            const bool richtig = meldung.find("keine Berechtigung") != std::string::npos && LiesDatei(name) == alt &&
                                 ordner.Eintraege() == 1;
            std::fprintf(stderr, "%s\n", meldung.c_str());
            if (root && seteuid(0) != 0) std::_Exit(4);
            ordner.Entferne();
            std::_Exit(richtig ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "Berechtigung");
}

TEST_F(BilderTest, FehlerBeimSpeichernImSchrittWirdGezeigt) {
    // Static, because the lambdas below capture nothing and could not reach local variables. Both
    // are set again in the body, since statics keep their values when the test is repeated within
    // one process.
    static std::string ziel;
    static std::int32_t schritte;
    ziel = ordner / "bild.bmp";
    schritte = 0;
    std::filesystem::create_directory(ziel);
    SchliesseFehlermeldungen(true);
    // The counter goes up before the save throws, so only the first step fails and exactly one
    // message is expected. Later steps just count.
    Kontext().SchrittProc = [] {
        if (++schritte == 1) SpeichereBild(ziel, 0, 0, MaxX(), MaxY());
    };
    ASSERT_TRUE(WarteBis([] { return GezeigteFehlermeldungen().size() == 1; }, 3000));
    EXPECT_NE(GezeigteFehlermeldungen()[0].find("kann nicht gespeichert werden"), std::string::npos);
    // Taken after the message has appeared: only steps counted from here on prove that the event
    // loop survived the exception.
    const std::int32_t danach = schritte;
    VerarbeiteEreignisse(200);   // 1 ms ticks; a loaded machine delivers fewer
    EXPECT_GT(schritte, danach + 10);
}

// ---- Loading ----

// A picture whose pixel (x, y) has a colour of its own: red x mod 256, green y mod 256,
// blue the high bits.
QImage Muster(int breite, int hoehe) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    // The low four bits of blue hold x / 256 and the high four y / 256, so colours do not repeat
    // below 4096 in either direction. Pixel (1061, 783) gets red 1061 - 1024 = 37, green 783 - 768
    // = 15 and blue 4 + 3 * 16 = 52.
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) bild.setPixel(x, y, qRgb(x & 255, y & 255, (x >> 8) | (y >> 8) << 4));
    return bild;
}
// Must keep the same formula as Muster, which it mirrors in the window's colour type; a change to
// one alone breaks the loading tests.
TFarbe MusterFarbe(int x, int y) { return RGBFarbe(x & 255, y & 255, (x >> 8) | (y >> 8) << 4); }

TEST_F(BilderTest, ObenLinksOderMittigFuerDieBilddatei) {
    const std::string name = ordner / "muster.bmp";
    ASSERT_TRUE(Muster(100, 50).save(QString::fromStdString(name), "BMP"));
    LadeBild(name, 7, 9);
    EXPECT_EQ(LiesPixel(7, 9), MusterFarbe(0, 0));
    EXPECT_EQ(LiesPixel(106, 58), MusterFarbe(99, 49));
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 100 * 50);   // no pattern pixel is white
    // Without clearing, the first copy would still be in the window, and the check for white
    // beside the centred picture would depend on where that copy lay.
    LoescheBild();
    Kontext().Bilddatei = name;
    LadeBild(name, 7, 9);   // (1023 - 100) div 2 = 461, (767 - 50) div 2 = 358
    EXPECT_EQ(LiesPixel(461, 358), MusterFarbe(0, 0));
    EXPECT_EQ(LiesPixel(560, 407), MusterFarbe(99, 49));
    EXPECT_EQ(LiesPixel(460, 358), WeissRGB);
    LoescheBild();
    // LadeBild compares the name as a string with Bilddatei, so the extra "/./" is enough to
    // switch centring off, and (7, 9) counts again.
    LadeBild(ordner.Pfad + "/./muster.bmp", 7, 9);   // the same file under another name
    EXPECT_EQ(LiesPixel(7, 9), MusterFarbe(0, 0));
}

TEST_F(BilderTest, GroesserAlsDasFensterAufBeidenSeitenBeschnitten) {
    Kontext().Bilddatei = ordner / "gross.bmp";
    ASSERT_TRUE(Muster(1100, 800).save(QString::fromStdString(Kontext().Bilddatei), "BMP"));
    LadeBild(Kontext().Bilddatei, 0, 0);
    // (1023 - 1100) div 2 = -38 and (767 - 800) div 2 = -16, truncated toward zero
    EXPECT_EQ(LiesPixel(0, 0), MusterFarbe(38, 16));
    // The shift found at the top left must hold at the far corner too: 1023 + 38 = 1061 and 767 +
    // 16 = 783. Rounding down instead of toward zero would give -39 and -17 and miss both pixels.
    EXPECT_EQ(LiesPixel(1023, 767), MusterFarbe(1061, 783));
}

TEST_F(BilderTest, AmRandBeschnitten) {
    const std::string name = ordner / "muster.bmp";
    ASSERT_TRUE(Muster(100, 50).save(QString::fromStdString(name), "BMP"));
    LadeBild(name, 1000, 750);
    // With the corner at (1000, 750), the last window pixel shows pattern column 1023 - 1000 = 23
    // and row 767 - 750 = 17.
    EXPECT_EQ(LiesPixel(1023, 767), MusterFarbe(23, 17));
    LadeBild(name, -90, -40);
    EXPECT_EQ(LiesPixel(0, 0), MusterFarbe(90, 40));
    // Adding the width of 100 to this x exceeds 32 bits. LadeBild computes the edges in 64 bits,
    // finds the visible part empty and returns before painting.
    LadeBild(name, 2147483647, -2147483647);   // nothing of it inside
}

TEST_F(BilderTest, FehlendeDateiZeichnetNichts) {
    LadeBild(ordner / "fehlt.bmp", 0, 0);
    LadeBild("", 0, 0);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
}

TEST_F(BilderTest, AbgeschnitteneDatenSindEinFehlerUndDieSchleifeLaeuft) {
    static std::string name;
    static std::int32_t schritte;
    name = ordner / "kurz.bmp";
    schritte = 0;
    ASSERT_TRUE(Muster(100, 50).save(QString::fromStdString(name), "BMP"));
    // The 54 bytes are the two headers, and a row of 100 pixels takes 300 bytes, already a
    // multiple of 4. PruefeBmp needs 300 * 50 = 15000 bytes of pixel data, finds 7500 and refuses
    // before Qt decodes.
    std::filesystem::resize_file(name, 54 + 300 * 25);   // half of the rows
    SchliesseFehlermeldungen(true);
    Kontext().SchrittProc = [] {
        if (++schritte == 1) LadeBild(name, 0, 0);
    };
    ASSERT_TRUE(WarteBis([] { return GezeigteFehlermeldungen().size() == 1; }, 3000));
    EXPECT_EQ(GezeigteFehlermeldungen()[0], "Das Bild \"" + name + "\" kann nicht geladen werden: die Bilddaten sind unvollst\xE4ndig.");
    const std::int32_t danach = schritte;
    VerarbeiteEreignisse(200);   // 1 ms ticks; a loaded machine delivers fewer
    EXPECT_GT(schritte, danach + 10);
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
}

TEST_F(BilderTest, NeuesBildErsetztNie) {
    const std::string name = ordner / "bild01.bmp";
    EXPECT_TRUE(SpeichereNeuesBild(name, 0, 0, 9, 9));
    const std::string erstes = LiesDatei(name);
    // The second picture is 20 pixels wide, the first 10, so a replacement would show both in the
    // bytes and in the width.
    EXPECT_FALSE(SpeichereNeuesBild(name, 0, 0, 19, 19));
    EXPECT_EQ(LiesDatei(name), erstes);
    EXPECT_EQ(LiesTestBmp(name).Breite, 10);
    // Only a name already taken gives false; a missing folder is a different failure and has to
    // throw.
    EXPECT_THROW(SpeichereNeuesBild(ordner / "fehlt/bild.bmp", 0, 0, 9, 9), std::runtime_error);
    EXPECT_EQ(ordner.Eintraege(), 1u);
}

TEST_F(BilderTest, LesefehlerSprechenDeutschSonderdateienZeichnenNichts) {
    // /proc/self/mem is a regular file whose first page cannot be read.
    const std::string kaputt = ordner / "kaputt.bmp";
    std::filesystem::create_symlink("/proc/self/mem", kaputt);
    try {
        LadeBild(kaputt, 0, 0);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& f) {
        EXPECT_EQ(std::string(f.what()), "Das Bild \"" + kaputt + "\" kann nicht geladen werden: Ein-/Ausgabefehler.");
    }
    // A FIFO without a writer and a device are no pictures: nothing is drawn and nothing waits.
    ASSERT_EQ(mkfifo((ordner / "rohr.bmp").c_str(), 0600), 0);
    const auto anfang = std::chrono::steady_clock::now();
    LadeBild(ordner / "rohr.bmp", 0, 0);
    LadeBild("/dev/zero", 0, 0);
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so a
    // loader that treated them as ordinary files would not return.
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(1));
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
}

// An RLE8 file (40-byte header, palette index 1 red, every other index black) of breite x hoehe
// with the run-length data daten.
std::string Rle8(std::int32_t breite, std::int32_t hoehe, const std::string& daten) {
    std::string b;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint32_t v) { for (int i = 0; i < 2; ++i) b.push_back(static_cast<char>(v >> (8 * i))); };
    // The pixel data start after the file header, the info header and 256 palette entries of 4
    // bytes: 14 + 40 + 1024 = 1078.
    const std::uint32_t versatz = 14 + 40 + 256 * 4;
    b += "BM";
    u32(versatz + static_cast<std::uint32_t>(daten.size())), u32(0), u32(versatz);
    u32(40), u32(static_cast<std::uint32_t>(breite)), u32(static_cast<std::uint32_t>(hoehe)), u16(1), u16(8), u32(1);
    u32(static_cast<std::uint32_t>(daten.size())), u32(2835), u32(2835), u32(256), u32(0);
    // Written low byte first, 0xFF0000 becomes 00 00 FF 00, which is the palette's order of blue,
    // green, red and an unused byte.
    for (int i = 0; i < 256; ++i) u32(i == 1 ? 0xFF0000u : 0u);
    return b + daten;
}

// Rows of colour 1 in runs of at most 255 pixels, each row ended, the picture ended.
std::string RoteZeilen(std::int32_t breite, std::int32_t hoehe) {
    std::string zeile;
    // Each run is a count byte and a colour index. A row of 600 pixels becomes runs of 255, 255
    // and 90.
    for (std::int32_t rest = breite; rest > 0; rest -= 255) zeile += {static_cast<char>(std::min(rest, 255)), '\1'};
    // The length is given explicitly because the text consists of zero bytes and would otherwise
    // end at the first one. The pair 0 0 ends a row, and 0 1 below ends the bitmap.
    zeile += std::string("\0\0", 2);
    std::string daten;
    for (std::int32_t y = 0; y < hoehe; ++y) daten += zeile;
    return daten + std::string("\0\1", 2);
}

TEST_F(BilderTest, GrenzenDerGroesseSindBenannt) {
    // Returns the reason after the first ": " of the message, or an empty string when the picture
    // loaded. The temporary stream closes at the end of its statement, so the contents are on disk
    // before LadeBild opens the file.
    auto meldung = [&](const std::string& inhalt) {
        std::ofstream(ordner / "gross.bmp", std::ios::binary) << inhalt;
        try {
            LadeBild(ordner / "gross.bmp", 0, 0);
        } catch (const std::runtime_error& f) {
            const std::string text = f.what();
            return text.substr(text.find(": ") + 2);
        }
        return std::string();
    };
    // 2^25 pixels is the most the image reader decodes: it loads.
    EXPECT_EQ(meldung(Rle8(8192, 4096, RoteZeilen(8192, 4096))), "");
    EXPECT_EQ(LiesPixel(0, 0), RGBFarbe(255, 0, 0));
    EXPECT_EQ(LiesPixel(1023, 767), RGBFarbe(255, 0, 0));
    // One row more is too large, and said so before anything is decoded.
    EXPECT_EQ(meldung(Rle8(8192, 4097, RoteZeilen(8192, 4097))), "das Bild ist zu gro\xDF.");
    // Neither side is too long alone, but 40000 * 1000 = 40000000 pixels exceed 33554432. The data
    // are far too short as well; the expected text shows that the size is checked first.
    EXPECT_EQ(meldung(Rle8(40000, 1000, RoteZeilen(1, 1))), "das Bild ist zu gro\xDF.");
    // A few bytes that claim a large picture (end of bitmap at once) are refused unread; a small
    // picture may end early.
    EXPECT_EQ(meldung(Rle8(4096, 4096, std::string("\0\1", 2))),
              "die Datei ist zu kurz f\xFCr die angegebene Bildgr\xF6\xDF" "e.");
    // 32000000 pixels pass the size limit, but ten rows take only 10 * 66 + 2 = 662 bytes, which
    // allow 256 * 662 + 1048576 = 1218048 pixels.
    EXPECT_EQ(meldung(Rle8(8000, 4000, RoteZeilen(8000, 10))),
              "die Datei ist zu kurz f\xFCr die angegebene Bildgr\xF6\xDF" "e.");
    // 600 * 400 = 240000 pixels lie within the allowance of 2^20 that holds even for almost no
    // data.
    EXPECT_EQ(meldung(Rle8(600, 400, std::string("\0\1", 2))), "");
}

TEST_F(BilderTest, RiesigeDateiWirdNichtGelesen) {
    // A sparse file of 2 GiB behind the header of a valid 1 x 1 picture.
    const std::string name = ordner / "riesig.bmp";
    ASSERT_TRUE(Muster(1, 1).save(QString::fromStdString(name), "BMP"));
    // The header stays valid, so only the file size can cause the refusal. LadeBild passes
    // LiesGanzeDatei a limit of 4 * 2^25 + 2^20 = 135266304 bytes, and the time bound below would
    // expose an attempt to read it all.
    std::filesystem::resize_file(name, std::uintmax_t{2} << 30);
    const auto anfang = std::chrono::steady_clock::now();
    try {
        LadeBild(name, 0, 0);
        FAIL() << "no error";
    } catch (const std::runtime_error& f) {
        EXPECT_NE(std::string(f.what()).find("zu gro\xDF"), std::string::npos) << f.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::milliseconds(500));
}

TEST_F(BilderTest, KeineBmpDateiIstEinFehler) {
    // Text and bare header are shorter than the 26 bytes PruefeBmp asks for; the PNG case is long
    // enough and fails on the missing letters BM.
    struct Fall { const char* was; std::string inhalt; };
    const Fall faelle[] = {
        {"text", "kein Bild\n"},
        {"PNG", "\x89PNG\r\n\x1a\n0000000000000000000000000000"},
        {"header only", std::string("BM") + std::string(20, '\0')},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::ofstream(ordner / "x.bmp", std::ios::binary) << f.inhalt;
        EXPECT_THROW(LadeBild(ordner / "x.bmp", 0, 0), std::runtime_error);
    }
    EXPECT_EQ(Tinte(0, 0, 1024, 768), 0);
}

// ---- The BMP test corpus ----

std::string Suite(const std::string& datei) { return std::string(BMPSUITE) + "/" + datei; }

// The picture as LadeBild drew it at (0, 0) on a white window.
TTestbild Gezeichnet(const std::string& datei, std::int32_t breite, std::int32_t hoehe) {
    // Clearing first keeps the previous file out of the result, so pixels the new picture does not
    // cover are white.
    LoescheBild();
    LadeBild(Suite(datei), 0, 0);
    TTestbild bild;
    bild.Gelesen = true;
    bild.Breite = breite, bild.Hoehe = hoehe;
    // Row by row from the top, the order in which the tests compare Pixel with that of the
    // reference. The size comes from the caller, who may ask for more than the picture covers.
    for (std::int32_t y = 0; y < hoehe; ++y)
        for (std::int32_t x = 0; x < breite; ++x) bild.Pixel.push_back(LiesPixel(x, y));
    return bild;
}

// An sRGB component 0 ... 255 as linear light 0 ... 255.
double Linear(std::uint32_t c) {
    const double v = c / 255.0;
    // The standard sRGB curve: nearly straight for the darkest values, a power above. Grey 128
    // becomes about 55, which is why averaging the stored values of a dithered picture would
    // mislead.
    return 255.0 * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
}

// Mean red, green, blue of the blocks of bw x bh pixels in linear light: the corpus dithers in
// linear light, so those means follow the reference picture.
std::vector<std::array<double, 3>> Bloecke(const TTestbild& bild, int bw, int bh) {
    std::vector<std::array<double, 3>> mittel;
    // Incomplete blocks at the right and bottom are left out. For 127 x 64 pixels and 16 x 16
    // blocks that leaves 7 * 4 = 28, and the last 15 columns do not count.
    for (int by = 0; by + bh <= bild.Hoehe; by += bh)
        for (int bx = 0; bx + bw <= bild.Breite; bx += bw) {
            std::array<double, 3> s{};
            for (int y = by; y < by + bh; ++y)
                for (int x = bx; x < bx + bw; ++x) {
                    const TFarbe c = bild(x, y);
                    s[0] += Linear(Rotanteil(c)), s[1] += Linear(Gruenanteil(c)), s[2] += Linear(Blauanteil(c));
                }
            for (double& k : s) k /= bw * bh;
            mittel.push_back(s);
        }
    return mittel;
}

double Helligkeit(const std::array<double, 3>& c) { return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]; }

TEST_F(BilderTest, BmpsuiteGuteDateienWieSieAussehenSollen) {
    const TTestbild ref = LiesTestBmp(Suite("g/rgb24.bmp"));
    ASSERT_TRUE(ref.Gelesen);
    ASSERT_EQ(ref.Breite, 127);
    ASSERT_EQ(ref.Hoehe, 64);
    // The corpus's own description of its picture: top left pure red, bottom left black.
    ASSERT_EQ(ref(0, 0), RGBFarbe(255, 0, 0));
    ASSERT_EQ(ref(0, 63), RGBFarbe(0, 0, 0));
    const auto refBloecke = Bloecke(ref, 16, 16);

    // Truecolour files: the reference exactly.
    for (const char* datei : {"g/rgb24.bmp", "g/rgb24pal.bmp", "g/rgb32.bmp", "g/rgb32bf.bmp", "g/rgb32bfdef.bmp"}) {
        SCOPED_TRACE(datei);
        const TTestbild bild = Gezeichnet(datei, 127, 64);
        EXPECT_EQ(bild.Pixel, ref.Pixel);
        EXPECT_EQ(Tinte(127, 0, 1024, 768) + Tinte(0, 64, 127, 768), 0);   // nothing outside 127 x 64
    }
    // 16-bit files: each channel within one step of its bits, and white stays full white.
    struct Kanal { const char* datei; int toleranz[3]; };
    for (const Kanal& k : {Kanal{"g/rgb16.bmp", {8, 8, 8}}, Kanal{"g/rgb16bfdef.bmp", {8, 8, 8}},
                           Kanal{"g/rgb16-565.bmp", {8, 4, 8}}, Kanal{"g/rgb16-565pal.bmp", {8, 4, 8}}}) {
        SCOPED_TRACE(k.datei);
        const TTestbild bild = Gezeichnet(k.datei, 127, 64);
        int schlimmste[3] = {0, 0, 0}, weiss = 0;
        for (std::size_t i = 0; i < ref.Pixel.size(); ++i) {
            const TFarbe a = bild.Pixel[i], b = ref.Pixel[i];
            const int d[3] = {std::abs(int(Rotanteil(a)) - int(Rotanteil(b))), std::abs(int(Gruenanteil(a)) - int(Gruenanteil(b))),
                              std::abs(int(Blauanteil(a)) - int(Blauanteil(b)))};
            for (int c = 0; c < 3; ++c) schlimmste[c] = std::max(schlimmste[c], d[c]);
            if (b == RGBFarbe(255, 255, 255)) weiss += a == b ? 1 : 1000000;
        }
        for (int c = 0; c < 3; ++c) EXPECT_LE(schlimmste[c], k.toleranz[c]) << "channel " << c;
        // Without a white pixel in the reference, the check for full white would pass without
        // having compared anything.
        EXPECT_GT(weiss, 0);
        EXPECT_LT(weiss, 1000000) << "white did not come out as 255, 255, 255";
    }
    // Files that the corpus says look exactly like another one.
    struct Gleich { const char* datei; const char* wie; };
    for (const Gleich& g : {Gleich{"g/pal1wb.bmp", "g/pal1.bmp"}, Gleich{"g/pal4rle.bmp", "g/pal4.bmp"},
                            Gleich{"g/pal8-0.bmp", "g/pal8.bmp"}, Gleich{"g/pal8rle.bmp", "g/pal8.bmp"},
                            Gleich{"g/pal8topdown.bmp", "g/pal8.bmp"}, Gleich{"g/pal8os2.bmp", "g/pal8.bmp"},
                            Gleich{"g/pal8v4.bmp", "g/pal8.bmp"}, Gleich{"g/pal8v5.bmp", "g/pal8.bmp"}}) {
        SCOPED_TRACE(g.datei);
        EXPECT_EQ(Gezeichnet(g.datei, 127, 64).Pixel, Gezeichnet(g.wie, 127, 64).Pixel);
    }
    // Paletted files: dithered, so the means of 16 x 16 blocks follow the reference, on average
    // within 8 of 255 (about 40 for the picture upside down); greys stay grey.
    struct Palette { const char* datei; bool grau; };
    for (const Palette& p : {Palette{"g/pal8.bmp", false}, Palette{"g/pal4.bmp", false}, Palette{"g/pal8gs.bmp", true},
                             Palette{"g/pal4gs.bmp", true}, Palette{"g/pal1.bmp", true}}) {
        SCOPED_TRACE(p.datei);
        const TTestbild bild = Gezeichnet(p.datei, 127, 64);
        const auto bloecke = Bloecke(bild, 16, 16);
        double summe = 0;
        for (std::size_t i = 0; i < bloecke.size(); ++i) {
            // A grey picture cannot follow the channels of a coloured reference, so only
            // brightness is compared. Dividing by 3 in the other branch keeps both sums on the
            // same scale for the common limit of 8.
            if (p.grau) {
                summe += std::fabs(Helligkeit(bloecke[i]) - Helligkeit(refBloecke[i]));
            } else {
                for (int c = 0; c < 3; ++c) summe += std::fabs(bloecke[i][c] - refBloecke[i][c]) / 3;
            }
        }
        EXPECT_LE(summe / bloecke.size(), 8.0);
        if (p.grau) {
            for (TFarbe c : bild.Pixel) ASSERT_TRUE(Rotanteil(c) == Gruenanteil(c) && Gruenanteil(c) == Blauanteil(c));
        }
    }
    // Two colours: blue where the black-and-white file is black, green where it is white.
    {
        const TTestbild sw = Gezeichnet("g/pal1.bmp", 127, 64), bg = Gezeichnet("g/pal1bg.bmp", 127, 64);
        for (std::size_t i = 0; i < sw.Pixel.size(); ++i)
            ASSERT_EQ(bg.Pixel[i], sw.Pixel[i] == 0 ? RGBFarbe(64, 64, 255) : RGBFarbe(64, 255, 64)) << i;
    }
    // Smaller and squashed versions of the picture: their size and their corners.
    struct Klein { const char* datei; std::int32_t breite, hoehe; };
    for (const Klein& k : {Klein{"g/pal8w126.bmp", 126, 63}, Klein{"g/pal8w125.bmp", 125, 62},
                           Klein{"g/pal8w124.bmp", 124, 61}, Klein{"g/pal8nonsquare.bmp", 127, 32}}) {
        SCOPED_TRACE(k.datei);
        // One column and one row more than the picture are fetched; they must be white, which
        // proves that the picture ends exactly at the stated size.
        const TTestbild bild = Gezeichnet(k.datei, k.breite + 1, k.hoehe + 1);
        const TFarbe oben = bild(0, 0), unten = bild(0, k.hoehe - 1);
        EXPECT_GE(Rotanteil(oben), 200u);
        EXPECT_LE(Gruenanteil(oben) + Blauanteil(oben), 60u);
        EXPECT_LE(Rotanteil(unten) + Gruenanteil(unten) + Blauanteil(unten), 80u);
        for (std::int32_t y = 0; y <= k.hoehe; ++y) EXPECT_EQ(bild(k.breite, y), WeissRGB);
        for (std::int32_t x = 0; x <= k.breite; ++x) EXPECT_EQ(bild(x, k.hoehe), WeissRGB);
    }
    // And the squashed one: 16 x 8 blocks against the reference's 16 x 16.
    {
        // At half the height, a block of 8 rows covers the same part of the scene as 16 rows of
        // the reference. Both give 7 * 4 blocks, so equal indices mean equal places.
        const auto bloecke = Bloecke(Gezeichnet("g/pal8nonsquare.bmp", 127, 32), 16, 8);
        double summe = 0;
        for (std::size_t i = 0; i < bloecke.size(); ++i)
            for (int c = 0; c < 3; ++c) summe += std::fabs(bloecke[i][c] - refBloecke[i][c]) / 3;
        EXPECT_LE(summe / bloecke.size(), 8.0);
    }
}

TEST_F(BilderTest, BmpsuiteFragwuerdigeUndSchlechteDateienSindHarmlos) {
    std::vector<std::string> abgelehnt;
    std::size_t dateien = 0;
    for (const char* ordnername : {"q", "b", "x"}) {
        std::vector<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(Suite(ordnername))) namen.push_back(e.path().string());
        // Directory iteration has no defined order; sorting keeps the sequence of files the same
        // from run to run.
        std::sort(namen.begin(), namen.end());
        for (const std::string& name : namen) {
            SCOPED_TRACE(name);
            ++dateien;
            const auto anfang = std::chrono::steady_clock::now();
            // Loading or refusing are both accepted here, as long as a refusal carries the usual
            // message. An exception of another type is not caught and fails the test.
            try {
                LadeBild(name, 0, 0);
            } catch (const std::runtime_error& f) {
                EXPECT_EQ(std::string(f.what()).find("Das Bild \""), 0u);
                abgelehnt.push_back(std::filesystem::path(name).filename().string());
            }
            EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(5));
        }
    }
    // The fixed count of 63 files guards against an incomplete corpus, with which the loops above
    // would pass while testing little.
    EXPECT_EQ(dateien, 42u + 20u + 1u);
    for (const char* muss : {"reallybig.bmp", "shortfile.bmp", "ba-bm.bmp"})
        EXPECT_NE(std::find(abgelehnt.begin(), abgelehnt.end(), muss), abgelehnt.end()) << muss;
}

}  // namespace

