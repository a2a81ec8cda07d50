#pragma once
// The command line of the table tool: its options, their help text, and reading an argument
// vector into them.

#include <map>
#include <string>
#include <vector>

namespace planer {

struct TOption {
    const char* Name;    // "--geo-breite"
    const char* Wert;    // how the help names the value: "GRAD"; nullptr for a switch without a value
    const char* Hilfe;   // Latin-1; a line break continues the text indented
};

// Every option of the table tool, in the order of the help.
const std::vector<TOption>& Optionen();

// The help of --hilfe, Latin-1.
std::string Hilfetext();

// What a command line asks for.
struct TAufruf {
    bool Hilfe = false;                          // --hilfe or --help: only the help
    std::map<std::string, std::string> Werte;    // option name -> value, Latin-1
    bool MitAusgabe = false;                     // --ausgabe was given
    std::string Ausgabe;                         // its file name, bytes as typed
};

// Reads argv[1 ...]: "--name wert" and "--name=wert", a switch as "--name" alone (its value is
// then ""); the first --hilfe or --help ends the reading. A later value of the same option
// replaces an earlier one. False, with a German message in meldung (Latin-1), for an unknown
// option, one without its value, or a switch given a value.
bool LiesAufruf(int argc, const char* const* argv, TAufruf& aufruf, std::string& meldung);

}  // namespace planer
