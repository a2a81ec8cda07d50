// The whole series at once, and the Sun raised by refraction in a measurement day.

#include "Messreihe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Kalender.h"
#include "Nahe.h"
#include "Parameter.h"
#include "Refraktion.h"
#include "Sonnenstrahl.h"
#include "Szene.h"
#include "Testhilfen.h"

using namespace basis;
using namespace astro;
using namespace planer;

namespace {

TEST(Messreihe, WieDieSchritteUndDanachUnveraendert) {
    StandardAnordnung(false);
    SzeneAufbauen();
    const long double jd = JD;
    const std::vector<TMesstag> tage = Messreihe(12);
    ASSERT_EQ(tage.size(), 12u);
    EXPECT_EQ(JD, jd);
    EXPECT_EQ(Messtag.Nummer, 0);
    EXPECT_EQ(Start.Tag, 22);
    EXPECT_EQ(Uhrzeit, 10.00L);
    // The series can be stepped again and gives the same days.
    for (const TMesstag& tag : tage) {
        NaechsterMesstag();
        EXPECT_EQ(Messtag.Nummer, tag.Nummer);
        EXPECT_EQ(Messtag.JD, tag.JD);
        EXPECT_EQ(Messtag.Abstand, tag.Abstand);
        EXPECT_EQ(Messtag.Rechts, tag.Rechts);
    }
    EXPECT_EQ(tage.front().Nummer, 1);
    EXPECT_TRUE(Messreihe(0).empty());
}

TEST(Refraktion, HebtDenBodenpunktZurMarkeHin) {
    // December at 10.00 CET in the default room: the Sun 8 to 11 deg up, its spot 3 to 4 m into
    // the room.
    // A Sun raised by R throws it nearer along the same horizontal direction: the distance from
    // the mark's foot shrinks from H / tan(h) to H / tan(h + R), H the mark's height above the floor.
    StandardAnordnung(false, {1, 12, 2026});
    Intervall = 1;
    SzeneAufbauen();
    const std::vector<TMesstag> ohne = Messreihe(31);
    MitRefraktion = true;
    const std::vector<TMesstag> mit = Messreihe(31);
    const long double h = ZentrumHoehe + FensterUnten;
    for (std::size_t i = 0; i < ohne.size(); ++i) {
        SCOPED_TRACE(i);
        const TMesstag& a = ohne[i];
        const TMesstag& b = mit[i];
        EXPECT_EQ(a.Refraktion, 0.0L);
        EXPECT_EQ(b.Azimut, a.Azimut);
        EXPECT_TRUE(Nahe(b.Hoehe - a.Hoehe, Refraktion(a.Hoehe, 1010.0L, 10.0L), 1e-15L));
        EXPECT_TRUE(Nahe(b.Refraktion / Grad * 60.0L, 5.7L, 0.8L));   // arc minutes, 8 to 11 deg up
        const long double weitA = std::hypot(a.Abstand, a.Rechts - ZentrumRechts);
        const long double weitB = std::hypot(b.Abstand, b.Rechts - ZentrumRechts);
        EXPECT_TRUE(Nahe(weitA, h / std::tan(a.Hoehe), 1e-12L));
        EXPECT_TRUE(Nahe(weitB, h / std::tan(a.Hoehe + b.Refraktion), 1e-12L));
        EXPECT_TRUE(Nahe(b.Abstand / a.Abstand, weitB / weitA, 1e-12L));
        EXPECT_GT(weitA - weitB, 0.025L);   // 2.5 to 7 cm
        EXPECT_LT(weitA - weitB, 0.07L);
    }
}

TEST(Refraktion, SonneKurzVorDemAufgangIstZuSehen) {
    // A moment when the true Sun stands 0.3 deg below the horizon: the refraction (about 40') lifts
    // it into sight, so the day is visible with it and not without.
    StandardAnordnung(true, {22, 12, 2026});
    SzeneAufbauen();
    long double frueh = JulDatum(Start, 7.00L), spaet = JulDatum(Start, 10.00L);
    for (int i = 0; i < 60; ++i) {
        const long double mitte = 0.5L * (frueh + spaet);
        (BerechneMesstag(1, mitte).Hoehe < -0.3L * Grad ? frueh : spaet) = mitte;
    }
    const TMesstag ohne = BerechneMesstag(1, frueh);
    MitRefraktion = true;
    const TMesstag mit = BerechneMesstag(1, frueh);
    EXPECT_TRUE(Nahe(ohne.Hoehe, -0.3L * Grad, 1e-9L));
    EXPECT_FALSE(ohne.SonneSichtbar);
    EXPECT_GT(mit.Hoehe, 0.0L);
    EXPECT_TRUE(mit.SonneSichtbar);
}

}  // namespace
