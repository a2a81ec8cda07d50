// The search for a clock time and a centre (window mode) or mark height (floor mode) that give
// the most days and the largest figure that keeps its margin.

#include "proposal/Vorschlag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/Kalender.h"
#include "basis/Fortschritt.h"
#include "basis/Nahe.h"
#include "basis/TestTerminal.h"
#include "room/Messreihe.h"
#include "room/Szene.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace raum;
using namespace vorschlag;

namespace {

// What a proposal's arrangement gives, counted from its series.
struct TGezaehlt {
    std::int32_t Tage = 0;
    long double Breite = 0.0L, Hoehe = 0.0L, Rand = 1e9L;
};

TGezaehlt Zaehle(const TAnordnung& a, std::int32_t anzahl) {
    TGezaehlt g;
    long double links = 1e9L, rechts = -1e9L, unten = 1e9L, oben = -1e9L;
    for (const TMesstag& t : Messreihe(SzeneAufbauen(a), anzahl)) {
        // On the pane or the floor itself (not on a wall), with the Sun.
        if (!(t.SonneSichtbar && t.ImRechteck)) continue;
        ++g.Tage;
        const long double laengs = a.AufsFenster ? t.Hoch : t.Abstand;
        links = std::min(links, t.Rechts);
        rechts = std::max(rechts, t.Rechts);
        unten = std::min(unten, laengs);
        oben = std::max(oben, laengs);
        const long double innen =
            a.AufsFenster ? std::min({t.Rechts, a.FensterBreite - t.Rechts, t.Hoch, a.FensterHoehe - t.Hoch})
                          : std::min({t.Rechts + a.FensterLinks, a.ZimmerBreite - a.FensterLinks - t.Rechts, t.Abstand,
                                      a.ZimmerTiefe - t.Abstand});
        g.Rand = std::min(g.Rand, innen);
    }
    g.Breite = rechts - links;
    g.Hoehe = oben - unten;
    return g;
}

bool AufZentimetern(long double meter) { return Nahe(meter * 100.0L, std::round(meter * 100.0L), 1e-9L); }

// Whether at the clock time the Sun stands above the horizon and in front of the window wall (its
// azimuth within a quarter turn of the room's axis) on one of anzahl days of the series.
bool SonneVorDemFenster(const TAnordnung& a, long double uhrzeit, std::int32_t anzahl) {
    TAnordnung b = a;
    b.Uhrzeit = uhrzeit;
    for (const TMesstag& t : Messreihe(SzeneAufbauen(b), anzahl))
        if (t.Hoehe > 0.0L && std::cos(t.Azimut - a.Abweichung) > 0.0L) return true;
    return false;
}

TEST(Vorschlaege, ZaehlenUndOrdnen) {
    for (const bool fenster : {true, false}) {
        SCOPED_TRACE(fenster ? "window mode" : "floor mode");
        TAnordnung a = Vorgabezimmer(fenster, {22, 12, 2026});
        a.Intervall = 15;
        const std::vector<TVorschlag> v = Vorschlaege(a, 25);
        ASSERT_FALSE(v.empty());
        // One for each quarter hour at most.
        EXPECT_LE(v.size(), 96u);
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(v[i].Uhrzeit, v[j].Uhrzeit);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const long double stunden = astro::HhMmZuStunden(v[i].Uhrzeit);
            EXPECT_GE(stunden, 0.0L);
            EXPECT_LT(stunden, 24.0L);
            EXPECT_TRUE(Nahe(stunden * 4.0L, std::round(stunden * 4.0L), 1e-9L));
            EXPECT_TRUE(SonneVorDemFenster(a, v[i].Uhrzeit, 25)) << v[i].Uhrzeit;
            EXPECT_TRUE(AufZentimetern(v[i].ZentrumAbstand) && AufZentimetern(v[i].ZentrumRechts) &&
                        AufZentimetern(v[i].ZentrumHoehe));
            if (fenster) {
                // The centre stands in the room.
                EXPECT_GT(v[i].ZentrumAbstand, 0.0L);
                EXPECT_LT(v[i].ZentrumAbstand, a.ZimmerTiefe);
                EXPECT_GE(v[i].ZentrumRechts, -a.FensterLinks - 1e-12L);
                EXPECT_LE(v[i].ZentrumRechts, a.ZimmerBreite - a.FensterLinks + 1e-12L);
                EXPECT_GE(v[i].ZentrumHoehe, 0.0L);
                EXPECT_LE(v[i].ZentrumHoehe, a.ZimmerHoehe);
            } else {
                // The mark keeps the margin from the pane's edges; its place to the right, 0.5 m
                // into a pane 1.2 m wide, keeps it already.
                EXPECT_GE(v[i].ZentrumHoehe, GenugRand - 1e-12L);
                EXPECT_LE(v[i].ZentrumHoehe, a.FensterHoehe - GenugRand + 1e-12L);
                EXPECT_EQ(v[i].ZentrumRechts, a.ZentrumRechts);
            }
            EXPECT_GT(v[i].Tage, 0);
            if (i > 0) {
                // Most days first; among as many, the margin keepers, the larger figure among them.
                EXPECT_LE(v[i].Tage, v[i - 1].Tage);
                if (v[i].Tage == v[i - 1].Tage) {
                    EXPECT_FALSE(v[i].Rand >= GenugRand && v[i - 1].Rand < GenugRand);
                    if (v[i].Rand >= GenugRand && v[i - 1].Rand >= GenugRand) {
                        EXPECT_LE(v[i].Breite * v[i].Hoehe, v[i - 1].Breite * v[i - 1].Hoehe);
                    }
                }
            }
        }
        // Every one of the first, counted again from its own series.
        for (std::size_t i = 0; i < std::min<std::size_t>(v.size(), 5); ++i) {
            const TGezaehlt g = Zaehle(MitVorschlag(a, v[i]), 25);
            EXPECT_EQ(v[i].Tage, g.Tage) << i;
            EXPECT_TRUE(Nahe(v[i].Breite, g.Breite, 1e-12L)) << i;
            EXPECT_TRUE(Nahe(v[i].Hoehe, g.Hoehe, 1e-12L)) << i;
            EXPECT_TRUE(Nahe(v[i].Rand, g.Rand, 1e-12L)) << i;
        }
        // The default room takes the whole figure with its margin.
        EXPECT_EQ(v.front().Tage, 25);
        EXPECT_GE(v.front().Rand, GenugRand);
    }
}

// In window mode the best proposal fills the pane: a centre a little farther from the window at
// the same clock time, placed anywhere on a grid around it, either loses days or comes closer to an
// edge than the margin.
TEST(Vorschlaege, FuellenDieScheibe) {
    TAnordnung a = Vorgabezimmer(true, {22, 12, 2026});
    a.Intervall = 15;
    const TVorschlag b = Vorschlaege(a, 25).front();
    const TGezaehlt bester = Zaehle(MitVorschlag(a, b), 25);
    // The figure reaches nearly across the pane in one direction.
    EXPECT_TRUE(a.FensterBreite - 2.0L * GenugRand - bester.Breite < 0.02L ||
                a.FensterHoehe - 2.0L * GenugRand - bester.Hoehe < 0.02L)
        << bester.Breite << " " << bester.Hoehe;
    TVorschlag weiter = b;
    weiter.ZentrumAbstand = b.ZentrumAbstand + 0.03L;
    for (int i = -10; i <= 10; ++i) {
        for (int j = -10; j <= 10; ++j) {
            weiter.ZentrumRechts = b.ZentrumRechts + i * 0.01L;
            weiter.ZentrumHoehe = b.ZentrumHoehe + j * 0.01L;
            const TGezaehlt g = Zaehle(MitVorschlag(a, weiter), 25);
            EXPECT_TRUE(g.Tage < bester.Tage || g.Rand < GenugRand) << i << " " << j;
        }
    }
}

// In floor mode the best proposal's figure is at least as large as that of any quarter hour and
// any whole centimetre of the mark's height that keeps the margin from the pane's edges, with as
// many days and the margin on the floor.
TEST(Vorschlaege, FuellenDenBoden) {
    TAnordnung a = Vorgabezimmer(false, {22, 12, 2026});
    a.Intervall = 15;
    const TVorschlag b = Vorschlaege(a, 25).front();
    const long double flaeche = b.Breite * b.Hoehe;
    for (std::int32_t minuten = 0; minuten < 24 * 60; minuten += 15) {
        for (std::int32_t cm = 5; cm <= 208 - 5; ++cm) {
            TVorschlag v = b;
            v.Uhrzeit = minuten / 60 + (minuten % 60) / 100.0L;
            v.ZentrumHoehe = cm / 100.0L;
            const TGezaehlt g = Zaehle(MitVorschlag(a, v), 25);
            if (g.Tage == b.Tage && g.Rand >= GenugRand) {
                EXPECT_LE(g.Breite * g.Hoehe, flaeche) << minuten << " min, " << cm << " cm";
            }
        }
    }
}

// The crossing on the pane (window mode) and the mark (floor mode) keep the margin from the pane's
// edges: in window mode only the days whose point keeps it count; in floor mode the mark's height
// keeps it, and a mark given nearer a side edge is moved in to it.
TEST(Vorschlaege, HaltenDenRandDerScheibe) {
    struct Fall { const char* was; bool fenster; long double rand, rechts, rechtsVorschlag; };
    const Fall faelle[] = {
        {"window, 5 cm", true, 0.05L, 0.0L, 0.0L},
        {"window, 20 cm", true, 0.20L, 0.0L, 0.0L},
        {"floor, 5 cm", false, 0.05L, 0.5L, 0.5L},
        {"floor, 20 cm", false, 0.20L, 0.5L, 0.5L},
        {"floor, a mark 1 cm from the left edge", false, 0.05L, 0.01L, 0.05L},
        {"floor, a mark 2 cm from the right edge", false, 0.05L, 1.18L, 1.15L},
        {"floor, a mark beside the pane", false, 0.05L, -0.3L, 0.05L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Vorgabezimmer(f.fenster, {22, 12, 2026});
        a.Intervall = 15;
        if (!f.fenster) a.ZentrumRechts = f.rechts;
        const std::vector<TVorschlag> vorschlaege = Vorschlaege(a, 25, f.rand);
        ASSERT_FALSE(vorschlaege.empty());
        for (const TVorschlag& v : vorschlaege) {
            SCOPED_TRACE(v.Uhrzeit);
            if (!f.fenster) {
                EXPECT_GE(v.ZentrumHoehe, f.rand - 1e-12L);
                EXPECT_LE(v.ZentrumHoehe, a.FensterHoehe - f.rand + 1e-12L);
                EXPECT_TRUE(Nahe(v.ZentrumRechts, f.rechtsVorschlag, 1e-12L));
                continue;
            }
            // Counted again: the days on the pane at least the margin from each of its edges.
            const TAnordnung b = MitVorschlag(a, v);
            std::int32_t tage = 0;
            for (const TMesstag& t : Messreihe(SzeneAufbauen(b), 25))
                tage += t.Flaeche == TFlaeche::Scheibe &&
                        std::min({t.Rechts, a.FensterBreite - t.Rechts, t.Hoch, a.FensterHoehe - t.Hoch}) >= f.rand;
            EXPECT_EQ(v.Tage, tage);
            EXPECT_GE(v.Rand, f.rand);
        }
    }
}

// The search spans the hours of daylight at the site, on the CET clock: in New York (74 degrees
// west, 5 h 4 min behind Greenwich by the Sun), where 6 to 18 MEZ are 0 to 12 on the clocks there,
// the afternoon comes after 18 MEZ and the evening after midnight.
TEST(Vorschlagssuche, DieStundenDesTageslichtsAmOrt) {
    struct Fall { const char* was; long double breite, laenge; };
    const Fall faelle[] = {
        {"New York", 40.7L, -74.0L},
        {"Hanover", 52.25L, 9.75L},
        {"Tromsoe, under the midnight Sun", 69.65L, 18.96L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Vorgabezimmer(true, {1, 1, 2027});
        a.GeoBreite = GradZuBogen(f.breite);
        a.GeoLaenge = GradZuBogen(f.laenge);
        a.Intervall = 15;
        const TSuche suche = Vorschlagssuche(a, 25);
        ASSERT_TRUE(suche.MitTageslicht);
        // The daylight's quarter hours, found here from the days' altitudes at each of them.
        std::vector<bool> hell;
        for (std::int32_t minuten = 0; minuten < 24 * 60; minuten += 15) {
            TAnordnung b = a;
            b.Uhrzeit = minuten / 60 + (minuten % 60) / 100.0L;
            bool ueber = false;
            for (const TMesstag& t : Messreihe(SzeneAufbauen(b), 25)) ueber = ueber || t.Hoehe > 0.0L;
            hell.push_back(ueber);
        }
        const auto index = [](long double uhrzeit) {
            return static_cast<std::size_t>(std::lround(astro::HhMmZuStunden(uhrzeit) * 4.0L)) % 96;
        };
        const std::size_t von = index(suche.Von), bis = index(suche.Bis);
        EXPECT_TRUE(hell[von]);
        EXPECT_TRUE(hell[bis]);
        // From Von to Bis every quarter hour has daylight on some day, outside none.
        for (std::size_t i = 0; i < 96; ++i) {
            const bool innen = von <= bis ? i >= von && i <= bis : i >= von || i <= bis;
            EXPECT_EQ(hell[i], innen) << i;
        }
        for (const TVorschlag& v : suche.Vorschlaege) EXPECT_TRUE(hell[index(v.Uhrzeit)]) << v.Uhrzeit;
    }
    // New York's daylight crosses midnight CET, and its best figures come after 18 MEZ.
    TAnordnung a = Vorgabezimmer(true, {1, 1, 2027});
    a.GeoBreite = GradZuBogen(40.7L);
    a.GeoLaenge = GradZuBogen(-74.0L);
    const TSuche ny = Vorschlagssuche(a, 73);
    EXPECT_GT(astro::HhMmZuStunden(ny.Von), 9.0L);
    EXPECT_LT(astro::HhMmZuStunden(ny.Bis), 3.0L);
    ASSERT_FALSE(ny.Vorschlaege.empty());
    EXPECT_TRUE(std::any_of(ny.Vorschlaege.begin(), ny.Vorschlaege.end(),
                            [](const TVorschlag& v) { return astro::HhMmZuStunden(v.Uhrzeit) > 18.0L; }));
}

// A wider margin makes a smaller figure that keeps it; no margin lets the figure reach the edge.
TEST(Vorschlaege, HaltenDenRand) {
    for (const bool fenster : {true, false}) {
        SCOPED_TRACE(fenster ? "window mode" : "floor mode");
        TAnordnung a = Vorgabezimmer(fenster, {22, 12, 2026});
        a.Intervall = 15;
        const TVorschlag ohne = Vorschlaege(a, 25, 0.0L).front();
        const TVorschlag breit = Vorschlaege(a, 25, 0.20L).front();
        EXPECT_EQ(ohne.Tage, 25);
        EXPECT_GE(ohne.Rand, 0.0L);
        EXPECT_GE(breit.Rand, 0.20L);
        EXPECT_LT(breit.Breite * breit.Hoehe, ohne.Breite * ohne.Hoehe);
    }
}

// Many days in floor mode: the search takes fewer heights but stays within its bound, tells its
// progress up to the end, and still finds the whole figure.
TEST(Vorschlaege, BleibenInIhrerGrenze) {
    TAnordnung a = Vorgabezimmer(false, {22, 12, 2026});
    a.Intervall = 1;
    std::int64_t getan = 0, alle = 0, meldungen = 0;
    const std::vector<TVorschlag> v = Vorschlaege(a, 500, GenugRand, [&](std::int64_t g, std::int64_t a) {
        EXPECT_GE(g, getan);
        getan = g;
        alle = a;
        ++meldungen;
    });
    ASSERT_FALSE(v.empty());
    EXPECT_LE(alle, HoechstensVersuchstage);
    EXPECT_EQ(getan, alle);
    EXPECT_GT(meldungen, 1);
    for (const TVorschlag& x : v) EXPECT_TRUE(Nahe(x.ZentrumHoehe * 100.0L, std::round(x.ZentrumHoehe * 100.0L), 1e-9L));
    EXPECT_GT(v.front().Tage, 450);
}

TEST(Vorschlaege, ZaehlenNurWasDieSonneErreicht) {
    // Under a balcony 2 m deep right above the window, the high Sun of spring and summer is kept
    // off much of the pane: every proposal counts only the days whose point the Sun reaches,
    // recounted from its own series, though the overhang shades some days of many of them.
    for (const bool fenster : {true, false}) {
        SCOPED_TRACE(fenster ? "window mode" : "floor mode");
        TAnordnung a = Vorgabezimmer(fenster, {1, 3, 2027});
        a.Intervall = 7;
        a.VordachTiefe = 2.0L;
        const std::vector<TVorschlag> vorschlaege = Vorschlaege(a, 30);
        ASSERT_FALSE(vorschlaege.empty());
        std::int32_t beschattet = 0;
        for (const TVorschlag& v : vorschlaege) {
            std::int32_t erreicht = 0;
            for (const TMesstag& t : Messreihe(SzeneAufbauen(MitVorschlag(a, v)), 30)) {
                erreicht += t.Flaeche == (fenster ? TFlaeche::Scheibe : TFlaeche::Boden);
                beschattet += t.Schatten == TSchatten::Vordach;
            }
            EXPECT_EQ(v.Tage, erreicht) << v.Uhrzeit;
        }
        EXPECT_GT(beschattet, 0);
    }
}

TEST(Vorschlaege, WeichenDemSchattenAus) {
    // A reveal 40 cm deep shades the points of the large figure near the pane's edges on part of
    // the year; a smaller figure from a centre nearer the window keeps them in the sunlit middle.
    // The best proposal gives every day its point, counted again from its own series, where the
    // arrangement as given loses some.
    TAnordnung a = Vorgabezimmer(true, {1, 1, 2027});
    a.Laibung = 0.4L;
    std::int32_t gegeben = 0;
    for (const TMesstag& t : Messreihe(SzeneAufbauen(a), 73)) gegeben += t.Flaeche == TFlaeche::Scheibe;
    EXPECT_LT(gegeben, 73);
    const TVorschlag b = Vorschlaege(a, 73).front();
    EXPECT_EQ(b.Tage, 73);
    EXPECT_EQ(Zaehle(MitVorschlag(a, b), 73).Tage, 73);
}

TEST(Vorschlaege, MeldenIhrenFortschritt) {
    // In floor mode, for 4 days: the Sun of each of the 96 quarter hours' 4 instants, then at each
    // clock time with the Sun in front of the window on one of the days 40 mark heights (5 cm to
    // 2 m of the 2.08 m window, keeping 5 cm from its edges), then 8 heights around the best of
    // each clock time. Before the Sun is known, the tries are reckoned at every quarter hour. The
    // line counts the days computed, and the same proposals come as without it.
    TTestterminal terminal;
    ASSERT_TRUE(terminal.Offen);
    const TAnordnung a = Vorgabezimmer(false, {22, 12, 2026});
    std::int64_t vorDerWand = 0;
    for (std::int32_t minuten = 0; minuten < 24 * 60; minuten += 15) {
        TAnordnung b = a;
        b.Uhrzeit = minuten / 60 + (minuten % 60) / 100.0L;
        bool vorne = false;
        for (const TMesstag& t : Messreihe(SzeneAufbauen(b), 4))
            vorne = vorne || (t.Hoehe > 0.0L && std::cos(t.Azimut - a.Abweichung) > 0.0L);
        vorDerWand += vorne;
    }
    EXPECT_GT(vorDerWand, 20);
    const auto zahl = [](std::int64_t n) {
        const std::string ziffern = std::to_string(n);
        std::string text;
        for (std::size_t i = 0; i < ziffern.size(); ++i) {
            if (i > 0 && (ziffern.size() - i) % 3 == 0) text += ' ';
            text += ziffern[i];
        }
        return text;
    };
    const std::int64_t geschaetzt = 96 * 4 + 96 * 48 * 4, alle = 96 * 4 + vorDerWand * 48 * 4;
    std::vector<TVorschlag> mit;
    {
        basis::TFortschritt fortschritt("Vorschlag", "Messtagen", 0, true, 1, terminal.Seite(), 0.0L);
        mit = Vorschlaege(a, 4, GenugRand, [&](std::int64_t getan, std::int64_t alle) {
            fortschritt.Gesamt(alle);
            fortschritt.Stand(getan);
        });
    }
    const std::string zeilen = terminal.Gelesen();
    EXPECT_EQ(zeilen.rfind("\rVorschlag: 4 von " + zahl(geschaetzt) + " Messtagen (0 %)", 0), 0u) << zeilen;
    const std::string schluss = "\rVorschlag: " + zahl(alle) + " von " + zahl(alle) + " Messtagen (100 %)\r\n";
    ASSERT_GE(zeilen.size(), schluss.size());
    EXPECT_EQ(zeilen.substr(zeilen.size() - schluss.size()), schluss);
    const std::vector<TVorschlag> ohne = Vorschlaege(a, 4);
    ASSERT_EQ(mit.size(), ohne.size());
    for (std::size_t i = 0; i < mit.size(); ++i) {
        EXPECT_EQ(mit[i].Uhrzeit, ohne[i].Uhrzeit);
        EXPECT_EQ(mit[i].ZentrumHoehe, ohne[i].ZentrumHoehe);
    }
}

}  // namespace

namespace {

// The mirror's spots on the ceiling with the Sun, counted from the series of an arrangement.
TGezaehlt Deckenflecke(const TAnordnung& a, std::int32_t anzahl) {
    TGezaehlt g;
    long double links = 1e9L, rechts = -1e9L, vorn = 1e9L, hinten = -1e9L;
    for (const TMesstag& t : Messreihe(SzeneAufbauen(a), anzahl)) {
        if (t.Flaeche != TFlaeche::Decke) continue;
        ++g.Tage;
        links = std::min(links, t.LichtRechts);
        rechts = std::max(rechts, t.LichtRechts);
        vorn = std::min(vorn, t.LichtTief);
        hinten = std::max(hinten, t.LichtTief);
        g.Rand = std::min({g.Rand, t.LichtRechts + a.FensterLinks, a.ZimmerBreite - a.FensterLinks - t.LichtRechts,
                           t.LichtTief, a.ZimmerTiefe - t.LichtTief});
    }
    g.Breite = rechts - links;
    g.Hoehe = hinten - vorn;
    return g;
}

TEST(Vorschlaege, DesSpiegelsPlatzAufDerFensterbank) {
    // The level mirror of the default room in winter and spring: its light reaches the back wall
    // and the left wall on the darkest days at the arrangement's place. The proposals place the
    // mirror on the sill: on whole centimetres, at least the margin from the window's side edges
    // and from the window wall, at most 0.5 m into the room, at the height given; each counts the
    // days on the ceiling as its own series does, with their figure and margin.
    TAnordnung a = Spiegelzimmer({1, 11, 2026});
    a.Intervall = 7;
    const std::int32_t tage = 26;
    const TGezaehlt gegeben = Deckenflecke(a, tage);
    const std::vector<TVorschlag> v = Vorschlaege(a, tage);
    ASSERT_FALSE(v.empty());
    for (std::size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(v[i].Uhrzeit);
        EXPECT_TRUE(v[i].Spiegel);
        EXPECT_TRUE(SonneVorDemFenster(a, v[i].Uhrzeit, tage));
        EXPECT_TRUE(AufZentimetern(v[i].ZentrumAbstand) && AufZentimetern(v[i].ZentrumRechts));
        EXPECT_GE(v[i].ZentrumRechts, GenugRand - 1e-12L);
        EXPECT_LE(v[i].ZentrumRechts, a.FensterBreite - GenugRand + 1e-12L);
        EXPECT_GE(v[i].ZentrumAbstand, GenugRand - 1e-12L);
        EXPECT_LE(v[i].ZentrumAbstand, TiefsteFensterbank + 1e-12L);
        EXPECT_EQ(v[i].ZentrumHoehe, a.ZentrumHoehe);
        if (i < 5) {
            const TGezaehlt g = Deckenflecke(MitVorschlag(a, v[i]), tage);
            EXPECT_EQ(v[i].Tage, g.Tage);
            EXPECT_TRUE(Nahe(v[i].Breite, g.Breite, 1e-12L));
            EXPECT_TRUE(Nahe(v[i].Hoehe, g.Hoehe, 1e-12L));
            EXPECT_TRUE(Nahe(v[i].Rand, g.Rand, 1e-12L));
        }
        if (i > 0) {
            EXPECT_LE(v[i].Tage, v[i - 1].Tage);
        }
    }
    // The best takes more days to the ceiling than the place given, and no place of the 5 cm grid
    // over the sill at its clock time takes more.
    const TVorschlag& b = v.front();
    EXPECT_GT(b.Tage, gegeben.Tage);
    for (std::int32_t tief = 5; tief <= 50; tief += 5)
        for (std::int32_t quer = 5; quer <= 115; quer += 5) {
            TVorschlag x = b;
            x.ZentrumAbstand = tief / 100.0L;
            x.ZentrumRechts = quer / 100.0L;
            EXPECT_LE(Deckenflecke(MitVorschlag(a, x), tage).Tage, b.Tage) << tief << " cm in, " << quer << " cm right";
        }
}

TEST(Vorschlaege, DesSpiegelsImSchattenUndInIhrerGrenze) {
    // Below a balcony 1.5 m deep the mirror's line to the high Sun meets the balcony's underside on
    // part of the year: the proposals count only the ceiling's spots the Sun really reaches. A
    // daily series keeps within the bound of the search's days.
    TAnordnung a = Spiegelzimmer({1, 3, 2027});
    a.Intervall = 7;
    a.VordachTiefe = 1.5L;
    std::int32_t beschattet = 0;
    for (const TVorschlag& v : Vorschlaege(a, 30)) {
        std::int32_t decke = 0;
        for (const TMesstag& t : Messreihe(SzeneAufbauen(MitVorschlag(a, v)), 30)) {
            decke += t.Flaeche == TFlaeche::Decke;
            beschattet += t.Schatten == TSchatten::Vordach;
        }
        EXPECT_EQ(v.Tage, decke) << v.Uhrzeit;
    }
    EXPECT_GT(beschattet, 0);
    TAnordnung taeglich = Spiegelzimmer({1, 1, 2027});
    taeglich.Intervall = 1;
    std::int64_t alle = 0, getan = 0;
    const std::vector<TVorschlag> v = Vorschlaege(taeglich, 365, GenugRand, [&](std::int64_t g, std::int64_t a) {
        getan = g;
        alle = a;
    });
    ASSERT_FALSE(v.empty());
    EXPECT_LE(alle, HoechstensVersuchstage);
    EXPECT_EQ(getan, alle);
    for (const TVorschlag& x : v) EXPECT_TRUE(AufZentimetern(x.ZentrumAbstand) && AufZentimetern(x.ZentrumRechts));
}

}  // namespace
