#pragma once
// The Sun's place in the sky of a site for one instant: the whole chain from a Julian Date through
// the calendar, the sidereal time, the SUN200 series and the two coordinate turns to azimuth and
// altitude. Geocentric and purely geometric (no refraction, parallax, nutation or aberration);
// angles in radians.

#include "astro/Kalender.h"
#include "astro/Koordinaten.h"

namespace astro {

// Everything the chain finds on its way, for one instant; the horizontal place it ends with
// (azimuth, altitude and the unit vector towards the Sun) is the THorizontOrt part.
struct TSonnenstand : THorizontOrt {
    TDatum Datum;                     // CET calendar date of the instant
    long double Uhrzeit = 0.0L;       // CET clock value, hh.mm notation
    long double Sternzeit = 0.0L;     // local mean sidereal time, [0, 2*pi)
    long double L = 0.0L;             // ecliptic longitude of date, (-2*pi, 2*pi) as SUN200 gives it
    long double B = 0.0L;             // ecliptic latitude
    long double R = 0.0L;             // Earth-Sun distance in astronomical units
    long double Rektaszension = 0.0L; // [0, 2*pi]
    long double Deklination = 0.0L;   // [-pi/2, pi/2]
};

// The Sun's place at instant jd for a site.
//   jd                Julian Date on the UT scale (no Delta T anywhere)
//   laenge            geographic longitude, east positive
//   sinBreite, cosBreite  sine and cosine of the geographic latitude
//   sinEps, cosEps    sine and cosine of the obliquity the ecliptic is turned by (the planner fixes
//                     it once for a whole series of days)
// In this order: KalDatum(jd) gives the CET date and clock value; Sternzeit of these; SUN200 of the
// Julian centuries of jd gives L, B, R; the ecliptic vector (R, L, B) is turned by the obliquity
// about its x axis (Drehe of y and z); its polar form gives right ascension and declination;
// HorizontOrt of the hour angle and the declination gives azimuth and altitude, as
// AequatorZuHorizont does. The sines and cosines of L, B and the hour angle come from
// SinusKosinusRasch; those of the declination are the ratios of the equatorial vector's
// components to its length.
TSonnenstand Sonnenstand(long double jd, long double laenge, long double sinBreite, long double cosBreite,
                         long double sinEps, long double cosEps);

}  // namespace astro
