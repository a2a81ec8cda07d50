#pragma once
// What the band says when no day of a series gets its dot: why, in a sentence with the numbers
// of the nearest point, and what would help: the arrangement the proposal search finds, which the
// planner's key v takes over.

#include <cstdint>
#include <string>

#include "proposal/Vorschlag.h"
#include "room/Szene.h"

namespace vorschlag {

using raum::TSzene;

struct TLeerhilfe {
    std::string Warum;              // "" when some day of the first year gets its dot
    std::string Hilfe;              // the proposal in words, or that the search found none
    bool MitVorschlag = false;      // Vorschlag holds an arrangement that marks some day
    TVorschlag Vorschlag;
};

// The most days of the first year the proposal for the band is searched with: a longer series
// is thinned to every second, third ... day, which covers the year as well and keeps the search
// short enough to wait for after an input.
inline constexpr std::int32_t HoechstensSuchtage = 61;

// The proposal (the first of Vorschlaege with the margin GenugRand) for the scene's series in
// its first year, the days ZaehleTage counts, thinned to at most HoechstensSuchtage. False when
// no clock time marks a day, and for a mirror, which the search does not place.
bool SucheVorschlag(const TSzene& szene, TVorschlag& vorschlag);

// Why no day of the scene's series gets its dot in the first year (the days ZaehleTage counts),
// and the proposal (Vorschlaege with the margin GenugRand) for that year's series. Warum says:
// that the Sun stands below the horizon or behind the window wall at that clock time on every
// day, or what shades the pane (the mark): the reveal, a side wall, the overhang, the house
// opposite, the horizon profile, each that shades a day, nearest the pane first; in window mode where the
// nearest point lies beside the pane (how far above or below, left or right of it); or that the
// points lie on the pane (the spots on the floor or the walls) but outside the camera's picture. Empty when some day gets
// its dot: then nothing is searched. The proposal is SucheVorschlag's.
// In mirror mode the first step of the light's way that no day passes: the Sun above the horizon,
// in front of the window wall, seen from the mirror through the pane (else where its line passes
// the wall nearest the pane), above the mirror's plane, unshaded, its light not out through the
// pane again, the spot in the picture. No proposal is searched for a mirror: Hilfe says so.
TLeerhilfe Leerhilfe(const TSzene& szene);

// The text of the band: Warum and Hilfe on a line each ("" when Warum is empty). Each line fits a
// window 1024 pixels wide in the band's font.
std::string Leertext(const TLeerhilfe& hilfe);

// The proposal in words, as the band and the message after taking it over say it: the clock
// time and the centre (window mode) or the mark (floor mode), e.g. "12:15 MEZ, Zentrum 1,16 m ins
// Zimmer, 1,71 m nach rechts, 0,06 m über dem Boden".
std::string Vorschlagstext(const TVorschlag& vorschlag, bool aufsFenster);

}  // namespace vorschlag
