#include "geometry/Vektor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include <quadmath.h>

#include "basis/Nahe.h"

using namespace basis;
using namespace geometrie;


namespace {

TEST(SinusKosinus, StimmtMitDerBibliothekAufDieLetzteStelle) {
    // The library's sincosl reduces with a far more expensive exact method; the two may differ by
    // one unit in the last place of the result's magnitude class.
    auto einUlp = [](long double ist, long double soll) {
        return Nahe(ist, soll, 1.0001L * std::max(Ulp(soll), Ulp(std::ldexp(1.0L, -64))));
    };
    long double x = -200.0L;
    for (int i = 0; i < 200000; ++i, x += 0.002000137L) {
        long double s, c, sSoll, cSoll;
        SinusKosinus(x, s, c);
        sincosl(x, &sSoll, &cSoll);
        ASSERT_TRUE(einUlp(s, sSoll)) << "sin " << x;
        ASSERT_TRUE(einUlp(c, cSoll)) << "cos " << x;
        ASSERT_EQ(Sinus(x), s) << x;
    }
    // Within pi/4 no reduction takes place; multiples of pi/2 and huge angles.
    const long double faelle[] = {0.0L, -0.0L, 0.5L, -0.78L, HalbPi, Pi, -Pi, 3.0L * HalbPi, ZweiPi,
                                  1e4L * Pi, 1e5L, 1e9L, -1e300L};
    for (long double w : faelle) {
        long double s, c, sSoll, cSoll;
        SinusKosinus(w, s, c);
        sincosl(w, &sSoll, &cSoll);
        EXPECT_TRUE(einUlp(s, sSoll)) << w;
        EXPECT_TRUE(einUlp(c, cSoll)) << w;
    }
}

TEST(SinusKosinusRasch, HoechstensZweiEinheitenDerLetztenStelleVomGenauenWert) {
    // The exact values from libquadmath's 113-bit sine and cosine; the unit in the last place is
    // that of the exact value's own binade.
    auto fehler = [](long double ist, __float128 genau) {
        const long double soll = static_cast<long double>(genau);
        if (soll == 0.0L) return ist == 0.0L ? 0.0L : std::numeric_limits<long double>::infinity();
        int exponent;
        std::frexp(soll, &exponent);
        return static_cast<long double>(fabsq(static_cast<__float128>(ist) - genau)) / std::ldexp(1.0L, exponent - 64);
    };
    auto pruefe = [&](long double x) {
        long double s, c;
        SinusKosinusRasch(x, s, c);
        const __float128 xq = x;
        const long double fs = fehler(s, sinq(xq)), fk = fehler(c, cosq(xq));
        ASSERT_LE(fs, 2.0L) << "sin " << x;
        ASSERT_LE(fk, 2.0L) << "cos " << x;
        ASSERT_EQ(SinusRasch(x), s) << x;
    };
    // Angles spread over +-200 with all 64 significand bits in use, then the table points
    // k * pi/32 and the borders half-way between them, where the rest r is largest.
    std::mt19937_64 zufall(13);
    std::uniform_real_distribution<long double> winkel(-200.0L, 200.0L);
    for (int i = 0; i < 200000; ++i) pruefe(winkel(zufall));
    for (int k = -130; k <= 130; ++k) {
        const long double punkt = k * (Pi / 32.0L);
        for (long double x : {punkt, punkt * (1.0L + 0x1p-63L), punkt + Pi / 64.0L, punkt - Pi / 64.0L}) pruefe(x);
    }
    for (long double x : {0.0L, 1e-30L, -1e-5L, 99999.9L, -99999.9L}) pruefe(x);
    // From 1e5 on it is SinusKosinus; what is not a number stays so.
    for (long double x : {1e5L, -3e5L, 1e300L}) {
        long double s, c, sGross, cGross;
        SinusKosinusRasch(x, s, c);
        SinusKosinus(x, sGross, cGross);
        EXPECT_EQ(s, sGross) << x;
        EXPECT_EQ(c, cGross) << x;
        EXPECT_EQ(SinusRasch(x), Sinus(x)) << x;
    }
    long double s, c;
    SinusKosinusRasch(std::numeric_limits<long double>::quiet_NaN(), s, c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}

TEST(SinusStuetzen, MitVierfacherGenauigkeitNeuBerechnet) {
    // Each point regenerated: sin(k * pi/32) in libquadmath's 113 bits, then the long double nearest
    // to it and the remainder. So that the rounding of the argument (pi/32 in 113 bits, times k)
    // stays below the value's last place, every k is first brought to an angle of at most pi/4 by
    // the exact symmetries sin(-a) = -sin a, sin(pi - a) = sin a and sin(pi/2 - a) = cos a.
    // The long double must match bit for bit. The remainder can only match as far as 113 bits
    // carry it: the table's is rounded to 53 bits from the sine to 200 bits, while the quadmath
    // sine, itself good to about a unit in its last place, leaves the remainder only its last
    // 49 bits. So the two may differ by 2 units in the last place of the 113-bit sine, which is
    // 2^-48 of a unit in the last place of the long double.
    // pi to 50 digits, read into 113 bits (the Q literal suffix of M_PIq needs GNU extensions).
    const __float128 schritt = strtoflt128("3.14159265358979323846264338327950288419716939937510", nullptr) / 32;
    long double groessterRest = 0.0L;
    for (int k = 0; k < 64; ++k) {
        SCOPED_TRACE(k);
        int m = k % 32;                       // sin((32 + m) pi/32) = -sin(m pi/32)
        const int vorzeichen = k < 32 ? 1 : -1;
        if (m > 16) m = 32 - m;               // sin(pi - a) = sin a
        const __float128 genau = vorzeichen * (m <= 8 ? sinq(m * schritt) : cosq((16 - m) * schritt));
        const long double wert = static_cast<long double>(genau);
        const __float128 rest = genau - static_cast<__float128>(wert);   // exact: the two agree in 64 bits
        const intern::TStuetze& stuetze = intern::SinusStuetzen[k];
        EXPECT_EQ(stuetze.wert, wert);
        if (genau == 0) {
            EXPECT_EQ(stuetze.rest, 0.0L);
            continue;
        }
        int exponent;
        frexpq(genau, &exponent);
        const long double einheiten =
            static_cast<long double>(fabsq(static_cast<__float128>(stuetze.rest) - rest)) / std::ldexp(1.0L, exponent - 113);
        EXPECT_LE(einheiten, 2.0L) << "remainder " << static_cast<double>(stuetze.rest) << ", regenerated "
                                   << static_cast<double>(rest);
        groessterRest = std::max(groessterRest, einheiten);
    }
    std::printf("largest remainder difference: %.3Lf units in the last place of the 113-bit sine\n", groessterRest);
}

TEST(ArcSin, ExakteZweige) {
    EXPECT_EQ(ArcSin(1.0L), HalbPi);
    EXPECT_EQ(ArcSin(-1.0L), -HalbPi);
    EXPECT_EQ(ArcSin(0.0L), 0.0L);
    EXPECT_EQ(ArcSin(1e-7L), 1e-7L);    // the small-angle bound is inclusive
    EXPECT_EQ(ArcSin(-1e-7L), -1e-7L);
    const long double knappDrueber = std::nextafter(1e-7L, 1.0L);
    EXPECT_EQ(ArcSin(knappDrueber), std::atan(knappDrueber / std::sqrt(1.0L - knappDrueber * knappDrueber)));
}

TEST(ArcSin, BekannteWinkel) {
    struct Fall { const char* was; long double x, winkel; };
    const Fall faelle[] = {
        {"sin 30 deg", 0.5L, Pi / 6.0L},
        {"sin -30 deg", -0.5L, -Pi / 6.0L},
        {"sin 45 deg", std::sqrt(0.5L), Pi / 4.0L},
        {"sin 60 deg", std::sqrt(3.0L) / 2.0L, Pi / 3.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_TRUE(Nahe(ArcSin(f.x), f.winkel, 8 * Ulp(f.winkel)));
    }
}

TEST(ArcSin, UeberEinsDurchRundungBleibtAmZenit) {
    const long double drueber = std::nextafter(1.0L, 2.0L);
    EXPECT_EQ(ArcSin(drueber), HalbPi);
    EXPECT_EQ(ArcSin(-drueber), -HalbPi);
    EXPECT_EQ(ArcSin(-1.5L), -HalbPi);
}

TEST(ArcTan2, QuadrantenAchsenUndNullen) {
    struct Fall { const char* was; long double y, x, winkel; };
    const Fall faelle[] = {
        {"origin", 0.0L, 0.0L, 0.0L},
        {"negative zeros", -0.0L, -0.0L, 0.0L},
        {"negative x axis", 0.0L, -1.0L, Pi},
        {"negative x axis, -0", -0.0L, -1.0L, Pi},
        {"positive x axis", 0.0L, 2.0L, 0.0L},
        {"positive y axis", 1.0L, 0.0L, HalbPi},
        {"negative y axis", -1.0L, 0.0L, -HalbPi},
        {"first diagonal", 1.0L, 1.0L, HalbPi - std::atan(1.0L)},
        {"third diagonal", -1.0L, -1.0L, -(Pi - (HalbPi - std::atan(1.0L)))},
        {"second quadrant", 1.0L, -std::sqrt(3.0L), Pi - std::atan(1.0L / std::sqrt(3.0L))},
        {"fourth quadrant, steep", -2.0L, 1.0L, -(HalbPi - std::atan(0.5L))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(ArcTan2(f.y, f.x), f.winkel);
    }
    EXPECT_TRUE(Nahe(ArcTan2(-1.0L, -1.0L), -0.75L * Pi, 4 * Ulp(Pi)));
    EXPECT_TRUE(Nahe(ArcTan2(1.0L, -std::sqrt(3.0L)), 5.0L * Pi / 6.0L, 4 * Ulp(Pi)));
}

TEST(Vektor, SpeichertSeineLaenge) {
    const TVektor v = Vektor(3.0L, 4.0L, 12.0L);
    EXPECT_EQ(v.Betrag, 13.0L);
    EXPECT_EQ(v.x, 3.0L);
    EXPECT_EQ(v.y, 4.0L);
    EXPECT_EQ(v.z, 12.0L);
}

TEST(Normiere, TeiltDurchDieGespeicherteLaenge) {
    TVektor null = Vektor(0.0L, 0.0L, 0.0L);
    Normiere(null);
    EXPECT_EQ(null.Betrag, 1.0L);
    EXPECT_EQ(null.x, 0.0L);
    EXPECT_EQ(null.y, 0.0L);
    EXPECT_EQ(null.z, 0.0L);

    TVektor falsch{2.0L, 0.0L, 0.0L, 4.0L};   // Betrag 2 although the components have length 4
    Normiere(falsch);
    EXPECT_EQ(falsch.z, 2.0L);
    EXPECT_EQ(falsch.Betrag, 1.0L);

    TVektor negativ{-2.0L, 1.0L, 2.0L, 3.0L};
    Normiere(negativ);
    EXPECT_EQ(negativ.x, 1.0L);
    EXPECT_EQ(negativ.Betrag, 1.0L);
}

TEST(Skaliere, MultipliziertDieGespeicherteLaengeUndHaeltSiePositiv) {
    TVektor v{5.0L, 3.0L, 4.0L, 0.0L};
    Skaliere(v, -2.0L);
    EXPECT_EQ(v.x, -6.0L);
    EXPECT_EQ(v.y, -8.0L);
    EXPECT_EQ(v.z, -0.0L);
    EXPECT_EQ(v.Betrag, 10.0L);

    TVektor falsch{7.0L, 1.0L, 0.0L, 0.0L};   // the stored length is scaled, not recomputed
    Skaliere(falsch, 3.0L);
    EXPECT_EQ(falsch.Betrag, 21.0L);
}

TEST(Summe, ErgebnisDarfEineEingabeUeberschreiben) {
    const TVektor a = Vektor(1.0L, 2.0L, 2.0L);
    TVektor b = Vektor(2.0L, 4.0L, 4.0L);
    const TVektor getrennt = Summe(a, b);
    b = Summe(a, b);
    EXPECT_EQ(b.x, getrennt.x);
    EXPECT_EQ(b.y, getrennt.y);
    EXPECT_EQ(b.z, getrennt.z);
    EXPECT_EQ(b.Betrag, 9.0L);
    const TVektor d = Differenz(b, a);
    EXPECT_EQ(d.x, 2.0L);
    EXPECT_EQ(d.Betrag, 6.0L);
}

TEST(Kreuzprodukt, RechtshaendigMitLaenge) {
    const TVektor z = Kreuzprodukt(Vektor(1.0L, 0.0L, 0.0L), Vektor(0.0L, 1.0L, 0.0L));
    EXPECT_EQ(z.x, 0.0L);
    EXPECT_EQ(z.y, 0.0L);
    EXPECT_EQ(z.z, 1.0L);
    EXPECT_EQ(z.Betrag, 1.0L);
    const TVektor k = Kreuzprodukt(Vektor(2.0L, 3.0L, 4.0L), Vektor(5.0L, 6.0L, 7.0L));
    EXPECT_EQ(k.x, -3.0L);
    EXPECT_EQ(k.y, 6.0L);
    EXPECT_EQ(k.z, -3.0L);
    EXPECT_EQ(k.Betrag, std::sqrt(54.0L));
}

TEST(Skalarprodukt, UebergehtDieGespeicherteLaenge) {
    const TVektor a{1.0L, 1.0L, 2.0L, 3.0L};
    const TVektor b{99.0L, 1.0L, 2.0L, 3.0L};
    EXPECT_EQ(Skalarprodukt(a, Vektor(4.0L, 5.0L, 6.0L)), 32.0L);
    EXPECT_EQ(Skalarprodukt(b, Vektor(4.0L, 5.0L, 6.0L)), 32.0L);
}

TEST(PolarZuKartesisch, NimmtDenRadiusAlsLaenge) {
    const TVektor v = PolarZuKartesisch(TPolar{2.0L, 0.0L, 0.0L});
    EXPECT_EQ(v.x, 2.0L);
    EXPECT_EQ(v.y, 0.0L);
    EXPECT_EQ(v.z, 0.0L);
    EXPECT_EQ(v.Betrag, 2.0L);
    const TVektor w = PolarZuKartesisch(TPolar{2.0L, HalbPi, 0.0L});
    EXPECT_TRUE(Nahe(w.x, 0.0L, 1e-18L));
    EXPECT_EQ(w.y, 2.0L);
    const TVektor n = PolarZuKartesisch(TPolar{3.0L, 1.0L, HalbPi});
    EXPECT_TRUE(Nahe(n.x, 0.0L, 1e-18L));
    EXPECT_EQ(n.z, 3.0L);
    EXPECT_EQ(n.Betrag, 3.0L);
}

TEST(KartesischZuPolar, WinkelBekannterRichtungen) {
    struct Fall { const char* was; TVektor v; long double r, laenge, breite; };
    const Fall faelle[] = {
        {"-x", {1.0L, -1.0L, 0.0L, 0.0L}, 1.0L, Pi, 0.0L},
        {"-y", {1.0L, 0.0L, -1.0L, 0.0L}, 1.0L, -HalbPi + ZweiPi, 0.0L},
        {"x and z", {std::sqrt(2.0L), 1.0L, 0.0L, 1.0L}, std::sqrt(2.0L), 0.0L, std::atan(1.0L)},
        {"stored length wins", {5.0L, 1.0L, 0.0L, 0.0L}, 5.0L, 0.0L, 0.0L},
        {"tiny negative angle rounds to 2 pi", {1.0L, 1.0L, -1e-30L, 0.0L}, 1.0L, ZweiPi, 0.0L},
        {"+z axis", {2.0L, 0.0L, 0.0L, 2.0L}, 2.0L, 0.0L, HalbPi},
        {"-z axis", {2.0L, 0.0L, 0.0L, -2.0L}, 2.0L, 0.0L, -HalbPi},
        {"zero vector", {0.0L, 0.0L, 0.0L, 0.0L}, 0.0L, 0.0L, 0.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TPolar p = KartesischZuPolar(f.v);
        EXPECT_EQ(p.r, f.r);
        EXPECT_EQ(p.Laenge, f.laenge);
        EXPECT_EQ(p.Breite, f.breite);
    }
}

TEST(KartesischZuPolar, KehrtPolarZuKartesischUm) {
    for (long double laenge = 0.0L; laenge < ZweiPi; laenge += 0.37L) {
        for (long double breite = -1.5L; breite < 1.5L; breite += 0.29L) {
            const TPolar p = KartesischZuPolar(PolarZuKartesisch(TPolar{1.7L, laenge, breite}));
            EXPECT_EQ(p.r, 1.7L);
            EXPECT_TRUE(Nahe(p.Laenge, laenge, 1e-17L)) << "laenge " << laenge;
            EXPECT_TRUE(Nahe(p.Breite, breite, 1e-17L)) << "breite " << breite;
        }
    }
}

TEST(Strahl, NormiertJedeLaengeAusserNull) {
    const TStrahl s = Strahl(Vektor(1.0L, 2.0L, 3.0L), Vektor(0.0L, 0.0L, 5.0L));
    EXPECT_TRUE(s.Gueltig);
    EXPECT_EQ(s.Ursprung.y, 2.0L);
    EXPECT_EQ(s.Richtung.z, 1.0L);
    EXPECT_EQ(s.Richtung.Betrag, 1.0L);

    const TStrahl winzig = Strahl(Vektor(0.0L, 0.0L, 0.0L), Vektor(1e-300L, 0.0L, 0.0L));
    EXPECT_TRUE(winzig.Gueltig);
    EXPECT_EQ(winzig.Richtung.x, 1.0L);

    EXPECT_FALSE(Strahl(Vektor(1.0L, 1.0L, 1.0L), Vektor(0.0L, 0.0L, 0.0L)).Gueltig);
}

TEST(StrahlDurch, VomErstenZumZweitenPunkt) {
    const TVektor a = Vektor(1.0L, 1.0L, 1.0L);
    const TStrahl s = StrahlDurch(a, Vektor(1.0L, 1.0L, 3.0L));
    EXPECT_TRUE(s.Gueltig);
    EXPECT_EQ(s.Ursprung.x, 1.0L);
    EXPECT_EQ(s.Ursprung.z, 1.0L);
    EXPECT_EQ(s.Richtung.x, 0.0L);
    EXPECT_EQ(s.Richtung.z, 1.0L);
    EXPECT_FALSE(StrahlDurch(a, a).Gueltig);
}

TEST(GradZeichen, IstDasGradzeichenInLatin1) {
    EXPECT_EQ(static_cast<unsigned char>(GradZeichen), 176);
}

}  // namespace

