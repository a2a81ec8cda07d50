#pragma once
// The remembered arrangement and plan files: every answer text of the dialogue in a plain text
// file (UTF-8), so that the planner offers the last answers again at its next start, the table
// tool computes them with --zuletzt, and a copy handed on (a teacher's to a class) serves either
// program with --plan DATEI. The file looks like
//     [Anordnung]
//     GeoBreite=52.25
//     ZimmerBreite=3.08
//     ...
// with the keys of the parameter table; keys that are missing keep the built-in default. A plan
// file may come from anyone, so it is read strictly and without types: a value is the text after
// '=' (blanks around it and one pair of quotation marks removed), and it must be what its key
// takes: a number with a decimal point or comma (or nothing, for the one number whose default is
// computed: the mirror's height, on the sill), a whole number, one of the letters or words
// of a one-letter answer (b/f/s or Boden/Fenster/Spiegel, j/n or ja/nein), a time zone's name of the form
// IstZonenname takes, or the plan's identity (Kennung, 16 hexadecimal digits): it is made once, at
// random, when a plan is first written without one, and kept on every later write, so that the
// measurement days of one plan keep their calendar identities however its values are corrected. Whether a number lies in its
// range is judged where the answers are turned into an arrangement, as for typed answers.

#include <string>

#include "room/Anordnung.h"

namespace raum {

// The most bytes a plan file may have: a plan is a few hundred.
inline constexpr std::size_t HoechstensPlanbytes = 1 << 20;

// The file of the answers last accepted in the planner: analemma/zuletzt.ini in the user's
// configuration folder ($XDG_CONFIG_HOME when it is absolute, else ~/.config).
std::string ZuletztDatei();

// The longest line of a plan file, without its line end: inih reads a line into 200 bytes with
// its line end and a NUL; a longer one would be split, and its parts read as lines of their own.
inline constexpr std::size_t LaengstePlanzeile = 198;

// Reads the answers of a plan file over those in antworten, each marked as from line n of the
// plan datei (THerkunft::Plan; antworten.Planname := datei). False, with a German message
// (Latin-1) that names the file and the reason, when the file cannot be read (it does not exist,
// may not be read, is a folder, a FIFO or a device, a loop of symbolic links, more than
// HoechstensPlanbytes), holds a NUL byte or a line over LaengstePlanzeile bytes, has no section [Anordnung],
// has a line that is no "key=value", a key outside [Anordnung], a key the table does not know
// (the message names the nearest known key), a key twice, or a value that is not of its key's
// kind (the message names the key, the value cut to 40 characters, and the line); antworten is
// then unchanged. A file name (Beobachtungen) keeps its bytes; one relative to the plan file's
// folder is taken as the absolute name of the file it names there. Opening never blocks (a FIFO is refused, not waited for).
bool LiesPlan(const std::string& datei, TAntworten& antworten, std::string& meldung);

// Writes every answer of antworten to the file, whole or not at all, creating its folder when
// needed; a one-letter answer as its lower-case letter (a j/n answer that is not j as n), a file
// name (Beobachtungen) only when there is one and its line has at most LaengstePlanzeile bytes (a
// longer one could not be read back), an empty answer of a computed default not at all. Answers without a Kennung get a new one first
// (basis::Zufallszahl, lower-case hexadecimal), which they keep. False, with a German message,
// when it cannot be written, or when another answer's line would be longer than that.
bool SchreibePlan(const std::string& datei, TAntworten& antworten, std::string& meldung);

// The words of a message that name where an answer came from: "der Option --geo-breite",
// "von GeoBreite in plan.ini (Zeile 3)", "der Vorgabe". Latin-1.
std::string Herkunftstext(const TAntworten& antworten, TParam frage);

}  // namespace raum
