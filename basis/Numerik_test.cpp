#include "basis/Numerik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "basis/Nahe.h"

using namespace basis;

namespace {

TEST(Abschneiden, SchneidetZurNullHinAb) {
    const long double faelle[] = {0.0L, 0.5L, -0.5L, 1.0L, 1.5L, 2.5L, -2.5L, 2.9999999L, -2.9999999L,
                                  12345678.75L, -0.0001L, 0x1p62L + 0.5L, -(0x1p62L + 0.5L),
                                  0x1p63L - 1.0L, 0x1p63L, 1e30L, -1e30L, std::nextafter(1.0L, 0.0L)};
    for (long double x : faelle) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Abschneiden(x), std::trunc(x));
        EXPECT_EQ(frac(x), x - std::trunc(x));
    }
    EXPECT_EQ(frac(-1.25L), -0.25L);   // frac keeps the sign
    for (long double x : faelle) EXPECT_EQ(Gerundet(x), std::nearbyint(x)) << x;
    EXPECT_EQ(Gerundet(3.5L), 4.0L);   // halves to even
    EXPECT_EQ(Gerundet(-2.5L), -2.0L);
    EXPECT_TRUE(std::isnan(Abschneiden(std::numeric_limits<long double>::quiet_NaN())));
    EXPECT_EQ(Ganzzahl(Abschneiden(-7.9L)), -7);
}

TEST(Ganzzahl, WieLlrintlUeberallImBereich) {
    // Both sides of 2^62 - 0.5, where the conversion changes its method, and of 2^62, the ends of
    // the int64 range, halves (rounded to even, as the current mode does) and what has no int64
    // value.
    const long double faelle[] = {0.0L, -0.0L, 1.0L, -1.0L, 2.5L, -2.5L, 3.5L, 0.49999L, 1e18L, -1e18L,
                                  0x1p62L - 1.0L, -(0x1p62L - 1.0L), 0x1p62L - 0.75L, 0x1p62L - 0.5L,
                                  -(0x1p62L - 0.5L), 0x1p62L - 0.25L, 0x1p62L, -0x1p62L, 0x1p63L - 1.0L,
                                  -0x1p63L, 0x1p63L, 1e30L, -1e30L,
                                  std::numeric_limits<long double>::infinity(),
                                  std::numeric_limits<long double>::quiet_NaN()};
    for (long double x : faelle) EXPECT_EQ(Ganzzahl(x), llrintl(x)) << x;
    EXPECT_EQ(Ganzzahl(0x1p62L - 1.0L), (std::int64_t{1} << 62) - 1);
    EXPECT_EQ(Ganzzahl(0x1p62L - 0.5L), std::int64_t{1} << 62);   // the half goes to the even 2^62
    EXPECT_EQ(Ganzzahl(-0x1p63L), std::numeric_limits<std::int64_t>::min());
    volatile long double nan = std::numeric_limits<long double>::quiet_NaN();   // not folded at compile time
    EXPECT_EQ(Ganzzahl(nan), std::numeric_limits<std::int64_t>::min());
}

TEST(Rundung, HalbeUndBeinaheHalbeVonHandGerechnet) {
    // Each value worked out by hand: Abschneiden toward zero, Abrunden toward minus infinity,
    // Gerundet and Ganzzahl to the nearest integer with halves to the even one, on both sides of
    // zero, and around 2^62, where Gerundet and Ganzzahl (from 2^62 - 0.5) change their method. A
    // hair (one unit in the last place) from a half goes to the nearer integer.
    constexpr long double G = 0x1p62L;
    auto richtungNull = [](long double x) { return std::nextafter(x, 0.0L); };
    auto vonNullWeg = [](long double x) { return std::nextafter(x, 2.0L * x); };
    struct Fall { const char* was; long double x, abgeschnitten, abgerundet, gerundet; };
    const Fall faelle[] = {
        {"0.5", 0.5L, 0.0L, 0.0L, 0.0L},
        {"-0.5", -0.5L, 0.0L, -1.0L, 0.0L},
        {"1.5", 1.5L, 1.0L, 1.0L, 2.0L},
        {"-1.5", -1.5L, -1.0L, -2.0L, -2.0L},
        {"2.5", 2.5L, 2.0L, 2.0L, 2.0L},
        {"-2.5", -2.5L, -2.0L, -3.0L, -2.0L},
        {"-3.5", -3.5L, -3.0L, -4.0L, -4.0L},
        {"-4.5", -4.5L, -4.0L, -5.0L, -4.0L},
        {"-(1e15 + 0.5)", -1000000000000000.5L, -1e15L, -1000000000000001.0L, -1e15L},
        {"-(1e15 + 1.5)", -1000000000000001.5L, -1000000000000001.0L, -1000000000000002.0L, -1000000000000002.0L},
        {"2^62 - 0.5", G - 0.5L, G - 1.0L, G - 1.0L, G},
        {"-(2^62 - 0.5)", -(G - 0.5L), -(G - 1.0L), -G, -G},
        {"-(2^62 - 1.5)", -(G - 1.5L), -(G - 2.0L), -(G - 1.0L), -(G - 2.0L)},
        {"2^62 + 0.5", G + 0.5L, G, G, G},
        {"-(2^62 + 0.5)", -(G + 0.5L), -G, -(G + 1.0L), -G},
        {"-(2^62 + 1.5)", -(G + 1.5L), -(G + 1.0L), -(G + 2.0L), -(G + 2.0L)},
        {"a hair inside -0.5", richtungNull(-0.5L), 0.0L, -1.0L, 0.0L},
        {"a hair beyond -0.5", vonNullWeg(-0.5L), 0.0L, -1.0L, -1.0L},
        {"a hair inside -1.5", richtungNull(-1.5L), -1.0L, -2.0L, -1.0L},
        {"a hair beyond -2.5", vonNullWeg(-2.5L), -2.0L, -3.0L, -3.0L},
        {"a hair inside -3.5", richtungNull(-3.5L), -3.0L, -4.0L, -3.0L},
        {"a hair beyond -3.5", vonNullWeg(-3.5L), -3.0L, -4.0L, -4.0L},
        {"a hair inside 2.5", richtungNull(2.5L), 2.0L, 2.0L, 2.0L},
        {"a hair beyond 2.5", vonNullWeg(2.5L), 2.0L, 2.0L, 3.0L},
        {"a hair inside -(2^62 - 0.5)", richtungNull(-(G - 0.5L)), -(G - 1.0L), -G, -(G - 1.0L)},
        {"a hair beyond -(2^62 - 0.5)", vonNullWeg(-(G - 0.5L)), -(G - 1.0L), -G, -G},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Abschneiden(f.x), f.abgeschnitten);
        EXPECT_EQ(Abrunden(f.x), f.abgerundet);
        EXPECT_EQ(Gerundet(f.x), f.gerundet);
        EXPECT_EQ(Ganzzahl(f.x), static_cast<std::int64_t>(f.gerundet));
        EXPECT_EQ(Ganzzahl(Abrunden(f.x)), static_cast<std::int64_t>(f.abgerundet));
    }
}

TEST(GradZuBogen, BekannteWinkel) {
    // Reference values to 30 digits (bc -l).
    EXPECT_EQ(GradZuBogen(180.0L), Pi);
    EXPECT_EQ(GradZuBogen(-90.0L), -HalbPi);
    EXPECT_TRUE(Nahe(GradZuBogen(52.25L), 0.911934534167037203942628426534L, Ulp(0.9119L)));
    EXPECT_TRUE(Nahe(BogenZuGrad(1.0L), 57.295779513082320876798154814169L, Ulp(57.3L)));
    EXPECT_EQ(BogenZuGrad(Pi), 180.0L);
    EXPECT_TRUE(Nahe(23.43929111L * Grad, 0.409092804202936390227975261781L, 2 * Ulp(0.409L)));
    EXPECT_TRUE(Nahe(3600.0L * Bogensekunde, Grad, Ulp(Grad)));
}

}  // namespace
