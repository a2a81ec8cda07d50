#pragma once
// The 1 : 1 template as a PDF of A4 pages: an overview with the arrangement, the instructions and
// the list of days, then the drawing at true scale tiled over as many sheets as it needs. The
// header is Qt-free; the unit draws through Qt's PDF writer without any display.

#include <cstdint>
#include <string>
#include <vector>

#include "basis/Fortschritt.h"
#include "outputs/Zeichnung.h"
#include "room/Messtag.h"

namespace ausgaben {

using raum::TMesstag;
using raum::TSzene;

// Why the series tage cannot become a template, as a German sentence (Latin-1) that names the
// bound and a way round it, or "" when it can: more than HoechstensTage days; in floor mode with a
// hole more than HoechstensFlecke spots of light (days with light on the floor or a wall), found
// before anything is drawn; or drawings (the pane or the floor and the walls) whose marks fall on
// more than HoechstensBlaetter sheets together.
//   loch         floor mode: the hole's diameter (m), 0 for none
//   zeichnungen  receives the drawings, their labels placed in the PDF's font (Zeichnungen), when
//                the template can be made; else empty
std::string VorlagePruefen(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch);
std::string VorlagePruefen(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch,
                           std::vector<TZeichnung>& zeichnungen);

// Writes the template of the series tage of the scene to the file datei, whole or not at all
// (basis::TGanzeDatei).
//   Pages 1 ...: the overview: how to print and check it, how the dates are labelled, every value
//     of the arrangement, the whole drawing scaled to fit with the grid of sheets that are printed
//     over it (floor mode: the floor plan, the room's outline with the window wall and the window
//     and every sheet in its place, the whole floor unless its sheets would be less than 3 mm
//     across; with light on a wall: the room laid out flat, Ausgebreitet, with every surface's
//     marks and sheets), each day a red dot, the Merktage ringed and, where there is room, dated;
//     and the list of days (number, date, CET clock time, the time on a clock of the site's zone
//     (the scene's Zeitzone), the two
//     centimetre values as the table gives them, whether the Sun can be seen and the point lies on
//     the pane or floor, and its sheet; with light on a wall the light's three values, its surface
//     or shade instead).
//   Then one page per sheet that carries something of a mark (Zeichnungen: the pane's or the
//     floor's, then each wall's), row by row: the frame at 1 : 1 with the sheet's name, its
//     surface, its place in the grid, the room coordinates it covers and which dates it labels, a
//     5 cm grid, the reference lines with centimetre ticks, each marked day as a red circle 3 mm
//     across (a Merktag's filled pale red) with its date where Beschrifte placed it (a Merktag's
//     bold) and its leader line, the spots of light (floor mode with a hole), cut lines at the
//     right and lower edges that have a printed neighbour, alignment crosses on them and on the
//     line where a neighbour's cut edge comes to lie. A sheet draws only what falls on its frame;
//     a frame on the floor or a wall ends at the surface's edges, which are then blue reference
//     lines. No two texts of a page share area: the numbers and names of the grid and the
//     reference lines are left out where they would meet a date or another text, a date over the
//     frame's upper edge where it would meet the header, the words beside the cut lines and the
//     watermark move to a free place (the watermark, wholly in the frame, also smaller) or are
//     left out.
// Every page carries the 10 cm scale bar. Returns "" when the file is written, otherwise the
// German refusal (Latin-1): VorlagePruefen's reason, or why the file could not be written; an
// existing file of that name is then left as it was. Makes a QGuiApplication on the offscreen
// platform for the time of the call when there is none; Qt's own messages are not shown.
std::string SchreibeVorlage(const std::string& datei, const TSzene& szene, const std::vector<TMesstag>& tage,
                            long double loch);
// The same for the drawings that VorlagePruefen handed over for the same series and hole (no
// check is made again), telling fortschritt the number of pages and each page begun.
std::string SchreibeVorlage(const std::string& datei, const TSzene& szene, const std::vector<TMesstag>& tage,
                            long double loch, const std::vector<TZeichnung>& zeichnungen,
                            basis::TFortschritt& fortschritt);

}  // namespace ausgaben
