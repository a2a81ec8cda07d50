#pragma once
// The measurement table: where each measurement day's point falls in the room, in centimetres a
// person can measure with a tape, for the same parameter set, scene and sun ray as the planner.

namespace planer {

// Runs the table tool on its command-line arguments (argv[0] is the program). Every option is
// optional and defaults to the planner's default answer, the start date to today. The table goes
// to standard output, or with --ausgabe DATEI into that file (completely or not at all; a FIFO or
// a device is written directly, see basis::TGanzeDatei); messages go to standard error in German.
// Returns the exit status: 0 done, 1 the output (the table or the help) could not be written,
// 2 bad input, an empty --ausgabe name included (then nothing is written at all).
int TabelleAusfuehren(int argc, const char* const* argv);

}  // namespace planer
