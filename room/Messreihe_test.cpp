// The whole series at once, and the Sun raised by refraction in a measurement day.

#include "room/Messreihe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/Kalender.h"
#include "astro/Refraktion.h"
#include "basis/Nahe.h"
#include "room/Szene.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace astro;
using namespace raum;

namespace {

TEST(Messreihe, WieDieSchritteDerReihe) {
    const TSzene szene = SzeneAufbauen(Vorgabezimmer(false));
    const std::vector<TMesstag> tage = Messreihe(szene, 12);
    ASSERT_EQ(tage.size(), 12u);
    // Stepped one by one the series gives the same days: each instant the one before plus the
    // interval, from one interval before the start.
    TReihe reihe = Reihenanfang(szene);
    EXPECT_EQ(reihe.Tag.Nummer, 0);
    EXPECT_EQ(reihe.JD, JulDatum({22, 12, 2026}, 10.00L) - 5);
    long double jd = reihe.JD;
    for (const TMesstag& tag : tage) {
        NaechsterMesstag(szene, reihe);
        jd = jd + 5;
        EXPECT_EQ(reihe.Tag.Nummer, tag.Nummer);
        EXPECT_EQ(reihe.JD, jd);
        EXPECT_EQ(reihe.Tag.JD, tag.JD);
        EXPECT_EQ(reihe.Tag.Abstand, tag.Abstand);
        EXPECT_EQ(reihe.Tag.Rechts, tag.Rechts);
    }
    EXPECT_EQ(tage.front().Nummer, 1);
    EXPECT_EQ(tage.front().Datum.Tag, 22);
    EXPECT_TRUE(Messreihe(szene, 0).empty());
    // Two scenes of different arrangements side by side do not touch each other.
    TAnordnung andere = Vorgabezimmer(false);
    andere.Uhrzeit = 12.00L;
    const std::vector<TMesstag> mittags = Messreihe(SzeneAufbauen(andere), 12);
    EXPECT_EQ(Messreihe(szene, 12).back().Abstand, tage.back().Abstand);
    EXPECT_NE(mittags.back().Abstand, tage.back().Abstand);
}

TEST(Refraktion, HebtDenBodenpunktZurMarkeHin) {
    // December at 10.00 CET in the default room: the Sun 8 to 11 deg up, its spot 3 to 4 m into
    // the room.
    // A Sun raised by R throws it nearer along the same horizontal direction: the distance from
    // the mark's foot shrinks from H / tan(h) to H / tan(h + R), H the mark's height above the floor.
    TAnordnung a = Vorgabezimmer(false, {1, 12, 2026});
    a.Intervall = 1;
    const std::vector<TMesstag> ohne = Messreihe(SzeneAufbauen(a), 31);
    a.MitRefraktion = true;
    const std::vector<TMesstag> mit = Messreihe(SzeneAufbauen(a), 31);
    const long double h = a.ZentrumHoehe + a.FensterUnten;
    for (std::size_t i = 0; i < ohne.size(); ++i) {
        SCOPED_TRACE(i);
        const TMesstag& o = ohne[i];
        const TMesstag& b = mit[i];
        EXPECT_EQ(o.Refraktion, 0.0L);
        EXPECT_EQ(b.Azimut, o.Azimut);
        EXPECT_TRUE(Nahe(b.Hoehe - o.Hoehe, Refraktion(o.Hoehe, 1010.0L, 10.0L), 1e-15L));
        EXPECT_TRUE(Nahe(b.Refraktion / Grad * 60.0L, 5.7L, 0.8L));   // arc minutes, 8 to 11 deg up
        const long double weitA = std::hypot(o.Abstand, o.Rechts - a.ZentrumRechts);
        const long double weitB = std::hypot(b.Abstand, b.Rechts - a.ZentrumRechts);
        EXPECT_TRUE(Nahe(weitA, h / std::tan(o.Hoehe), 1e-12L));
        EXPECT_TRUE(Nahe(weitB, h / std::tan(o.Hoehe + b.Refraktion), 1e-12L));
        EXPECT_TRUE(Nahe(b.Abstand / o.Abstand, weitB / weitA, 1e-12L));
        EXPECT_GT(weitA - weitB, 0.025L);   // 2.5 to 7 cm
        EXPECT_LT(weitA - weitB, 0.07L);
    }
}

TEST(Refraktion, SonneKurzVorDemAufgangIstZuSehen) {
    // A moment when the true Sun stands 0.3 deg below the horizon: the refraction (about 40') lifts
    // it into sight, so the day is visible with it and not without.
    TAnordnung a = Vorgabezimmer(true, {22, 12, 2026});
    const TSzene szene = SzeneAufbauen(a);
    long double frueh = JulDatum(a.Start, 7.00L), spaet = JulDatum(a.Start, 10.00L);
    for (int i = 0; i < 60; ++i) {
        const long double mitte = 0.5L * (frueh + spaet);
        (BerechneMesstag(szene, 1, mitte).Hoehe < -0.3L * Grad ? frueh : spaet) = mitte;
    }
    const TMesstag ohne = BerechneMesstag(szene, 1, frueh);
    a.MitRefraktion = true;
    const TMesstag mit = BerechneMesstag(SzeneAufbauen(a), 1, frueh);
    EXPECT_TRUE(Nahe(ohne.Hoehe, -0.3L * Grad, 1e-9L));
    EXPECT_FALSE(ohne.SonneSichtbar);
    EXPECT_GT(mit.Hoehe, 0.0L);
    EXPECT_TRUE(mit.SonneSichtbar);
}

}  // namespace
