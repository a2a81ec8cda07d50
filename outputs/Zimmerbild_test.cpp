// What the room picture's message line says when no day of a series gets its dot.

#include "Zimmerbild.h"

#include <gtest/gtest.h>

#include "Testhilfen.h"

using namespace planer;

namespace {

TEST(KeinTagText, SagtWarumKeinTagSeinenPunktHat) {
    struct Fall { const char* was; bool fenster; long double uhrzeit, laibung; const char* text; };
    const Fall faelle[] = {
        {"the default window: days with dots", true, 13.30L, 0.0L, ""},
        {"the default floor: days with dots", false, 10.00L, 0.0L, ""},
        {"midnight: no Sun in the room", true, 0.00L, 0.0L,
         "An keinem Messtag dieser Reihe scheint die Sonne ins Zimmer: bitte die Ausrichtung des Zimmers und die "
         "Uhrzeit pr\xFC" "fen."},
        // A reveal 3 m deep before a window 1.2 m wide lets no Sun onto the pane all year.
        {"a deep reveal in floor mode", false, 10.00L, 3.0L,
         "An keinem Messtag dieser Reihe erreicht die Sonne die Marke: Laibung oder Vordach beschatten sie."},
        {"a deep reveal in window mode", true, 13.30L, 3.0L,
         "An keinem Messtag dieser Reihe erreicht die Sonne die Scheibe: Laibung oder Vordach beschatten sie."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TAnordnung a = Vorgabezimmer(f.fenster, {22, 12, 2026});
        a.Uhrzeit = f.uhrzeit;
        a.Laibung = f.laibung;
        EXPECT_EQ(KeinTagText(SzeneAufbauen(a)), f.text);
    }
}

}  // namespace
