#pragma once
// Helpers of the planner's tests.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "Parameter.h"
#include "Vektor.h"

namespace planer {

using namespace basis;

// The planner's default arrangement, set value by value from the numbers the defaults describe
// (not from the answer texts), as the dialogue would leave it.
inline void StandardAnordnung(bool aufsFenster, TDatum start = {22, 12, 2026}) {
    Voreinstellung();
    GeoBreite = GradZuBogen(52.25L);
    SinGeoBreite = std::sin(GeoBreite);
    CosGeoBreite = std::cos(GeoBreite);
    GeoLaenge = GradZuBogen(9.75L);
    ZimmerBreite = 3.08L;
    ZimmerHoehe = 2.87L;
    ZimmerTiefe = 7.0L;
    Abweichung = GradZuBogen(-11.0L);
    FensterBreite = 1.2L;
    FensterHoehe = 2.08L;
    FensterLinks = 0.86L;
    FensterUnten = 0.13L;
    AufsFenster = aufsFenster;
    ZentrumAbstand = aufsFenster ? 0.785L : 0.0L;
    ZentrumRechts = aufsFenster ? -0.15L : 0.5L;
    ZentrumHoehe = aufsFenster ? 0.0L : 0.5L;
    Start = start;
    Uhrzeit = aufsFenster ? 13.30L : 10.00L;
    Intervall = 5;
    Brennweite = 30.0L;
}

}  // namespace planer
