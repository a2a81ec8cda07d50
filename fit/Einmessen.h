#pragma once
// Fitting the room to the first marks. A person measures the window wall's bearing with a compass
// or from a map, and one degree off moves a winter floor spot by centimetres; after the first
// sunny measurement days the marked spots say better. The observations (a semicolon file like the
// table, with the measured centimetres) are fitted by nonlinear least squares (GSL's trust-region
// Levenberg-Marquardt): the bearing always, and on request the centre's, mark's or mirror's place
// and the mirror's tilt. The model of a parameter vector is the program's own: an arrangement with those values, its scene,
// and the measurement day at each observation's instant. Qt-free.

#include <cstdint>
#include <string>
#include <vector>

#include "fit/Flaechen.h"
#include "fit/Messdatei.h"
#include "fit/Statistik.h"
#include "room/Anordnung.h"
#include "room/Messtag.h"

namespace einmessen {

using geometrie::TVektor;
using astro::TDatum;
using raum::TAnordnung;
using raum::TAntworten;
using raum::TParam;
using raum::TSzene;

// What a fit may change of the arrangement (TAnordnung's fields of the same names).
enum class TGroesse : std::uint8_t { Abweichung, ZentrumRechts, ZentrumHoehe, ZentrumAbstand, SpiegelNeigung };

// The unknowns of a fit from the list of --anpassen (names separated by commas, blanks around a
// name dropped): zentrum-rechts, zentrum-hoehe, zentrum-abstand (window and mirror mode),
// spiegel-neigung (mirror mode), abweichung. The bearing is always among them, first; a name
// given twice counts once. An empty list gives the bearing alone. False, with the German reason
// naming the allowed names, for an unknown name, zentrum-abstand in floor mode or spiegel-neigung
// outside mirror mode.
bool LiesAnpassen(const std::string& liste, TModus modus, std::vector<TGroesse>& groessen, std::string& meldung);

// The value of a quantity in an arrangement, in its SI unit (radians, metres).
long double Groessenwert(const TAnordnung& anordnung, TGroesse groesse);

// A quantity's name in a sentence ("die H\xF6he der Marke") and in a table ("H\xF6he der Marke \xFC"
// "ber der Unterkante"), in the mode. Latin-1.
std::string Groessenname(TGroesse groesse, TModus modus);
std::string Kurzname(TGroesse groesse, TModus modus);

// One fitted value: before, after, and its standard uncertainty (SI units: radians, metres).
struct TAngepasst {
    TGroesse Groesse = TGroesse::Abweichung;
    long double Vorher = 0.0L, Nachher = 0.0L, Unsicherheit = 0.0L;
};

// One observation against a fitted model: measured minus computed, metres.
struct TRest {
    long double Rest1 = 0.0L, Rest2 = 0.0L;   // in the order of Wert1, Wert2
    long double Abstand = 0.0L;               // the two together, sqrt(Rest1^2 + Rest2^2)
};

// One fit of the chosen unknowns to a set of observations.
struct TAnpassung {
    TAnordnung Anordnung;              // the fitted arrangement
    std::vector<TAngepasst> Werte;     // in the order of the unknowns
    std::vector<std::size_t> Auswahl;  // the observations of the set (indices), in their order
    std::vector<TRest> Reste;          // one per observation of Auswahl
    long double Mittel = 0.0L;         // the root mean square of the Abstand values (m)
    // More measured values than unknowns: the uncertainties are the covariance scaled by the
    // residual variance and by Erweiterungsfaktor of the degrees of freedom. Without (as many
    // values as unknowns) they are 0 and mean nothing.
    bool MitUnsicherheit = false;
    std::size_t Freiheitsgrade = 0;    // measured values (two per observation) minus unknowns
    long double Korrelation = 0.0L;    // the largest correlation of two unknowns, with its sign
    std::string Hinweis;               // a German remark (Latin-1): two values the set hardly separates
};

// An observation that repeats an earlier one: the same date, clock time, surface and values.
// It counts once, as the earlier one.
struct TDoppelt {
    std::size_t Nummer = 0;            // index of the repetition
    std::size_t Wie = 0;               // index of the first of its kind
};

// An observation of light on a spot that the model shades.
struct TBeschattet {
    std::size_t Nummer = 0;            // index into the observations
    raum::TSchatten Schatten = raum::TSchatten::Keiner;   // what shades it
    // False: the given arrangement shades it, and it is left out of the fit. True: only the fitted
    // arrangement does; it is fitted all the same.
    bool Angepasst = false;
};

// What Einmessen found.
struct TEinmessung {
    std::string Grund;                 // "" when fitted; else why the fit is refused (Latin-1)
    TAnpassung Alle;                   // the fit of all observations that count
    std::vector<TDoppelt> Doppelt;     // repetitions, not counted
    std::vector<TBeschattet> Beschattet;   // light where the model has shade
    // Whether the test for an observation that stands out could be made (MindestensFuerPruefung),
    // and the observations it names, the worst first.
    bool Geprueft = false;
    std::vector<TAuffaellig> Auffaellig;
    // With exactly one observation standing out and the others still enough: the fit without it,
    // which is the result then.
    bool OhneAuffaellige = false;
    TAnpassung Ohne;
    const TAnpassung& Ergebnis() const { return OhneAuffaellige ? Ohne : Alle; }
};

// Fits the unknowns (LiesAnpassen) of the arrangement to the observations, each at its instant:
// its date at its own clock time or the arrangement's, CET, on its surface. The arrangement gives
// the start values and everything else. An observation that repeats an earlier one counts once;
// one of light on a spot the given arrangement shades (the reveal, the overhang) is left out.
// Refused, with the reason in Grund and the observation's line where one is to blame:
//   no observation; fewer measured values (two per observation) than unknowns; for two unknowns
//   or more, every observation on one day;
//   an instant outside the years -4712 to 9999; a day on which the Sun cannot shine on the spot
//   (below the horizon, behind the window wall; in mirror mode also not seen from the mirror
//   through the pane, or below the mirror's plane), with the given or the fitted arrangement; a
//   measured spot off its surface (the pane, the floor, a wall) by more than 1 cm; a surface that
//   the mode has no spot on;
//   unknowns that the observations do not determine (a Jacobian of numerically lower rank), a fit
//   that does not settle, fitted values the arrangement cannot take (a mark off the pane), and a
//   result whose observations lie more than GroesstesMittel off in their root mean square (with
//   the numbers and the likely causes, among them a pair of swapped columns or a clock an hour
//   off when the observations fit that way).
// Then the observations that stand out (from MindestensFuerPruefung observations on) and the fit
// without one.
TEinmessung Einmessen(const TAnordnung& anordnung, const std::vector<TBeobachtung>& beobachtungen,
                      const std::vector<TGroesse>& groessen);

// The fitted value as a plan file and the answers write it: the bearing and the tilt in degrees to
// 0.001, a length in metres to 0.0001 (0.1 mm), decimal comma, no trailing zeros.
std::string Antworttext(TGroesse groesse, long double wert);
// The answer row of a quantity in the mode.
TParam Antwortzeile(TGroesse groesse, TModus modus);

// Whether a quantity is an angle (the bearing, the tilt: radians, shown in degrees) rather than a
// length.
inline bool IstWinkel(TGroesse groesse) { return groesse == TGroesse::Abweichung || groesse == TGroesse::SpiegelNeigung; }

// The report of a fit for people (Latin-1), as the table tool prints it: each fitted value before
// and after with its standard uncertainty, each observation's difference from the fitted model in
// cm, their root mean square, which observation stands out and what the fit gives without it.
// name is the observation file as the report names it.
std::string Einmessbericht(const TEinmessung& einmessung, const std::vector<TBeobachtung>& beobachtungen,
                           const std::string& name);

// Where the camera sees an observed spot of the scene's arrangement: the point in the room frame
// on the plane of its surface (the window's in window mode, the floor's or a wall's in floor mode,
// the ceiling's or another face's in mirror mode).
TVektor Beobachtungspunkt(const TSzene& szene, const TBeobachtung& beobachtung);

}  // namespace einmessen
