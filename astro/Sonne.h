#pragma once
// The Sun's geocentric ecliptic coordinates by the SUN200 series of Montenbruck and Pfleger: the
// Earth's Keplerian motion as a series in multiples of its mean anomaly, perturbations by Venus,
// Mars, Jupiter and Saturn, the Earth's offset from the Earth-Moon barycentre and four long-period
// terms. Referred to the mean ecliptic and equinox of date.

namespace astro {

// The Sun's position for one instant.
//   T  Julian centuries since J2000.0 on the UT scale (no Delta T is added)
//   L  ecliptic longitude in radians, in (-2*pi, 2*pi): the reduction to one revolution keeps
//      the sign, so instants before J2000.0 can give a negative L (same direction as L + 2*pi)
//   B  ecliptic latitude in radians
//   R  Earth-Sun distance in astronomical units
void SUN200(long double T, long double& L, long double& B, long double& R);

}  // namespace astro
