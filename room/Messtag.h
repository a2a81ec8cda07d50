#pragma once
// One measurement day of the series, computed once: where the Sun stands, the line from the Sun
// through the projection centre, where it crosses the window wall or the floor, whether that lies
// on the pane or the floor, and where the camera sees it. The picture, the information lines and
// the table read this record and compute none of it again.

#include <cstdint>

#include "Ebene.h"
#include "Kalender.h"
#include "Szene.h"
#include "Vektor.h"

namespace planer {

using astro::TDatum;
using geometrie::TStrahl;
using geometrie::TTreffer;
using geometrie::TVektor;

struct TMesstag {
    std::int32_t Nummer = 0;     // 1 for the start day, one more per step
    long double JD = 0.0L;       // the measurement instant, Julian Date (UT)
    TDatum Datum;                // its CET calendar date
    long double Uhrzeit = 0.0L;  // its CET clock value, hh.mm
    long double Azimut = 0.0L;   // the Sun's azimuth, from south positive towards west (radians)
    long double Hoehe = 0.0L;    // the Sun's altitude (radians), as seen: with refraction raised
    long double Refraktion = 0.0L;  // by so much (radians); 0 without refraction

    TStrahl SonnenLinie;         // through Zentrum towards the Sun, in the room frame
    TTreffer Fenster;            // the line met with the window rectangle
    TTreffer Boden;              // floor mode only: the line met with the floor rectangle
    // The day's crossing: with the plane of the window wall in window mode, with the plane of the
    // floor in floor mode (also when the rectangle has no size: then with the plane it lies in).
    bool Gekreuzt = false;       // false when the line runs parallel to that plane
    TVektor Kreuzung;            // the crossing point, room frame; meaningful when Gekreuzt
    // The crossing as a person measures it in the room, metres:
    long double Rechts = 0.0L;   // right of the window's left edge, parallel to the wall
    long double Hoch = 0.0L;     // window mode: above the window's lower edge
    long double Abstand = 0.0L;  // floor mode: from the window wall into the room
    // Window mode: the crossing lies on the pane. Floor mode: the mark lies on the pane and the
    // crossing on the floor. Edges count as inside.
    bool ImRechteck = false;
    long double FilmX = 0.0L;    // the crossing on the camera's film, metres (Abbilden), when
    long double FilmY = 0.0L;    // Gekreuzt
    bool ImBild = false;         // that film point lies within the 36 x 24 mm frame
    // The Sun can shine on the crossing: it stands above the horizon (altitude > 0) and on the
    // outer side of the window wall, and the crossing lies on its light: in window mode between
    // the centre and the Sun, in floor mode beyond the mark as the light travels. For a centre in
    // the room the last condition follows from the first two.
    bool SonneSichtbar = false;
    bool Gefunden = false;       // ImRechteck, ImBild and SonneSichtbar: the day gets its dot
};

// The measurement day at instant jd of the scene's arrangement.
//   szene   the scene as SzeneAufbauen built it
//   nummer  the day's number in its series (the caller counts)
//   jd      Julian Date (UT) of the measurement instant
// The Sun comes from astro::Sonnenstand with the obliquity fixed for the series; the line through
// Zentrum towards it is met with the window rectangle, and in floor mode with the floor
// rectangle, on the whole line: in floor mode the floor is met on the far side of the mark from
// the Sun, where its light falls. With the arrangement's MitRefraktion the altitude is first
// raised by the refraction (astro::Refraktion of Luftdruck and Temperatur), so that the line, the
// crossing and the visibility belong to the Sun where it is seen. No altitude test is made.
TMesstag BerechneMesstag(const TSzene& szene, std::int32_t nummer, long double jd);
// The same into tag, which it overwrites whole: the series' step computes its day in place
// instead of copying a record of some 800 bytes.
void BerechneMesstag(const TSzene& szene, std::int32_t nummer, long double jd, TMesstag& tag);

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

// How the series of a scene goes in its first year: of its days within 366 days (one day for an
// interval of 0, and no day beyond the calendar) tage are counted, sichtbar of them with
// SonneSichtbar, gefunden of them with their dot.
void ZaehleTage(const TSzene& szene, std::int32_t& tage, std::int32_t& sichtbar, std::int32_t& gefunden);

// The Sun's place in the sky as the step draws it: where the line from Zentrum through the day's
// crossing meets the plane 1 m outside the window wall, mapped onto the film (metres). Whether
// that lies in the rectangle or in the frame is not looked at. For a day with Gekreuzt.
void Himmelsort(const TSzene& szene, const TMesstag& tag, long double& x, long double& y);

}  // namespace planer
