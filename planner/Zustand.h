#pragma once
// The planner's state for the life of the program, as the window framework expects of a module:
// one arrangement with its answer texts, the scene built from it, the room picture drawn last,
// the series being stepped, the naming of saved pictures and the flags of the run cycle. The
// dialogue, the step and the information lines read and write it here; the computing core and
// the drawing get it handed as arguments.

#include <cstdint>
#include <string>

#include "outputs/Zimmerbild.h"
#include "room/Anordnung.h"
#include "room/Messtag.h"
#include "room/Szene.h"

namespace planer {

using raum::TAnordnung;
using raum::TAntworten;
using raum::TReihe;
using raum::TSzene;
using ausgaben::TLaufart;
using ausgaben::TZimmerbild;

extern TAntworten Antworten;       // the answer texts, the defaults of the next prompts
extern TAnordnung Anordnung;       // the values taken from them
extern TSzene Szene;               // built at the end of every input
extern TZimmerbild Bild;           // the room picture drawn then
extern TReihe Reihe;               // the series being stepped

extern std::string Bildstamm;      // name stem of saved pictures: the program's file name
extern std::int32_t Bildnummer;    // number of the last saved picture; 0 at the start
extern bool VoreinstellungFertig;  // the defaults have been set
extern bool ErsterLauf;            // site, room and window have not been asked yet
extern bool Abgebrochen;           // a new input is under way ("Esc")
extern bool Pause;                 // paused until the next key
extern bool Einzelschritt;         // single-step mode: a day is drawn only when a key is pressed

// Sets the defaults, once per program run: Bildstamm from the program's file name (without
// directory and extension: "analemma" stays "analemma", "Messung.exe" gives "Messung"),
// Bildnummer 0, every answer at its default (StandardAntworten), ErsterLauf and
// VoreinstellungFertig. The values themselves are set only when their answers are taken.
void Voreinstellung();

// How the series runs now, as the mode line says it.
TLaufart Laufart();

}  // namespace planer
