// What the band says about a series without a dot: the reason with the nearest point worked out
// here from the Sun's azimuth and altitude, and a proposal that gives a figure.

#include "proposal/Leerhilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "basis/Numerik.h"
#include "basis/TestMuster.h"
#include "basis/Zahlen.h"
#include "room/Horizont.h"
#include "room/Messreihe.h"
#include "room/Messtag.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace raum;
using namespace vorschlag;

namespace {

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string z; std::getline(ein, z);) zeilen.push_back(z);
    return zeilen;
}

// Each line of the band's text fits 1024 pixels: 100 characters of 10 pixels after the margins.
void PasstInsBand(const TLeerhilfe& h) {
    const std::vector<std::string> zeilen = Zeilen(Leertext(h));
    ASSERT_EQ(zeilen.size(), 2u);
    for (const std::string& z : zeilen) EXPECT_LE(z.size(), 100u) << z;
}

TEST(Leerhilfe, DieSonneStehtNichtVorDemFenster) {
    // The first year of the default series, 73 days, each lost to one cause.
    struct Fall {
        const char* was;
        bool fenster;
        long double uhrzeit, abweichung, laibung, vordach;
        const char* warum;
    };
    const Fall faelle[] = {
        {"night", true, 2.00L, -11.0L, 0.0L, 0.0L,
         "Kein Punkt auf der Scheibe: um 02:00 MEZ steht die Sonne an allen 73 Tagen unter dem Horizont."},
        {"night, floor", false, 23.30L, -11.0L, 0.0L, 0.0L,
         "Kein Lichtfleck im Zimmer: um 23:30 MEZ steht die Sonne an allen 73 Tagen unter dem Horizont."},
        // A window to the north at noon, at 52 degrees north: the Sun stands behind the wall.
        {"north window", true, 12.00L, 180.0L, 0.0L, 0.0L,
         "Kein Punkt auf der Scheibe: um 12:00 MEZ steht die Sonne an allen 73 Tagen hinter der Fensterwand."},
        // A reveal 3 m deep before a window 1.2 m wide lets no Sun onto the pane all year.
        {"a deep reveal", true, 13.30L, -11.0L, 3.0L, 0.0L,
         "Kein Punkt auf der Scheibe: an allen 73 Tagen liegt sie im Schatten der Laibung."},
        {"a deep reveal, floor", false, 10.00L, -11.0L, 3.0L, 0.0L,
         "Kein Lichtfleck im Zimmer: an allen 73 Tagen liegt die Marke im Schatten der Laibung."},
        // An overhang 30 m deep right above the window, over a wall 20 m wide, and a reveal of
        // 50 cm: the Sun of 52 degrees north at 13:30 never gets under the overhang, and where the
        // point lies high on the pane the line leaves through the reveal first.
        {"reveal and overhang", true, 13.30L, -11.0L, 0.5L, 30.0L,
         "Kein Punkt auf der Scheibe: an allen 73 Tagen liegt sie im Schatten von Laibung und Vordach."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Vorgabezimmer(f.fenster);
        a.Uhrzeit = f.uhrzeit;
        a.Abweichung = GradZuBogen(f.abweichung);
        a.Laibung = f.laibung;
        a.VordachTiefe = f.vordach;
        if (f.vordach > 0.0L) a.ZimmerBreite = 20.0L;   // the low Sun of winter does not pass beside it
        const TLeerhilfe h = Leerhilfe(SzeneAufbauen(a));
        EXPECT_EQ(h.Warum, f.warum);
        EXPECT_EQ(h.Ursachen.Tage, 73);
        EXPECT_EQ(h.Ursachen.Markiert, 0);
        PasstInsBand(h);
        // At other clock times the north window sees the Sun in summer; the night search finds the
        // day; through the deep reveal the Sun reaches the pane only in a few weeks of the year,
        // or not at all.
        if (f.laibung == 0.0L) {
            ASSERT_TRUE(h.MitVorschlag);
            EXPECT_EQ(h.Hilfe.rfind("Vorschlag, Taste v: ", 0), 0u) << h.Hilfe;
        }
    }
}

TEST(Leerhilfe, NenntWasVorDemFensterSteht) {
    // What shades every day of the series, worked out from the Sun of 52 degrees north, which at
    // most stands 61 degrees high.
    struct Fall {
        const char* was;
        bool fenster;
        long double laibung, abstand, hoehe, markeHoehe;
        const char* horizont;
        const char* warum;
    };
    const Fall faelle[] = {
        // A facade 10 m away and 100 m high: the line from the pane rises at most 18 m on its way.
        {"a tower opposite", true, 0.0L, 10.0L, 100.0L, 0.0L, nullptr,
         "Kein Punkt auf der Scheibe: an allen 73 Tagen liegt sie im Schatten des Hauses gegen\xFC" "ber."},
        // A skyline 70 degrees high all round.
        {"mountains all round", false, 0.0L, 0.0L, 0.0L, 0.5L, "-180;70\n0;70\n180;70\n",
         "Kein Lichtfleck im Zimmer: an allen 73 Tagen liegt die Marke im Schatten des Horizonts."},
        // The tower and a reveal of 30 cm: the days whose point lies high on the pane lose the
        // Sun in the reveal, the others at the tower.
        {"a reveal and a tower", true, 0.3L, 10.0L, 100.0L, 0.0L, nullptr,
         "Kein Punkt auf der Scheibe: an allen 73 Tagen liegt sie im Schatten von Laibung und Haus gegen\xFC" "ber."},
        // The mark 8 cm below the pane's top and a reveal of 30 cm: above 15 degrees the line
        // rises more than 8 cm in the reveal (most of the year at 10.00); a lower Sun of winter
        // passes it and meets the tower. Both names are more than the band's line holds.
        {"a mark high on the pane", false, 0.3L, 10.0L, 100.0L, 2.0L, nullptr,
         "Kein Lichtfleck im Zimmer: an allen 73 Tagen liegt die Marke im Schatten, meist der Laibung."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Vorgabezimmer(f.fenster, {1, 1, 2027});
        a.Laibung = f.laibung;
        a.GegenueberAbstand = f.abstand;
        a.GegenueberHoehe = f.hoehe;
        if (!f.fenster) a.ZentrumHoehe = f.markeHoehe;
        if (f.horizont != nullptr) {
            THorizont profil;
            std::string meldung;
            ASSERT_TRUE(LiesHorizont(f.horizont, "Der Horizont", profil, meldung)) << meldung;
            a.Horizont = std::make_shared<const THorizont>(profil);
        }
        const TLeerhilfe h = Leerhilfe(SzeneAufbauen(a));
        EXPECT_EQ(h.Warum, f.warum);
        PasstInsBand(h);
    }
}

// A room in Munich whose axis points 37 degrees west of south, a wall 30 cm thick and a balcony
// 1.2 m deep over the window, floor mode at 9:00: no day of the year gets a mark. The days by
// cause worked out here from each day's Sun: behind the window wall where its azimuth lies more
// than a quarter turn from the room's axis, below the horizon for an altitude of 0 or less, the
// rest in the shade the day's record names.
TAnordnung Muenchen() {
    TAnordnung a = Vorgabezimmer(false, {1, 1, 2030});
    a.GeoBreite = GradZuBogen(48.14L);
    a.GeoLaenge = GradZuBogen(11.58L);
    a.Abweichung = GradZuBogen(37.0L);
    a.ZimmerBreite = 3.0L;
    a.FensterLinks = 0.9L;
    a.Uhrzeit = 9.00L;
    a.Intervall = 7;
    a.Laibung = 0.3L;
    a.VordachTiefe = 1.2L;
    return a;
}

TEST(Ursachen, JederTagUnterSeinerUrsache) {
    for (const bool fenster : {false, true}) {
        SCOPED_TRACE(fenster ? "window mode" : "floor mode");
        TAnordnung a = Muenchen();
        a.AufsFenster = fenster;
        if (fenster) {
            a.ZentrumAbstand = 1.0L;
            a.ZentrumRechts = 0.6L;
            a.ZentrumHoehe = 1.0L;
        }
        for (const long double uhrzeit : {9.00L, 7.00L, 12.00L, 16.30L}) {
            SCOPED_TRACE(uhrzeit);
            a.Uhrzeit = uhrzeit;
            const std::vector<TMesstag> tage = Messreihe(SzeneAufbauen(a), 52);
            TUrsachen soll;
            for (const TMesstag& t : tage) {
                ++soll.Tage;
                if (!(t.Hoehe > 0.0L))
                    ++soll.UnterHorizont;
                else if (!(std::cos(t.Azimut - a.Abweichung) > 0.0L))
                    ++soll.HinterWand;
                else if (t.Schatten == TSchatten::Laibung)
                    ++soll.Laibung;
                else if (t.Schatten == TSchatten::Vordach)
                    ++soll.Vordach;
                else if (t.Flaeche != TFlaeche::Keine)
                    ++soll.Markiert;
                else
                    ++soll.Daneben;
            }
            const TUrsachen ist = Ursachen(tage);
            EXPECT_EQ(ist.Tage, 52);
            EXPECT_EQ(ist.Markiert, soll.Markiert);
            EXPECT_EQ(ist.UnterHorizont, soll.UnterHorizont);
            EXPECT_EQ(ist.HinterWand, soll.HinterWand);
            EXPECT_EQ(ist.Laibung, soll.Laibung);
            EXPECT_EQ(ist.Vordach, soll.Vordach);
            EXPECT_EQ(ist.Daneben, soll.Daneben);
        }
    }
    // The Munich room at 9:00 as the report of a first user found it: 32 days with the Sun behind
    // the window wall, 20 in the reveal's shade.
    const TUrsachen u = Ursachen(Messreihe(SzeneAufbauen(Muenchen()), 52));
    EXPECT_EQ(u.HinterWand, 32);
    EXPECT_EQ(u.Laibung, 20);
    EXPECT_EQ(u.Markiert, 0);
}

TEST(Ursachentext, ZahlenUndFormen) {
    struct Fall { const char* was; TUrsachen u; bool fenster; const char* text; };
    const Fall faelle[] = {
        {"all marked", {73, 73, 0, 0, 0, 0, 0}, true, "Um 09:00 Uhr MEZ bekommen alle 73 Messtage ihren Punkt."},
        {"the one day marked", {1, 1, 0, 0, 0, 0, 0}, true, "Um 09:00 Uhr MEZ bekommt der Messtag seinen Punkt."},
        {"none, two causes", {52, 0, 0, 32, 20, 0, 0}, false,
         "Um 09:00 Uhr MEZ bekommt keiner der 52 Messtage seinen Punkt: an 32 steht die Sonne hinter der Fensterwand, "
         "an 20 liegt die Marke im Schatten der Laibung."},
        {"none, one cause", {73, 0, 73, 0, 0, 0, 0}, true,
         "Um 09:00 Uhr MEZ bekommt keiner der 73 Messtage seinen Punkt: an allen steht die Sonne unter dem Horizont."},
        {"some, every cause", {73, 50, 1, 2, 3, 4, 13}, true,
         "Um 09:00 Uhr MEZ bekommen 23 der 73 Messtage keinen Punkt: an einem steht die Sonne unter dem Horizont, an 2 "
         "steht die Sonne hinter der Fensterwand, an 3 liegt der Punkt im Schatten der Laibung, an 4 liegt der Punkt im "
         "Schatten des Vordachs, an 13 f\xE4llt der Punkt neben die Scheibe."},
        {"one lost", {73, 72, 0, 0, 0, 1, 0}, false,
         "Um 09:00 Uhr MEZ bekommt einer der 73 Messtage keinen Punkt: an ihm liegt die Marke im Schatten des Vordachs."},
        {"the one day lost", {1, 0, 0, 0, 0, 0, 1}, false,
         "Um 09:00 Uhr MEZ bekommt der Messtag keinen Punkt: an ihm liegt die Marke neben der Scheibe."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(Ursachentext(f.u, 9.00L, f.fenster), f.text);
    }
}

TEST(Ursachenzeile, PasstInDasBand) {
    // Five causes with numbers of two digits take the short words; two keep the long ones.
    const TUrsachen viele{180, 0, 61, 42, 31, 29, 17};
    EXPECT_EQ(Ursachenzeile(viele, true, 100),
              "Kein Punkt auf der Scheibe: von 180 Messtagen 61 Horizont, 42 Fensterwand, 31 Laibung, 29 Vordach, 17 neben "
              "der Scheibe.");
    const TUrsachen zwei{52, 0, 0, 32, 20, 0, 0};
    EXPECT_EQ(Ursachenzeile(zwei, false, 100),
              "Kein Lichtfleck im Zimmer: von 52 Messtagen 32 Sonne hinter der Wand, 20 Schatten der Laibung.");
}

TEST(Erklaerung, ZaehltUndSchlaegtVor) {
    const TAnordnung a = Muenchen();
    const TUrsachen u = Ursachen(Messreihe(SzeneAufbauen(a), 52));
    const std::string text = Erklaerung(a, 52, u);
    const std::string anfang =
        "Um 09:00 Uhr MEZ bekommt keiner der 52 Messtage seinen Punkt: an 32 steht die Sonne hinter der Fensterwand, an 20 "
        "liegt die Marke im Schatten der Laibung. Vorschlag: ";
    ASSERT_EQ(text.rfind(anfang, 0), 0u) << text;
    // The proposal as the search gives it, and what it does, counted again here.
    const TSuche suche = Kurzsuche(a, 52);
    ASSERT_FALSE(suche.Vorschlaege.empty());
    const TVorschlag& v = suche.Vorschlaege.front();
    const TUrsachen mit = Ursachen(Messreihe(SzeneAufbauen(MitVorschlag(a, v)), 52));
    EXPECT_GT(mit.Markiert, 40);
    EXPECT_EQ(text, anfang + Vorschlagstext(v, false) + "; damit " + std::to_string(mit.Markiert) +
                        " von 52 Messtagen mit Lichtfleck auf dem Boden oder einer Wand (" + Vorschlagsoptionen(a, v) + ").");
    EXPECT_EQ(Vorschlagsoptionen(a, v).rfind("--uhrzeit ", 0), 0u);
    // Every day with its mark: nothing to say.
    TAnordnung gut = Vorgabezimmer(false);
    EXPECT_EQ(Erklaerung(gut, 73, Ursachen(Messreihe(SzeneAufbauen(gut), 73))), "");
}

TEST(Vorschlagsoptionen, WieDasWerkzeugSieLiest) {
    TAnordnung boden = Vorgabezimmer(false);
    TVorschlag v;
    v.Uhrzeit = 9.45L;
    v.ZentrumRechts = boden.ZentrumRechts;
    v.ZentrumHoehe = 0.28L;
    EXPECT_EQ(Vorschlagsoptionen(boden, v), "--uhrzeit 09.45 --zentrum-hoehe 0.28");
    v.ZentrumRechts = 0.05L;   // moved in from the pane's edge
    EXPECT_EQ(Vorschlagsoptionen(boden, v), "--uhrzeit 09.45 --zentrum-rechts 0.05 --zentrum-hoehe 0.28");
    TAnordnung fenster = Vorgabezimmer(true);
    v.ZentrumAbstand = 1.16L;
    v.ZentrumRechts = -0.5L;
    v.ZentrumHoehe = 0.0L;
    v.Uhrzeit = 15.00L;
    EXPECT_EQ(Vorschlagsoptionen(fenster, v),
              "--uhrzeit 15.00 --zentrum-abstand 1.16 --zentrum-rechts -0.5 --zentrum-hoehe 0.0");
}

TEST(Leerhilfe, NenntDenNaechstenPunktNebenDerScheibe) {
    // The default room at noon, the centre on the floor 0.785 m into the room and 0.15 m left of
    // the window: every point misses the pane.
    TAnordnung a = Vorgabezimmer(true, {1, 1, 2027});
    a.Uhrzeit = 12.00L;
    const TSzene szene = SzeneAufbauen(a);
    // The points by hand: a Sun at azimuth A (from south, west positive) and altitude h stands at
    // A - Abweichung from the room's axis, to the right when positive; the line from the centre
    // meets the window wall d further on at Rechts = R + d tan(A'), Hoch = H - Unten + d tan(h) /
    // cos(A'). The nearest to the pane, on whole centimetres.
    long double naechster = 1e9L, ueber = 0.0L, rechts = 0.0L;
    for (std::int32_t k = 1; k <= 73; ++k) {   // 365 / 5 days in the first year, 1.1. to 27.12.
        const TMesstag tag = BerechneMesstag(szene, k, szene.JD + 5.0L * k);
        const long double relativ = tag.Azimut - a.Abweichung;
        if (!(tag.Hoehe > 0.0L) || !(std::cos(relativ) > 0.0L)) continue;
        const long double r = a.ZentrumRechts + a.ZentrumAbstand * std::tan(relativ);
        const long double hoch = a.ZentrumHoehe - a.FensterUnten + a.ZentrumAbstand * std::tan(tag.Hoehe) / std::cos(relativ);
        const long double q = r < 0.0L ? r : r > a.FensterBreite ? r - a.FensterBreite : 0.0L;
        const long double l = hoch < 0.0L ? hoch : hoch > a.FensterHoehe ? hoch - a.FensterHoehe : 0.0L;
        ASSERT_FALSE(q == 0.0L && l == 0.0L) << "day " << k << " is on the pane";
        if (std::hypot(q, l) < naechster) {
            naechster = std::hypot(q, l);
            ueber = std::round(l * 100.0L) / 100.0L;
            rechts = std::round(q * 100.0L) / 100.0L;
        }
    }
    const TLeerhilfe h = Leerhilfe(szene);
    std::string lage;
    const auto zahl = [](long double m) {
        std::string t = std::to_string(static_cast<int>(std::round(std::fabs(m) * 100.0L)));
        while (t.size() < 3) t = "0" + t;
        t = t.substr(0, t.size() - 2) + "," + t.substr(t.size() - 2);
        while (t.back() == '0') t.pop_back();
        if (t.back() == ',') t.pop_back();
        return t;
    };
    if (ueber != 0.0L) lage = zahl(ueber) + (ueber > 0.0L ? " m \xFC" "ber" : " m unter");
    if (rechts != 0.0L) lage += (lage.empty() ? "" : " und ") + zahl(rechts) + (rechts > 0.0L ? " m rechts" : " m links");
    // With the count where the line has room for it.
    const std::string satz = "Kein Punkt auf der Scheibe: von diesem Zentrum aus liegt der n\xE4" "chste Punkt " + lage +
                             " neben ihr";
    const std::string mitZahl = satz + " (an allen 73 Tagen).";
    EXPECT_EQ(h.Warum, mitZahl.size() <= 100 ? mitZahl : satz + ".");
    PasstInsBand(h);
    // The proposal gives most days their dot in the picture.
    ASSERT_TRUE(h.MitVorschlag);
    std::int32_t tage = 0, sichtbar = 0, gefunden = 0, beschattet = 0;
    ZaehleTage(SzeneAufbauen(MitVorschlag(a, h.Vorschlag)), tage, sichtbar, gefunden, beschattet);
    EXPECT_EQ(tage, 73);
    EXPECT_GT(gefunden, 60);
}

TEST(Leerhilfe, DerWegDesSpiegellichts) {
    // The first step of the light's way that no day passes, at 52 degrees north (the Sun at most
    // 61 degrees high) unless said: the horizon, the window wall, the shade, the mirror's plane,
    // the pane the light leaves through, the picture. The planner does not place a mirror: the
    // band names the table tool's proposal, whose place puts spots on the ceiling, or that there
    // is none.
    struct Fall {
        const char* was;
        void (*aendern)(TAnordnung&);
        const char* warum;
        bool vorschlag;   // some clock time and place throws light on the ceiling
    };
    const Fall faelle[] = {
        {"night", [](TAnordnung& a) { a.Uhrzeit = 2.00L; },
         "Kein Lichtfleck im Zimmer: um 02:00 MEZ steht die Sonne an allen 73 Tagen unter dem Horizont.", true},
        {"north window", [](TAnordnung& a) { a.Abweichung = GradZuBogen(180.0L); },
         "Kein Lichtfleck im Zimmer: um 12:30 MEZ steht die Sonne an allen 73 Tagen hinter der Fensterwand.", false},
        // Through a reveal 10 m deep even the lowest Sun, 14 degrees high at 12:30, rises 2.5 m:
        // more than the opening's 2.08 m; a lower Sun, off the room's axis by more than the
        // opening's 1.2 m over 10 m, 7 degrees, misses it across at any clock time.
        {"a deep reveal", [](TAnordnung& a) { a.Laibung = 10.0L; },
         "Kein Lichtfleck im Zimmer: an allen 73 Tagen liegt der Spiegel im Schatten der Laibung.", false},
        // At 70 degrees north the Sun stands at most 43.4 degrees high, near the room's axis at
        // 12:30: below a mirror tilted 45 degrees down towards the room.
        {"tilted down, far north", [](TAnordnung& a) { a.GeoBreite = GradZuBogen(70.0L), a.SpiegelNeigung = GradZuBogen(-45.0L); },
         "Kein Lichtfleck im Zimmer: die Sonne steht nie \xFC" "ber der Ebene des Spiegels (Neigung -45\xB0).", false},
        // Tilted up 45 degrees the mirror throws the light back towards the window at 90 degrees
        // less the Sun's altitude, at most 76 degrees in winter: 0.15 m from the wall it meets the
        // pane at most 0.6 m above the sill, 2.08 m below its top.
        {"tilted up, before a tall pane", [](TAnordnung& a) { a.SpiegelNeigung = GradZuBogen(45.0L); },
         "Kein Lichtfleck im Zimmer: das Licht des Spiegels f\xE4llt an jedem Messtag durch die Scheibe hinaus.", true},
        // A 500 mm lens sees a little of the back wall only.
        {"a long lens", [](TAnordnung& a) { a.Brennweite = 0.5L; },
         "Die Lichtflecke liegen im Zimmer, aber au\xDF" "erhalb des Bildes; Taste - zeigt mehr.", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Spiegelzimmer();
        f.aendern(a);
        const TLeerhilfe h = Leerhilfe(SzeneAufbauen(a));
        EXPECT_EQ(h.Warum, f.warum);
        EXPECT_FALSE(h.MitVorschlag);
        PasstInsBand(h);
        if (!f.vorschlag) {
            EXPECT_EQ(h.Hilfe, "Keine Uhrzeit des Tageslichts am Ort und kein Platz auf der Fensterbank bringt Licht an die Decke.");
        } else {
            // "Vorschlag: 12:15 MEZ, Spiegel 0,05 m vor der Fensterwand, 0,91 m rechts der linken
            // Fensterkante": that arrangement's series throws light on the ceiling.
            const std::vector<std::string> m =
                TMuster("^Vorschlag: ([0-9]{2}):([0-9]{2}) MEZ, Spiegel ([0-9]+(,[0-9]+)?) m vor der Fensterwand, "
                        "([0-9]+(,[0-9]+)?) m rechts der linken Fensterkante$")
                    .Suche(h.Hilfe);
            ASSERT_FALSE(m.empty()) << h.Hilfe;
            TAnordnung b = a;
            b.Uhrzeit = std::stoi(m[1]) + std::stoi(m[2]) / 100.0L;
            long double abstand = 0.0L, rechts = 0.0L;
            ASSERT_TRUE(WandleReal(m[3], abstand) && WandleReal(m[5], rechts));
            b.ZentrumAbstand = abstand;
            b.ZentrumRechts = rechts;
            const std::vector<TMesstag> tage = ErstesJahr(SzeneAufbauen(b));
            EXPECT_GT(std::count_if(tage.begin(), tage.end(), [](const TMesstag& t) { return t.Flaeche == TFlaeche::Decke; }), 0);
        }
        TVorschlag v;
        EXPECT_FALSE(SucheVorschlag(SzeneAufbauen(a), v));
    }
    EXPECT_EQ(Leerhilfe(SzeneAufbauen(Spiegelzimmer())).Warum, "");   // the default mirror has its spots
}

TEST(Leerhilfe, NenntDenNaechstenBlickDesSpiegelsNebenDieScheibe) {
    // The mirror on the floor, 0.5 m from the wall, below a window from 1.5 to 2.5 m: the line from
    // it to the Sun rises 0.5 m tan(h) / cos(A') by the window wall, at most 0.9 m. Worked out by
    // hand as for the window mode's centre: the nearest to the pane on whole centimetres.
    TAnordnung a = Spiegelzimmer();
    a.FensterUnten = 1.5L;
    a.FensterHoehe = 1.0L;
    a.ZentrumHoehe = 0.0L;
    a.ZentrumAbstand = 0.5L;
    a.ZentrumRechts = 0.1L;
    const TSzene szene = SzeneAufbauen(a);
    long double naechster = 1e9L, ueber = 0.0L, rechts = 0.0L;
    for (std::int32_t k = 1; k <= 73; ++k) {
        const TMesstag tag = BerechneMesstag(szene, k, szene.JD + 5.0L * k);
        const long double relativ = tag.Azimut - a.Abweichung;
        if (!(tag.Hoehe > 0.0L) || !(std::cos(relativ) > 0.0L)) continue;
        const long double r = a.ZentrumRechts + a.ZentrumAbstand * std::tan(relativ);
        const long double hoch = a.ZentrumHoehe - a.FensterUnten + a.ZentrumAbstand * std::tan(tag.Hoehe) / std::cos(relativ);
        const long double q = r < 0.0L ? r : r > a.FensterBreite ? r - a.FensterBreite : 0.0L;
        const long double l = hoch < 0.0L ? hoch : hoch > a.FensterHoehe ? hoch - a.FensterHoehe : 0.0L;
        ASSERT_FALSE(q == 0.0L && l == 0.0L) << "day " << k << " is seen through the pane";
        if (std::hypot(q, l) < naechster) {
            naechster = std::hypot(q, l);
            ueber = std::round(l * 100.0L) / 100.0L;
            rechts = std::round(q * 100.0L) / 100.0L;
        }
    }
    ASSERT_LT(ueber, 0.0L);
    const auto zahl = [](long double m) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2Lf", std::fabs(m));
        std::string t = text;
        t[t.find('.')] = ',';
        while (t.back() == '0') t.pop_back();
        if (t.back() == ',') t.pop_back();
        return t;
    };
    std::string lage = zahl(ueber) + " m darunter";
    if (rechts != 0.0L) lage += " und " + zahl(rechts) + (rechts > 0.0L ? " m rechts" : " m links");
    const TLeerhilfe h = Leerhilfe(szene);
    EXPECT_EQ(h.Warum, "Der Spiegel sieht die Sonne nie durch die Scheibe: am n\xE4" "chsten " + lage + ".");
    PasstInsBand(h);
}

TEST(Leerhilfe, SchweigtWoEinTagSeinenPunktHat) {
    const TLeerhilfe h = Leerhilfe(SzeneAufbauen(Vorgabezimmer(false)));
    EXPECT_EQ(h.Warum, "");
    EXPECT_EQ(Leertext(h), "");
    EXPECT_FALSE(h.MitVorschlag);
}

TEST(Leerhilfe, SuchtInEinerLangenReiheNurEinenTeil) {
    // A daily series in floor mode: the search takes every third day, 122 of the first year's 365,
    // and finds what the search of the series of every third day finds.
    TAnordnung taeglich = Vorgabezimmer(false, {1, 1, 2027});
    taeglich.Intervall = 1;
    TAnordnung woechentlich = taeglich;
    woechentlich.Intervall = 3;
    TVorschlag a, b;
    ASSERT_TRUE(SucheVorschlag(SzeneAufbauen(taeglich), a));
    ASSERT_TRUE(SucheVorschlag(SzeneAufbauen(woechentlich), b));
    EXPECT_EQ(a.Uhrzeit, b.Uhrzeit);
    EXPECT_EQ(a.ZentrumHoehe, b.ZentrumHoehe);
    EXPECT_EQ(a.Tage, b.Tage);
    EXPECT_LE(a.Tage, HoechstensSuchtage);
}

}  // namespace
