// The template's drawing: marks, sheets and spots of light, Qt-free.

#include "outputs/Zeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "basis/Nahe.h"
#include "outputs/Merkalmanach.h"
#include "room/Format.h"
#include "room/Messreihe.h"
#include "room/Optionen.h"
#include "room/Szene.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace raum;
using namespace ausgaben;

namespace {

TEST(Blattname, SpaltenbuchstabenUndReihe) {
    struct Fall { std::int32_t spalte, zeile; const char* name; };
    const Fall faelle[] = {{0, 0, "A1"}, {1, 1, "B2"}, {25, 2, "Z3"}, {26, 0, "AA1"}, {27, 9, "AB10"}, {701, 0, "ZZ1"}, {702, 0, "AAA1"}};
    for (const Fall& f : faelle) EXPECT_EQ(Blattname(f.spalte, f.zeile), f.name);
    // A wall's sheets carry its letter.
    EXPECT_EQ(Blattname(0, 0, TFlaeche::WandLinks), "L-A1");
    EXPECT_EQ(Blattname(26, 2, TFlaeche::WandRechts), "R-AA3");
    EXPECT_EQ(Blattname(1, 1, TFlaeche::Rueckwand), "H-B2");
    EXPECT_EQ(Blattname(1, 1, TFlaeche::Scheibe), "B2");
    EXPECT_EQ(Blattname(2, 0, TFlaeche::Fensterwand), "F-C1");
    // In mirror mode the ceiling's sheets are the plain ones, the floor's B- ones; in floor mode
    // the floor's are plain.
    TZeichnung decke, boden, bodenmodus;
    decke.Spiegel = boden.Spiegel = true;
    decke.Flaeche = TFlaeche::Decke;
    boden.Flaeche = bodenmodus.Flaeche = TFlaeche::Boden;
    EXPECT_EQ(Blattname(1, 3, decke), "B4");
    EXPECT_EQ(Blattname(1, 3, boden), "B-B4");
    EXPECT_EQ(Blattname(1, 3, bodenmodus), "B4");
}

// Munich, a room 3 m wide and 4 m deep whose axis points 37 deg west of south, the window 0.9 m
// from its left corner, floor mode: at 9.00 the winter light goes to the right wall, at 17.00 to
// the left one, at 15.30 to the back wall and the floor.
TAnordnung Muenchen(long double uhrzeit) {
    TAnordnung a = Vorgabezimmer(false, {1, 1, 2030});
    a.GeoBreite = GradZuBogen(48.14L);
    a.GeoLaenge = GradZuBogen(11.58L);
    a.Abweichung = GradZuBogen(37.0L);
    a.ZimmerBreite = 3.0L;
    a.ZimmerTiefe = 4.0L;
    a.FensterLinks = 0.9L;
    a.Uhrzeit = uhrzeit;
    a.Intervall = 7;
    return a;
}

TEST(Wandzeichnung, BlaetterStehenAufDemBodenUndAnDerFensterwand) {
    struct Fall { const char* was; long double uhrzeit; TFlaeche wand; };
    const Fall faelle[] = {{"right wall", 9.00L, TFlaeche::WandRechts},
                           {"left wall", 17.00L, TFlaeche::WandLinks},
                           {"back wall", 15.30L, TFlaeche::Rueckwand}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TSzene szene = SzeneAufbauen(Muenchen(f.uhrzeit));
        const std::vector<TMesstag> tage = Messreihe(szene, 52);
        const TZeichnung z = Wandzeichnung(szene, tage, 0.0L, f.wand);
        ASSERT_FALSE(z.ZuGross);
        EXPECT_EQ(z.Flaeche, f.wand);
        const auto markiert = std::count_if(tage.begin(), tage.end(), [&](const TMesstag& t) { return t.Flaeche == f.wand; });
        ASSERT_EQ(static_cast<long>(z.Marken.size()), markiert);
        ASSERT_GT(markiert, 3);
        // The lowest row's frames end on the floor (y = 0); across, the frames start at the window
        // wall (right wall), end there (left wall), start at the right wall's corner (back wall).
        EXPECT_TRUE(Nahe(BlattEcke(z, 0, z.Zeilen - 1).y + Rahmenhoehe, 0.0L, 1e-15L));
        const long double quer = f.wand == TFlaeche::WandLinks ? BlattEcke(z, z.Spalten - 1, 0).x + Rahmenbreite
                                 : f.wand == TFlaeche::WandRechts ? BlattEcke(z, 0, 0).x
                                                                  : BlattEcke(z, 0, 0).x + 2.1L;
        EXPECT_TRUE(Nahe(quer, 0.0L, 1e-15L));
        for (const TMarke& m : z.Marken) {
            const TMesstag& tag = tage[static_cast<std::size_t>(m.Nummer - 1)];
            // Seen from inside the room, the floor down: on the left wall the window wall lies to
            // the right, on the right wall to the left; facing the back wall the room's left wall
            // is on the right.
            const long double x = f.wand == TFlaeche::WandLinks    ? -tag.LichtTief
                                  : f.wand == TFlaeche::WandRechts ? tag.LichtTief
                                                                   : -tag.LichtRechts;
            EXPECT_EQ(m.Ort.x, x);
            EXPECT_EQ(m.Ort.y, -tag.LichtHoch);
            EXPECT_LT(m.Ort.y, 0.0L);
            int ganz = 0;
            for (const auto& [spalte, zeile] : z.Blaetter) {
                const TPunkt2 e = BlattEcke(z, spalte, zeile);
                ganz += m.Ort.x - Kreisradius >= e.x && m.Ort.x + Kreisradius <= e.x + Rahmenbreite &&
                        m.Ort.y - Kreisradius >= e.y && m.Ort.y + Kreisradius <= e.y + Rahmenhoehe;
            }
            EXPECT_GE(ganz, 1) << m.Text;
        }
        // The floor along the lower edge, and the window wall's corner (or the window's left edge).
        ASSERT_EQ(z.Bezuege.size(), 2u);
        EXPECT_EQ(z.Bezuege[0].A.y, 0.0L);
        EXPECT_EQ(z.Bezuege[0].B.y, 0.0L);
        EXPECT_EQ(z.Bezuege[0].B.x - z.Bezuege[0].A.x, f.wand == TFlaeche::Rueckwand ? 3.0L : 4.0L);
        EXPECT_EQ(z.Bezuege[1].A.x, 0.0L);
        EXPECT_EQ(z.Bezuege[1].A.y, -2.87L);
        // The numbers across: the distance from the window wall, or Rechts on the back wall.
        EXPECT_EQ(z.QuerZeichen, f.wand == TFlaeche::WandRechts ? 1.0L : -1.0L);
    }
}

TEST(Rahmen, EndetAnDenWaenden) {
    // The README's Munich room every 15 days at 9.00: one day's light on the floor 1 mm before the
    // right wall, 210 cm right of the window's left edge (3 m - 0.9 m); its sheet's cell runs to
    // 226 cm, its frame to the wall. A room 35 cm deep: the right wall's sheets end at its corner
    // with the back wall, 35 cm from the window wall. The pane has no edges to end at.
    struct Fall { const char* was; long double tiefe; std::int32_t intervall, tage; TFlaeche flaeche; long double kante; const char* name; };
    const Fall faelle[] = {{"floor at the right wall", 7.0L, 15, 25, TFlaeche::Boden, 2.10L, "rechte Wand"},
                           {"right wall at the back wall", 0.35L, 7, 53, TFlaeche::WandRechts, 0.35L, "Ecke mit der R\xFC" "ckwand"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Muenchen(9.00L);
        a.ZimmerTiefe = f.tiefe;
        a.Intervall = f.intervall;
        const TSzene szene = SzeneAufbauen(a);
        const std::vector<TMesstag> tage = Messreihe(szene, f.tage);
        const TZeichnung z = f.flaeche == TFlaeche::Boden ? Zeichnung(szene, tage, 0.0L) : Wandzeichnung(szene, tage, 0.0L, f.flaeche);
        ASSERT_TRUE(z.MitBereich);
        ASSERT_FALSE(z.Blaetter.empty());
        int geschnitten = 0;
        for (const auto& [spalte, zeile] : z.Blaetter) {
            const TKasten r = Rahmen(z, spalte, zeile), c = Zelle(z, spalte, zeile);
            EXPECT_FALSE(Leer(r));
            EXPECT_LE(r.Max.x, f.kante);
            EXPECT_GE(r.Min.x, f.flaeche == TFlaeche::Boden ? -0.9L : 0.0L);
            if (!(c.Max.x > f.kante)) continue;
            ++geschnitten;
            EXPECT_EQ(r.Max.x, f.kante);
            EXPECT_EQ(r.Min.x, c.Min.x);
            // No crosses on the cut side; on the lower seam a quarter, half and three quarters
            // of the frame's own width.
            EXPECT_TRUE(Passkreuzorte(z, spalte, zeile, true).empty());
            const std::vector<TPunkt2> unten = Passkreuzorte(z, spalte, zeile, false);
            ASSERT_EQ(unten.size(), 3u);
            for (int k = 0; k < 3; ++k) {
                EXPECT_TRUE(Nahe(unten[static_cast<std::size_t>(k)].x, c.Min.x + (k + 1) * 0.25L * (f.kante - c.Min.x), 1e-15L));
                EXPECT_EQ(unten[static_cast<std::size_t>(k)].y, r.Max.y);
            }
        }
        EXPECT_GE(geschnitten, 1);
        // The wall where the frames end is a reference line along the edge, ticks into the surface.
        const auto kante = std::find_if(z.Bezuege.begin(), z.Bezuege.end(), [&](const TBezug& b) { return b.Name == f.name; });
        ASSERT_NE(kante, z.Bezuege.end());
        EXPECT_EQ(kante->A.x, f.kante);
        EXPECT_EQ(kante->B.x, f.kante);
        EXPECT_EQ(kante->Seite, -1);
    }
    // Without a wall reached, the reference lines are the surface's own two.
    const TSzene fenster = SzeneAufbauen(Vorgabezimmer(true, {22, 12, 2026}));
    const TZeichnung scheibe = Zeichnung(fenster, Messreihe(fenster, 73), 0.0L);
    EXPECT_FALSE(scheibe.MitBereich);
    EXPECT_EQ(scheibe.Bezuege.size(), 4u);
    for (const auto& [spalte, zeile] : scheibe.Blaetter) {
        const TKasten r = Rahmen(scheibe, spalte, zeile), c = Zelle(scheibe, spalte, zeile);
        EXPECT_TRUE(r.Min.x == c.Min.x && r.Max.x == c.Max.x && r.Min.y == c.Min.y && r.Max.y == c.Max.y);
    }
}

TEST(Zeichnungen, DieScheibeOderDerBodenZuerstDannJedeWandMitLicht) {
    for (const auto& [uhrzeit, waende] :
         {std::pair{9.00L, std::vector<TFlaeche>{TFlaeche::WandRechts}}, {17.00L, {TFlaeche::WandLinks}},
          {15.30L, {TFlaeche::Rueckwand}}}) {
        SCOPED_TRACE(static_cast<double>(uhrzeit));
        const TSzene szene = SzeneAufbauen(Muenchen(uhrzeit));
        const std::vector<TMesstag> tage = Messreihe(szene, 52);
        const std::vector<TZeichnung> z = Zeichnungen(szene, tage, 0.0L);
        ASSERT_EQ(z.size(), 1 + waende.size());
        EXPECT_EQ(z[0].Flaeche, TFlaeche::Boden);
        for (std::size_t i = 0; i < waende.size(); ++i) EXPECT_EQ(z[i + 1].Flaeche, waende[i]);
        // Every marked day is on exactly one of them.
        std::size_t marken = 0;
        for (const TZeichnung& d : z) marken += d.Marken.size();
        EXPECT_EQ(static_cast<long>(marken), std::count_if(tage.begin(), tage.end(), Markiert));
    }
    // Window mode has the pane alone.
    const TSzene fenster = SzeneAufbauen(Vorgabezimmer(true, {22, 12, 2026}));
    const std::vector<TZeichnung> z = Zeichnungen(fenster, Messreihe(fenster, 73), 0.0L);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].Flaeche, TFlaeche::Scheibe);
}

TEST(Ausgebreitet, DieWaendeUmIhreBodenkanteHinausgeklappt) {
    // The default room: 3.08 m wide, 7 m deep, the window's left edge 0.86 m from the left corner.
    const TAnordnung a = Vorgabezimmer(false);
    struct Fall { const char* was; TFlaeche f; TPunkt2 p, soll; };
    const Fall faelle[] = {
        {"floor stays", TFlaeche::Boden, {0.5L, 3.0L}, {0.5L, 3.0L}},
        {"left wall, 1 m from the window wall, 0.5 m up", TFlaeche::WandLinks, {-1.0L, -0.5L}, {-1.36L, 1.0L}},
        {"left wall at the floor meets the floor's left edge", TFlaeche::WandLinks, {-2.0L, 0.0L}, {-0.86L, 2.0L}},
        {"right wall, 2 m in, 1 m up", TFlaeche::WandRechts, {2.0L, -1.0L}, {3.22L, 2.0L}},
        {"right wall at the floor meets the floor's right edge", TFlaeche::WandRechts, {0.5L, 0.0L}, {2.22L, 0.5L}},
        {"back wall, 0.3 m right of the window's edge, 0.4 m up", TFlaeche::Rueckwand, {-0.3L, -0.4L}, {0.3L, 7.4L}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TPunkt2 p = Ausgebreitet(a, f.f, f.p);
        EXPECT_TRUE(Nahe(p.x, f.soll.x, 1e-15L));
        EXPECT_TRUE(Nahe(p.y, f.soll.y, 1e-15L));
    }
}

TEST(Ausgebreitet, DieWaendeDesSpiegelsUmIhreDeckenkanteHinausgeklappt) {
    // The same room 2.87 m high with its mirror: seen from below facing the window, each wall
    // folded up about its edge with the ceiling; a point 2.5 m above the floor lies 0.37 m out.
    const TAnordnung a = Spiegelzimmer();
    struct Fall { const char* was; TFlaeche f; TPunkt2 p, soll; };
    const Fall faelle[] = {
        {"ceiling stays", TFlaeche::Decke, {0.5L, 3.0L}, {0.5L, 3.0L}},
        {"left wall, 1 m from the window wall, 2.5 m up", TFlaeche::WandLinks, {-1.0L, -2.5L}, {-1.23L, 1.0L}},
        {"left wall at the ceiling meets the ceiling's left edge", TFlaeche::WandLinks, {-2.0L, -2.87L}, {-0.86L, 2.0L}},
        {"right wall, 2 m in, 2 m up", TFlaeche::WandRechts, {2.0L, -2.0L}, {3.09L, 2.0L}},
        {"back wall, 0.3 m right of the window's edge, 2.47 m up", TFlaeche::Rueckwand, {-0.3L, -2.47L}, {0.3L, 7.4L}},
        {"window wall, 0.4 m right of the window's edge, 2.5 m up: above the ceiling", TFlaeche::Fensterwand,
         {0.4L, -2.5L}, {0.4L, -0.37L}},
        {"floor, 1 m from the window wall: beyond the back wall", TFlaeche::Boden, {0.5L, 1.0L}, {0.5L, 15.87L}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TPunkt2 p = Ausgebreitet(a, f.f, f.p);
        EXPECT_TRUE(Nahe(p.x, f.soll.x, 1e-15L));
        EXPECT_TRUE(Nahe(p.y, f.soll.y, 1e-15L));
    }
}

// The mirror's drawings: the ceiling seen from below facing the window, with the same lattice as
// the floor's; a wall's lattice hangs from the ceiling, its reference line the ceiling.
TEST(Zeichnungen, DesSpiegelsDieDeckeZuerstDannJedeWandMitLicht) {
    TAnordnung a = Spiegelzimmer({21, 12, 2026});
    a.Intervall = 7;
    const TSzene szene = SzeneAufbauen(a);
    const std::vector<TMesstag> tage = Messreihe(szene, 53);
    const std::vector<TZeichnung> z = Zeichnungen(szene, tage, 0.0L);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].Flaeche, TFlaeche::Decke);
    EXPECT_EQ(z[1].Flaeche, TFlaeche::WandLinks);
    EXPECT_EQ(z[2].Flaeche, TFlaeche::Rueckwand);
    std::size_t marken = 0;
    for (const TZeichnung& d : z) {
        EXPECT_TRUE(d.Spiegel);
        marken += d.Marken.size();
    }
    EXPECT_EQ(static_cast<long>(marken), std::count_if(tage.begin(), tage.end(), Markiert));
    // On the ceiling a day's point is its crossing: x to the right of the window's left edge,
    // y from the window wall; the grid starts on a whole centimetre.
    const TZeichnung& decke = z[0];
    ASSERT_GT(decke.Marken.size(), 20u);
    for (const TMarke& m : decke.Marken) {
        const TMesstag& tag = tage[static_cast<std::size_t>(m.Nummer - 1)];
        EXPECT_EQ(m.Ort.x, tag.Rechts);
        EXPECT_EQ(m.Ort.y, tag.Abstand);
    }
    EXPECT_TRUE(Nahe(decke.Ursprung.x * 100.0L, std::round(decke.Ursprung.x * 100.0L), 1e-9L));
    EXPECT_TRUE(Nahe(decke.Ursprung.y * 100.0L, std::round(decke.Ursprung.y * 100.0L), 1e-9L));
    ASSERT_GE(decke.Bezuege.size(), 2u);
    EXPECT_EQ(decke.Bezuege[0].Name, "Fensterwand");
    EXPECT_EQ(decke.Bezuege[0].A.y, 0.0L);
    EXPECT_EQ(decke.Bezuege[1].Name, "Linie der linken Fensterkante");
    EXPECT_EQ(decke.Bezuege[1].A.x, 0.0L);
    // The point plumb above the mirror.
    EXPECT_TRUE(decke.MitMarke);
    EXPECT_EQ(decke.Marke.x, a.ZentrumRechts);
    EXPECT_EQ(decke.Marke.y, a.ZentrumAbstand);
    // A wall's first row starts at the ceiling, 2.87 m up; its reference lines are the ceiling
    // and the window wall's corner (the back wall: the line below the window's left edge).
    for (const TZeichnung* w : {&z[1], &z[2]}) {
        SCOPED_TRACE(Flaechenname(w->Flaeche));
        EXPECT_TRUE(Nahe(BlattEcke(*w, 0, 0).y, -2.87L, 1e-15L));
        ASSERT_GE(w->Bezuege.size(), 2u);
        EXPECT_EQ(w->Bezuege[0].Name, "Decke");
        EXPECT_EQ(w->Bezuege[0].A.y, -2.87L);
        EXPECT_EQ(w->Bezuege[0].Seite, 1);
        EXPECT_EQ(w->Bezuege[1].A.x, 0.0L);
        for (const TMarke& m : w->Marken) {
            const TMesstag& tag = tage[static_cast<std::size_t>(m.Nummer - 1)];
            EXPECT_EQ(m.Ort.x, w->Flaeche == TFlaeche::WandLinks ? -tag.LichtTief : -tag.LichtRechts);
            EXPECT_EQ(m.Ort.y, -tag.LichtHoch);
            // The mirror's light on a wall comes up from below the ceiling: within the top rows.
            EXPECT_GT(m.Ort.y, -2.87L);
        }
    }
    EXPECT_EQ(z[1].QuerZeichen, -1.0L);
}

TEST(Zeichnung, JederMarkierteTagLiegtGanzAufEinemBlatt) {
    for (const bool fenster : {true, false}) {
        SCOPED_TRACE(fenster ? "window mode" : "floor mode");
        const TSzene szene = SzeneAufbauen(Vorgabezimmer(fenster, {22, 12, 2026}));
        const std::vector<TMesstag> tage = Messreihe(szene, 73);
        const TZeichnung z = Zeichnung(szene, tage, fenster ? 0.0L : 0.005L);
        ASSERT_FALSE(z.ZuGross);
        const auto markiert = std::count_if(tage.begin(), tage.end(), Markiert);
        ASSERT_EQ(static_cast<long>(z.Marken.size()), markiert);
        ASSERT_GT(markiert, 60);
        // The grid starts on a whole centimetre; neighbours overlap by 1 cm.
        EXPECT_TRUE(Nahe(z.Ursprung.x * 100.0L, std::round(z.Ursprung.x * 100.0L), 1e-9L));
        EXPECT_TRUE(Nahe(z.Ursprung.y * 100.0L, std::round(z.Ursprung.y * 100.0L), 1e-9L));
        EXPECT_TRUE(Nahe(BlattEcke(z, 1, 0).x - BlattEcke(z, 0, 0).x, 0.180L, 1e-15L));
        EXPECT_TRUE(Nahe(BlattEcke(z, 0, 1).y - BlattEcke(z, 0, 0).y, 0.236L, 1e-15L));
        EXPECT_TRUE(std::is_sorted(z.Blaetter.begin(), z.Blaetter.end(),
                                   [](const auto& a, const auto& b) { return a[1] != b[1] ? a[1] < b[1] : a[0] < b[0]; }));
        for (const TMarke& m : z.Marken) {
            const TMesstag& tag = tage[static_cast<std::size_t>(m.Nummer - 1)];
            ASSERT_TRUE(Markiert(tag));
            // Up the pane is up the sheet; into the room is down the sheet.
            EXPECT_EQ(m.Ort.x, tag.Rechts);
            EXPECT_EQ(m.Ort.y, fenster ? -tag.Hoch : tag.Abstand);
            EXPECT_EQ(m.Text, Datumstext(tag.Datum).substr(0, 6));
            EXPECT_EQ(m.Fleck.empty(), fenster);
            int ganz = 0;
            for (const auto& [spalte, zeile] : z.Blaetter) {
                const TPunkt2 e = BlattEcke(z, spalte, zeile);
                if (m.Ort.x - Kreisradius >= e.x && m.Ort.x + Kreisradius <= e.x + Rahmenbreite &&
                    m.Ort.y - Kreisradius >= e.y && m.Ort.y + Kreisradius <= e.y + Rahmenhoehe)
                    ++ganz;
            }
            EXPECT_GE(ganz, 1) << m.Text;
        }
        // Every printed sheet carries something of a mark: the circle or its label within reach.
        for (const auto& [spalte, zeile] : z.Blaetter) {
            const TPunkt2 e = BlattEcke(z, spalte, zeile);
            const long double reichweite = BeschriftungAbstand + BeschriftungBreite + 0.5L;   // spots reach far
            EXPECT_TRUE(std::any_of(z.Marken.begin(), z.Marken.end(), [&](const TMarke& m) {
                return m.Ort.x > e.x - reichweite && m.Ort.x < e.x + Rahmenbreite + reichweite &&
                       m.Ort.y > e.y - reichweite && m.Ort.y < e.y + Rahmenhoehe + reichweite;
            })) << Blattname(spalte, zeile);
        }
        EXPECT_TRUE(HatBlatt(z, z.Blaetter.front()[0], z.Blaetter.front()[1]));
        EXPECT_FALSE(HatBlatt(z, -1, 0));
        EXPECT_LT(z.Blaetter.size(), static_cast<std::size_t>(z.Spalten * z.Zeilen));   // empty sheets are left out
    }
}

TEST(Merktage, MonatsersteSonnenwendenTagundnachtgleichen) {
    struct Fall { const char* was; TDatum start; std::int32_t intervall, tage; std::size_t anzahl; };
    const Fall faelle[] = {
        {"daily year: the 16 dates themselves", {1, 1, 2027}, 1, 365, 16},
        {"weekly: nearest within 3 days, both solstices beyond the ends", {22, 12, 2026}, 7, 53, 17},
        {"every 10 days: some events have no day near", {1, 11, 2026}, 10, 37, 0},
        {"backwards from the solstice", {21, 6, 2027}, -1, 50, 2},
        {"one instant five times: the first", {1, 1, 2027}, 0, 5, 1},
        {"two daily years", {1, 1, 2027}, 1, 730, 32},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Vorgabezimmer(true, f.start);
        a.Intervall = f.intervall;
        const std::vector<TMesstag> tage = Messreihe(SzeneAufbauen(a), f.tage);
        const std::vector<bool> merk = Merktage(tage);
        ASSERT_EQ(merk.size(), tage.size());
        std::set<std::int32_t> ist;
        for (std::size_t i = 0; i < tage.size(); ++i)
            if (merk[i]) ist.insert(tage[i].Nummer);
        const std::set<std::int32_t> soll = MerktageNachAlmanach(tage, f.intervall);
        EXPECT_EQ(ist, soll);
        if (f.anzahl > 0) {
            EXPECT_EQ(ist.size(), f.anzahl);
        }
    }
}

TEST(Zeichnung, BlaetterTragenEtwasUndNurSie) {
    // Every sheet has a part of a circle, a label, a leader line or a side of a spot in its frame,
    // and every such part lies on a sheet: checked by sampling each part every 0.2 mm. The floor
    // at 9.00 in December: spots some 30 cm long across many sheets.
    struct Fall { const char* was; bool fenster; std::int32_t intervall, tage; long double loch, uhrzeit; };
    const Fall faelle[] = {{"window, daily", true, 1, 365, 0.0L, 13.30L},
                           {"floor, weekly with spots", false, 7, 53, 0.005L, 10.00L},
                           {"floor, weekly, long spots", false, 7, 53, 0.003L, 9.00L}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Vorgabezimmer(f.fenster, {1, 1, 2027});
        a.Intervall = f.intervall;
        a.Uhrzeit = f.uhrzeit;
        const TSzene szene = SzeneAufbauen(a);
        const TZeichnung z = Zeichnung(szene, Messreihe(szene, f.tage), f.loch);
        ASSERT_FALSE(z.ZuGross);
        // The points of every part of every mark.
        std::vector<TPunkt2> teile;
        const auto strecke = [&](TPunkt2 p, TPunkt2 q) {
            const long double l = std::hypot(q.x - p.x, q.y - p.y);
            const int n = 1 + static_cast<int>(l / 0.0002L);
            for (int i = 0; i <= n; ++i) teile.push_back({p.x + (q.x - p.x) * i / n, p.y + (q.y - p.y) * i / n});
        };
        for (const TMarke& m : z.Marken) {
            const long double r = Kreisradius + KreisStift / 2.0L;
            for (int w = 0; w < 64; ++w)
                teile.push_back({m.Ort.x + r * std::cos(w * ZweiPi / 64), m.Ort.y + r * std::sin(w * ZweiPi / 64)});
            if (m.Beschriftet) {
                const TKasten& k = m.Kasten;
                strecke(k.Min, {k.Max.x, k.Min.y});
                strecke({k.Max.x, k.Min.y}, k.Max);
                strecke(k.Max, {k.Min.x, k.Max.y});
                strecke({k.Min.x, k.Max.y}, k.Min);
            }
            if (m.Strich) strecke(m.StrichVon, m.StrichBis);
            for (std::size_t i = 0; i < m.Fleck.size(); ++i) strecke(m.Fleck[i], m.Fleck[(i + 1) % m.Fleck.size()]);
        }
        // Every point on a sheet; every sheet with a point that no other sheet shows (a sheet whose
        // parts all lie in the overlap with printed neighbours is left out).
        std::vector<int> nurAuf(z.Blaetter.size(), 0);
        for (const TPunkt2& p : teile) {
            int auf = 0;
            std::size_t welches = 0;
            for (std::size_t b = 0; b < z.Blaetter.size(); ++b) {
                const TPunkt2 e = BlattEcke(z, z.Blaetter[b][0], z.Blaetter[b][1]);
                if (p.x >= e.x && p.x <= e.x + Rahmenbreite && p.y >= e.y && p.y <= e.y + Rahmenhoehe) {
                    ++auf;
                    welches = b;
                }
            }
            EXPECT_GT(auf, 0) << p.x << ", " << p.y;
            if (auf == 1) ++nurAuf[welches];
        }
        for (std::size_t b = 0; b < z.Blaetter.size(); ++b) EXPECT_GT(nurAuf[b], 0) << Blattname(z.Blaetter[b][0], z.Blaetter[b][1]);
        // Some sheets of the grid carry nothing and are left out.
        EXPECT_LT(z.Blaetter.size(), static_cast<std::size_t>(z.Spalten) * static_cast<std::size_t>(z.Zeilen));
    }
}

TEST(Zeichnung, OhneMarkierteTageKeinBlatt) {
    TAnordnung a = Vorgabezimmer(true, {22, 12, 2026});
    a.Uhrzeit = 0.00L;   // midnight: no Sun
    const TSzene szene = SzeneAufbauen(a);
    const TZeichnung z = Zeichnung(szene, Messreihe(szene, 10), 0.0L);
    EXPECT_TRUE(z.Marken.empty());
    EXPECT_TRUE(z.Blaetter.empty());
    EXPECT_FALSE(z.ZuGross);
    EXPECT_GE(z.Spalten, 1);
    EXPECT_LE(z.Min.x, 0.0L);                 // the extent is the pane
    EXPECT_GE(z.Max.x, a.FensterBreite);
}

TEST(Zeichnung, ZuGrossFuerEineVorlage) {
    // A hall 200 m deep and a low morning Sun: the spots reach tens of metres, their outlines
    // cross more than 400 sheets (at 9.00 the same days' outlines cross some 300: a template).
    TAnordnung a = Vorgabezimmer(false, {22, 12, 2026});
    a.ZimmerTiefe = 200.0L;
    a.ZimmerBreite = 200.0L;
    a.Uhrzeit = 8.30L;
    const TSzene szene = SzeneAufbauen(a);
    const TZeichnung z = Zeichnung(szene, Messreihe(szene, 73), 0.05L);
    EXPECT_TRUE(z.ZuGross);
    EXPECT_TRUE(z.Blaetter.empty());
}

TEST(Hilfetext, NenntDieGrenzenDerVorlage) {
    // The bounds as the help states them, each the constant the template is refused by.
    const std::string hilfe = Hilfetext();
    for (const std::string& teil : {"chstens " + std::to_string(HoechstensTage) + " Messtage",
                                    "und " + std::to_string(HoechstensBlaetter) + " Bl\xE4tter",
                                    "chstens " + std::to_string(HoechstensFlecke) + " Flecke"})
        EXPECT_NE(hilfe.find(teil), std::string::npos) << teil;
}

TEST(Lichtfleck, LaengeUndBreiteHinterDemLoch) {
    // The Sun straight in front of the window (the room axis turned to its azimuth): the spot's
    // near end is the lowest point of the hole seen along the steepest ray, its far end the highest
    // along the flattest; across, it is the hole widened by the Sun's image at the distance L.
    TAnordnung a = Vorgabezimmer(false, {22, 12, 2026});
    a.Abweichung = Messreihe(SzeneAufbauen(a), 1).front().Azimut;
    const TSzene szene = SzeneAufbauen(a);
    const TMesstag tag = Messreihe(szene, 1).front();
    ASSERT_TRUE(Markiert(tag));
    ASSERT_TRUE(Nahe(tag.Rechts, a.ZentrumRechts, 1e-12L));
    const long double d = 0.006L, r = d / 2.0L, h = a.ZentrumHoehe + a.FensterUnten, rho = Sonnenradius;
    const std::vector<TPunkt2> fleck = Lichtfleck(szene, tag, d);
    ASSERT_GE(fleck.size(), 10u);
    long double minX = 1e9L, maxX = -1e9L, minY = 1e9L, maxY = -1e9L;
    for (const TPunkt2& p : fleck) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_TRUE(Nahe(minY, (h - r) / std::tan(tag.Hoehe + rho), 1e-9L));
    EXPECT_TRUE(Nahe(maxY, (h + r) / std::tan(tag.Hoehe - rho), 1e-9L));
    const long double L = h / std::sin(tag.Hoehe);
    EXPECT_TRUE(Nahe(maxX - minX, d + 2.0L * L * std::tan(rho), 0.02L * (d + 2.0L * L * std::tan(rho))));
    EXPECT_TRUE(Nahe(0.5L * (maxX + minX), a.ZentrumRechts, 1e-4L));
    // The outline runs around the spot: every turn bends the same way.
    for (std::size_t i = 0; i < fleck.size(); ++i) {
        const TPunkt2 a = fleck[i], b = fleck[(i + 1) % fleck.size()], c = fleck[(i + 2) % fleck.size()];
        EXPECT_GT((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), 0.0L);
    }
}

TEST(Lichtfleck, AnDerRueckwand) {
    // A room 1.5 m deep and the Sun straight in front of the window, low: the light through a
    // 6 mm hole reaches the back wall 1.5 m behind the pane. The hole's circle stays a circle
    // there (the two planes are parallel); up and down the Sun's rim at h - rho and h + rho
    // stretches it, across by its image at the ray's length.
    TAnordnung a = Vorgabezimmer(false, {22, 12, 2026});
    a.ZimmerTiefe = 1.5L;
    a.Abweichung = Messreihe(SzeneAufbauen(a), 1).front().Azimut;
    const TSzene szene = SzeneAufbauen(a);
    const TMesstag tag = Messreihe(szene, 1).front();
    ASSERT_EQ(tag.Flaeche, TFlaeche::Rueckwand);
    const long double d = 0.006L, r = d / 2.0L, h = tag.Hoehe, rho = Sonnenradius, D = 1.5L;
    const std::vector<TPunkt2> fleck = Lichtfleck(szene, tag, d);
    ASSERT_GE(fleck.size(), 10u);
    long double minX = 1e9L, maxX = -1e9L, minY = 1e9L, maxY = -1e9L;
    for (const TPunkt2& p : fleck) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const long double marke = a.ZentrumHoehe + a.FensterUnten;
    // Down the sheet is down the wall: y = -height above the floor.
    EXPECT_TRUE(Nahe(-maxY, marke - r - D * std::tan(h + rho), 1e-9L));
    EXPECT_TRUE(Nahe(-minY, marke + r - D * std::tan(h - rho), 1e-9L));
    const long double L = D / std::cos(h);
    EXPECT_TRUE(Nahe(maxX - minX, d + 2.0L * L * std::tan(rho), 0.02L * (d + 2.0L * L * std::tan(rho))));
    EXPECT_TRUE(Nahe(-0.5L * (maxX + minX), a.ZentrumRechts, 1e-4L));   // x = -Rechts on the back wall
}

TEST(Lichtfleck, VomSpiegelAnDieDecke) {
    // A level mirror 20 mm across, the Sun straight in front of the window in June: its light goes
    // into the room at the Sun's altitude h and reaches the ceiling, which lies parallel to the
    // mirror, D = 2.74 m above it. Along the room the spot runs from the mirror's near edge seen
    // along the steepest ray to its far edge along the flattest; across it is the mirror widened
    // by the Sun's image at the distance L.
    TAnordnung a = Spiegelzimmer({21, 6, 2027});
    a.Abweichung = Messreihe(SzeneAufbauen(a), 1).front().Azimut;
    const TSzene szene = SzeneAufbauen(a);
    const TMesstag tag = Messreihe(szene, 1).front();
    ASSERT_EQ(tag.Flaeche, TFlaeche::Decke);
    ASSERT_TRUE(Nahe(tag.LichtRechts, a.ZentrumRechts, 1e-12L));
    const long double d = 0.02L, r = d / 2.0L, D = a.ZimmerHoehe - a.ZentrumHoehe, rho = Sonnenradius;
    const std::vector<TPunkt2> fleck = Lichtfleck(szene, tag, d);
    ASSERT_GE(fleck.size(), 10u);
    long double minX = 1e9L, maxX = -1e9L, minY = 1e9L, maxY = -1e9L;
    for (const TPunkt2& p : fleck) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_TRUE(Nahe(minY, a.ZentrumAbstand - r + D / std::tan(tag.Hoehe + rho), 1e-9L));
    EXPECT_TRUE(Nahe(maxY, a.ZentrumAbstand + r + D / std::tan(tag.Hoehe - rho), 1e-9L));
    const long double L = D / std::sin(tag.Hoehe);
    EXPECT_TRUE(Nahe(maxX - minX, d + 2.0L * L * std::tan(rho), 0.02L * (d + 2.0L * L * std::tan(rho))));
    EXPECT_TRUE(Nahe(0.5L * (maxX + minX), a.ZentrumRechts, 1e-4L));
    // Tilted up by t (its side towards the room raised) the mirror turns the light by 2 t: the
    // steepest ray rises at h + rho + 2 t, and the mirror's edge towards the window lies r cos t
    // nearer the window and r sin t lower.
    TAnordnung gekippt = a;
    const long double t = GradZuBogen(5.0L);
    gekippt.SpiegelNeigung = t;
    const TSzene kipp = SzeneAufbauen(gekippt);
    const TMesstag ktag = Messreihe(kipp, 1).front();
    ASSERT_EQ(ktag.Flaeche, TFlaeche::Decke);
    long double naechster = 1e9L;
    for (const TPunkt2& p : Lichtfleck(kipp, ktag, d)) naechster = std::min(naechster, p.y);
    EXPECT_TRUE(Nahe(naechster, a.ZentrumAbstand - r * std::cos(t) + (D + r * std::sin(t)) / std::tan(tag.Hoehe + rho + 2.0L * t),
                     1e-9L));
}

// The convex hull of points (Andrew's monotone chain), counterclockwise from the least x.
std::vector<TPunkt2> HuelleSchlicht(std::vector<TPunkt2> p) {
    const auto kreuz = [](TPunkt2 o, TPunkt2 a, TPunkt2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::sort(p.begin(), p.end(), [](TPunkt2 a, TPunkt2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<TPunkt2> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && kreuz(h[k - 2], h[k - 1], p[i]) <= 0.0L) --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && kreuz(h[k - 2], h[k - 1], p[i - 1]) <= 0.0L) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

// The mirror's spot plainly: each of 48 rays of the Sun's rim (about the light's direction l,
// in the frame e1, e2) reflected at the mirror, from each of 48 points of the mirror's rim (a
// circle of radius r in its tilted plane), to the plane of the day's surface, and the hull.
std::vector<TPunkt2> SpiegelfleckSchlicht(const TSzene& szene, const TMesstag& tag, long double r, const geometrie::TVektor& l,
                                          const geometrie::TVektor& e1, const geometrie::TVektor& e2, long double sinRho,
                                          long double cosRho) {
    using namespace geometrie;
    constexpr int Stuetzen = 48;
    const TVektor& n = szene.SpiegelNormale;
    const TVektor& m = szene.Zentrum;
    const TFlaeche f = tag.Flaeche;
    // The surface's plane: the coordinate along the axis across it.
    const int achse = f == TFlaeche::WandLinks || f == TFlaeche::WandRechts ? 1
                      : f == TFlaeche::Rueckwand || f == TFlaeche::Fensterwand ? 0
                                                                              : 2;
    const long double ebene = f == TFlaeche::WandLinks     ? szene.Ecke[3].y
                              : f == TFlaeche::WandRechts  ? szene.Ecke[0].y
                              : f == TFlaeche::Rueckwand   ? szene.Ecke[0].x
                              : f == TFlaeche::Fensterwand ? szene.Ecke[4].x
                              : f == TFlaeche::Boden       ? szene.Ecke[0].z
                                                           : szene.Ecke[1].z;
    const auto teil = [](const TVektor& v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; };
    std::vector<TPunkt2> p;
    for (int i = 0; i < Stuetzen; ++i) {
        long double s, c;
        SinusKosinus(ZweiPi * i / Stuetzen, s, c);
        TVektor d = Vektor(cosRho * l.x + sinRho * (c * e1.x + s * e2.x), cosRho * l.y + sinRho * (c * e1.y + s * e2.y),
                           cosRho * l.z + sinRho * (c * e1.z + s * e2.z));
        const long double dn = Skalarprodukt(d, n);
        d = Vektor(d.x - 2.0L * dn * n.x, d.y - 2.0L * dn * n.y, d.z - 2.0L * dn * n.z);
        // Towards the surface: away from the room's inside across its plane.
        const long double hin = teil(d, achse) * (ebene - teil(m, achse));
        if (!(hin > 0.0L)) continue;
        for (int j = 0; j < Stuetzen; ++j) {
            long double sj, cj;
            SinusKosinus(ZweiPi * j / Stuetzen, sj, cj);
            // Across along y, the tilt's axis; along the mirror up towards the window.
            const TVektor h = Vektor(m.x + r * sj * n.z, m.y + r * cj, m.z - r * sj * n.x);
            const long double t = (ebene - teil(h, achse)) / teil(d, achse);
            const TVektor q = Vektor(h.x + t * d.x, h.y + t * d.y, h.z + t * d.z);
            const long double rechts = szene.FensterEcke[0].y - q.y, tief = szene.FensterEcke[0].x - q.x;
            const long double hoch = q.z - szene.Ecke[0].z;
            switch (f) {
                case TFlaeche::WandLinks: p.push_back({-tief, -hoch}); break;
                case TFlaeche::WandRechts: p.push_back({tief, -hoch}); break;
                case TFlaeche::Rueckwand: p.push_back({-rechts, -hoch}); break;
                case TFlaeche::Fensterwand: p.push_back({rechts, -hoch}); break;
                default: p.push_back({rechts, tief}); break;
            }
        }
    }
    return HuelleSchlicht(p);
}

// The spot of light as it was first written, plainly: every ray from each of 48 points of the
// hole's rim towards each of 48 points of the Sun's rim to the surface's plane, and the convex
// hull of all 2304 points (Andrew's monotone chain).
std::vector<TPunkt2> LichtfleckSchlicht(const TSzene& szene, const TMesstag& tag, long double durchmesser) {
    using namespace geometrie;
    constexpr int Stuetzen = 48;
    TVektor l = tag.SonnenLinie.Richtung;
    Skaliere(l, -1.0L);
    TVektor e1 = Kreuzprodukt(l, Vektor(0.0L, 0.0L, 1.0L));
    Normiere(e1);
    const TVektor e2 = Kreuzprodukt(l, e1);
    long double sinRho, cosRho;
    SinusKosinus(Sonnenradius, sinRho, cosRho);
    const long double boden = -szene.HalbeHoehe;
    const TVektor& zentrum = szene.Zentrum;
    const long double r = 0.5L * durchmesser;
    const TFlaeche f = tag.Flaeche;
    const bool wand = f == TFlaeche::WandLinks || f == TFlaeche::WandRechts || f == TFlaeche::Rueckwand;
    std::vector<TPunkt2> p;
    if (szene.Anordnung.MitSpiegel) return SpiegelfleckSchlicht(szene, tag, r, l, e1, e2, sinRho, cosRho);
    for (int i = 0; i < Stuetzen; ++i) {
        long double s, c;
        SinusKosinus(ZweiPi * i / Stuetzen, s, c);
        const TVektor d = Vektor(cosRho * l.x + sinRho * (c * e1.x + s * e2.x), cosRho * l.y + sinRho * (c * e1.y + s * e2.y),
                                 cosRho * l.z + sinRho * (c * e1.z + s * e2.z));
        const long double richtung = f == TFlaeche::Rueckwand ? d.x : d.y;
        if (wand ? !(f == TFlaeche::WandLinks ? richtung > 0.0L : richtung < 0.0L) : !(d.z < 0.0L)) continue;
        const long double ebene = f == TFlaeche::WandLinks ? szene.Ecke[3].y : f == TFlaeche::WandRechts ? szene.Ecke[0].y : szene.Ecke[0].x;
        for (int j = 0; j < Stuetzen; ++j) {
            long double sj, cj;
            SinusKosinus(ZweiPi * j / Stuetzen, sj, cj);
            const long double hx = zentrum.x, hy = zentrum.y + r * cj, hz = zentrum.z + r * sj;
            if (wand) {
                const long double t = (ebene - (f == TFlaeche::Rueckwand ? hx : hy)) / richtung;
                const long double rechts = szene.FensterEcke[0].y - (hy + t * d.y), tief = szene.FensterEcke[0].x - (hx + t * d.x);
                const long double hoch = (hz + t * d.z) - boden;
                p.push_back(f == TFlaeche::WandLinks ? TPunkt2{-tief, -hoch} : f == TFlaeche::WandRechts ? TPunkt2{tief, -hoch} : TPunkt2{-rechts, -hoch});
            } else {
                const long double t = (boden - hz) / d.z;
                p.push_back({szene.FensterEcke[0].y - (hy + t * d.y), szene.FensterEcke[0].x - (hx + t * d.x)});
            }
        }
    }
    const auto kreuz = [](TPunkt2 o, TPunkt2 a, TPunkt2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::sort(p.begin(), p.end(), [](TPunkt2 a, TPunkt2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    std::vector<TPunkt2> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && kreuz(h[k - 2], h[k - 1], p[i]) <= 0.0L) --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && kreuz(h[k - 2], h[k - 1], p[i - 1]) <= 0.0L) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

TEST(Lichtfleck, DieselbenEckenWieAlleStrahlen) {
    // Lichtfleck follows only the rays that can give a corner of the outline; every corner,
    // value for value, is the one of the hull of all 2304 rays. On the floor and on each wall, at
    // low and high Suns, a Sun that stands less than its radius above the horizon (some rays
    // rise), holes from 0.2 to 50 mm, in a year of days each.
    struct Fall { const char* was; TAnordnung a; long double uhrzeit; std::int32_t intervall, tage; };
    TAnordnung schmal = Muenchen(9.00L);
    schmal.ZimmerTiefe = 1.5L;
    // The mirror: level; tilted up 40 degrees before a low window, its light back to the window
    // wall; tilted down 40 degrees, onto the floor.
    const TAnordnung spiegel = Spiegelzimmer({1, 1, 2027});
    TAnordnung zurueck = Spiegelzimmer({1, 1, 2027});
    zurueck.FensterUnten = zurueck.ZentrumHoehe = 0.8L;
    zurueck.FensterHoehe = 1.0L;
    zurueck.ZentrumAbstand = 0.4L;
    zurueck.SpiegelNeigung = GradZuBogen(40.0L);
    TAnordnung runter = zurueck;
    runter.FensterHoehe = 2.0L;
    runter.ZentrumAbstand = 0.3L;
    runter.ZentrumRechts = 0.2L;
    runter.SpiegelNeigung = GradZuBogen(-40.0L);
    const Fall faelle[] = {
        {"floor at 10.00", Vorgabezimmer(false, {1, 1, 2027}), 10.00L, 5, 73},
        {"floor at 8.45: low winter Suns", Vorgabezimmer(false, {1, 1, 2027}), 8.45L, 5, 73},
        {"floor at 12.30", Vorgabezimmer(false, {1, 1, 2027}), 12.30L, 5, 73},
        {"right wall at 9.00", Muenchen(9.00L), 9.00L, 5, 73},
        {"left wall at 17.00", Muenchen(17.00L), 17.00L, 5, 73},
        {"back wall at 15.30", Muenchen(15.30L), 15.30L, 5, 73},
        {"back wall of a shallow room", schmal, 12.00L, 5, 73},
        {"a level mirror: ceiling, left wall, back wall", spiegel, 12.30L, 5, 73},
        {"a mirror tilted up: ceiling and window wall", zurueck, 11.00L, 7, 53},
        {"a mirror tilted down: the floor", runter, 12.30L, 7, 53},
    };
    int flecke = 0;
    std::array<int, 8> spiegelflecke{};   // the mirror's, by surface
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = f.a;
        a.Uhrzeit = f.uhrzeit;
        a.Intervall = f.intervall;
        const TSzene szene = SzeneAufbauen(a);
        for (const TMesstag& tag : Messreihe(szene, f.tage)) {
            if (!Markiert(tag)) continue;
            for (const long double loch : {0.0002L, 0.005L, 0.05L}) {
                const std::vector<TPunkt2> soll = LichtfleckSchlicht(szene, tag, loch), ist = Lichtfleck(szene, tag, loch);
                ASSERT_EQ(ist.size(), soll.size()) << Datumstext(tag.Datum) << ", hole " << static_cast<double>(loch);
                for (std::size_t k = 0; k < soll.size(); ++k) {
                    ASSERT_EQ(ist[k].x, soll[k].x) << Datumstext(tag.Datum) << ", corner " << k;
                    ASSERT_EQ(ist[k].y, soll[k].y) << Datumstext(tag.Datum) << ", corner " << k;
                }
                ++flecke;
                if (a.MitSpiegel) ++spiegelflecke[static_cast<std::size_t>(tag.Flaeche)];
            }
        }
    }
    EXPECT_GT(flecke, 1000);
    for (const TFlaeche f : {TFlaeche::Decke, TFlaeche::Fensterwand, TFlaeche::Boden, TFlaeche::WandLinks})
        EXPECT_GT(spiegelflecke[static_cast<std::size_t>(f)], 3) << Flaechenname(f);
    // The Sun less than its radius above the horizon on a winter morning, where the floor takes
    // only the rays that fall: the first minute after 8.00 at which the Sun is up.
    bool gefunden = false;
    for (int minute = 0; minute < 120 && !gefunden; ++minute) {
        TAnordnung a = Vorgabezimmer(false, {21, 12, 2026});
        a.Uhrzeit = 8.0L + (minute / 60) + (minute % 60) / 100.0L;   // hh.mm
        const TSzene szene = SzeneAufbauen(a);
        const TMesstag tag = Messreihe(szene, 1).front();
        if (!Markiert(tag)) continue;
        gefunden = true;
        EXPECT_LT(tag.Hoehe, Sonnenradius);
        const std::vector<TPunkt2> soll = LichtfleckSchlicht(szene, tag, 0.005L), ist = Lichtfleck(szene, tag, 0.005L);
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t k = 0; k < soll.size(); ++k) EXPECT_TRUE(ist[k].x == soll[k].x && ist[k].y == soll[k].y) << k;
    }
    EXPECT_TRUE(gefunden);
}

}  // namespace
