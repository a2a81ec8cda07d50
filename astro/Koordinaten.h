#pragma once
// From ecliptic to equatorial to horizontal coordinates: the mean obliquity, a plane rotation and
// the hour-angle transform. Purely geometric and geocentric: no nutation, parallax or refraction.
// Angles in radians.

namespace astro {

// Mean obliquity of the ecliptic of date (IAU 1976) with its sine and cosine.
//   T  Julian centuries since J2000.0
void EkliptikSchiefe(long double T, long double& eps, long double& sinEps, long double& cosEps);

// Rotates the component pair (p, q) by the angle with sine sinW and cosine cosW:
// p' = cosW*p - sinW*q, q' = sinW*p + cosW*q. With the obliquity applied to (y, z) this turns
// ecliptic into equatorial coordinates.
void Drehe(long double& p, long double& q, long double sinW, long double cosW);

// A place in the horizontal frame with the unit vector it is taken from.
struct THorizontOrt {
    long double Azimut = 0.0L;   // from south, positive towards west, (-pi, pi]
    long double Hoehe = 0.0L;    // altitude above the horizon, [-pi/2, pi/2]
    // The unit vector towards the place (length 1 up to rounding), as the transformation forms it
    // before any angle is taken: cos h * cos A towards south, cos h * sin A towards west, sin h
    // towards the zenith.
    long double Sued = 0.0L;
    long double West = 0.0L;
    long double Zenit = 0.0L;
};

// Hour angle and declination, each given by its sine and cosine, to the horizontal place.
//   sinTau, cosTau      the hour angle tau (local sidereal time minus right ascension)
//   sinDelta, cosDelta  the declination
//   sinPhi, cosPhi      the geographic latitude
// Sued = -k, West = g, Zenit = sin h = sin(delta) * sin(phi) + cos(delta) * cos(phi) * cos(tau),
// with g and k as AequatorZuHorizont names them; the altitude is ArcSin(sin h), the azimuth is
// formed as AequatorZuHorizont describes, with cos h = sqrt(1 - sin h * sin h) (0 where rounding
// puts |sin h| at or beyond 1).
THorizontOrt HorizontOrt(long double sinTau, long double cosTau, long double sinDelta, long double cosDelta,
                         long double sinPhi, long double cosPhi);

// Right ascension and declination to azimuth and altitude, in place.
//   alpha   right ascension in; azimuth out, from south, positive towards west, in (-pi, pi]
//   delta   declination in; altitude out, in [-pi/2, pi/2]
//   sinPhi, cosPhi  sine and cosine of the geographic latitude
//   lst     local sidereal time
// The azimuth is the half-angle form 2*arctan(g / (cos h - k)) with g = sin(tau) * cos(delta)
// and k = sin(delta) * cos(phi) - cos(delta) * sin(phi) * cos(tau). Within about 1e-6 rad of due
// north that quotient loses its digits (exactly north it is 0/0); there the azimuth is
// ArcTan2(g, -k), +-pi due north. At the zenith and nadir the azimuth has no meaning and comes
// out as some finite angle. The sines and cosines of tau and delta come from SinusKosinusRasch,
// the rest from HorizontOrt.
void AequatorZuHorizont(long double& alpha, long double& delta, long double sinPhi, long double cosPhi,
                        long double lst);

}  // namespace astro
