#include "Sonnenstrahl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Kalender.h"
#include "Messtag.h"
#include "Nahe.h"
#include "Parameter.h"
#include "Szene.h"
#include "TestAlmanach.h"
#include "Testhilfen.h"

using namespace basis;
using namespace geometrie;
using namespace astro;
using namespace planer;


namespace {


TEST(Abbilden, LochkameraAufDenFilm) {
    StandardAnordnung(true);
    SzeneAufbauen();   // f = 30 mm
    struct Fall { const char* was; TVektor p; long double x, y; bool innen; };
    const Fall faelle[] = {
        {"straight ahead", Vektor(10.5L, 0, 0), 0.0L, 0.0L, true},
        {"to the right", Vektor(1, -0.5L, 0), 0.015L, 0.0L, true},
        {"above the frame", Vektor(1, 0, 0.5L), 0.0L, 0.015L, false},
        {"left and below", Vektor(2, 0.5L, -0.5L), -0.0075L, -0.0075L, true},
        {"right frame edge", Vektor(1, -0.6L, 0), 0.018L, 0.0L, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        long double x = 99, y = 99;
        bool innen = !f.innen;
        Abbilden(f.p, x, y, innen);
        EXPECT_TRUE(Nahe(x, f.x, 1e-18L));
        EXPECT_TRUE(Nahe(y, f.y, 1e-18L));
        EXPECT_EQ(innen, f.innen);
    }
}

TEST(Sonnenpunkt, FenstermodusPunkteLiegenAufDerScheibe) {
    StandardAnordnung(true, {1, 1, 2025});
    SzeneAufbauen();
    int gefundenAnzahl = 0;
    for (int tag = 0; tag < 365; ++tag) {
        JD = JD + 1;
        long double x = 99, y = 99;
        bool gefunden = false;
        Sonnenpunkt(JD, x, y, gefunden);
        // The Sun's place agrees with the almanac formulas.
        const TMesstag messtag = BerechneMesstag(tag + 1, JD);
        const astro::TAlmanach almanach = astro::Almanach(JD, GeoBreite, GeoLaenge);
        ASSERT_TRUE(Nahe(messtag.Azimut, almanach.Azimut, 0.02L * Grad)) << tag;
        ASSERT_TRUE(Nahe(messtag.Hoehe, almanach.Hoehe, 0.02L * Grad)) << tag;
        ASSERT_EQ(messtag.Gefunden, gefunden);
        if (!gefunden) {
            EXPECT_EQ(x, 99.0L);   // untouched
            continue;
        }
        ++gefundenAnzahl;
        const TVektor& p = SonnenTreffer.Punkt;
        EXPECT_TRUE(Nahe(p.x, 10.5L, 1e-15L));
        EXPECT_LE(p.y, 0.68L + 1e-15L);
        EXPECT_GE(p.y, -0.52L - 1e-15L);
        EXPECT_LE(p.z, 0.775L + 1e-15L);
        EXPECT_GE(p.z, -1.305L - 1e-15L);
        // Second method: from the centre along the Sun's direction, measured from the room axis.
        const long double w = Abweichung - messtag.Azimut;
        const TVektor richtung = Vektor(std::cos(messtag.Hoehe) * std::cos(w), std::cos(messtag.Hoehe) * std::sin(w),
                                        std::sin(messtag.Hoehe));
        const long double t = (10.5L - Zentrum.x) / richtung.x;
        EXPECT_TRUE(Nahe(p.y, Zentrum.y + t * richtung.y, 1e-12L));
        EXPECT_TRUE(Nahe(p.z, Zentrum.z + t * richtung.z, 1e-12L));
        long double fx, fy;
        bool innen;
        Abbilden(p, fx, fy, innen);
        EXPECT_EQ(x, fx);
        EXPECT_EQ(y, fy);
    }
    // At 13.30 CET the Sun stands high enough all year to be seen through the pane from the floor.
    EXPECT_EQ(gefundenAnzahl, 365);
}

TEST(Sonnenpunkt, BodenmodusPunkteLiegenAufDemBoden) {
    StandardAnordnung(false, {1, 1, 2025});
    SzeneAufbauen();
    int gefundenAnzahl = 0;
    for (int tag = 0; tag < 365; ++tag) {
        JD = JD + 1;
        long double x, y;
        bool gefunden;
        Sonnenpunkt(JD, x, y, gefunden);
        if (!gefunden) continue;
        ++gefundenAnzahl;
        const TVektor& p = SonnenTreffer.Punkt;
        EXPECT_TRUE(Nahe(p.z, -1.435L, 1e-15L));
        EXPECT_LE(p.x, 10.5L + 1e-15L);
        EXPECT_GE(p.x, 3.5L - 1e-15L);
        EXPECT_LE(std::fabs(p.y), 1.54L + 1e-15L);
        // The light through the mark falls away from the Sun: the spot is further west of the
        // mark's line when the Sun is further east of the room axis.
        const TMesstag messtag = BerechneMesstag(tag + 1, JD);
        const long double w = Abweichung - messtag.Azimut;
        const long double t = (-1.435L - Zentrum.z) / std::sin(messtag.Hoehe);
        EXPECT_TRUE(Nahe(p.x, Zentrum.x + t * std::cos(messtag.Hoehe) * std::cos(w), 1e-12L));
        EXPECT_TRUE(Nahe(p.y, Zentrum.y + t * std::cos(messtag.Hoehe) * std::sin(w), 1e-12L));
        // The crossing as measured in the room: from the window wall and right of the window's edge.
        EXPECT_TRUE(Nahe(messtag.Abstand, 10.5L - p.x, 1e-12L));
        EXPECT_TRUE(Nahe(messtag.Rechts, 0.68L - p.y, 1e-12L));
    }
    EXPECT_GT(gefundenAnzahl, 100);
}

TEST(Sonnenpunkt, SonneInDerZimmerachseGibtEinenPunktGeradeaus) {
    StandardAnordnung(true, {21, 3, 2026});
    Abweichung = 0.0L;
    ZentrumRechts = 0.3L;   // straight ahead of the centre is then on the pane
    SzeneAufbauen();
    // Bisection on the instant for azimuth 0 around local noon.
    long double frueh = JulDatum(Start, 11.00L), spaet = JulDatum(Start, 14.00L);
    long double x, y;
    bool gefunden = false;
    for (int i = 0; i < 80; ++i) {
        const long double mitte = (frueh + spaet) / 2.0L;
        (BerechneMesstag(1, mitte).Azimut < 0.0L ? frueh : spaet) = mitte;
    }
    Sonnenpunkt(frueh, x, y, gefunden);
    ASSERT_TRUE(Nahe(BerechneMesstag(1, frueh).Azimut, 0.0L, 1e-11L));   // as close as a Julian Date resolves the instant
    ASSERT_TRUE(gefunden);
    EXPECT_TRUE(Nahe(SonnenTreffer.Punkt.y, Zentrum.y, 1e-11L));
    EXPECT_TRUE(Nahe(x, -0.030L * Zentrum.y / 10.5L, 1e-12L));   // x = -f * y / x through the pinhole
}

TEST(Sonnenpunkt, MarkeUeberDemFensterGibtKeinenPunkt) {
    StandardAnordnung(false, {1, 1, 2025});
    ZentrumHoehe = 2.5L;   // above the 2.08 m pane
    SzeneAufbauen();
    for (int tag = 0; tag < 365; ++tag) {
        JD = JD + 1;
        long double x, y;
        bool gefunden = true;
        Sonnenpunkt(JD, x, y, gefunden);
        ASSERT_FALSE(gefunden) << tag;
        // The record holds the failed window test: its point lies in the window plane.
        ASSERT_FALSE(SonnenTreffer.Innen);
        ASSERT_TRUE(Nahe(SonnenTreffer.Punkt.x, 10.5L, 1e-12L));
    }
}

TEST(Sonnenpunkt, PunktAusserhalbDesFilmsWirdNichtGefunden) {
    StandardAnordnung(true, {1, 1, 2025});
    Brennweite = 400.0L;   // a telephoto lens sees only the middle of the window wall
    SzeneAufbauen();
    int aufDerScheibe = 0;
    for (int tag = 0; tag < 365; ++tag) {
        JD = JD + 1;
        long double x = 99, y = 99;
        bool gefunden = true;
        Sonnenpunkt(JD, x, y, gefunden);
        if (SonnenTreffer.Innen) {
            ++aufDerScheibe;
            long double fx, fy;
            bool innen;
            Abbilden(SonnenTreffer.Punkt, fx, fy, innen);
            EXPECT_EQ(gefunden, innen);
            if (!innen) {
                EXPECT_EQ(x, 99.0L);
            }
        }
    }
    EXPECT_GT(aufDerScheibe, 0);
}

TEST(Sonnenpunkt, StartUndUhrzeitHaltenDenLetztenTag) {
    StandardAnordnung(true);
    SzeneAufbauen();
    long double x, y;
    bool gefunden;
    Sonnenpunkt(JulDatum({31, 12, 2026}, 23.30L), x, y, gefunden);
    EXPECT_EQ(Start.Tag, 31);
    EXPECT_EQ(Start.Monat, 12);
    EXPECT_EQ(Start.Jahr, 2026);
    EXPECT_TRUE(Nahe(HhMmZuStunden(Uhrzeit), 23.5L, 1e-6L));
    Sonnenpunkt(JulDatum({31, 12, 2026}, 24.30L), x, y, gefunden);   // half past midnight CET
    EXPECT_EQ(Start.Tag, 1);
    EXPECT_EQ(Start.Monat, 1);
    EXPECT_EQ(Start.Jahr, 2027);
    EXPECT_TRUE(Nahe(HhMmZuStunden(Uhrzeit), 0.5L, 1e-6L));
}

TEST(Sonnenpunkt, KeinPunktWoDieSonneNichtScheint) {
    // Floor mode at night: the Sun below the horizon behind the window wall. The line through the
    // mark still meets the floor (on the room's side of the mark, towards where the Sun is), but no
    // light falls there.
    StandardAnordnung(false, {1, 7, 2026});
    Uhrzeit = 23.00L;
    SzeneAufbauen();
    int geometrisch = 0;
    for (int tag = 0; tag < 60; ++tag) {
        NaechsterMesstag();
        const TMesstag& m = Messtag;
        ASSERT_LT(m.Hoehe, 0.0L);
        EXPECT_FALSE(m.SonneSichtbar);
        EXPECT_FALSE(m.Gefunden);
        geometrisch += m.ImRechteck;
    }
    EXPECT_GT(geometrisch, 0);
    // Window mode with the centre outside, 0.5 m beyond the window wall: the Sun stands high and in
    // front of the wall, but the crossing with the pane lies behind the centre, away from the Sun.
    StandardAnordnung(true, {1, 7, 2026});
    ZentrumAbstand = -0.5L;
    ZentrumHoehe = 0.4L;
    SzeneAufbauen();
    NaechsterMesstag();
    EXPECT_GT(Messtag.Hoehe, 0.0L);
    EXPECT_GT(Messtag.SonnenLinie.Richtung.x, 0.0L);
    EXPECT_FALSE(Messtag.SonneSichtbar);
    // The same centre inside the room sees the Sun on the pane.
    StandardAnordnung(true, {1, 7, 2026});
    ZentrumAbstand = 1.5L;
    ZentrumHoehe = 0.4L;
    SzeneAufbauen();
    NaechsterMesstag();
    EXPECT_TRUE(Messtag.SonneSichtbar);
}

TEST(BerechneMesstag, EntarteteRechteckeGebenNochKreuzungen) {
    // A window of width 0 or a floor of depth 0 is no rectangle; the day still has its crossing
    // with the plane of the wall or floor, and no point lies inside.
    StandardAnordnung(true, {1, 3, 2027});
    SzeneAufbauen();
    const TMesstag normal = BerechneMesstag(1, JD + 5);
    FensterBreite = 0.0L;
    SzeneAufbauen();
    ASSERT_FALSE(Fensterebene.Gueltig);
    const TMesstag schmal = BerechneMesstag(1, JD + 5);
    EXPECT_TRUE(schmal.Gekreuzt);
    EXPECT_FALSE(schmal.ImRechteck);
    EXPECT_TRUE(Nahe(schmal.Rechts, normal.Rechts, 1e-12L));
    EXPECT_TRUE(Nahe(schmal.Hoch, normal.Hoch, 1e-12L));
    StandardAnordnung(false, {1, 3, 2027});
    ZimmerTiefe = 0.0L;
    SzeneAufbauen();
    ASSERT_FALSE(Bodenebene.Gueltig);
    const TMesstag flach = BerechneMesstag(1, JD + 5);
    EXPECT_TRUE(flach.Gekreuzt);
    EXPECT_FALSE(flach.ImRechteck);
    EXPECT_GT(flach.Abstand, 0.0L);   // the light through the mark falls into the room
}

}  // namespace

