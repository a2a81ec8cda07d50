#include "room/Messtag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "astro/Kalender.h"
#include "basis/Nahe.h"
#include "room/Format.h"
#include "room/Horizont.h"
#include "room/Szene.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace geometrie;
using namespace astro;
using namespace raum;

namespace {

// A second model of the room and of what stands before its window (the reveal, the overhang, the
// side walls, the house opposite, the horizon), written in the coordinates a person measures in:
// r right of the window's left edge along the window wall, t from the window wall into the room,
// h above the floor (metres). The Sun's direction comes from the day's azimuth and altitude
// alone; every surface is a plane met by its own line parameter and a bounds test, and of what
// stops the line from the point towards the Sun the nearest along it shades.
struct TModell {
    TFlaeche flaeche = TFlaeche::Keine;
    bool mitLicht = false;
    long double r = 0, t = 0, h = 0;
    TSchatten schatten = TSchatten::Keiner;
    bool sichtbar = false;   // the Sun can shine on the point on the pane, unshaded
    // The smallest distance of any decision of the model from its edge (metres): a day nearer
    // than a rounding error to an edge may fall either way.
    long double rand = 1e30L;
};

// A horizon as the model keeps it: points in degrees, (azimuth from south towards west, height),
// the azimuths increasing from the first, which lies in (-180, 180], and counted on beyond 180
// for a profile that goes on across north.
using TSkyline = std::vector<std::pair<long double, long double>>;

// Its height at an azimuth in degrees: the azimuth taken in the turn from the first point on,
// linear between the points around it, 0 outside them.
long double SkylineHoehe(const TSkyline& linie, long double azimut) {
    if (linie.size() < 2) return 0.0L;
    long double x = azimut;
    while (x < linie.front().first) x += 360.0L;
    for (std::size_t i = 1; i < linie.size(); ++i) {
        const auto& [a0, h0] = linie[i - 1];
        const auto& [a1, h1] = linie[i];
        if (x >= a0 && x <= a1 && a1 > a0) return h0 + (h1 - h0) * (x - a0) / (a1 - a0);
    }
    return 0.0L;
}

TModell Modell(const TAnordnung& a, long double azimut, long double hoehe, const TSkyline& linie = {}) {
    TModell m;
    const long double W = a.ZimmerBreite, D = a.ZimmerTiefe, H = a.ZimmerHoehe;
    const long double L = a.FensterLinks, U = a.FensterUnten, B = a.FensterBreite, F = a.FensterHoehe;
    // Towards the Sun: out of the window is -t, to the left is -r.
    const long double w = a.Abweichung - azimut;
    const long double sr = -std::cos(hoehe) * std::sin(w), st = -std::cos(hoehe) * std::cos(w), sh = std::sin(hoehe);
    const auto rand = [&m](long double abstand) { m.rand = std::min(m.rand, std::fabs(abstand)); };
    const auto zwischen = [&](long double x, long double von, long double bis) {
        rand(x - von);
        rand(x - bis);
        return x >= von && x <= bis;
    };
    const bool oben = hoehe > 0.0L, davor = st < 0.0L;
    rand(hoehe);
    rand(st);

    // The point where the light passes the pane, and whether the Sun could shine on it.
    long double pr, ph;
    bool frei;
    if (a.AufsFenster) {
        // From the centre towards the Sun until t = 0.
        const long double tc = a.ZentrumAbstand;
        if (st == 0.0L) return m;
        const long double lambda = -tc / st;
        pr = a.ZentrumRechts + lambda * sr;
        ph = a.ZentrumHoehe + lambda * sh;
        m.mitLicht = true;
        m.r = pr, m.t = 0.0L, m.h = ph;
        rand(lambda);
        frei = oben && davor && lambda > 0.0L;
    } else {
        pr = a.ZentrumRechts;
        ph = U + a.ZentrumHoehe;
        frei = oben && davor;
    }
    const bool aufScheibe = zwischen(pr, 0.0L, B) && zwischen(ph, U, U + F);

    if (!a.AufsFenster && oben && davor && aufScheibe) {
        // The light runs away from the Sun from the mark at t = 0: each of the room's planes by
        // its own parameter, the first one whose face holds the point.
        struct TWand { TFlaeche f; long double lambda; };
        std::array<TWand, 4> waende = {{{TFlaeche::Boden, sh > 0 ? ph / sh : -1.0L},
                                        {TFlaeche::WandLinks, sr > 0 ? (pr + L) / sr : -1.0L},
                                        {TFlaeche::WandRechts, sr < 0 ? (W - L - pr) / -sr : -1.0L},
                                        {TFlaeche::Rueckwand, st < 0 ? D / -st : -1.0L}}};
        long double best = 1e30L;
        for (const TWand& wand : waende) {
            if (wand.lambda < 0.0L) continue;
            const long double r = pr - wand.lambda * sr, t = -wand.lambda * st, h = ph - wand.lambda * sh;
            const bool innen = r >= -L - 1e-12L && r <= W - L + 1e-12L && t >= -1e-12L && t <= D + 1e-12L &&
                               h >= -1e-12L && h <= H + 1e-12L;
            if (innen && wand.lambda < best) {
                if (best < 1e30L) rand(best - wand.lambda);
                best = wand.lambda;
                m.flaeche = wand.f;
                m.r = r, m.t = t, m.h = h;
            } else if (innen) {
                rand(wand.lambda - best);
            }
        }
        m.mitLicht = true;
    } else if (a.AufsFenster && aufScheibe) {
        m.flaeche = TFlaeche::Scheibe;
    }

    if (frei) {
        // Each obstacle that stops the line at lambda (metres along it, the direction has length
        // 1); the nearest shades.
        long double naechster = 1e30L;
        const auto stoppt = [&](TSchatten art, long double lambda) {
            if (m.schatten != TSchatten::Keiner) rand(lambda - naechster);
            if (lambda < naechster) {
                naechster = lambda;
                m.schatten = art;
            }
        };
        bool laibung = false;
        if (aufScheibe && m.flaeche != TFlaeche::Keine) {
            // The reveal: the line must pass the opening of the pane's size at t = -Laibung; if it
            // does not, it has left through the reveal before anything outside.
            if (a.Laibung > 0.0L) {
                const long double lambda = -a.Laibung / st;
                const long double r = pr + lambda * sr, h = ph + lambda * sh;
                const bool r_innen = zwischen(r, 0.0L, B), h_innen = zwischen(h, U, U + F);
                laibung = !(r_innen && h_innen);
            }
            // The side walls: in the planes r = 0 and r = B of the opening's edges, from t =
            // -Laibung out by their depth, floor to ceiling.
            for (const auto& [tiefe, kante, richtung] : {std::tuple{a.SeitenwandLinks, 0.0L, -1.0L},
                                                         std::tuple{a.SeitenwandRechts, B, 1.0L}}) {
                if (!(tiefe > 0.0L) || !(sr * richtung > 0.0L)) continue;
                const long double lambda = (kante - pr) / sr;
                const long double t = lambda * st, h = ph + lambda * sh;
                rand(lambda);
                if (lambda > 0.0L && zwischen(t, -a.Laibung - tiefe, -a.Laibung) && zwischen(h, 0.0L, H))
                    stoppt(TSchatten::Seitenwand, lambda);
            }
            // The overhang: its underside U + F + Abstand above the floor, from the wall's outer
            // face (t = -Laibung) out by its depth, over the whole wall.
            if (a.VordachTiefe > 0.0L) {
                const long double lambda = (U + F + a.VordachAbstand - ph) / sh;
                const long double r = pr + lambda * sr, t = lambda * st;
                if (zwischen(t, -a.Laibung - a.VordachTiefe, -a.Laibung) && zwischen(r, -L, W - L))
                    stoppt(TSchatten::Vordach, lambda);
            }
        }
        // The house opposite: its facade at t = -Abstand, up to its height above the floor.
        if (a.GegenueberHoehe > 0.0L) {
            const long double lambda = -a.GegenueberAbstand / st;
            const long double h = ph + lambda * sh;
            rand(h - a.GegenueberHoehe);
            if (h < a.GegenueberHoehe) stoppt(TSchatten::Gegenueber, lambda);
        }
        if (laibung) m.schatten = TSchatten::Laibung;
        // The horizon, beyond everything: the Sun's altitude against the skyline, within 1e-9 rad.
        if (m.schatten == TSchatten::Keiner && !linie.empty()) {
            const long double himmel = GradZuBogen(SkylineHoehe(linie, BogenZuGrad(azimut)));
            rand(hoehe - himmel);
            if (hoehe < himmel) m.schatten = TSchatten::Horizont;
        }
    }
    m.sichtbar = frei && m.schatten == TSchatten::Keiner;
    if (!m.sichtbar) m.flaeche = TFlaeche::Keine;
    return m;
}

std::string Name(TFlaeche f) {
    switch (f) {
        case TFlaeche::Keine: return "-";
        case TFlaeche::Scheibe: return "pane";
        case TFlaeche::Boden: return "floor";
        case TFlaeche::WandLinks: return "left wall";
        case TFlaeche::WandRechts: return "right wall";
        case TFlaeche::Rueckwand: return "back wall";
        case TFlaeche::Decke: return "ceiling";
        case TFlaeche::Fensterwand: return "window wall";
    }
    return "?";
}

// Arrangements of every kind, drawn from a fixed seed: rooms from 1.5 to 8 m, windows anywhere in
// their wall, any bearing, latitudes from -60 to 70 degrees, both modes, walls from flush to
// 60 cm thick, overhangs from none to 3 m deep.
TAnordnung Zufallsanordnung(std::mt19937_64& zufall) {
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    const auto z = [&](long double von, long double bis) { return von + (bis - von) * static_cast<long double>(eins(zufall)); };
    TAnordnung a;
    a.GeoBreite = GradZuBogen(z(-60.0L, 70.0L));
    a.GeoLaenge = GradZuBogen(z(-180.0L, 180.0L));
    a.ZimmerBreite = z(2.0L, 6.0L);
    a.ZimmerTiefe = z(1.5L, 8.0L);
    a.ZimmerHoehe = z(2.2L, 3.5L);
    a.Abweichung = GradZuBogen(z(-180.0L, 180.0L));
    a.FensterBreite = z(0.4L, a.ZimmerBreite);
    a.FensterHoehe = z(0.4L, a.ZimmerHoehe - 0.05L);
    a.FensterLinks = z(0.0L, a.ZimmerBreite - a.FensterBreite);
    a.FensterUnten = z(0.0L, a.ZimmerHoehe - a.FensterHoehe);
    a.AufsFenster = eins(zufall) < 0.5;
    if (a.AufsFenster) {
        // Now and then outside the window, mostly where the pane sees the sky.
        a.ZentrumAbstand = eins(zufall) < 0.1 ? z(-0.3L, 0.0L) : z(0.2L, 2.0L);
        a.ZentrumRechts = z(-0.5L, a.FensterBreite + 0.5L);
        a.ZentrumHoehe = z(0.0L, a.FensterUnten + a.FensterHoehe);
    } else {
        a.ZentrumRechts = z(0.01L, a.FensterBreite - 0.01L);
        a.ZentrumHoehe = z(0.01L, a.FensterHoehe * 1.1L);   // now and then above the pane
    }
    a.Laibung = eins(zufall) < 0.25 ? 0.0L : z(0.0L, 0.6L);
    a.VordachTiefe = eins(zufall) < 0.3 ? 0.0L : z(0.0L, 3.0L);
    a.VordachAbstand = z(0.0L, 1.5L);
    a.Start = {1 + static_cast<std::int32_t>(eins(zufall) * 28), 1 + static_cast<std::int32_t>(eins(zufall) * 12), 2027};
    a.Uhrzeit = 6.0L + static_cast<long double>(static_cast<int>(eins(zufall) * 12)) +
                static_cast<long double>(static_cast<int>(eins(zufall) * 4) * 15) / 100.0L;
    a.Intervall = 7;
    a.Brennweite = 0.030L;
    return a;
}

TEST(BerechneMesstag, LichtUndSchattenWieEinZweitesModell) {
    std::mt19937_64 zufall(20260214);
    std::array<int, 6> flaechen{};
    std::array<int, 3> schatten{};
    int verglichen = 0;
    for (int n = 0; n < 1000; ++n) {
        const TAnordnung a = Zufallsanordnung(zufall);
        const TSzene szene = SzeneAufbauen(a);
        TReihe reihe = Reihenanfang(szene);
        for (int k = 0; k < 53; ++k) {
            NaechsterMesstag(szene, reihe);
            const TMesstag& tag = reihe.Tag;
            const TModell m = Modell(a, tag.Azimut, tag.Hoehe);
            if (m.rand < 1e-9L) continue;
            SCOPED_TRACE("arrangement " + std::to_string(n) + ", day " + std::to_string(k + 1) + ", model: " +
                         Name(m.flaeche));
            ++verglichen;
            ASSERT_EQ(tag.Flaeche, m.flaeche) << Name(tag.Flaeche);
            ASSERT_EQ(tag.Schatten, m.schatten);
            ASSERT_EQ(tag.SonneSichtbar, m.sichtbar);
            ASSERT_EQ(tag.MitLicht, m.mitLicht);
            if (m.mitLicht) {
                // Far below a millimetre: the two differ only by the rounding of their paths.
                EXPECT_TRUE(Nahe(tag.LichtRechts, m.r, 1e-9L));
                EXPECT_TRUE(Nahe(tag.LichtTief, m.t, 1e-9L));
                EXPECT_TRUE(Nahe(tag.LichtHoch, m.h, 1e-9L));
            }
            ++flaechen[static_cast<std::size_t>(tag.Flaeche)];
            ++schatten[static_cast<std::size_t>(tag.Schatten)];
        }
    }
    // Every surface and every shade came up often enough to mean something.
    EXPECT_GT(verglichen, 40000);
    for (std::size_t i = 0; i < flaechen.size(); ++i) EXPECT_GT(flaechen[i], 200) << Name(static_cast<TFlaeche>(i));
    for (std::size_t i = 0; i < schatten.size(); ++i) EXPECT_GT(schatten[i], 200) << i;
}

TEST(BerechneMesstag, SchattenAendertNurDieSichtbarkeit) {
    // The same arrangements with and without their reveal and overhang: every day's line,
    // crossing, light and film point stay as they were to the bit; a shade only takes the Sun
    // away, and it takes it only from a day that had it.
    std::mt19937_64 zufall(7);
    int beschattet = 0;
    for (int n = 0; n < 200; ++n) {
        const TAnordnung mit = Zufallsanordnung(zufall);
        TAnordnung ohne = mit;
        ohne.Laibung = ohne.VordachTiefe = ohne.VordachAbstand = 0.0L;
        const TSzene szeneMit = SzeneAufbauen(mit), szeneOhne = SzeneAufbauen(ohne);
        EXPECT_FALSE(szeneOhne.Oeffnung.Gueltig);
        EXPECT_FALSE(szeneOhne.Vordach.Gueltig);
        TReihe a = Reihenanfang(szeneMit), b = Reihenanfang(szeneOhne);
        for (int k = 0; k < 53; ++k) {
            NaechsterMesstag(szeneMit, a);
            NaechsterMesstag(szeneOhne, b);
            const TMesstag &x = a.Tag, &y = b.Tag;
            SCOPED_TRACE(std::to_string(n) + " " + std::to_string(k));
            EXPECT_EQ(y.Schatten, TSchatten::Keiner);
            for (const auto& [p, q] : {std::pair{x.Kreuzung, y.Kreuzung}, std::pair{x.Licht, y.Licht},
                                       std::pair{x.SonnenLinie.Richtung, y.SonnenLinie.Richtung}}) {
                EXPECT_EQ(p.x, q.x);
                EXPECT_EQ(p.y, q.y);
                EXPECT_EQ(p.z, q.z);
            }
            for (const auto& [p, q] : {std::pair{x.Rechts, y.Rechts}, {x.Hoch, y.Hoch}, {x.Abstand, y.Abstand},
                                       {x.FilmX, y.FilmX}, {x.FilmY, y.FilmY}, {x.LichtRechts, y.LichtRechts},
                                       {x.LichtTief, y.LichtTief}, {x.LichtHoch, y.LichtHoch},
                                       {x.LichtFilmX, y.LichtFilmX}, {x.LichtFilmY, y.LichtFilmY}})
                EXPECT_EQ(p, q);
            EXPECT_EQ(x.ImRechteck, y.ImRechteck);
            EXPECT_EQ(x.ImBild, y.ImBild);
            EXPECT_EQ(x.MitLicht, y.MitLicht);
            EXPECT_EQ(x.SonneSichtbar, y.SonneSichtbar && x.Schatten == TSchatten::Keiner);
            EXPECT_EQ(x.Flaeche, x.Schatten == TSchatten::Keiner ? y.Flaeche : TFlaeche::Keine);
            EXPECT_EQ(x.Gefunden, y.Gefunden && x.Schatten == TSchatten::Keiner);
            if (x.Schatten != TSchatten::Keiner) {
                EXPECT_NE(y.Flaeche, TFlaeche::Keine);   // only a day that had the Sun is shaded
                ++beschattet;
            }
        }
    }
    EXPECT_GT(beschattet, 200);
}

// What stands before the window, drawn from an engine of its own (the arrangements above stay as
// they were): side walls from none to 2 m deep, a house opposite from none to 40 m high and from
// beyond the reveal to 60 m away, and three times in four a horizon of two to six points somewhere
// round the circle, from 5 degrees below to 40 above the horizontal, written to a profile's text
// and read as the table tool reads it, now from west to east, now across north. The model gets
// the same points.
TSkyline MitHimmel(TAnordnung& a, std::mt19937_64& zufall) {
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    const auto z = [&](long double von, long double bis) { return von + (bis - von) * static_cast<long double>(eins(zufall)); };
    // On thousandths of a degree, as a file writes them: the text and the model hold one number.
    const auto tausendstel = [](long double x) { return std::nearbyint(x * 1000.0L) / 1000.0L; };
    a.SeitenwandLinks = eins(zufall) < 0.4 ? 0.0L : z(0.0L, 2.0L);
    a.SeitenwandRechts = eins(zufall) < 0.4 ? 0.0L : z(0.0L, 2.0L);
    if (eins(zufall) < 0.5) {
        a.GegenueberAbstand = z(a.Laibung + 1.0L, 60.0L);
        a.GegenueberHoehe = z(0.0L, 40.0L);
    }
    TSkyline linie;
    if (eins(zufall) < 0.25) return linie;
    const int n = 2 + static_cast<int>(eins(zufall) * 5);
    long double azimut = tausendstel(z(-179.0L, 180.0L));
    // Each step less than half the circle: a profile goes the shorter way from point to point.
    const long double weite = std::min(z(10.0L, 300.0L) / (n - 1), 170.0L);
    for (int i = 0; i < n; ++i, azimut = tausendstel(azimut + z(0.2L, 1.0L) * weite))
        linie.push_back({azimut, tausendstel(z(-5.0L, 40.0L))});
    std::string text = "Azimut;Hoehe\n";
    const bool rueckwaerts = eins(zufall) < 0.3;
    for (int i = 0; i < n; ++i) {
        const auto& [az, h] = linie[static_cast<std::size_t>(rueckwaerts ? n - 1 - i : i)];
        char zeile[64];
        std::snprintf(zeile, sizeof zeile, "%.3Lf;%.3Lf\n", az > 180.0L ? az - 360.0L : az, h);
        text += zeile;
    }
    THorizont profil;
    std::string meldung;
    EXPECT_TRUE(LiesHorizont(text, "Der Horizont", profil, meldung)) << meldung << "\n" << text;
    a.Horizont = std::make_shared<const THorizont>(profil);
    return linie;
}

// Compares the days of a scene with the model, and counts the shades; false on the first
// difference. Days within 1e-9 of an edge of the model are left out.
bool WieDasModell(const TAnordnung& a, const TSkyline& linie, std::int32_t tage, std::array<int, 6>& schatten,
                  int& verglichen) {
    const TSzene szene = SzeneAufbauen(a);
    TReihe reihe = Reihenanfang(szene);
    for (std::int32_t k = 0; k < tage; ++k) {
        NaechsterMesstag(szene, reihe);
        const TMesstag& tag = reihe.Tag;
        const TModell m = Modell(a, tag.Azimut, tag.Hoehe, linie);
        if (m.rand < 1e-9L) continue;
        SCOPED_TRACE("day " + std::to_string(k + 1) + ", model: " + Name(m.flaeche) + ", Sun at azimuth " +
                     std::to_string(static_cast<double>(BogenZuGrad(tag.Azimut))) + ", altitude " +
                     std::to_string(static_cast<double>(BogenZuGrad(tag.Hoehe))) + ", skyline " +
                     std::to_string(static_cast<double>(SkylineHoehe(linie, BogenZuGrad(tag.Azimut)))));
        ++verglichen;
        EXPECT_EQ(tag.Schatten, m.schatten);
        EXPECT_EQ(tag.SonneSichtbar, m.sichtbar);
        EXPECT_EQ(tag.Flaeche, m.flaeche) << Name(tag.Flaeche);
        if (tag.Schatten != m.schatten || tag.SonneSichtbar != m.sichtbar || tag.Flaeche != m.flaeche) return false;
        ++schatten[static_cast<std::size_t>(tag.Schatten)];
    }
    return true;
}

TEST(BerechneMesstag, HimmelVorDemFensterWieEinZweitesModell) {
    std::mt19937_64 zufall(20260214), himmel(32);
    std::array<int, 6> schatten{};
    int verglichen = 0;
    for (int n = 0; n < 1000; ++n) {
        TAnordnung a = Zufallsanordnung(zufall);
        const TSkyline linie = MitHimmel(a, himmel);
        std::string punkte;
        for (const auto& [az, h] : linie)
            punkte += " " + std::to_string(static_cast<double>(az)) + "/" + std::to_string(static_cast<double>(h));
        SCOPED_TRACE("arrangement " + std::to_string(n) + ", skyline" + punkte);
        ASSERT_TRUE(WieDasModell(a, linie, 53, schatten, verglichen));
    }
    EXPECT_GT(verglichen, 40000);
    for (std::size_t i = 0; i < schatten.size(); ++i) EXPECT_GT(schatten[i], 200) << i;
}

TEST(BerechneMesstag, StrasseLoggiaUndHuegelWieEinZweitesModell) {
    // Rooms a person has: a street of four-storey houses, a loggia, a hill to the south-east.
    // Every day of a year at three clock times, in both modes; each arrangement shows its shade.
    struct Fall {
        const char* was;
        long double laibung, vordachTiefe, vordachAbstand, links, rechts, abstand, hoehe;
        TSkyline linie;
        TSchatten erwartet;
    };
    const Fall faelle[] = {
        // The room on the first floor, 3 m above the street; across the street, 16 m away, the
        // eaves 12 m above it.
        {"street canyon", 0.2L, 0.0L, 0.0L, 0.0L, 0.0L, 16.0L, 9.0L, {}, TSchatten::Gegenueber},
        {"loggia", 0.3L, 1.6L, 0.25L, 1.4L, 1.4L, 0.0L, 0.0L, {}, TSchatten::Seitenwand},
        {"hill to the south-east", 0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L, 0.0L,
         {{-80.0L, 0.0L}, {-60.0L, 12.0L}, {-45.0L, 16.5L}, {-20.0L, 4.0L}, {0.0L, 0.0L}}, TSchatten::Horizont},
    };
    for (const Fall& f : faelle)
        for (const bool fenster : {true, false}) {
            std::array<int, 6> schatten{};
            int verglichen = 0;
            for (const long double uhrzeit : {9.00L, 11.00L, 13.30L}) {
                SCOPED_TRACE(std::string(f.was) + (fenster ? ", window" : ", floor") + " at " +
                             std::to_string(static_cast<double>(uhrzeit)));
                TAnordnung a = Vorgabezimmer(fenster, {1, 1, 2027});
                a.Intervall = 1;
                a.Uhrzeit = uhrzeit;
                a.Laibung = f.laibung;
                a.VordachTiefe = f.vordachTiefe;
                a.VordachAbstand = f.vordachAbstand;
                a.SeitenwandLinks = f.links;
                a.SeitenwandRechts = f.rechts;
                a.GegenueberAbstand = f.abstand;
                a.GegenueberHoehe = f.hoehe;
                if (!f.linie.empty()) {
                    std::string text;
                    for (const auto& [az, h] : f.linie) text += std::to_string(static_cast<double>(az)) + ";" +
                                                                std::to_string(static_cast<double>(h)) + "\n";
                    THorizont profil;
                    std::string meldung;
                    ASSERT_TRUE(LiesHorizont(text, "Der Horizont", profil, meldung)) << meldung;
                    a.Horizont = std::make_shared<const THorizont>(profil);
                }
                ASSERT_TRUE(WieDasModell(a, f.linie, 365, schatten, verglichen));
            }
            SCOPED_TRACE(std::string(f.was) + (fenster ? ", window" : ", floor"));
            EXPECT_GT(verglichen, 1000);
            EXPECT_GT(schatten[static_cast<std::size_t>(f.erwartet)], 20);
            EXPECT_GT(schatten[static_cast<std::size_t>(TSchatten::Keiner)], 20);
        }
}

TEST(BerechneMesstag, HimmelAendertNurDieSichtbarkeit) {
    // The same arrangements with and without what stands before the window (at 0 and a flat
    // horizon): every day's line, crossing and light stay as they were to the bit; a shade only
    // takes the Sun away, from a day that had it; the reveal, the side walls and the overhang only
    // from a day whose point lies on the pane.
    std::mt19937_64 zufall(7), himmel(8);
    std::array<int, 6> schatten{};
    for (int n = 0; n < 300; ++n) {
        TAnordnung mit = Zufallsanordnung(zufall);
        MitHimmel(mit, himmel);
        TAnordnung ohne = mit;
        ohne.Laibung = ohne.VordachTiefe = ohne.VordachAbstand = 0.0L;
        ohne.SeitenwandLinks = ohne.SeitenwandRechts = ohne.GegenueberHoehe = 0.0L;
        // A profile of zeros is no horizon.
        ohne.Horizont = std::make_shared<const THorizont>(THorizont{{-1.0L, 0.0L}, {1.0L, 0.0L}});
        const TSzene szeneMit = SzeneAufbauen(mit), szeneOhne = SzeneAufbauen(ohne);
        TReihe a = Reihenanfang(szeneMit), b = Reihenanfang(szeneOhne);
        for (int k = 0; k < 53; ++k) {
            NaechsterMesstag(szeneMit, a);
            NaechsterMesstag(szeneOhne, b);
            const TMesstag &x = a.Tag, &y = b.Tag;
            SCOPED_TRACE(std::to_string(n) + " " + std::to_string(k));
            ASSERT_EQ(y.Schatten, TSchatten::Keiner);
            for (const auto& [p, q] : {std::pair{x.Kreuzung, y.Kreuzung}, std::pair{x.Licht, y.Licht}}) {
                EXPECT_EQ(p.x, q.x);
                EXPECT_EQ(p.y, q.y);
                EXPECT_EQ(p.z, q.z);
            }
            EXPECT_EQ(x.ImRechteck, y.ImRechteck);
            EXPECT_EQ(x.ImBild, y.ImBild);
            EXPECT_EQ(x.MitLicht, y.MitLicht);
            EXPECT_EQ(x.SonneSichtbar, y.SonneSichtbar && x.Schatten == TSchatten::Keiner);
            EXPECT_EQ(x.Flaeche, x.Schatten == TSchatten::Keiner ? y.Flaeche : TFlaeche::Keine);
            if (x.Schatten != TSchatten::Keiner) {
                EXPECT_TRUE(y.SonneSichtbar);
            }
            if (x.Schatten == TSchatten::Laibung || x.Schatten == TSchatten::Seitenwand || x.Schatten == TSchatten::Vordach) {
                EXPECT_NE(y.Flaeche, TFlaeche::Keine);
            }
            ++schatten[static_cast<std::size_t>(x.Schatten)];
        }
    }
    for (std::size_t i = 1; i < schatten.size(); ++i) EXPECT_GT(schatten[i], 50) << i;
}

TEST(ErsteWand, DieEckeZweierWaendeGehoertDerRueckwand) {
    // The light from the mark (3, 0, 1) along -s, s = (1/2, -+1/2, 1/4): it reaches the back wall
    // x = 1 after 4 units, a side wall 2 m to the side after 4 as well, exactly (every number
    // here is a short binary fraction). A side wall a hair nearer takes it.
    const long double haar = 2.0L - std::nextafter(2.0L, 0.0L);
    struct Fall {
        const char* was;
        long double sy, links, rechts;
        TFlaeche wand;
        long double weg;
    };
    const Fall faelle[] = {
        {"the corner with the left wall", -0.5L, 2.0L, -9.0L, TFlaeche::Rueckwand, 4.0L},
        {"the left wall a hair nearer", -0.5L, 2.0L - haar, -9.0L, TFlaeche::WandLinks, 4.0L - 2.0L * haar},
        {"the left wall a hair farther", -0.5L, 2.0L + 2.0L * haar, -9.0L, TFlaeche::Rueckwand, 4.0L},
        {"the left wall first", -0.5L, 1.5L, -9.0L, TFlaeche::WandLinks, 3.0L},
        {"the corner with the right wall", 0.5L, 9.0L, -2.0L, TFlaeche::Rueckwand, 4.0L},
        {"the right wall a hair nearer", 0.5L, 9.0L, -2.0L + haar, TFlaeche::WandRechts, 4.0L - 2.0L * haar},
        {"the right wall first", 0.5L, 9.0L, -1.5L, TFlaeche::WandRechts, 3.0L},
        {"straight into the room", 0.0L, 0.5L, -0.5L, TFlaeche::Rueckwand, 4.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        long double weg = -1.0L;
        EXPECT_EQ(ErsteWand(Vektor(3, 0, 1), Vektor(0.5L, f.sy, 0.25L), f.links, f.rechts, 1.0L, weg), f.wand);
        EXPECT_EQ(weg, f.weg);
    }
}

TEST(BerechneMesstag, MitDerSonneVonVorherBitgleich) {
    // The day from a Sun computed for another centre or mark of the same site and series is the
    // day computed whole, to the bit, so that a search may compute each instant's Sun once.
    std::mt19937_64 zufall(31);
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    for (int n = 0; n < 100; ++n) {
        const TAnordnung a = Zufallsanordnung(zufall);
        TAnordnung b = a;
        b.ZentrumHoehe = a.ZentrumHoehe * static_cast<long double>(eins(zufall));
        b.ZentrumRechts = a.ZentrumRechts + 0.1L;
        b.ZentrumAbstand = a.ZentrumAbstand + 0.2L;
        b.MitRefraktion = n % 3 == 0;
        const TSzene szeneA = SzeneAufbauen(a), szeneB = SzeneAufbauen(b);
        TReihe reihe = Reihenanfang(szeneB);
        for (int k = 1; k <= 53; ++k) {
            NaechsterMesstag(szeneB, reihe);
            SCOPED_TRACE(std::to_string(n) + " " + std::to_string(k));
            TMesstag x;
            BerechneMesstag(szeneB, k, reihe.JD, Messsonne(szeneA, reihe.JD), x);
            const TMesstag& y = reihe.Tag;
            EXPECT_EQ(x.Nummer, y.Nummer);
            EXPECT_EQ(x.JD, y.JD);
            EXPECT_EQ(x.Datum.Tag, y.Datum.Tag);
            EXPECT_EQ(x.Uhrzeit, y.Uhrzeit);
            for (const auto& [p, q] : {std::pair{x.Azimut, y.Azimut}, {x.Hoehe, y.Hoehe}, {x.Refraktion, y.Refraktion},
                                       {x.Rechts, y.Rechts}, {x.Hoch, y.Hoch}, {x.Abstand, y.Abstand},
                                       {x.FilmX, y.FilmX}, {x.FilmY, y.FilmY}, {x.LichtRechts, y.LichtRechts},
                                       {x.LichtTief, y.LichtTief}, {x.LichtHoch, y.LichtHoch},
                                       {x.LichtFilmX, y.LichtFilmX}, {x.LichtFilmY, y.LichtFilmY}})
                EXPECT_EQ(p, q);
            for (const auto& [p, q] : {std::pair{x.Kreuzung, y.Kreuzung}, std::pair{x.Licht, y.Licht},
                                       std::pair{x.SonnenLinie.Richtung, y.SonnenLinie.Richtung}}) {
                EXPECT_EQ(p.x, q.x);
                EXPECT_EQ(p.y, q.y);
                EXPECT_EQ(p.z, q.z);
            }
            EXPECT_EQ(x.ImRechteck, y.ImRechteck);
            EXPECT_EQ(x.Gekreuzt, y.Gekreuzt);
            EXPECT_EQ(x.ImBild, y.ImBild);
            EXPECT_EQ(x.MitLicht, y.MitLicht);
            EXPECT_EQ(x.LichtImBild, y.LichtImBild);
            EXPECT_EQ(x.Schatten, y.Schatten);
            EXPECT_EQ(x.SonneSichtbar, y.SonneSichtbar);
            EXPECT_EQ(x.Flaeche, y.Flaeche);
            EXPECT_EQ(x.Gefunden, y.Gefunden);
        }
    }
}

TEST(BerechneMesstag, EineSonneFuerJedeAnordnungAmSelbenOrt) {
    // The Sun of an instant computed once, for an arrangement with the same site, start date and
    // clock time but another room, bearing, centre or mark, reveal and overhang (with and without
    // refraction): every field of the day as the plain call computes it, to the bit.
    std::mt19937_64 zufall(11);
    for (int n = 0; n < 100; ++n) {
        TAnordnung erste = Zufallsanordnung(zufall);
        TAnordnung andere = Zufallsanordnung(zufall);
        andere.GeoBreite = erste.GeoBreite;
        andere.GeoLaenge = erste.GeoLaenge;
        andere.Start = erste.Start;
        andere.Uhrzeit = erste.Uhrzeit;
        andere.MitRefraktion = erste.MitRefraktion = n % 3 == 0;
        const TSzene quelle = SzeneAufbauen(erste), szene = SzeneAufbauen(andere);
        for (int k = 0; k < 20; ++k) {
            SCOPED_TRACE(std::to_string(n) + " " + std::to_string(k));
            const long double jd = quelle.JD + 18.3L * k;
            const TMesstag x = BerechneMesstag(szene, k, jd);
            TMesstag y;
            y.Fenster.Innen = !x.Fenster.Innen;   // a stale value cannot pass
            BerechneMesstag(szene, k, jd, Messsonne(quelle, jd), y);
            EXPECT_EQ(x.Nummer, y.Nummer);
            EXPECT_EQ(Datumstext(x.Datum), Datumstext(y.Datum));
            for (const auto& [p, q] : {std::pair{x.Kreuzung, y.Kreuzung}, std::pair{x.Licht, y.Licht},
                                       std::pair{x.SonnenLinie.Richtung, y.SonnenLinie.Richtung},
                                       std::pair{x.SonnenLinie.Ursprung, y.SonnenLinie.Ursprung},
                                       std::pair{x.Fenster.Punkt, y.Fenster.Punkt}, std::pair{x.Boden.Punkt, y.Boden.Punkt}}) {
                EXPECT_EQ(p.x, q.x);
                EXPECT_EQ(p.y, q.y);
                EXPECT_EQ(p.z, q.z);
                EXPECT_EQ(p.Betrag, q.Betrag);
            }
            for (const auto& [p, q] : {std::pair{x.JD, y.JD}, {x.Uhrzeit, y.Uhrzeit}, {x.Azimut, y.Azimut},
                                       {x.Hoehe, y.Hoehe}, {x.Refraktion, y.Refraktion}, {x.Rechts, y.Rechts},
                                       {x.Hoch, y.Hoch}, {x.Abstand, y.Abstand}, {x.FilmX, y.FilmX}, {x.FilmY, y.FilmY},
                                       {x.LichtRechts, y.LichtRechts}, {x.LichtTief, y.LichtTief},
                                       {x.LichtHoch, y.LichtHoch}, {x.LichtFilmX, y.LichtFilmX},
                                       {x.LichtFilmY, y.LichtFilmY}})
                EXPECT_EQ(p, q);
            for (const auto& [p, q] : {std::pair{x.Fenster.Innen, y.Fenster.Innen}, {x.Boden.Innen, y.Boden.Innen},
                                       {x.Gekreuzt, y.Gekreuzt}, {x.ImRechteck, y.ImRechteck}, {x.ImBild, y.ImBild},
                                       {x.MitLicht, y.MitLicht}, {x.LichtImBild, y.LichtImBild},
                                       {x.SonneSichtbar, y.SonneSichtbar}, {x.Gefunden, y.Gefunden}})
                EXPECT_EQ(p, q);
            EXPECT_EQ(x.Flaeche, y.Flaeche);
            EXPECT_EQ(x.Schatten, y.Schatten);
            // The line alone is the day's line.
            TStrahl linie;
            Sonnenlinie(szene, Messsonne(quelle, jd), linie);
            for (const auto& [p, q] : {std::pair{x.SonnenLinie.Richtung, linie.Richtung},
                                       std::pair{x.SonnenLinie.Ursprung, linie.Ursprung}}) {
                EXPECT_EQ(p.x, q.x);
                EXPECT_EQ(p.y, q.y);
                EXPECT_EQ(p.z, q.z);
                EXPECT_EQ(p.Betrag, q.Betrag);
            }
            EXPECT_TRUE(linie.Gueltig);
            // The Sun given is the one the day takes, not one of its own.
            const astro::TSonnenstand spaeter = Messsonne(quelle, jd + 0.1L);
            BerechneMesstag(szene, k, jd, spaeter, y);
            EXPECT_EQ(y.Azimut, spaeter.Azimut);
            EXPECT_NE(y.Azimut, x.Azimut);
        }
    }
}

// The mirror on the sill in a model of its own, in the coordinates of the model above (r right of
// the window's left edge, t into the room, h above the floor). The Sun's direction again from the
// day's azimuth and altitude alone; the mirror's normal leans by the tilt towards the window
// (its side towards the room raised); the light reflected by the law of reflection, d' = 2 (s . n)
// n - s for the direction s towards the Sun, and each face of the room met by its own line
// parameter and a bounds test. What shades the mirror is what shades the point where its line
// to the Sun crosses the pane: the model above for a window-mode centre at the mirror.
struct TSpiegelmodell {
    TFlaeche flaeche = TFlaeche::Keine;
    bool treffer = false;      // the light reaches the mirror and lands in the room
    bool mitLicht = false;
    long double r = 0, t = 0, h = 0;       // where the light lands (or leaves through the pane)
    bool gekreuzt = false;
    long double abstand = 0, rechts = 0;   // the line of the light met with the ceiling's plane
    TSchatten schatten = TSchatten::Keiner;
    bool sichtbar = false;
    long double rand = 1e30L;
};

TSpiegelmodell Spiegelmodell(const TAnordnung& a, long double azimut, long double hoehe, const TSkyline& linie = {}) {
    TSpiegelmodell m;
    const long double W = a.ZimmerBreite, D = a.ZimmerTiefe, H = a.ZimmerHoehe;
    const long double L = a.FensterLinks, U = a.FensterUnten, B = a.FensterBreite, F = a.FensterHoehe;
    const long double w = a.Abweichung - azimut;
    const long double sr = -std::cos(hoehe) * std::sin(w), st = -std::cos(hoehe) * std::cos(w), sh = std::sin(hoehe);
    const long double nr = 0.0L, nt = -std::sin(a.SpiegelNeigung), nh = std::cos(a.SpiegelNeigung);
    const long double sn = sr * nr + st * nt + sh * nh;
    const long double dr = 2.0L * sn * nr - sr, dt = 2.0L * sn * nt - st, dh = 2.0L * sn * nh - sh;
    const long double rm = a.ZentrumRechts, tm = a.ZentrumAbstand, hm = a.ZentrumHoehe;
    const auto rand = [&m](long double abstand) { m.rand = std::min(m.rand, std::fabs(abstand)); };
    const auto zwischen = [&](long double x, long double von, long double bis) {
        rand(x - von);
        rand(x - bis);
        return x >= von && x <= bis;
    };
    rand(hoehe);
    rand(st);
    rand(sn);
    if (dh != 0.0L) {
        const long double lambda = (H - hm) / dh;
        m.gekreuzt = true;
        m.rechts = rm + lambda * dr;
        m.abstand = tm + lambda * dt;
    }
    // The Sun seen from the mirror through the pane, on its upper face.
    bool aufScheibe = false;
    if (st < 0.0L) {
        const long double lambda = -tm / st;
        aufScheibe = zwischen(rm + lambda * sr, 0.0L, B) && zwischen(hm + lambda * sh, U, U + F);
    }
    const bool frei = hoehe > 0.0L && st < 0.0L && aufScheibe && sn > 0.0L;
    if (!frei) return m;
    // The light from the mirror to the first face of the room it reaches.
    struct TWand { TFlaeche f; long double lambda; };
    const std::array<TWand, 6> waende = {{{TFlaeche::WandLinks, dr < 0 ? (-L - rm) / dr : -1.0L},
                                          {TFlaeche::WandRechts, dr > 0 ? (W - L - rm) / dr : -1.0L},
                                          {TFlaeche::Fensterwand, dt < 0 ? -tm / dt : -1.0L},
                                          {TFlaeche::Rueckwand, dt > 0 ? (D - tm) / dt : -1.0L},
                                          {TFlaeche::Boden, dh < 0 ? -hm / dh : -1.0L},
                                          {TFlaeche::Decke, dh > 0 ? (H - hm) / dh : -1.0L}}};
    long double best = 1e30L;
    for (const TWand& wand : waende) {
        if (wand.lambda < 0.0L) continue;
        const long double r = rm + wand.lambda * dr, t = tm + wand.lambda * dt, h = hm + wand.lambda * dh;
        const bool innen = r >= -L - 1e-12L && r <= W - L + 1e-12L && t >= -1e-12L && t <= D + 1e-12L &&
                           h >= -1e-12L && h <= H + 1e-12L;
        if (!innen) continue;
        if (best < 1e30L) rand(best - wand.lambda);
        if (wand.lambda < best) {
            best = wand.lambda;
            m.flaeche = wand.f;
            m.r = r, m.t = t, m.h = h;
        }
    }
    m.mitLicht = true;
    // Through the pane the light leaves the room again.
    if (m.flaeche == TFlaeche::Fensterwand && zwischen(m.r, 0.0L, B) && zwischen(m.h, U, U + F)) m.flaeche = TFlaeche::Keine;
    m.treffer = m.flaeche != TFlaeche::Keine;
    TAnordnung zwilling = a;
    zwilling.MitSpiegel = false;
    zwilling.AufsFenster = true;
    const TModell schatten = Modell(zwilling, azimut, hoehe, linie);
    m.rand = std::min(m.rand, schatten.rand);
    m.schatten = schatten.schatten;
    m.sichtbar = m.schatten == TSchatten::Keiner;
    if (!m.sichtbar) m.flaeche = TFlaeche::Keine;
    return m;
}

// Mirror arrangements of every kind, from an engine of their own: rooms and windows as above,
// the mirror anywhere on a sill up to its deepest, mostly at the window's lower edge, now and then
// lower or higher, level or tilted anywhere from -45 to 45 degrees; what stands before the window
// from MitHimmel.
TAnordnung Zufallsspiegel(std::mt19937_64& zufall) {
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    const auto z = [&](long double von, long double bis) { return von + (bis - von) * static_cast<long double>(eins(zufall)); };
    TAnordnung a = Zufallsanordnung(zufall);
    a.AufsFenster = false;
    a.MitSpiegel = true;
    // Now and then a low window, above which the wall takes the light thrown back towards it.
    if (eins(zufall) < 0.3) {
        a.FensterHoehe = z(0.3L, 1.0L);
        a.FensterUnten = z(0.0L, a.ZimmerHoehe - a.FensterHoehe - 0.3L);
    }
    a.ZentrumAbstand = z(0.02L, std::min(TiefsteFensterbank, a.ZimmerTiefe));
    a.ZentrumRechts = z(0.0L, a.FensterBreite);
    a.ZentrumHoehe = eins(zufall) < 0.7 ? a.FensterUnten : z(0.0L, a.ZimmerHoehe - 0.05L);
    a.SpiegelNeigung = eins(zufall) < 0.2 ? 0.0L : GradZuBogen(z(-45.0L, 45.0L));
    return a;
}

// Compares the days of a mirror's scene with the model; counts surfaces and shades. False on the
// first difference. Days within 1e-9 of an edge of the model are left out.
bool WieDasSpiegelmodell(const TAnordnung& a, const TSkyline& linie, std::int32_t tage, std::array<int, 8>& flaechen,
                         std::array<int, 6>& schatten, int& verglichen) {
    const TSzene szene = SzeneAufbauen(a);
    TReihe reihe = Reihenanfang(szene);
    for (std::int32_t k = 0; k < tage; ++k) {
        NaechsterMesstag(szene, reihe);
        const TMesstag& tag = reihe.Tag;
        const TSpiegelmodell m = Spiegelmodell(a, tag.Azimut, tag.Hoehe, linie);
        if (m.rand < 1e-9L) continue;
        SCOPED_TRACE("day " + std::to_string(k + 1) + ", model: " + Name(m.flaeche) + ", Sun at azimuth " +
                     std::to_string(static_cast<double>(BogenZuGrad(tag.Azimut))) + ", altitude " +
                     std::to_string(static_cast<double>(BogenZuGrad(tag.Hoehe))));
        ++verglichen;
        EXPECT_EQ(tag.Flaeche, m.flaeche) << Name(tag.Flaeche);
        EXPECT_EQ(tag.ImRechteck, m.treffer);
        EXPECT_EQ(tag.MitLicht, m.mitLicht);
        EXPECT_EQ(tag.Schatten, m.schatten);
        EXPECT_EQ(tag.SonneSichtbar, m.sichtbar);
        EXPECT_EQ(tag.Gekreuzt, m.gekreuzt);
        bool gleich = tag.Flaeche == m.flaeche && tag.ImRechteck == m.treffer && tag.MitLicht == m.mitLicht &&
                      tag.Schatten == m.schatten && tag.SonneSichtbar == m.sichtbar && tag.Gekreuzt == m.gekreuzt;
        // Far below a millimetre: the two differ only by the rounding of their paths.
        const auto nahe = [&gleich](long double ist, long double soll) {
            const ::testing::AssertionResult ergebnis = Nahe(ist, soll, 1e-9L * std::max(1.0L, std::fabs(soll)));
            gleich = gleich && ergebnis;
            return ergebnis;
        };
        if (m.mitLicht) {
            EXPECT_TRUE(nahe(tag.LichtRechts, m.r));
            EXPECT_TRUE(nahe(tag.LichtTief, m.t));
            EXPECT_TRUE(nahe(tag.LichtHoch, m.h));
        }
        if (m.gekreuzt) {
            EXPECT_TRUE(nahe(tag.Rechts, m.rechts));
            EXPECT_TRUE(nahe(tag.Abstand, m.abstand));
        }
        if (!gleich) return false;
        ++flaechen[static_cast<std::size_t>(tag.Flaeche)];
        ++schatten[static_cast<std::size_t>(tag.Schatten)];
    }
    return true;
}

TEST(BerechneMesstag, SpiegelWieEinZweitesModell) {
    std::mt19937_64 zufall(20270621), himmel(33);
    std::array<int, 8> flaechen{};
    std::array<int, 6> schatten{};
    int verglichen = 0;
    for (int n = 0; n < 2000; ++n) {
        TAnordnung a = Zufallsspiegel(zufall);
        const TSkyline linie = MitHimmel(a, himmel);
        SCOPED_TRACE("arrangement " + std::to_string(n) + ", tilt " +
                     std::to_string(static_cast<double>(BogenZuGrad(a.SpiegelNeigung))));
        ASSERT_TRUE(WieDasSpiegelmodell(a, linie, 53, flaechen, schatten, verglichen));
    }
    // Every surface but the pane and every shade came up often enough to mean something.
    EXPECT_GT(verglichen, 80000);
    for (std::size_t i = 0; i < flaechen.size(); ++i) {
        if (static_cast<TFlaeche>(i) != TFlaeche::Scheibe) {
            EXPECT_GT(flaechen[i], 100) << Name(static_cast<TFlaeche>(i));
        }
    }
    EXPECT_EQ(flaechen[static_cast<std::size_t>(TFlaeche::Scheibe)], 0);
    for (std::size_t i = 0; i < schatten.size(); ++i) EXPECT_GT(schatten[i], 200) << i;
}

TEST(BerechneMesstag, WaagrechterSpiegelIstDerBodenmodusGespiegelt) {
    // A level mirror throws the light that a mark in its place would throw onto the floor of the
    // room turned upside down about it: the floor mode of a room whose window wall stands at the
    // mirror, whose pane fills that wall and whose mark sits as far below its ceiling as the
    // mirror lies below the real ceiling. Its floor is the real ceiling, its walls the real walls.
    std::mt19937_64 zufall(4711);
    int verglichen = 0;
    std::array<int, 8> flaechen{};
    for (int n = 0; n < 300; ++n) {
        TAnordnung a = Zufallsspiegel(zufall);
        a.SpiegelNeigung = 0.0L;
        a.Laibung = a.VordachTiefe = 0.0L;
        TAnordnung boden = a;
        boden.MitSpiegel = false;
        boden.ZimmerTiefe = a.ZimmerTiefe - a.ZentrumAbstand;
        boden.ZentrumAbstand = 0.0L;
        boden.FensterUnten = 0.0L;
        boden.FensterHoehe = a.ZimmerHoehe;
        boden.ZentrumHoehe = a.ZimmerHoehe - a.ZentrumHoehe;
        const TSzene spiegel = SzeneAufbauen(a), gestuerzt = SzeneAufbauen(boden);
        TReihe x = Reihenanfang(spiegel), y = Reihenanfang(gestuerzt);
        for (int k = 0; k < 53; ++k) {
            NaechsterMesstag(spiegel, x);
            NaechsterMesstag(gestuerzt, y);
            const TMesstag &s = x.Tag, &b = y.Tag;
            SCOPED_TRACE(std::to_string(n) + " " + std::to_string(k));
            // The same line, turned over.
            ASSERT_EQ(s.Gekreuzt, b.Gekreuzt);
            if (s.Gekreuzt) {
                EXPECT_TRUE(Nahe(s.Rechts, b.Rechts, 1e-9L));
                EXPECT_TRUE(Nahe(s.Abstand, b.Abstand + a.ZentrumAbstand, 1e-9L));
            }
            if (!s.MitLicht) continue;
            ASSERT_TRUE(b.MitLicht);
            // Of the turned room's point, how near it lies to an edge of the room.
            const long double W = a.ZimmerBreite, L = a.FensterLinks;
            std::array<long double, 6> abstaende = {std::fabs(b.LichtRechts + L), std::fabs(b.LichtRechts - (W - L)),
                                                    std::fabs(b.LichtTief - boden.ZimmerTiefe), std::fabs(b.LichtHoch),
                                                    std::fabs(b.LichtHoch - a.ZimmerHoehe), 1e30L};
            std::sort(abstaende.begin(), abstaende.end());
            if (abstaende[1] < 1e-9L) continue;   // the first is its own face
            ++verglichen;
            const TFlaeche soll = b.Flaeche == TFlaeche::Boden ? TFlaeche::Decke : b.Flaeche;
            EXPECT_EQ(s.Flaeche, soll) << Name(s.Flaeche);
            EXPECT_TRUE(Nahe(s.LichtRechts, b.LichtRechts, 1e-9L));
            EXPECT_TRUE(Nahe(s.LichtTief, b.LichtTief + a.ZentrumAbstand, 1e-9L));
            EXPECT_TRUE(Nahe(s.LichtHoch, a.ZimmerHoehe - b.LichtHoch, 1e-9L));
            ++flaechen[static_cast<std::size_t>(s.Flaeche)];
        }
    }
    EXPECT_GT(verglichen, 1000);
    for (const TFlaeche f : {TFlaeche::Decke, TFlaeche::WandLinks, TFlaeche::WandRechts, TFlaeche::Rueckwand})
        EXPECT_GT(flaechen[static_cast<std::size_t>(f)], 50) << Name(f);
}

TEST(BerechneMesstag, GeneigterSpiegelVonHand) {
    // The Sun on the room's axis (the axis turned to the Sun's azimuth at that instant): the light
    // stays in the vertical plane through the mirror along the axis, where the law of reflection
    // is a statement about angles. A level mirror sends it up at the Sun's altitude; tilted by
    // tau (its normal leaning tau towards the window) it goes up at alt + 2 tau from the
    // horizontal into the room, beyond 90 degrees back towards the window wall. Where that line
    // ends, worked out in the plane by hand: on the ceiling at a + (H - hm) cot e, on the window
    // wall at hm + a tan(180 - e), on the floor at a + hm cot(-e); a Sun below the mirror's plane
    // (alt + tau below 0) leaves no light.
    struct Fall {
        const char* was;
        TDatum tag;
        long double fensterHoehe;     // the window from 0.8 m up
        long double neigung;          // degrees, or NaN: half the Sun's zenith distance
        long double sonnenzuschlag;   // degrees added to that: e = alt + 2 tau
        TFlaeche flaeche;
        bool mitLicht;
    };
    const long double Zenit = std::nanl("");
    const Fall faelle[] = {
        {"level, winter", {21, 12, 2026}, 2.0L, 0.0L, 0.0L, TFlaeche::Rueckwand, true},
        {"level, summer", {21, 6, 2027}, 2.0L, 0.0L, 0.0L, TFlaeche::Decke, true},
        {"straight up", {21, 12, 2026}, 2.0L, Zenit, 0.0L, TFlaeche::Decke, true},
        {"towards the window, above the low pane", {21, 12, 2026}, 0.3L, Zenit, 5.0L, TFlaeche::Fensterwand, true},
        {"towards the window, out through the pane", {21, 12, 2026}, 2.0L, Zenit, 5.0L, TFlaeche::Keine, true},
        {"tilted down, summer", {21, 6, 2027}, 2.0L, -40.0L, 0.0L, TFlaeche::Boden, true},
        {"Sun below the mirror's plane", {21, 12, 2026}, 2.0L, -45.0L, 0.0L, TFlaeche::Keine, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Vorgabezimmer(false, f.tag);
        a.AufsFenster = false;
        a.MitSpiegel = true;
        a.FensterUnten = 0.8L;
        a.FensterHoehe = f.fensterHoehe;
        a.ZentrumAbstand = 0.3L;
        a.ZentrumRechts = 0.4L;
        a.ZentrumHoehe = 0.8L;
        a.Uhrzeit = 12.30L;
        a.Abweichung = BerechneMesstag(SzeneAufbauen(a), 1, SzeneAufbauen(a).JD + a.Intervall).Azimut;
        const TSzene szene = SzeneAufbauen(a);
        long double alt = BerechneMesstag(szene, 1, szene.JD + a.Intervall).Hoehe;
        const long double zenitabstand = GradZuBogen(90.0L) - alt;
        a.SpiegelNeigung = std::isnan(f.neigung) ? zenitabstand / 2.0L + GradZuBogen(f.sonnenzuschlag) : GradZuBogen(f.neigung);
        const TSzene geneigt = SzeneAufbauen(a);
        const TMesstag tag = BerechneMesstag(geneigt, 1, geneigt.JD + a.Intervall);
        alt = tag.Hoehe;
        const long double e = alt + 2.0L * a.SpiegelNeigung;
        const long double H = a.ZimmerHoehe, hm = a.ZentrumHoehe, t0 = a.ZentrumAbstand;
        EXPECT_EQ(tag.Flaeche, f.flaeche) << Name(tag.Flaeche) << " at " << static_cast<double>(BogenZuGrad(e));
        EXPECT_EQ(tag.MitLicht, f.mitLicht);
        EXPECT_EQ(tag.SonneSichtbar, f.mitLicht);
        EXPECT_EQ(tag.ImRechteck, f.flaeche != TFlaeche::Keine);
        EXPECT_EQ(tag.Schatten, TSchatten::Keiner);
        if (!f.mitLicht) continue;
        EXPECT_TRUE(Nahe(tag.LichtRechts, a.ZentrumRechts, 1e-12L));
        switch (f.flaeche) {
            case TFlaeche::Decke:
                EXPECT_TRUE(Nahe(tag.LichtTief, t0 + (H - hm) * std::cos(e) / std::sin(e), 1e-12L));
                EXPECT_EQ(tag.LichtHoch, H);
                break;
            case TFlaeche::Rueckwand:
                EXPECT_EQ(tag.LichtTief, a.ZimmerTiefe);
                EXPECT_TRUE(Nahe(tag.LichtHoch, hm + (a.ZimmerTiefe - t0) * std::tan(e), 1e-12L));
                break;
            case TFlaeche::Boden:
                EXPECT_TRUE(Nahe(tag.LichtTief, t0 + hm * std::cos(e) / -std::sin(e), 1e-12L));
                EXPECT_EQ(tag.LichtHoch, 0.0L);
                break;
            default:   // on the window wall, or through the pane at that place
                EXPECT_EQ(tag.LichtTief, 0.0L);
                EXPECT_TRUE(Nahe(tag.LichtHoch, hm + t0 * std::tan(GradZuBogen(180.0L) - e), 1e-12L));
        }
        // Straight up: above the mirror.
        if (std::isnan(f.neigung) && f.sonnenzuschlag == 0.0L) {
            EXPECT_TRUE(Nahe(tag.LichtTief, t0, 1e-12L));
        }
    }
}
}  // namespace

TEST(ErstesJahr, DieTageBisZumSelbenDatumEinJahrSpaeter) {
    // Counted by hand on the calendar: the days from the start up to, not including, its date a
    // year later (earlier for a series going back).
    struct Fall { TDatum start; std::int32_t intervall; std::size_t tage; TDatum letzter; };
    const Fall faelle[] = {
        {{1, 1, 2026}, 5, 73, {27, 12, 2026}},     // 365 days: 0, 5, ..., 360
        {{1, 1, 2026}, 1, 365, {31, 12, 2026}},
        {{1, 1, 2026}, -1, 365, {2, 1, 2025}},
        {{1, 3, 2027}, 1, 366, {29, 2, 2028}},     // across a 29 February
        {{29, 2, 2028}, 7, 53, {27, 2, 2029}},     // to 1.3.2029: 366 days, 0, 7, ..., 364
        {{1, 10, 1582}, 1, 355, {30, 9, 1583}},    // the ten days of the calendar reform left out
        {{1, 1, 2026}, 0, 1, {1, 1, 2026}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.start.Tag) + "." + std::to_string(f.start.Monat) + "." + std::to_string(f.start.Jahr) +
                     " every " + std::to_string(f.intervall));
        TAnordnung a = Vorgabezimmer(false, f.start);
        a.Intervall = f.intervall;
        const std::vector<TMesstag> tage = ErstesJahr(SzeneAufbauen(a));
        ASSERT_EQ(tage.size(), f.tage);
        EXPECT_EQ(tage.front().Datum.Tag, f.start.Tag);
        EXPECT_EQ(tage.back().Datum.Tag, f.letzter.Tag);
        EXPECT_EQ(tage.back().Datum.Monat, f.letzter.Monat);
        EXPECT_EQ(tage.back().Datum.Jahr, f.letzter.Jahr);
    }
}
