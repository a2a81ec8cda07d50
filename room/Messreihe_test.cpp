// The whole series at once, and the Sun raised by refraction in a measurement day.

#include "room/Messreihe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "astro/Kalender.h"
#include "astro/Refraktion.h"
#include "basis/Nahe.h"
#include "room/Horizont.h"
#include "room/Szene.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace astro;
using namespace raum;

namespace {

TEST(Anordnungstext, DerSpiegel) {
    // The mirror's place and tilt in the lines of the arrangement, in place of a centre or mark; a
    // tilt of -12.5 degrees lowers its side towards the room.
    TAnordnung a = Vorgabezimmer(false, {1, 3, 2027});
    a.MitSpiegel = true;
    a.ZentrumAbstand = 0.2L;
    a.ZentrumRechts = 0.45L;
    a.ZentrumHoehe = 0.13L;
    const std::vector<std::string> eben = Anordnungstext(a, {}, 0.0L);
    ASSERT_EQ(eben.size(), 8u);
    EXPECT_EQ(eben[3], "Spiegelmodus: Lichtflecke an der Decke von einem Spiegel auf der Fensterbank");
    EXPECT_EQ(eben[4], "Spiegel: 0,2 m vor der Fensterwand, 0,45 m rechts der linken Fensterkante, 0,13 m \xFC" "ber "
                       "dem Boden; waagrecht");
    a.SpiegelNeigung = GradZuBogen(-12.5L);
    EXPECT_EQ(Anordnungstext(a, {}, 0.0L)[4], "Spiegel: 0,2 m vor der Fensterwand, 0,45 m rechts der linken "
                                              "Fensterkante, 0,13 m \xFC" "ber dem Boden; zum Zimmer hin um 12,5\xB0 "
                                              "gesenkt");
    a.SpiegelNeigung = GradZuBogen(10.0L);
    const std::string angehoben = Anordnungstext(a, {}, 0.0L)[4];
    EXPECT_EQ(angehoben.substr(angehoben.find("; ")), "; zum Zimmer hin um 10,0\xB0 angehoben");
}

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

TEST(Schattentext, NenntWasVorDemFensterSteht) {
    struct Fall {
        const char* was;
        long double laibung, vordach, links, rechts, abstand, hoehe;
        std::string horizont;
        std::string text;
    };
    const Fall faelle[] = {
        {"nothing", 0, 0, 0, 0, 0, 0, "", ""},
        // A distance without a height is no house; a horizon of zeros no horizon.
        {"nothing that shades", 0, 0, 0, 0, 20, 0, "-90;0\n90;0\n", ""},
        {"a reveal and a left wall", 0.35L, 0, 1.4L, 0, 0, 0, "", "Laibung 0,35 m tief, Seitenwand links 1,4 m tief"},
        {"a loggia", 0.3L, 1.5L, 1.4L, 1.25L, 0, 0, "",
         "Laibung 0,3 m tief, Vordach 1,5 m tief, 0,0 m \xFC" "ber der oberen Fensterkante, Seitenw\xE4nde links 1,4 m und "
         "rechts 1,25 m tief"},
        {"a right wall and a house", 0, 0, 0, 0.5L, 16, 9.125L, "",
         "Seitenwand rechts 0,5 m tief, Haus gegen\xFC" "ber 16,0 m vor der Scheibe, Oberkante 9,125 m \xFC" "ber dem Boden"},
        {"a hill", 0, 0, 0, 0, 0, 0, "-80;0\n-45;16,5\n0;0\n",
         "Horizont aus 3 Punkten von -80,0\xB0 bis 0,0\xB0 Azimut, h\xF6" "chstens 16,5\xB0 hoch"},
        {"across north", 0, 0, 0, 0, 0, 0, "170;2\n-170;3\n",
         "Horizont aus 2 Punkten von 170,0\xB0 bis -170,0\xB0 Azimut, h\xF6" "chstens 3,0\xB0 hoch"},
        {"all round", 0, 0, 0, 0, 0, 0, "-180;1\n0;2\n180;1\n", "Horizont aus 3 Punkten rundum, h\xF6" "chstens 2,0\xB0 hoch"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Vorgabezimmer(true);
        a.Laibung = f.laibung;
        a.VordachTiefe = f.vordach;
        a.SeitenwandLinks = f.links;
        a.SeitenwandRechts = f.rechts;
        a.GegenueberAbstand = f.abstand;
        a.GegenueberHoehe = f.hoehe;
        if (!f.horizont.empty()) {
            THorizont profil;
            std::string meldung;
            ASSERT_TRUE(LiesHorizont(f.horizont, "Der Horizont", profil, meldung)) << meldung;
            a.Horizont = std::make_shared<const THorizont>(profil);
        }
        EXPECT_EQ(Schattentext(a), f.text);
    }
}

TEST(Schattenname, JederSchattenHatSeinWort) {
    struct Fall { TSchatten schatten; const char* name; const char* genitiv; };
    const Fall faelle[] = {
        {TSchatten::Keiner, "", ""},
        {TSchatten::Laibung, "Laibung", "der Laibung"},
        {TSchatten::Vordach, "Vordach", "des Vordachs"},
        {TSchatten::Seitenwand, "Seitenwand", "der Seitenwand"},
        {TSchatten::Gegenueber, "Haus gegen\xFC" "ber", "des Hauses gegen\xFC" "ber"},
        {TSchatten::Horizont, "Horizont", "des Horizonts"},
    };
    for (const Fall& f : faelle) {
        EXPECT_STREQ(Schattenname(f.schatten), f.name);
        EXPECT_STREQ(SchattenGenitiv(f.schatten), f.genitiv);
    }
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
