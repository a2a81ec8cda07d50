#pragma once
// The table tool, analemma-tabelle: the planner's arrangement from its defaults, a plan file and
// the command line, and what it makes of it: the measurement table, the planner's picture without
// a screen, the 1 : 1 template, the calendar and the proposals of a clock time.

#include <cstdint>
#include <string>

#include "outputs/Standbild.h"
#include "room/Optionen.h"

namespace tabelle {

using raum::TAufruf;
using ausgaben::TStandbild;

// The picture options of a command line: --groesse (BREITExHOEHE, each 1 to 16383 in decimal
// digits, together at most grafik::HoechstePixelzahl pixels), --schritte (0 or more; default
// anzahl, the series' days) and the file name of --bild (ending in .png or .bmp, any case), checked
// also without --bild, so that a mistyped value never passes unnoticed. False with the German
// reason in meldung (Latin-1).
bool Bildauftrag(const TAufruf& aufruf, std::int32_t anzahl, TStandbild& bild, std::string& meldung);

// Runs the table tool on its command-line arguments (argv[0] is the program). Every option is
// optional and defaults to the planner's default answer, the start date to today. The table goes
// to standard output, or with --ausgabe DATEI into that file (completely or not at all; a FIFO or
// a device is written directly, see basis::TGanzeDatei); messages go to standard error in German.
// With --bild the picture is drawn, and the table is written only when --ausgabe names its file.
// Returns the exit status: 0 done, 1 the output (the table or the help) could not be written,
// 2 bad input (an empty --ausgabe name included) or a picture that cannot be written (then
// nothing is written at all).
int TabelleAusfuehren(int argc, const char* const* argv);

}  // namespace tabelle
