// The model of a fit: its Jacobian, worked out from the line of each day, against the plain form,
// central differences of its residuals; and the lengths of the surfaces against points of the
// scene.

#include "fit/Modell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "basis/Nahe.h"
#include "basis/Numerik.h"
#include "fit/Flaechen.h"
#include "room/Messtag.h"
#include "room/Szene.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace raum;
using namespace einmessen;

namespace {

// Observations of an arrangement on some days, the spots where its own days put them on the
// surface the light reaches (so that every line crosses its plane), moved a few millimetres.
std::vector<TBeobachtung> Gesehen(const TAnordnung& a, int anzahl, int abstand) {
    const TSzene szene = SzeneAufbauen(a);
    std::vector<TBeobachtung> b;
    for (int k = 1; static_cast<int>(b.size()) < anzahl && k < 400; ++k) {
        const TMesstag tag = BerechneMesstag(szene, k, szene.JD + static_cast<long double>(k * abstand));
        if (!tag.SonneSichtbar || tag.Flaeche == TFlaeche::Keine) continue;
        TBeobachtung x;
        x.Zeile = static_cast<std::int32_t>(b.size() + 2);
        x.Datum = tag.Datum;
        x.Flaeche = a.AufsFenster ? TFlaeche::Keine : tag.Flaeche;
        // A mirror's spots on the ceiling are read from the mode's own columns, as from a table.
        if (a.MitSpiegel && tag.Flaeche == TFlaeche::Decke) x.Flaeche = TFlaeche::Keine;
        const TFlaechenart& art = Flaechenart(FlaecheDer(x, ModusDer(a)));
        x.Wert1 = Laenge(szene, art.Mass[0], tag.Licht) + 0.003L;
        x.Wert2 = Laenge(szene, art.Mass[1], tag.Licht) - 0.002L;
        b.push_back(x);
    }
    return b;
}

TEST(Jacobi, WieDieDifferenzenDerReste) {
    struct Fall {
        const char* was;
        TModus modus;
        bool refraktion;
        std::vector<TGroesse> groessen;
        TDatum start;
        long double uhrzeit;
        long double neigung = 0.0L;   // the mirror's, degrees
        // The surfaces besides the mode's own that some of the days must reach.
        std::vector<TFlaeche> auch = {};
    };
    using enum TGroesse;
    using enum TModus;
    const Fall faelle[] = {
        {"window, the bearing", Fenster, false, {Abweichung}, {1, 12, 2026}, 13.30L},
        {"window, all four", Fenster, false, {Abweichung, ZentrumRechts, ZentrumHoehe, ZentrumAbstand}, {1, 12, 2026}, 13.30L},
        {"window, all four, refraction", Fenster, true, {Abweichung, ZentrumRechts, ZentrumHoehe, ZentrumAbstand},
         {1, 12, 2026}, 13.30L},
        {"floor, winter, walls and floor", Boden, false, {Abweichung, ZentrumRechts, ZentrumHoehe}, {1, 11, 2026}, 9.00L,
         0.0L, {TFlaeche::WandRechts}},
        {"floor, the year round, refraction", Boden, true, {Abweichung, ZentrumHoehe}, {1, 1, 2027}, 12.00L},
        // The mirror: its place moves the reflected light as the centre moves the line, the
        // bearing turns it twice over the mirror's normal, the tilt turns the normal.
        {"mirror, level, the bearing", Spiegel, false, {Abweichung}, {1, 3, 2027}, 12.30L},
        {"mirror, level, all five, ceiling and walls", Spiegel, false,
         {Abweichung, ZentrumRechts, ZentrumHoehe, ZentrumAbstand, SpiegelNeigung}, {1, 10, 2026}, 12.30L, 0.0L,
         {TFlaeche::WandLinks}},
        {"mirror, tilted up, window wall, refraction", Spiegel, true, {Abweichung, ZentrumAbstand, SpiegelNeigung},
         {1, 1, 2027}, 11.00L, 40.0L, {TFlaeche::Fensterwand}},
        {"mirror, tilted down, floor", Spiegel, false, {Abweichung, ZentrumRechts, SpiegelNeigung}, {1, 1, 2027}, 12.30L,
         -25.0L, {TFlaeche::Boden}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const bool fenster = f.modus == Fenster;
        TAnordnung a = f.modus == Spiegel ? Spiegelzimmer(f.start) : Vorgabezimmer(fenster, f.start);
        a.Uhrzeit = f.uhrzeit;
        a.MitRefraktion = f.refraktion;
        a.SpiegelNeigung = GradZuBogen(f.neigung);
        if (fenster) a.ZentrumHoehe = 0.9L;
        if (f.neigung > 0.0L) {
            // A low window, the mirror deeper on its sill: the light goes back to the wall above it.
            a.FensterUnten = a.ZentrumHoehe = 0.8L;
            a.FensterHoehe = 1.0L;
            a.ZentrumAbstand = 0.4L;
        }
        const std::vector<TBeobachtung> b = Gesehen(a, 12, 11);
        ASSERT_EQ(b.size(), 12u);
        // Both kinds of rows are tried: the mode's own surface and the others the light reaches.
        for (const TFlaeche auch : f.auch) {
            EXPECT_TRUE(std::any_of(b.begin(), b.end(), [&](const TBeobachtung& x) { return x.Flaeche == auch; }))
                << Flaechenart(auch).Wort;
        }
        const TModell m = Modell(a, b, f.groessen);
        const std::size_t n = 2 * b.size(), p = f.groessen.size();
        // A point off the arrangement's own values, where the residuals are not small.
        std::vector<long double> x = Startwerte(m);
        for (std::size_t j = 0; j < p; ++j) x[j] += j == 0 ? 1.3L : 2.1L;
        std::vector<long double> J(n * p);
        Jacobi(m, x.data(), J.data());
        // Central differences with a step of 1e-4 degree or centimetre: their error is of the
        // order of the step squared times the third derivative, far below 1e-6 here.
        const long double h = 1e-4L;
        for (std::size_t j = 0; j < p; ++j) {
            std::vector<long double> plus(n), minus(n), xx = x;
            xx[j] = x[j] + h;
            Reste(m, xx.data(), plus.data());
            xx[j] = x[j] - h;
            Reste(m, xx.data(), minus.data());
            for (std::size_t i = 0; i < n; ++i) {
                SCOPED_TRACE("row " + std::to_string(i) + ", column " + std::to_string(j));
                const long double differenz = (plus[i] - minus[i]) / (2.0L * h);
                EXPECT_TRUE(Nahe(J[i * p + j], differenz, 1e-6L * (1.0L + std::fabs(differenz))));
            }
        }
    }
}

TEST(Reste, GemessenMinusGerechnetAufDerFlaeche) {
    // At the arrangement's own values the residuals are the few millimetres the spots were moved:
    // the crossing with the surface's plane is the day's light.
    for (const TModus modus : {TModus::Fenster, TModus::Boden, TModus::Spiegel}) {
        SCOPED_TRACE(Modusname(modus));
        const TAnordnung a = modus == TModus::Spiegel ? Spiegelzimmer({1, 11, 2026}) : Vorgabezimmer(modus == TModus::Fenster, {1, 11, 2026});
        const std::vector<TBeobachtung> b = Gesehen(a, 10, 13);
        ASSERT_EQ(b.size(), 10u);
        const TModell m = Modell(a, b, {TGroesse::Abweichung});
        std::vector<long double> f(2 * b.size());
        Reste(m, Startwerte(m).data(), f.data());
        for (std::size_t i = 0; i < b.size(); ++i) {
            EXPECT_TRUE(Nahe(f[2 * i], 0.3L, 1e-12L));
            EXPECT_TRUE(Nahe(f[2 * i + 1], -0.2L, 1e-12L));
        }
    }
}

TEST(Flaechen, LaengenUndPunkteDerFlaechen) {
    // Each surface's two lengths at its corners and a point within, against the room as a person
    // measures it: 3.08 m wide, 2.87 m high, 7 m deep, the window 0.86 m from the left corner,
    // 0.13 m above the floor, 1.2 m wide and 2.08 m high.
    const TSzene szene = SzeneAufbauen(Vorgabezimmer(false));
    struct Fall {
        TFlaeche flaeche;
        long double von1, bis1, von2, bis2;
    };
    const Fall faelle[] = {
        {TFlaeche::Scheibe, 0.0L, 1.2L, 0.0L, 2.08L},        {TFlaeche::Boden, 0.0L, 7.0L, -0.86L, 2.22L},
        {TFlaeche::WandLinks, 0.0L, 7.0L, 0.0L, 2.87L},     {TFlaeche::WandRechts, 0.0L, 7.0L, 0.0L, 2.87L},
        {TFlaeche::Rueckwand, -0.86L, 2.22L, 0.0L, 2.87L},  {TFlaeche::Decke, 0.0L, 7.0L, -0.86L, 2.22L},
        {TFlaeche::Fensterwand, -0.86L, 2.22L, 0.0L, 2.87L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Flaechenart(f.flaeche).Wort);
        long double von1, bis1, von2, bis2;
        Ausdehnung(szene, f.flaeche, von1, bis1, von2, bis2);
        EXPECT_TRUE(Nahe(von1, f.von1, 1e-15L));
        EXPECT_TRUE(Nahe(bis1, f.bis1, 1e-15L));
        EXPECT_TRUE(Nahe(von2, f.von2, 1e-15L));
        EXPECT_TRUE(Nahe(bis2, f.bis2, 1e-15L));
        // A point of the surface from its lengths, and its lengths back; its coordinate across the
        // surface is the plane's.
        const TFlaechenart& art = Flaechenart(f.flaeche);
        const TVektor punkt = Raumpunkt(szene, f.flaeche, 0.4L, 0.7L);
        EXPECT_TRUE(Nahe(Laenge(szene, art.Mass[0], punkt), 0.4L, 1e-15L));
        EXPECT_TRUE(Nahe(Laenge(szene, art.Mass[1], punkt), 0.7L, 1e-15L));
        const long double quer = art.Achse == 0 ? punkt.x : art.Achse == 1 ? punkt.y : punkt.z;
        EXPECT_EQ(quer, Ebenenlage(szene, f.flaeche));
    }
    // The right wall is the room's y = -w/2, the back wall x = d/2, the floor z = -h/2, the
    // ceiling z = h/2, the window wall x = 3d/2.
    EXPECT_TRUE(Nahe(Ebenenlage(szene, TFlaeche::WandRechts), -1.54L, 1e-15L));
    EXPECT_TRUE(Nahe(Ebenenlage(szene, TFlaeche::Rueckwand), 3.5L, 1e-15L));
    EXPECT_TRUE(Nahe(Ebenenlage(szene, TFlaeche::Boden), -1.435L, 1e-15L));
    EXPECT_TRUE(Nahe(Ebenenlage(szene, TFlaeche::Decke), 1.435L, 1e-15L));
    EXPECT_TRUE(Nahe(Ebenenlage(szene, TFlaeche::Fensterwand), 10.5L, 1e-15L));
}

TEST(Flaechen, WoerterDerTabelle) {
    struct Fall {
        const char* wort;
        TFlaeche flaeche;
        bool fenster, boden, spiegel;
    };
    // The mirror's light leaves through the pane and reaches every other face of the room.
    const Fall faelle[] = {
        {"Scheibe", TFlaeche::Scheibe, true, false, false},       {"Boden", TFlaeche::Boden, false, true, true},
        {"Wand_links", TFlaeche::WandLinks, false, true, true},   {"Wand_rechts", TFlaeche::WandRechts, false, true, true},
        {"Rueckwand", TFlaeche::Rueckwand, false, true, true},    {"Decke", TFlaeche::Decke, false, false, true},
        {"Fensterwand", TFlaeche::Fensterwand, false, false, true},
    };
    for (const Fall& f : faelle) {
        TFlaeche flaeche = TFlaeche::Keine;
        EXPECT_TRUE(FlaecheAusWort(f.wort, flaeche));
        EXPECT_EQ(flaeche, f.flaeche);
        EXPECT_STREQ(Flaechenart(f.flaeche).Wort, f.wort);
        EXPECT_EQ(MessbarImModus(f.flaeche, TModus::Fenster), f.fenster);
        EXPECT_EQ(MessbarImModus(f.flaeche, TModus::Boden), f.boden);
        EXPECT_EQ(MessbarImModus(f.flaeche, TModus::Spiegel), f.spiegel);
    }
    TFlaeche flaeche = TFlaeche::Keine;
    for (const char* falsch : {"", "-", "boden", "decke", "Wand", "Keine"}) EXPECT_FALSE(FlaecheAusWort(falsch, flaeche));
    // The mode's own surface, which its two columns measure.
    EXPECT_EQ(EigeneFlaeche(TModus::Fenster), TFlaeche::Scheibe);
    EXPECT_EQ(EigeneFlaeche(TModus::Boden), TFlaeche::Boden);
    EXPECT_EQ(EigeneFlaeche(TModus::Spiegel), TFlaeche::Decke);
}

}  // namespace
