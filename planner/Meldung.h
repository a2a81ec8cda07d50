#pragma once
// The message line of the planner's band: a lasting message (until the next one or the next
// room picture) and timed ones that give way to it again.

#include <chrono>
#include <cstdint>
#include <string>

namespace planer {

// Shows text in the message line for sekunden seconds (0: until replaced), then what was shown
// before a timed message: a lasting message stays until the next one or the next room picture.
void ZeigeMeldung(const std::string& text, std::int32_t sekunden = 0);

// Ends a timed message whose time is up; called on every tick.
void PruefeMeldung();

// When the timed message shown now ends; time_point::max() when none runs.
std::chrono::steady_clock::time_point MeldungEndet();

// A new room picture with its lasting message (the one it drew, "" for none); no timed message runs.
void NeuesBildMitMeldung(const std::string& dauermeldung);

}  // namespace planer
