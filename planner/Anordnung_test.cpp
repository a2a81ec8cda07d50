/*
 * Checks which answers are taken, which are refused, and that a refusal leaves the stored value
 * alone. The tests work on the program's global parameter set, so they first set the values they
 * depend on, by StandardAnordnung(), NimmProjektion() or a direct assignment. Within a test the
 * order of calls matters, because an accepted value becomes the limit for later ones.
 */
#include "Anordnung.h"

#include <gtest/gtest.h>

#include "Kalender.h"
#include "Nahe.h"
#include "Parameter.h"
#include "Testhilfen.h"

using namespace basis;
using namespace astro;
using namespace planer;

namespace {

TEST(NimmDatum, NurTageDesKalenders) {
    struct Fall { const char* was; TDatum datum; bool gibt; };
    const Fall faelle[] = {
        {"leap day 2024", {29, 2, 2024}, true},      {"no leap day 2023", {29, 2, 2023}, false},
        {"no leap day 1900", {29, 2, 1900}, false},  {"leap day 2000", {29, 2, 2000}, true},
        {"Julian leap day 1500", {29, 2, 1500}, true}, {"31 April", {31, 4, 2027}, false},
        {"31 February", {31, 2, 2027}, false},       {"day 0", {0, 1, 2027}, false},
        {"month 13", {1, 13, 2027}, false},          {"last Julian day", {4, 10, 1582}, true},
        {"first Gregorian day", {15, 10, 1582}, true}, {"dropped by the reform", {5, 10, 1582}, false},
        {"dropped by the reform, last", {14, 10, 1582}, false},
        {"first year", {1, 1, -4712}, true},         {"year -4713", {31, 12, -4713}, false},
        {"last day", {31, 12, 9999}, true},          {"year 10000", {1, 1, 10000}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Start is global and would keep the date accepted in the previous round; resetting it
        // gives the check for refused dates a known day 1.
        Start = {1, 1, 2000};
        const std::string grund = NimmDatum(f.datum);
        EXPECT_EQ(grund.empty(), f.gibt) << grund;
        EXPECT_EQ(Start.Tag, f.gibt ? f.datum.Tag : 1);   // unchanged when refused
    }
}

TEST(NimmWert, UhrzeitMitWenigerAls60Minuten) {
    struct Fall { long double uhrzeit; bool gilt; };
    // 12.599 means 59.9 minutes and is still accepted, while 12.60 means 60 and is not.
    const Fall faelle[] = {{0.0L, true},    {24.0L, true},   {23.59L, true}, {12.599L, true},
                           {12.60L, false}, {12.75L, false}, {24.01L, false}, {-0.01L, false}};
    for (const Fall& f : faelle) EXPECT_EQ(NimmWert(TWert::Uhrzeit, f.uhrzeit).empty(), f.gilt) << f.uhrzeit;
}

TEST(NimmWert, FensterPasstInSeineWand) {
    StandardAnordnung(true);   // wall 3.08 m wide, 2.87 m high
    EXPECT_NE(NimmWert(TWert::FensterBreite, 3.1L), "");
    // This width has to be stored before the FensterLinks checks, which add it to the distance.
    EXPECT_EQ(NimmWert(TWert::FensterBreite, 1.2L), "");
    EXPECT_EQ(NimmWert(TWert::FensterLinks, 1.88L), "");   // 1.88 + 1.2 = 3.08 exactly fits
    EXPECT_NE(NimmWert(TWert::FensterLinks, 1.9L), "");
    EXPECT_NE(NimmWert(TWert::FensterLinks, -0.1L), "");
    EXPECT_EQ(NimmWert(TWert::FensterHoehe, 2.08L), "");
    EXPECT_NE(NimmWert(TWert::FensterUnten, 0.8L), "");    // 0.8 + 2.08 > 2.87
    EXPECT_EQ(FensterLinks, 1.88L);                       // the refused values changed nothing
}

TEST(NimmWert, BodenmodusMarkeAufDerScheibe) {
    StandardAnordnung(false);
    ASSERT_TRUE(NimmProjektion('b'));
    // 1.2 is exactly the pane's width, so this tests that the upper bound is excluded; 0.0 below
    // does the same for the lower one.
    const std::string grund = NimmWert(TWert::ZentrumRechts, 1.2L);
    EXPECT_EQ(grund, "Der Wert muss gr\xF6\xDF" "er als 0 und kleiner als die Fensterbreite 1,2 m sein.");
    EXPECT_NE(NimmWert(TWert::ZentrumRechts, 0.0L), "");
    EXPECT_EQ(NimmWert(TWert::ZentrumRechts, 0.6L), "");
    EXPECT_NE(NimmWert(TWert::ZentrumHoehe, 0.0L), "");
    EXPECT_EQ(NimmWert(TWert::ZentrumHoehe, 2.5L), "");    // above the pane: odd, but meaningful
    // Window mode takes any centre in the room and beyond, within the room's scale.
    ASSERT_TRUE(NimmProjektion('f'));
    // Floor mode would refuse this, since -0.15 is not above 0; the same question is judged
    // differently after the change of mode.
    EXPECT_EQ(NimmWert(TWert::ZentrumRechts, -0.15L), "");
    EXPECT_NE(NimmWert(TWert::ZentrumAbstand, 5000.0L), "");
}

TEST(NimmWert, WinkelInGradWerdenBogen) {
    EXPECT_EQ(NimmWert(TWert::GeoBreite, 52.25L), "");
    EXPECT_TRUE(Nahe(GeoBreite, 0.911934534167037203942628426534L, Ulp(0.91L)));
    // The sine gets twice the tolerance of the angle, as it is computed from the angle already
    // rounded.
    EXPECT_TRUE(Nahe(SinGeoBreite, 0.790689573743843360629348939963L, 2 * Ulp(0.79L)));   // bc -l
    EXPECT_EQ(NimmWert(TWert::GeoBreite, -90.0L), "");
    EXPECT_NE(NimmWert(TWert::GeoBreite, 90.5L), "");
    // Still the -90 degrees accepted before, so the refused 90.5 stored nothing.
    EXPECT_EQ(GeoBreite, -HalbPi);
    EXPECT_EQ(NimmWert(TWert::Abweichung, -11.0L), "");
    // Exact equality holds because both sides come from the same conversion of the same number.
    EXPECT_EQ(Abweichung, GradZuBogen(-11.0L));
}

TEST(ImKalender, VonMinus4712Bis9999) {
    EXPECT_TRUE(ImKalender(JulDatum({1, 1, -4712}, 0.00L)));
    EXPECT_FALSE(ImKalender(JulDatum({31, 12, -4713}, 23.59L)));
    // 24.00 CET is 23 h UT, one hour before the excluded end; the time refused below is that end
    // itself.
    EXPECT_TRUE(ImKalender(JulDatum({31, 12, 9999}, 24.00L)));
    EXPECT_FALSE(ImKalender(JulDatum({1, 1, 10000}, 1.00L)));   // 0 h UT of 10000 January 1
}

}  // namespace
