#pragma once
// Why days of a series lose their mark, and what would help: the days counted by cause (the Sun
// below the horizon, behind the window wall, each shade in front of the window, the point or the
// mark beside the pane), and the arrangement the proposal search finds. Every output that
// meets a series without marks says it from here: the band of the planner and of --bild, the
// table (on standard error), the template and the calendar (which refuse it), and --vorschlag.

#include <cstdint>
#include <string>
#include <vector>

#include "proposal/Vorschlag.h"
#include "room/Messtag.h"
#include "room/Szene.h"

namespace vorschlag {

using raum::TMesstag;
using raum::TSzene;

// The days of a series by what became of their mark. Each day counts once, under the first that
// holds of: below the horizon, behind the window wall, shaded (by what shades it, raum::TSchatten:
// the reveal, a side wall, the overhang, the house opposite, the horizon profile), beside the pane (window mode: its point; floor mode: the mark, or the light that reaches no
// surface), marked.
struct TUrsachen {
    std::int32_t Tage = 0;            // the days counted
    std::int32_t Markiert = 0;        // with their mark (raum::Markiert)
    std::int32_t UnterHorizont = 0;   // the Sun's altitude 0 or below
    std::int32_t HinterWand = 0;      // above the horizon, but on the room's side of the window wall
    std::int32_t Laibung = 0;         // in the reveal's shade
    std::int32_t Vordach = 0;         // in the overhang's shade
    std::int32_t Daneben = 0;         // beside the pane
    std::int32_t Seitenwand = 0;      // in a side wall's shade
    std::int32_t Gegenueber = 0;      // in the shade of the house opposite
    std::int32_t Horizont = 0;        // behind the horizon in the distance (the profile)
    // Mirror mode (Spiegel, which the counter sets before counting): Daneben counts the days whose
    // line from the mirror to the Sun misses the pane; and then
    std::int32_t UnterSpiegel = 0;    // the Sun below the mirror's plane
    std::int32_t Hinaus = 0;          // the mirror's light out through the pane again
    bool Spiegel = false;
    std::int32_t Verloren() const { return Tage - Markiert; }
};

// Adds the day to the counts.
void Zaehle(TUrsachen& ursachen, const TMesstag& tag);

// The counts of a series' days (of a mirror's series with spiegel).
TUrsachen Ursachen(const std::vector<TMesstag>& tage, bool spiegel = false);

// The counts in a sentence (Latin-1), for the clock time uhrzeit (CET, hh.mm) of the series:
// "Um 09:00 Uhr MEZ bekommt keiner der 52 Messtage seinen Punkt: an 32 steht die Sonne hinter der
// Fensterwand, an 20 liegt die Marke im Schatten der Laibung." ("bekommen 21 der 73 Messtage
// keinen Punkt" where some have it, "bekommen alle 73 Messtage ihren Punkt" where all do; "an
// allen" where one cause takes every day).
std::string Ursachentext(const TUrsachen& ursachen, long double uhrzeit, bool aufsFenster);

// The counts in a line of the band, for a series without a mark: "Kein Lichtfleck im Zimmer: von
// 52 Messtagen 32 Sonne hinter der Wand, 20 Schatten der Laibung.", or where that is longer than
// breite characters, the same with the causes in a word each ("32 Fensterwand, 20 Laibung").
std::string Ursachenzeile(const TUrsachen& ursachen, bool aufsFenster, std::size_t breite);

// The most days of a series the proposal that explains it is searched with: a longer series is
// thinned to every second, third ... day, which covers its span as well and keeps the search short
// enough to wait for after an input.
inline constexpr std::int32_t HoechstensSuchtage = 122;

// The search for the series of anzahl days of the arrangement, thinned to at most
// HoechstensSuchtage (every k-th day, the interval k times as long), with the margin GenugRand.
TSuche Kurzsuche(const TAnordnung& anordnung, std::int32_t anzahl);

// The proposal (the first of Kurzsuche) for the scene's series in its first year, the days
// ZaehleTage counts, for the planner, which takes it over (key v). False when no clock time marks
// a day, and for a mirror, which the planner does not place.
bool SucheVorschlag(const TSzene& szene, TVorschlag& vorschlag);

// The options of the table tool that give the proposal: "--uhrzeit 15.45 --zentrum-hoehe 0.28";
// in window mode with --zentrum-abstand and --zentrum-rechts, in floor mode with
// --zentrum-rechts where the mark had to move from anordnung's place; a mirror's (Spiegel) with
// --zentrum-abstand and --zentrum-rechts alone. Numbers with a point.
std::string Vorschlagsoptionen(const TAnordnung& anordnung, const TVorschlag& vorschlag);

// The explanation of the series of anzahl days of the arrangement whose days ursachen counts, as
// the table tool gives it (Latin-1): "" when every day has its mark; otherwise Ursachentext, then
// the proposal of Kurzsuche with its days and options, where it marks more days than the series
// has ("Vorschlag: 15:45 MEZ, Marke 0,28 m \xFC" "ber der Unterkante; damit 52 von 52 Messtagen mit
// Lichtfleck auf dem Boden (--uhrzeit 15.45 --zentrum-hoehe 0.28)."; a mirror's with its place on
// the sill), or, where no day has its mark and the search finds nothing, OhneVorschlagText (a
// mirror's: OhneSpiegelvorschlagText).
std::string Erklaerung(const TAnordnung& anordnung, std::int32_t anzahl, const TUrsachen& ursachen);

// That the search found no clock time and no centre (mark) that gives a point.
std::string OhneVorschlagText(bool aufsFenster);
// The same for a mirror: no clock time and no place on the sill gives a spot on the ceiling.
std::string OhneSpiegelvorschlagText();

struct TLeerhilfe {
    std::string Warum;              // "" when some day of the first year gets its dot
    std::string Hilfe;              // the proposal in words, or that the search found none
    bool MitVorschlag = false;      // Vorschlag holds an arrangement that marks some day
    TVorschlag Vorschlag;
    TUrsachen Ursachen;             // the first year's days by cause (when Warum is not "")
};

// Why no day of the scene's series gets its dot in the first year (the days ZaehleTage counts),
// and the proposal (SucheVorschlag) for that year's series. Warum says, in a line of the band: the
// days by cause, or where a single cause takes them all, that the Sun stands below the horizon or
// behind the window wall at that clock time on every day, that the reveal or the overhang shades
// the pane (the mark) on every day, in window mode where the nearest point lies beside the pane
// (how far above or below, left or right of it); or, where the days have their mark, that the
// points lie on the pane (the spots on the floor or the walls) but outside the camera's picture.
// Empty when some day gets its dot: then nothing is searched.
// In mirror mode the first step of the light's way that no day passes: the Sun above the horizon,
// in front of the window wall, seen from the mirror through the pane (else where its line passes
// the wall nearest the pane), above the mirror's plane, unshaded, its light not out through the
// pane again, the spot in the picture. The planner does not place a mirror: Hilfe gives the
// proposal of the table tool's search in words (MitVorschlag stays false), or that there is none.
TLeerhilfe Leerhilfe(const TSzene& szene);

// The text of the band: Warum and Hilfe on a line each ("" when Warum is empty). Each line fits a
// window 1024 pixels wide in the band's font.
std::string Leertext(const TLeerhilfe& hilfe);

// The proposal in words, as the band and the message after taking it over say it: the clock
// time and the centre (window mode) or the mark (floor mode), e.g. "12:15 MEZ, Zentrum 1,16 m ins
// Zimmer, 1,71 m nach rechts, 0,06 m über dem Boden"; a mirror's place (Spiegel): "12:30 MEZ,
// Spiegel 0,2 m vor der Fensterwand, 0,45 m rechts der linken Fensterkante".
std::string Vorschlagstext(const TVorschlag& vorschlag, bool aufsFenster);

}  // namespace vorschlag
