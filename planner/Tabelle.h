#pragma once
// The measurement table: where each measurement day's point falls in the room, in centimetres a
// person can measure with a tape, for the same parameter set, scene and sun ray as the planner.

#include <cstdint>
#include <string>

namespace planer {

// What --bild asks for: the planner's picture after its input and Schritte steps (measurement
// days), drawn on a window of Breite x Hoehe pixels, saved as Datei.
struct TStandbild {
    std::string Datei;                        // the file name as typed; ends in .png or .bmp
    std::int32_t Breite = 1280, Hoehe = 1024; // pixels, each 1 ... 16383
    std::int32_t Schritte = 0;                // 0 or more
};

// Draws and saves the picture for the parameter set as the options left it (the scene not yet
// built). Returns "" when the picture is saved, otherwise a German message (Latin-1) and nothing
// is written. The table tool itself cannot draw: a program that links the window framework sets
// this procedure (analemma-tabelle does); it starts as one that says so.
extern std::string (*StandbildProc)(const TStandbild& bild);

// Runs the table tool on its command-line arguments (argv[0] is the program). Every option is
// optional and defaults to the planner's default answer, the start date to today. The table goes
// to standard output, or with --ausgabe DATEI into that file (completely or not at all; a FIFO or
// a device is written directly, see basis::TGanzeDatei); messages go to standard error in German.
// With --bild the picture is drawn through StandbildProc, and the table is written only when
// --ausgabe names its file.
// Returns the exit status: 0 done, 1 the output (the table or the help) could not be written,
// 2 bad input (an empty --ausgabe name included) or a picture that cannot be written (then
// nothing is written at all).
int TabelleAusfuehren(int argc, const char* const* argv);

}  // namespace planer
