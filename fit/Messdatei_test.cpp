// The observation file with marks on the walls, in the table's own columns, and the separator.

#include "fit/Messdatei.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis/Nahe.h"
#include "room/Format.h"

using namespace basis;
using namespace raum;
using namespace einmessen;

namespace {

struct TSoll {
    std::int32_t zeile;
    TFlaeche flaeche;
    // Given in metres in the order of Wert1 and Wert2, which depends on the surface: depth then
    // right on the floor, depth then height on a side wall, right then height on the back wall.
    // The file texts are in centimetres, so 290,4 is expected as 2.904.
    long double wert1, wert2;   // m
};

// Reads whole texts and compares the rows that come out, so skipping, line numbers, the choice of
// columns and the conversion to metres are checked together. The floor cases run through a table;
// the window case follows on its own because its columns and its surface differ.
TEST(BeobachtungenAusText, MarkenAnDenWaenden) {
    // The table's header in floor mode, as the table tool writes it.
    const std::string tabelle =
        "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Abstand_cm;Rechts_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar;Flaeche;"
        "Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm;Schatten\n";
    struct Fall {
        const char* was;
        std::string text;
        std::vector<TSoll> soll;
    };
    // The side wall row 222,0;250,5;40,2 must give 2.505 and 0.402: depth and height are taken,
    // and 222,0, the length across the wall, is dropped. In the second case the floor has only the
    // light's columns, whose order in the file is the reverse of the values: 229,0;291,0 becomes
    // 2.91, then 2.29. That case also covers blanks around a surface name and an empty one, which
    // counts as the floor.
    const Fall faelle[] = {
        {"a copy of the table: floor marks in Abstand_cm and Rechts_cm, wall marks in the light's columns",
         tabelle +
             // On the floor: the measured values over the computed ones; the light's columns keep the
             // computed values and count not.
             "1;01.11.2026;09:00;-48,1;12,3;ja;290,4;230,1;1,0;2,0;ja;ja;Boden;229,0;291,0;0,0;-\n"
             // On the right wall: the floor's columns hold the crossing beyond the wall.
             "2;08.11.2026;09:00;-47,5;11,9;ja;300,0;260,0;1,0;2,0;ja;ja;Wand_rechts;222,0;250,5;40,2;-\n"
             // A cloudy day on the wall: its light emptied.
             "3;15.11.2026;09:00;-47,0;11,5;ja;310,0;270,0;1,0;2,0;ja;ja;Wand_rechts;;;;-\n"
             // A day without a surface in the table, marked on the floor.
             "4;22.11.2026;09:00;-46,0;11,0;ja;320,5;240,0;1,0;2,0;ja;nein;-;;;;Vordach\n"
             "5;29.11.2026;09:00;-45,0;10,5;ja;330,0;250,0;1,0;2,0;ja;ja;Rueckwand;100,0;700,0;12,5;-\n",
         {{2, TFlaeche::Boden, 2.904L, 2.301L},
          {3, TFlaeche::WandRechts, 2.505L, 0.402L},
          {5, TFlaeche::Boden, 3.205L, 2.40L},
          {6, TFlaeche::Rueckwand, 1.0L, 0.125L}}},
        {"the light's columns alone, floor rows with Boden",
         "Datum;Flaeche;Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm\n"
         "1.11.2026;Boden;229,0;291,0;0\n2.11.2026;Wand_links;-86;150,5;33,3\n3.11.2026; Wand_rechts ;222;250;40\n"
         "4.11.2026;;12;34;0\n",
         {{2, TFlaeche::Boden, 2.91L, 2.29L},
          {3, TFlaeche::WandLinks, 1.505L, 0.333L},
          {4, TFlaeche::WandRechts, 2.5L, 0.4L},
          {5, TFlaeche::Boden, 0.34L, 0.12L}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<TBeobachtung> b;
        std::string meldung;
        ASSERT_TRUE(BeobachtungenAusText(f.text, "m.csv", TModus::Boden, b, meldung)) << meldung;
        // Must stop the test on a mismatch, because the loop below uses the index of b for the
        // expected rows too.
        ASSERT_EQ(b.size(), f.soll.size());
        for (std::size_t i = 0; i < b.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(b[i].Zeile, f.soll[i].zeile);
            // Compares the stored field itself, so in floor mode a row with "-" or an empty
            // surface has to come out as Boden and not as Keine.
            EXPECT_EQ(b[i].Flaeche, f.soll[i].flaeche);
            // Compared with a small tolerance because values such as 2.505 have no exact binary
            // form, and the value converted from centimetres may differ from the literal in its
            // last bits.
            EXPECT_TRUE(Nahe(b[i].Wert1, f.soll[i].wert1, 1e-15L));
            EXPECT_TRUE(Nahe(b[i].Wert2, f.soll[i].wert2, 1e-15L));
        }
    }
    // In window mode the surface is the pane whatever the column says: its marks are read from
    // Rechts_cm and Hoch_cm alone.
    std::vector<TBeobachtung> b;
    std::string meldung;
    // This header has Flaeche with just one of the light's columns, which floor mode refuses;
    // window mode must accept it.
    ASSERT_TRUE(BeobachtungenAusText("Datum;Rechts_cm;Hoch_cm;Flaeche;Licht_hoch_cm\n1.12.2026;30,5;9,4;Wand_rechts;22,4\n",
                                     "m.csv", TModus::Fenster, b, meldung))
        << meldung;
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(FlaecheDer(b[0], TModus::Fenster), TFlaeche::Scheibe);
    // 9,4 cm from Hoch_cm; a result of 0.224 would mean that Licht_hoch_cm had been read instead.
    EXPECT_TRUE(Nahe(b[0].Wert2, 0.094L, 1e-15L));
}

// Gives each surface of the mirror mode one row whose two sets of columns disagree, so that a
// value from the wrong set shows up. The refusals at the end check the complete message, with the
// mode's own list of surfaces and columns.
TEST(BeobachtungenAusText, MarkenDesSpiegels) {
    // A copy of a mirror's table: its ceiling marks in Abstand_cm and Rechts_cm (surface Decke, or
    // none where the table has none), every other surface's in the light's columns; the pane,
    // through which the mirror's light leaves, is none.
    const std::string text =
        "Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Abstand_cm;Rechts_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar;Flaeche;"
        "Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm;Schatten\n"
        "1;01.03.2027;12:30;-3,1;30,3;ja;480,4;80,1;1,0;2,0;ja;ja;Decke;81,0;481,0;287,0;-\n"
        "2;08.12.2026;12:30;-2,5;14,9;ja;1100,0;95,0;1,0;2,0;ja;ja;Rueckwand;92,5;700,0;150,2;-\n"
        "3;15.12.2026;12:30;-2,0;14,5;ja;1100,0;-100,0;1,0;2,0;ja;ja;Wand_links;-86,0;650,5;270,2;-\n"
        "4;22.12.2026;12:30;-2,0;14,5;ja;-30,0;40,0;1,0;2,0;ja;ja;Fensterwand;40,5;0,0;250,0;-\n"
        "5;29.12.2026;12:30;-2,0;14,5;ja;300,0;40,0;1,0;2,0;ja;ja;Boden;41,0;120,5;0,0;-\n"
        "6;05.01.2027;12:30;-2,0;14,5;ja;350,5;45,5;1,0;2,0;ja;nein;-;;;;Vordach\n";
    std::vector<TBeobachtung> b;
    std::string meldung;
    ASSERT_TRUE(BeobachtungenAusText(text, "m.csv", TModus::Spiegel, b, meldung)) << meldung;
    // The ceiling row must yield 480,4 and 80,1, not the 481,0 and 81,0 of the light's columns.
    // For the floor it is the other way round here: 120,5 and 41,0 count, and the 300,0 in
    // Abstand_cm does not. The window wall is measured like the back wall, by right and height:
    // 40,5 and 250,0.
    const TSoll soll[] = {{2, TFlaeche::Decke, 4.804L, 0.801L},     {3, TFlaeche::Rueckwand, 0.925L, 1.502L},
                          {4, TFlaeche::WandLinks, 6.505L, 2.702L}, {5, TFlaeche::Fensterwand, 0.405L, 2.5L},
                          {6, TFlaeche::Boden, 1.205L, 0.41L},      {7, TFlaeche::Decke, 3.505L, 0.455L}};
    ASSERT_EQ(b.size(), std::size(soll));
    for (std::size_t i = 0; i < b.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b[i].Zeile, soll[i].zeile);
        // Asks FlaecheDer and not the field, so the last row, whose surface is "-", passes whether
        // it is stored as Decke or as Keine.
        EXPECT_EQ(FlaecheDer(b[i], TModus::Spiegel), soll[i].flaeche);
        EXPECT_TRUE(Nahe(b[i].Wert1, soll[i].wert1, 1e-15L));
        EXPECT_TRUE(Nahe(b[i].Wert2, soll[i].wert2, 1e-15L));
    }
    // The pane is refused, and a header without the ceiling's columns names the mirror's.
    EXPECT_FALSE(BeobachtungenAusText("Datum;Flaeche;Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm\n1.11.2026;Scheibe;1;0;3\n",
                                      "m.csv", TModus::Spiegel, b, meldung));
    // The literal is split after \xE4 because a hex escape takes in every hex digit that follows,
    // and the c of "che" is one. Before letters such as r or n no split is needed.
    EXPECT_EQ(meldung, "Die Messdatei \"m.csv\", Zeile 2: die Fl\xE4" "che \"Scheibe\" gibt es f\xFCr eine Messung nicht: in "
                       "der Spalte Flaeche stehen im Spiegelmodus Decke, Wand_links, Wand_rechts, Rueckwand, Fensterwand oder "
                       "Boden, wie in der Tabelle.");
    // The header alone is enough for the refusal, as no row follows it. Rechts_cm is present, so
    // Abstand_cm is the column reported, and Hoch_cm brings the added hint about the window mode.
    EXPECT_FALSE(BeobachtungenAusText("Datum;Rechts_cm;Hoch_cm\n", "m.csv", TModus::Spiegel, b, meldung));
    EXPECT_EQ(meldung, "Die Messdatei \"m.csv\", Zeile 1: die Spalte Abstand_cm fehlt in der Kopfzeile \"Datum;Rechts_cm;"
                       "Hoch_cm\"; gebraucht werden im Spiegelmodus Datum, Abstand_cm und Rechts_cm (wahlweise Uhrzeit; f\xFCr "
                       "Punkte an den W\xE4nden und auf dem Boden Flaeche, Licht_rechts_cm, Licht_tief_cm und Licht_hoch_cm). "
                       "Die Spalte Hoch_cm geh\xF6rt zum Fenstermodus (--projektion f).");
}

// Each case is refused for its header or for one row, and the message must name the right line.
// The closing checks mark the limits of the separator message: it must not appear merely because a
// semicolon is missing or a comma is present.
TEST(BeobachtungenAusText, FalscheWandspaltenUndTrennzeichen) {
    struct Fall {
        const char* was;
        bool fenster;
        // The expected message starts after the file name and may break off early, since it is
        // compared as a prefix.
        std::string text, meldung;
    };
    const Fall faelle[] = {
        {"the surface without all the light's columns", false, "Datum;Flaeche;Licht_tief_cm;Licht_rechts_cm\n",
         ", Zeile 1: die Spalte Licht_hoch_cm fehlt in der Kopfzeile \"Datum;Flaeche;Licht_tief_cm;Licht_rechts...\": zur "
         "Spalte Flaeche geh\xF6ren Licht_rechts_cm, Licht_tief_cm und Licht_hoch_cm, wie in der Tabelle."},
        {"neither the floor's columns nor the surface", false, "Datum;Licht_tief_cm;Licht_rechts_cm\n",
         ", Zeile 1: die Spalte Abstand_cm fehlt in der Kopfzeile \"Datum;Licht_tief_cm;Licht_rechts_cm\"; gebraucht werden "
         "im Bodenmodus Datum, Abstand_cm und Rechts_cm (wahlweise Uhrzeit; f\xFCr Punkte an den W\xE4nden Flaeche, "
         "Licht_rechts_cm, Licht_tief_cm und Licht_hoch_cm)."},
        {"one of the floor's columns beside the surface", false,
         "Datum;Abstand_cm;Flaeche;Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm\n",
         ", Zeile 1: die Spalte Rechts_cm fehlt in der Kopfzeile"},
        {"a surface the table does not know", false, "Datum;Flaeche;Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm\n1.11.2026;Decke;1;2;3\n",
         ", Zeile 2: die Fl\xE4" "che \"Decke\" gibt es f\xFCr eine Messung nicht: in der Spalte Flaeche stehen Boden, Wand_links, "
         "Wand_rechts oder Rueckwand, wie in der Tabelle."},
        {"the pane in floor mode", false, "Datum;Flaeche;Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm\n1.11.2026;Scheibe;1;0;3\n",
         ", Zeile 2: die Fl\xE4" "che \"Scheibe\" gibt es f\xFCr eine Messung nicht"},
        {"a header separated by commas", true, "Datum,Rechts_cm,Hoch_cm\n1.12.2026,34,9\n",
         ", Zeile 1: die Kopfzeile hat kein Semikolon, aber Kommas: das Trennzeichen der Spalten ist das Semikolon (;), wie "
         "in der Tabelle; das Komma ist das Dezimalzeichen."},
        {"a header separated by tabs", false, "Datum\tAbstand_cm\tRechts_cm\n",
         ", Zeile 1: die Kopfzeile hat kein Semikolon, aber Tabulatoren: das Trennzeichen der Spalten ist das Semikolon (;), "
         "wie in der Tabelle."},
        {"a row separated by tabs", true, "Datum;Rechts_cm;Hoch_cm\n1.12.2026;34;9\n15.12.2026\t31\t7,6\n",
         ", Zeile 3: die Zeile hat kein Semikolon, aber Tabulatoren: das Trennzeichen der Spalten ist das Semikolon (;), wie "
         "in der Tabelle."},
        {"a row separated by commas", true, "Datum;Rechts_cm;Hoch_cm\n15.12.2026,31,7\n",
         ", Zeile 2: die Zeile hat kein Semikolon, aber Kommas: das Trennzeichen der Spalten ist das Semikolon (;), wie in der "
         "Tabelle; das Komma ist das Dezimalzeichen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Starts with one element so that a refused read that empties the vector or adds the rows
        // read so far changes the size checked below.
        std::vector<TBeobachtung> b = {TBeobachtung{}};
        std::string meldung;
        EXPECT_FALSE(BeobachtungenAusText(f.text, "m.csv", ModusDer(f.fenster), b, meldung));
        // Searching backwards from position 0 can match at the very start only, which makes this a
        // test for the prefix; otherwise the result is npos.
        EXPECT_EQ(meldung.rfind("Die Messdatei \"m.csv\"" + f.meldung, 0), 0u) << meldung;
        EXPECT_EQ(b.size(), 1u);   // unchanged
    }
    // A single column of a header is no separator's fault, nor a comma inside a field.
    std::vector<TBeobachtung> b;
    std::string meldung;
    // Still refused, for want of the other columns, but with neither tabs nor commas in the line
    // the message must not blame the separator.
    EXPECT_FALSE(BeobachtungenAusText("Datum\n", "m.csv", TModus::Fenster, b, meldung));
    EXPECT_EQ(meldung.find("Trennzeichen"), std::string::npos) << meldung;
    // The row has semicolons, so its decimal commas and the one in the note are no sign of a wrong
    // separator. Notiz is a column the reader does not know and has to pass over.
    EXPECT_TRUE(BeobachtungenAusText("Datum;Rechts_cm;Hoch_cm;Notiz\n1.12.2026;34,2;9,9;sonnig, windig\n", "m.csv", TModus::Fenster, b,
                                     meldung))
        << meldung;
    EXPECT_EQ(b.size(), 1u);
}

}  // namespace
