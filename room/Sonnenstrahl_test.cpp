#include "room/Sonnenstrahl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/Kalender.h"
#include "astro/TestAlmanach.h"
#include "basis/Nahe.h"
#include "room/Messtag.h"
#include "room/Szene.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace geometrie;
using namespace astro;
using namespace raum;


namespace {


TEST(Abbilden, LochkameraAufDenFilm) {
    const TSzene szene = SzeneAufbauen(Vorgabezimmer(true));   // f = 30 mm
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
        Abbilden(szene, f.p, x, y, innen);
        EXPECT_TRUE(Nahe(x, f.x, 1e-18L));
        EXPECT_TRUE(Nahe(y, f.y, 1e-18L));
        EXPECT_EQ(innen, f.innen);
    }
}

TEST(Sonnenpunkt, FenstermodusPunkteLiegenAufDerScheibe) {
    const TAnordnung a = Vorgabezimmer(true, {1, 1, 2025});
    const TSzene szene = SzeneAufbauen(a);
    long double jd = szene.JD;
    int gefundenAnzahl = 0;
    for (int tag = 0; tag < 365; ++tag) {
        jd = jd + 1;
        long double x = 99, y = 99;
        bool gefunden = false;
        Sonnenpunkt(szene, jd, x, y, gefunden);
        // The Sun's place agrees with the almanac formulas.
        const TMesstag messtag = BerechneMesstag(szene, tag + 1, jd);
        const astro::TAlmanach almanach = astro::Almanach(jd, a.GeoBreite, a.GeoLaenge);
        ASSERT_TRUE(Nahe(messtag.Azimut, almanach.Azimut, 0.02L * Grad)) << tag;
        ASSERT_TRUE(Nahe(messtag.Hoehe, almanach.Hoehe, 0.02L * Grad)) << tag;
        ASSERT_EQ(messtag.Gefunden, gefunden);
        if (!gefunden) {
            EXPECT_EQ(x, 99.0L);   // untouched
            continue;
        }
        ++gefundenAnzahl;
        const TVektor& p = messtag.Fenster.Punkt;
        EXPECT_TRUE(Nahe(p.x, 10.5L, 1e-15L));
        EXPECT_LE(p.y, 0.68L + 1e-15L);
        EXPECT_GE(p.y, -0.52L - 1e-15L);
        EXPECT_LE(p.z, 0.775L + 1e-15L);
        EXPECT_GE(p.z, -1.305L - 1e-15L);
        // Second method: from the centre along the Sun's direction, measured from the room axis.
        const long double w = a.Abweichung - messtag.Azimut;
        const TVektor richtung = Vektor(std::cos(messtag.Hoehe) * std::cos(w), std::cos(messtag.Hoehe) * std::sin(w),
                                        std::sin(messtag.Hoehe));
        const long double t = (10.5L - szene.Zentrum.x) / richtung.x;
        EXPECT_TRUE(Nahe(p.y, szene.Zentrum.y + t * richtung.y, 1e-12L));
        EXPECT_TRUE(Nahe(p.z, szene.Zentrum.z + t * richtung.z, 1e-12L));
        long double fx, fy;
        bool innen;
        Abbilden(szene, p, fx, fy, innen);
        EXPECT_EQ(x, fx);
        EXPECT_EQ(y, fy);
    }
    // At 13.30 CET the Sun stands high enough all year to be seen through the pane from the floor.
    EXPECT_EQ(gefundenAnzahl, 365);
}

TEST(Sonnenpunkt, BodenmodusPunkteLiegenAufDemBoden) {
    const TAnordnung a = Vorgabezimmer(false, {1, 1, 2025});
    const TSzene szene = SzeneAufbauen(a);
    long double jd = szene.JD;
    int gefundenAnzahl = 0;
    for (int tag = 0; tag < 365; ++tag) {
        jd = jd + 1;
        long double x, y;
        bool gefunden;
        Sonnenpunkt(szene, jd, x, y, gefunden);
        if (!gefunden) continue;
        ++gefundenAnzahl;
        const TMesstag messtag = BerechneMesstag(szene, tag + 1, jd);
        const TVektor& p = messtag.Boden.Punkt;
        EXPECT_TRUE(Nahe(p.z, -1.435L, 1e-15L));
        EXPECT_LE(p.x, 10.5L + 1e-15L);
        EXPECT_GE(p.x, 3.5L - 1e-15L);
        EXPECT_LE(std::fabs(p.y), 1.54L + 1e-15L);
        // The light through the mark falls away from the Sun: the spot is further west of the
        // mark's line when the Sun is further east of the room axis.
        const long double w = a.Abweichung - messtag.Azimut;
        const long double t = (-1.435L - szene.Zentrum.z) / std::sin(messtag.Hoehe);
        EXPECT_TRUE(Nahe(p.x, szene.Zentrum.x + t * std::cos(messtag.Hoehe) * std::cos(w), 1e-12L));
        EXPECT_TRUE(Nahe(p.y, szene.Zentrum.y + t * std::cos(messtag.Hoehe) * std::sin(w), 1e-12L));
        // The crossing as measured in the room: from the window wall and right of the window's edge.
        EXPECT_TRUE(Nahe(messtag.Abstand, 10.5L - p.x, 1e-12L));
        EXPECT_TRUE(Nahe(messtag.Rechts, 0.68L - p.y, 1e-12L));
    }
    EXPECT_GT(gefundenAnzahl, 100);
}

TEST(Sonnenpunkt, SonneInDerZimmerachseGibtEinenPunktGeradeaus) {
    TAnordnung a = Vorgabezimmer(true, {21, 3, 2026});
    a.Abweichung = 0.0L;
    a.ZentrumRechts = 0.3L;   // straight ahead of the centre is then on the pane
    const TSzene szene = SzeneAufbauen(a);
    // Bisection on the instant for azimuth 0 around local noon.
    long double frueh = JulDatum(a.Start, 11.00L), spaet = JulDatum(a.Start, 14.00L);
    long double x, y;
    bool gefunden = false;
    for (int i = 0; i < 80; ++i) {
        const long double mitte = (frueh + spaet) / 2.0L;
        (BerechneMesstag(szene, 1, mitte).Azimut < 0.0L ? frueh : spaet) = mitte;
    }
    Sonnenpunkt(szene, frueh, x, y, gefunden);
    const TMesstag tag = BerechneMesstag(szene, 1, frueh);
    ASSERT_TRUE(Nahe(tag.Azimut, 0.0L, 1e-11L));   // as close as a Julian Date resolves the instant
    ASSERT_TRUE(gefunden);
    EXPECT_TRUE(Nahe(tag.Fenster.Punkt.y, szene.Zentrum.y, 1e-11L));
    EXPECT_TRUE(Nahe(x, -0.030L * szene.Zentrum.y / 10.5L, 1e-12L));   // x = -f * y / x through the pinhole
}

TEST(Sonnenpunkt, MarkeUeberDemFensterGibtKeinenPunkt) {
    TAnordnung a = Vorgabezimmer(false, {1, 1, 2025});
    a.ZentrumHoehe = 2.5L;   // above the 2.08 m pane
    const TSzene szene = SzeneAufbauen(a);
    TReihe reihe = Reihenanfang(szene);
    for (int tag = 0; tag < 73; ++tag) {
        NaechsterMesstag(szene, reihe);
        long double x, y;
        bool gefunden = true;
        Sonnenpunkt(szene, reihe.JD, x, y, gefunden);
        ASSERT_FALSE(gefunden) << tag;
        // The window test fails: the mark is no point of the pane.
        ASSERT_FALSE(reihe.Tag.Fenster.Innen);
        ASSERT_FALSE(reihe.Tag.ImRechteck);
        ASSERT_TRUE(Nahe(reihe.Tag.Fenster.Punkt.x, 10.5L, 1e-12L));
    }
}

TEST(Sonnenpunkt, PunktAusserhalbDesFilmsWirdNichtGefunden) {
    TAnordnung a = Vorgabezimmer(true, {1, 1, 2025});
    a.Brennweite = 0.4L;   // a telephoto lens sees only the middle of the window wall
    const TSzene szene = SzeneAufbauen(a);
    long double jd = szene.JD;
    int aufDerScheibe = 0;
    for (int tag = 0; tag < 365; ++tag) {
        jd = jd + 1;
        long double x = 99, y = 99;
        bool gefunden = true;
        Sonnenpunkt(szene, jd, x, y, gefunden);
        const TMesstag messtag = BerechneMesstag(szene, 1, jd);
        if (messtag.Fenster.Innen) {
            ++aufDerScheibe;
            long double fx, fy;
            bool innen;
            Abbilden(szene, messtag.Fenster.Punkt, fx, fy, innen);
            EXPECT_EQ(gefunden, innen);
            if (!innen) {
                EXPECT_EQ(x, 99.0L);
            }
        }
    }
    EXPECT_GT(aufDerScheibe, 0);
}

TEST(BerechneMesstag, DatumUndUhrzeitDesTagsInMEZ) {
    const TAnordnung a = Vorgabezimmer(true);
    const TSzene szene = SzeneAufbauen(a);
    const TMesstag spaet = BerechneMesstag(szene, 1, JulDatum({31, 12, 2026}, 23.30L));
    EXPECT_EQ(spaet.Datum.Tag, 31);
    EXPECT_EQ(spaet.Datum.Monat, 12);
    EXPECT_EQ(spaet.Datum.Jahr, 2026);
    EXPECT_TRUE(Nahe(HhMmZuStunden(spaet.Uhrzeit), 23.5L, 1e-6L));
    const TMesstag nacht = BerechneMesstag(szene, 2, JulDatum({31, 12, 2026}, 24.30L));   // half past midnight CET
    EXPECT_EQ(nacht.Datum.Tag, 1);
    EXPECT_EQ(nacht.Datum.Monat, 1);
    EXPECT_EQ(nacht.Datum.Jahr, 2027);
    EXPECT_TRUE(Nahe(HhMmZuStunden(nacht.Uhrzeit), 0.5L, 1e-6L));
    // The arrangement and the scene stay as they were: the scene holds the start, not the last day.
    EXPECT_EQ(szene.Anordnung.Start.Tag, 22);
    EXPECT_EQ(szene.Anordnung.Uhrzeit, 13.30L);
}

TEST(Sonnenpunkt, KeinPunktWoDieSonneNichtScheint) {
    // Floor mode at night: the Sun below the horizon behind the window wall. The line through the
    // mark still meets the floor (on the room's side of the mark, towards where the Sun is), but no
    // light falls there.
    TAnordnung a = Vorgabezimmer(false, {1, 7, 2026});
    a.Uhrzeit = 23.00L;
    TSzene szene = SzeneAufbauen(a);
    TReihe reihe = Reihenanfang(szene);
    int geometrisch = 0;
    for (int tag = 0; tag < 60; ++tag) {
        NaechsterMesstag(szene, reihe);
        const TMesstag& m = reihe.Tag;
        ASSERT_LT(m.Hoehe, 0.0L);
        EXPECT_FALSE(m.SonneSichtbar);
        EXPECT_FALSE(m.Gefunden);
        geometrisch += m.ImRechteck;
    }
    EXPECT_GT(geometrisch, 0);
    // Window mode with the centre outside, 0.5 m beyond the window wall: the Sun stands high and in
    // front of the wall, but the crossing with the pane lies behind the centre, away from the Sun.
    a = Vorgabezimmer(true, {1, 7, 2026});
    a.ZentrumAbstand = -0.5L;
    a.ZentrumHoehe = 0.4L;
    szene = SzeneAufbauen(a);
    TMesstag tag = BerechneMesstag(szene, 1, szene.JD + a.Intervall);
    EXPECT_GT(tag.Hoehe, 0.0L);
    EXPECT_GT(tag.SonnenLinie.Richtung.x, 0.0L);
    EXPECT_FALSE(tag.SonneSichtbar);
    // The same centre inside the room sees the Sun on the pane.
    a.ZentrumAbstand = 1.5L;
    szene = SzeneAufbauen(a);
    tag = BerechneMesstag(szene, 1, szene.JD + a.Intervall);
    EXPECT_TRUE(tag.SonneSichtbar);
}

TEST(BerechneMesstag, SonneSichtbarNurUeberDemHorizontUndVorDerFensterwand) {
    // Whether the Sun can shine on a day's point, worked out from the day's own azimuth and
    // altitude: above the horizon, and on the outer side of the window wall (the component of the
    // direction towards the Sun along the room axis, cos h * cos(A - Abweichung), positive). In
    // floor mode the light through the mark then always reaches the floor's plane in the room.
    // Rooms turned every way and clock times round the day, so that every case occurs.
    int faelle[2][2] = {};   // [in front of the wall][above the horizon]
    for (const bool fenster : {false, true}) {
        for (const long double abweichung : {-150.0L, -60.0L, -11.0L, 0.0L, 45.0L, 120.0L, 180.0L}) {
            for (const long double uhrzeit : {4.00L, 7.30L, 10.00L, 13.30L, 16.45L, 20.00L}) {
                TAnordnung a = Vorgabezimmer(fenster, {3, 1, 2027});
                a.Abweichung = GradZuBogen(abweichung);
                a.Uhrzeit = uhrzeit;
                a.Intervall = 30;
                const TSzene szene = SzeneAufbauen(a);
                TReihe reihe = Reihenanfang(szene);
                for (int n = 0; n < 13; ++n) {
                    NaechsterMesstag(szene, reihe);
                    const TMesstag& tag = reihe.Tag;
                    const bool vorDerWand = std::cos(tag.Hoehe) * std::cos(tag.Azimut - a.Abweichung) > 0.0L;
                    const bool ueber = tag.Hoehe > 0.0L;
                    ++faelle[vorDerWand][ueber];
                    SCOPED_TRACE(testing::Message() << (fenster ? "window" : "floor") << " axis " << static_cast<double>(abweichung)
                                                    << " at " << static_cast<double>(uhrzeit) << " day " << n);
                    // Window mode: the centre lies in the room, so the crossing lies towards the Sun
                    // whenever the Sun is in front of the wall.
                    EXPECT_EQ(tag.SonneSichtbar, vorDerWand && ueber && tag.Gekreuzt);
                }
            }
        }
    }
    for (const auto& zeile : faelle)
        for (const int anzahl : zeile) EXPECT_GT(anzahl, 0);
}

TEST(BerechneMesstag, EntarteteRechteckeGebenNochKreuzungen) {
    // A window of width 0 or a floor of depth 0 is no rectangle; the day still has its crossing
    // with the plane of the wall or floor, and no point lies inside.
    TAnordnung a = Vorgabezimmer(true, {1, 3, 2027});
    TSzene szene = SzeneAufbauen(a);
    const TMesstag normal = BerechneMesstag(szene, 1, szene.JD + 5);
    a.FensterBreite = 0.0L;
    szene = SzeneAufbauen(a);
    ASSERT_FALSE(szene.Fensterebene.Gueltig);
    const TMesstag schmal = BerechneMesstag(szene, 1, szene.JD + 5);
    EXPECT_TRUE(schmal.Gekreuzt);
    EXPECT_FALSE(schmal.ImRechteck);
    EXPECT_TRUE(Nahe(schmal.Rechts, normal.Rechts, 1e-12L));
    EXPECT_TRUE(Nahe(schmal.Hoch, normal.Hoch, 1e-12L));
    a = Vorgabezimmer(false, {1, 3, 2027});
    a.ZimmerTiefe = 0.0L;
    szene = SzeneAufbauen(a);
    ASSERT_FALSE(szene.Bodenebene.Gueltig);
    const TMesstag flach = BerechneMesstag(szene, 1, szene.JD + 5);
    EXPECT_TRUE(flach.Gekreuzt);
    EXPECT_FALSE(flach.ImRechteck);
    EXPECT_GT(flach.Abstand, 0.0L);   // the light through the mark falls into the room
}

}  // namespace

