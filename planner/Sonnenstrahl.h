#pragma once
// The sun ray through the projection centre, day by day, and the camera mapping.

#include "Ebene.h"
#include "Messtag.h"
#include "Vektor.h"

namespace planer {

using geometrie::TEbene;
using geometrie::TStrahl;
using geometrie::TTreffer;
using geometrie::TVektor;

// The last hit of the sun line computed by Sonnenpunkt or NaechsterMesstag: on the window in
// window mode; in floor mode on the floor when the mark lies within the window, otherwise the
// failed window test.
extern TTreffer SonnenTreffer;

// The measurement day drawn or listed last; Nummer 0 before the first step of a series.
extern TMesstag Messtag;

// Maps a point of the room frame through the pinhole onto the film.
//   p      point in the room frame, metres
//   x, y   film coordinates in metres, x to the right and y upwards as the camera sees it;
//          for a point in front of the camera x = -f*p.y/p.x and y = f*p.z/p.x
//   innen  the point falls within the 36 x 24 mm frame (|x| <= 0.018, |y| <= 0.012)
// x and y are meaningful also when innen is false; points outside the frame are drawn outside
// the picture.
void Abbilden(TVektor p, long double& x, long double& y, bool& innen);

// The analemma point of one measurement day (BerechneMesstag of jd).
//   jd        Julian Date (UT) of the measurement instant
//   x, y      film coordinates of the point, metres; written only when gefunden is true
//   gefunden  the line from the Sun through Zentrum met the window (window mode), or passed a mark
//             within the window and met the floor (floor mode), the Sun can shine there (above
//             the horizon, outside the window wall), and the point maps into the frame
// Overwrites Start and Uhrzeit with the CET date and clock value of jd, and SonnenTreffer.
void Sonnenpunkt(long double jd, long double& x, long double& y, bool& gefunden);

// The step of the series: JD advances by Intervall and Messtag becomes the day at the new JD,
// numbered one more; Start, Uhrzeit and SonnenTreffer as Sonnenpunkt leaves them.
void NaechsterMesstag();

}  // namespace planer
