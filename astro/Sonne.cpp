#include "Sonne.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "Vektor.h"

namespace astro {

using namespace basis;
using namespace geometrie;


namespace {

// The series' own 2*pi, to ten significant digits; it scales the mean arguments.
constexpr long double P2 = 6.283185307L;
// The 2*pi of the final longitude, as the series gives it.
constexpr long double ZweiPiLaenge = 6.283185307179586L;
constexpr long double BogensekundenJeUmlauf = 1296000.0L;

// One planetary term: for it = 0 the argument is i1*M3 + i*Mp; it = 1 or 2 multiplies the
// previous term's cosine and sine by T once more. DL and DB in arcseconds, DR in 1e-6 AU.
struct TTerm {
    std::int8_t i1, i, it;
    long double dlc, dls, drc, drs, dbc, dbs;
};

// The published coefficients, in the order of evaluation (a term with it != 0 needs the one before).
constexpr TTerm TermeVenus[23] = {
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
constexpr TTerm TermeMars[13] = {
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
constexpr TTerm TermeJupiter[12] = {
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
constexpr TTerm TermeSaturn[4] = {
    {  0, -1, 0,    0.00L,     0.32L,      0.01L,   0.00L,  0.00L,  0.00L},
    {  1, -1, 0,   -0.08L,    -0.41L,      0.97L,  -0.18L,  0.00L, -0.01L},
    {  1, -2, 0,    0.04L,     0.10L,     -0.23L,   0.10L,  0.00L,  0.00L},
    {  2, -2, 0,    0.04L,     0.10L,     -0.35L,   0.13L,  0.00L,  0.00L},
};

// A published coefficient (two decimals) in hundredths: a whole number, which the planets' sums
// take exactly and the x87 loads in one simple step (an 80-bit constant only through a slow
// microcoded one). The sums are divided by 100 once, after the last planet.
constexpr long double Hundertstel(long double koeffizient) {
    const long double h = koeffizient * 100.0L;
    return static_cast<long double>(static_cast<std::int64_t>(h < 0.0L ? h - 0.5L : h + 0.5L));
}

// Cosine and sine of the sum of two angles given by their cosines and sines.
inline void Addiere(long double c1, long double s1, long double c2, long double s2,
                    long double& c, long double& s) {
    c = c1 * c2 - s1 * s2;
    s = s1 * c2 + c1 * s2;
}

// Working state of one evaluation: the corrections (during the planets in hundredths), the
// Earth's multiples and those of the planet in hand.
struct TReihe {
    long double T;
    long double DL = 0.0L, DR = 0.0L, DB = 0.0L;
    long double C3[9], S3[9];   // k = -1 ... 7 at index k + 1
    long double C[9], S[9];     // k = -8 ... 0 at index k + 8
    long double U = 0.0L, V = 0.0L;

    long double& c3(int k) { return C3[k + 1]; }
    long double& s3(int k) { return S3[k + 1]; }
    long double& c(int k) { return C[k + 8]; }
    long double& s(int k) { return S[k + 8]; }

    // Multiples -1 ... -n of the planet's mean anomaly Mp, then its terms in order.
    template <const auto& terme>
    void Planet(long double Mp, int n) {
        long double sinMp, cosMp;
        SinusKosinusRasch(Mp, sinMp, cosMp);
        c(-1) = cosMp;
        s(-1) = -sinMp;
        for (int k = -1; k >= -n; --k) Addiere(c(k), s(k), c(-1), s(-1), c(k - 1), s(k - 1));
        Terme<terme>(std::make_index_sequence<std::size(terme)>{});
    }

    template <const auto& terme, std::size_t... Nummer>
    void Terme(std::index_sequence<Nummer...>) {
        (Term<terme, Nummer>(), ...);
    }

    // One term, unrolled with its coefficients known: a product with a coefficient of 0 is left
    // out. That changes no bit: such a product is a zero, and adding a zero leaves every number
    // but -0 as it is. Nothing here is -0: the sums start at +0, and a product kc * U is a zero
    // only when U is exactly 0.
    template <const auto& terme, std::size_t Nummer>
    void Term() {
        constexpr const TTerm& t = terme[Nummer];
        if constexpr (t.it == 0) {
            Addiere(c3(t.i1), s3(t.i1), c(t.i), s(t.i), U, V);
        } else {
            U = U * T;
            V = V * T;
        }
        Beitrag<t.dlc != 0.0L, t.dls != 0.0L>(DL, Hundertstel(t.dlc), Hundertstel(t.dls));
        Beitrag<t.drc != 0.0L, t.drs != 0.0L>(DR, Hundertstel(t.drc), Hundertstel(t.drs));
        Beitrag<t.dbc != 0.0L, t.dbs != 0.0L>(DB, Hundertstel(t.dbc), Hundertstel(t.dbs));
    }

    // summe += kc * U + ks * V, each product only where its coefficient is not 0.
    template <bool MitKc, bool MitKs>
    void Beitrag(long double& summe, long double kc, long double ks) const {
        if constexpr (MitKc && MitKs) {
            summe += kc * U + ks * V;
        } else if constexpr (MitKc) {
            summe += kc * U;
        } else if constexpr (MitKs) {
            summe += ks * V;
        }
    }
};

}  // namespace

void SUN200(long double T, long double& L, long double& B, long double& R) {
    TReihe r;
    r.T = T;

    // Mean arguments in radians, each reduced with a sign-keeping frac.
    const long double M2 = P2 * frac(0.1387306L + 162.5485917L * T);
    const long double M3 = P2 * frac(0.9931266L + 99.9973604L * T);
    const long double M4 = P2 * frac(0.0543250L + 53.1666028L * T);
    const long double M5 = P2 * frac(0.0551750L + 8.4293972L * T);
    const long double M6 = P2 * frac(0.8816500L + 3.3938722L * T);
    const long double D = P2 * frac(0.8274L + 1236.8531L * T);
    const long double A = P2 * frac(0.3749L + 1325.5524L * T);
    const long double UU = P2 * frac(0.2591L + 1342.2278L * T);

    // Multiples of the Earth's mean anomaly by angle addition: one sine and cosine for all.
    r.c3(0) = 1.0L;
    r.s3(0) = 0.0L;
    SinusKosinusRasch(M3, r.s3(1), r.c3(1));
    r.c3(-1) = r.c3(1);
    r.s3(-1) = -r.s3(1);
    for (int k = 2; k <= 7; ++k) Addiere(r.c3(k - 1), r.s3(k - 1), r.c3(1), r.s3(1), r.c3(k), r.s3(k));

    r.c(0) = 1.0L;   // only the Earth's own terms among Venus' use index 0
    r.s(0) = 0.0L;
    r.Planet<TermeVenus>(M2, 5);
    r.Planet<TermeMars>(M4, 7);
    r.Planet<TermeJupiter>(M5, 3);
    r.Planet<TermeSaturn>(M6, 1);
    r.DL = r.DL / 100.0L;
    r.DR = r.DR / 100.0L;
    r.DB = r.DB / 100.0L;

    // The Earth's centre circles the Earth-Moon barycentre. The sums and differences of D with A
    // and with M3 come from the addition theorems, so that two sine-cosine pairs serve all five.
    long double sinD, cosD, sinA, cosA;
    SinusKosinusRasch(D, sinD, cosD);
    SinusKosinusRasch(A, sinA, cosA);
    long double cosDmA, sinDmA, cosDpA, sinDpA, cosDmM3, sinDmM3, cosDpM3, sinDpM3;
    Addiere(cosD, sinD, cosA, -sinA, cosDmA, sinDmA);
    Addiere(cosD, sinD, cosA, sinA, cosDpA, sinDpA);
    Addiere(cosD, sinD, r.c3(-1), r.s3(-1), cosDmM3, sinDmM3);
    Addiere(cosD, sinD, r.c3(1), r.s3(1), cosDpM3, sinDpM3);
    r.DL += 6.45L * sinD - 0.42L * sinDmA + 0.18L * sinDpA + 0.17L * sinDmM3 - 0.06L * sinDpM3;
    r.DR += 30.76L * cosD - 3.06L * cosDmA + 0.85L * cosDpA - 0.58L * cosDpM3 + 0.57L * cosDmM3;
    r.DB += 0.576L * SinusRasch(UU);

    // Long-period perturbations.
    r.DL += 6.40L * SinusRasch(P2 * (0.6983L + 0.0561L * T)) + 1.87L * SinusRasch(P2 * (0.5764L + 0.4174L * T)) +
            0.27L * SinusRasch(P2 * (0.4189L + 0.3306L * T)) + 0.20L * SinusRasch(P2 * (0.3581L + 2.4814L * T));

    L = ZweiPiLaenge * frac(0.7859453L + M3 / P2 + ((6191.2L + 1.1L * T) * T + r.DL) / BogensekundenJeUmlauf);
    R = 1.0001398L - 0.0000007L * T + r.DR * 1e-6L;
    B = GradZuBogen(r.DB / BogensekundenJeGrad);
}

}  // namespace astro
