#include "astro/Kalender.h"

#include <cmath>

#include "geometry/Vektor.h"

namespace astro {

using namespace basis;
using namespace geometrie;


namespace {
// Julian Date of 1984 January 1, 0 h UT, and Greenwich mean sidereal time then, in hours.
constexpr long double JD1984 = 2445700.5L;
constexpr long double Sternzeit1984 = 6.656306L;
// Sidereal hours per day of Julian Date, and sidereal hours per UT hour.
constexpr long double SternstundenJeTag = 0.0657098242L;
constexpr long double SternstundenJeStunde = 1.0027379093L;
// Last Julian Date number (at noon) that the Julian calendar counts.
constexpr std::int64_t LetzterJulianischerTag = 2299160;
// Below this magnitude of JD + 0.5 the calendar's quotients are taken in integers (see KalDatum);
// beyond it, where no year fits 32 bits anyway, in extended precision as the formulas stand.
constexpr long double GrenzeGanzzahlig = 0x1p40L;
// 1582 October 15 as year * 10000 + month * 100 + day: the first Gregorian day.
constexpr long double ErsterGregorianischerTag = 15821015.0L;
}  // namespace

long double HhMmZuStunden(long double x) {
    return Abschneiden(x) + (x - Abschneiden(x)) / 0.6L;
}

long double StundenZuHhMm(long double h) {
    const long double s = (h < 0.0L) ? -1.0L : 1.0L;
    const long double a = std::fabs(h);
    return s * (Abschneiden(a) + (a - Abschneiden(a)) * 0.6L);
}

long double JulDatum(TDatum datum, long double uhrzeit) {
    const long double g = datum.Tag + HhMmZuStunden(uhrzeit) / 24.0L;
    const long double test = datum.Jahr * 10000.0L + datum.Monat * 100.0L + g;
    long double y = datum.Jahr + 4712.0L;
    long double m = datum.Monat + 1.0L;
    if (m <= 3.0L) {   // January and February count as months 13 and 14 of the year before
        y = y - 1.0L;
        m = m + 12.0L;
    }
    long double b = -63.5L;
    if (test >= ErsterGregorianischerTag) {
        const std::int64_t t = Ganzzahl(Abschneiden((y + 88.0L) / 100.0L));
        b = Abschneiden(t / 4.0L) + (b + 38.0L) - t;
    }
    // Rounded down, not truncated: for January and February of the year -4712, y is -1, and the
    // day count must go to the day before, not towards zero. From then on both are the same.
    const std::int64_t tage = Ganzzahl(Abrunden(365.25L * y)) + Ganzzahl(Abschneiden(30.6001L * m));
    // Julian Dates begin at noon UT; CET is one hour ahead of UT.
    return tage + g + b - 1.0L / 24.0L;
}

void KalDatum(TDatum& datum, long double& uhrzeit, long double jd) {
    const long double b = jd + 0.5L;
    // The day number rounded down, so that the first hour of the year -4712 in CET (b just below
    // 0) belongs to the day before; for every later instant this is the truncation.
    const std::int64_t z = Ganzzahl(Abrunden(b));
    const long double f = b - z;
    std::int64_t a = z, n, d, e, g;
    if (std::fabs(b) < GrenzeGanzzahlig) {
        // Each truncated quotient of the formulas below as one of integers, which the compiler
        // turns into a multiplication. The values are the same: where the exact quotient is an
        // integer the extended one is exact too (or, for 122.1 and 30.6001, which binary cannot
        // hold, it never is an integer here), and elsewhere it lies at least 1/306001 from the
        // next integer, far beyond the rounding of the extended quotient.
        if (z > LetzterJulianischerTag) {
            const std::int64_t alpha = (4 * z - 7468865) / 146097;   // (z - 1867216.25) / 36524.25
            a = z + 1 + alpha - alpha / 4;
        }
        a = a + 1524;
        n = (20 * a - 2442) / 7305;        // (a - 122.1) / 365.25
        d = 1461 * n / 4;                  // 365.25 * n
        e = 10000 * (a - d) / 306001;      // (a - d) / 30.6001
        g = 306001 * e / 10000;            // 30.6001 * e
    } else {
        if (z > LetzterJulianischerTag) {
            const std::int64_t alpha = Ganzzahl(Abschneiden((z - 1867216.25L) / 36524.25L));
            a = z + 1 + alpha - Ganzzahl(Abschneiden(alpha / 4.0L));
        }
        a = a + 1524;
        n = Ganzzahl(Abschneiden((a - 122.1L) / 365.25L));
        d = Ganzzahl(Abschneiden(365.25L * n));
        e = Ganzzahl(Abschneiden((a - d) / 30.6001L));
        g = Ganzzahl(Abschneiden(30.6001L * e));
    }
    const long double t = ((a - d) - g) + f;
    datum.Tag = static_cast<std::int32_t>(Ganzzahl(Abschneiden(t)));
    datum.Monat = static_cast<std::int32_t>(e - 1);
    datum.Jahr = static_cast<std::int32_t>(n - 4716);
    if (e > 13) {
        datum.Monat = static_cast<std::int32_t>(e - 13);
        datum.Jahr = static_cast<std::int32_t>(n - 4715);
    }
    uhrzeit = StundenZuHhMm((t - Abschneiden(t)) * 24.0L) + 1.0L;
    if (uhrzeit > 24.0L) {
        // After midnight CET the UT date is still the day before: take the date an hour later.
        KalDatum(datum, uhrzeit, jd + 1.0L / 24.0L);
        uhrzeit = uhrzeit - 1.0L;
    }
}

long double JulJahrhunderte(long double jd) { return (jd - 2451545.0L) / 36525.0L; }

long double Sternzeit(TDatum datum, long double uhrzeit, long double laenge) {
    const long double jd0 = JulDatum(datum, 1.00L);   // 0 h UT of the CET date
    long double s = (jd0 - JD1984) * SternstundenJeTag + Sternzeit1984 + laenge * 12.0L / Pi;
    s = s + (HhMmZuStunden(uhrzeit) - 1.0L) * SternstundenJeStunde;
    s = 24.0L * frac(s / 24.0L);
    if (s < 0.0L) s = s + 24.0L;
    return s / 12.0L * Pi;
}

}  // namespace astro
