#pragma once
// The German input dialogue: the parameter set asked prompt by prompt below the program
// information page, ending with the room picture.

namespace planer {

// The planner's input procedure. Returns at once, changing nothing, while the main window is not
// the active window (the ticks that arrive during a prompt). The first call of a run sets the
// defaults and asks everything; every later call ("Esc") asks from the projection mode on, with
// the previous answers as defaults. Ends by drawing the room picture and setting EingabeFertig.
// An information file that exists but cannot be read leaves the page out: its German error text
// stands in its place, and the prompts follow.
void ParameterEingabe();

}  // namespace planer
