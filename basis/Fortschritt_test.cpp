// The progress line of long runs: on a terminal after the wait, in place, ended with a line
// break; nowhere else.

#include "basis/Fortschritt.h"

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

#include "basis/TestTerminal.h"

using namespace basis;

namespace {

TEST(Fortschrittszeile, ZahlenInDreiergruppen) {
    struct Fall { const char* was; const char* einheit; std::int64_t erreicht, gesamt; const char* zeile; };
    const Fall faelle[] = {
        {"Tabelle", "Zeilen", 3400000, 10000000, "Tabelle: 3 400 000 von 10 000 000 Zeilen (34 %)"},
        {"Vorlage", "Seiten", 12, 40, "Vorlage: 12 von 40 Seiten (30 %)"},
        {"Vorschlag", "Versuchen", 0, 2009, "Vorschlag: 0 von 2 009 Versuchen (0 %)"},
        {"Vorschlag", "Versuchen", 2008, 2009, "Vorschlag: 2 008 von 2 009 Versuchen (99 %)"},   // rounded down
        {"Vorschlag", "Versuchen", 2009, 2009, "Vorschlag: 2 009 von 2 009 Versuchen (100 %)"},
        {"Tabelle", "Zeilen", 999, 1000, "Tabelle: 999 von 1 000 Zeilen (99 %)"},
        {"Tabelle", "Zeilen", 100000, 100000, "Tabelle: 100 000 von 100 000 Zeilen (100 %)"},
        {"Tabelle", "Zeilen", 12, 0, "Tabelle: 12 Zeilen"},   // the whole not known
    };
    for (const Fall& f : faelle) EXPECT_EQ(TFortschritt::Zeile(f.was, f.einheit, f.erreicht, f.gesamt), f.zeile);
}

TEST(TFortschritt, AufEinemTerminalInPlaceUndMitZeilenende) {
    TTestterminal terminal;
    ASSERT_TRUE(terminal.Offen);
    {
        TFortschritt fortschritt("Tabelle", "Zeilen", 10, true, 1, terminal.Seite(), 0.0L);
        fortschritt.Stand(3);   // the first look at the clock after the wait: shown
        EXPECT_EQ(terminal.Gelesen(), "\rTabelle: 3 von 10 Zeilen (30 %)");
        fortschritt.Stand(4);   // within a quarter of a second: not yet
        EXPECT_EQ(terminal.Gelesen(), "");
        fortschritt.Stand(10);
        fortschritt.Ende();
        EXPECT_EQ(terminal.Gelesen(), "\rTabelle: 10 von 10 Zeilen (100 %)\r\n");
        fortschritt.Stand(10);
        fortschritt.Ende();   // once ended, nothing more
    }
    EXPECT_EQ(terminal.Gelesen(), "");
    // A shorter line blanks out the rest of the longer one.
    {
        TFortschritt fortschritt("Tabelle", "Zeilen", 1000, true, 1, terminal.Seite(), 0.0L);
        fortschritt.Stand(999);
        EXPECT_EQ(terminal.Gelesen(), "\rTabelle: 999 von 1 000 Zeilen (99 %)");
        fortschritt.Gesamt(5);
        fortschritt.Stand(5);
    }
    EXPECT_EQ(terminal.Gelesen(), "\rTabelle: 5 von 5 Zeilen (100 %)     \r\n");
}

TEST(TFortschritt, NurNachDerWartezeit) {
    TTestterminal terminal;
    ASSERT_TRUE(terminal.Offen);
    {
        TFortschritt fortschritt("Vorlage", "Seiten", 40, true, 1, terminal.Seite(), 0.3L);
        fortschritt.Stand(1);
        EXPECT_EQ(terminal.Gelesen(), "");
        std::this_thread::sleep_for(std::chrono::milliseconds(350));
        fortschritt.Stand(2);
        EXPECT_EQ(terminal.Gelesen(), "\rVorlage: 2 von 40 Seiten (5 %)");
    }
    EXPECT_EQ(terminal.Gelesen(), "\rVorlage: 2 von 40 Seiten (5 %)\r\n");
    {
        // A run that ends within the wait shows nothing, not even a line break.
        TFortschritt fortschritt("Vorlage", "Seiten", 40, true, 1, terminal.Seite(), 60.0L);
        for (std::int64_t seite = 1; seite <= 40; ++seite) fortschritt.Stand(seite);
    }
    EXPECT_EQ(terminal.Gelesen(), "");
}

TEST(TFortschritt, NurAufEinemTerminal) {
    // A pipe, as a test or a log catches standard error, and a terminal the caller keeps free.
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    {
        TFortschritt fortschritt("Tabelle", "Zeilen", 10, true, 1, rohr[1], 0.0L);
        for (std::int64_t n = 1; n <= 10; ++n) fortschritt.Stand(n);
    }
    ::close(rohr[1]);
    char c;
    EXPECT_EQ(::read(rohr[0], &c, 1), 0);
    ::close(rohr[0]);
    TTestterminal terminal;
    ASSERT_TRUE(terminal.Offen);
    {
        TFortschritt fortschritt("Tabelle", "Zeilen", 10, false, 1, terminal.Seite(), 0.0L);
        for (std::int64_t n = 1; n <= 10; ++n) fortschritt.Stand(n);
    }
    EXPECT_EQ(terminal.Gelesen(), "");
}

TEST(TFortschritt, DieUhrNurAlleSchritteAufrufe) {
    // With a step of 4096 the line comes at the 4096th count, the first look at the clock.
    TTestterminal terminal;
    ASSERT_TRUE(terminal.Offen);
    TFortschritt fortschritt("Tabelle", "Zeilen", 10000, true, 4096, terminal.Seite(), 0.0L);
    for (std::int64_t n = 1; n < 4096; ++n) fortschritt.Stand(n);
    EXPECT_EQ(terminal.Gelesen(), "");
    fortschritt.Stand(4096);
    EXPECT_EQ(terminal.Gelesen(), "\rTabelle: 4 096 von 10 000 Zeilen (40 %)");
}

}  // namespace
