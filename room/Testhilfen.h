#pragma once
// Helpers of the tests of the room's computing core and what stands on it.

#include <cmath>

#include "basis/Numerik.h"
#include "room/Anordnung.h"

namespace raum {

using basis::GradZuBogen;

// The planner's default arrangement, set value by value from the numbers the defaults describe
// (not from the answer texts or the parameter table), as the dialogue would leave it.
inline TAnordnung Vorgabezimmer(bool aufsFenster, TDatum start = {22, 12, 2026}) {
    TAnordnung a;
    a.GeoBreite = GradZuBogen(52.25L);
    a.GeoLaenge = GradZuBogen(9.75L);
    a.ZimmerBreite = 3.08L;
    a.ZimmerHoehe = 2.87L;
    a.ZimmerTiefe = 7.0L;
    a.Abweichung = GradZuBogen(-11.0L);
    a.FensterBreite = 1.2L;
    a.FensterHoehe = 2.08L;
    a.FensterLinks = 0.86L;
    a.FensterUnten = 0.13L;
    a.AufsFenster = aufsFenster;
    a.ZentrumAbstand = aufsFenster ? 0.785L : 0.0L;
    a.ZentrumRechts = aufsFenster ? -0.15L : 0.5L;
    a.ZentrumHoehe = aufsFenster ? 0.0L : 0.5L;
    a.Start = start;
    a.Uhrzeit = aufsFenster ? 13.30L : 10.00L;
    a.Intervall = 5;
    a.MitStrahlen = true;
    a.MitSonne = false;
    a.Brennweite = 30.0L * 0.001L;
    return a;
}

// The default room with a mirror on the sill: 0.15 m into the room, 0.6 m right of the window's
// left edge, at the height of the window's lower edge, level, measured at 12:30.
inline TAnordnung Spiegelzimmer(TDatum start = {1, 1, 2027}) {
    TAnordnung a = Vorgabezimmer(false, start);
    a.MitSpiegel = true;
    a.ZentrumAbstand = 0.15L;
    a.ZentrumRechts = 0.6L;
    a.ZentrumHoehe = a.FensterUnten;
    a.Uhrzeit = 12.30L;
    return a;
}

}  // namespace raum
