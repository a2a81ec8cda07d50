#pragma once
// The planner's picture without a screen (analemma-tabelle --bild): the same room picture and
// measurement days, drawn by the planner's own drawing on a headless main window.

#include <cstdint>
#include <string>

#include "room/Anordnung.h"

namespace ausgaben {

using raum::TAnordnung;
using raum::TAntworten;

// What --bild asks for: the planner's picture after its input and Schritte steps (measurement
// days), drawn on a window of Breite x Hoehe pixels, saved as Datei.
struct TStandbild {
    std::string Datei;                        // the file name as typed; ends in .png or .bmp
    std::int32_t Breite = 1280, Hoehe = 1024; // pixels, each 1 ... 16383
    std::int32_t Schritte = 0;                // 0 or more
};

// Draws what the planner shows after the input of the answers (turned into anordnung) and
// bild.Schritte steps on a headless main window of bild.Breite x bild.Hoehe pixels, and saves it
// as bild.Datei: PNG or BMP by the name's ending, whole or not at all. Creates the process's
// application object, so it serves once per process. Returns "" when saved, otherwise the German
// message (Latin-1) of the failed save.
std::string ZeichneStandbild(const TAntworten& antworten, const TAnordnung& anordnung, const TStandbild& bild);

}  // namespace ausgaben
