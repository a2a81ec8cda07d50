// The fit of the room to measured spots, against spots made by a model of its own (Testflecke.h).

#include "fit/Einmessen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "basis/Nahe.h"
#include "basis/Numerik.h"
#include "fit/Testflecke.h"
#include "room/Format.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace raum;
using namespace einmessen;

namespace {

// The arrangement a person gives for the room: the default room with the room's site, centre
// or mark and clock time, and the bearing and height as they believe them.
TAnordnung Gegeben(const TZimmer& z, long double abweichung, long double hoehe, TDatum start) {
    TAnordnung a = Vorgabezimmer(z.fenster, start);
    a.GeoBreite = z.breite * Grad;
    a.GeoLaenge = z.laenge * Grad;
    a.Abweichung = abweichung * Grad;
    a.FensterUnten = z.fu;
    a.ZentrumAbstand = z.fenster ? z.za : 0.0L;
    a.ZentrumRechts = z.zr;
    a.ZentrumHoehe = hoehe;
    const long double stunden = std::trunc(z.uhrzeit);
    a.Uhrzeit = stunden + (z.uhrzeit - stunden) * 0.6L;
    return a;
}

const TZimmer Zimmer[] = {
    {"window, Hannover, December", true, 52.25L, 9.75L, -14.3L, 0.785L, -0.15L, 1.20L, 0.13L, 13.5L},
    {"window, Munich, March", true, 48.14L, 11.58L, 23.6L, 0.8L, 0.6L, 1.10L, 0.75L, 12.0L},
    {"floor, Hannover, November", false, 52.25L, 9.75L, -7.4L, 0.0L, 0.5L, 0.5L, 0.13L, 11.5L},
    {"floor, Zurich, February", false, 47.4L, 8.5L, 1.3L, 0.0L, 0.4L, 0.6L, 0.70L, 11.25L},
};
// Three days a week or two apart for each room, and two more.
const int Tage[][5][3] = {
    {{1, 12, 2026}, {15, 12, 2026}, {5, 1, 2027}, {19, 1, 2027}, {2, 2, 2027}},
    {{3, 3, 2027}, {17, 3, 2027}, {31, 3, 2027}, {14, 4, 2027}, {28, 4, 2027}},
    {{10, 11, 2026}, {24, 11, 2026}, {8, 12, 2026}, {22, 12, 2026}, {5, 1, 2027}},
    {{2, 2, 2027}, {16, 2, 2027}, {2, 3, 2027}, {16, 3, 2027}, {30, 3, 2027}},
};

std::vector<TBeobachtung> Flecke(std::size_t i, std::size_t anzahl, long double hoehe) {
    TZimmer z = Zimmer[i];
    z.zh = hoehe;
    std::vector<TBeobachtung> b;
    for (std::size_t k = 0; k < anzahl; ++k) b.push_back(Fleck(z, Tage[i][k][0], Tage[i][k][1], Tage[i][k][2], static_cast<std::int32_t>(k + 2)));
    return b;
}

TDatum Erster(std::size_t i) { return {Tage[i][0][0], Tage[i][0][1], Tage[i][0][2]}; }

TEST(Einmessen, DieAbweichungAusDreiWochen) {
    // The bearing given 3 to 4 degrees off; three spots on different weeks.
    for (std::size_t i = 0; i < std::size(Zimmer); ++i) {
        const TZimmer& z = Zimmer[i];
        SCOPED_TRACE(z.was);
        for (const long double falsch : {-3.5L, 4.0L}) {
            const TAnordnung a = Gegeben(z, z.abweichung + falsch, z.zh, Erster(i));
            const TEinmessung e = Einmessen(a, Flecke(i, 3, z.zh), {TGroesse::Abweichung});
            ASSERT_EQ(e.Grund, "");
            ASSERT_EQ(e.Alle.Werte.size(), 1u);
            EXPECT_TRUE(Nahe(e.Alle.Werte[0].Vorher, a.Abweichung, 1e-15L));
            EXPECT_TRUE(Nahe(BogenZuGrad(e.Alle.Werte[0].Nachher), z.abweichung, 0.03L));
            EXPECT_TRUE(Nahe(BogenZuGrad(e.Alle.Anordnung.Abweichung), z.abweichung, 0.03L));
            // What is left is the millimetre's rounding and the almanac's hundredth of a degree.
            EXPECT_LT(e.Alle.Mittel, 0.002L);
            EXPECT_TRUE(e.Alle.MitUnsicherheit);
            EXPECT_LT(BogenZuGrad(e.Alle.Werte[0].Unsicherheit), 0.05L);
            EXPECT_TRUE(e.Auffaellig.empty());
            EXPECT_FALSE(e.OhneAuffaellige);
        }
    }
}

TEST(Einmessen, AbweichungUndHoeheZusammen) {
    // The height taped 3 cm off as well: with it among the unknowns both come back.
    for (std::size_t i = 0; i < std::size(Zimmer); ++i) {
        const TZimmer& z = Zimmer[i];
        SCOPED_TRACE(z.was);
        const TAnordnung a = Gegeben(z, z.abweichung - 3.0L, z.zh - 0.03L, Erster(i));
        const TEinmessung e = Einmessen(a, Flecke(i, 3, z.zh), {TGroesse::Abweichung, TGroesse::ZentrumHoehe});
        ASSERT_EQ(e.Grund, "");
        ASSERT_EQ(e.Alle.Werte.size(), 2u);
        EXPECT_EQ(e.Alle.Werte[1].Groesse, TGroesse::ZentrumHoehe);
        EXPECT_TRUE(Nahe(BogenZuGrad(e.Alle.Anordnung.Abweichung), z.abweichung, 0.1L));
        EXPECT_TRUE(Nahe(e.Alle.Anordnung.ZentrumHoehe, z.zh, 0.005L));
        EXPECT_TRUE(Nahe(e.Alle.Werte[1].Nachher, e.Alle.Anordnung.ZentrumHoehe, 1e-15L));
        EXPECT_TRUE(Nahe(e.Alle.Werte[1].Vorher, z.zh - 0.03L, 1e-15L));
        // The bearing alone cannot take up the height: the fit with it leaves centimetres.
        const TEinmessung allein = Einmessen(a, Flecke(i, 3, z.zh), {TGroesse::Abweichung});
        ASSERT_EQ(allein.Grund, "");
        EXPECT_GT(allein.Alle.Mittel, 10.0L * e.Alle.Mittel);
    }
}

TEST(Einmessen, EineFalscheUnterFuenfWirdGenannt) {
    for (std::size_t i = 0; i < std::size(Zimmer); ++i) {
        const TZimmer& z = Zimmer[i];
        SCOPED_TRACE(z.was);
        const TAnordnung a = Gegeben(z, z.abweichung + 3.0L, z.zh - 0.02L, Erster(i));
        const std::vector<TGroesse> unbekannte = {TGroesse::Abweichung, TGroesse::ZentrumHoehe};
        // Five good ones: none stands out.
        std::vector<TBeobachtung> b = Flecke(i, 5, z.zh);
        const TEinmessung gut = Einmessen(a, b, unbekannte);
        ASSERT_EQ(gut.Grund, "");
        EXPECT_TRUE(gut.Auffaellig.empty());
        // One mis-measured by 4 cm along the wall, or taken on a wrong date (a week off).
        for (const bool datum : {false, true}) {
            for (std::size_t falsch : {1u, 4u}) {
                SCOPED_TRACE(falsch);
                std::vector<TBeobachtung> f = b;
                if (datum) {
                    f[falsch].Datum.Tag += f[falsch].Datum.Tag > 20 ? -7 : 7;
                } else {
                    (z.fenster ? f[falsch].Wert1 : f[falsch].Wert2) += 0.04L;
                }
                const TEinmessung e = Einmessen(a, f, unbekannte);
                ASSERT_EQ(e.Grund, "");
                ASSERT_EQ(e.Auffaellig.size(), 1u);
                EXPECT_EQ(e.Auffaellig[0].Nummer, falsch);
                EXPECT_GT(e.Auffaellig[0].Abstand, 3.0L * e.Auffaellig[0].Streuung);
                // Without it the fit is the good one, and it is the result.
                ASSERT_TRUE(e.OhneAuffaellige);
                EXPECT_EQ(e.Ohne.Reste.size(), 4u);
                EXPECT_TRUE(Nahe(BogenZuGrad(e.Ergebnis().Anordnung.Abweichung), z.abweichung, 0.1L));
                EXPECT_TRUE(Nahe(e.Ergebnis().Anordnung.ZentrumHoehe, z.zh, 0.005L));
                const std::string bericht = Einmessbericht(e, f, "messung.csv");
                const std::string nennung = "Messung vom " + Datumstext(f[falsch].Datum) + " (Zeile " +
                                            std::to_string(f[falsch].Zeile) + ") weicht um ";
                EXPECT_NE(bericht.find(nennung), std::string::npos) << bericht;
                EXPECT_NE(bericht.find("Weiter gerechnet wird mit der Anpassung ohne sie."), std::string::npos);
            }
        }
    }
}

TEST(Einmessen, UnbestimmtesWirdAbgelehnt) {
    const TZimmer& z = Zimmer[0];
    const TAnordnung a = Gegeben(z, z.abweichung + 2.0L, z.zh, Erster(0));
    const std::vector<TBeobachtung> drei = Flecke(0, 3, z.zh);
    TBeobachtung nacht = drei[0];
    nacht.MitUhrzeit = true;
    nacht.Uhrzeit = 23.30L;
    TBeobachtung daneben = drei[1];
    daneben.Wert1 = 1.5L;   // the pane is 1.2 m wide
    TBeobachtung spaeter = drei[0];
    spaeter.MitUhrzeit = true;
    spaeter.Uhrzeit = 13.50L;
    const std::vector<TGroesse> eine = {TGroesse::Abweichung},
                                zwei = {TGroesse::Abweichung, TGroesse::ZentrumHoehe},
                                drei_ = {TGroesse::Abweichung, TGroesse::ZentrumHoehe, TGroesse::ZentrumRechts};
    struct Fall {
        const char* was;
        std::vector<TBeobachtung> beobachtungen;
        std::vector<TGroesse> unbekannte;
        std::string grund;
    };
    const Fall faelle[] = {
        {"no observation", {}, eine, "Die Messdatei enth\xE4lt keine Messung"},
        {"two values for three unknowns", {drei[0]}, drei_,
         "F\xFCr 3 Unbekannte braucht es mindestens 2 Messungen (je zwei Messwerte); es sind 1."},
        {"one day for two unknowns", {drei[0], spaeter}, zwei, "Alle Messungen sind vom 01.12.2026: f\xFCr 2 Unbekannte"},
        {"one observation for two", {drei[0]}, zwei, "Alle Messungen sind vom 01.12.2026"},
        {"the Sun below the horizon", {drei[1], nacht}, eine,
         "Die Messung vom 01.12.2026 um 23:30 Uhr MEZ (Zeile 2) passt nicht zur Anordnung: die Sonne steht dann "
         "unter dem Horizont."},
        {"a spot off the pane", {drei[0], daneben}, eine,
         "Die Messung vom 15.12.2026 um 13:30 Uhr MEZ (Zeile 3) liegt nicht auf der Scheibe (1,2 m breit, 2,08 m hoch)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const TEinmessung e = Einmessen(a, f.beobachtungen, f.unbekannte);
        EXPECT_EQ(e.Grund.rfind(f.grund, 0), 0u) << e.Grund;
    }
    // One observation determines the bearing alone, without an estimate of its uncertainty when
    // there are as many values as unknowns.
    const TEinmessung einzeln = Einmessen(a, {drei[0]}, eine);
    ASSERT_EQ(einzeln.Grund, "");
    EXPECT_TRUE(einzeln.Alle.MitUnsicherheit);   // two values, one unknown
    const TEinmessung genau = Einmessen(a, {drei[0]}, {TGroesse::Abweichung, TGroesse::ZentrumHoehe});
    EXPECT_NE(genau.Grund, "");   // one day
    const TEinmessung knapp = Einmessen(a, {drei[0], drei[1]}, {TGroesse::Abweichung, TGroesse::ZentrumHoehe,
                                                                TGroesse::ZentrumRechts, TGroesse::ZentrumAbstand});
    if (knapp.Grund.empty()) {
        EXPECT_FALSE(knapp.Alle.MitUnsicherheit);
        EXPECT_NE(Einmessbericht(knapp, {drei[0], drei[1]}, "m.csv").find("Keine Unsicherheit"), std::string::npos);
    }
}

TEST(Einmessen, EinMesstagImSchattenWirdAbgelehnt) {
    // A spot measured on a day that the arrangement shades cannot be: the refusal says what
    // shades it. In December at 13:30 the Sun of Hannover stands 14 degrees high: a house 10 m
    // away and 20 m high, or a skyline of 20 degrees all round, keeps it off the pane.
    const TZimmer& z = Zimmer[0];
    const std::vector<TBeobachtung> drei = Flecke(0, 3, z.zh);
    struct Fall { const char* was; long double abstand, hoehe; bool horizont; std::string grund; };
    const Fall faelle[] = {
        {"a house opposite", 10.0L, 20.0L, false,
         "Die Messung vom 01.12.2026 um 13:30 Uhr MEZ (Zeile 2) passt nicht zur Anordnung: der Punkt liegt dann im "
         "Schatten des Hauses gegen\xFC" "ber."},
        {"a skyline", 0.0L, 0.0L, true,
         "Die Messung vom 01.12.2026 um 13:30 Uhr MEZ (Zeile 2) passt nicht zur Anordnung: die Sonne steht dann hinter "
         "dem Horizont der Horizontdatei."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Gegeben(z, z.abweichung, z.zh, Erster(0));
        a.GegenueberAbstand = f.abstand;
        a.GegenueberHoehe = f.hoehe;
        if (f.horizont)
            a.Horizont = std::make_shared<const THorizont>(THorizont{{Pi, 20.0L * Grad}, {3.0L * Pi, 20.0L * Grad}});
        EXPECT_EQ(Einmessen(a, drei, {TGroesse::Abweichung}).Grund, f.grund);
    }
}

TEST(Einmessen, EineMarkeNebenDerScheibeWirdNichtAngenommen) {
    // Floor mode: spots so far right that only a mark right of the pane could throw them; the
    // fit refuses the mark it would need instead of writing it.
    const TZimmer& z = Zimmer[2];
    const TAnordnung a = Gegeben(z, z.abweichung, z.zh, Erster(2));
    std::vector<TBeobachtung> b = Flecke(2, 3, z.zh);
    for (TBeobachtung& x : b) x.Wert2 += 0.75L;   // the mark would be at 1.25 m, the pane is 1.2 m wide
    const TEinmessung e = Einmessen(a, b, {TGroesse::Abweichung, TGroesse::ZentrumRechts});
    EXPECT_EQ(e.Grund.rfind("Die Anpassung ergibt f\xFCr den Abstand der Marke von der linken Fensterkante", 0), 0u)
        << e.Grund;
}

TEST(Einmessen, EinZentrumAufDemBodenBleibtDort) {
    // The centre on the floor, the spots on whole millimetres: the fit of bearing and height ends
    // a fraction of a millimetre below the floor, within what the millimetres make, and the
    // centre is put on the floor rather than refused.
    const TZimmer& z = Zimmer[0];
    for (const long double gegeben : {0.0L, 0.02L}) {
        SCOPED_TRACE(gegeben);
        const TAnordnung a = Gegeben(z, z.abweichung - 1.0L, gegeben, Erster(0));
        const TEinmessung e = Einmessen(a, Flecke(0, 5, 0.0L), {TGroesse::Abweichung, TGroesse::ZentrumHoehe});
        ASSERT_EQ(e.Grund, "");
        EXPECT_GE(e.Alle.Anordnung.ZentrumHoehe, 0.0L);
        EXPECT_LT(e.Alle.Anordnung.ZentrumHoehe, 0.001L);
        EXPECT_EQ(e.Alle.Werte[1].Nachher, e.Alle.Anordnung.ZentrumHoehe);
    }
}

TEST(BeobachtungenAusText, EineKopieDerTabelleUndEigeneDateien) {
    struct Fall {
        const char* was;
        bool fenster;
        std::string text;
        std::vector<TBeobachtung> soll;
    };
    const std::string tabelle = "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Rechts_cm;Hoch_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar\n";
    const Fall faelle[] = {
        {"a table copy, a cloudy day emptied", true,
         tabelle + "1;01.12.2026;13:30;19,079;13,875;ja;36,7;12,2;-0,89;-3,38;ja;ja\n"
                   "2;08.12.2026;13:30;18,216;13,137;ja;;;-0,94;-3,42;ja;ja\n"
                   "3;15.12.2026;13:34;17,354;12,765;ja;33,45;9,9;-0,99;-3,45;ja;ja\n",
         {{2, {1, 12, 2026}, true, 13.30L, 0.367L, 0.122L}, {4, {15, 12, 2026}, true, 13.34L, 0.3345L, 0.099L}}},
        {"floor mode, points, no clock time, CR LF and a byte order mark", false,
         "\xEF\xBB\xBF" "Datum;Abstand_cm;Rechts_cm\r\n14.1.2027;312.4;55.0\r\n\r\n3.2.2027;250;-20,5\r\n",
         {{2, {14, 1, 2027}, false, 0.0L, 3.124L, 0.55L}, {4, {3, 2, 2027}, false, 0.0L, 2.5L, -0.205L}}},
        {"quoted names, blanks, a clock time of its own, a short row", true,
         "\"Datum\" ; \"Hoch_cm\";Uhrzeit; Rechts_cm ;Notiz\n 2.2.2027 ; 20 ;12.05; 30,5 ;sonnig\n9.2.2027;21\n",
         {{2, {2, 2, 2027}, true, 12.05L, 0.305L, 0.20L}}},
        {"only a header", true, "Datum;Rechts_cm;Hoch_cm\n;;\n", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<TBeobachtung> b;
        std::string meldung;
        ASSERT_TRUE(BeobachtungenAusText(f.text, "m.csv", f.fenster, b, meldung)) << meldung;
        ASSERT_EQ(b.size(), f.soll.size());
        for (std::size_t i = 0; i < b.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(b[i].Zeile, f.soll[i].Zeile);
            EXPECT_EQ(Datumstext(b[i].Datum), Datumstext(f.soll[i].Datum));
            EXPECT_EQ(b[i].MitUhrzeit, f.soll[i].MitUhrzeit);
            if (b[i].MitUhrzeit) {
                EXPECT_TRUE(Nahe(b[i].Uhrzeit, f.soll[i].Uhrzeit, 1e-15L));
            }
            EXPECT_TRUE(Nahe(b[i].Wert1, f.soll[i].Wert1, 1e-15L));
            EXPECT_TRUE(Nahe(b[i].Wert2, f.soll[i].Wert2, 1e-15L));
        }
    }
}

TEST(BeobachtungenAusText, FalschesMitZeileUndGrund) {
    const std::string kopf = "Datum;Rechts_cm;Hoch_cm\n";
    struct Fall {
        const char* was;
        std::string text, meldung;
    };
    const Fall faelle[] = {
        {"empty", "", " ist leer: es fehlt die Kopfzeile mit Datum, Rechts_cm und Hoch_cm."},
        {"a column missing", "Datum;Rechts_cm\n1.1.2027;3\n",
         ", Zeile 1: die Spalte Hoch_cm fehlt in der Kopfzeile \"Datum;Rechts_cm\"; gebraucht werden im Fenstermodus "
         "Datum, Rechts_cm und Hoch_cm (wahlweise Uhrzeit)."},
        {"the floor's columns", "Datum;Abstand_cm;Rechts_cm\n",
         ", Zeile 1: die Spalte Hoch_cm fehlt in der Kopfzeile \"Datum;Abstand_cm;Rechts_cm\"; gebraucht werden im "
         "Fenstermodus Datum, Rechts_cm und Hoch_cm (wahlweise Uhrzeit). Die Spalte Abstand_cm geh\xF6rt zum "
         "Bodenmodus (--projektion b)."},
        {"a column twice", "\nDatum;Rechts_cm;Hoch_cm;Datum\n", ", Zeile 2: die Spalte Datum steht zweimal in der Kopfzeile."},
        {"no number", kopf + "1.1.2027;3;4\n2.1.2027;12 cm;4\n",
         ", Zeile 3: der Wert \"12 cm\" in der Spalte Rechts_cm ist keine Zahl (Zentimeter mit Punkt oder Komma)."},
        {"no date", kopf + ";3;4\n", ", Zeile 2: die Messung hat kein Datum."},
        {"a date of no form", kopf + "1.1;3;4\n", ", Zeile 2: das Datum \"1.1\" hat nicht die Form TT.MM.JJJJ."},
        {"a date that does not exist", kopf + "31.2.2027;3;4\n",
         ", Zeile 2: Den 31.2.2027 gibt es nicht: der Monat hat 28 Tage."},
        {"a year outside", kopf + "1.1.10000;3;4\n", ", Zeile 2: Das Jahr muss zwischen -4712 und 9999 liegen."},
        {"a clock time of 60 minutes", "Datum;Rechts_cm;Hoch_cm;Uhrzeit\n1.1.2027;3;4;13:60\n",
         ", Zeile 2: Die Uhrzeit muss zwischen 0.00 und 24.00 liegen, mit weniger als 60 Minuten (13.30 ist 13 Uhr 30)."},
        {"a clock time of no form", "Datum;Rechts_cm;Hoch_cm;Uhrzeit\n1.1.2027;3;4;mittags\n",
         ", Zeile 2: die Uhrzeit \"mittags\" ist keine Uhrzeit der Form 13.34 oder 13:34 (MEZ)."},
        {"a NUL byte", kopf + std::string("1.1.2027;3\0;4\n", 14), " enth\xE4lt ein Nullbyte und ist keine Textdatei."},
        {"too many", [&] {
             std::string t = kopf;
             for (int i = 0; i < 1001; ++i) t += std::to_string(1 + i % 28) + ".1.2027;3;4\n2.2.2027;;\n";   // and a cloudy day
             return t;
         }(),
         ", Zeile 2002: mehr als 1000 Messungen; eingemessen wird mit h\xF6" "chstens so vielen. Eine Auswahl (etwa jede "
         "zweite oder nur die Wochen mit Sonne) gen\xFCgt."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<TBeobachtung> b = {TBeobachtung{}};
        std::string meldung;
        EXPECT_FALSE(BeobachtungenAusText(f.text, "m.csv", true, b, meldung));
        EXPECT_EQ(meldung, "Die Messdatei \"m.csv\"" + f.meldung);
        EXPECT_EQ(b.size(), 1u);   // unchanged
    }
}

TEST(LiesAnpassen, NamenUndFalsche) {
    struct Fall {
        const char* liste;
        bool fenster;
        std::vector<TGroesse> soll;
    };
    using enum TGroesse;
    const Fall gut[] = {
        {"", true, {Abweichung}},
        {"zentrum-hoehe", false, {Abweichung, ZentrumHoehe}},
        {"abweichung, zentrum-rechts,zentrum-abstand,zentrum-rechts", true, {Abweichung, ZentrumRechts, ZentrumAbstand}},
        {"zentrum-hoehe,abweichung,", true, {Abweichung, ZentrumHoehe}},
    };
    for (const Fall& f : gut) {
        SCOPED_TRACE(f.liste);
        std::vector<TGroesse> g;
        std::string meldung;
        ASSERT_TRUE(LiesAnpassen(f.liste, f.fenster, g, meldung)) << meldung;
        EXPECT_EQ(g, f.soll);
    }
    std::vector<TGroesse> g;
    std::string meldung;
    EXPECT_FALSE(LiesAnpassen("zentrum-hoehe,hoehe", true, g, meldung));
    EXPECT_EQ(meldung, "Den Namen \"hoehe\" in --anpassen gibt es nicht; erlaubt sind zentrum-rechts, zentrum-hoehe, "
                       "zentrum-abstand (nur Fenstermodus) und abweichung, durch Kommas getrennt.");
    EXPECT_FALSE(LiesAnpassen("zentrum-abstand", false, g, meldung));
    EXPECT_EQ(meldung.rfind("zentrum-abstand in --anpassen gilt nur im Fenstermodus", 0), 0u);
}

TEST(Antworttext, WieDiePlanDateiSchreibt) {
    struct Fall {
        TGroesse groesse;
        long double wert;
        const char* text;
    };
    const Fall faelle[] = {
        {TGroesse::Abweichung, GradZuBogen(-14.30249L), "-14,302"}, {TGroesse::Abweichung, GradZuBogen(3.0L), "3"},
        {TGroesse::Abweichung, GradZuBogen(-0.0001L), "0"},        {TGroesse::ZentrumHoehe, 0.53256L, "0,5326"},
        {TGroesse::ZentrumRechts, -0.15L, "-0,15"},                {TGroesse::ZentrumAbstand, 1.0L, "1"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Antworttext(f.groesse, f.wert), f.text);
}

}  // namespace
