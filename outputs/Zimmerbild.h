#pragma once
// The planner's picture of the room, drawn with the window framework: what the camera sees of the
// empty room (the 36 x 24 mm film enlarged to the window, walls, floor, window, projection centre;
// in window mode on the pane what a person at the centre sees through it of the horizon, the house
// opposite and the side walls), each measurement day's dot with its ray and the Sun's place, and
// the band above the picture: the information lines (site, orientation, clock time with the site
// clock's reading, the centre's place, what stands before the window when there is anything), the
// date of the day drawn last, the mode line (single step, continuous, pause) and a message line;
// the bottom of the window holds the key help. The planner and the table tool's
// picture without a screen draw through these routines, so that the two pictures are the same.
// Each draws on the drawing context it is given (the main window's, or a picture's of its own)
// and reads every value it shows from the arrangement (the scene's), in the units the person
// gave them: what it draws depends on nothing else.

#include <cstdint>
#include <string>
#include <vector>

#include "fit/Einmessen.h"
#include "graphics/Grafik.h"
#include "outputs/Zeitzone.h"
#include "proposal/Leerhilfe.h"
#include "room/Anordnung.h"
#include "room/Messtag.h"
#include "room/Szene.h"

namespace ausgaben {

using grafik::TFarbe;
using grafik::TPixelpunkt;
using grafik::TStiftstil;
using grafik::TZeichenkontext;
using raum::TAnordnung;
using raum::TAntworten;
using raum::TMesstag;
using raum::TSzene;
using einmessen::TBeobachtung;
using vorschlag::TLeerhilfe;

// How the series runs, as the mode line says it.
enum class TLaufart { Einzelschritt, Dauerlauf, Pause };

// The words of the band's line of what stands before the window (RechteBandzeilen): the longer
// ones, the shorter ones of a narrow screen, the fewest (what there is, without its measures) of
// a screen too small for more. They differ only where side walls, a house or a horizon are there.
enum class TZeilenform : std::uint8_t { Lang, Kurz, Knapp };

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
    std::int32_t ZeilenLinks = 3, ZeilenRechts = 2; // how many lines each column takes: one above the
                                                   // other, its lines broken to the screen's width
    std::int32_t ZeileDatum = 0, ZeileModus = 0;
    // The message's lines: the first baseline, each next one line below; two, or as many more
    // (up to six) as a narrow window in a large font needs for two paragraphs of Meldungszeichen.
    std::int32_t ZeileMeldung = 0;
    std::int32_t Meldungszeilen = 2;
    bool MitSchatten = false;                      // something before the window (a reveal, an
                                                   // overhang, side walls, a house opposite, a
                                                   // horizon profile): the right column has a line
                                                   // for it, the key help names "l", the date line
                                                   // says what shades a day
    TZeilenform Schattenform = TZeilenform::Lang;  // the words of that line
    std::vector<std::string> Tastenhilfe;          // the key help's lines, top to bottom
};

// The room picture as drawn: its layout and where the centre lies on the film.
struct TZimmerbild {
    TTafel Tafel;
    long double ZentrumBildX = 0.0L, ZentrumBildY = 0.0L;   // film coordinates of Zentrum, for the rays
    std::vector<TPixelpunkt> Beobachtet;   // the observed spots' pixels (ZeichneBeobachtungen)
    TLeerhilfe Leer;                       // why the series has no dot, and the proposal
};

// An angle of the arrangement (radians) in the degrees it was given in: the decimal number of
// degrees with the fewest decimals (up to 15) whose radians (basis::GradZuBogen) are exactly
// bogen. The plain conversion there and back can miss the given value by a unit in its last
// place, which would flip the rounding of a given 122,98765 to four decimals; every number of
// degrees with up to 15 significant digits is found again exactly. The plain conversion
// (basis::BogenZuGrad) where none fits.
long double GradWieGegeben(long double bogen);

// The information lines of the band for the arrangement, before they are broken to a narrow
// screen. The left column: the site ("  Geografische Lage: 52,25\xB0 N, 9,75\xB0 O"), the room's axis
// ("        Zimmerachse: 11\xB0 \xF6stlich von S\xFC" "den") and the clock line (Uhrzeitzeile) with
// the reading of uhr, the labels right-aligned so that the colons line up. The right column: the
// projection centre (window mode) or the mark (floor mode) from the window's lower left corner,
// then, where something stands before the window, one line that names it, parts separated by
// "; ": the reveal ("Laibung 0,3 m"), the overhang ("Vordach 1,25 m tief, 0,45 m \xFC" "ber Fenster"),
// the side walls ("Seitenw\xE4nde 1,2 m / 0,8 m", left / right; one: "Seitenwand links 1,2 m"), the
// house opposite ("Haus gegen\xFC" "ber 16 m entfernt, 12 m hoch") and the horizon profile where it
// rises above the horizontal ("Horizont aus huegel.txt": the file's name without its folder, cut
// to LangerHorizontname characters). TZeilenform::Kurz gives shorter words for the side walls, the house and the
// horizon ("Seitenw\xE4nde 1,2/0,8 m; Haus 16 m entfernt, 12 m hoch; Horizont huegel.txt", the
// name cut to KurzerHorizontname characters), the reveal and the overhang keeping theirs;
// TZeilenform::Knapp, where one of those three is there, only what there is ("Laibung, Vordach,
// Seitenw\xE4nde, Haus, Horizont"). Without them every form is the line of the longer words.
inline constexpr std::size_t LangerHorizontname = 40, KurzerHorizontname = 16;
std::vector<std::string> LinkeBandzeilen(const TAnordnung& anordnung, const TOrtsuhr& uhr);
std::vector<std::string> RechteBandzeilen(const TAnordnung& anordnung, TZeilenform form = TZeilenform::Lang);

// The clock line of the band: "Uhrzeit der Messung: 13:30 Uhr MEZ" for the arrangement's clock
// time, and where the site's clock uhr shows another time what it shows, within the day:
// "= 14:30 Uhr MESZ" on Central European summer time (UT + 2 h), otherwise "= 12:00 Uhr
// Ortszeit" or, on another summer time, "= 08:30 Uhr Sommerzeit" (Uhrwort).
std::string Uhrzeitzeile(const TAnordnung& anordnung, const TOrtsuhr& uhr);

// The layout for the context's surface, its current font ("Courier" 12, which the room picture
// sets) and the arrangement (the information lines' widths decide between two columns and one,
// and the words of the line of what stands before the window: TZeilenform).
TTafel PlaneTafel(const TZeichenkontext& kontext, const TAnordnung& anordnung);

// Draws the room picture of the scene (in "Courier" 12): the surface cleared, the film's frame,
// the walls, floor and window, the centre with its foot line (window mode), the key help. In
// window mode the pane shows what a person at the centre sees through it of what the scene has
// outside, each where the line from the centre to it crosses the pane, cut to the pane: the land
// below a horizon profile's skyline (muted green), the house opposite below its top edge (pale
// sandstone), the side walls beside the opening (greyish cream), the skyline and the house's edge
// as dark grey lines; so a day's dot, where that person sees the Sun, lies below the skyline or
// the edge exactly when they hide it. Without these the picture is as it always was. Sets the
// context's world mapping to the film, which the days' dots then use.
TZimmerbild ZimmerZeichnen(TZeichenkontext& kontext, const TSzene& szene);

// Writes the information lines of the arrangement (site, axis and clock time in the degrees and
// hh.mm it was given in, the centre or mark, what stands before the window) and the mode line, each
// line wiped first so that every step overwrites the previous one in place; jd (UT) is the
// instant whose reading on a clock of the site's zone (the arrangement's Zeitzone) the clock
// line gives where it is not CET.
void InfoZeilen(TZeichenkontext& kontext, const TTafel& tafel, const TAnordnung& anordnung, long double jd,
                TLaufart lauf);

// InfoZeilen for the day, and its date; with something that shades (MitSchatten) behind the date
// what shades the day, wiped on a day in the Sun.
void InfoTafel(TZeichenkontext& kontext, const TTafel& tafel, const TAnordnung& anordnung, const TMesstag& tag,
               TLaufart lauf);

// Writes the mode line alone: single step, continuous or pause.
void ZeigeModus(TZeichenkontext& kontext, const TTafel& tafel, TLaufart lauf);

// The characters of each of the message's two paragraphs that the lines hold on any screen: a why
// and a proposal of up to 100 each (Leerhilfe).
inline constexpr std::int32_t Meldungszeichen = 100;

// Writes text in the message lines (red, all wiped first): broken between words where it is
// wider than the window, and at a '\n'; what does not fit into the lines is left out.
void SchreibeMeldungszeile(TZeichenkontext& kontext, const TTafel& tafel, const std::string& text);

// The key help at the bottom of the window, the last of its lines on the last row.
void ZeichneTastenhilfe(TZeichenkontext& kontext, const TTafel& tafel);

// Draws a day's point when it has one (Gefunden) where the camera sees the light (on the pane,
// the floor or a wall): a dot of radius 2, bright red in window mode, black in floor mode; with
// the arrangement's MitStrahlen a yellow ray from the centre, or with MitSonne a yellow line out
// to the Sun's place 1 m outside the window wall and a yellow dot there; then the crosses of the
// observed spots again. Uses the world mapping ZimmerZeichnen set.
void ZeichneTag(TZeichenkontext& kontext, const TSzene& szene, const TZimmerbild& bild, const TMesstag& tag);

// Marks every observed spot (a fit's observations, Einmessen.h) where the camera sees it: a small
// magenta cross of 9 x 9 pixels, pen width 2, beside the computed dots; the pixels are kept in
// bild, and ZeichneTag draws the crosses again after each day, so that no dot or ray covers them.
// A spot level with the camera or behind it is left out.
void ZeichneBeobachtungen(TZeichenkontext& kontext, const TSzene& szene, TZimmerbild& bild,
                          const std::vector<TBeobachtung>& beobachtungen);

// ZeichneBeobachtungen for the observation file the answers name (Beobachtungen, in the scene's
// mode), after ZeichneAnordnung: a file that cannot be read or is refused draws no cross, and
// its reason goes into the message line and into meldung, unless meldung holds a message already.
void ZeichneBeobachtungenDerAntworten(TZeichenkontext& kontext, const TSzene& szene, const TAntworten& antworten,
                                      TZimmerbild& bild, std::string& meldung);

// What the end of an input draws: the room picture, the information lines and the mode before
// the first day, and the Leertext of an empty series in the message lines (kept in the picture's
// Leer). Returns the picture and, in meldung, the
// lasting message it wrote ("" for none).
TZimmerbild ZeichneAnordnung(TZeichenkontext& kontext, const TSzene& szene, TLaufart lauf, std::string& meldung);

}  // namespace ausgaben
