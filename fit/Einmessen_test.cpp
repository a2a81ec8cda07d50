// The fit of the room to measured spots, against spots made by a model of its own (Testflecke.h).

#include "fit/Einmessen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "basis/Nahe.h"
#include "basis/Numerik.h"
#include "fit/Testflecke.h"
#include "room/Format.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace raum;
using namespace einmessen;

namespace {

// The arrangement a person gives for the room: the default room with the room's site, centre
// or mark and clock time, and the bearing and height as they believe them.
TAnordnung Gegeben(const TZimmer& z, long double abweichung, long double hoehe, TDatum start) {
    TAnordnung a = z.spiegel ? Spiegelzimmer(start) : Vorgabezimmer(z.fenster, start);
    a.GeoBreite = z.breite * Grad;
    a.GeoLaenge = z.laenge * Grad;
    a.Abweichung = abweichung * Grad;
    a.FensterUnten = z.fu;
    a.ZentrumAbstand = z.fenster || z.spiegel ? z.za : 0.0L;
    a.ZentrumRechts = z.zr;
    a.ZentrumHoehe = hoehe;
    const long double stunden = std::trunc(z.uhrzeit);
    a.Uhrzeit = stunden + (z.uhrzeit - stunden) * 0.6L;
    return a;
}

const TZimmer Zimmer[] = {
    {"window, Hannover, December", true, 52.25L, 9.75L, -14.3L, 0.785L, -0.15L, 1.20L, 0.13L, 13.5L},
    {"window, Munich, March", true, 48.14L, 11.58L, 23.6L, 0.8L, 0.6L, 1.10L, 0.75L, 12.0L},
    {"floor, Hannover, November", false, 52.25L, 9.75L, -7.4L, 0.0L, 0.5L, 0.5L, 0.13L, 11.5L},
    {"floor, Zurich, February", false, 47.4L, 8.5L, 1.3L, 0.0L, 0.4L, 0.6L, 0.70L, 11.25L},
};
// Three days a week or two apart for each room, and two more.
const int Tage[][5][3] = {
    {{1, 12, 2026}, {15, 12, 2026}, {5, 1, 2027}, {19, 1, 2027}, {2, 2, 2027}},
    {{3, 3, 2027}, {17, 3, 2027}, {31, 3, 2027}, {14, 4, 2027}, {28, 4, 2027}},
    {{10, 11, 2026}, {24, 11, 2026}, {8, 12, 2026}, {22, 12, 2026}, {5, 1, 2027}},
    {{2, 2, 2027}, {16, 2, 2027}, {2, 3, 2027}, {16, 3, 2027}, {30, 3, 2027}},
};

std::vector<TBeobachtung> Flecke(std::size_t i, std::size_t anzahl, long double hoehe) {
    TZimmer z = Zimmer[i];
    z.zh = hoehe;
    std::vector<TBeobachtung> b;
    for (std::size_t k = 0; k < anzahl; ++k) b.push_back(Fleck(z, Tage[i][k][0], Tage[i][k][1], Tage[i][k][2], static_cast<std::int32_t>(k + 2)));
    return b;
}

TDatum Erster(std::size_t i) { return {Tage[i][0][0], Tage[i][0][1], Tage[i][0][2]}; }

TEST(Einmessen, DieAbweichungAusDreiWochen) {
    // The bearing given 3 to 4 degrees off; three spots on different weeks.
    for (std::size_t i = 0; i < std::size(Zimmer); ++i) {
        const TZimmer& z = Zimmer[i];
        SCOPED_TRACE(z.was);
        for (const long double falsch : {-3.5L, 4.0L}) {
            const TAnordnung a = Gegeben(z, z.abweichung + falsch, z.zh, Erster(i));
            const TEinmessung e = Einmessen(a, Flecke(i, 3, z.zh), {TGroesse::Abweichung});
            ASSERT_EQ(e.Grund, "");
            ASSERT_EQ(e.Alle.Werte.size(), 1u);
            EXPECT_TRUE(Nahe(e.Alle.Werte[0].Vorher, a.Abweichung, 1e-15L));
            EXPECT_TRUE(Nahe(BogenZuGrad(e.Alle.Werte[0].Nachher), z.abweichung, 0.03L));
            EXPECT_TRUE(Nahe(BogenZuGrad(e.Alle.Anordnung.Abweichung), z.abweichung, 0.03L));
            // What is left is the millimetre's rounding and the almanac's hundredth of a degree.
            EXPECT_LT(e.Alle.Mittel, 0.002L);
            EXPECT_TRUE(e.Alle.MitUnsicherheit);
            EXPECT_LT(BogenZuGrad(e.Alle.Werte[0].Unsicherheit), 0.05L);
            EXPECT_TRUE(e.Auffaellig.empty());
            EXPECT_FALSE(e.OhneAuffaellige);
        }
    }
}

TEST(Einmessen, AbweichungUndHoeheZusammen) {
    // The height taped 3 cm off as well: with it among the unknowns both come back.
    for (std::size_t i = 0; i < std::size(Zimmer); ++i) {
        const TZimmer& z = Zimmer[i];
        SCOPED_TRACE(z.was);
        const TAnordnung a = Gegeben(z, z.abweichung - 3.0L, z.zh - 0.03L, Erster(i));
        const TEinmessung e = Einmessen(a, Flecke(i, 3, z.zh), {TGroesse::Abweichung, TGroesse::ZentrumHoehe});
        ASSERT_EQ(e.Grund, "");
        ASSERT_EQ(e.Alle.Werte.size(), 2u);
        EXPECT_EQ(e.Alle.Werte[1].Groesse, TGroesse::ZentrumHoehe);
        EXPECT_TRUE(Nahe(BogenZuGrad(e.Alle.Anordnung.Abweichung), z.abweichung, 0.1L));
        EXPECT_TRUE(Nahe(e.Alle.Anordnung.ZentrumHoehe, z.zh, 0.005L));
        EXPECT_TRUE(Nahe(e.Alle.Werte[1].Nachher, e.Alle.Anordnung.ZentrumHoehe, 1e-15L));
        EXPECT_TRUE(Nahe(e.Alle.Werte[1].Vorher, z.zh - 0.03L, 1e-15L));
        // The bearing alone cannot take up the height: the fit with it leaves centimetres, more
        // than a right fit can, and is refused.
        const TEinmessung allein = Einmessen(a, Flecke(i, 3, z.zh), {TGroesse::Abweichung});
        EXPECT_EQ(allein.Grund.rfind("Nach der Anpassung weichen die Messungen im quadratischen Mittel um ", 0), 0u)
            << allein.Grund;
        EXPECT_GT(allein.Alle.Mittel, GroesstesMittel);
        EXPECT_GT(allein.Alle.Mittel, 10.0L * e.Alle.Mittel);
    }
}

TEST(Einmessen, EineFalscheUnterFuenfWirdGenannt) {
    for (std::size_t i = 0; i < std::size(Zimmer); ++i) {
        const TZimmer& z = Zimmer[i];
        SCOPED_TRACE(z.was);
        const TAnordnung a = Gegeben(z, z.abweichung + 3.0L, z.zh - 0.02L, Erster(i));
        const std::vector<TGroesse> unbekannte = {TGroesse::Abweichung, TGroesse::ZentrumHoehe};
        // Five good ones: none stands out.
        std::vector<TBeobachtung> b = Flecke(i, 5, z.zh);
        const TEinmessung gut = Einmessen(a, b, unbekannte);
        ASSERT_EQ(gut.Grund, "");
        EXPECT_TRUE(gut.Auffaellig.empty());
        // One mis-measured by 4 cm along the wall, or taken on a wrong date (a week off).
        for (const bool datum : {false, true}) {
            for (std::size_t falsch : {1u, 4u}) {
                SCOPED_TRACE(falsch);
                std::vector<TBeobachtung> f = b;
                if (datum) {
                    f[falsch].Datum.Tag += f[falsch].Datum.Tag > 20 ? -7 : 7;
                } else {
                    (z.fenster ? f[falsch].Wert1 : f[falsch].Wert2) += 0.04L;
                }
                const TEinmessung e = Einmessen(a, f, unbekannte);
                ASSERT_EQ(e.Grund, "");
                ASSERT_EQ(e.Auffaellig.size(), 1u);
                EXPECT_EQ(e.Auffaellig[0].Nummer, falsch);
                EXPECT_GT(e.Auffaellig[0].Abstand, 3.0L * e.Auffaellig[0].Streuung);
                // Without it the fit is the good one, and it is the result.
                ASSERT_TRUE(e.OhneAuffaellige);
                EXPECT_EQ(e.Ohne.Reste.size(), 4u);
                EXPECT_TRUE(Nahe(BogenZuGrad(e.Ergebnis().Anordnung.Abweichung), z.abweichung, 0.1L));
                EXPECT_TRUE(Nahe(e.Ergebnis().Anordnung.ZentrumHoehe, z.zh, 0.005L));
                const std::string bericht = Einmessbericht(e, f, "messung.csv");
                const std::string nennung = "Messung vom " + Datumstext(f[falsch].Datum) + " (Zeile " +
                                            std::to_string(f[falsch].Zeile) + ") weicht um ";
                EXPECT_NE(bericht.find(nennung), std::string::npos) << bericht;
                EXPECT_NE(bericht.find("Weiter gerechnet wird mit der Anpassung ohne sie."), std::string::npos);
            }
        }
    }
}

TEST(Einmessen, UnbestimmtesWirdAbgelehnt) {
    const TZimmer& z = Zimmer[0];
    const TAnordnung a = Gegeben(z, z.abweichung + 2.0L, z.zh, Erster(0));
    const std::vector<TBeobachtung> drei = Flecke(0, 3, z.zh);
    TBeobachtung nacht = drei[0];
    nacht.MitUhrzeit = true;
    nacht.Uhrzeit = 23.30L;
    TBeobachtung daneben = drei[1];
    daneben.Wert1 = 1.5L;   // the pane is 1.2 m wide
    TBeobachtung spaeter = drei[0];
    spaeter.MitUhrzeit = true;
    spaeter.Uhrzeit = 13.50L;
    const std::vector<TGroesse> eine = {TGroesse::Abweichung},
                                zwei = {TGroesse::Abweichung, TGroesse::ZentrumHoehe},
                                drei_ = {TGroesse::Abweichung, TGroesse::ZentrumHoehe, TGroesse::ZentrumRechts};
    struct Fall {
        const char* was;
        std::vector<TBeobachtung> beobachtungen;
        std::vector<TGroesse> unbekannte;
        std::string grund;
    };
    const Fall faelle[] = {
        {"no observation", {}, eine, "Die Messdatei enth\xE4lt keine Messung"},
        {"two values for three unknowns", {drei[0]}, drei_,
         "F\xFCr 3 Unbekannte braucht es mindestens 2 Messungen (je zwei Messwerte); es sind 1."},
        {"one day for two unknowns", {drei[0], spaeter}, zwei, "Alle Messungen sind vom 01.12.2026: f\xFCr 2 Unbekannte"},
        {"one observation for two", {drei[0]}, zwei, "Alle Messungen sind vom 01.12.2026"},
        {"the Sun below the horizon", {drei[1], nacht}, eine,
         "Die Messung vom 01.12.2026 um 23:30 Uhr MEZ (Zeile 2) passt nicht zur Anordnung: die Sonne steht dann "
         "unter dem Horizont."},
        {"a spot off the pane", {drei[0], daneben}, eine,
         "Die Messung vom 15.12.2026 um 13:30 Uhr MEZ (Zeile 3) liegt nicht auf der Scheibe (1,2 m breit, 2,08 m hoch)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TEinmessung e = Einmessen(a, f.beobachtungen, f.unbekannte);
        EXPECT_EQ(e.Grund.rfind(f.grund, 0), 0u) << e.Grund;
    }
    // One observation determines the bearing alone, without an estimate of its uncertainty when
    // there are as many values as unknowns.
    const TEinmessung einzeln = Einmessen(a, {drei[0]}, eine);
    ASSERT_EQ(einzeln.Grund, "");
    EXPECT_TRUE(einzeln.Alle.MitUnsicherheit);   // two values, one unknown
    const TEinmessung genau = Einmessen(a, {drei[0]}, {TGroesse::Abweichung, TGroesse::ZentrumHoehe});
    EXPECT_NE(genau.Grund, "");   // one day
    const TEinmessung knapp = Einmessen(a, {drei[0], drei[1]}, {TGroesse::Abweichung, TGroesse::ZentrumHoehe,
                                                                TGroesse::ZentrumRechts, TGroesse::ZentrumAbstand});
    if (knapp.Grund.empty()) {
        EXPECT_FALSE(knapp.Alle.MitUnsicherheit);
        EXPECT_NE(Einmessbericht(knapp, {drei[0], drei[1]}, "m.csv").find("Keine Unsicherheit"), std::string::npos);
    }
}

TEST(Einmessen, LichtImSchattenDesHausesOderDesHorizonts) {
    // Light measured on a day that the arrangement shades is named with what shades it and left
    // out; with every mark so, none is left to fit. In December at 13:30 the Sun of Hannover
    // stands 14 degrees high: a house 10 m away and 20 m high, or a skyline of 20 degrees all
    // round, keeps it off the pane.
    const TZimmer& z = Zimmer[0];
    const std::vector<TBeobachtung> drei = Flecke(0, 3, z.zh);
    struct Fall { const char* was; long double abstand, hoehe; bool horizont; TSchatten schatten; const char* satz; };
    const Fall faelle[] = {
        {"a house opposite", 10.0L, 20.0L, false, TSchatten::Gegenueber,
         "das Haus gegen\xFC" "ber sollte es abhalten: Abstand und H\xF6he des Hauses gegen\xFC" "ber pr\xFC" "fen."},
        {"a skyline", 0.0L, 0.0L, true, TSchatten::Horizont, "der Horizont sollte es abhalten: die Horizontdatei pr\xFC" "fen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Gegeben(z, z.abweichung, z.zh, Erster(0));
        a.GegenueberAbstand = f.abstand;
        a.GegenueberHoehe = f.hoehe;
        if (f.horizont)
            a.Horizont = std::make_shared<const THorizont>(THorizont{{Pi, 20.0L * Grad}, {3.0L * Pi, 20.0L * Grad}});
        const TEinmessung e = Einmessen(a, drei, {TGroesse::Abweichung});
        EXPECT_NE(e.Grund.find("keine Messung, die z\xE4hlt"), std::string::npos) << e.Grund;
        // One mark of the house's or the horizon's day among three taken on a free arrangement: the
        // report names it with its shade.
        TAnordnung frei = Gegeben(z, z.abweichung, z.zh, Erster(0));
        const TEinmessung ohne = Einmessen(frei, drei, {TGroesse::Abweichung});
        ASSERT_EQ(ohne.Grund, "");
        TEinmessung mit = ohne;
        mit.Beschattet = {{0, f.schatten, false}};
        EXPECT_NE(Einmessbericht(mit, drei, "m.csv").find(std::string("Licht gemessen, ") + f.satz), std::string::npos);
    }
}

TEST(Einmessen, EineMarkeNebenDerScheibeWirdNichtAngenommen) {
    // Floor mode: spots so far right that only a mark right of the pane could throw them; the
    // fit refuses the mark it would need instead of writing it.
    const TZimmer& z = Zimmer[2];
    const TAnordnung a = Gegeben(z, z.abweichung, z.zh, Erster(2));
    std::vector<TBeobachtung> b = Flecke(2, 3, z.zh);
    for (TBeobachtung& x : b) x.Wert2 += 0.75L;   // the mark would be at 1.25 m, the pane is 1.2 m wide
    const TEinmessung e = Einmessen(a, b, {TGroesse::Abweichung, TGroesse::ZentrumRechts});
    EXPECT_EQ(e.Grund.rfind("Die Anpassung ergibt f\xFCr den Abstand der Marke von der linken Fensterkante", 0), 0u)
        << e.Grund;
}

TEST(Einmessen, EinZentrumAufDemBodenBleibtDort) {
    // The centre on the floor, the spots on whole millimetres: the fit of bearing and height ends
    // a fraction of a millimetre below the floor, within what the millimetres make, and the
    // centre is put on the floor rather than refused.
    const TZimmer& z = Zimmer[0];
    for (const long double gegeben : {0.0L, 0.02L}) {
        SCOPED_TRACE(gegeben);
        const TAnordnung a = Gegeben(z, z.abweichung - 1.0L, gegeben, Erster(0));
        const TEinmessung e = Einmessen(a, Flecke(0, 5, 0.0L), {TGroesse::Abweichung, TGroesse::ZentrumHoehe});
        ASSERT_EQ(e.Grund, "");
        EXPECT_GE(e.Alle.Anordnung.ZentrumHoehe, 0.0L);
        EXPECT_LT(e.Alle.Anordnung.ZentrumHoehe, 0.001L);
        EXPECT_EQ(e.Alle.Werte[1].Nachher, e.Alle.Anordnung.ZentrumHoehe);
    }
}

// ---------------------------------------------------------------------------------------------
// The statistics of a fit against the independent model

// The days anzahl times schritt days apart from a date, by the C++ library's civil calendar.
TDatum Nach(TDatum d, int tage) {
    const std::chrono::year_month_day x{std::chrono::sys_days{std::chrono::year{d.Jahr} / d.Monat / d.Tag} +
                                        std::chrono::days{tage}};
    return {static_cast<std::int32_t>(static_cast<unsigned>(x.day())), static_cast<std::int32_t>(static_cast<unsigned>(x.month())),
            static_cast<std::int32_t>(x.year())};
}

// A normal number of mean 0 and deviation 1 by Box and Muller, from the 64-bit Mersenne twister
// (whose numbers the standard fixes, unlike those of its distributions).
long double Normal(std::mt19937_64& zufall) {
    const auto gleich = [&] { return (static_cast<long double>(zufall() >> 11) + 0.5L) / 9007199254740992.0L; };
    const long double u = gleich(), v = gleich();
    return std::sqrt(-2.0L * std::log(u)) * std::cos(2.0L * Pi * v);
}

// The marks of a room on anzahl days schritt days apart from start, each length with a normal
// error of streuung (m), then read to the millimetre.
std::vector<TBeobachtung> Verrauscht(const TZimmer& z, TDatum start, int anzahl, int schritt, long double streuung,
                                     std::mt19937_64& zufall) {
    std::vector<TBeobachtung> b;
    for (int k = 0; k < anzahl; ++k) {
        const TDatum d = Nach(start, k * schritt);
        TBeobachtung x = Punkt(z, d.Tag, d.Monat, d.Jahr, k + 2);
        x.Wert1 = Millimeter(x.Wert1 + streuung * Normal(zufall));
        x.Wert2 = Millimeter(x.Wert2 + streuung * Normal(zufall));
        b.push_back(x);
    }
    return b;
}

// The room of the independent model with the quantity at wert (radians, metres).
TZimmer MitWert(TZimmer z, TGroesse g, long double wert) {
    switch (g) {
        case TGroesse::Abweichung: z.abweichung = BogenZuGrad(wert); break;
        case TGroesse::ZentrumRechts: z.zr = wert; break;
        case TGroesse::ZentrumHoehe: z.zh = wert; break;
        case TGroesse::ZentrumAbstand: z.za = wert; break;
    }
    return z;
}

// The independent model linearised at values (one per quantity, radians and metres): its spots'
// derivatives by central differences, 2 n rows of p columns (metres per radian or metre), and
// the residuals measured minus its spots (m).
struct TLinearisiert {
    std::vector<long double> J, r;
};

TLinearisiert Linearisiert(TZimmer z, const std::vector<TGroesse>& groessen, const std::vector<long double>& werte,
                           const std::vector<TBeobachtung>& b) {
    for (std::size_t j = 0; j < groessen.size(); ++j) z = MitWert(z, groessen[j], werte[j]);
    const std::size_t p = groessen.size();
    TLinearisiert l;
    l.J.assign(2 * b.size() * p, 0.0L);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const TDatum& d = b[i].Datum;
        const TBeobachtung mitte = Punkt(z, d.Tag, d.Monat, d.Jahr, 0);
        l.r.push_back(b[i].Wert1 - mitte.Wert1);
        l.r.push_back(b[i].Wert2 - mitte.Wert2);
        for (std::size_t j = 0; j < p; ++j) {
            const long double h = groessen[j] == TGroesse::Abweichung ? 1e-6L : 1e-5L;
            const TBeobachtung plus = Punkt(MitWert(z, groessen[j], werte[j] + h), d.Tag, d.Monat, d.Jahr, 0);
            const TBeobachtung minus = Punkt(MitWert(z, groessen[j], werte[j] - h), d.Tag, d.Monat, d.Jahr, 0);
            l.J[2 * i * p + j] = (plus.Wert1 - minus.Wert1) / (2.0L * h);
            l.J[(2 * i + 1) * p + j] = (plus.Wert2 - minus.Wert2) / (2.0L * h);
        }
    }
    return l;
}

// (J^T J)^-1 of a linearisation, by Gauss and Jordan.
std::vector<long double> Kovarianzmatrix(const TLinearisiert& l, std::size_t p) {
    std::vector<long double> a(p * p, 0.0L), e(p * p, 0.0L);
    for (std::size_t r = 0; r < l.r.size(); ++r)
        for (std::size_t i = 0; i < p; ++i)
            for (std::size_t j = 0; j < p; ++j) a[i * p + j] += l.J[r * p + i] * l.J[r * p + j];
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

std::vector<long double> Nachher(const TAnpassung& a) {
    std::vector<long double> werte;
    for (const TAngepasst& w : a.Werte) werte.push_back(w.Nachher);
    return werte;
}

long double Quadratsumme(const std::vector<long double>& r) {
    long double s = 0.0L;
    for (const long double x : r) s += x * x;
    return s;
}

TEST(Einmessen, DieUnsicherheitWieDasUnabhaengigeModell) {
    // The standard deviation of each fitted value from the independent model's own derivatives
    // at the fitted values and its residuals, sqrt(s^2 (J^T J)^-1), times the factor of the
    // degrees of freedom: a Jacobian half or twice as steep moves it by a factor of two. Marks
    // with errors of 5 mm, against which the two models' own difference (a hundredth of a degree)
    // hardly counts.
    using enum TGroesse;
    struct Fall {
        std::size_t zimmer;
        std::vector<TGroesse> groessen;
    };
    const Fall faelle[] = {{0, {Abweichung}},
                           {1, {Abweichung, ZentrumHoehe, ZentrumRechts}},
                           {2, {Abweichung, ZentrumHoehe}},
                           {3, {Abweichung, ZentrumRechts}},
                           {0, {Abweichung, ZentrumAbstand}}};
    std::mt19937_64 zufall(17);
    for (const Fall& f : faelle) {
        const TZimmer& z = Zimmer[f.zimmer];
        SCOPED_TRACE(std::string(z.was) + ", " + std::to_string(f.groessen.size()) + " unknowns");
        const std::vector<TBeobachtung> b = Verrauscht(z, Erster(f.zimmer), 8, 9, 0.005L, zufall);
        const TEinmessung e = Einmessen(Gegeben(z, z.abweichung + 2.0L, z.zh, Erster(f.zimmer)), b, f.groessen);
        ASSERT_EQ(e.Grund, "");
        const std::size_t p = f.groessen.size(), freiheit = 2 * b.size() - p;
        const TLinearisiert l = Linearisiert(z, f.groessen, Nachher(e.Alle), b);
        const std::vector<long double> C = Kovarianzmatrix(l, p);
        const long double s2 = Quadratsumme(l.r) / static_cast<long double>(freiheit);
        EXPECT_EQ(e.Alle.Freiheitsgrade, freiheit);
        for (std::size_t j = 0; j < p; ++j) {
            SCOPED_TRACE(j);
            const long double soll = std::sqrt(s2 * C[j * p + j]) * Erweiterungsfaktor(freiheit);
            EXPECT_TRUE(Nahe(e.Alle.Werte[j].Unsicherheit, soll, 0.03L * soll));
        }
        if (p == 2) {
            const long double r = C[1] / std::sqrt(C[0] * C[3]);
            EXPECT_TRUE(Nahe(e.Alle.Korrelation, r, 0.01L));
        }
    }
}

TEST(Einmessen, AuffaelligAbDerSchwelle) {
    // One of six marks moved along the pane by more and more: it is named from the distance on at
    // which its ratio to the others' spread passes the threshold of six marks (the fit without it
    // leaving 2 * 5 - 2 degrees of freedom), and the report says so with the threshold's number.
    const TZimmer& z = Zimmer[0];
    std::mt19937_64 zufall(3);
    const std::vector<TBeobachtung> sauber = Verrauscht(z, Erster(0), 6, 9, 0.002L, zufall);
    const std::vector<TGroesse> g = {TGroesse::Abweichung, TGroesse::ZentrumHoehe};
    const TAnordnung a = Gegeben(z, z.abweichung + 2.0L, z.zh - 0.01L, Erster(0));
    const std::size_t k = 3;
    const auto mit = [&](long double weg) {
        std::vector<TBeobachtung> b = sauber;
        b[k].Wert1 += weg;
        return b;
    };
    const auto genannt = [&](long double weg) {
        const TEinmessung e = Einmessen(a, mit(weg), g);
        EXPECT_EQ(e.Grund, "");
        return std::any_of(e.Auffaellig.begin(), e.Auffaellig.end(), [&](const TAuffaellig& x) { return x.Nummer == k; });
    };
    ASSERT_FALSE(genannt(0.0L));
    ASSERT_TRUE(genannt(0.1L));
    long double drinnen = 0.0L, draussen = 0.1L;
    for (int i = 0; i < 40; ++i) (genannt((drinnen + draussen) / 2.0L) ? draussen : drinnen) = (drinnen + draussen) / 2.0L;
    const long double schwelle = Auffaelligkeitsschwelle(6, 8);
    // Just beyond: named, its ratio just above the threshold.
    const std::vector<TBeobachtung> b = mit(draussen * 1.0001L);
    const TEinmessung ueber = Einmessen(a, b, g);
    ASSERT_EQ(ueber.Auffaellig.size(), 1u);
    const TAuffaellig& x = ueber.Auffaellig[0];
    EXPECT_EQ(x.Schwelle, schwelle);
    EXPECT_GT(x.Verhaeltnis, schwelle);
    EXPECT_LT(x.Verhaeltnis, 1.001L * schwelle);
    // The ratio as the independent model has it: the mark's distance from the fit of the five
    // others (fitted anew), against their spread and how well they place its spot.
    std::vector<TBeobachtung> andere = b;
    andere.erase(andere.begin() + static_cast<std::ptrdiff_t>(k));
    const TEinmessung ohne = Einmessen(a, andere, g);
    ASSERT_EQ(ohne.Grund, "");
    const TLinearisiert l = Linearisiert(z, g, Nachher(ohne.Alle), andere);
    const TLinearisiert eine = Linearisiert(z, g, Nachher(ohne.Alle), {b[k]});
    const std::vector<long double> C = Kovarianzmatrix(l, 2);
    const long double s2 = Quadratsumme(l.r) / 8.0L;
    long double V[2][2];
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t c = 0; c < 2; ++c) {
            V[r][c] = r == c ? 1.0L : 0.0L;
            for (std::size_t i = 0; i < 2; ++i)
                for (std::size_t j = 0; j < 2; ++j) V[r][c] += eine.J[r * 2 + i] * C[i * 2 + j] * eine.J[c * 2 + j];
        }
    const long double d0 = eine.r[0], d1 = eine.r[1], det = V[0][0] * V[1][1] - V[0][1] * V[1][0];
    const long double q = (d0 * (V[1][1] * d0 - V[0][1] * d1) + d1 * (V[0][0] * d1 - V[1][0] * d0)) / det;
    EXPECT_TRUE(Nahe(x.Verhaeltnis, std::sqrt(q / (2.0L * s2)), 0.02L * x.Verhaeltnis));
    EXPECT_TRUE(Nahe(x.Abstand, std::hypot(d0, d1), 0.02L * x.Abstand));
    const std::string bericht = Einmessbericht(ueber, b, "m.csv");
    EXPECT_NE(bericht.find("Messung vom " + Datumstext(b[k].Datum) + " (Zeile 5) weicht um "), std::string::npos) << bericht;
    EXPECT_NE(bericht.find("-mal so weit, wie die \xFC" "brigen streuen ("), std::string::npos) << bericht;
    EXPECT_NE(bericht.find("mehr als das " + Dezimal(schwelle, 1) + "fache erreichen richtige Messungen in weniger als 1 "
                           "von 100 Reihen."),
              std::string::npos)
        << bericht;
    // Just within: not named, and the report names the threshold.
    const TEinmessung unter = Einmessen(a, mit(drinnen * 0.9999L), g);
    EXPECT_TRUE(unter.Auffaellig.empty());
    EXPECT_TRUE(unter.Geprueft);
    EXPECT_NE(Einmessbericht(unter, mit(drinnen * 0.9999L), "m.csv")
                  .find("Keine Messung f\xE4llt auf: keine liegt mehr als " + Dezimal(schwelle, 1) +
                        "-mal so weit ab, wie die \xFC" "brigen streuen, was bei 6 richtigen Messungen in weniger als 1 "
                        "von 100 Reihen geschieht."),
              std::string::npos);
}

TEST(Einmessen, EhrlicheStatistikBeiWenigenMessungen) {
    // Monte Carlo of clean sets: marks of the independent model with normal errors of 2 mm, read
    // to the millimetre, in a window room and a floor room, the bearing given 2 degrees off and
    // fitted alone, and with the height given 1 cm off, fitted with it. With 3, 5, 10 and 30 marks, a mark is
    // named as standing out in about 1 set in 100 or fewer (the test's false alarms), and the
    // stated uncertainty covers the true value as one standard deviation does, in 68 of 100.
    // 150 sets for each room and choice of unknowns: 600 sets and some 900 values per count.
    using enum TGroesse;
    const std::vector<std::vector<TGroesse>> wahl = {{Abweichung}, {Abweichung, ZentrumHoehe}};
    const std::size_t raeume[] = {0, 2};
    std::mt19937_64 zufall(20270101);
    for (const int anzahl : {3, 5, 10, 30}) {
        SCOPED_TRACE(std::to_string(anzahl) + " marks");
        int saetze = 0, genannt = 0, werte = 0, getroffen = 0;
        for (const std::size_t i : raeume) {
            const TZimmer& z = Zimmer[i];
            for (const std::vector<TGroesse>& g : wahl) {
                const TAnordnung a = Gegeben(z, z.abweichung + 2.0L, g.size() > 1 ? z.zh - 0.01L : z.zh, Erster(i));
                for (int satz = 0; satz < 150; ++satz) {
                    // Spread over six weeks, whatever the count.
                    const TEinmessung e = Einmessen(a, Verrauscht(z, Erster(i), anzahl, 42 / anzahl, 0.002L, zufall), g);
                    ASSERT_EQ(e.Grund, "");
                    ++saetze;
                    genannt += !e.Auffaellig.empty();
                    for (const TAngepasst& w : e.Ergebnis().Werte) {
                        const long double wahr = w.Groesse == Abweichung ? z.abweichung * Grad : z.zh;
                        ++werte;
                        getroffen += std::fabs(w.Nachher - wahr) <= w.Unsicherheit;
                    }
                }
            }
        }
        const long double fehlalarme = static_cast<long double>(genannt) / saetze;
        const long double deckung = static_cast<long double>(getroffen) / werte;
        EXPECT_LE(fehlalarme, 0.03L) << genannt << " of " << saetze;
        EXPECT_GE(deckung, 0.60L) << getroffen << " of " << werte;
        EXPECT_LE(deckung, 0.75L) << getroffen << " of " << werte;
    }
}

TEST(Einmessen, KorrelationUeber095GibtDenHinweis) {
    // Bearing and the mark's or centre's place right of the edge, fitted from five marks a day to
    // a fortnight apart: the closer the days, the less the marks tell them apart. The correlation
    // is the independent model's, and beyond 0.95 the fit says that the two are hardly separated.
    const std::vector<TGroesse> g = {TGroesse::Abweichung, TGroesse::ZentrumRechts};
    std::mt19937_64 zufall(9);
    int stark = 0, schwach = 0;
    for (const std::size_t i : {1u, 2u, 3u}) {
        const TZimmer& z = Zimmer[i];
        for (int schritt = 1; schritt <= 16; schritt += 3) {
            SCOPED_TRACE(std::string(z.was) + ", " + std::to_string(schritt) + " days");
            const std::vector<TBeobachtung> b = Verrauscht(z, Erster(i), 5, schritt, 0.002L, zufall);
            const TEinmessung e = Einmessen(Gegeben(z, z.abweichung + 1.0L, z.zh, Erster(i)), b, g);
            ASSERT_EQ(e.Grund, "");
            const std::vector<long double> C = Kovarianzmatrix(Linearisiert(z, g, Nachher(e.Alle), b), 2);
            const long double r = C[1] / std::sqrt(C[0] * C[3]);
            EXPECT_TRUE(Nahe(e.Alle.Korrelation, r, 0.005L));
            const long double staerke = std::fabs(e.Alle.Korrelation);
            EXPECT_EQ(!e.Alle.Hinweis.empty(), staerke > StarkeKorrelation) << staerke;
            stark += staerke > StarkeKorrelation && staerke < 0.99L;
            schwach += staerke < StarkeKorrelation;
            if (staerke > StarkeKorrelation) {
                EXPECT_EQ(e.Alle.Hinweis, "Abweichung der Zimmerachse und " + Kurzname(TGroesse::ZentrumRechts, ModusDer(z.fenster)) +
                                              " lassen sich aus diesen Messungen kaum trennen (Korrelation " +
                                              Dezimal(e.Alle.Korrelation, 3) +
                                              "): Messungen aus weiter auseinander liegenden Wochen helfen.");
            }
        }
    }
    // Both sides of the line came up, and between 0.95 and 0.99 too.
    EXPECT_GT(stark, 0);
    EXPECT_GT(schwach, 0);
}

// ---------------------------------------------------------------------------------------------
// What does not count, and a fit that cannot be right

TEST(Einmessen, GleicheZeilenZaehlenEinmal) {
    // Four copies of one row are one measurement: the fit of the bearing from them is the fit of
    // the one row, uncertainty and all; each copy is named. The same spot at another clock time is
    // another measurement.
    const TZimmer& z = Zimmer[0];
    const TAnordnung a = Gegeben(z, z.abweichung + 2.0L, z.zh, Erster(0));
    const std::vector<TBeobachtung> drei = Flecke(0, 3, z.zh);
    std::vector<TBeobachtung> kopien = {drei[0], drei[0], drei[0], drei[0]};
    for (std::size_t i = 0; i < kopien.size(); ++i) kopien[i].Zeile = static_cast<std::int32_t>(i + 2);
    const TEinmessung eine = Einmessen(a, {drei[0]}, {TGroesse::Abweichung});
    const TEinmessung e = Einmessen(a, kopien, {TGroesse::Abweichung});
    ASSERT_EQ(e.Grund, "");
    EXPECT_EQ(e.Alle.Auswahl, std::vector<std::size_t>{0});
    ASSERT_EQ(e.Doppelt.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(e.Doppelt[i].Nummer, i + 1);
        EXPECT_EQ(e.Doppelt[i].Wie, 0u);
    }
    EXPECT_EQ(e.Alle.Werte[0].Nachher, eine.Alle.Werte[0].Nachher);
    EXPECT_EQ(e.Alle.Werte[0].Unsicherheit, eine.Alle.Werte[0].Unsicherheit);
    const std::string bericht = Einmessbericht(e, kopien, "m.csv");
    EXPECT_NE(bericht.find("Einmessen nach 1 Messung aus \"m.csv\" (Fenstermodus): 2 Messwerte, 1 Unbekannte; 3 weitere "
                           "Zeilen z\xE4hlen nicht (unten)."),
              std::string::npos)
        << bericht;
    for (const char* zeile : {"Zeile 3", "Zeile 4", "Zeile 5"})
        EXPECT_NE(bericht.find(std::string(zeile) + " wiederholt Zeile 2 (dasselbe Datum, dieselbe Uhrzeit, dieselben "
                                                    "Werte) und z\xE4hlt nicht mit"),
                  std::string::npos)
            << bericht;
    // Two unknowns from one measurement are refused as from one day.
    EXPECT_EQ(Einmessen(a, kopien, {TGroesse::Abweichung, TGroesse::ZentrumHoehe}).Grund.rfind("Alle Messungen sind vom 01.12.2026", 0),
              0u);
    // The clock time of its own makes a copy another measurement; so do other values.
    kopien[1].MitUhrzeit = true;
    kopien[1].Uhrzeit = 13.31L;
    kopien[2].Wert2 += 0.001L;
    EXPECT_EQ(Einmessen(a, kopien, {TGroesse::Abweichung}).Doppelt.size(), 1u);
}

TEST(Einmessen, UnglaubhafteAnpassungWirdAbgelehnt) {
    // The README's room (the centre on the floor 0.785 m from the pane, the window wall truly 13
    // degrees east of south): its marks with the two columns swapped, a year of marks on one
    // spot, the clock read in summer time. No fit leaves them within 2 cm in the root mean square,
    // and each is refused with the numbers; where reading them otherwise fits, the refusal says
    // how.
    const TZimmer z = {"the README's room", true, 52.25L, 9.75L, -13.0L, 0.785L, -0.15L, 0.0L, 0.13L, 13.5L};
    const TAnordnung a = Gegeben(z, -11.0L, z.zh, Erster(0));
    std::vector<TBeobachtung> gut;
    for (int k = 0; k < 5; ++k) gut.push_back(Fleck(z, Tage[0][k][0], Tage[0][k][1], Tage[0][k][2], k + 2));
    std::vector<TBeobachtung> getauscht = gut, einFleck, sommerzeit;
    for (TBeobachtung& b : getauscht) std::swap(b.Wert1, b.Wert2);
    for (int tag = 0; tag < 365; tag += 3) {
        TBeobachtung b = gut[0];
        b.Datum = Nach(Erster(0), tag);
        b.Zeile = tag / 3 + 2;
        einFleck.push_back(b);
    }
    // Marked at 13:30 by a clock an hour ahead: at 12:30 CET.
    TZimmer frueher = z;
    frueher.uhrzeit -= 1.0L;
    for (int k = 0; k < 5; ++k) sommerzeit.push_back(Fleck(frueher, Tage[0][k][0], Tage[0][k][1], Tage[0][k][2], k + 2));
    struct Fall {
        const char* was;
        std::vector<TBeobachtung> b;
        std::string probe;
    };
    const Fall faelle[] = {
        {"the columns swapped", getauscht, " Mit vertauschten Werten (Rechts_cm und Hoch_cm) passen die Messungen auf 0,"},
        {"one spot all year", einFleck, ""},
        {"the clock in summer time", sommerzeit, " Eine Stunde fr\xFCher gemessen passen die Messungen auf 0,"},
    };
    const std::string anfang = "Nach der Anpassung weichen die Messungen im quadratischen Mittel um ";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TEinmessung e = Einmessen(a, f.b, {TGroesse::Abweichung});
        ASSERT_EQ(e.Grund.rfind(anfang, 0), 0u) << e.Grund;
        EXPECT_GT(e.Alle.Mittel, GroesstesMittel);
        EXPECT_NE(e.Grund.find(" cm ab, am weitesten die vom "), std::string::npos);
        EXPECT_NE(e.Grund.find("Mehr als 2 cm kann keine richtige Anpassung sein"), std::string::npos);
        EXPECT_NE(e.Grund.find("Meist sind zwei Spalten vertauscht, der Modus ist falsch (--projektion), Datum oder Uhrzeit "
                               "stimmen nicht (MEZ, nicht die Sommerzeit), die Messungen geh\xF6ren zu einer anderen "
                               "Anordnung, oder ein Wert, der nicht angepasst wird, ist falsch (--anpassen)."),
                  std::string::npos);
        if (!f.probe.empty()) {
            EXPECT_NE(e.Grund.find(f.probe), std::string::npos) << e.Grund;
        } else {
            EXPECT_EQ(e.Grund.find("passen die Messungen auf"), std::string::npos) << e.Grund;
        }
    }
    // The line itself: every mark's height off by the same amount, which no bearing takes up,
    // leaves about that much in the root mean square; 1.9 cm is accepted, 2.1 cm is not.
    for (const long double versatz : {0.019L, 0.021L}) {
        SCOPED_TRACE(versatz);
        std::vector<TBeobachtung> b = gut;
        for (TBeobachtung& x : b) x.Wert2 += versatz;
        const TEinmessung e = Einmessen(a, b, {TGroesse::Abweichung});
        EXPECT_TRUE(Nahe(e.Alle.Mittel, versatz, 0.001L));
        EXPECT_EQ(e.Grund.empty(), versatz < GroesstesMittel) << e.Grund;
    }
    // The help of --einmessen names the same bound and the same most observations.
    std::string hilfe = Parameter(TParam::Einmessen).Hilfe;
    std::replace(hilfe.begin(), hilfe.end(), '\n', ' ');
    EXPECT_NE(hilfe.find("im quadratischen Mittel um mehr als " + Zahltext(GroesstesMittel * 100.0L) + " cm ab"),
              std::string::npos)
        << hilfe;
    EXPECT_NE(hilfe.find("h\xF6" "chstens " + std::to_string(HoechstensBeobachtungen) + ")"), std::string::npos) << hilfe;
}

// ---------------------------------------------------------------------------------------------
// Marks on the walls, and light where the model has shade

// A floor room in Munich at 9:00 CET, the window wall 10 degrees west of south: in winter the
// morning light through the mark runs to the right and meets the right wall before the floor.
const TZimmer Morgenzimmer = {"floor, Munich, morning", false, 48.14L, 11.58L, 10.0L, 0.0L, 0.5L, 0.6L, 0.13L, 9.0L};

TEST(Einmessen, WandmarkenBestimmenDieAbweichung) {
    const TZimmer& z = Morgenzimmer;
    const TDatum start = {1, 11, 2026};
    std::vector<TBeobachtung> alle;
    for (int k = 0; k < 20; ++k) {
        const TDatum d = Nach(start, 7 * k);
        alle.push_back(Fleck(z, d.Tag, d.Monat, d.Jahr, k + 2));
    }
    std::vector<TBeobachtung> waende;
    for (const TBeobachtung& b : alle)
        if (b.Flaeche != TFlaeche::Boden) waende.push_back(b);
    ASSERT_GE(waende.size(), 4u);
    ASSERT_LT(waende.size(), alle.size());
    struct Fall {
        const char* was;
        std::vector<TBeobachtung> b;
        std::vector<TGroesse> g;
    };
    const Fall faelle[] = {
        {"the walls alone, the bearing", waende, {TGroesse::Abweichung}},
        {"the walls alone, bearing and height", waende, {TGroesse::Abweichung, TGroesse::ZentrumHoehe}},
        {"walls and floor, bearing, height and right", alle,
         {TGroesse::Abweichung, TGroesse::ZentrumHoehe, TGroesse::ZentrumRechts}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        for (const long double falsch : {-3.0L, 3.0L}) {
            const long double hoehe = f.g.size() > 1 ? z.zh - 0.01L : z.zh;
            const TEinmessung e = Einmessen(Gegeben(z, z.abweichung + falsch, hoehe, start), f.b, f.g);
            ASSERT_EQ(e.Grund, "");
            EXPECT_TRUE(Nahe(BogenZuGrad(e.Ergebnis().Anordnung.Abweichung), z.abweichung, 0.1L));
            EXPECT_LT(e.Ergebnis().Mittel, 0.003L);
            EXPECT_TRUE(e.Auffaellig.empty());
            if (f.g.size() > 1) {
                EXPECT_TRUE(Nahe(e.Ergebnis().Anordnung.ZentrumHoehe, z.zh, 0.005L));
            }
        }
    }
    // The report shows each mark with its surface and the lengths measured on it.
    const TEinmessung e = Einmessen(Gegeben(z, z.abweichung + 3.0L, z.zh, start), alle, {TGroesse::Abweichung});
    const std::string bericht = Einmessbericht(e, alle, "m.csv");
    EXPECT_NE(bericht.find("  Zeile  Datum       Uhrzeit  Fl\xE4" "che         rechts     tief     hoch   rechts     tief  "
                           "   hoch  zusammen\n"),
              std::string::npos)
        << bericht;
    EXPECT_NE(bericht.find("Wand_rechts "), std::string::npos);
    EXPECT_NE(bericht.find("Boden "), std::string::npos);
    // A wall mark off its wall by more than 1 cm is refused as a floor mark off the floor is.
    std::vector<TBeobachtung> daneben = waende;
    daneben[1].Wert2 = 3.0L;   // 3 m up a wall 2.87 m high
    EXPECT_NE(Einmessen(Gegeben(z, z.abweichung, z.zh, start), daneben, {TGroesse::Abweichung})
                  .Grund.find("liegt nicht an der rechten Wand (7 m tief, 2,87 m hoch): dorthin kommt kein Licht der Sonne."),
              std::string::npos);
}

// A mirror on the sill of the default room in Hannover at 12:30, the window wall 12.6 degrees
// east of south, the mirror 0.18 m into the room and 0.55 m right of the window's left edge, not
// quite level: its side towards the room 1.5 degrees up. From spring to autumn its light falls on
// the ceiling, in winter on the left wall and the back wall.
const TZimmer Spiegelraum = {"mirror, Hannover, noon", false, 52.25L, 9.75L, -12.6L, 0.18L, 0.55L, 0.13L, 0.13L, 12.5L,
                             0.86L, 3.08L, 7.0L, true, 1.5L, 2.87L};

// Marks of the mirror's room every k-th week from start, to the millimetre; a ceiling's from the
// mode's own columns (Flaeche Keine), as a copy of the table gives them.
std::vector<TBeobachtung> Spiegelflecke(const TZimmer& z, TDatum start, int anzahl, int wochen) {
    std::vector<TBeobachtung> b;
    for (int k = 0; k < anzahl; ++k) {
        const TDatum d = Nach(start, 7 * wochen * k);
        b.push_back(Fleck(z, d.Tag, d.Monat, d.Jahr, k + 2));
        if (b.back().Flaeche == TFlaeche::Decke) b.back().Flaeche = TFlaeche::Keine;
    }
    return b;
}

TEST(Einmessen, DerSpiegelAusMarkenAnDerDecke) {
    // The bearing given 3 degrees off, the mirror's place by centimetres and the mirror taken for
    // level: the ceiling's marks from March to September bring them back, the tilt too.
    const TZimmer& z = Spiegelraum;
    const TDatum start = {1, 3, 2027};
    const std::vector<TBeobachtung> decke = Spiegelflecke(z, start, 10, 3);
    for (const TBeobachtung& b : decke) ASSERT_EQ(FlaecheDer(b, TModus::Spiegel), TFlaeche::Decke);
    using enum TGroesse;
    struct Fall {
        const char* was;
        std::vector<TGroesse> g;
        long double neigung;   // degrees, as given
    };
    const Fall faelle[] = {
        {"the bearing alone, the tilt right", {Abweichung}, z.neigung},
        {"bearing, place and tilt", {Abweichung, ZentrumAbstand, ZentrumRechts, SpiegelNeigung}, 0.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        for (const long double falsch : {-3.0L, 3.0L}) {
            TAnordnung a = Gegeben(z, z.abweichung + falsch, z.zh, start);
            a.SpiegelNeigung = GradZuBogen(f.neigung);
            if (f.g.size() > 1) {
                a.ZentrumAbstand = z.za - 0.02L;
                a.ZentrumRechts = z.zr + 0.03L;
            }
            const TEinmessung e = Einmessen(a, decke, f.g);
            ASSERT_EQ(e.Grund, "");
            const TAnordnung& fertig = e.Ergebnis().Anordnung;
            EXPECT_TRUE(Nahe(BogenZuGrad(fertig.Abweichung), z.abweichung, 0.03L));
            EXPECT_LT(e.Ergebnis().Mittel, 0.002L);
            EXPECT_TRUE(e.Auffaellig.empty());
            if (f.g.size() > 1) {
                EXPECT_TRUE(Nahe(fertig.ZentrumAbstand, z.za, 0.005L));
                EXPECT_TRUE(Nahe(fertig.ZentrumRechts, z.zr, 0.005L));
                EXPECT_TRUE(Nahe(BogenZuGrad(fertig.SpiegelNeigung), z.neigung, 0.05L));
                EXPECT_EQ(e.Alle.Werte[3].Groesse, SpiegelNeigung);
                EXPECT_TRUE(Nahe(e.Alle.Werte[3].Vorher, 0.0L, 1e-18L));
            }
        }
    }
    // Without the tilt among the unknowns, a mirror 1.5 degrees off level is no right fit: the
    // light turns by twice that, some 15 cm over the 2.7 m to a ceiling seen at 50 degrees. The
    // bearing alone leaves centimetres; with the place as well, the place would have to go
    // behind the window wall.
    const TAnordnung eben = Gegeben(z, z.abweichung, z.zh, start);
    const TEinmessung allein = Einmessen(eben, decke, {Abweichung});
    EXPECT_EQ(allein.Grund.rfind("Nach der Anpassung weichen die Messungen im quadratischen Mittel um ", 0), 0u) << allein.Grund;
    const TEinmessung ohne = Einmessen(eben, decke, {Abweichung, ZentrumAbstand, ZentrumRechts});
    EXPECT_EQ(ohne.Grund.rfind("Die Anpassung ergibt f\xFCr den Abstand des Spiegels von der Fensterwand -", 0), 0u) << ohne.Grund;
    // The report names the mode and the mirror's values, the tilt in degrees.
    TAnordnung a = Gegeben(z, z.abweichung + 3.0L, z.zh, start);
    const TEinmessung e = Einmessen(a, decke, {Abweichung, SpiegelNeigung});
    ASSERT_EQ(e.Grund, "");
    const std::string bericht = Einmessbericht(e, decke, "decke.csv");
    for (const char* teil : {"(Spiegelmodus): 20 Messwerte, 2 Unbekannte.", "  Neigung des Spiegels (Grad)",
                             "  Zeile  Datum       Uhrzeit  Abstand_cm   Rechts_cm   Abstand    rechts  zusammen\n"})
        EXPECT_NE(bericht.find(teil), std::string::npos) << teil << " in\n" << bericht;
    EXPECT_EQ(Antwortzeile(SpiegelNeigung, TModus::Spiegel), TParam::SpiegelNeigung);
    EXPECT_EQ(Antwortzeile(ZentrumAbstand, TModus::Spiegel), TParam::ZentrumAbstandS);
    EXPECT_EQ(Antwortzeile(ZentrumRechts, TModus::Spiegel), TParam::ZentrumRechtsS);
    EXPECT_EQ(Antwortzeile(ZentrumHoehe, TModus::Spiegel), TParam::ZentrumHoeheS);
}

TEST(Einmessen, DerSpiegelAusMarkenAnWandUndDecke) {
    // The winter's marks on the left and the back wall with the ceiling's of the spring, and the
    // wall's marks alone: each gives the bearing and the mirror's height above the floor.
    const TZimmer& z = Spiegelraum;
    const TDatum start = {1, 11, 2026};
    const std::vector<TBeobachtung> alle = Spiegelflecke(z, start, 16, 2);
    std::vector<TBeobachtung> waende;
    for (const TBeobachtung& b : alle)
        if (b.Flaeche == TFlaeche::WandLinks || b.Flaeche == TFlaeche::Rueckwand) waende.push_back(b);
    ASSERT_GE(waende.size(), 4u);
    ASSERT_LT(waende.size(), alle.size() - 3);
    for (const auto& b : {alle, waende}) {
        SCOPED_TRACE(b.size());
        TAnordnung a = Gegeben(z, z.abweichung - 2.5L, z.zh + 0.02L, start);
        a.SpiegelNeigung = GradZuBogen(z.neigung);
        const TEinmessung e = Einmessen(a, b, {TGroesse::Abweichung, TGroesse::ZentrumHoehe});
        ASSERT_EQ(e.Grund, "");
        EXPECT_TRUE(Nahe(BogenZuGrad(e.Ergebnis().Anordnung.Abweichung), z.abweichung, 0.05L));
        EXPECT_TRUE(Nahe(e.Ergebnis().Anordnung.ZentrumHoehe, z.zh, 0.005L));
        EXPECT_LT(e.Ergebnis().Mittel, 0.002L);
    }
    // A mark on the pane the mirror's light leaves through, or one read as a ceiling's that lies
    // beyond the room, is refused.
    std::vector<TBeobachtung> scheibe = alle;
    scheibe[0].Flaeche = TFlaeche::Scheibe;
    TAnordnung a = Gegeben(z, z.abweichung, z.zh, start);
    a.SpiegelNeigung = GradZuBogen(z.neigung);
    EXPECT_NE(Einmessen(a, scheibe, {TGroesse::Abweichung}).Grund.find("liegt auf der Scheibe: im Spiegelmodus wird dort nicht gemessen."),
              std::string::npos);
    std::vector<TBeobachtung> weit = alle;
    weit[0].Flaeche = TFlaeche::Keine;
    weit[0].Wert1 = 7.5L;
    EXPECT_NE(Einmessen(a, weit, {TGroesse::Abweichung}).Grund.find("liegt nicht an der Decke (7 m tief, 3,08 m breit)"),
              std::string::npos);
}

TEST(Einmessen, LichtImSchattenZaehltNicht) {
    // The floor room in Zurich from April to June at 11:15, below an overhang 1 m deep and 0.1 m
    // above the window, or in a window with a reveal 0.8 m deep: when the Sun stands high the
    // overhang's underside or the reveal keeps its light off the mark, by the model. Light marked
    // then is named with the shade and left out. By hand, towards the Sun from the mark (1 m
    // across means cos(w) out of the wall, sin(w) to the left, tan(h) up): the overhang shades
    // where the line reaches its height within its depth over the wall's width, the reveal where
    // the line leaves the window's outline within its depth.
    TZimmer z = Zimmer[3];
    z.zr = 0.9L;   // the mark right of the middle, where the reveal's side leaves the light alone
    const TDatum start = {1, 4, 2027};
    std::vector<TBeobachtung> b;
    for (int k = 0; k < 12; ++k) {
        const TDatum d = Nach(start, 7 * k);
        b.push_back(Fleck(z, d.Tag, d.Monat, d.Jahr, k + 2));
    }
    struct Fall {
        const char* was;
        long double laibung, vordach;
        TSchatten schatten;
        std::string satz;
    };
    const Fall faelle[] = {
        {"overhang", 0.0L, 1.0L, TSchatten::Vordach, "das Vordach sollte es abhalten: Tiefe und Abstand des Vordachs pr\xFC" "fen."},
        {"reveal", 0.8L, 0.0L, TSchatten::Laibung, "die Laibung sollte es abhalten: die Tiefe der Laibung pr\xFC" "fen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Gegeben(z, z.abweichung + 1.0L, z.zh, start);
        a.Laibung = f.laibung;
        a.VordachTiefe = f.vordach;
        a.VordachAbstand = 0.1L;
        std::vector<std::size_t> schatten;
        for (std::size_t k = 0; k < b.size(); ++k) {
            const TDatum& d = b[k].Datum;
            const astro::TAlmanach s = astro::Almanach(JD(d.Tag, d.Monat, d.Jahr, z.uhrzeit), z.breite * Grad, z.laenge * Grad);
            const long double w = z.abweichung * Grad - s.Azimut, h = s.Hoehe;
            bool beschattet = false;
            if (f.vordach > 0.0L) {
                const long double quer = (a.FensterHoehe + a.VordachAbstand - z.zh) / std::tan(h);
                const long double rechts = z.zr - quer * std::sin(w);
                beschattet = quer * std::cos(w) <= f.vordach && rechts >= -z.links && rechts <= z.wandbreite - z.links;
            } else {
                const long double quer = f.laibung / std::cos(w);
                const long double rechts = z.zr - quer * std::sin(w), hoch = z.zh + quer * std::tan(h);
                beschattet = rechts < 0.0L || rechts > a.FensterBreite || hoch < 0.0L || hoch > a.FensterHoehe;
            }
            if (beschattet) schatten.push_back(k);
        }
        ASSERT_GE(schatten.size(), 1u);
        ASSERT_LE(schatten.size(), 8u);
        const TEinmessung e = Einmessen(a, b, {TGroesse::Abweichung});
        ASSERT_EQ(e.Grund, "");
        std::vector<std::size_t> genannt;
        for (const TBeschattet& x : e.Beschattet) {
            EXPECT_EQ(x.Schatten, f.schatten);
            if (!x.Angepasst) genannt.push_back(x.Nummer);
        }
        EXPECT_EQ(genannt, schatten);
        EXPECT_EQ(e.Alle.Auswahl.size(), b.size() - schatten.size());
        for (const std::size_t k : schatten)
            EXPECT_EQ(std::find(e.Alle.Auswahl.begin(), e.Alle.Auswahl.end(), k), e.Alle.Auswahl.end());
        EXPECT_TRUE(Nahe(BogenZuGrad(e.Alle.Anordnung.Abweichung), z.abweichung, 0.1L));
        const std::string bericht = Einmessbericht(e, b, "m.csv");
        for (const std::size_t k : schatten)
            EXPECT_NE(bericht.find("Zeile " + std::to_string(b[k].Zeile) + ": am " + Datumstext(b[k].Datum) +
                                   " Licht gemessen, " + f.satz + " Die Messung z\xE4hlt nicht mit."),
                      std::string::npos)
                << bericht;
        EXPECT_NE(bericht.find(std::to_string(schatten.size()) + (schatten.size() == 1 ? " weitere Zeile z\xE4hlt" : " weitere Zeilen z\xE4hlen") +
                               " nicht (unten)."),
                  std::string::npos)
            << bericht;
    }
}

TEST(BeobachtungenAusText, EineKopieDerTabelleUndEigeneDateien) {
    struct Fall {
        const char* was;
        bool fenster;
        std::string text;
        std::vector<TBeobachtung> soll;
    };
    const std::string tabelle = "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Rechts_cm;Hoch_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar\n";
    const Fall faelle[] = {
        {"a table copy, a cloudy day emptied", true,
         tabelle + "1;01.12.2026;13:30;19,079;13,875;ja;36,7;12,2;-0,89;-3,38;ja;ja\n"
                   "2;08.12.2026;13:30;18,216;13,137;ja;;;-0,94;-3,42;ja;ja\n"
                   "3;15.12.2026;13:34;17,354;12,765;ja;33,45;9,9;-0,99;-3,45;ja;ja\n",
         {{2, {1, 12, 2026}, true, 13.30L, 0.367L, 0.122L}, {4, {15, 12, 2026}, true, 13.34L, 0.3345L, 0.099L}}},
        {"floor mode, points, no clock time, CR LF and a byte order mark", false,
         "\xEF\xBB\xBF" "Datum;Abstand_cm;Rechts_cm\r\n14.1.2027;312.4;55.0\r\n\r\n3.2.2027;250;-20,5\r\n",
         {{2, {14, 1, 2027}, false, 0.0L, 3.124L, 0.55L}, {4, {3, 2, 2027}, false, 0.0L, 2.5L, -0.205L}}},
        {"quoted names, blanks, a clock time of its own, a short row", true,
         "\"Datum\" ; \"Hoch_cm\";Uhrzeit; Rechts_cm ;Notiz\n 2.2.2027 ; 20 ;12.05; 30,5 ;sonnig\n9.2.2027;21\n",
         {{2, {2, 2, 2027}, true, 12.05L, 0.305L, 0.20L}}},
        {"only a header", true, "Datum;Rechts_cm;Hoch_cm\n;;\n", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<TBeobachtung> b;
        std::string meldung;
        ASSERT_TRUE(BeobachtungenAusText(f.text, "m.csv", ModusDer(f.fenster), b, meldung)) << meldung;
        ASSERT_EQ(b.size(), f.soll.size());
        for (std::size_t i = 0; i < b.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(b[i].Zeile, f.soll[i].Zeile);
            EXPECT_EQ(Datumstext(b[i].Datum), Datumstext(f.soll[i].Datum));
            EXPECT_EQ(b[i].MitUhrzeit, f.soll[i].MitUhrzeit);
            if (b[i].MitUhrzeit) {
                EXPECT_TRUE(Nahe(b[i].Uhrzeit, f.soll[i].Uhrzeit, 1e-15L));
            }
            EXPECT_TRUE(Nahe(b[i].Wert1, f.soll[i].Wert1, 1e-15L));
            EXPECT_TRUE(Nahe(b[i].Wert2, f.soll[i].Wert2, 1e-15L));
        }
    }
}

TEST(BeobachtungenAusText, FalschesMitZeileUndGrund) {
    const std::string kopf = "Datum;Rechts_cm;Hoch_cm\n";
    struct Fall {
        const char* was;
        std::string text, meldung;
    };
    const Fall faelle[] = {
        {"empty", "", " ist leer: es fehlt die Kopfzeile mit Datum, Rechts_cm und Hoch_cm."},
        {"a column missing", "Datum;Rechts_cm\n1.1.2027;3\n",
         ", Zeile 1: die Spalte Hoch_cm fehlt in der Kopfzeile \"Datum;Rechts_cm\"; gebraucht werden im Fenstermodus "
         "Datum, Rechts_cm und Hoch_cm (wahlweise Uhrzeit)."},
        {"the floor's columns", "Datum;Abstand_cm;Rechts_cm\n",
         ", Zeile 1: die Spalte Hoch_cm fehlt in der Kopfzeile \"Datum;Abstand_cm;Rechts_cm\"; gebraucht werden im "
         "Fenstermodus Datum, Rechts_cm und Hoch_cm (wahlweise Uhrzeit). Die Spalte Abstand_cm geh\xF6rt zum "
         "Bodenmodus (--projektion b)."},
        {"a column twice", "\nDatum;Rechts_cm;Hoch_cm;Datum\n", ", Zeile 2: die Spalte Datum steht zweimal in der Kopfzeile."},
        {"no number", kopf + "1.1.2027;3;4\n2.1.2027;12 cm;4\n",
         ", Zeile 3: der Wert \"12 cm\" in der Spalte Rechts_cm ist keine Zahl (Zentimeter mit Punkt oder Komma)."},
        {"no date", kopf + ";3;4\n", ", Zeile 2: die Messung hat kein Datum."},
        {"a date of no form", kopf + "1.1;3;4\n", ", Zeile 2: das Datum \"1.1\" hat nicht die Form TT.MM.JJJJ."},
        {"a date that does not exist", kopf + "31.2.2027;3;4\n",
         ", Zeile 2: Den 31.2.2027 gibt es nicht: der Monat hat 28 Tage."},
        {"a year outside", kopf + "1.1.10000;3;4\n", ", Zeile 2: Das Jahr muss zwischen -4712 und 9999 liegen."},
        {"a clock time of 60 minutes", "Datum;Rechts_cm;Hoch_cm;Uhrzeit\n1.1.2027;3;4;13:60\n",
         ", Zeile 2: Die Uhrzeit muss zwischen 0.00 und 24.00 liegen, mit weniger als 60 Minuten (13.30 ist 13 Uhr 30)."},
        {"a clock time of no form", "Datum;Rechts_cm;Hoch_cm;Uhrzeit\n1.1.2027;3;4;mittags\n",
         ", Zeile 2: die Uhrzeit \"mittags\" ist keine Uhrzeit der Form 13.34 oder 13:34 (MEZ)."},
        {"a NUL byte", kopf + std::string("1.1.2027;3\0;4\n", 14), " enth\xE4lt ein Nullbyte und ist keine Textdatei."},
        {"too many", [&] {
             std::string t = kopf;
             for (int i = 0; i < 1001; ++i) t += std::to_string(1 + i % 28) + ".1.2027;3;4\n2.2.2027;;\n";   // and a cloudy day
             return t;
         }(),
         ", Zeile 2002: mehr als 1000 Messungen; eingemessen wird mit h\xF6" "chstens so vielen. Eine Auswahl (etwa jede "
         "zweite oder nur die Wochen mit Sonne) gen\xFCgt."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<TBeobachtung> b = {TBeobachtung{}};
        std::string meldung;
        EXPECT_FALSE(BeobachtungenAusText(f.text, "m.csv", TModus::Fenster, b, meldung));
        EXPECT_EQ(meldung, "Die Messdatei \"m.csv\"" + f.meldung);
        EXPECT_EQ(b.size(), 1u);   // unchanged
    }
}

TEST(LiesAnpassen, NamenUndFalsche) {
    struct Fall {
        const char* liste;
        TModus modus;
        std::vector<TGroesse> soll;
    };
    using enum TGroesse;
    const Fall gut[] = {
        {"", TModus::Fenster, {Abweichung}},
        {"zentrum-hoehe", TModus::Boden, {Abweichung, ZentrumHoehe}},
        {"abweichung, zentrum-rechts,zentrum-abstand,zentrum-rechts", TModus::Fenster,
         {Abweichung, ZentrumRechts, ZentrumAbstand}},
        {"zentrum-hoehe,abweichung,", TModus::Fenster, {Abweichung, ZentrumHoehe}},
        {"spiegel-neigung, zentrum-abstand,zentrum-rechts", TModus::Spiegel,
         {Abweichung, SpiegelNeigung, ZentrumAbstand, ZentrumRechts}},
    };
    for (const Fall& f : gut) {
        SCOPED_TRACE(f.liste);
        std::vector<TGroesse> g;
        std::string meldung;
        ASSERT_TRUE(LiesAnpassen(f.liste, f.modus, g, meldung)) << meldung;
        EXPECT_EQ(g, f.soll);
    }
    std::vector<TGroesse> g;
    std::string meldung;
    EXPECT_FALSE(LiesAnpassen("zentrum-hoehe,hoehe", TModus::Fenster, g, meldung));
    EXPECT_EQ(meldung, "Den Namen \"hoehe\" in --anpassen gibt es nicht; erlaubt sind zentrum-rechts, zentrum-hoehe, "
                       "zentrum-abstand (Fenster- und Spiegelmodus), spiegel-neigung (nur Spiegelmodus) und abweichung, "
                       "durch Kommas getrennt.");
    EXPECT_FALSE(LiesAnpassen("zentrum-abstand", TModus::Boden, g, meldung));
    EXPECT_EQ(meldung.rfind("zentrum-abstand in --anpassen gilt nur im Fenster- und im Spiegelmodus", 0), 0u);
    for (const TModus modus : {TModus::Fenster, TModus::Boden}) {
        EXPECT_FALSE(LiesAnpassen("spiegel-neigung", modus, g, meldung));
        EXPECT_EQ(meldung, "spiegel-neigung in --anpassen gilt nur im Spiegelmodus (--projektion s).");
    }
}

TEST(Antworttext, WieDiePlanDateiSchreibt) {
    struct Fall {
        TGroesse groesse;
        long double wert;
        const char* text;
    };
    const Fall faelle[] = {
        {TGroesse::Abweichung, GradZuBogen(-14.30249L), "-14,302"}, {TGroesse::Abweichung, GradZuBogen(3.0L), "3"},
        {TGroesse::Abweichung, GradZuBogen(-0.0001L), "0"},        {TGroesse::ZentrumHoehe, 0.53256L, "0,5326"},
        {TGroesse::ZentrumRechts, -0.15L, "-0,15"},                {TGroesse::ZentrumAbstand, 1.0L, "1"},
        {TGroesse::SpiegelNeigung, GradZuBogen(-7.48751L), "-7,488"}, {TGroesse::SpiegelNeigung, GradZuBogen(10.0L), "10"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Antworttext(f.groesse, f.wert), f.text);
}

}  // namespace
