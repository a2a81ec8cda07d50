#pragma once
// Calendar dates, CET clock values in hh.mm notation, Julian Dates and mean sidereal time.
// Every clock time is Central European Time, UT + 1 h, all year: there is no daylight-saving
// time and no difference between UT and dynamical time anywhere. Extended precision throughout.

#include <cstdint>

namespace astro {

// A calendar date: Gregorian from 1582 October 15 on, Julian before; years counted without a gap
// (the year before 1 is 0). No range is enforced: out-of-range days and months run through the
// formulas (day 0 is the previous month's last day, month 13 January of the next year).
struct TDatum {
    std::int32_t Tag = 0;
    std::int32_t Monat = 0;
    std::int32_t Jahr = 0;
};

// hh.mm clock value to decimal hours: trunc(x) + frac(x) / 0.6, so 13.30 -> 13.5 and the sign
// applies to both parts (-1.30 -> -1.5). Minutes of 60 or more are taken as they are (1.75 -> 2.25).
long double HhMmZuStunden(long double x);

// Decimal hours to an hh.mm clock value: 2.5 -> 2.30, -0.25 -> -0.15.
long double StundenZuHhMm(long double h);

// Julian Date of a civil instant given in Central European Time.
//   datum    calendar date
//   uhrzeit  CET clock value in hh.mm notation
//   result   Julian Date on the UT scale, in days (CET is turned into UT by subtracting 1/24 d)
// Valid from the year -4712 on (Julian Date 0 is -4712 January 1, 12 h UT). A date inside the
// calendar reform's gap (1582 October 5 to 14) is counted by the Julian rule.
long double JulDatum(TDatum datum, long double uhrzeit);

// The CET calendar date and CET clock value (hh.mm) of the instant jd (UT).
// An instant in the first hour after midnight CET gives the next day with a clock value between
// 0.00 and 1.00; exactly 24.00 stays on the earlier date.
void KalDatum(TDatum& datum, long double& uhrzeit, long double jd);

// Julian centuries since J2000.0: (jd - 2451545) / 36525.
long double JulJahrhunderte(long double jd);

// Local mean sidereal time in radians, in [0, 2*pi).
//   datum    CET calendar date
//   uhrzeit  CET clock value in hh.mm notation
//   laenge   geographic longitude in radians, east positive
long double Sternzeit(TDatum datum, long double uhrzeit, long double laenge);

}  // namespace astro
