#pragma once
// One step of the analemma: the next measurement day's dot, optionally with the projection ray and
// the Sun's place in the sky, and the information lines above the picture.

namespace planer {

// Advances JD by Intervall, draws the day's point (a dot of radius 2, bright red in window mode,
// black in floor mode; a yellow ray from the centre, or with the Sun a yellow line out to the
// Sun's place 1 m outside the window wall and a yellow dot there) and rewrites the information
// lines. A day whose point is not found draws nothing but the information lines.
void SchrittZeichnen();

}  // namespace planer
