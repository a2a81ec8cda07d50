#include "astro/Sonne.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "astro/Kalender.h"
#include "basis/Nahe.h"
#include "geometry/Vektor.h"
#include "intern/SonneTerme.h"

using namespace basis;
using namespace geometrie;
using namespace astro;

namespace {

// The Sun at a UT instant, longitude brought into [0, 2 pi).
struct TSonne { long double L, B, R; };
TSonne SonneUm(TDatum datum, long double utStunden) {
    TSonne s;
    SUN200(JulJahrhunderte(JulDatum(datum, StundenZuHhMm(utStunden + 1.0L))), s.L, s.B, s.R);
    return s;
}

// One row of the published coefficients (astro/testdata/sun200-terms.csv, see its README).
struct TZeile {
    std::string planet;
    int nummer;   // of the planet: 0 Venus, 1 Mars, 2 Jupiter, 3 Saturn
    int i1, i, it;
    long double dlc, dls, drc, drs, dbc, dbs;
    std::int64_t hundertstel[6];   // the six coefficients' digits without the point, in column order
};

// The published rows in their order of evaluation; empty (and a failure) when the file cannot be
// read or a row does not have the columns the README gives.
std::vector<TZeile> LiesTerme() {
    std::vector<TZeile> zeilen;
    std::ifstream datei(SUN200_TERME);
    std::string zeile;
    if (!std::getline(datei, zeile) || zeile != "planet,i1,i,it,dlc,dls,drc,drs,dbc,dbs") {
        ADD_FAILURE() << "no header line in " << SUN200_TERME;
        return {};
    }
    const char* const planeten[] = {"Venus", "Mars", "Jupiter", "Saturn"};
    while (std::getline(datei, zeile)) {
        std::istringstream spalten(zeile);
        std::string feld[10];
        int n = 0;
        while (n < 10 && std::getline(spalten, feld[n], ',')) ++n;
        TZeile z;
        z.planet = feld[0];
        z.nummer = -1;
        for (int p = 0; p < 4; ++p)
            if (z.planet == planeten[p]) z.nummer = p;
        bool gut = n == 10 && spalten.peek() == EOF && z.nummer >= 0;
        auto ganz = [&](const std::string& text) {
            char* ende = nullptr;
            const long wert = std::strtol(text.c_str(), &ende, 10);
            gut = gut && !text.empty() && *ende == '\0';
            return static_cast<int>(wert);
        };
        auto reell = [&](const std::string& text) {
            char* ende = nullptr;
            const long double wert = std::strtold(text.c_str(), &ende);
            gut = gut && !text.empty() && *ende == '\0';
            return wert;
        };
        for (int k = 0; k < 6; ++k) {
            // Two decimals each: "-0.22" is -22 hundredths.
            std::string ziffern = feld[4 + k];
            const std::size_t punkt = ziffern.find('.');
            gut = gut && punkt != std::string::npos && ziffern.size() - punkt == 3;
            if (punkt != std::string::npos) ziffern.erase(punkt, 1);
            char* ende = nullptr;
            z.hundertstel[k] = std::strtoll(ziffern.c_str(), &ende, 10);
            gut = gut && *ende == '\0';
        }
        z.i1 = ganz(feld[1]);
        z.i = ganz(feld[2]);
        z.it = ganz(feld[3]);
        z.dlc = reell(feld[4]);
        z.dls = reell(feld[5]);
        z.drc = reell(feld[6]);
        z.drs = reell(feld[7]);
        z.dbc = reell(feld[8]);
        z.dbs = reell(feld[9]);
        if (!gut) {
            ADD_FAILURE() << "unreadable row in " << SUN200_TERME << ": " << zeile;
            return {};
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

const std::vector<TZeile>& VeroeffentlichteTerme() {
    static const std::vector<TZeile> zeilen = LiesTerme();
    return zeilen;
}

// SUN200 in its plain form: the mean arguments, then every published row in turn with U, V the
// cosine and sine of its argument i1 * M3 + i * Mp from the library (it = 1 or 2: the row
// before's U, V times T), summed in arc seconds and 1e-6 AU as published; then the Earth-Moon
// barycentre and the long-period terms and L, B, R as the program forms them. No table sine, no
// angle addition, no hundredths and no skipped products.
TSonne SUN200Schlicht(const std::vector<TZeile>& terme, long double T) {
    constexpr long double P2 = 6.283185307L;
    auto bruch = [](long double x) { return x - std::trunc(x); };
    const long double M2 = P2 * bruch(0.1387306L + 162.5485917L * T);
    const long double M3 = P2 * bruch(0.9931266L + 99.9973604L * T);
    const long double M4 = P2 * bruch(0.0543250L + 53.1666028L * T);
    const long double M5 = P2 * bruch(0.0551750L + 8.4293972L * T);
    const long double M6 = P2 * bruch(0.8816500L + 3.3938722L * T);
    const long double D = P2 * bruch(0.8274L + 1236.8531L * T);
    const long double A = P2 * bruch(0.3749L + 1325.5524L * T);
    const long double UU = P2 * bruch(0.2591L + 1342.2278L * T);
    const long double Mp[4] = {M2, M4, M5, M6};

    long double DL = 0.0L, DR = 0.0L, DB = 0.0L, U = 0.0L, V = 0.0L;
    for (const TZeile& z : terme) {
        if (z.it == 0) {
            const long double argument = z.i1 * M3 + z.i * Mp[z.nummer];
            U = std::cos(argument);
            V = std::sin(argument);
        } else {
            U = U * T;
            V = V * T;
        }
        DL += z.dlc * U + z.dls * V;
        DR += z.drc * U + z.drs * V;
        DB += z.dbc * U + z.dbs * V;
    }

    DL += 6.45L * std::sin(D) - 0.42L * std::sin(D - A) + 0.18L * std::sin(D + A) + 0.17L * std::sin(D - M3) -
          0.06L * std::sin(D + M3);
    DR += 30.76L * std::cos(D) - 3.06L * std::cos(D - A) + 0.85L * std::cos(D + A) - 0.58L * std::cos(D + M3) +
          0.57L * std::cos(D - M3);
    DB += 0.576L * std::sin(UU);
    DL += 6.40L * std::sin(P2 * (0.6983L + 0.0561L * T)) + 1.87L * std::sin(P2 * (0.5764L + 0.4174L * T)) +
          0.27L * std::sin(P2 * (0.4189L + 0.3306L * T)) + 0.20L * std::sin(P2 * (0.3581L + 2.4814L * T));

    TSonne s;
    s.L = 6.283185307179586L * bruch(0.7859453L + M3 / P2 + ((6191.2L + 1.1L * T) * T + DL) / 1296000.0L);
    s.R = 1.0001398L - 0.0000007L * T + DR * 1e-6L;
    s.B = DB / 3600.0L * std::numbers::pi_v<long double> / 180.0L;
    return s;
}

TEST(SUN200, ZuJ2000) {
    long double L, B, R;
    SUN200(0.0L, L, B, R);
    // The geometric longitude of the Sun at J2000.0 is 280.37 deg; the Earth is near perihelion.
    EXPECT_TRUE(Nahe(L, 280.377L * Grad, 0.01L * Grad));
    EXPECT_LT(std::fabs(B), 1.0L * Bogensekunde);
    EXPECT_TRUE(Nahe(R, 0.98333L, 0.0001L));
}

TEST(SUN200, VeroeffentlichterOrtAm13Oktober1992) {
    // Geometric longitude 199 deg 54' 26.18" and distance 0.99760775 AU at 1992 Oct 13.0 TT.
    const TSonne s = SonneUm({13, 10, 1992}, 0.0L);
    EXPECT_TRUE(Nahe(s.L, (199.0L + 54.0L / 60.0L + 26.18L / 3600.0L) * Grad, 5.0L * Bogensekunde));
    EXPECT_TRUE(Nahe(s.R, 0.99760775L, 0.00001L));
}

TEST(SUN200, TagundnachtgleichenUndSonnenwendenVon2024) {
    // Published instants (UT) of apparent longitude 0, 90, 180, 270 deg. The series gives the
    // mean equinox of date and has no aberration and no Delta T: together well under an arcminute.
    struct Fall { const char* was; TDatum datum; long double ut, laenge; };
    const Fall faelle[] = {
        {"March equinox", {20, 3, 2024}, 3.0L + 6.0L / 60.0L, 0.0L},
        {"June solstice", {20, 6, 2024}, 20.0L + 51.0L / 60.0L, 90.0L},
        {"September equinox", {22, 9, 2024}, 12.0L + 44.0L / 60.0L, 180.0L},
        {"December solstice", {21, 12, 2024}, 9.0L + 21.0L / 60.0L, 270.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TSonne s = SonneUm(f.datum, f.ut);
        const long double abstand = std::remainder(s.L - f.laenge * Grad, ZweiPi);
        EXPECT_TRUE(Nahe(abstand, 0.0L, 1.0L * Bogenminute));
    }
}

TEST(SUN200, NegativeLaengeVorDemFruehlingspunktFruehererJahre) {
    // Before 2000 T is negative and the reduction keeps the sign: shortly before the March
    // equinox L is a small negative angle rather than nearly 2 pi; after it L is small and positive.
    const TSonne vorher = SonneUm({20, 3, 1990}, 0.0L);
    const TSonne nachher = SonneUm({22, 3, 1990}, 0.0L);
    EXPECT_TRUE(Nahe(vorher.L, -0.0154L, 0.0002L));
    EXPECT_TRUE(Nahe(nachher.L, 0.0193L, 0.0002L));
}

TEST(SUN200, EinJahrTaeglicherOrte) {
    long double vorher = -1.0L;
    long double kleinstesR = 2.0L, groesstesR = 0.0L;
    for (int tag = 0; tag < 366; ++tag) {
        const long double jd = JulDatum({1, 1, 2015}, 13.00L) + tag;
        long double L, B, R;
        SUN200(JulJahrhunderte(jd), L, B, R);
        if (L < 0.0L) L += ZweiPi;
        // Unwrapped, the longitude grows by about 0.99 deg a day.
        if (vorher >= 0.0L) {
            const long double schritt = std::remainder(L - vorher, ZweiPi);
            EXPECT_GT(schritt, 0.95L * Grad) << tag;
            EXPECT_LT(schritt, 1.03L * Grad) << tag;
        }
        vorher = L;
        EXPECT_LT(std::fabs(B), 1.5L * Bogensekunde);
        kleinstesR = std::min(kleinstesR, R);
        groesstesR = std::max(groesstesR, R);
    }
    // Perihelion 0.98329 AU in early January, aphelion 1.01671 AU in early July.
    EXPECT_TRUE(Nahe(kleinstesR, 0.98329L, 0.0001L));
    EXPECT_TRUE(Nahe(groesstesR, 1.01671L, 0.0001L));
}

TEST(SUN200, TafelnWieVeroeffentlicht) {
    // The tables the series evaluates, row by row against the published ones: per planet as many
    // rows in the same order, the same multiples, each coefficient the long double nearest to the
    // published decimal, and in whole hundredths (as the planets' sums take it) the published
    // digits without the point.
    using astro::intern::TTerm;
    const std::vector<TZeile>& terme = VeroeffentlichteTerme();
    ASSERT_FALSE(terme.empty());
    const std::span<const TTerm> tafeln[] = {astro::intern::TermeVenus, astro::intern::TermeMars,
                                             astro::intern::TermeJupiter, astro::intern::TermeSaturn};
    long double TTerm::*const koeffizienten[] = {&TTerm::dlc, &TTerm::dls, &TTerm::drc,
                                                  &TTerm::drs, &TTerm::dbc, &TTerm::dbs};
    const char* const namen[] = {"Venus", "Mars", "Jupiter", "Saturn"};
    std::size_t zeile = 0;
    for (int planet = 0; planet < 4; ++planet) {
        std::size_t anzahl = 0;
        while (zeile + anzahl < terme.size() && terme[zeile + anzahl].nummer == planet) ++anzahl;
        SCOPED_TRACE(namen[planet]);
        ASSERT_EQ(tafeln[planet].size(), anzahl);
        for (std::size_t n = 0; n < anzahl; ++n, ++zeile) {
            SCOPED_TRACE("row " + std::to_string(n));
            const TTerm& t = tafeln[planet][n];
            const TZeile& z = terme[zeile];
            EXPECT_EQ(t.i1, z.i1);
            EXPECT_EQ(t.i, z.i);
            EXPECT_EQ(t.it, z.it);
            const long double veroeffentlicht[] = {z.dlc, z.dls, z.drc, z.drs, z.dbc, z.dbs};
            for (int k = 0; k < 6; ++k) {
                EXPECT_EQ(t.*koeffizienten[k], veroeffentlicht[k]) << "column " << 4 + k;
                EXPECT_EQ(astro::intern::Hundertstel(t.*koeffizienten[k]), static_cast<long double>(z.hundertstel[k]))
                    << "column " << 4 + k;
            }
        }
    }
    EXPECT_EQ(zeile, terme.size()) << "rows after Saturn's, or planets out of order";
}

TEST(SUN200, GleichDerSchlichtenReiheAusDenVeroeffentlichtenKoeffizienten) {
    // The largest differences over these instants are L 1.4e-18 rad at T = 73.131 (one unit in
    // the last place of the revolution count before frac, 2^-62 * 2 pi), B 2.1e-24 rad at
    // T = -47.882 and R 1.1e-19 AU at T = -67.008 (one unit in the last place of R). They are
    // rounding alone: the table sines, the angle addition and the sums in hundredths differ from
    // the library's sines and the decimal coefficients in the last bits of the sums, which now and
    // then flips the last bit of L or R. SUN200 itself is good to about an arc second (5e-6 rad),
    // and a published coefficient changed by 0.01 moves L or B by up to 5e-8 rad or R by up to
    // 1e-8 AU, ten orders of magnitude beyond the tolerances below.
    constexpr long double TolL = 4.0L * 0x1p-62L * 6.283185307179586L;   // 4 units of a count below 4 revolutions
    constexpr long double TolB = 1e-23L;                                  // 2e-18 arc seconds
    constexpr long double TolR = 4.0L * 0x1p-63L;                         // 4 units in the last place of R
    const std::vector<TZeile>& terme = VeroeffentlichteTerme();
    ASSERT_EQ(terme.size(), 52u);
    // From Julian Date 0 (-4712 January 1, 12 h UT) to 10000 January 1, 0 h UT: a regular grid of
    // 100 000 steps, each instant at a random place in its step.
    constexpr long double JDVon = 0.0L, JDBis = 5373484.5L;
    constexpr int Schritte = 100000;
    std::mt19937_64 zufall(200);
    std::uniform_real_distribution<long double> stelle(0.0L, 1.0L);
    struct TGroesster { long double abstand = -1.0L, T = 0.0L; } dL, dB, dR;
    auto merke = [](TGroesster& g, long double abstand, long double T) {
        if (abstand > g.abstand) g = {abstand, T};
    };
    for (int n = 0; n < Schritte; ++n) {
        const long double jd = JDVon + (n + stelle(zufall)) * ((JDBis - JDVon) / Schritte);
        const long double T = JulJahrhunderte(jd);
        TSonne rasch;
        SUN200(T, rasch.L, rasch.B, rasch.R);
        const TSonne schlicht = SUN200Schlicht(terme, T);
        merke(dL, std::fabs(rasch.L - schlicht.L), T);
        merke(dB, std::fabs(rasch.B - schlicht.B), T);
        merke(dR, std::fabs(rasch.R - schlicht.R), T);
    }
    auto pruefe = [](const char* was, const TGroesster& g, long double tol) {
        std::printf("largest difference in %s: %.3Lg at T = %.6Lf (about the year %.0Lf)\n", was, g.abstand, g.T,
                    2000.0L + 100.0L * g.T);
        EXPECT_LE(g.abstand, tol) << was << " at T = " << static_cast<double>(g.T);
    };
    pruefe("L (rad)", dL, TolL);
    pruefe("B (rad)", dB, TolB);
    pruefe("R (AU)", dR, TolR);
}

}  // namespace

