#pragma once
// The command lines of both programs, read against the parameter table, and their help texts
// (the manual pages are made from the same texts).

#include <cstdint>
#include <map>
#include <string>

#include "room/Parameter.h"

namespace raum {

// The help of --hilfe, Latin-1: of the table tool and of the planner. Its layout is the one the
// manual pages are made from: a first line "Aufruf: ...", paragraphs separated by empty lines, and
// a paragraph ending with ':' followed by the options, each "  --name WERT" and its text in lines
// indented by six spaces. The options, their values, defaults and bounds come from the parameter
// table.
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
    std::map<std::string, std::string> Roh;      // option name -> value, bytes as typed (options with a value)

    bool Gegeben(TParam p) const { return Werte.count(Parameter(p).Option) > 0; }
    // The value of the option of row p; "" when it is not given.
    std::string Wert(TParam p) const;
    // The same as typed, not converted to Latin-1: a file name as the system knows it.
    std::string Rohwert(TParam p) const;
};

// Reads argv[1 ...] against the options of the table that programm (FuerPlaner, FuerWerkzeug)
// takes: "--name wert" and "--name=wert" for an option with a value, "--name" alone for one
// without; the first --hilfe, --help or --version ends the reading. A later value of the same
// option replaces an earlier one. False, with a German message in meldung (Latin-1), for an
// unknown option, one without its value or a value given to an option that takes none.
bool LiesAufruf(int argc, const char* const* argv, std::uint8_t programm, TAufruf& aufruf, std::string& meldung);

}  // namespace raum
