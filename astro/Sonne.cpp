#include "astro/Sonne.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>

#include "geometry/Vektor.h"
#include "intern/SonneTerme.h"

namespace astro {

using namespace basis;
using namespace geometrie;


namespace {

// The series' own 2*pi, to ten significant digits; it scales the mean arguments.
constexpr long double P2 = 6.283185307L;
// The 2*pi of the final longitude, as the series gives it.
constexpr long double ZweiPiLaenge = 6.283185307179586L;
constexpr long double BogensekundenJeUmlauf = 1296000.0L;

using intern::Hundertstel;
using intern::TermeJupiter;
using intern::TermeMars;
using intern::TermeSaturn;
using intern::TermeVenus;
using intern::TTerm;

// The multiples of the Earth's mean anomaly M3 that the terms use run from -1 to ErdeBis, those of
// a planet's mean anomaly from PlanetVon to 0.
constexpr int ErdeBis = 7;
constexpr int PlanetVon = -8;

// The smallest and the largest multiple (of M3 for &TTerm::i1, of the planet's for &TTerm::i)
// among the terms of the given tables.
template <typename... Tafeln>
constexpr int Kleinstes(std::int8_t TTerm::*feld, const Tafeln&... tafeln) {
    int k = 0;
    for (std::span<const TTerm> terme : {std::span<const TTerm>(tafeln)...})
        for (const TTerm& t : terme) k = std::min(k, int{t.*feld});
    return k;
}
template <typename... Tafeln>
constexpr int Groesstes(std::int8_t TTerm::*feld, const Tafeln&... tafeln) {
    int k = 0;
    for (std::span<const TTerm> terme : {std::span<const TTerm>(tafeln)...})
        for (const TTerm& t : terme) k = std::max(k, int{t.*feld});
    return k;
}
// The hand-set ranges are exactly those of the published terms: a wider one would only cost time,
// a narrower one would read multiples nobody computed.
static_assert(Kleinstes(&TTerm::i1, TermeVenus, TermeMars, TermeJupiter, TermeSaturn) == -1);
static_assert(Groesstes(&TTerm::i1, TermeVenus, TermeMars, TermeJupiter, TermeSaturn) == ErdeBis);
static_assert(Kleinstes(&TTerm::i, TermeVenus, TermeMars, TermeJupiter, TermeSaturn) == PlanetVon);
static_assert(Groesstes(&TTerm::i, TermeVenus, TermeMars, TermeJupiter, TermeSaturn) == 0);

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
    long double C3[ErdeBis + 2], S3[ErdeBis + 2];   // k = -1 ... ErdeBis at index k + 1
    long double C[1 - PlanetVon], S[1 - PlanetVon];   // k = PlanetVon ... 0 at index k - PlanetVon
    long double U = 0.0L, V = 0.0L;

    long double& c3(int k) { return C3[k + 1]; }
    long double& s3(int k) { return S3[k + 1]; }
    long double& c(int k) { return C[k - PlanetVon]; }
    long double& s(int k) { return S[k - PlanetVon]; }

    // Multiples -1 ... -(n + 1) of the planet's mean anomaly Mp, then its terms in order.
    template <const auto& terme, int n>
    void Planet(long double Mp) {
        static_assert(-(n + 1) == Kleinstes(&TTerm::i, terme), "n + 1 is the largest multiple of Mp the terms use");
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
    for (int k = 2; k <= ErdeBis; ++k) Addiere(r.c3(k - 1), r.s3(k - 1), r.c3(1), r.s3(1), r.c3(k), r.s3(k));

    r.c(0) = 1.0L;   // only the Earth's own terms among Venus' use index 0
    r.s(0) = 0.0L;
    r.Planet<TermeVenus, 5>(M2);
    r.Planet<TermeMars, 7>(M4);
    r.Planet<TermeJupiter, 3>(M5);
    r.Planet<TermeSaturn, 1>(M6);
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
