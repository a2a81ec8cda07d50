/*
 * Checks that Voreinstellung puts the shared parameter state back to its defaults, whatever was
 * there before. The tests work on the same global variables, so each calls Voreinstellung itself
 * and does not depend on the order in which they run.
 */
#include "Parameter.h"

#include <gtest/gtest.h>

#include "Format.h"
#include "Plattform.h"

using namespace basis;
using namespace astro;
using namespace planer;


namespace {

TEST(Voreinstellung, Vorgabeantworten) {
    // These three start with values the call has to change; otherwise the checks below would pass
    // even if it left them alone.
    Bildnummer = 7;
    ErsterLauf = false;
    VoreinstellungFertig = false;
    Voreinstellung();
    EXPECT_TRUE(VoreinstellungFertig);
    EXPECT_TRUE(ErsterLauf);
    EXPECT_EQ(Bildnummer, 0);
    // The text is held by reference, so a row compares the live global variable and not a copy.
    struct Fall { const char* was; const std::string& text; const char* vorgabe; };
    const Fall faelle[] = {
        {"latitude", GeoBreiteText, "52.25"},        {"longitude", GeoLaengeText, "9.75"},
        {"room width", ZimmerBreiteText, "3.08"},    {"room height", ZimmerHoeheText, "2.87"},
        {"room depth", ZimmerTiefeText, "7.0"},      {"deviation", AbweichungText, "-11.0"},
        {"window width", FensterBreiteText, "1.2"},  {"window height", FensterHoeheText, "2.08"},
        {"window left", FensterLinksText, "0.86"},   {"window bottom", FensterUntenText, "0.13"},
        {"centre distance", ZentrumAbstandText, "0.785"},
        {"centre right, window", ZentrumRechtsTextF, "-0.15"}, {"centre height, window", ZentrumHoeheTextF, "0.0"},
        {"centre right, floor", ZentrumRechtsTextB, "0.5"},    {"centre height, floor", ZentrumHoeheTextB, "0.5"},
        {"clock, window", UhrzeitTextF, "13.30"},    {"clock, floor", UhrzeitTextB, "10.00"},
        {"interval", IntervallText, "5"},            {"focal length", BrennweiteText, "30"},
    };
    for (const Fall& f : faelle) {
        // Names the row in a failure message, as the loop's checks share one source line.
        SCOPED_TRACE(f.was);
        EXPECT_EQ(f.text, f.vorgabe);
    }
    EXPECT_EQ(Projektion, 'f');
    EXPECT_EQ(Strahlen, 'j');
    EXPECT_EQ(SonneAntwort, 'n');
}

TEST(Voreinstellung, BeginntHeuteMitRechtsbuendigenTexten) {
    Voreinstellung();
    std::int32_t tag, monat, jahr;
    Heute(tag, monat, jahr);
    EXPECT_EQ(Start.Tag, tag);
    EXPECT_EQ(Start.Monat, monat);
    EXPECT_EQ(Start.Jahr, jahr);
    EXPECT_EQ(TagText, Rechtsbuendig(tag, 2));
    // Two characters even for a one-digit day: the 5th must give " 5".
    EXPECT_EQ(TagText.size(), 2u);
    EXPECT_EQ(JahrText.size(), 4u);
}

TEST(Voreinstellung, BildstammBehaeltEinenNamenOhneEndung) {
    // This test program has no extension, like every Linux program: its whole name is the stem.
    Voreinstellung();
    // This is the test executable's own file name, so renaming the build target means changing it
    // here too.
    EXPECT_EQ(Bildstamm, "planner_core_test");
}

}  // namespace

