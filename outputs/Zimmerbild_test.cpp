// The information band's lines, read from the arrangement alone.
#include "outputs/Zimmerbild.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "basis/Numerik.h"
#include "basis/Zahlen.h"
#include "room/Format.h"
#include "room/Testhilfen.h"

using namespace raum;
using namespace ausgaben;

namespace {

using basis::GradZuBogen;

// The number a person typed, read as the dialogue reads it.
long double Getippt(const std::string& text) {
    long double wert = 0.0L;
    EXPECT_TRUE(basis::WandleReal(text, wert)) << text;
    return wert;
}

TEST(GradWieGegeben, FindetDieGetippteZahlWieder) {
    // Values whose plain conversion to radians and back misses them by a unit in the last place
    // (so that a tie of their fifth decimal would round the other way), and ordinary ones.
    for (const char* text : {"122.98765", "-122.98765", "-44.44445", "47.123455", "179.99685", "-179.98005",
                             "89.99995", "0.00005", "90", "180", "-180", "0", "52.25", "9.75", "-11",
                             "33.923456789012"}) {
        SCOPED_TRACE(text);
        const long double grad = Getippt(text);
        EXPECT_EQ(GradWieGegeben(GradZuBogen(grad)), grad);
    }
    // Every value of up to four decimals from -180 to 180 in steps of 0.0007, and the ties of the
    // fifth decimal (xx.xxxx5) every 0.0107: each found again exactly.
    std::int64_t verfehlt = 0;
    char text[32];
    for (std::int64_t k = -1800000; k <= 1800000; k += 7) {
        std::snprintf(text, sizeof text, "%s%lld.%04lld", k < 0 ? "-" : "", static_cast<long long>(std::llabs(k) / 10000),
                      static_cast<long long>(std::llabs(k) % 10000));
        const long double grad = Getippt(text);
        verfehlt += GradWieGegeben(GradZuBogen(grad)) != grad;
    }
    for (std::int64_t k = -18000000; k <= 18000000; k += 1070) {
        const std::int64_t n = k * 10 + (k < 0 ? -5 : 5);   // ... 5 in the fifth decimal
        std::snprintf(text, sizeof text, "%s%lld.%05lld", n < 0 ? "-" : "", static_cast<long long>(std::llabs(n) / 100000),
                      static_cast<long long>(std::llabs(n) % 100000));
        const long double grad = Getippt(text);
        verfehlt += GradWieGegeben(GradZuBogen(grad)) != grad;
    }
    EXPECT_EQ(verfehlt, 0);
    // Not a number of degrees at all: the plain conversion.
    EXPECT_EQ(GradWieGegeben(1e9L), basis::BogenZuGrad(1e9L));
}

TEST(Bandzeilen, AusDerAnordnungWieSieGegebenWurde) {
    // The lines worked out by hand from the values as given, in either mode, with a bearing on a
    // main direction and the shades.
    const TOrtsuhr mez{MezVersatz, false};
    struct Fall {
        const char* was;
        TAnordnung a;
        std::vector<std::string> links, rechts;
    };
    TAnordnung boden = Vorgabezimmer(false);
    boden.Laibung = 0.3L;
    boden.VordachTiefe = 1.25L;
    boden.VordachAbstand = 0.45L;
    TAnordnung westen = Vorgabezimmer(true);
    westen.GeoBreite = GradZuBogen(-33.9L);
    westen.GeoLaenge = GradZuBogen(-122.98765L);
    westen.Abweichung = GradZuBogen(90.0L);
    westen.ZentrumRechts = 0.3L;
    westen.Uhrzeit = 9.05L;
    TAnordnung norden = Vorgabezimmer(true);
    norden.Abweichung = GradZuBogen(-150.0L);
    norden.VordachTiefe = 0.8L;
    const Fall faelle[] = {
        {"the defaults, window mode", Vorgabezimmer(true),
         {"  Geografische Lage: 52,25\xB0 N, 9,75\xB0 O", "        Zimmerachse: 11\xB0 \xF6stlich von S\xFC" "den",
          "Uhrzeit der Messung: 13:30 Uhr MEZ"},
         {"Projektionszentrum, von der Fensterecke unten links:",
          "0,785 m ins Zimmer, 0,15 m nach links, 0 m \xFC" "ber dem Boden"}},
        {"floor mode with reveal and overhang", boden,
         {"  Geografische Lage: 52,25\xB0 N, 9,75\xB0 O", "        Zimmerachse: 11\xB0 \xF6stlich von S\xFC" "den",
          "Uhrzeit der Messung: 10:00 Uhr MEZ"},
         {"Marke auf der Scheibe, von der Fensterecke unten links:", "0,5 m nach rechts, 0,5 m \xFC" "ber der Unterkante",
          "Laibung 0,3 m; Vordach 1,25 m tief, 0,45 m \xFC" "ber Fenster"}},
        // -122,98765 has a tie in its fifth decimal: it rounds as the typed number does.
        {"south and west, the axis due west", westen,
         {"  Geografische Lage: 33,9\xB0 S, " + Zahltext(122.98765L) + "\xB0 W", "        Zimmerachse: genau nach Westen",
          "Uhrzeit der Messung: 09:05 Uhr MEZ"},
         {"Projektionszentrum, von der Fensterecke unten links:",
          "0,785 m ins Zimmer, 0,3 m nach rechts, 0 m \xFC" "ber dem Boden"}},
        {"an axis beyond east, an overhang alone", norden,
         {"  Geografische Lage: 52,25\xB0 N, 9,75\xB0 O", "        Zimmerachse: 30\xB0 \xF6stlich von Norden",
          "Uhrzeit der Messung: 13:30 Uhr MEZ"},
         {"Projektionszentrum, von der Fensterecke unten links:",
          "0,785 m ins Zimmer, 0,15 m nach links, 0 m \xFC" "ber dem Boden", "Vordach 0,8 m tief, 0 m \xFC" "ber Fenster"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(LinkeBandzeilen(f.a, mez), f.links);
        EXPECT_EQ(RechteBandzeilen(f.a), f.rechts);
    }
    EXPECT_EQ(Zahltext(122.98765L), "122,9876");   // halves to even on the number as typed
}

TEST(Bandzeilen, WasVorDemFensterStehtLangKurzUndKnapp) {
    // The right column's last line for what stands farther out, in the longer words, in the
    // shorter ones of a narrow screen and in the fewest, worked out by hand; the first two lines
    // stay those of the centre. A zero profile, a house of height 0 and walls of depth 0 are not
    // there at all.
    const auto profil = [](long double hoehe) {
        return std::make_shared<const THorizont>(THorizont{{GradZuBogen(-80.0L), 0.0L}, {GradZuBogen(-45.0L), hoehe},
                                                            {GradZuBogen(0.0L), 0.0L}});
    };
    struct Fall {
        const char* was;
        long double laibung, vordach, links, rechts, abstand, hoehe;
        std::shared_ptr<const THorizont> horizont;
        std::string datei, lang, kurz, knapp;   // "" for lang: no third line
    };
    const Fall faelle[] = {
        {"all of them", 0.3L, 1.25L, 1.2L, 0.8L, 16.0L, 12.0L, profil(GradZuBogen(16.5L)), "/tmp/x/huegel.txt",
         "Laibung 0,3 m; Vordach 1,25 m tief, 0 m \xFC" "ber Fenster; Seitenw\xE4nde 1,2 m / 0,8 m; Haus gegen\xFC" "ber 16 m "
         "entfernt, 12 m hoch; Horizont aus huegel.txt",
         "Laibung 0,3 m; Vordach 1,25 m tief, 0 m \xFC" "ber Fenster; Seitenw\xE4nde 1,2/0,8 m; Haus 16 m entfernt, 12 m hoch; "
         "Horizont huegel.txt",
         "Laibung, Vordach, Seitenw\xE4nde, Haus, Horizont"},
        {"the right wall, a flat profile", 0, 0, 0, 0.5L, 0, 0, profil(0.0L), "flach.txt", "Seitenwand rechts 0,5 m",
         "Seitenwand rechts 0,5 m", "Seitenwand rechts"},
        {"the left wall alone", 0, 0, 1.25L, 0, 0, 0, nullptr, "", "Seitenwand links 1,25 m", "Seitenwand links 1,25 m",
         "Seitenwand links"},
        {"a distance without a house", 0, 0, 0, 0, 16.0L, 0, nullptr, "", "", "", ""},
        {"a reveal alone keeps its measure", 0.35L, 0, 0, 0, 16.0L, 0, profil(0.0L), "flach.txt", "Laibung 0,35 m",
         "Laibung 0,35 m", "Laibung 0,35 m"},
        {"a house", 0, 0, 0, 0, 9.5L, 12.25L, nullptr, "", "Haus gegen\xFC" "ber 9,5 m entfernt, 12,25 m hoch",
         "Haus 9,5 m entfernt, 12,25 m hoch", "Haus"},
        {"a long name", 0, 0, 0, 0, 0, 0, profil(0.1L), "/a/ein_sehr_langer_name_des_horizonts_am_fenster_im_sueden.txt",
         "Horizont aus ein_sehr_langer_name_des_horizonts_am_fe...", "Horizont ein_sehr_langer_...", "Horizont"},
        {"a name in UTF-8", 0, 0, 0, 0, 0, 0, profil(0.1L), "/x/H\xC3\xBCgel.txt", "Horizont aus H\xFCgel.txt",
         "Horizont H\xFCgel.txt", "Horizont"},
        {"a profile without its file's name", 0, 0, 0, 0, 0, 0, profil(0.1L), "", "Horizont", "Horizont", "Horizont"},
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
        a.Horizont = f.horizont;
        a.Horizontdatei = f.datei;
        const std::vector<std::string> zentrum = {"Projektionszentrum, von der Fensterecke unten links:",
                                                  "0,785 m ins Zimmer, 0,15 m nach links, 0 m \xFC" "ber dem Boden"};
        for (const auto& [form, zeile, wie] : {std::tuple{TZeilenform::Lang, f.lang, "long"},
                                               std::tuple{TZeilenform::Kurz, f.kurz, "short"},
                                               std::tuple{TZeilenform::Knapp, f.knapp, "fewest"}}) {
            std::vector<std::string> soll = zentrum;
            if (!f.lang.empty()) soll.push_back(zeile);
            EXPECT_EQ(RechteBandzeilen(a, form), soll) << wie;
        }
    }
}

}  // namespace
