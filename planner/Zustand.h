#pragma once
// The planner's state for the life of its main window, in one object that the window owns (the
// module state of its drawing context): one arrangement with its answer texts, the scene built
// from it, the room picture drawn last, the series being stepped, the naming of saved pictures,
// the flags of the run cycle and the message line. The dialogue, the step and the information
// lines are handed it; the computing core and the drawing get from it what they need as
// arguments.

#include <chrono>
#include <cstdint>
#include <string>

#include "graphics/Grafik.h"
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

// How the planner was started: what its command line asked for.
struct TStart {
    // The plan file whose answers the first input offers as defaults (see Plan.h); empty for the
    // built-in defaults. Every accepted answer is remembered in ZuletztDatei() for the next start.
    std::string Planvorlage;
    // Started from the desktop menu (--menue): saved pictures go to the user's pictures folder.
    bool VomMenue = false;
};

// The message line of the band: a lasting message (until the next one or the next room picture)
// and a timed one that gives way to it again (Meldung.h).
struct TMeldezeile {
    std::string Text, Dauermeldung;
    std::chrono::steady_clock::time_point Bis;
    bool Laeuft = false;   // a timed message is shown
};

struct TPlaner : grafik::TModulzustand {
    explicit TPlaner(const TStart& start) : Start(start) {}

    TStart Start;
    TAntworten Antworten;       // the answer texts, the defaults of the next prompts
    TAnordnung Anordnung;       // the values taken from them
    TSzene Szene;               // built at the end of every input
    TZimmerbild Bild;           // the room picture drawn then
    TReihe Reihe;               // the series being stepped

    std::string Bildstamm;      // name stem of saved pictures: the program's file name
    std::int32_t Bildnummer = 0;    // number of the last saved picture; 0 at the start
    bool VoreinstellungFertig = false;  // the defaults have been set
    bool ErsterLauf = true;     // site, room and window have not been asked yet
    bool Abgebrochen = false;   // a new input (Esc) or the side questions (l) are under way
    bool Pause = false;         // paused until the next key
    bool Einzelschritt = true;  // single-step mode: a day is drawn only when a key is pressed
    std::int32_t Taste = 0;     // the last key code read, 0 when none was waiting
    // When the next day may be drawn, at the pace of the days.
    std::chrono::steady_clock::time_point NaechsterSchritt;

    // Why the plan file of the start was not taken, "" when it was (or there was none).
    std::string Plangrund;
    // Why the horizon file the answers name could not be read at the end of the last input, ""
    // when it was (or there is none); the band says it.
    std::string Horizontgrund;
    // Why the answers cannot be remembered, "" while they can; and whether that was told on
    // standard error already (once per run).
    std::string Merkgrund;
    bool MerkfehlerGemeldet = false;

    TMeldezeile Meldung;
};

// The planner of the main window (the module state of the current context). Throws
// std::runtime_error (German) when the main window holds no planner.
TPlaner& Planer();

// Sets the defaults, once per program run: Bildstamm from the program's file name (without
// directory and extension: "analemma" stays "analemma", "Messung.exe" gives "Messung"),
// Bildnummer 0, every answer at its default (StandardAntworten), ErsterLauf and
// VoreinstellungFertig. The values themselves are set only when their answers are taken.
void Voreinstellung(TPlaner& p);

// How the series runs now, as the mode line says it.
TLaufart Laufart(const TPlaner& p);

}  // namespace planer
