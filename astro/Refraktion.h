#pragma once
// Atmospheric refraction: how far the air raises the Sun above its geometric place.

namespace astro {

// The refraction for a body at a true (geometric) altitude.
//   wahreHoehe  true altitude (radians)
//   druck       air pressure at the site (hPa)
//   temperatur  air temperature at the site (degrees Celsius), above -273
//   result      the raise (radians): the body is seen at wahreHoehe + result
// Bennett's formula for the refraction at the apparent altitude a (degrees),
//   R = cot(a + 7.31 / (a + 4.4)) arc minutes, times (druck / 1010) * (283 / (273 + temperatur)),
// valid from the horizon to the zenith (within 0.07' of the standard tables), solved for the
// apparent altitude by iterating a = h + R(a) from a = h. For a true altitude below -1 degree
// (where the Sun stays below the horizon whatever the air does) and above 89.9 degrees the
// result is 0.
long double Refraktion(long double wahreHoehe, long double druck, long double temperatur);

}  // namespace astro
