#include "basis/Zahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <limits>

using namespace basis;


namespace {

TEST(WandleReal, AntwortenDieSichWandeln) {
    struct Fall { const char* antwort; long double wert; };
    // "1.18e4932" lies just below the largest extended value, about 1.19e4932, and "1e-5000" far
    // below the smallest, so both ends of the range are covered.
    const Fall faelle[] = {
        {"52.25", 52.25L},       {"52,25", 52.25L},   {"1e3", 1000.0L},     {"1E3", 1000.0L},
        {" 10", 10.0L},          {"   -0.15", -0.15L}, {"+7", 7.0L},         {"-11.0", -11.0L},
        {"5.", 5.0L},            {".5", 0.5L},        {",5", 0.5L},         {"2.5e-3", 0.0025L},
        {"1e+2", 100.0L},        {"0", 0.0L},         {"1e-5000", 0.0L},    // underflow is zero, in range
        {"1.18e4932", 1.18e4932L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        // No row expects -1, so a conversion that returns true without writing fails the
        // comparison.
        long double wert = -1.0L;
        EXPECT_TRUE(WandleReal(f.antwort, wert));
        EXPECT_EQ(wert, f.wert);   // both sides are the correctly rounded long double
    }
}

TEST(WandleReal, RundetAufDenNaechstenErweitertenWert) {
    // 0.1 is not a double here: the answer must give the long double nearest to 1/10.
    long double wert = 0.0L;
    ASSERT_TRUE(WandleReal("0.1", wert));
    EXPECT_EQ(wert, 0.1L);
    // Fails if the value passes through a double on the way; it needs a long double wider than
    // double.
    EXPECT_NE(wert, static_cast<long double>(0.1));
}

TEST(WandleReal, AbgelehnteAntwortenLassenDenWert) {
    // strtold by itself would take "nan", "inf", "0x10" and "\t1", and would read the front of "12
    // m"; these rows hold the grammar check in place.
    const char* faelle[] = {"",    " ",    "12 m", "10 ",  "nan", "inf",  "-inf", "1e5000", "-1e5000",
                            ".",   "-",    "e5",   "1e",   "1e+", "1.2.3", "1,2,3", "0x10", "$10",
                            "1 0", "--1",  "+-1",  "\t1",  "1e3.5", "abc"};
    for (const char* antwort : faelle) {
        SCOPED_TRACE(antwort);
        long double wert = 42.0L;
        EXPECT_FALSE(WandleReal(antwort, wert));
        EXPECT_EQ(wert, 42.0L);
    }
}

TEST(WandleInteger, AntwortenDieSichWandeln) {
    struct Fall { const char* antwort; std::int32_t wert; };
    // A leading zero does not mean octal: "007" is 7. The sign stands before the prefix, so "-$10"
    // is -(1 * 16 + 0) = -16. Both limits appear in decimal and in hexadecimal.
    const Fall faelle[] = {
        {"2015", 2015},          {" 10", 10},           {"-5", -5},             {"+5", 5},
        {"$1F", 31},             {"x1f", 31},           {"0x1f", 31},           {"0X1F", 31},
        {"X1f", 31},             {"-$10", -16},         {"007", 7},             {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"$7FFFFFFF", 2147483647}, {"-0x80000000", std::numeric_limits<std::int32_t>::min()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        std::int32_t wert = -1;
        EXPECT_TRUE(WandleInteger(f.antwort, wert));
        EXPECT_EQ(wert, f.wert);
    }
}

TEST(WandleInteger, AbgelehnteAntwortenLassenDenWert) {
    // "$80000000" is 2^31 and is refused, not wrapped to a negative number. The twenty nines would
    // overflow even 64 bits, but the scan stops at the tenth digit, where 9999999999 exceeds 2^31.
    const char* faelle[] = {"",     " ",      "7.5",          "7,5",        "12 m",        "10 ", "1e3",
                            "$",    "0x",     "x",            "2147483648", "-2147483649", "$80000000",
                            "$G",   "0x1g",   "99999999999999999999", "--1", "abc",         "1 0"};
    for (const char* antwort : faelle) {
        SCOPED_TRACE(antwort);
        std::int32_t wert = 42;
        EXPECT_FALSE(WandleInteger(antwort, wert));
        EXPECT_EQ(wert, 42);
    }
}

TEST(WandleUhrzeit, WieMenschenUhrzeitenSchreiben) {
    // 13:30, 13.30, 13,30 are one answer, the hh.mm value 13.30; a whole hour is that hour.
    struct Fall { const char* antwort; const char* gleich; };
    // A point is a plain decimal point, so "13.5" equals 13.50, whereas "13:5" is refused below.
    // "24:00" converts because only the form is checked.
    const Fall gute[] = {
        {"13:30", "13.30"}, {"13.30", "13.30"}, {"13,30", "13.30"}, {"13", "13.00"},  {" 9:05", "9.05"},
        {"09:05", "9.05"},  {"0:00", "0"},      {"24:00", "24"},    {"23:59", "23.59"}, {"13.5", "13.50"},
    };
    for (const Fall& f : gute) {
        SCOPED_TRACE(f.antwort);
        // The two start values differ, so the comparison cannot succeed when neither call has
        // written.
        long double wert = -1.0L, soll = -2.0L;
        ASSERT_TRUE(WandleReal(f.gleich, soll));
        EXPECT_TRUE(WandleUhrzeit(f.antwort, wert));
        EXPECT_EQ(wert, soll);   // bit for bit the number with a point
    }
    // "1 3:30" has three characters before the colon, and "-1:30" has two but one is no digit. "13
    // Uhr", "13.30.00" and the empty answer contain no colon, so it is WandleReal that refuses
    // them.
    for (const char* antwort : {"13:5", "13:300", "13:30:00", "113:30", ":30", "13:", "13 Uhr", "13:3a", "1 3:30",
                                "-1:30", "13:30 ", "", "13.30.00"}) {
        SCOPED_TRACE(antwort);
        long double wert = 42.0L;
        EXPECT_FALSE(WandleUhrzeit(antwort, wert));
        EXPECT_EQ(wert, 42.0L);
    }
}

TEST(IstTageszeit, GleichInJederBreiteDerZahl) {
    // Every clock time the help, the README and the parameter table name, and the edges of a day,
    // judged in long double (read by WandleUhrzeit) and in double (read by the C library from the
    // same text with a point): the judgement may not depend on a 64-bit significand, which
    // valgrind, for one, does not compute with.
    struct Fall { const char* antwort; bool tageszeit; };
    const Fall faelle[] = {
        {"13.30", true}, {"13,30", true}, {"13:30", true}, {"13", true},   {"10.00", true}, {"9:00", true},
        {"12.30", true}, {"0.00", true},  {"0", true},     {"23.59", true}, {"24.00", true}, {"6.00", true},
        {"18.00", true}, {"13.5999", true},
        {"13.60", false}, {"13:60", false}, {"24.01", false}, {"25", false}, {"-0.01", false}, {"13.99", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        long double lang = 0.0L;
        ASSERT_TRUE(WandleUhrzeit(f.antwort, lang));
        EXPECT_EQ(IstTageszeit(lang), f.tageszeit);
        std::string punkt = f.antwort;
        for (char& c : punkt)
            if (c == ',' || c == ':') c = '.';
        const double kurz = std::strtod(punkt.c_str(), nullptr);
        EXPECT_EQ(IstTageszeit(kurz), f.tageszeit);
    }
}

}  // namespace
