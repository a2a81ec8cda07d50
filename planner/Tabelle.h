#pragma once
// The measurement table: where each measurement day's point falls in the room, in centimetres a
// person can measure with a tape, for the same parameter set, scene and sun ray as the planner.

#include <cstdint>
#include <string>
#include <vector>

#include "Messtag.h"

namespace planer {

// What --bild asks for: the planner's picture after its input and Schritte steps (measurement
// days), drawn on a window of Breite x Hoehe pixels, saved as Datei.
struct TStandbild {
    std::string Datei;                        // the file name as typed; ends in .png or .bmp
    std::int32_t Breite = 1280, Hoehe = 1024; // pixels, each 1 ... 16383
    std::int32_t Schritte = 0;                // 0 or more
};

// The parts of the tool that need Qt: the remembered arrangement and plan files (Qt's settings
// class, see Plan.h), the template (Qt's PDF writer, see Vorlage.h) and the picture (the window
// framework). They are reached through these procedures, so that the table and the calendar run
// in a program that does not load Qt's libraries (some 13 ms a start). A program that links them
// sets them (analemma-tabelle-qt; SetzePlanUndVorlage in TabelleQt.h); until then each says in
// German that this program cannot
// do it.
//   Standbild  draws and saves the picture for the parameter set as the options left it (the
//              scene not yet built); "" when the picture is saved, otherwise a German message
//              (Latin-1) and nothing is written
struct TQtTeile {
    bool (*LiesPlan)(const std::string& datei, std::string& meldung);
    std::string (*ZuletztDatei)();
    std::string (*VorlagePruefen)(const std::vector<TMesstag>& tage, long double loch);
    std::string (*SchreibeVorlage)(const std::string& datei, const std::vector<TMesstag>& tage, long double loch);
    std::string (*Standbild)(const TStandbild& bild);
};
extern TQtTeile QtTeile;

// Whether the command line asks for something of QtTeile: --bild, --vorlage, --plan or --zuletzt
// (false for one that cannot be read, and for --hilfe and --version).
bool BrauchtQt(int argc, const char* const* argv);

// Hands the command line whole to analemma-tabelle-qt, the same tool with Qt's parts linked: beside
// this program (in the build folder) or in ../lib/analemma (installed). Returns only when it is
// not there or cannot be started, with exit status 1 after a German message.
int StarteMitQt(char** argv);

// Runs the table tool on its command-line arguments (argv[0] is the program). Every option is
// optional and defaults to the planner's default answer, the start date to today. The table goes
// to standard output, or with --ausgabe DATEI into that file (completely or not at all; a FIFO or
// a device is written directly, see basis::TGanzeDatei); messages go to standard error in German.
// With --bild the picture is drawn through QtTeile.Standbild, and the table is written only when
// --ausgabe names its file.
// Returns the exit status: 0 done, 1 the output (the table or the help) could not be written,
// 2 bad input (an empty --ausgabe name included) or a picture that cannot be written (then
// nothing is written at all).
int TabelleAusfuehren(int argc, const char* const* argv);

}  // namespace planer
