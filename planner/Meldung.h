#pragma once
// The message line of the planner's band: a lasting message (until the next one or the next room
// picture) and timed ones that give way to it again. The line's state is the planner's
// (TPlaner::Meldung); it is drawn on the main window's context.

#include <chrono>
#include <cstdint>
#include <string>

#include "planner/Zustand.h"

namespace planer {

// Shows text in the message line for sekunden seconds (0: until replaced), then what was shown
// before a timed message: a lasting message stays until the next one or the next room picture.
void ZeigeMeldung(TPlaner& p, const std::string& text, std::int32_t sekunden = 0);

// Ends a timed message whose time is up; called on every tick.
void PruefeMeldung(TPlaner& p);

// When the timed message shown now ends; time_point::max() when none runs.
std::chrono::steady_clock::time_point MeldungEndet(const TPlaner& p);

// A new room picture with its lasting message (the one it drew, "" for none); no timed message runs.
void NeuesBildMitMeldung(TPlaner& p, const std::string& dauermeldung);

}  // namespace planer
