#include "Datei.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace basis;

namespace {

namespace fs = std::filesystem;

class GanzeDatei : public ::testing::Test {
protected:
    void SetUp() override {
        char muster[] = "/tmp/analemma-datei-XXXXXX";
        ordner = mkdtemp(muster);
    }
    void TearDown() override { fs::remove_all(ordner); }
    static std::string Lies(const fs::path& p) {
        std::ifstream ein(p, std::ios::binary);
        std::ostringstream s;
        s << ein.rdbuf();
        return s.str();
    }
    std::size_t Eintraege() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()));
    }
    fs::path ordner;
};

TEST_F(GanzeDatei, SchreibtAllesUndErsetztDasAlte) {
    const fs::path ziel = ordner / "tabelle.csv";
    std::ofstream(ziel) << "alt\n";
    TGanzeDatei datei;
    ASSERT_TRUE(datei.Oeffne(ziel));
    std::string gross(200000, 'x');   // more than the buffer
    EXPECT_TRUE(datei.Schreibe("Kopf\n"));
    EXPECT_TRUE(datei.Schreibe(gross));
    // Until it is closed the old file stands as it was.
    EXPECT_EQ(Lies(ziel), "alt\n");
    EXPECT_TRUE(datei.Schliesse());
    EXPECT_EQ(Lies(ziel), "Kopf\n" + gross);
    EXPECT_EQ(Eintraege(), 1u);
}

TEST_F(GanzeDatei, AbgebrochenBleibtDasAlte) {
    const fs::path ziel = ordner / "bild.bmp";
    std::ofstream(ziel) << "alt";
    {
        TGanzeDatei datei;
        ASSERT_TRUE(datei.Oeffne(ziel));
        datei.Schreibe("halb");
    }   // discarded without Schliesse
    EXPECT_EQ(Lies(ziel), "alt");
    EXPECT_EQ(Eintraege(), 1u);
}

TEST_F(GanzeDatei, FehlerNennenIhrenGrund) {
    int fehler = 0;
    EXPECT_FALSE(SchreibeGanzeDatei(ordner / "fehlt" / "x.csv", "inhalt", fehler));
    EXPECT_EQ(fehler, ENOENT);
    EXPECT_EQ(Fehlergrund(fehler), "der Ordner existiert nicht");
    fs::create_directory(ordner / "ordner");
    EXPECT_FALSE(SchreibeGanzeDatei(ordner / "ordner", "inhalt", fehler));
    EXPECT_EQ(Fehlergrund(fehler), "es gibt dort einen Ordner dieses Namens");
    EXPECT_TRUE(fs::is_directory(ordner / "ordner"));
    EXPECT_EQ(Eintraege(), 1u);   // no temporary file left behind
    EXPECT_EQ(Fehlergrund(ENOSPC), "kein Platz mehr auf dem Datentr\xE4ger");
}

TEST_F(GanzeDatei, OhneErsetzenBleibtEinVorhandenesBild) {
    const fs::path ziel = ordner / "analemma01.bmp";
    int fehler = 0;
    EXPECT_TRUE(SchreibeGanzeDatei(ziel, "erstes", fehler, false));
    EXPECT_FALSE(SchreibeGanzeDatei(ziel, "zweites", fehler, false));
    EXPECT_EQ(fehler, EEXIST);
    EXPECT_EQ(Lies(ziel), "erstes");
    EXPECT_EQ(Eintraege(), 1u);
}

}  // namespace
