#pragma once
// The planner's run cycle: its start and the step procedure that the framework's timer calls.

#include <cstdint>
#include <string>

#include "planner/Zustand.h"

namespace planer {

// Creates the main window and the input dialog, starts the framework with "Courier" 10 and a
// cleared window, gives the window a new planner for the start (which it owns from then on), and
// registers the planner's input, step and signal procedures. The event loop comes next.
void PlanerStart(const TStart& start = {});

// One timer tick: the input dialogue while none has been completed; then at most one key
// (Esc new input, e single-step on and off, p pause until the next key, s save the picture, l what
// stands before the window, + and - the focal length with the days so far drawn again and no new
// day, v the proposal taken over with the series at its start, any other key a step in
// single-step mode) and one measurement day unless paused or waiting for a key.
// After a day the next one follows no sooner than 100 ms later; the ticks between return at once,
// so the window shows the new day at once and keys typed meanwhile wait in the key buffer, in
// order; of step keys typed faster than the days follow, only one is kept (when a step key is
// taken, the other waiting step keys are dropped, the command keys keep their places), so that a
// burst of keys ends when the keys stop. A series stops at the end of the calendar (the year 9999) and says so in the band. An
// error that escapes the input dialogue ends the program after one message (exit status 1):
// without a finished input there is no way forward.
void Messschritt(TPlaner& p);
// Messschritt for the main window's planner: the step procedure PlanerStart registers.
void Messschritt();

// SIGINT, SIGTERM or SIGHUP (signal): one German line on standard error that says what ended the
// planner and that its answers so far are remembered (every accepted answer is, as it is
// accepted, in ZuletztDatei(); a refused one or the answer being typed is not), then the signal's
// own end (grafik::EndeDurchSignal). The signal procedure PlanerStart registers for the main
// window's planner.
void BeendeNachSignal(TPlaner& p, int signal);

// The line BeendeNachSignal writes, Latin-1: "analemma: Abgebrochen (Strg-C)" for SIGINT,
// "(Signal TERM)" for SIGTERM, "(das Terminal wurde geschlossen)" for SIGHUP, "(Signal N)" for
// any other; then "; die angenommenen Antworten sind gemerkt." or, when the last remembering
// failed, ". " and merkgrund (the reason Merke found, which says that they are not remembered).
std::string Signalmeldung(int signal, const std::string& merkgrund);

// One step of the analemma: the series' next measurement day, its dot (with ray and Sun as
// answered) and the information lines with its date.
void SchrittZeichnen(TPlaner& p);

void PauseAn(TPlaner& p);
void PauseAus(TPlaner& p);

// The file name of the n-th saved picture: the stem, the number with at least two digits, ".bmp".
std::string Bildname(const std::string& stamm, std::int32_t nummer);

// The highest n of a file named stamm, n in digits (as many as there are) and ".bmp" in the
// folder; 0 when there is none.
std::int32_t HoechsteBildnummer(const std::string& stamm, const std::string& ordner);

// Saves the window's picture in Bildordner() under the next free number: after the last one saved
// and after the highest one in the folder, never over an existing file (also when another planner saves into
// the same folder). Returns the file name written; throws std::runtime_error (German) when the
// picture cannot be written.
std::string SpeichereNaechstesBild(TPlaner& p);

}  // namespace planer
