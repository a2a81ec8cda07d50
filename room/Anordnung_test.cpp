#include "room/Anordnung.h"

#include <gtest/gtest.h>

#include <memory>

#include "astro/Kalender.h"
#include "basis/Nahe.h"
#include "room/Testhilfen.h"

using namespace basis;
using namespace astro;
using namespace raum;

namespace {

// The edges lie in pairs: 4 and 15 October 1582 are neighbouring days of the calendar, so both are
// taken while 5 and 14 October between them are refused. 1500 has a leap day by the Julian rule,
// 1900 has none by the Gregorian one.
TEST(NimmDatum, NurTageDesKalenders) {
    struct Fall { const char* was; TDatum datum; bool gibt; };
    const Fall faelle[] = {
        {"leap day 2024", {29, 2, 2024}, true},      {"no leap day 2023", {29, 2, 2023}, false},
        {"no leap day 1900", {29, 2, 1900}, false},  {"leap day 2000", {29, 2, 2000}, true},
        {"Julian leap day 1500", {29, 2, 1500}, true}, {"31 April", {31, 4, 2027}, false},
        {"31 February", {31, 2, 2027}, false},       {"day 0", {0, 1, 2027}, false},
        {"month 13", {1, 13, 2027}, false},          {"last Julian day", {4, 10, 1582}, true},
        {"first Gregorian day", {15, 10, 1582}, true}, {"dropped by the reform", {5, 10, 1582}, false},
        {"dropped by the reform, last", {14, 10, 1582}, false},
        {"first year", {1, 1, -4712}, true},         {"year -4713", {31, 12, -4713}, false},
        {"last day", {31, 12, 9999}, true},          {"year 10000", {1, 1, 10000}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a;
        // A known day stands here beforehand, so that a refusal can be seen to leave the old date
        // in place.
        a.Start = {1, 1, 2000};
        const std::string grund = NimmDatum(f.datum, a);
        EXPECT_EQ(grund.empty(), f.gibt) << grund;
        EXPECT_EQ(a.Start.Tag, f.gibt ? f.datum.Tag : 1);   // unchanged when refused
    }
}

TEST(NimmWert, UhrzeitMitWenigerAls60Minuten) {
    struct Fall { long double uhrzeit; bool gilt; };
    const Fall faelle[] = {{0.0L, true},    {24.0L, true},   {23.59L, true}, {12.599L, true},
                           {12.60L, false}, {12.75L, false}, {24.01L, false}, {-0.01L, false}};
    TAnordnung a;
    for (const TParam frage : {TParam::UhrzeitF, TParam::UhrzeitB, TParam::UhrzeitS})
        for (const Fall& f : faelle) EXPECT_EQ(NimmWert(frage, f.uhrzeit, a).empty(), f.gilt) << f.uhrzeit;
}

// The order of the calls matters. The width of 1.2 m must be taken first, because it sets the
// limit for the left edge: 3.08 - 1.2 = 1.88 m. The height of 2.08 m likewise limits the lower
// edge tried after it.
TEST(NimmWert, FensterPasstInSeineWand) {
    TAnordnung a = Vorgabezimmer(true);   // wall 3.08 m wide, 2.87 m high
    EXPECT_NE(NimmWert(TParam::FensterBreite, 3.1L, a), "");
    EXPECT_EQ(NimmWert(TParam::FensterBreite, 1.2L, a), "");
    // None of these three decimals is exact in binary, so the comparison must not refuse an exact
    // fit over a rounding error in the last digit.
    EXPECT_EQ(NimmWert(TParam::FensterLinks, 1.88L, a), "");   // 1.88 + 1.2 = 3.08 exactly fits
    EXPECT_NE(NimmWert(TParam::FensterLinks, 1.9L, a), "");
    EXPECT_NE(NimmWert(TParam::FensterLinks, -0.1L, a), "");
    EXPECT_EQ(NimmWert(TParam::FensterHoehe, 2.08L, a), "");
    EXPECT_NE(NimmWert(TParam::FensterUnten, 0.8L, a), "");    // 0.8 + 2.08 > 2.87
    EXPECT_EQ(a.FensterLinks, 1.88L);                         // the refused values changed nothing
}

TEST(NimmWert, BodenmodusMarkeAufDerScheibe) {
    TAnordnung a = Vorgabezimmer(false);
    // Everything below depends on the mode, so the test stops here if it is not taken.
    ASSERT_TRUE(NimmProjektion('b', a));
    const std::string grund = NimmWert(TParam::ZentrumRechtsB, 1.2L, a);
    // The literal is split after \xDF because a hexadecimal escape takes in every hex digit that
    // follows, and the "e" of "er" is one.
    EXPECT_EQ(grund, "Der Wert muss gr\xF6\xDF" "er als 0 und kleiner als die Fensterbreite 1,2 m sein.");
    EXPECT_NE(NimmWert(TParam::ZentrumRechtsB, 0.0L, a), "");
    EXPECT_EQ(NimmWert(TParam::ZentrumRechtsB, 0.6L, a), "");
    EXPECT_NE(NimmWert(TParam::ZentrumHoeheB, 0.0L, a), "");
    EXPECT_EQ(NimmWert(TParam::ZentrumHoeheB, 2.5L, a), "");    // above the pane: odd, but meaningful
    EXPECT_EQ(a.ZentrumRechts, 0.6L);
    EXPECT_EQ(a.ZentrumHoehe, 2.5L);
    // Window mode takes any centre in the room and beyond, within the room's scale.
    ASSERT_TRUE(NimmProjektion('f', a));
    // Negative means left of the window's left edge, which still lies inside the room here.
    EXPECT_EQ(NimmWert(TParam::ZentrumRechtsF, -0.15L, a), "");
    EXPECT_NE(NimmWert(TParam::ZentrumAbstand, 5000.0L, a), "");
}

TEST(NimmWert, ZentrumImZimmer) {
    // Window mode: the centre off the window wall into the room and not beyond its walls, floor
    // and ceiling (room 3.08 x 7.0 x 2.87 m, the window's left edge 0.86 m from the left corner).
    struct Fall { TParam frage; long double zahl; bool gilt; };
    // The side limits follow from the window's place: the left corner is at -0.86 m, the right one
    // at 3.08 - 0.86 = 2.22 m, and both corners count as inside. Floor and ceiling count too, but
    // the distance excludes both ends, 0 and 7 m.
    const Fall faelle[] = {
        {TParam::ZentrumAbstand, 0.785L, true}, {TParam::ZentrumAbstand, 6.99L, true},
        {TParam::ZentrumAbstand, 0.0L, false},  {TParam::ZentrumAbstand, -1.0L, false},
        {TParam::ZentrumAbstand, 7.0L, false},  {TParam::ZentrumAbstand, 8.0L, false},
        {TParam::ZentrumRechtsF, -0.86L, true}, {TParam::ZentrumRechtsF, 2.22L, true},
        {TParam::ZentrumRechtsF, -0.87L, false}, {TParam::ZentrumRechtsF, 2.23L, false},
        {TParam::ZentrumHoeheF, 0.0L, true},    {TParam::ZentrumHoeheF, 2.87L, true},
        {TParam::ZentrumHoeheF, -0.01L, false}, {TParam::ZentrumHoeheF, 2.88L, false},
    };
    for (const Fall& f : faelle) {
        // The row's key is part of the trace because the number alone is ambiguous: 0.0 is refused
        // as a distance and taken as a height.
        SCOPED_TRACE(testing::Message() << Parameter(f.frage).Schluessel << " " << static_cast<double>(f.zahl));
        TAnordnung a = Vorgabezimmer(true);
        const std::string grund = NimmWert(f.frage, f.zahl, a);
        EXPECT_EQ(grund.empty(), f.gilt) << grund;
        if (!f.gilt) {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // the opening words that the refusals of all three rows share.
            EXPECT_EQ(grund.rfind("Das Projektionszentrum steht im Zimmer", 0), 0u) << grund;
        }
    }
    TAnordnung a = Vorgabezimmer(true);
    EXPECT_EQ(NimmWert(TParam::ZentrumAbstand, 8.0L, a),
              "Das Projektionszentrum steht im Zimmer: mehr als 0 m und weniger als die Zimmertiefe 7 m von der Fensterwand.");
}

TEST(NimmWert, SpiegelAufDerFensterbank) {
    // Mirror mode: the mirror on the sill, at most 0.5 m from the window wall, within the window's
    // width (1.2 m), below the ceiling (2.87 m); its tilt -45 to 45 degrees.
    struct Fall { TParam frage; long double zahl; const char* grund; };
    const std::string bank = "Der Spiegel liegt auf der Fensterbank: ";
    const std::string decke = "Der Spiegel liegt unter der Decke: seine H\xF6he \xFC" "ber dem Boden muss 0 m oder mehr und "
                              "kleiner als die Zimmerh\xF6he 2,87 m sein.";
    const std::string abstand = bank + "mehr als 0 m und h\xF6" "chstens 0,5 m von der Fensterwand.";
    const std::string breite = bank + "zwischen 0 m und der Fensterbreite 1,2 m rechts der linken Fensterkante.";
    const std::string neigung = "Die Neigung des Spiegels muss zwischen -45 und 45 Grad liegen.";
    const Fall faelle[] = {
        {TParam::ZentrumAbstandS, 0.15L, ""},  {TParam::ZentrumAbstandS, 0.5L, ""},
        {TParam::ZentrumAbstandS, 0.0L, abstand.c_str()}, {TParam::ZentrumAbstandS, 0.501L, abstand.c_str()},
        {TParam::ZentrumAbstandS, -0.1L, abstand.c_str()},
        {TParam::ZentrumRechtsS, 0.0L, ""},    {TParam::ZentrumRechtsS, 1.2L, ""},
        {TParam::ZentrumRechtsS, -0.01L, breite.c_str()}, {TParam::ZentrumRechtsS, 1.21L, breite.c_str()},
        {TParam::ZentrumHoeheS, 0.0L, ""},     {TParam::ZentrumHoeheS, 2.86L, ""},
        {TParam::ZentrumHoeheS, 2.87L, decke.c_str()},  {TParam::ZentrumHoeheS, 3.5L, decke.c_str()},
        {TParam::ZentrumHoeheS, -0.01L, decke.c_str()},
        {TParam::SpiegelNeigung, 45.0L, ""},   {TParam::SpiegelNeigung, -45.0L, ""},
        {TParam::SpiegelNeigung, 45.01L, neigung.c_str()}, {TParam::SpiegelNeigung, -90.0L, neigung.c_str()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << Parameter(f.frage).Schluessel << " " << static_cast<double>(f.zahl));
        TAnordnung a = Vorgabezimmer(false);
        ASSERT_TRUE(NimmModus('s', a));
        EXPECT_EQ(NimmWert(f.frage, f.zahl, a), f.grund);
    }
    // A room shallower than a sill can be deep: the mirror stays in it.
    TAnordnung a = Vorgabezimmer(false);
    a.ZimmerTiefe = 0.4L;
    EXPECT_EQ(NimmWert(TParam::ZentrumAbstandS, 0.4L, a),
              bank + "mehr als 0 m und h\xF6" "chstens 0,5 m von der Fensterwand, weniger als die Zimmertiefe 0,4 m.");
    EXPECT_EQ(NimmWert(TParam::ZentrumAbstandS, 0.39L, a), "");
    // The tilt in radians, the place as it is.
    EXPECT_EQ(NimmWert(TParam::SpiegelNeigung, -20.0L, a), "");
    EXPECT_EQ(a.SpiegelNeigung, GradZuBogen(-20.0L));
    EXPECT_EQ(NimmWert(TParam::ZentrumHoeheS, 0.9L, a), "");
    EXPECT_EQ(a.ZentrumHoehe, 0.9L);
}

TEST(NimmModus, DreiModi) {
    struct Fall { char antwort; bool gilt, fenster, spiegel; char buchstabe; };
    const Fall faelle[] = {
        {'f', true, true, false, 'f'}, {'F', true, true, false, 'f'}, {'b', true, false, false, 'b'},
        {'B', true, false, false, 'b'}, {'s', true, false, true, 's'}, {'S', true, false, true, 's'},
        {'x', false, true, true, 's'}, {'\0', false, true, true, 's'},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        TAnordnung a;
        a.AufsFenster = true;
        a.MitSpiegel = true;   // a refusal changes nothing
        EXPECT_EQ(NimmModus(f.antwort, a), f.gilt);
        EXPECT_EQ(a.AufsFenster, f.fenster);
        EXPECT_EQ(a.MitSpiegel, f.spiegel);
        EXPECT_EQ(Modusbuchstabe(a), f.buchstabe);
    }
    // The planner's dialogue takes the two modes it draws, and leaves the mirror for another time.
    TAnordnung a = Vorgabezimmer(false);
    EXPECT_FALSE(NimmProjektion('s', a));
    ASSERT_TRUE(NimmModus('s', a));
    ASSERT_TRUE(NimmProjektion('b', a));
    EXPECT_FALSE(a.MitSpiegel);
    EXPECT_EQ(Modusbuchstabe(a), 'b');
}

TEST(Umwandeln, DerSpiegelmodus) {
    // The mirror's own answers: its place, on the sill at the window's lower edge unless its
    // height is given, its tilt and its clock time; the other modes' answers are passed over.
    TAntworten antworten = StandardAntworten();
    antworten[TParam::Projektion] = "s";
    antworten[TParam::ZentrumAbstand] = "kein Wert";
    antworten[TParam::ZentrumRechtsF] = "kein Wert";
    antworten[TParam::ZentrumHoeheB] = "kein Wert";
    antworten[TParam::UhrzeitF] = "kein Wert";
    antworten[TParam::FensterUnten] = "0,75";
    antworten[TParam::FensterHoehe] = "1,5";
    TAnordnung a;
    TAblehnung ablehnung;
    ASSERT_TRUE(Umwandeln(antworten, a, ablehnung)) << ablehnung.Grund;
    EXPECT_TRUE(a.MitSpiegel);
    EXPECT_FALSE(a.AufsFenster);
    EXPECT_EQ(a.ZentrumAbstand, 0.15L);
    EXPECT_EQ(a.ZentrumRechts, 0.6L);
    EXPECT_EQ(a.ZentrumHoehe, 0.75L);   // on the sill
    EXPECT_EQ(a.SpiegelNeigung, 0.0L);
    EXPECT_EQ(a.Uhrzeit, 12.30L);
    antworten[TParam::ZentrumHoeheS] = "0,9";
    antworten[TParam::SpiegelNeigung] = "12,5";
    antworten[TParam::ZentrumAbstandS] = "0.3";
    ASSERT_TRUE(Umwandeln(antworten, a, ablehnung)) << ablehnung.Grund;
    EXPECT_EQ(a.ZentrumHoehe, 0.9L);
    EXPECT_EQ(a.ZentrumAbstand, 0.3L);
    EXPECT_EQ(a.SpiegelNeigung, GradZuBogen(12.5L));
    // Back to the floor mode: the mark in the pane, the tilt not looked at.
    antworten[TParam::Projektion] = "b";
    antworten[TParam::ZentrumHoeheB] = "0.5";
    antworten[TParam::SpiegelNeigung] = "kein Wert";
    ASSERT_TRUE(Umwandeln(antworten, a, ablehnung)) << ablehnung.Grund;
    EXPECT_FALSE(a.MitSpiegel);
    EXPECT_EQ(a.ZentrumAbstand, 0.0L);
    antworten[TParam::Projektion] = "s";
    antworten[TParam::SpiegelNeigung] = "0";
    // Refused, with the row: a mirror off the sill, a tilt too steep, a ceiling lower than the
    // mirror (the room's height comes first, the mirror's is judged against it).
    struct Fall { const char* was; TParam frage; const char* antwort; TParam abgelehnt; const char* anfang; };
    const Fall faelle[] = {
        {"off the sill", TParam::ZentrumAbstandS, "0,8", TParam::ZentrumAbstandS, "Der Spiegel liegt auf der Fensterbank"},
        {"beside the window", TParam::ZentrumRechtsS, "-0,2", TParam::ZentrumRechtsS, "Der Spiegel liegt auf der Fensterbank"},
        {"too steep", TParam::SpiegelNeigung, "60", TParam::SpiegelNeigung, "Die Neigung des Spiegels muss zwischen"},
        {"ceiling below the mirror", TParam::ZimmerHoehe, "2.6", TParam::ZentrumHoeheS, "Der Spiegel liegt unter der Decke"},
        {"no number", TParam::ZentrumHoeheS, "Fensterbank", TParam::ZentrumHoeheS, "keine Zahl"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAntworten falsch = antworten;
        falsch[TParam::ZentrumHoeheS] = "2,7";
        if (f.frage != TParam::ZimmerHoehe) falsch[TParam::ZentrumHoeheS] = "0,9";
        falsch[f.frage] = f.antwort;
        ASSERT_FALSE(Umwandeln(falsch, a, ablehnung));
        EXPECT_EQ(ablehnung.Frage, f.abgelehnt);
        EXPECT_EQ(ablehnung.Grund.rfind(f.anfang, 0), 0u) << ablehnung.Grund;
    }
}

TEST(NimmWert, EineEinheitJeWert) {
    // Degrees become radians and millimetres metres once, where the answer is taken.
    TAnordnung a;
    EXPECT_EQ(NimmWert(TParam::GeoBreite, 52.25L, a), "");
    // The reference has more digits than a long double holds, so the result is compared within a
    // tolerance.
    EXPECT_TRUE(Nahe(a.GeoBreite, 0.911934534167037203942628426534L, Ulp(0.91L)));   // bc -l
    EXPECT_EQ(NimmWert(TParam::GeoBreite, -90.0L, a), "");
    EXPECT_NE(NimmWert(TParam::GeoBreite, 90.5L, a), "");
    // The pole must come out as exactly this constant, and the refused 90.5 must not have replaced
    // it.
    EXPECT_EQ(a.GeoBreite, -HalbPi);
    EXPECT_EQ(NimmWert(TParam::Abweichung, -11.0L, a), "");
    EXPECT_EQ(a.Abweichung, GradZuBogen(-11.0L));
    EXPECT_EQ(NimmWert(TParam::Brennweite, 30.0L, a), "");
    EXPECT_EQ(a.Brennweite, 0.030L);
}

TEST(Umwandeln, WieDerDialogInSeinerReihenfolge) {
    // The default answers give the default arrangement; a refused answer is named with its row.
    TAntworten antworten = StandardAntworten();
    antworten[TParam::Tag] = "1";
    antworten[TParam::Monat] = "3";
    antworten[TParam::Jahr] = "2027";
    TAnordnung a;
    TAblehnung ablehnung;
    ASSERT_TRUE(Umwandeln(antworten, a, ablehnung)) << ablehnung.Grund;
    EXPECT_EQ(a.Start.Monat, 3);
    EXPECT_EQ(a.ZentrumRechts, -0.15L);
    EXPECT_EQ(a.Zeitzone, "Europe/Berlin");
    EXPECT_EQ(a.Kennung, "");   // no plan, no identity
    antworten[TParam::Kennung] = "00C0FFEE0123ABCD";
    ASSERT_TRUE(Umwandeln(antworten, a, ablehnung)) << ablehnung.Grund;
    EXPECT_EQ(a.Kennung, "00c0ffee0123abcd");
    // Floor mode takes the floor mode's answers and passes over the window mode's.
    antworten[TParam::Projektion] = "B";
    antworten[TParam::ZentrumRechtsF] = "kein Wert";
    ASSERT_TRUE(Umwandeln(antworten, a, ablehnung)) << ablehnung.Grund;
    EXPECT_FALSE(a.AufsFenster);
    EXPECT_EQ(a.ZentrumAbstand, 0.0L);
    EXPECT_EQ(a.ZentrumRechts, 0.5L);
    EXPECT_EQ(a.Uhrzeit, 10.00L);
    // The reveal and the overhang, which the dialogue asks on a key of their own, come last.
    EXPECT_EQ(a.Laibung, 0.0L);
    EXPECT_EQ(a.VordachTiefe, 0.0L);
    antworten[TParam::Laibung] = "0,35";
    antworten[TParam::VordachTiefe] = "1.2";
    antworten[TParam::VordachAbstand] = "0,4";
    ASSERT_TRUE(Umwandeln(antworten, a, ablehnung)) << ablehnung.Grund;
    EXPECT_EQ(a.Laibung, 0.35L);
    EXPECT_EQ(a.VordachTiefe, 1.2L);
    EXPECT_EQ(a.VordachAbstand, 0.4L);
    // Then the side walls and the house opposite; a horizon profile is no answer to turn: its
    // points stay as the program put them.
    EXPECT_EQ(a.SeitenwandLinks, 0.0L);
    EXPECT_EQ(a.GegenueberHoehe, 0.0L);
    antworten[TParam::SeitenwandLinks] = "1,5";
    antworten[TParam::SeitenwandRechts] = "0.8";
    antworten[TParam::GegenueberAbstand] = "18";
    antworten[TParam::GegenueberHoehe] = "12,5";
    antworten[TParam::Horizont] = "/gibt/es/nicht.txt";
    a.Horizont = std::make_shared<const THorizont>(THorizont{{-1.0L, 0.1L}, {1.0L, 0.2L}});
    ASSERT_TRUE(Umwandeln(antworten, a, ablehnung)) << ablehnung.Grund;
    EXPECT_EQ(a.SeitenwandLinks, 1.5L);
    EXPECT_EQ(a.SeitenwandRechts, 0.8L);
    EXPECT_EQ(a.GegenueberAbstand, 18.0L);
    EXPECT_EQ(a.GegenueberHoehe, 12.5L);
    ASSERT_NE(a.Horizont, nullptr);
    EXPECT_EQ(a.Horizont->size(), 2u);
    struct Fall { TParam frage; const char* antwort; bool form; const char* grund; };
    const Fall faelle[] = {
        {TParam::GeoBreite, "95", false, "Die geografische Breite muss zwischen -90 und 90 Grad liegen."},
        {TParam::FensterBreite, "3,5", false, "Das Fenster kann nicht breiter sein als seine Wand (3,08 m)."},
        {TParam::ZentrumRechtsB, "1,2", false,
         "Der Wert muss gr\xF6\xDF" "er als 0 und kleiner als die Fensterbreite 1,2 m sein."},
        {TParam::Monat, "2.", true, "keine ganze Zahl"},
        {TParam::Tag, "31", false, "Den 31.4.2027 gibt es nicht: der Monat hat 30 Tage."},
        {TParam::UhrzeitB, "10.75", false,
         "Die Uhrzeit muss zwischen 0.00 und 24.00 liegen, mit weniger als 60 Minuten (13.30 ist 13 Uhr 30)."},
        {TParam::Intervall, "1,5", true, "keine ganze Zahl"},
        {TParam::Brennweite, "abc", true, "keine Zahl"},
        {TParam::Projektion, "x", true, "weder b (Boden), f (Fenster) noch s (Spiegel)"},
        {TParam::Laibung, "-0,3", false, "Die Tiefe der Laibung muss zwischen 0 und 10 m liegen."},
        {TParam::Laibung, "30", false, "Die Tiefe der Laibung muss zwischen 0 und 10 m liegen."},
        {TParam::VordachTiefe, "1e9", false, "Die Tiefe des Vordachs muss zwischen 0 und 100 m liegen."},
        {TParam::VordachAbstand, "-1", false, "Der Abstand des Vordachs muss zwischen 0 und 100 m liegen."},
        {TParam::VordachAbstand, "0,5 m", true, "keine Zahl"},
        {TParam::SeitenwandLinks, "-0,1", false, "Die Tiefe der linken Seitenwand muss zwischen 0 und 100 m liegen."},
        {TParam::SeitenwandRechts, "101", false, "Die Tiefe der rechten Seitenwand muss zwischen 0 und 100 m liegen."},
        {TParam::GegenueberAbstand, "-3", false,
         "Der Abstand des Hauses gegen\xFC" "ber muss zwischen 0 und 1000 m liegen."},
        {TParam::GegenueberHoehe, "-12", false, "Die H\xF6he des Hauses gegen\xFC" "ber muss zwischen 0 und 1000 m liegen."},
        // The facade stands outside the wall: beyond the reveal of 0,35 m.
        {TParam::GegenueberAbstand, "0,35", false,
         "Das Haus gegen\xFC" "ber steht vor der Wand: sein Abstand von der Scheibe (0,35 m) muss gr\xF6\xDF" "er sein als "
         "die Tiefe der Laibung (0,35 m)."},
        {TParam::Zeitzone, "Europe//Berlin", true, "kein Name einer Zeitzone (etwa Europe/Berlin)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        TAntworten falsch = antworten;
        if (f.frage == TParam::Tag) falsch[TParam::Monat] = "4";
        falsch[f.frage] = f.antwort;
        ASSERT_FALSE(Umwandeln(falsch, a, ablehnung));
        // The distance passes its range; the height judges the house it makes.
        EXPECT_EQ(ablehnung.Frage, f.frage == TParam::GegenueberAbstand && f.antwort[0] != '-' ? TParam::GegenueberHoehe
                                                                                                : f.frage);
        EXPECT_EQ(ablehnung.Form, f.form);
        EXPECT_EQ(ablehnung.Grund, f.grund);
    }
}

TEST(NimmWert, DasHausGegenueberStehtDraussen) {
    // A house needs a facade beyond the pane and beyond the reveal's outer face; a height of 0 is
    // no house and needs no distance.
    TAnordnung a = Vorgabezimmer(true);
    EXPECT_EQ(NimmWert(TParam::GegenueberHoehe, 12.0L, a),
              "Das Haus gegen\xFC" "ber steht vor der Scheibe: sein Abstand von ihr muss gr\xF6\xDF" "er als 0 m sein.");
    EXPECT_EQ(a.GegenueberHoehe, 0.0L);
    EXPECT_EQ(NimmWert(TParam::GegenueberHoehe, 0.0L, a), "");
    a.GegenueberAbstand = 0.2L;
    EXPECT_EQ(NimmWert(TParam::GegenueberHoehe, 12.0L, a), "");
    EXPECT_EQ(a.GegenueberHoehe, 12.0L);
    a.Laibung = 0.2L;
    EXPECT_EQ(NimmWert(TParam::GegenueberHoehe, 12.0L, a),
              "Das Haus gegen\xFC" "ber steht vor der Wand: sein Abstand von der Scheibe (0,2 m) muss gr\xF6\xDF" "er sein "
              "als die Tiefe der Laibung (0,2 m).");
}

TEST(ImKalender, VonMinus4712Bis9999) {
    EXPECT_TRUE(ImKalender(JulDatum({1, 1, -4712}, 0.00L)));
    EXPECT_FALSE(ImKalender(JulDatum({31, 12, -4713}, 23.59L)));
    // 24.00 CET on the last day is the closing instant and still belongs to the calendar; the next
    // check lies one hour later.
    EXPECT_TRUE(ImKalender(JulDatum({31, 12, 9999}, 24.00L)));
    EXPECT_FALSE(ImKalender(JulDatum({1, 1, 10000}, 1.00L)));   // 0 h UT of 10000 January 1
}

}  // namespace
