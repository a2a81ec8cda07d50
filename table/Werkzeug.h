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

// The most crosses of observed spots --bild draws over all its days (days times spots: each day
// draws the crosses again), so that with the most days (--schritte, at most the Max of its row of
// the parameter table) and the largest picture every call ends within a few seconds.
inline constexpr std::int64_t HoechstensBildkreuze = 250000;

// The picture options of a command line: --groesse (BREITExHOEHE, each 1 to 16383 in decimal
// digits, together at most grafik::HoechstePixelzahl pixels), --schritte (0 to the Max of its row;
// default anzahl, the series' days, which must not be more with --bild) and the file name of --bild
// (ending in .png or .bmp, any case), checked also without --bild, so that a mistyped value never
// passes unnoticed. False with the German reason in meldung (Latin-1).
bool Bildauftrag(const TAufruf& aufruf, std::int32_t anzahl, TStandbild& bild, std::string& meldung);

// Runs the table tool on its command-line arguments (argv[0] is the program). Every option is
// optional and defaults to the planner's default answer, the start date to today. The table goes
// to standard output (also with --ausgabe -), or with --ausgabe DATEI into that file (completely
// or not at all; a FIFO or a device is written directly, see basis::TGanzeDatei); messages go to
// standard error in German. With --bild the picture is drawn, and the table is written only when
// --ausgabe names its file. No output may be a file the run reads (a plan, zuletzt.ini, the
// observation file of --einmessen or the one a plan names) or another output, and none is
// written through a symbolic link (one to a FIFO or a device excepted). A plan's observation file
// that cannot be read is named on standard error. Returns the exit status: 0 done, 1 an output
// could not be written, 2 bad input (an empty --ausgabe name and the files just named included;
// then nothing is written at all).
int TabelleAusfuehren(int argc, const char* const* argv);

}  // namespace tabelle
