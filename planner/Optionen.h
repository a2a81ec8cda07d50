#pragma once
// The command lines of both programs: their options, their help texts (the manual pages are made
// from the same texts), and reading an argument vector into them.

#include <map>
#include <string>
#include <vector>

namespace planer {

struct TOption {
    const char* Name;    // "--geo-breite"
    const char* Wert;    // how the help names the value: "GRAD"; "" for an option without value
    const char* Hilfe;   // Latin-1; a line break continues the text indented
};

// Every option of the table tool, in the order of the help.
const std::vector<TOption>& Optionen();
// Every option of the planner, in the order of the help.
const std::vector<TOption>& PlanerOptionen();

// The help of --hilfe, Latin-1: of the table tool and of the planner. Its layout is the one the
// manual pages are made from: a first line "Aufruf: ...", paragraphs separated by empty lines, and
// a paragraph ending with ':' followed by the options, each "  --name WERT" and its text in lines
// indented by six spaces.
std::string Hilfetext();
std::string PlanerHilfetext();

// What a command line asks for.
struct TAufruf {
    bool Hilfe = false;                          // --hilfe or --help: only the help
    bool Version = false;                        // --version: only the version
    std::map<std::string, std::string> Werte;    // option name -> value, Latin-1 ("" for an option without value)
    bool MitAusgabe = false;                     // --ausgabe was given
    std::string Ausgabe;                         // its file name, bytes as typed
    bool MitBild = false;                        // --bild was given
    std::string Bild;                            // its file name, bytes as typed
};

// Reads argv[1 ...] against the table of optionen: "--name wert" and "--name=wert" for an option
// with a value, "--name" alone for one without; the first --hilfe, --help or --version ends the
// reading. A later value of the same option replaces an earlier one. False, with a German message
// in meldung (Latin-1), for an unknown option, one without its value or a value given to an option
// that takes none. The first form reads the table tool's options.
bool LiesAufruf(int argc, const char* const* argv, TAufruf& aufruf, std::string& meldung);
bool LiesAufruf(int argc, const char* const* argv, const std::vector<TOption>& optionen, TAufruf& aufruf,
                std::string& meldung);

}  // namespace planer
