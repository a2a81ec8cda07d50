#pragma once
// Where the planner keeps its files: the folder saved pictures go to, the program's data folder
// and the program information page found there. Started from a terminal the planner works in its
// current folder as it always did; started from the desktop menu (which passes --menue) its
// pictures go to a folder "Analemma" in the user's pictures folder.

#include <string>

namespace planer {

// The user's pictures folder as the desktop names it (XDG): XDG_PICTURES_DIR of the file
// user-dirs.dirs in konfiguration (XDG_CONFIG_HOME, or home + "/.config" when that is empty),
// "$HOME/..." relative to home; without that line home + "/Bilder" or home + "/Pictures",
// whichever exists ("Bilder" first), and when neither does "Bilder" for a German sprache (a locale
// name beginning with "de") and "Pictures" for any other.
//   home          the home folder, absolute
//   konfiguration XDG_CONFIG_HOME as set, "" when unset
//   sprache       the locale name of messages (LC_ALL, LC_MESSAGES or LANG: "de_DE.UTF-8")
// A line whose value is neither absolute nor "$HOME/..." is ignored, as the desktop ignores it.
std::string XdgBilderordner(const std::string& home, const std::string& konfiguration, const std::string& sprache);

// The folder saved pictures go to: "." (the current folder) unless the planner was started from
// the desktop menu (vomMenue, its option --menue); then XdgBilderordner() + "/Analemma" of this
// user's environment, created (with its parents) when missing. Throws std::runtime_error
// (German, with the reason) when it cannot be created.
std::string Bildordner(bool vomMenue);

// The path of a picture named name in Bildordner(vomMenue): name itself for the current folder.
std::string Bildpfad(bool vomMenue, const std::string& name);

// The program's data folder: beside the program's own folder, as the package installs it
// (/usr/bin/analemma -> /usr/share/analemma); a build tree has a copy at the same place.
std::string Datenordner();

// The information file name: name in the current folder when such a file is there, otherwise
// name in Datenordner() when it is there, otherwise name (which then does not exist either).
std::string Infodatei(const std::string& name);

}  // namespace planer
