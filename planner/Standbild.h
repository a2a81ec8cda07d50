#pragma once
// The planner's picture without a screen (analemma-tabelle --bild): the same room picture and
// measurement days, drawn by the planner's own drawing on a headless main window.

#include <string>

#include "Tabelle.h"

namespace planer {

// Draws what the planner shows after its input and bild.Schritte steps on a headless main window
// of bild.Breite x bild.Hoehe pixels, and saves it as bild.Datei: PNG or BMP by the name's ending,
// whole or not at all. The parameter set must hold the answers as the dialogue would leave them
// (the table tool's options do), the scene not yet built. Creates the process's application
// object, so it serves once per process. Returns "" when saved, otherwise the German message
// (Latin-1) of the failed save.
std::string ZeichneStandbild(const TStandbild& bild);

}  // namespace planer
