// The statistics of a fit with few observations, against published tables, integrals of the
// distributions worked out here, and a linear least squares problem solved anew without each
// observation.

#include "fit/Statistik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "basis/Nahe.h"
#include "basis/Numerik.h"

using namespace basis;
using namespace einmessen;

namespace {

// Simpson's rule of f over [a, b] with 2 * halbe intervals.
template <typename F> long double Simpson(F f, long double a, long double b, int halbe = 20000) {
    const long double h = (b - a) / (2.0L * halbe);
    long double summe = f(a) + f(b);
    for (int i = 1; i < 2 * halbe; ++i) summe += f(a + i * h) * (i % 2 ? 4.0L : 2.0L);
    return summe * h / 3.0L;
}

// The x where an increasing g(x) reaches ziel, by halving [a, b].
template <typename G> long double Halbiert(G g, long double ziel, long double a, long double b) {
    for (int i = 0; i < 50; ++i) {
        const long double mitte = (a + b) / 2.0L;
        (g(mitte) < ziel ? a : b) = mitte;
    }
    return (a + b) / 2.0L;
}

// Student's t density with nu degrees of freedom.
long double StudentDichte(long double t, long double nu) {
    return std::exp(std::lgamma((nu + 1.0L) / 2.0L) - std::lgamma(nu / 2.0L)) / std::sqrt(nu * Pi) *
           std::pow(1.0L + t * t / nu, -(nu + 1.0L) / 2.0L);
}

TEST(Erweiterungsfaktor, DasQuantilVonStudentsVerteilung) {
    // The share of a normal distribution within one standard deviation of its mean either side,
    // 68.27 %, so half of it above the mean: Phi(1) - 1/2 = 0.3413447460685429.
    const long double haelfte = 0.3413447460685429L;
    const long double p = 0.5L + haelfte;
    // Closed forms: one degree of freedom is Cauchy's distribution, two have F(t) = 1/2 + t / (2
    // sqrt(2 + t^2)).
    EXPECT_TRUE(Nahe(Erweiterungsfaktor(1), std::tan(Pi * (p - 0.5L)), 1e-9L));
    EXPECT_TRUE(Nahe(Erweiterungsfaktor(2), (2.0L * p - 1.0L) / std::sqrt(2.0L * p * (1.0L - p)), 1e-9L));
    // Others by the integral of the density from 0.
    for (const int nu : {3, 5, 10, 30}) {
        SCOPED_TRACE(nu);
        const long double k = Halbiert(
            [&](long double x) { return Simpson([&](long double t) { return StudentDichte(t, nu); }, 0.0L, x, 500); },
            haelfte, 0.5L, 3.0L);
        EXPECT_TRUE(Nahe(Erweiterungsfaktor(static_cast<std::size_t>(nu)), k, 1e-7L));
    }
    // Many degrees of freedom: the normal distribution's one standard deviation.
    EXPECT_TRUE(Nahe(Erweiterungsfaktor(1000000), 1.0L, 1e-5L));
    // The factors fall with the degrees of freedom: 1.84, 1.32, 1.20 ...
    for (std::size_t nu = 1; nu < 40; ++nu) EXPECT_GT(Erweiterungsfaktor(nu), Erweiterungsfaktor(nu + 1));
}

TEST(Auffaelligkeitsschwelle, DasQuantilVonFishersVerteilung) {
    // Published tables of the F distribution at 1 %, two degrees of freedom in the numerator: a
    // single observation tested, anzahl 1.
    struct Fall {
        std::size_t freiheit;
        long double f;   // F(0.99; 2, freiheit)
    };
    const Fall tafel[] = {{1, 4999.5L}, {2, 99.00L}, {5, 13.27L}, {10, 7.56L}, {20, 5.85L}, {60, 4.98L}};
    for (const Fall& f : tafel) {
        SCOPED_TRACE(f.freiheit);
        const long double schwelle = Auffaelligkeitsschwelle(1, f.freiheit);
        EXPECT_TRUE(Nahe(schwelle * schwelle, f.f, 0.005L * f.f));
    }
    // Among anzahl observations each is tested at Fehlalarm / anzahl: the share of F(2, nu)
    // beyond the square of the threshold, from the integral of its density (1 + 2y/nu)^(-nu/2-1)
    // over [0, x], taken in s = ln(1 + 2y/nu), where it is (nu/2) e^(-s nu/2) and smooth.
    struct Satz {
        std::size_t anzahl, freiheit;
    };
    for (const Satz s : {Satz{3, 1}, Satz{3, 3}, Satz{5, 6}, Satz{10, 17}, Satz{30, 56}}) {
        SCOPED_TRACE(std::to_string(s.anzahl) + " " + std::to_string(s.freiheit));
        const long double nu = static_cast<long double>(s.freiheit);
        const long double x = std::pow(Auffaelligkeitsschwelle(s.anzahl, s.freiheit), 2.0L);
        const long double unten = Simpson([&](long double t) { return nu / 2.0L * std::exp(-t * nu / 2.0L); }, 0.0L,
                                          std::log(1.0L + 2.0L * x / nu));
        EXPECT_TRUE(Nahe(1.0L - unten, Fehlalarm / static_cast<long double>(s.anzahl), 1e-6L * Fehlalarm));
    }
    // The count of the test: three observations at least, and one spread left without one.
    const std::size_t mindestens[] = {3, 3, 3, 4, 4, 5};
    for (std::size_t p = 1; p <= 6; ++p) {
        EXPECT_EQ(MindestensFuerPruefung(p), mindestens[p - 1]) << p;
        EXPECT_GE(2 * (MindestensFuerPruefung(p) - 1), p + 1);
    }
}

// A linear least squares problem solved by its normal equations: the values, C = (J^T J)^-1 and
// the residuals of the rows in zeilen (pairs of an observation).
struct TLinear {
    std::vector<long double> x, C, reste;
};

std::vector<long double> Invers(std::vector<long double> a, std::size_t p) {
    std::vector<long double> e(p * p, 0.0L);
    for (std::size_t i = 0; i < p; ++i) e[i * p + i] = 1.0L;
    for (std::size_t i = 0; i < p; ++i) {
        const long double d = a[i * p + i];
        for (std::size_t j = 0; j < p; ++j) a[i * p + j] /= d, e[i * p + j] /= d;
        for (std::size_t k = 0; k < p; ++k) {
            if (k == i) continue;
            const long double f = a[k * p + i];
            for (std::size_t j = 0; j < p; ++j) a[k * p + j] -= f * a[i * p + j], e[k * p + j] -= f * e[i * p + j];
        }
    }
    return e;
}

TLinear Kleinste(const std::vector<long double>& J, const std::vector<long double>& y, std::size_t p,
                 const std::vector<std::size_t>& beobachtungen) {
    std::vector<long double> JtJ(p * p, 0.0L), Jty(p, 0.0L);
    for (const std::size_t b : beobachtungen)
        for (std::size_t r = 2 * b; r < 2 * b + 2; ++r)
            for (std::size_t i = 0; i < p; ++i) {
                Jty[i] += J[r * p + i] * y[r];
                for (std::size_t j = 0; j < p; ++j) JtJ[i * p + j] += J[r * p + i] * J[r * p + j];
            }
    TLinear l;
    l.C = Invers(JtJ, p);
    l.x.assign(p, 0.0L);
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j) l.x[i] += l.C[i * p + j] * Jty[j];
    for (std::size_t r = 0; r < y.size(); ++r) {
        long double f = 0.0L;
        for (std::size_t i = 0; i < p; ++i) f += J[r * p + i] * l.x[i];
        l.reste.push_back(y[r] - f);
    }
    return l;
}

TEST(Auffaellige, WieDieAnpassungOhneSie) {
    // A linear problem of n observations (two rows each) and p unknowns with errors of 0.2 and
    // one observation 3 off: solved anew without it, it lies d from that fit, whose spread s
    // and covariance give the ratio sqrt(d^T V^-1 d / 2) / s with V = 1 + J_k C J_k^T.
    std::mt19937_64 zufall(5);
    std::uniform_real_distribution<double> gleich(-1.0, 1.0);
    std::normal_distribution<double> fehler(0.0, 0.2);
    for (const std::size_t p : {1u, 2u, 4u}) {
        for (const std::size_t n : {5u, 8u, 20u}) {
            SCOPED_TRACE(std::to_string(p) + " unknowns, " + std::to_string(n) + " observations");
            std::vector<long double> J(2 * n * p), y(2 * n);
            for (long double& a : J) a = static_cast<long double>(gleich(zufall));
            for (long double& a : y) a = static_cast<long double>(fehler(zufall));
            const std::size_t falsch = n / 2;
            y[2 * falsch] += 3.0L;
            std::vector<std::size_t> alle;
            for (std::size_t i = 0; i < n; ++i) alle.push_back(i);
            const TLinear voll = Kleinste(J, y, p, alle);
            // The numbers handed over are those of observation 100 + i, in metres from cm.
            std::vector<std::size_t> nummern;
            for (std::size_t i = 0; i < n; ++i) nummern.push_back(100 + i);
            const std::vector<TAuffaellig> a = Auffaellige(J, voll.C, voll.reste, p, nummern, 0.01L);
            ASSERT_EQ(a.size(), 1u);
            EXPECT_EQ(a[0].Nummer, 100 + falsch);
            // Anew without it.
            std::vector<std::size_t> ohne = alle;
            ohne.erase(ohne.begin() + static_cast<std::ptrdiff_t>(falsch));
            const TLinear l = Kleinste(J, y, p, ohne);
            long double summe = 0.0L;
            for (const std::size_t b : ohne) summe += l.reste[2 * b] * l.reste[2 * b] + l.reste[2 * b + 1] * l.reste[2 * b + 1];
            const long double s2 = summe / static_cast<long double>(2 * (n - 1) - p);
            const long double d0 = l.reste[2 * falsch], d1 = l.reste[2 * falsch + 1];
            long double V[2][2];
            for (std::size_t r = 0; r < 2; ++r)
                for (std::size_t c = 0; c < 2; ++c) {
                    V[r][c] = r == c ? 1.0L : 0.0L;
                    for (std::size_t i = 0; i < p; ++i)
                        for (std::size_t j = 0; j < p; ++j)
                            V[r][c] += J[(2 * falsch + r) * p + i] * l.C[i * p + j] * J[(2 * falsch + c) * p + j];
                }
            const long double det = V[0][0] * V[1][1] - V[0][1] * V[1][0];
            const long double q = (d0 * (V[1][1] * d0 - V[0][1] * d1) + d1 * (V[0][0] * d1 - V[1][0] * d0)) / det;
            EXPECT_TRUE(Nahe(a[0].Verhaeltnis, std::sqrt(q / (2.0L * s2)), 1e-12L * a[0].Verhaeltnis));
            EXPECT_TRUE(Nahe(a[0].Abstand, std::hypot(d0, d1) * 0.01L, 1e-14L));
            EXPECT_TRUE(Nahe(a[0].Streuung, std::sqrt(s2 * (V[0][0] + V[1][1])) * 0.01L, 1e-14L));
            EXPECT_EQ(a[0].Schwelle, Auffaelligkeitsschwelle(n, 2 * n - p - 2));
            EXPECT_GT(a[0].Verhaeltnis, a[0].Schwelle);
        }
    }
}

TEST(Auffaellige, MindestensEinMillimeterStreuung) {
    // Residuals of nothing but one observation's 5 mm (in cm: 0.5): the others' spread is none,
    // so it is judged against the least spread, 1 mm for both lengths together. With one unknown
    // that only the first rows see, the observation's own share of the fit is 1/n.
    const std::size_t n = 6, p = 1;
    std::vector<long double> J(2 * n * p, 0.0L), reste(2 * n, 0.0L);
    for (std::size_t i = 0; i < n; ++i) J[2 * i * p] = 1.0L;
    const std::vector<long double> C = {1.0L / static_cast<long double>(n)};
    // A residual pair (0.5 (1 - 1/n), 0.5) of the last, as a fit that took 1/n of it would leave.
    reste[2 * (n - 1)] = 0.5L * (1.0L - 1.0L / n);
    reste[2 * (n - 1) + 1] = 0.5L;
    const std::vector<TAuffaellig> a = Auffaellige(J, C, reste, p, {0, 1, 2, 3, 4, 5}, 0.01L);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Nummer, 5u);
    // d = (0.5, 0.5) cm; the spread of one length at least 0.1 / sqrt(2) cm; V = diag(n/(n-1), 1).
    const long double s2 = 0.01L / 2.0L, v00 = static_cast<long double>(n) / (n - 1);
    EXPECT_TRUE(Nahe(a[0].Abstand, std::hypot(0.5L, 0.5L) * 0.01L, 1e-15L));
    EXPECT_TRUE(Nahe(a[0].Verhaeltnis, std::sqrt((0.25L / v00 + 0.25L) / (2.0L * s2)), 1e-12L));
    EXPECT_TRUE(Nahe(a[0].Streuung, std::sqrt(s2 * (v00 + 1.0L)) * 0.01L, 1e-15L));
    // Too few observations for the test: none is judged.
    EXPECT_TRUE(Auffaellige({1, 0, 1, 0}, {0.5L}, {0.5L, 0.5L, 0.0L, 0.0L}, 1, {0, 1}, 0.01L).empty());
}

}  // namespace
