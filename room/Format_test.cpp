#include "room/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

using namespace raum;

namespace {

TEST(Dezimal, RundetHalbeZurGeradenStelle) {
    // Expected strings worked out by hand; the ties are exact binary fractions, so the scaled
    // value lies exactly on the half and only the rounding rule decides.
    struct Fall { const char* was; long double wert; int stellen; const char* text; };
    const Fall faelle[] = {
        {"tie down to even", 0.125L, 2, "0,12"},
        {"tie up to even", 0.375L, 2, "0,38"},
        {"negative tie", -0.125L, 2, "-0,12"},
        {"tie at the unit", 2.5L, 0, "2"},
        {"tie at the unit, odd", 3.5L, 0, "4"},
        {"tie of tenths", 0.25L, 1, "0,2"},
        {"tie of thousandths", 1.0625L, 3, "1,062"},
        {"plain rounding", 12.3456L, 3, "12,346"},
        {"tie of ten-thousandths", 0.78125L, 4, "0,7812"},
        {"four decimals", -3.14159L, 4, "-3,1416"},
        {"leading zeros of the fraction", 0.004L, 3, "0,004"},
        {"negative zero", -0.0L, 1, "0,0"},
        {"rounds to negative zero", -0.04L, 1, "0,0"},
        {"small negative", -0.06L, 1, "-0,1"},
        {"whole number", 7.0L, 2, "7,00"},
        {"large value", 123456789012.25L, 1, "123456789012,2"},
        {"beyond 1e18", 1e20L, 1, "100000000000000000000,0"},
        {"beyond -1e18", -2e19L, 0, "-20000000000000000000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Dezimal(f.wert, f.stellen), f.text);
    }
}

TEST(DezimalKnapp, OhneNullenAmEnde) {
    struct Fall { long double wert; int stellen; const char* text; };
    const Fall faelle[] = {
        {0.5L, 3, "0,5"}, {0.785L, 3, "0,785"}, {7.0L, 3, "7,0"}, {-11.0L, 3, "-11,0"},
        {52.25L, 3, "52,25"}, {0.0004L, 3, "0,0"}, {1.2L, 0, "1"}, {10.1L, 1, "10,1"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(DezimalKnapp(f.wert, f.stellen), f.text) << f.text;
    // Zahltext: up to four decimals, no trailing zeros at all.
    EXPECT_EQ(Zahltext(1.2L), "1,2");
    EXPECT_EQ(Zahltext(-11.0L), "-11");
    EXPECT_EQ(Zahltext(52.5201L), "52,5201");
    EXPECT_EQ(Zahltext(0.00004L), "0");
}

TEST(Datumstext, TagMonatJahrMitNullen) {
    struct Fall { astro::TDatum datum; const char* text; };
    const Fall faelle[] = {
        {{5, 3, 2015}, "05.03.2015"}, {{31, 12, 2026}, "31.12.2026"}, {{1, 1, 800}, "01.01.0800"},
        {{1, 1, 0}, "01.01.0000"},    {{15, 6, -44}, "15.06.-44"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Datumstext(f.datum), f.text);
}

TEST(Uhrzeittext, AufDieMinuteGerundet) {
    struct Fall { long double uhrzeit; const char* text; };
    const Fall faelle[] = {
        {13.30L, "13:30"}, {13.2999999L, "13:30"}, {0.05L, "00:05"}, {9.0L, "09:00"}, {23.59L, "23:59"},
        {7.303L, "07:30"}, {7.306L, "07:31"},   // a third decimal is tenths of a minute
    };
    for (const Fall& f : faelle) EXPECT_EQ(Uhrzeittext(f.uhrzeit), f.text) << f.text;
}

TEST(Ortsuhrtext, DieUhrEinerZoneNebenDerMez) {
    // The clocks worked out by hand from the lead of each zone on UT.
    struct Fall { const char* was; long double uhrzeit; std::int32_t versatz; const char* text; };
    const Fall faelle[] = {
        {"CET itself", 13.30L, 3600, "13:30"},
        {"CET, a hair below the minute", 13.2999999L, 3600, "13:30"},
        {"Central European summer time", 13.30L, 7200, "14:30"},
        {"South Africa, all year", 11.00L, 7200, "12:00"},
        {"New York in winter", 13.30L, -18000, "07:30"},
        {"India, half an hour", 13.30L, 19800, "18:00"},
        {"Nepal, three quarters", 13.30L, 20700, "18:15"},
        {"Berlin's mean time, 0:53:28", 13.30L, 3208, "13:23"},
        {"summer time past midnight", 23.30L, 7200, "00:30 (+1 Tag)"},
        {"summer time at midnight", 23.00L, 7200, "00:00 (+1 Tag)"},
        {"a minute before midnight", 22.59L, 7200, "23:59"},
        {"London before midnight CET", 0.30L, 0, "23:30 (-1 Tag)"},
        {"Los Angeles in summer", 6.00L, -25200, "22:00 (-1 Tag)"},
        {"Kiritimati, 14 hours ahead", 13.30L, 50400, "02:30 (+1 Tag)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Ortsuhrtext(f.uhrzeit, f.versatz), f.text);
    }
}

TEST(DezimalSchreiben, SchreibtOhneAbschlussHinterEinander) {
    // The writers place the same texts one after the other and return where each ended; the
    // widest values stay within the lengths the header gives.
    char text[256];
    char* p = ZahlSchreiben(text, -42);
    *p++ = ';';
    p = DatumstextSchreiben(p, {5, 3, 15});
    *p++ = ';';
    p = UhrzeittextSchreiben(p, 9.05L);
    *p++ = ';';
    p = DezimalSchreiben(p, -0.004L, 3);
    *p++ = ';';
    p = DezimalSchreiben(p, 1234.5L, 0);
    EXPECT_EQ(std::string(text, p), "-42;05.03.0015;09:05;-0,004;1234");
    EXPECT_EQ(DatumstextSchreiben(text, {-2147483647 - 1, -2147483647 - 1, -2147483647 - 1}) - text, DatumstextLaenge - 1);
    EXPECT_EQ(ZahlSchreiben(text, -2147483647 - 1) - text, ZahlLaenge);
    EXPECT_LE(UhrzeittextSchreiben(text, -1e30L) - text, UhrzeittextLaenge);
    EXPECT_EQ(DezimalSchreiben(text, -1e300L, 3) - text, DezimalLaenge);   // cut after 95 characters
    EXPECT_EQ(std::string(text, 5), "-1000");
}

TEST(DezimalSchreiben, WieDieSchlichteForm) {
    // The writer builds its digits in a buffer, unrolled for each number of decimals. The plain
    // form: the value scaled by 10^stellen, rounded to nearest with halves to even by the
    // library (std::nearbyint in the default rounding mode), written by printf as an integer,
    // and the comma put in. Values around every kind of tie, of both signs, from 1e-6 to 1e17.
    const auto schlicht = [](long double wert, int stellen) {
        long double faktor = 1.0L;
        for (int i = 0; i < stellen; ++i) faktor *= 10.0L;
        const long long ganz = static_cast<long long>(std::nearbyint(wert * faktor));
        std::string text = std::to_string(ganz < 0 ? -ganz : ganz);
        if (text.size() < static_cast<std::size_t>(stellen) + 1) text.insert(0, static_cast<std::size_t>(stellen) + 1 - text.size(), '0');
        if (stellen > 0) text.insert(text.size() - static_cast<std::size_t>(stellen), ",");
        return (ganz < 0 ? "-" : "") + text;
    };
    std::uint64_t zustand = 0x9E3779B97F4A7C15u;
    const auto zufall = [&zustand] {   // xorshift64*: the same values in every run
        zustand ^= zustand >> 12;
        zustand ^= zustand << 25;
        zustand ^= zustand >> 27;
        return zustand * 0x2545F4914F6CDD1Du;
    };
    int geprueft = 0;
    for (int stellen = 0; stellen <= 4; ++stellen) {
        long double faktor = 1.0L;
        for (int i = 0; i < stellen; ++i) faktor *= 10.0L;
        for (int i = 0; i < 20000; ++i) {
            const int stelle = static_cast<int>(zufall() % 24) - 6;   // magnitude 1e-6 ... 1e17
            const long double mantisse = static_cast<long double>(zufall() % 1000000007u) / 1000000007.0L;
            long double wert = mantisse * std::pow(10.0L, static_cast<long double>(stelle));
            // Every fourth value an exact tie of its last decimal: (n + 0.5) / 10^stellen with a
            // small n, so that the scaled value is exactly representable.
            if (i % 4 == 0) wert = (static_cast<long double>(zufall() % 100000u) + 0.5L) / faktor;
            if (zufall() % 2 == 0) wert = -wert;
            if (std::fabs(wert * faktor) >= 1e18L) continue;
            SCOPED_TRACE(testing::Message() << static_cast<double>(wert) << " with " << stellen);
            const std::string soll = schlicht(wert, stellen);
            // A value that rounds to zero is written without its sign.
            const std::string ohneMinus = soll.find_first_not_of("-0,") == std::string::npos && soll[0] == '-' ? soll.substr(1) : soll;
            ASSERT_EQ(Dezimal(wert, stellen), ohneMinus);
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 90000);
}

TEST(Achsentext, HimmelsrichtungenInWorten) {
    struct Fall { long double abweichung; const char* text; };
    const Fall faelle[] = {
        {0.0L, "genau nach S\xFC" "den"},            {-11.0L, "11\xB0 \xF6stlich von S\xFC" "den"},
        {37.0L, "37\xB0 westlich von S\xFC" "den"},   {90.0L, "genau nach Westen"},
        {-90.0L, "genau nach Osten"},                {180.0L, "genau nach Norden"},
        {-180.0L, "genau nach Norden"},              {150.0L, "30\xB0 westlich von Norden"},
        {-100.5L, "79,5\xB0 \xF6stlich von Norden"},  {89.9L, "89,9\xB0 westlich von S\xFC" "den"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Achsentext(f.abweichung), f.text) << static_cast<double>(f.abweichung);
    EXPECT_EQ(Seitentext(-0.15L), "0,15 m nach links");
    EXPECT_EQ(Seitentext(0.6L), "0,6 m nach rechts");
    EXPECT_EQ(Seitentext(0.0L), "0 m nach rechts");
}

TEST(Rechtsbuendig, MitLeerzeichenAufgefuellt) {
    EXPECT_EQ(Rechtsbuendig(7, 2), " 7");
    EXPECT_EQ(Rechtsbuendig(12, 2), "12");
    EXPECT_EQ(Rechtsbuendig(5, 4), "   5");
    EXPECT_EQ(Rechtsbuendig(2015, 4), "2015");
    EXPECT_EQ(Rechtsbuendig(12345, 4), "12345");
    EXPECT_EQ(Zweistellig(5), "05");
    EXPECT_EQ(Zweistellig(-3), "-3");
    EXPECT_EQ(Zweistellig(123), "123");
}

}  // namespace
