#pragma once
// The German input dialogue: the arrangement asked prompt by prompt below the program
// information page, ending with the room picture. Every function works on the planner it is
// handed and draws on the main window's context.

#include <string>

#include "planner/Zustand.h"

namespace planer {

// Remembers every answer text in ZuletztDatei() for the next start. A failure does not stop the
// dialogue: its reason is kept (TPlaner::Merkgrund), told on standard error once, and in the band
// after the input (a start from the desktop menu shows no standard error).
void Merke(TPlaner& p);

// What the end of an input draws: the scene built from the arrangement, the series at its start,
// the room picture, the information lines and the mode before the first day, and a word in the
// band when no day can be seen; switches single-step mode on.
void ZeichneAnordnung(TPlaner& p);

// The room picture again for the arrangement as it stands (after a change that keeps the series'
// days: the focal length), with every day of the series drawn so far and the information lines
// of the last one; the run mode stays.
void ZeichneMitTagen(TPlaner& p);

// The keys + and - (laenger: +): the next longer or shorter focal length of a list of common
// lenses (10 to 500 mm), taken as the answer and remembered, the room redrawn with the days so
// far, and the new focal length in the band for a few seconds. Beyond the list's ends the band
// says so and nothing changes.
void AendereBrennweite(TPlaner& p, bool laenger);

// The key v: takes the proposal over that the band offers for a series without a dot, or for
// any other series the one searched now (SucheVorschlag): its clock time, and in window mode the
// centre, in floor mode the mark's height, become the answers (remembered), the room is drawn
// anew with the series at its start, and the band says what was taken and how many days of the
// first year now get their dot. Without a proposal the band says so and nothing changes.
void UebernimmVorschlag(TPlaner& p);

// The planner's input. Returns at once, changing nothing, while a prompt or message box is open
// over the main window (the ticks that arrive during a prompt); it does not wait for the window
// system to make the new main window active, so the first prompt opens as soon as the event loop
// starts. The first call of a run sets the defaults (and the answers of the start's Planvorlage:
// a plan file that cannot be read or is refused is named with its reason above the prompts, and
// the built-in defaults are offered) and asks everything; every later call ("Esc") asks from the
// projection mode on, with the previous answers as defaults. A number that cannot be meant is
// asked again with the reason under the field. Ends by drawing the room picture and setting
// EingabeFertig. An information file that exists but cannot be read leaves the page out: its
// German error text stands in its place, and the prompts follow.
void ParameterEingabe(TPlaner& p);

// The key "l" in the room picture: asks what stands before the window with the usual prompts,
// defaults and refusals: the reveal's depth, the overhang's depth and its height above the window,
// the depths of the left and the right side wall, the distance and the height of the house
// opposite (a height that its distance does not allow, the facade within the reveal, asks the
// distance again with the reason), and the horizon's file (empty: none; one that cannot be read or
// is refused is asked again with the reason, a relative name is kept absolute). It remembers each
// answer and draws the room and the days so far anew under the new shade (no day more). Esc or
// "Abbruch" in one of these prompts takes them all back and leaves the picture as it was. The 22
// prompts of the input do not ask these; ParameterEingabe takes the remembered ones, asks a number
// that cannot be meant, and reads the horizon's file: one that cannot be read leaves the
// arrangement without a horizon, and the band says why.
void SchattenEingabe(TPlaner& p);

}  // namespace planer
