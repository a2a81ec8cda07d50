// One explanation in every output of the table tool for a series whose days lose their mark:
// the table (on standard error), the template and the calendar (refused, nothing written) and the
// proposals (their first line) give the same days by cause, counted here from the table's own
// columns, and the same proposal, whose options give the days it promises.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "basis/Numerik.h"
#include "table/TestLauf.h"

using namespace tabelle;

namespace {

namespace fs = std::filesystem;

class Erklaerung : public TWerkzeugTest {};

// The room in Munich of a first user's report: axis 37 degrees west of south, a 30 cm wall, a
// balcony 1.2 m deep, floor mode at 9:00, a year of weekly days.
const std::vector<std::string> Muenchen = {"--geo-breite", "48.14", "--geo-laenge", "11.58", "--abweichung", "37",
                                           "--projektion", "b", "--zimmer-breite", "3", "--fenster-links", "0.9",
                                           "--uhrzeit", "9.00", "--start", "1.1.2030", "--intervall", "7",
                                           "--laibung", "0.3", "--vordach-tiefe", "1.2"};

std::vector<std::string> Mit(std::vector<std::string> a, const std::vector<std::string>& mehr) {
    a.insert(a.end(), mehr.begin(), mehr.end());
    return a;
}

// The counts from the table's columns: below the horizon (Hoehe 0 or less), behind the window
// wall (the azimuth more than a quarter turn from the room's axis), the shade it names, a surface,
// beside the pane (the rest).
struct TGezaehlt {
    int tage = 0, horizont = 0, wand = 0, laibung = 0, vordach = 0, markiert = 0, daneben = 0;
};

TGezaehlt Zaehle(const std::string& tabelle, long double abweichung) {
    TGezaehlt g;
    const auto zeilen = Zeilen(tabelle);
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const auto& z = zeilen[i];
        ++g.tage;
        const long double azimut = Zahl(z[3]) * basis::Grad, hoehe = Zahl(z[4]);
        if (!(hoehe > 0.0L))
            ++g.horizont;
        else if (!(std::cos(azimut - abweichung * basis::Grad) > 0.0L))
            ++g.wand;
        else if (z[16] == "Laibung")
            ++g.laibung;
        else if (z[16] == "Vordach")
            ++g.vordach;
        else if (z[12] != "-")
            ++g.markiert;
        else
            ++g.daneben;
    }
    return g;
}

// A text as one line: the paragraphs of --vorschlag are broken for a terminal.
std::string EineZeile(std::string text) {
    for (std::size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', p)) text[p] = ' ';
    return text;
}

TEST_F(Erklaerung, JedeAusgabeGleich) {
    const TLauf tabelle = Lauf(Muenchen);
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler;
    const TGezaehlt g = Zaehle(tabelle.aus, 37.0L);
    EXPECT_EQ(g.tage, 53);   // every 7 days up to the start's date a year later
    EXPECT_EQ(g.markiert, 0);
    EXPECT_EQ(g.horizont + g.vordach + g.daneben, 0);
    EXPECT_EQ(g.wand, 32);
    EXPECT_EQ(g.laibung, 21);
    const std::string ursachen = "Um 09:00 Uhr MEZ bekommt keiner der 53 Messtage seinen Punkt: an " + std::to_string(g.wand) +
                                 " steht die Sonne hinter der Fensterwand, an " + std::to_string(g.laibung) +
                                 " liegt die Marke im Schatten der Laibung.";
    // The table: on standard error, after it.
    const std::string hinweis = "analemma-tabelle: Hinweis: " + ursachen + " Vorschlag: ";
    ASSERT_EQ(tabelle.fehler.rfind(hinweis, 0), 0u) << tabelle.fehler;
    const std::string vorschlag = tabelle.fehler.substr(hinweis.size() - std::string("Vorschlag: ").size());
    // The template and the calendar: refused alike, with the same explanation; nothing written.
    for (const auto& [option, datei, was] : {std::tuple{"--vorlage", "v.pdf", "Die Vorlage bliebe leer"},
                                             std::tuple{"--kalender", "k.ics", "Der Kalender bliebe leer"}}) {
        SCOPED_TRACE(option);
        const TLauf lauf = Lauf(Mit(Muenchen, {option, datei}));
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_EQ(lauf.fehler, "analemma-tabelle: " + std::string(was) + "; es wird nichts geschrieben. " + ursachen + " " + vorschlag);
        EXPECT_FALSE(fs::exists(ordner / datei));
    }
    // The proposals: the first line says how the clock time given fares.
    const TLauf vorschlaege = Lauf(Mit(Muenchen, {"--vorschlag"}));
    ASSERT_EQ(vorschlaege.status, 0) << vorschlaege.fehler;
    EXPECT_EQ(EineZeile(vorschlaege.aus).rfind("So, wie gegeben: " + ursachen + " Vorschl\xC3\xA4ge (Bodenmodus)", 0), 0u)
        << vorschlaege.aus;
    // The proposal's options give the days it promises: "damit 53 von 53 Messtagen ... (--uhrzeit ...)".
    const std::size_t klammer = vorschlag.rfind(" (--uhrzeit ");
    ASSERT_NE(klammer, std::string::npos) << vorschlag;
    std::istringstream optionen(vorschlag.substr(klammer + 2, vorschlag.size() - klammer - 5));
    std::vector<std::string> mit = Muenchen;
    for (std::string wort; optionen >> wort;) mit.push_back(wort);
    const TLauf besser = Lauf(mit);
    ASSERT_EQ(besser.status, 0) << besser.fehler;
    const TGezaehlt h = Zaehle(besser.aus, 37.0L);
    EXPECT_NE(vorschlag.find("; damit " + std::to_string(h.markiert) + " von 53 Messtagen mit Lichtfleck"), std::string::npos)
        << vorschlag;
    EXPECT_GT(h.markiert, 40);
    // With the proposal, the days that still lose their mark are named, with no proposal (none does
    // better) or one that does.
    if (h.markiert == 53) EXPECT_EQ(besser.fehler, "");
}

TEST_F(Erklaerung, EinTeilDerTageOhnePunkt) {
    // The default room with a reveal 40 cm deep: on some days of the year the reveal shades the
    // point. The table names them by cause, and a proposal that gives more days their point (a
    // smaller figure, further from the reveal's edges); the template is written.
    const std::vector<std::string> laibung = {"--start", "1.1.2027", "--laibung", "0.4"};
    const TLauf lauf = Lauf(laibung);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const TGezaehlt g = Zaehle(lauf.aus, -11.0L);
    ASSERT_GT(g.laibung, 0);
    ASSERT_GT(g.markiert, 0);
    const int verloren = g.tage - g.markiert;
    std::string erwartet = "analemma-tabelle: Hinweis: Um 13:30 Uhr MEZ bekomm" + std::string(verloren == 1 ? "t einer" : "en " + std::to_string(verloren)) +
                           " der " + std::to_string(g.tage) + " Messtage keinen Punkt: an ";
    EXPECT_EQ(lauf.fehler.rfind(erwartet, 0), 0u) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find(" liegt der Punkt im Schatten der Laibung"), std::string::npos) << lauf.fehler;
    const std::size_t klammer = lauf.fehler.rfind(" (--uhrzeit ");
    ASSERT_NE(klammer, std::string::npos) << lauf.fehler;
    std::istringstream optionen(lauf.fehler.substr(klammer + 2, lauf.fehler.size() - klammer - 5));
    std::vector<std::string> mit = laibung;
    for (std::string wort; optionen >> wort;) mit.push_back(wort);
    const TLauf besser = Lauf(mit);
    ASSERT_EQ(besser.status, 0) << besser.fehler;
    EXPECT_GT(Zaehle(besser.aus, -11.0L).markiert, g.markiert);
    const TLauf vorlage = Lauf(Mit(laibung, {"--vorlage", "v.pdf"}));
    EXPECT_EQ(vorlage.status, 0) << vorlage.fehler;
    EXPECT_TRUE(fs::exists(ordner / "v.pdf"));
}

}  // namespace
