#pragma once
// The room picture: what the camera sees of the empty room, the 36 x 24 mm film enlarged to the
// full width of the window at its bottom, with walls, floor, window, projection centre and two
// lines of key help. The band above the picture stays free for the information lines.

#include <cstdint>

#include "Grafik.h"

namespace planer {

using grafik::TFarbe;
using grafik::TPixelpunkt;
using grafik::TStiftstil;


extern long double ZentrumBildX, ZentrumBildY;   // film coordinates of Zentrum, for the rays
extern TFarbe Vieleckfarbe;                      // fill colour of the next polygon
extern TStiftstil VieleckOhneRand;               // always the pen style that draws no outline

// Vieleckfarbe := rot + 256 * gruen + 65536 * blau (each 0 to 255), made the brush colour of the
// drawing surface; VieleckOhneRand := the pen style without outline.
void SetzeVieleckfarbe(std::int32_t rot, std::int32_t gruen, std::int32_t blau);

// Fills the polygon through n pixel points with Vieleckfarbe and no outline; the surface's brush
// colour and pen style are as before afterwards.
void FuellVieleck(std::int32_t n, const TPixelpunkt* punkte);

// Builds the scene for the current answers and draws the room picture; switches single-step
// mode on.
void ZimmerZeichnen();

}  // namespace planer
