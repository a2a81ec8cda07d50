#pragma once
// The model a fit minimises: for a set of observations and the unknowns, the residuals (measured
// minus computed) at trial values of the unknowns, and their derivatives. The computed spot is
// the program's own: the line of the day at the observation's instant for an arrangement with the
// trial values (Sonnenlinie, with the Sun of each instant computed once) through the centre or
// mark, and where it crosses the plane of the surface the spot was measured on.
// Qt-free; a model holds its inputs and changes nothing.

#include <cstddef>
#include <vector>

#include "astro/Sonnenstand.h"
#include "fit/Einmessen.h"
#include "fit/Flaechen.h"

namespace einmessen {

// The scaled unit of a quantity: the fit works in degrees and centimetres, so that the columns
// of its Jacobian (centimetres of spot per unit) are of one size.
long double Einheit(TGroesse groesse);

// The residual given for a day whose line runs parallel to the plane of its surface (cm): far off.
inline constexpr long double OhneKreuzung = 1e4L;

// A length a person measures, as the room frame gives it: Vorzeichen times the point's coordinate
// along Achse, plus Bezug (metres).
struct TLaengenform {
    std::int32_t Achse = 0;
    long double Vorzeichen = 1.0L, Bezug = 0.0L;
};

// How an observation is measured in the scene: the plane of its surface (its coordinate Lage
// along Achse) and its two lengths. The room's size and the window's place fix both; no unknown
// of a fit moves them.
struct TMessform {
    std::int32_t Achse = 0;
    long double Lage = 0.0L;
    TLaengenform Laenge[2];
};

// What one fit is made of: the arrangement, the observations of the set and their instants, the
// unknowns.
struct TModell {
    const TAnordnung* Anordnung = nullptr;
    const std::vector<TBeobachtung>* Beobachtungen = nullptr;
    std::vector<std::size_t> Auswahl;   // the observations of the set, indices
    std::vector<long double> JD;        // the instant of every observation (UT)
    // The Sun at each instant, computed once: the unknowns (bearing, centre or mark) leave the
    // site, the start date and the clock time, and with them the Sun, as they are.
    std::vector<astro::TSonnenstand> Sonne;
    std::vector<TMessform> Form;        // how every observation is measured
    std::vector<TGroesse> Groessen;
};

// The model of every observation at its instant (its date at its own clock time or the
// arrangement's, CET), for the unknowns. The arrangement and the observations must outlive it.
TModell Modell(const TAnordnung& anordnung, const std::vector<TBeobachtung>& beobachtungen,
               const std::vector<TGroesse>& groessen);

// The arrangement with the scaled values x (one per unknown) in place of its own.
TAnordnung MitWerten(const TModell& modell, const long double* x);

// The scaled values of the arrangement's own (the start of a fit).
std::vector<long double> Startwerte(const TModell& modell);

// The line of one observation's day for trial values, and where it crosses the plane of the
// observation's surface: at Z + t s (room frame, metres; s the unit direction towards the Sun,
// in mirror mode the direction of the light the mirror reflects, raum::Spiegelstrahl).
struct TLinie {
    long double Z[3] = {}, s[3] = {};
    long double Sonne[3] = {};  // the unit direction towards the Sun: s but in mirror mode
    bool Spiegel = false;       // mirror mode: s is the Sun's light reflected at the mirror
    bool Gekreuzt = false;     // false: the line runs parallel to the plane
    long double t = 0.0L;
    long double P[3] = {};     // the crossing
};

// The lines of the set at the scaled values x: what the residuals and the Jacobian at the same
// values are both computed from, once.
struct TLinien {
    std::vector<long double> X;
    TAnordnung Anordnung;              // the arrangement with those values
    std::vector<TLinie> Linie;         // one per observation of Auswahl
};
void BerechneLinien(const TModell& modell, const long double* x, TLinien& linien);

// The residuals of the set at the scaled values x into f: measured minus computed, cm, two per
// observation of Auswahl in the order of Wert1, Wert2; OhneKreuzung for both where the line runs
// parallel to the surface's plane.
void Reste(const TModell& modell, const long double* x, long double* f);
void Reste(const TModell& modell, const TLinien& linien, long double* f);

// The Jacobian of Reste at x into J (row-major, 2 * |Auswahl| rows of one column per unknown),
// worked out from the same line: the centre's, mark's or mirror's place moves with its own
// coordinates as the scene places it, the bearing turns the Sun's direction about the vertical,
// in mirror mode the reflected light turns with it (d' = 2 (s . n) n - s) and with the mirror's
// tilt, which turns its normal n; the crossing with the surface's plane follows. Zero rows where
// the line runs parallel to the plane.
void Jacobi(const TModell& modell, const long double* x, long double* J);
void Jacobi(const TModell& modell, const TLinien& linien, long double* J);

}  // namespace einmessen
