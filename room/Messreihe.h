#pragma once
// The whole measurement series of an arrangement at once, for the outputs that need every day
// before they write the first (the template and the calendar), and the arrangement described in
// words for them.

#include <cstdint>
#include <string>
#include <vector>

#include "room/Messtag.h"

namespace raum {

// The most days a template or a calendar takes: ten years of daily measurements.
inline constexpr std::int32_t HoechstensTage = 3660;

// The first anzahl days of the series of a scene, each as NaechsterMesstag computes it (numbers
// 1 to anzahl).
std::vector<TMesstag> Messreihe(const TSzene& szene, std::int32_t anzahl);

// The instant (JD) of the anzahl-th day of the arrangement's series at its clock time: the start's
// plus anzahl - 1 intervals (the start's for anzahl below 2).
long double LetzterMesszeitpunkt(const TAnordnung& anordnung, std::int32_t anzahl);

// Whether a day gets its mark in the room: the Sun's light really falls on a surface (Flaeche):
// the pane in window mode, the floor or a wall with the mark on the pane in floor mode, and
// nothing shades it. The camera's frame does not matter here.
inline bool Markiert(const TMesstag& tag) { return tag.Flaeche != TFlaeche::Keine; }

// What shades the window from outside, as words a person reads (Latin-1): "Laibung 0,35 m tief,
// Vordach 1,5 m tief, 0,25 m \xFC" "ber der oberen Fensterkante"; "" with neither.
std::string Schattentext(const TAnordnung& anordnung);

// Every value of the arrangement as lines a person reads (Latin-1): site, room, window, what shades
// it (Schattentext, when there is something), mode and centre or mark, series, camera, refraction. For the series tage of the arrangement; loch is
// the diameter of the hole in the mark (m, 0: none), named in floor mode only.
std::vector<std::string> Anordnungstext(const TAnordnung& anordnung, const std::vector<TMesstag>& tage, long double loch);

}  // namespace raum
