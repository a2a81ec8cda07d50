#pragma once
// The search for an arrangement that makes a good figure: the clock time, and in window mode the
// place of the projection centre, in floor mode the height of the mark, in mirror mode the
// mirror's place on the sill, with which the most days of the series get their mark, and among
// those the largest figure that keeps a margin from the edges of the pane, the floor or the
// ceiling.

#include <cstdint>
#include <functional>
#include <vector>

#include "room/Anordnung.h"

namespace vorschlag {

using raum::TAnordnung;

// The margin to the edges that makes a figure safe from small errors of measurement (m), the
// default of --rand.
inline constexpr long double GenugRand = 0.05L;

// The most measurement days one search tries: clock times times centres, marks or mirrors times
// days. A search that would need more takes fewer heights of the mark (floor mode) or places of
// the mirror (mirror mode); it never exceeds it.
inline constexpr std::int64_t HoechstensVersuchstage = 2000000;

// The clock times a search looks at: every quarter of an hour of the CET day, 0.00 to 23.45.
inline constexpr std::int32_t Minutenschritt = 15;
inline constexpr std::int32_t Suchuhrzeiten = 24 * 60 / Minutenschritt;

struct TVorschlag {
    long double Uhrzeit = 0.0L;         // CET clock value, hh.mm
    // Window mode: the centre found (from the window wall into the room, right of the window's
    // left edge, above the floor); floor mode: the mark (Abstand 0, right of the window's left
    // edge, above the window's lower edge); mirror mode: the mirror's centre on the sill (from the
    // window wall into the room, right of the window's left edge; its height the one given).
    // Metres, on whole centimetres; the mark's place to the right is the one given unless it had
    // to move to keep the margin.
    long double ZentrumAbstand = 0.0L, ZentrumRechts = 0.0L, ZentrumHoehe = 0.0L;
    bool Spiegel = false;               // a mirror's place (mirror mode)
    std::int32_t Tage = 0;              // days of the series whose light the Sun really brings to
                                        // the pane (window mode), the floor (floor mode) or the
                                        // ceiling (mirror mode): Flaeche Scheibe, Boden or Decke,
                                        // unshaded; a spot on a wall is not counted, nor in window
                                        // mode a point nearer an edge of the pane than the margin
    long double Breite = 0.0L;          // the extent of their points along the wall (Rechts), m
    long double Hoehe = 0.0L;           // and up the pane (window mode) or into the room (floor and
                                        // mirror mode), m
    long double Rand = 0.0L;            // the least distance of one of them from an edge of the pane
                                        // (window mode), the floor (floor mode) or the ceiling
                                        // (mirror mode), m
};

// A whole search: the proposals, and the clock times it spanned.
struct TSuche {
    std::vector<TVorschlag> Vorschlaege;   // as Vorschlaege returns them
    // The hours of daylight at the site: the clock times (CET, hh.mm) at which the Sun stands
    // above the horizon on some day of the series, from Von to Bis on the clock, across midnight
    // where Von is the later (New York: 10.30 to 1.30). Meaningful with MitTageslicht only; every
    // quarter hour of the day when the Sun never sets.
    bool MitTageslicht = false;
    long double Von = 0.0L, Bis = 0.0L;
};

// The arrangement of a proposal: anordnung with its clock time and centre, mark or mirror.
TAnordnung MitVorschlag(const TAnordnung& anordnung, const TVorschlag& vorschlag);

// Tries the clock times of the site's daylight, each quarter hour of the CET day at which the Sun
// stands above the horizon and in front of the window wall on some of anzahl days of the series,
// and computes the Sun of each of those instants once:
//   window mode: the centre at the distance from the window wall that makes the figure of the
//   visible days as large as the pane allows with the margin rand on every side (the figure grows
//   with the distance, its shape stays), placed so that the figure stands in the middle of the
//   pane, inside the room (before the back wall, between side walls, floor and ceiling), up to
//   five centimetres nearer, and smaller figures from nine tenths of that distance down to three
//   tenths, which keep a reveal's or an overhang's shade off more days; only the days whose point
//   keeps the margin count;
//   floor mode: heights of the mark above the window's lower edge in steps of 5 cm, then every
//   centimetre around the best of each clock time (both coarser where HoechstensVersuchstage
//   would be exceeded), the mark everywhere at least rand from each edge of the pane (moved in
//   from a given place to the right nearer than that; a pane too narrow for the margin takes the
//   mark in its middle);
//   mirror mode: places of the mirror on the sill, at least rand from the window's side edges
//   (on a window too narrow for that, its middle) and from the window wall, at most
//   raum::TiefsteFensterbank from it and inside the room, in steps of 5 cm across and into the
//   room, then every centimetre around the best of each clock time (both coarser where
//   HoechstensVersuchstage would be exceeded); its height and tilt stay as given; only the spots
//   on the ceiling count.
// In window mode the margin is 0 on a pane no larger than twice it.
// Returns the best candidate of each clock time that marks at least one day, best first: the most
// marked days; among as many, those that keep the margin rand before those that do not (which are
// left out where some do), the larger figure (width times height) first, then the wider margin,
// then the earlier clock time of the search (from the start of the daylight) and the lower mark
// (the mirror nearer the window wall, then nearer the window's middle).
// fortschritt, when given, is called now and then with the days computed so far and in all.
std::vector<TVorschlag> Vorschlaege(const TAnordnung& anordnung, std::int32_t anzahl, long double rand = GenugRand,
                                    const std::function<void(std::int64_t getan, std::int64_t alle)>& fortschritt = {});

// The same search, with the clock times it spanned.
TSuche Vorschlagssuche(const TAnordnung& anordnung, std::int32_t anzahl, long double rand = GenugRand,
                       const std::function<void(std::int64_t getan, std::int64_t alle)>& fortschritt = {});

}  // namespace vorschlag
