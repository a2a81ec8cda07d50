#pragma once
// The screen of the planner: where the film frame stands and what the band above it says. The
// band holds the information lines (site, orientation, clock time with the summer-time reading,
// the centre's place), the date of the day drawn last, the mode line (single step, continuous,
// pause) and a message line; the bottom of the window holds the key help.

#include <cstdint>
#include <string>
#include <vector>

namespace planer {

struct TTafel {
    // The viewport of the 36 x 24 mm film frame, in pixels (Bildbereich x1, x2, y1, y2). Where a
    // 3 : 2 frame of the window's full width leaves the band room enough, the frame spans the
    // width and ends at the last row; otherwise it is as high as the room below the band allows
    // and stands centred.
    std::int32_t BildLinks = 0, BildRechts = 0, BildOben = 0, BildUnten = 0;
    // The information lines in two columns side by side, or, where they do not fit, one column.
    bool Gestapelt = false;
    std::int32_t RechteSpalte = 0;                 // x of the right column (side by side)
    std::int32_t ZeileLinks = 0, ZeileRechts = 0;  // baseline of each column's first line
    std::int32_t ZeileDatum = 0, ZeileModus = 0, ZeileMeldung = 0;
    std::vector<std::string> Tastenhilfe;          // the key help's lines, top to bottom
};

// The layout for the current window, the current font ("Courier" 12, which the room picture
// sets) and the current answers. The room picture plans it before it draws.
extern TTafel Tafel;
void PlaneTafel();

// Writes the information lines and the mode line, each line wiped first so that every step
// overwrites the previous one in place; jd (UT) is the instant whose summer-time reading the
// clock line gives.
void InfoZeilen(long double jd);

// InfoZeilen for Messtag, and the date of Messtag.
void InfoTafel();

// Writes the mode line alone: single step, continuous or pause.
void ZeigeModus();

// Shows text in the message line for sekunden seconds (0: until replaced), then what was shown
// before a timed message: a lasting message stays until the next one or the next room picture.
void ZeigeMeldung(const std::string& text, std::int32_t sekunden = 0);

// Ends a timed message whose time is up; called on every tick.
void PruefeMeldung();

// The key help at the bottom of the window, the last of its lines on the last row.
void ZeichneTastenhilfe();

}  // namespace planer
