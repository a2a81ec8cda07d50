// Where the labels go: no label on another, on a circle or across a leader line, the subset's step,
// the leader lines; checked pair by pair, apart from the placer's raster.

#include "outputs/Beschriftung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace ausgaben;

namespace {

// The sheets' measures in millimetres: a 7 pt date 6.9 mm wide and 2.77 mm high, a circle of
// 1.5 mm with half its pen.
TBeschriftungsart Blattart() {
    TBeschriftungsart art;
    art.Hoehe = 2.77L;
    art.Kreis = 1.65L;
    art.Punkt = 0.5L;
    art.Luft = 0.3L;
    art.Nah = 0.6L;
    art.Weit = 8.0L;
    art.PflichtWeit = 300.0L;
    art.Schritte = {1, 2, 3, 5, 7, 10, 14, 20, 30, 50, 100};
    return art;
}

long double Abstand2(TPunkt2 a, TPunkt2 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

// The distance of p from the box, worked out corner by corner and edge by edge.
long double Kastenabstand(TPunkt2 p, const TKasten& k) {
    if (p.x >= k.Min.x && p.x <= k.Max.x && p.y >= k.Min.y && p.y <= k.Max.y) return 0.0L;
    if (p.x >= k.Min.x && p.x <= k.Max.x) return std::min(std::fabs(p.y - k.Min.y), std::fabs(p.y - k.Max.y));
    if (p.y >= k.Min.y && p.y <= k.Max.y) return std::min(std::fabs(p.x - k.Min.x), std::fabs(p.x - k.Max.x));
    const long double ex = p.x < k.Min.x ? k.Min.x : k.Max.x, ey = p.y < k.Min.y ? k.Min.y : k.Max.y;
    return Abstand2(p, {ex, ey});
}

// Whether a segment meets a box, by sampling it every 0.01 mm.
bool Geschnitten(TPunkt2 a, TPunkt2 b, const TKasten& k) {
    const int n = 1 + static_cast<int>(Abstand2(a, b) / 0.01L);
    for (int i = 0; i <= n; ++i) {
        const long double t = static_cast<long double>(i) / n;
        if (Kastenabstand({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, k) == 0.0L) return true;
    }
    return false;
}

TKasten Gewachsen(const TKasten& k, long double r) { return {{k.Min.x - r, k.Min.y - r}, {k.Max.x + r, k.Max.y + r}}; }

// Every rule of a placement, pair by pair; returns "" or what is broken.
std::string Pruefe(const std::vector<TSchild>& schilder, const TBeschriftungsart& art, const TBeschriftung& b) {
    std::ostringstream fehler;
    const long double eps = 1e-9L;
    if (b.Lagen.size() != schilder.size()) return "wrong count";
    for (std::size_t i = 0; i < schilder.size(); ++i) {
        const TSchild& s = schilder[i];
        const TSchildLage& l = b.Lagen[i];
        const bool soll = s.Pflicht || (b.Schritt > 0 && (s.Nummer - 1) % b.Schritt == 0);
        if (soll != l.Gesetzt) fehler << "label " << i << (soll ? " missing" : " not of the subset") << "; ";
        if (!l.Gesetzt) continue;
        const TKasten& k = l.Kasten;
        if (std::fabs((k.Max.x - k.Min.x) - s.Breite) > eps || std::fabs((k.Max.y - k.Min.y) - art.Hoehe) > eps)
            fehler << "label " << i << " has the wrong size; ";
        const long double eigen = Kastenabstand(s.Ort, k) - art.Kreis;
        if (eigen < art.Nah - eps) fehler << "label " << i << " too close to its circle; ";
        if (eigen > (s.Pflicht ? art.PflichtWeit : art.Weit) + eps) fehler << "label " << i << " too far; ";
        bool naeher = false;
        for (std::size_t j = 0; j < schilder.size(); ++j) {
            const long double d = Kastenabstand(schilder[j].Ort, k);
            if (d < art.Kreis + art.Luft - eps) fehler << "label " << i << " on circle " << j << "; ";
            if (j != i && d < eigen + art.Kreis + art.Kreis / 2.0L) naeher = true;
            const TSchildLage& m = b.Lagen[j];
            if (j == i || !m.Gesetzt) continue;
            const TKasten g = Gewachsen(m.Kasten, art.Luft - eps);
            if (k.Min.x < g.Max.x && g.Min.x < k.Max.x && k.Min.y < g.Max.y && g.Min.y < k.Max.y)
                fehler << "labels " << i << " and " << j << " too close; ";
            if (m.Strich && Geschnitten(m.Von, m.Bis, Gewachsen(k, art.Luft / 2.0L - 0.02L)))
                fehler << "leader of " << j << " across label " << i << "; ";
        }
        for (const TKasten& linie : art.Linien)
            if (Geschnitten(linie.Min, linie.Max, Gewachsen(k, art.Luft / 2.0L - 0.02L))) fehler << "label " << i << " on a line; ";
        for (const TKasten& h : art.Hindernisse)
            if (k.Min.x < h.Max.x + art.Luft - eps && h.Min.x < k.Max.x + art.Luft - eps && k.Min.y < h.Max.y + art.Luft - eps &&
                h.Min.y < k.Max.y + art.Luft - eps)
                fehler << "label " << i << " on an obstacle; ";
        // A label set apart, or with another circle about as near as its own, has its leader:
        // from near its centre to just before its box.
        if (!l.Strich && eigen > art.Nah + art.Hoehe / 2.0L + eps) fehler << "label " << i << " apart without a leader; ";
        if (!l.Strich && naeher) fehler << "label " << i << " as near another circle, without a leader; ";
        if (l.Strich) {
            if (std::fabs(Abstand2(l.Von, s.Ort) - art.Punkt) > 1e-6L) fehler << "leader " << i << " not from its centre; ";
            if (std::fabs(Kastenabstand(l.Bis, k) - art.Luft / 2.0L) > 1e-6L) fehler << "leader " << i << " not at its box; ";
        }
        if (art.MitBereich && (k.Min.x < art.Bereich.Min.x - eps || k.Max.x > art.Bereich.Max.x + eps ||
                               k.Min.y < art.Bereich.Min.y - eps || k.Max.y > art.Bereich.Max.y + eps))
            fehler << "label " << i << " off the surface; ";
        if (art.MitRaster) {
            bool ganz = false;
            for (int sx = -20; sx <= 20 && !ganz; ++sx)
                for (int sy = -20; sy <= 20 && !ganz; ++sy) {
                    const TPunkt2 e{art.RasterUrsprung.x + sx * art.RasterSchritt.x, art.RasterUrsprung.y + sy * art.RasterSchritt.y};
                    ganz = k.Min.x >= e.x - eps && k.Max.x <= e.x + art.RasterRahmen.x + eps && k.Min.y >= e.y - eps &&
                           k.Max.y <= e.y + art.RasterRahmen.y + eps;
                }
            if (!ganz) fehler << "label " << i << " on no frame whole; ";
        }
    }
    return fehler.str();
}

TEST(Beschrifte, KeinDatumAufEinemAnderenOderEinemKreis) {
    struct Fall {
        const char* was;
        std::vector<TSchild> schilder;
        std::int32_t schrittVon, schrittBis;   // the step taken lies between (0: Pflicht only)
        bool ohneStrich;                       // no label needs a leader line
    };
    std::vector<Fall> faelle;
    {   // Far apart: every date beside its circle.
        Fall f{"sparse", {}, 1, 1, true};
        for (int i = 0; i < 10; ++i) f.schilder.push_back({{20.0L * i, 0.0L}, 6.9L, i + 1, false});
        faelle.push_back(f);
    }
    {   // Circles 4 mm apart down a line: a 2.77 mm high date beside each, its own circle nearest.
        Fall f{"row 4 mm", {}, 1, 1, true};
        for (int i = 0; i < 40; ++i) f.schilder.push_back({{0.0L, 4.0L * i}, 6.9L, i + 1, false});
        faelle.push_back(f);
    }
    {   // A row of circles 1 mm apart (a solstice of a daily series): 100 dates do not stand
        // within 8 mm of a 10 cm line, and every date has its leader.
        Fall f{"dense row", {}, 3, 100, false};
        for (int i = 0; i < 100; ++i) f.schilder.push_back({{1.0L * i, 0.0L}, 6.9L, i + 1, i % 30 == 0});
        faelle.push_back(f);
    }
    {   // Ten circles on one point (ten years of the same date), three of them Pflicht.
        Fall f{"one point", {}, 0, 100, false};
        for (int i = 0; i < 10; ++i) f.schilder.push_back({{50.0L, 50.0L}, 12.4L, i + 1, i < 3});
        faelle.push_back(f);
    }
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TBeschriftungsart art = Blattart();
        art.Mitte = {-100.0L, -100.0L};
        const TBeschriftung b = Beschrifte(f.schilder, art);
        EXPECT_EQ(Pruefe(f.schilder, art, b), "");
        EXPECT_GE(b.Schritt, f.schrittVon);
        EXPECT_LE(b.Schritt, f.schrittBis);
        if (f.ohneStrich) {
            for (const TSchildLage& l : b.Lagen) EXPECT_FALSE(l.Strich);
        }
    }
}

TEST(Beschrifte, AufDerFlaecheUndGanzAufEinemBlatt) {
    // Circles along the floor's edge (y = 0) and across a seam of the sheets at x = 190: the
    // dates stay on the floor (y >= 0) and off every frame's edge, wide as they are.
    std::vector<TSchild> schilder;
    for (int i = 0; i < 30; ++i) schilder.push_back({{175.0L + 1.2L * i, 2.0L}, 12.4L, i + 1, i % 7 == 0});
    TBeschriftungsart art = Blattart();
    art.MitBereich = true;
    art.Bereich = {{0.0L, 0.0L}, {1000.0L, 1000.0L}};
    art.MitRaster = true;
    art.RasterUrsprung = {0.0L, 0.0L};
    art.RasterSchritt = {180.0L, 236.0L};
    art.RasterRahmen = {190.0L, 246.0L};
    art.Hindernisse = {{{186.0L, 5.0L}, {194.0L, 13.0L}}};   // an alignment cross
    art.Linien = {{{170.0L, 6.0L}, {220.0L, 6.0L}}, {{190.0L, 0.0L}, {190.0L, 30.0L}}};   // lines across the row
    const TBeschriftung b = Beschrifte(schilder, art);
    EXPECT_EQ(Pruefe(schilder, art, b), "");
    for (std::size_t i = 0; i < schilder.size(); ++i)
        if (schilder[i].Pflicht) {
            EXPECT_TRUE(b.Lagen[i].Gesetzt) << i;
        }
}

TEST(Beschrifte, NichtNaeherAnEinemFremdenKreisAlsLuft) {
    // Room for the date only in a band right of its circle, and another circle 1.6 mm above the
    // first place there: the date moves right along the band, with its leader line, until it
    // keeps Luft off that circle (its box's left edge 5.09 mm right of the circle's centre).
    const std::vector<TSchild> schilder = {{{0.0L, 0.0L}, 6.9L, 1, false}, {{4.0L, 3.0L}, 6.9L, 2, false}};
    TBeschriftungsart art = Blattart();
    art.Mitte = {-100.0L, 0.0L};
    art.MitBereich = true;
    art.Bereich = {{2.0L, -1.5L}, {40.0L, 1.5L}};
    const TBeschriftung b = Beschrifte(schilder, art);
    EXPECT_EQ(Pruefe(schilder, art, b), "");
    ASSERT_TRUE(b.Lagen[0].Gesetzt);
    EXPECT_GE(b.Lagen[0].Kasten.Min.x, 5.09L);
    EXPECT_TRUE(b.Lagen[0].Strich);
}

TEST(Beschrifte, OhneSchritteNurPflicht) {
    // The overview: the Pflicht dates where there is room within PflichtWeit, no other.
    std::vector<TSchild> schilder;
    for (int i = 0; i < 50; ++i) schilder.push_back({{0.3L * i, 0.0L}, 5.9L, i + 1, i % 10 == 0});
    TBeschriftungsart art = Blattart();
    art.Schritte.clear();
    art.PflichtWeit = 6.0L;
    const TBeschriftung b = Beschrifte(schilder, art);
    EXPECT_EQ(b.Schritt, 0);
    for (std::size_t i = 0; i < schilder.size(); ++i) {
        EXPECT_EQ(b.Lagen[i].Gesetzt, schilder[i].Pflicht) << i;
        if (b.Lagen[i].Gesetzt) {
            EXPECT_LE(Kastenabstand(schilder[i].Ort, b.Lagen[i].Kasten) - art.Kreis, 6.0L);
        }
    }
}

TEST(StreckeTrifft, StreckenUndKasten) {
    const TKasten k{{0.0L, 0.0L}, {2.0L, 1.0L}};
    struct Fall { const char* was; TPunkt2 a, b; bool trifft; };
    const Fall faelle[] = {
        {"inside", {0.5L, 0.5L}, {1.0L, 0.5L}, true},
        {"across", {-1.0L, 0.5L}, {3.0L, 0.5L}, true},
        {"diagonal past the corner", {1.5L, 2.0L}, {3.0L, 0.5L}, false},
        {"diagonal through a corner", {1.0L, 2.0L}, {3.0L, -1.0L}, true},
        {"touching the edge", {-1.0L, 1.0L}, {3.0L, 1.0L}, true},
        {"a point outside", {5.0L, 5.0L}, {5.0L, 5.0L}, false},
        {"vertical beside", {2.1L, -5.0L}, {2.1L, 5.0L}, false},
        {"vertical through", {1.9L, -5.0L}, {1.9L, 5.0L}, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(StreckeTrifft(f.a, f.b, k), f.trifft) << f.was;
        EXPECT_EQ(StreckeTrifft(f.b, f.a, k), f.trifft) << f.was << " reversed";
        EXPECT_EQ(Geschnitten(f.a, f.b, k), f.trifft) << f.was << " sampled";
    }
    EXPECT_EQ(Abstand({5.0L, 5.0L}, k), 5.0L);   // 3-4-5 from the corner (2, 1)
    EXPECT_EQ(Abstand({1.0L, 0.5L}, k), 0.0L);
    EXPECT_TRUE(Ueberlappen(k, {{2.0L, 1.0L}, {3.0L, 3.0L}}));   // a shared corner
    EXPECT_FALSE(Ueberlappen(k, {{2.1L, 0.0L}, {3.0L, 3.0L}}));
}

}  // namespace
