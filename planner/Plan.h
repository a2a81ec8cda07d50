#pragma once
// The remembered arrangement: every answer text of the dialogue in a plain text file (INI,
// UTF-8), so that the planner offers the last answers again at its next start, the table tool
// computes them with --zuletzt, and a copy handed on (a teacher's to a class) serves either
// program with --plan DATEI. The file looks like
//     [Anordnung]
//     GeoBreite=52.25
//     ZimmerBreite=3.08
//     ...
// Keys that are missing keep the built-in default; unknown keys are passed over.

#include <string>

namespace planer {

// The file of the answers last accepted in the planner: analemma/zuletzt.ini in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config).
std::string ZuletztDatei();

// Reads the answer texts of a plan file into the parameter set (after Voreinstellung). False,
// with a German message (Latin-1), when the file does not exist, cannot be read or holds no
// arrangement; the parameter set is then unchanged. The values are judged where they are used,
// like typed answers.
bool LiesPlan(const std::string& datei, std::string& meldung);

// Writes every answer text of the parameter set into the file, whole or not at all, creating its
// folder when needed. False, with a German message, when it cannot be written.
bool SchreibePlan(const std::string& datei, std::string& meldung);

}  // namespace planer
