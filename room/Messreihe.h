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
// Vordach 1,5 m tief, 0,25 m \xFC" "ber der oberen Fensterkante", then the side walls ("Seitenw\xE4nde
// links 1,4 m und rechts 1,2 m tief"), the house opposite ("Haus gegen\xFC" "ber 16 m vor der Scheibe,
// Oberkante 9 m \xFC" "ber dem Boden") and a horizon profile that stands above the horizontal ("Horizont
// aus 5 Punkten von -80\xB0 bis 0\xB0 Azimut, h\xF6" "chstens 16,5\xB0 hoch"), each where there is one;
// "" with none of them.
std::string Schattentext(const TAnordnung& anordnung);

// What shades a day as a person reads it (Latin-1): its name ("Laibung", "Seitenwand", "Vordach",
// "Haus gegen\xFC" "ber", "Horizont"; "" for Keiner) and the name in the genitive with its article
// ("der Laibung", "der Seitenwand", "des Vordachs", "des Hauses gegen\xFC" "ber", "des Horizonts";
// "" for Keiner).
const char* Schattenname(TSchatten schatten);
const char* SchattenGenitiv(TSchatten schatten);

// Every value of the arrangement as lines a person reads (Latin-1): site, room, window, what shades
// it (Schattentext, when there is something), mode and centre or mark (or mirror, with its tilt),
// series, camera, refraction. For the series tage of the arrangement; loch is
// the diameter of the hole in the mark (m, 0: none), named in floor mode, or of the round mirror,
// named in mirror mode.
std::vector<std::string> Anordnungstext(const TAnordnung& anordnung, const std::vector<TMesstag>& tage, long double loch);

}  // namespace raum
