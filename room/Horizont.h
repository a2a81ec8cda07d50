#pragma once
// The horizon profile: the skyline far beyond the window (a hill, trees, the roofs of a town) as
// heights over the azimuth, read from the text of a file, and its height at the Sun's azimuth.
// The computation reads no file: LiesHorizont takes the text; LiesHorizontdatei reads the file for
// the programs that are given one (the table tool and the planner alike), as LiesPlan reads a plan.

#include <cstddef>
#include <string>

#include "room/Anordnung.h"

namespace raum {

// The most bytes a horizon file may have: a profile with a point every tenth of a degree all round
// has some 40 000.
inline constexpr std::size_t HoechstensHorizontbytes = 1 << 20;

// The limits of a point's height, in degrees: from a little below the horizontal (a view down a
// valley) to the zenith.
inline constexpr long double TiefsteHorizonthoehe = -10.0L;
inline constexpr long double HoechsteHorizonthoehe = 90.0L;

// Reads a horizon profile from the text of a file:
//   text    the file's bytes: lines "Azimut;Hoehe" in degrees, the azimuth from south positive
//           towards west in -180 ... 180 (as the table's Azimut column), the height in
//           TiefsteHorizonthoehe ... HoechsteHorizonthoehe; decimal point or comma, blanks around
//           the numbers; empty lines, lines beginning with '#' and, before the first point, one
//           header line whose fields begin with a letter ("Azimut;Hoehe") are passed over; CR LF
//           line ends and a UTF-8 byte order mark are taken
//   name    how a message names the file, with its article: "Die Horizontdatei \"h.txt\"" (Latin-1)
//   profil  receives the profile (THorizont) on success and is untouched otherwise
//   meldung receives the German reason (Latin-1) on failure
// The points stand in the order of the file round the horizon, all with increasing or all with
// decreasing azimuth; from one point to the next the profile runs the shorter way round the
// circle (from 170 to -170 over north, 20 degrees; a step of exactly 180 degrees the way its
// numbers go). Two points at one azimuth are a step of the skyline, as at a house's edge. Refused,
// with the line's number where there is one: a NUL byte, a line that is not two numbers with a
// semicolon between them, an azimuth or a height out of its range, a point that turns back against
// the direction of the ones before, a profile that would go round the circle more than once, and
// fewer than two points.
bool LiesHorizont(const std::string& text, const std::string& name, THorizont& profil, std::string& meldung);

// LiesHorizont for the file datei (its name as given, bytes as the system names it): at most
// HoechstensHorizontbytes, and a regular file (opening never waits on a FIFO). name as there.
// False, with the German reason behind name (Latin-1), when the file cannot be read: it does not
// exist, is a folder, a FIFO or a device, a loop of symbolic links, may not be read or is larger
// than 1 MB ("Die Horizontdatei \"h.txt\" gibt es nicht."); or when LiesHorizont refuses its text.
bool LiesHorizontdatei(const std::string& datei, const std::string& name, THorizont& profil, std::string& meldung);

// The height of the skyline at an azimuth, radians:
//   profil  a profile as LiesHorizont makes it (fewer than two points: a flat horizon)
//   azimut  radians, from south positive towards west, in (-pi, pi]
// Linear between the two points around the azimuth, the higher one where it falls on points of
// one azimuth (a step), and 0 outside the profile's arc from its first point to its last.
long double Horizonthoehe(const THorizont& profil, long double azimut);

// Whether the profile stands above the horizontal anywhere. Only then can it hide a Sun: one that
// stands at 0 degrees or below is not seen anyway, so that a profile of zeros is no horizon at all.
bool UeberDerWaagrechten(const THorizont& profil);

}  // namespace raum
