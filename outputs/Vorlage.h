#pragma once
// The 1 : 1 template as a PDF of A4 pages: an overview with the arrangement, the instructions and
// the list of days, then the drawing at true scale tiled over as many sheets as it needs. The
// header is Qt-free; the unit draws through Qt's PDF writer without any display.

#include <cstdint>
#include <string>
#include <vector>

#include "Fortschritt.h"
#include "Messtag.h"
#include "Zeichnung.h"

namespace planer {

// Why the series tage cannot become a template, as a German sentence (Latin-1), or "" when it
// can: more than HoechstensTage days, or drawings (the pane or the floor and the walls) whose
// marks fall on more than HoechstensBlaetter sheets together.
//   loch  floor mode: the hole's diameter (m), 0 for none
std::string VorlagePruefen(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch);

// Writes the template of the series tage of the scene to the file datei, whole or not at all
// (basis::TGanzeDatei).
//   Pages 1 ...: the overview: how to print and check it, every value of the arrangement, the
//     whole drawing scaled to fit with the grid of sheets over it (with light on a wall: the room
//     laid out flat, Ausgebreitet, with every surface's marks and sheets), and the list of days
//     (number, date, CET clock time, the time on a clock of the site's zone (the scene's
//     Zeitzone), the two centimetre values as the table gives them, whether the Sun can be seen
//     and the point lies on the pane or floor, and its sheet; with light on a wall the light's
//     three values, its surface or shade instead).
//   Then one page per sheet that carries a mark (Zeichnungen: the pane's or the floor's, then each
//     wall's), row by row: the frame at 1 : 1 with the sheet's name, its surface, its place in the
//     grid and the room coordinates it covers, a 5 cm grid, the
//     reference lines with centimetre ticks, each marked day as a red circle 3 mm across with its
//     date, the spots of light (floor mode with a hole), cut lines at the right and lower edges
//     that have a printed neighbour, alignment crosses on them and on the line where a
//     neighbour's cut edge comes to lie.
// Every page carries the 10 cm scale bar. Returns "" when the file is written, otherwise the
// German refusal (Latin-1): VorlagePruefen's reason, or why the file could not be written; an
// existing file of that name is then left as it was. Makes a QGuiApplication on the offscreen
// platform for the time of the call when there is none; Qt's own messages are not shown.
std::string SchreibeVorlage(const std::string& datei, const TSzene& szene, const std::vector<TMesstag>& tage,
                            long double loch);
// The same, telling fortschritt the number of pages and each page begun.
std::string SchreibeVorlage(const std::string& datei, const TSzene& szene, const std::vector<TMesstag>& tage,
                            long double loch, basis::TFortschritt& fortschritt);

}  // namespace planer
