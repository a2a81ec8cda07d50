#pragma once
// Which clock time (and in floor mode which height of the mark) makes the figure fit the pane or
// the floor: every candidate tried for the series as given.

#include <cstdint>
#include <vector>

#include "Anordnung.h"
#include "Fortschritt.h"

namespace planer {

// The margin to the edges that makes a figure safe from small errors of measurement (m).
inline constexpr long double GenugRand = 0.05L;

struct TVorschlag {
    long double Uhrzeit = 0.0L;       // CET clock value, hh.mm
    long double MarkenHoehe = 0.0L;   // floor mode: the mark above the window's lower edge (m);
                                      // window mode: ZentrumHoehe as given
    std::int32_t Tage = 0;            // days of the series that are Markiert
    long double Breite = 0.0L;        // the extent of their points along the wall (Rechts), m
    long double Hoehe = 0.0L;         // and up the pane (window mode) or into the room (floor mode), m
    long double Rand = 0.0L;          // the least distance of one of them from an edge of the pane
                                      // (window mode) or of the floor (floor mode), m
};

// Tries every clock time from 6.00 to 18.00 CET in steps of 15 minutes and, in floor mode, every
// mark height that is a multiple of 5 cm above the window's lower edge up to the window's height,
// each for anzahl days of the series of the arrangement with that clock time (and mark). Returns
// the candidates with at least one marked day, best first: the most marked days, then the wider
// margin to the edges up to GenugRand, then the smaller figure (width times height), then the
// earlier clock time and the lower mark.
std::vector<TVorschlag> Vorschlaege(const TAnordnung& anordnung, std::int32_t anzahl);
// The same, telling fortschritt the number of candidates and each one tried.
std::vector<TVorschlag> Vorschlaege(const TAnordnung& anordnung, std::int32_t anzahl, basis::TFortschritt& fortschritt);

}  // namespace planer
