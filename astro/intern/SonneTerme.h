#pragma once
// Internal to the solar series: its published coefficients as Sonne.cpp evaluates them, shared
// only with its test, which holds them against the published table row by row.

#include <cstddef>
#include <cstdint>

namespace astro::intern {

// One planetary term: for it = 0 the argument is i1*M3 + i*Mp; it = 1 or 2 multiplies the
// previous term's cosine and sine by T once more. DL and DB in arcseconds, DR in 1e-6 AU.
struct TTerm {
    std::int8_t i1, i, it;
    long double dlc, dls, drc, drs, dbc, dbs;
};

// The published coefficients, in the order of evaluation (a term with it != 0 needs the one before).
inline constexpr TTerm TermeVenus[23] = {
    {  1,  0, 0,   -0.22L,  6892.76L, -16707.37L,  -0.54L,  0.00L,  0.00L},
    {  1,  0, 1,   -0.06L,   -17.35L,     42.04L,  -0.15L,  0.00L,  0.00L},
    {  1,  0, 2,   -0.01L,    -0.05L,      0.13L,  -0.02L,  0.00L,  0.00L},
    {  2,  0, 0,    0.00L,    71.98L,   -139.57L,   0.00L,  0.00L,  0.00L},
    {  2,  0, 1,    0.00L,    -0.36L,      0.70L,   0.00L,  0.00L,  0.00L},
    {  3,  0, 0,    0.00L,     1.04L,     -1.75L,   0.00L,  0.00L,  0.00L},
    {  0, -1, 0,    0.03L,    -0.07L,     -0.16L,  -0.07L,  0.02L, -0.02L},
    {  1, -1, 0,    2.35L,    -4.23L,     -4.75L,  -2.64L,  0.00L,  0.00L},
    {  1, -2, 0,   -0.10L,     0.06L,      0.12L,   0.20L,  0.02L,  0.00L},
    {  2, -1, 0,   -0.06L,    -0.03L,      0.20L,  -0.01L,  0.01L, -0.09L},
    {  2, -2, 0,   -4.70L,     2.90L,      8.28L,  13.42L,  0.01L, -0.01L},
    {  3, -2, 0,    1.80L,    -1.74L,     -1.44L,  -1.57L,  0.04L, -0.06L},
    {  3, -3, 0,   -0.67L,     0.03L,      0.11L,   2.43L,  0.01L,  0.00L},
    {  4, -2, 0,    0.03L,    -0.03L,      0.10L,   0.09L,  0.01L, -0.01L},
    {  4, -3, 0,    1.51L,    -0.40L,     -0.88L,  -3.36L,  0.18L, -0.10L},
    {  4, -4, 0,   -0.19L,    -0.09L,     -0.38L,   0.77L,  0.00L,  0.00L},
    {  5, -3, 0,    0.76L,    -0.68L,      0.30L,   0.37L,  0.01L,  0.00L},
    {  5, -4, 0,   -0.14L,    -0.04L,     -0.11L,   0.43L, -0.03L,  0.00L},
    {  5, -5, 0,   -0.05L,    -0.07L,     -0.31L,   0.21L,  0.00L,  0.00L},
    {  6, -4, 0,    0.15L,    -0.04L,     -0.06L,  -0.21L,  0.01L,  0.00L},
    {  6, -5, 0,   -0.03L,    -0.03L,     -0.09L,   0.09L, -0.01L,  0.00L},
    {  6, -6, 0,    0.00L,    -0.04L,     -0.18L,   0.02L,  0.00L,  0.00L},
    {  7, -5, 0,   -0.12L,    -0.03L,     -0.08L,   0.31L, -0.02L, -0.01L},
};
inline constexpr TTerm TermeMars[13] = {
    {  1, -1, 0,   -0.22L,     0.17L,     -0.21L,  -0.27L,  0.00L,  0.00L},
    {  1, -2, 0,   -1.66L,     0.62L,      0.16L,   0.28L,  0.00L,  0.00L},
    {  2, -2, 0,    1.96L,     0.57L,     -1.32L,   4.55L,  0.00L,  0.01L},
    {  2, -3, 0,    0.40L,     0.15L,     -0.17L,   0.46L,  0.00L,  0.00L},
    {  2, -4, 0,    0.53L,     0.26L,      0.09L,  -0.22L,  0.00L,  0.00L},
    {  3, -3, 0,    0.05L,     0.12L,     -0.35L,   0.15L,  0.00L,  0.00L},
    {  3, -4, 0,   -0.13L,    -0.48L,      1.06L,  -0.29L,  0.01L,  0.00L},
    {  3, -5, 0,   -0.04L,    -0.20L,      0.20L,  -0.04L,  0.00L,  0.00L},
    {  4, -4, 0,    0.00L,    -0.03L,      0.10L,   0.04L,  0.00L,  0.00L},
    {  4, -5, 0,    0.05L,    -0.07L,      0.20L,   0.14L,  0.00L,  0.00L},
    {  4, -6, 0,   -0.10L,     0.11L,     -0.23L,  -0.22L,  0.00L,  0.00L},
    {  5, -7, 0,   -0.05L,     0.00L,      0.01L,  -0.14L,  0.00L,  0.00L},
    {  5, -8, 0,    0.05L,     0.01L,     -0.02L,   0.10L,  0.00L,  0.00L},
};
inline constexpr TTerm TermeJupiter[12] = {
    { -1, -1, 0,    0.01L,     0.07L,      0.18L,  -0.02L,  0.00L, -0.02L},
    {  0, -1, 0,   -0.31L,     2.58L,      0.52L,   0.34L,  0.02L,  0.00L},
    {  1, -1, 0,   -7.21L,    -0.06L,      0.13L, -16.27L,  0.00L, -0.02L},
    {  1, -2, 0,   -0.54L,    -1.52L,      3.09L,  -1.12L,  0.01L, -0.17L},
    {  1, -3, 0,   -0.03L,    -0.21L,      0.38L,  -0.06L,  0.00L, -0.02L},
    {  2, -1, 0,   -0.16L,     0.05L,     -0.18L,  -0.31L,  0.01L,  0.00L},
    {  2, -2, 0,    0.14L,    -2.73L,      9.23L,   0.48L,  0.00L,  0.00L},
    {  2, -3, 0,    0.07L,    -0.55L,      1.83L,   0.25L,  0.01L,  0.00L},
    {  2, -4, 0,    0.02L,    -0.08L,      0.25L,   0.06L,  0.00L,  0.00L},
    {  3, -2, 0,    0.01L,    -0.07L,      0.16L,   0.04L,  0.00L,  0.00L},
    {  3, -3, 0,   -0.16L,    -0.03L,      0.08L,  -0.64L,  0.00L,  0.00L},
    {  3, -4, 0,   -0.04L,    -0.01L,      0.03L,  -0.17L,  0.00L,  0.00L},
};
inline constexpr TTerm TermeSaturn[4] = {
    {  0, -1, 0,    0.00L,     0.32L,      0.01L,   0.00L,  0.00L,  0.00L},
    {  1, -1, 0,   -0.08L,    -0.41L,      0.97L,  -0.18L,  0.00L, -0.01L},
    {  1, -2, 0,    0.04L,     0.10L,     -0.23L,   0.10L,  0.00L,  0.00L},
    {  2, -2, 0,    0.04L,     0.10L,     -0.35L,   0.13L,  0.00L,  0.00L},
};

// A published coefficient (two decimals) in hundredths: a whole number, which the planets' sums
// take exactly and the x87 loads in one simple step (an 80-bit constant only through a slow
// microcoded one). The sums are divided by 100 once, after the last planet. The product lies
// within a few units in the last place of a whole number, on either side and of either sign, and
// is rounded to it; a half, which no two-decimal coefficient comes near, would go away from zero.
constexpr long double Hundertstel(long double koeffizient) {
    const long double h = koeffizient * 100.0L;
    return static_cast<long double>(static_cast<std::int64_t>(h < 0.0L ? h - 0.5L : h + 0.5L));
}

// Every row is one the series publishes: an initializer left out would leave a row of zeros, which
// the compiler adds without a word, and a row with it != 0 must follow the row whose U, V it
// multiplies by T (same i1 and i, it one lower).
template <std::size_t N>
constexpr bool Verkettet(const TTerm (&terme)[N]) {
    for (std::size_t n = 0; n < N; ++n) {
        const TTerm& t = terme[n];
        if (t.i1 == 0 && t.i == 0) return false;
        if (t.it != 0 && (n == 0 || terme[n - 1].i1 != t.i1 || terme[n - 1].i != t.i || terme[n - 1].it != t.it - 1))
            return false;
    }
    return true;
}
static_assert(Verkettet(TermeVenus) && Verkettet(TermeMars) && Verkettet(TermeJupiter) && Verkettet(TermeSaturn));

}  // namespace astro::intern
