#pragma once
// The planner's run cycle: its start and the step procedure that the framework's timer calls.

#include <cstdint>
#include <string>

namespace planer {

extern std::int32_t Taste;   // the last key code read, 0 when none was waiting

// Creates the main window and the input dialog, starts the framework with "Courier" 10 and a
// cleared window, and registers ParameterEingabe and Messschritt. The event loop comes next.
void PlanerStart();

// One timer tick: the input dialogue while none has been completed; then at most one key
// (Esc new input, e single-step on and off, p pause until the next key, s save the picture, any
// key a step in single-step mode), one measurement day unless paused or waiting for a key, and a
// wait of 100 ms. An error that escapes the input dialogue ends the program after one message
// (exit status 1): without a finished input there is no way forward.
void Messschritt();

void PauseAn();
void PauseAus();

// The file name of the n-th saved picture: the stem, the number with at least two digits, ".bmp".
std::string Bildname(std::int32_t nummer);

}  // namespace planer
