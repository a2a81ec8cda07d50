#pragma once
// What the 1 : 1 template draws, Qt-free: for each surface of the room that light falls on, the
// marks of the days, the reference lines of the room, the spots of light, and the grid of A4
// sheets the drawing is tiled over. Drawing coordinates are metres as the sheets lie, x to the
// right and y down the sheet:
//   the pane (window mode), seen from inside the room: x = Rechts, y = -Hoch (up is up);
//   the floor (floor mode), from above with the window wall at the top edge: x = Rechts,
//   y = Abstand (from the wall into the room);
//   a wall (floor mode), seen from inside the room, the floor down (y = -LichtHoch): the left
//   wall with the window wall on the right (x = -LichtTief), the right wall with it on the left
//   (x = LichtTief), the back wall with the room's left wall on the right (x = -LichtRechts);
//   the ceiling (mirror mode), as a person sees it looking up while facing the window, the window
//   wall at the top edge and the left wall on the left: x = LichtRechts, y = LichtTief, the same
//   as the floor's from above; the window wall (mirror mode) from inside, the floor down:
//   x = LichtRechts, y = -LichtHoch; the walls and the floor as in floor mode.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "outputs/Beschriftung.h"
#include "room/Messtag.h"

namespace ausgaben {

using raum::TAnordnung;
using raum::TFlaeche;
using raum::TMesstag;
using raum::TSzene;

// The drawing frame of a sheet (the part of an A4 page inside a 10 mm margin, less a header band
// and a footer band) and the overlap of neighbouring sheets, metres.
inline constexpr long double Rahmenbreite = 0.190L;
inline constexpr long double Rahmenhoehe = 0.246L;
inline constexpr long double Ueberlappung = 0.010L;
// The most sheets a template may have: beyond it the drawing is no template to tape on.
inline constexpr std::int32_t HoechstensBlaetter = 400;
// The most spots of light (--loch) a template draws: each is the outline of a few dozen points on
// every sheet it reaches.
inline constexpr std::int32_t HoechstensFlecke = 1000;
// A mark: a circle of this radius on the point, drawn with a pen this wide (metres).
inline constexpr long double Kreisradius = 0.0015L;
inline constexpr long double KreisStift = 0.0003L;
// The room a label takes at most beside its circle, for where the grid of sheets starts before
// the labels are placed (metres): from the point to the label's far edge, and up and down.
inline constexpr long double BeschriftungAbstand = 0.0025L;
inline constexpr long double BeschriftungBreite = 0.016L;
inline constexpr long double BeschriftungHoehe = 0.004L;
// How the labels keep apart (metres): the least gap between a label and any circle, label or leader
// line, the gap beside its own circle, and how far from its circle a label of the regular subset
// may go (one that is always labelled goes as far as it needs, up to PflichtWeite).
inline constexpr long double BeschriftungLuft = 0.0003L;
inline constexpr long double BeschriftungNah = 0.0006L;
inline constexpr long double BeschriftungWeite = 0.008L;
inline constexpr long double StrichAbstand = 0.0005L;   // a leader line's end from the circle's centre
inline constexpr long double PflichtWeite = 0.3L;
// The steps of the regular subset of labelled days tried, smallest first: every day, every second
// day, ... (by the day's number in the series).
inline constexpr std::array<std::int32_t, 14> Beschriftungsschritte = {1, 2, 3, 5, 7, 10, 14, 20, 30, 50, 100, 200, 500, 1000};

// What a label's text takes in the template's font (Liberation Sans, 7 pt): its advance (metres),
// plain or bold (the Merktage), and the font's ascent above and descent below the baseline.
struct TSchriftmass {
    std::function<long double(const std::string& text, bool fett)> Breite;
    long double Oben = 0.0L;
    long double Unten = 0.0L;
};

// The font's measures from Liberation Sans's own advance widths (digits 0.556 em, the full stop
// 0.278 em, the minus 0.333 em, bold alike; ascent 0.905 em, descent 0.212 em), without kerning:
// for the drawing without a PDF. The PDF measures its texts in its own font.
TSchriftmass Standardschrift();
// The Sun's angular radius: half of its disc's 0.53 deg (radians).
inline constexpr long double Sonnenradius = 0.265L * basis::Grad;

struct TMarke {
    std::int32_t Nummer = 0;       // the day's number in the series
    TPunkt2 Ort;                   // its point
    std::string Text;              // its label, the date: "21.03." (with the year when the series
                                   // spans more than a year: "21.03.2027"), Latin-1
    bool Merktag = false;          // one of the series' Merktage (Merktage): always labelled, its
                                   // circle filled and its date bold
    bool Beschriftet = false;      // its label is drawn: a Merktag, or a day of the regular subset
    TKasten Kasten;                // the label's text box; the baseline lies Unten above its
    long double Grundlinie = 0.0L; // lower edge, at y = Grundlinie, from Kasten.Min.x
    bool Strich = false;           // a leader line from StrichVon on the circle's edge to StrichBis
    TPunkt2 StrichVon, StrichBis;  // at the label (the label stands apart from its circle)
    std::vector<TPunkt2> Fleck;    // floor mode with a hole: the outline of the spot; else empty
};

// A reference line of the room with centimetre ticks: each tick at a whole centimetre of the
// coordinate along the line, labelled with the room distance it stands for (its magnitude: the
// Rechts value, or the distance from the window wall, along a horizontal line; the height above
// the lower edge or the floor, or the distance from the window wall, along a vertical one).
struct TBezug {
    TPunkt2 A, B;                  // horizontal (A.y == B.y) or vertical (A.x == B.x), A before B
    std::string Name;              // Latin-1: "linke Fensterkante"
    int Seite = 1;                 // the ticks' side: +1 down (horizontal) or right (vertical),
                                   // -1 up or left; towards the surface the line bounds
};

struct TZeichnung {
    bool Fenster = true;              // window mode
    bool Spiegel = false;             // mirror mode: the ceiling's light; a wall's lattice hangs
                                      // from the ceiling
    TFlaeche Flaeche = TFlaeche::Scheibe;   // the surface: Scheibe, Boden, Decke or one of the walls
    std::vector<TMarke> Marken;       // the days marked on this surface (Flaeche), in date order
    std::vector<TBezug> Bezuege;      // window mode: the pane's four edges; floor mode: the window
                                      // wall across the room and the line of the window's left edge;
                                      // a wall: the floor, and the window wall's corner (side walls)
                                      // or the line of the window's left edge (back wall); then each
                                      // edge of the surface that a printed sheet's cell reaches past
                                      // (a side wall or the back wall beside the floor, a wall's far
                                      // corner or the ceiling), where its frame ends. Mirror mode:
                                      // the ceiling and the floor as the floor; a wall the ceiling
                                      // in the floor's place; the window wall the ceiling and the
                                      // window's four edges
    long double QuerZeichen = 1.0L;   // the grid's numbers across the sheet are QuerZeichen * x: the
                                      // distance from the window wall on a side wall, Rechts else
    bool MitMarke = false;            // floor mode: the mark's foot on the wall line is drawn;
    TPunkt2 Marke;                    // mirror mode: the point plumb above (below) the mirror
    // The regular subset of labelled days (Beschrifte): every Schritt-th day of the series from
    // day 1, besides the Merktage; 0: the Merktage alone (the circles lie too close for more).
    std::int32_t Schritt = 1;
    TPunkt2 Min, Max;                 // the extent of circles, labels, leader lines and spots, with
                                      // 3 mm to spare
    std::int32_t Spalten = 0, Zeilen = 0;   // the grid of sheets over the extent: columns A, B, ...
                                            // rows 1, 2, ... (each at most 1000000)
    TPunkt2 Ursprung;                 // top left corner of the frame of sheet A1: on whole cm on the
                                      // pane, the floor and the ceiling; on a wall the lowest row of
                                      // frames ends on the floor (mirror mode: the highest starts at
                                      // the ceiling), and the first frame's edge on the window wall
                                      // (side walls), on the right wall's corner (back wall) or on
                                      // the left wall's (window wall)
    // The surface's extent where it has edges (the floor, a wall; not the pane): a frame ends at
    // them (Rahmen), and the labels stay inside.
    bool MitBereich = false;
    TKasten Bereich;
    // The sheets of the grid that something of a mark falls on (AufBlatt: a part of its circle, its
    // label, its leader line or its spot) that no printed neighbour shows in the overlap as well,
    // row by row and left to right: {column, row} from 0. The others are not printed.
    // Empty when ZuGross.
    std::vector<std::array<std::int32_t, 2>> Blaetter;
    bool ZuGross = false;             // more than HoechstensBlaetter sheets would carry a mark
};

// A day's point as it lies on the sheets of flaeche (the coordinates above, metres).
TPunkt2 Blattort(TFlaeche flaeche, const TMesstag& tag);

// Which days of the series tage are its Merktage, in its order: for the first day of every
// month, every solstice and every equinox, the day of the series whose date lies nearest to it,
// when that is at most 3 days and at most half the series' step (the days between its first two
// days) away; of two as near the earlier, of days of the same date the first. In a daily series
// these are the days of those dates themselves, in a weekly one the nearest day. A solstice or an
// equinox falls on the CET date at which the Sun's ecliptic longitude (SUN200) passes 90 or 270,
// 0 or 180 degrees.
std::vector<bool> Merktage(const std::vector<TMesstag>& tage);

// The surface a mode's template is first of all for: the pane, the floor, the ceiling.
TFlaeche Hauptflaeche(const TAnordnung& anordnung);

// The drawing of the series tage of the scene on the pane (window mode), the floor (floor mode)
// or the ceiling (mirror mode).
//   loch    floor mode: diameter of the hole in the mark (m); mirror mode: the round mirror's
//           diameter (m); 0 draws no spots
//   schrift the labels' font (Standardschrift when not given)
// Days whose light does not fall on that surface get no mark here. Each mark's label is placed
// by Beschrifte: the Merktage always, the others of the first step of Beschriftungsschritte whose
// every label finds room within BeschriftungWeite, no label on another label, a circle or a
// leader line, each wholly on one sheet and on the surface (the floor, a wall; anywhere around the
// pane). A sheet's frame ends at the surface's edges (Rahmen). With no marked day there is no
// sheet, and the extent is the pane (window mode) or the first 20 cm of the floor (the ceiling) in
// front of the window.
TZeichnung Zeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch);
TZeichnung Zeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch, const TSchriftmass& schrift);

// The drawing of the series tage on one wall (WandLinks, WandRechts, Rueckwand; in mirror mode also
// Fensterwand, and Boden): its marks, the floor line (mirror mode: the ceiling line) and the
// window wall's corner or the window's left edge, and the grid of sheets that stands on the floor
// (mirror mode: hangs from the ceiling). With no marked day there is no sheet.
TZeichnung Wandzeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch, TFlaeche wand);
TZeichnung Wandzeichnung(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch, TFlaeche wand,
                         const TSchriftmass& schrift);

// Every drawing of a template: the mode's Hauptflaeche first, always, then each wall that has a
// mark, in the order left, right, back, and in mirror mode the window wall and the floor.
std::vector<TZeichnung> Zeichnungen(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch);
std::vector<TZeichnung> Zeichnungen(const TSzene& szene, const std::vector<TMesstag>& tage, long double loch,
                                    const TSchriftmass& schrift);

// The frame of sheet (spalte, zeile) of a drawing, in its coordinates: the lattice's cell from its
// BlattEcke, Rahmenbreite by Rahmenhoehe, and on a surface with edges (MitBereich) only its part on
// the surface: light beyond a wall is on that wall's sheets. Such a frame may be narrower or lower
// than a cell, and empty (Leer) for a cell wholly beyond the surface.
TKasten Rahmen(const TZeichnung& zeichnung, std::int32_t spalte, std::int32_t zeile);

// The lattice's cell of sheet (spalte, zeile): its frame before the surface's edges cut it.
TKasten Zelle(const TZeichnung& zeichnung, std::int32_t spalte, std::int32_t zeile);

// Whether a box has no area: a frame wholly beyond its surface's edge.
bool Leer(const TKasten& kasten);

// Where the alignment crosses of a frame's right and lower seams stand (a quarter, half and three
// quarters along each, on the seam), in the drawing's coordinates; none on a side of the frame
// that the surface's edge cuts (there is no neighbour beyond it) or of an empty frame. The sheet
// draws the crosses of the seams it shares with printed neighbours, and labels keep off all.
std::vector<TPunkt2> Passkreuzorte(const TZeichnung& zeichnung, std::int32_t spalte, std::int32_t zeile, bool rechts);

// What of a mark falls into a frame (edges included): a part of its circle (with its pen), its
// label's box, its leader line, a side of its spot's outline (a frame wholly inside a spot has
// nothing of it: only the outline is drawn).
bool KreisAufBlatt(const TMarke& marke, const TKasten& rahmen);
bool SchildAufBlatt(const TMarke& marke, const TKasten& rahmen);
bool StrichAufBlatt(const TMarke& marke, const TKasten& rahmen);
bool FleckAufBlatt(const TMarke& marke, const TKasten& rahmen);
// Any of these.
bool AufBlatt(const TMarke& marke, const TKasten& rahmen);

// A point of a drawing of flaeche in the room laid out flat, seen from above: the floor as its
// drawing has it (x = Rechts, y = Abstand), each wall folded down outwards about its floor edge,
// so that its inner face looks up: the left wall left of the floor, the right wall right of it,
// the back wall below it. Metres; the pane stays as it is. In mirror mode the room laid out flat
// on the ceiling, seen from below facing the window: the ceiling as its drawing has it, each wall
// folded up outwards about its ceiling edge (the window wall above the ceiling, the window in
// it), and the floor beyond the back wall, folded about the back wall's foot.
TPunkt2 Ausgebreitet(const TAnordnung& anordnung, TFlaeche flaeche, TPunkt2 p);

// Whether sheet (spalte, zeile) is one of zeichnung.Blaetter.
bool HatBlatt(const TZeichnung& zeichnung, std::int32_t spalte, std::int32_t zeile);

// The top left corner of the frame of sheet (spalte, zeile), both from 0: neighbours overlap by
// Ueberlappung.
TPunkt2 BlattEcke(const TZeichnung& zeichnung, std::int32_t spalte, std::int32_t zeile);

// A sheet's name: column letters and row number from 1, "A1", "B2", "Z3", "AA1"; on a wall after
// its letter, "L-A1" (left wall), "R-B2" (right wall), "H-A1" (back wall), "F-A1" (window wall).
std::string Blattname(std::int32_t spalte, std::int32_t zeile, TFlaeche flaeche = TFlaeche::Boden);
// The same for a sheet of the drawing: in mirror mode the ceiling's sheets are "A1", ..., the
// floor's "B-A1", ....
std::string Blattname(std::int32_t spalte, std::int32_t zeile, const TZeichnung& zeichnung);

// The surface as the template names it, Latin-1: "Scheibe", "Boden", "linke Wand", "rechte Wand",
// "R\xFC" "ckwand", "Decke", "Fensterwand"; "" for Keine.
std::string Flaechenname(TFlaeche flaeche);

// The outline of the spot of light that the Sun's disc throws on the floor or a wall through a
// round hole in the pane centred on the mark (the scene's Zentrum), floor mode; in mirror mode the
// spot a round mirror centred on the scene's Zentrum throws: the mirror's shape widened by the
// Sun's disc, along the reflected light.
//   tag          a day with Gekreuzt and SonneSichtbar; its Flaeche (a wall) or else the floor
//                takes the spot (mirror mode: a day with SonneSichtbar and its Flaeche)
//   durchmesser  the hole's (the mirror's) diameter (m), above 0
// Every ray from a point of the hole's rim towards a point of the Sun's rim (mirror mode: from a
// point of the mirror's rim, in its tilted plane, along the ray of a point of the Sun's rim
// reflected at the mirror) is followed to the surface's plane (48 of each); the result is the
// convex outline of these points, in order around it, in the surface's drawing coordinates
// (metres). Rays that do not run towards the surface (on the floor: that rise, for a Sun less
// than its radius above the horizon) are left out.
std::vector<TPunkt2> Lichtfleck(const TSzene& szene, const TMesstag& tag, long double durchmesser);

}  // namespace ausgaben
