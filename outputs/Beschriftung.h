#pragma once
// Where the dates of a drawing go: each label beside its circle, none over another label, a
// circle or an obstacle; a thin leader line from a label that stands apart, or whose neighbour
// circle lies as near, to its own circle; and, where the circles lie too close for every date, a
// regular subset of the days (every Schritt-th of the series) labelled besides the days that are
// always labelled. Qt-free. Lengths in any one unit, x to the right and y down the page (the
// template's sheets use metres, its overview millimetres of the page).

#include <cstdint>
#include <vector>

namespace ausgaben {

struct TPunkt2 {
    long double x = 0.0L;
    long double y = 0.0L;
};

// An axis-parallel rectangle: its corner with the smaller and the one with the larger values.
struct TKasten {
    TPunkt2 Min, Max;
};

// A circle and the label it may get.
struct TSchild {
    TPunkt2 Ort;                 // the circle's centre
    long double Breite = 0.0L;   // the label's width: its text's advance
    std::int32_t Nummer = 0;     // the day's number in its series, from 1: the subset of step k
                                 // takes the numbers 1, 1 + k, 1 + 2k, ...
    bool Pflicht = false;        // labelled at any density (placed first, and as far off as needed)
};

// Where a label went.
struct TSchildLage {
    bool Gesetzt = false;        // the label is placed; the other fields mean nothing otherwise
    TKasten Kasten;              // its text box (width Breite, height Hoehe)
    bool Strich = false;         // a leader line runs from Von, Punkt from its circle's centre, to
    TPunkt2 Von, Bis;            // Bis, just short of the box's nearest point
};

// How labels are placed.
struct TBeschriftungsart {
    long double Hoehe = 0.0L;         // a text box's height: the font's ascent and descent
    long double Kreis = 0.0L;         // what a circle covers: its radius with half its pen
    long double Punkt = 0.0L;         // where a leader line ends before the circle's centre (the
                                      // centre's dot is left clear)
    long double Luft = 0.0L;          // the least gap between a box and a circle, another box, an
                                      // obstacle or a leader line
    long double Nah = 0.0L;           // the gap between a box and its own circle beside it (>= Luft)
    long double Weit = 0.0L;          // how far from its circle's edge a label of the subset may go
    long double PflichtWeit = 0.0L;   // the same for a Pflicht label
    // The steps of the regular subset, tried in this order: the first whose every label finds room
    // is taken. None: the Pflicht labels alone.
    std::vector<std::int32_t> Schritte;
    TPunkt2 Mitte;                    // the figure's centre: a label looks for room away from it first
    bool MitBereich = false;          // every box lies inside Bereich (the surface it is stuck on)
    TKasten Bereich;
    // A lattice of frames (the sheets): frame k starts at RasterUrsprung + k * RasterSchritt (k any
    // integer, in x and in y alike) and spans RasterRahmen; every box lies wholly in one frame.
    bool MitRaster = false;
    TPunkt2 RasterUrsprung, RasterSchritt, RasterRahmen;
    std::vector<TKasten> Hindernisse;   // what boxes and leader lines keep Luft off
    std::vector<TKasten> Linien;        // lines boxes keep Luft / 2 off (leader lines may cross them),
                                        // each from Min to Max
};

struct TBeschriftung {
    std::int32_t Schritt = 0;          // the subset's step taken; 0: Pflicht labels only
    std::vector<TSchildLage> Lagen;    // one for each Schild, in its order
};

// Places the labels of schilder, every circle an obstacle to every label but its own.
// The Pflicht labels come first, in their order, each in the first free place of growing distance
// from its circle, up to PflichtWeit; a Pflicht label that finds none there stays unplaced. Then
// for each step k of Schritte the others of the subset of k, in their order, up to Weit each:
// when one finds no room, the subset of the next step is tried in place of this one. A place is
// beside the circle (Nah from its edge, first on the side away from Mitte) or on rings around it
// further out; a label gets a leader line when its box lies more than Nah + Hoehe / 2 from its
// circle's edge or another circle's centre lies within Kreis / 2 as near to the box as its own.
// A leader line crosses no box, and no later box crosses it; it may cross circles.
TBeschriftung Beschrifte(const std::vector<TSchild>& schilder, const TBeschriftungsart& art);

// Whether two rectangles share a point (touching counts).
bool Ueberlappen(const TKasten& a, const TKasten& b);

// The distance of p from the rectangle k, 0 inside it.
long double Abstand(TPunkt2 p, const TKasten& k);

// Whether the segment from a to b has a point in the rectangle k (its edges included).
bool StreckeTrifft(TPunkt2 a, TPunkt2 b, const TKasten& k);

}  // namespace ausgaben
