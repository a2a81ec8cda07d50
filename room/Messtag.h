#pragma once
// One measurement day of the series, computed once: where the Sun stands, the line from the Sun
// through the projection centre, where it crosses the window wall or the floor, whether that lies
// on the pane or the floor, and where the camera sees it. The picture, the information lines and
// the table read this record and compute none of it again.

#include <cstdint>
#include <vector>

#include "astro/Kalender.h"
#include "astro/Sonnenstand.h"
#include "geometry/Ebene.h"
#include "geometry/Vektor.h"
#include "room/Szene.h"

namespace raum {

using astro::TDatum;
using geometrie::TStrahl;
using geometrie::TTreffer;
using geometrie::TVektor;

// The surfaces of the room a day's light can fall on: the pane in window mode; in floor mode the
// floor and, seen from inside the room facing the window wall, the left wall (y = w/2), the right
// wall (y = -w/2) and the back wall (x = d/2). The ceiling (z = h/2) and the window wall (x = 3d/2,
// outside the window's opening) get no light from a Sun above the horizon through the pane; in
// mirror mode the light reflected from the mirror falls on any of the six faces of the room.
enum class TFlaeche : std::uint8_t { Keine, Scheibe, Boden, WandLinks, WandRechts, Rueckwand, Decke, Fensterwand };

// What keeps the Sun off a day's point: nothing, the reveal (the line towards the Sun misses the
// wall's outer opening), the overhang (the line meets its underside), a side wall (the line meets
// it), the house opposite (the line meets its facade below the top) or the horizon profile (the
// Sun stands below it at its azimuth).
enum class TSchatten : std::uint8_t { Keiner, Laibung, Vordach, Seitenwand, Gegenueber, Horizont };

struct TMesstag {
    std::int32_t Nummer = 0;     // 1 for the start day, one more per step
    long double JD = 0.0L;       // the measurement instant, Julian Date (UT)
    TDatum Datum;                // its CET calendar date
    long double Uhrzeit = 0.0L;  // its CET clock value, hh.mm
    long double Azimut = 0.0L;   // the Sun's azimuth, from south positive towards west (radians)
    long double Hoehe = 0.0L;    // the Sun's altitude (radians), as seen: with refraction raised
    long double Refraktion = 0.0L;  // by so much (radians); 0 without refraction

    TStrahl SonnenLinie;         // through Zentrum towards the Sun, in the room frame
    TTreffer Fenster;            // the line met with the window rectangle (mirror mode: where the
                                 // mirror sees the Sun through the pane)
    TTreffer Boden;              // floor mode only: the line met with the floor rectangle
    TStrahl Spiegelstrahl;       // mirror mode only: from the mirror along the reflected light,
                                 // d' = d - 2 (d . n) n of the Sun's light d = -s and the mirror's
                                 // normal n (Gueltig false in the other modes)
    // The day's crossing: with the plane of the window wall in window mode, with the plane of the
    // floor in floor mode (also when the rectangle has no size: then with the plane it lies in),
    // with the plane of the ceiling in mirror mode (on the whole line of Spiegelstrahl).
    bool Gekreuzt = false;       // false when the line runs parallel to that plane
    TVektor Kreuzung;            // the crossing point, room frame; meaningful when Gekreuzt
    // The crossing as a person measures it in the room, metres:
    long double Rechts = 0.0L;   // right of the window's left edge, parallel to the wall
    long double Hoch = 0.0L;     // window mode: above the window's lower edge
    long double Abstand = 0.0L;  // floor and mirror mode: from the window wall into the room
    // Window mode: the crossing lies on the pane. Floor mode: the mark lies on the pane and the
    // crossing on the floor. Edges count as inside. Mirror mode: the light reaches the mirror
    // (the Sun above the horizon, its line from the mirror crosses the pane, and it meets the
    // mirror's upper face) and lands in the room, on a surface other than the pane, through which
    // it would leave; what shades the pane is not looked at, as in the other modes.
    bool ImRechteck = false;
    long double FilmX = 0.0L;    // the crossing on the camera's film, metres (Abbilden), when
    long double FilmY = 0.0L;    // Gekreuzt
    bool ImBild = false;         // that film point lies within the 36 x 24 mm frame
    // The light in the room, where it falls or would fall. Window mode: the crossing, whenever
    // Gekreuzt. Floor mode: where the line through the mark, on the far side from the Sun, first
    // meets the room's box (the floor when the crossing lies on the floor rectangle, else the
    // nearest of the left, right and back walls), for a Sun above the horizon and in front of
    // the window wall and a mark on the pane; neither the reveal nor the overhang moves it.
    // Mirror mode: where Spiegelstrahl first meets the room's box (any face; the point's
    // coordinate across its face is the face's own), for a Sun above the horizon whose line from
    // the mirror crosses the pane and meets the mirror's upper face; on the window wall also
    // where it meets the pane, through which the light leaves the room.
    bool MitLicht = false;       // the four values below and the film point hold the point
    TVektor Licht;               // the point, room frame (window mode: Kreuzung; on the floor too)
    long double LichtRechts = 0.0L;  // metres right of the window's left edge, parallel to the wall
    long double LichtTief = 0.0L;    // metres from the window wall into the room (0 on the pane)
    long double LichtHoch = 0.0L;    // metres above the floor (0 on the floor)
    long double LichtFilmX = 0.0L;   // Licht on the camera's film, metres (Abbilden); on the pane
    long double LichtFilmY = 0.0L;   // and the floor the same as FilmX and FilmY
    bool LichtImBild = false;        // that film point lies within the frame
    // What shades the point (the crossing in window mode, the mark in floor mode) from a Sun that
    // would shine on it otherwise (above the horizon, in front of the window wall, on its line);
    // Keiner for every other day. The reveal, the side walls and the overhang shade a point on the
    // pane only (a day with a surface before the shade), the house opposite and the horizon
    // profile any point. Where several do, the one nearest the pane along the line from the point
    // towards the Sun: the reveal (the light leaves it before the wall's outer face, where
    // everything else begins), then whichever of the side walls, the overhang and the house
    // opposite the line meets first (on a tie in this order), the horizon last.
    TSchatten Schatten = TSchatten::Keiner;
    // The Sun can shine on the crossing: it stands above the horizon (altitude > 0) and on the
    // outer side of the window wall, the crossing lies on its light: in window mode between the
    // centre and the Sun, in floor mode beyond the mark as the light travels, and nothing shades
    // it (Schatten Keiner). For a centre in the room the third condition follows from the first
    // two. In mirror mode: the Sun stands above the horizon and before the window wall, its line
    // from the mirror crosses the pane (Fenster.Innen), which nothing shades there, and it meets
    // the mirror's upper face (the Sun stands above the mirror's plane: s . n > 0).
    bool SonneSichtbar = false;
    // The surface the Sun's light really falls on, the day's mark in the room: Scheibe for a
    // window-mode day with SonneSichtbar and ImRechteck; in floor mode, for a day with
    // SonneSichtbar whose mark lies on the pane, the surface Licht lies on; in mirror mode, for a
    // day with SonneSichtbar, the surface Licht lies on unless the light leaves through the pane.
    // Keine otherwise.
    TFlaeche Flaeche = TFlaeche::Keine;
    bool Gefunden = false;       // Flaeche and LichtImBild: the day gets its dot in the picture
                                 // (on the pane and the floor: ImRechteck, ImBild, SonneSichtbar)
};

// The measurement day at instant jd of the scene's arrangement.
//   szene   the scene as SzeneAufbauen built it
//   nummer  the day's number in its series (the caller counts)
//   jd      Julian Date (UT) of the measurement instant
// The Sun comes from astro::Sonnenstand with the obliquity fixed for the series; the line through
// Zentrum towards it is met with the window rectangle, and in floor mode with the floor
// rectangle, on the whole line: in floor mode the floor is met on the far side of the mark from
// the Sun, where its light falls. In mirror mode the Sun's light is reflected at the mirror's
// normal and followed into the room; the shade is looked for where the line from the mirror
// crosses the pane. With the arrangement's MitRefraktion the altitude is first
// raised by the refraction (astro::Refraktion of Luftdruck and Temperatur), so that the line, the
// crossing and the visibility belong to the Sun where it is seen. No altitude test is made for the
// crossing; the light in the room and the shade are looked for only where the Sun could shine
// (see the fields). With nothing before the window (no reveal, overhang, side wall, house opposite
// or horizon above the horizontal) nothing is shaded.
TMesstag BerechneMesstag(const TSzene& szene, std::int32_t nummer, long double jd);
// The same into tag, which it overwrites whole: the series' step computes its day in place
// instead of copying a record of some 900 bytes.
void BerechneMesstag(const TSzene& szene, std::int32_t nummer, long double jd, TMesstag& tag);

// The Sun at instant jd as BerechneMesstag takes it for the scene: astro::Sonnenstand for the
// site and the obliquity of the series.
astro::TSonnenstand Messsonne(const TSzene& szene, long double jd);
// The day from a Sun computed before, the same to the last bit as BerechneMesstag: sonne is
// Messsonne of jd for this scene or for one of the same site, start, clock time and interval
// (another centre, mark, room, window or shade), so that a search that tries many of them
// computes the Sun of each instant once.
void BerechneMesstag(const TSzene& szene, std::int32_t nummer, long double jd, const astro::TSonnenstand& sonne,
                     TMesstag& tag);

// Floor mode: the wall the light through the mark m first reaches as it travels along -s (s.x
// above 0, the Sun in front of the window wall), of the left wall (the plane y = links), the
// right wall (y = rechts) and the back wall (x = hinten), and in weg how far along -s (in units
// of s's length). A side wall takes the light only where it reaches it strictly before the back
// wall: the corner line of the two belongs to the back wall, as it has since the walls were
// added, so that a table written before reads the same. (Where the light meets the floor, the
// floor takes it before any wall: its rectangle's edges count as inside.)
TFlaeche ErsteWand(const TVektor& m, const TVektor& s, long double links, long double rechts, long double hinten,
                   long double& weg);
// The day's line alone (its SonnenLinie, bit for bit): through Zentrum towards the Sun of the
// instant (Messsonne), as seen (raised by the refraction with the arrangement's MitRefraktion).
// What a fit needs of a day, without the hits, the shade and the camera.
void Sonnenlinie(const TSzene& szene, const astro::TSonnenstand& sonne, TStrahl& linie);

// Mirror mode: the light of the day's line (its SonnenLinie from the mirror's centre towards the
// Sun, s) reflected at the mirror's upper face, as Spiegelstrahl holds it: from the mirror along
// d' = 2 (s . n) n - s, n the scene's SpiegelNormale. Whether the Sun reaches that face is not
// looked at here.
TStrahl Spiegelstrahl(const TSzene& szene, const TStrahl& linie);

// A series of measurement days being stepped: the instant of its current day and that day.
struct TReihe {
    long double JD = 0.0L;   // Julian Date (UT) of the current day; before the first step the
                             // scene's JD, one interval before the start
    TMesstag Tag;            // the current day; Nummer 0 before the first step
};

// The series of a scene before its first step.
TReihe Reihenanfang(const TSzene& szene);

// The step of the series: JD advances by the interval (added to the previous instant, day by
// day) and Tag becomes the day at the new JD, numbered one more.
void NaechsterMesstag(const TSzene& szene, TReihe& reihe);

// The days of a scene's series in its first year: its days from the start up to, not including,
// the start's date a year later (earlier for a negative interval; one day for an interval of 0),
// each at the scene's JD plus its number times the interval, none beyond the calendar.
std::vector<TMesstag> ErstesJahr(const TSzene& szene);

// How many days the series of the arrangement has in its first year, as ErstesJahr counts them
// (before the calendar's end is looked at): 73 every 5 days, 53 every 7, 365 or 366 daily; 1 for
// an interval of 0.
std::int32_t TageImErstenJahr(const TAnordnung& anordnung);

// How the series of a scene goes in its first year: of the days of ErstesJahr tage are counted,
// sichtbar of them with SonneSichtbar, gefunden of them with their dot, beschattet of them with a
// Schatten.
void ZaehleTage(const TSzene& szene, std::int32_t& tage, std::int32_t& sichtbar, std::int32_t& gefunden,
                std::int32_t& beschattet);

// The Sun's place in the sky as the step draws it: where the line from Zentrum through the day's
// crossing meets the plane 1 m outside the window wall, mapped onto the film (metres). Whether
// that lies in the rectangle or in the frame is not looked at. For a day with Gekreuzt.
void Himmelsort(const TSzene& szene, const TMesstag& tag, long double& x, long double& y);

}  // namespace raum
