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

#include <cstdint>
#include <string>
#include <vector>

#include "basis/Datei.h"
#include "room/Anordnung.h"

namespace raum {

// The most bytes a plan file may have: a plan is a few hundred.
inline constexpr std::size_t HoechstensPlanbytes = 1 << 20;

// The file of the answers last accepted in the planner: analemma/zuletzt.ini in the user's
// configuration folder ($XDG_CONFIG_HOME when it is absolute, else ~/.config).
std::string ZuletztDatei();

// One "key=value" line of an INI text.
struct TIniWert {
    std::int32_t Zeile = 0;     // its line, from 1
    std::string Abschnitt;      // the section it stands in ("" before the first), at most 49 bytes
    std::string Schluessel;     // the key, blanks around it removed
    std::string Wert;           // the value, blanks around it and an inline comment removed
};

// The "key=value" lines of text as the INI reader inih reads them (Debian's build: a UTF-8 byte
// order mark skipped, blanks at both ends of a line and of a value removed, ';' and '#' lines
// comments, a ';' after a blank an inline comment, a line that begins with blanks after a key line
// another value of that key, "[name]" a section), with lines of any length where inih's buffer
// holds 198 characters: a longer line is read as a key line whose key and '=' (or ':') lie within
// those (a file name's line) or a comment; any other is a line that cannot be read. Returns 0, or
// the number of the first line that is no key line, section or comment; werte receives the values
// of the lines before it, in their order.
std::int32_t IniWerte(const std::string& text, std::vector<TIniWert>& werte);

// Reads the answers of a plan file over those in antworten, each marked as from line n of the
// plan datei (THerkunft::Plan; antworten.Planname := datei). False, with a German message
// (Latin-1) that names the file and the reason, when the file cannot be read (it does not exist,
// may not be read, is a folder, a FIFO or a device, a loop of symbolic links, more than
// HoechstensPlanbytes), holds a NUL byte, has no section [Anordnung], has a line that is no
// "key=value" (IniWerte), a key outside [Anordnung], a key the table does not know (the message
// names the nearest known key), a key twice, or a value that is not of its key's kind (the
// message names the key, the value cut to 40 characters, and the line); antworten is then
// unchanged. A line may be as long as the file. A file name (Beobachtungen) keeps its bytes; one
// relative to the plan file's folder is taken as the absolute name of the file it names there.
// Opening never blocks (a FIFO is refused, not waited for).
bool LiesPlan(const std::string& datei, TAntworten& antworten, std::string& meldung);

// Writes every answer of antworten to the file, whole or not at all (anlegen as for
// basis::TGanzeDatei: the tool's plan output passes OhneVerknuepfung), creating its folder when
// needed; a one-letter answer as its lower-case letter (a j/n answer that is not j as n), a file
// name (Beobachtungen) only when there is one, an empty answer of a computed default (the mirror's
// height: the window's lower edge) not at all: relative to the plan's folder where the file lies
// there or below (so that both can move together), otherwise absolute, of any length. Answers
// without a Kennung get a new one first (basis::Zufallszahl, lower-case hexadecimal), which they
// keep. False, with a German message that names the plan and the cause, when it cannot be written
// (for a folder that cannot be made, the folder and why: basis::LegeOrdnerAn), when an answer
// could not be read back as it is (a line end in it; a file name with a blank before a ';', which
// would begin a comment), or when the plan would be larger than HoechstensPlanbytes; nothing is
// written then, and nothing is left out.
bool SchreibePlan(const std::string& datei, TAntworten& antworten, std::string& meldung,
                  basis::TAnlegen anlegen = basis::TAnlegen::Ersetzen);

// The words of a message that name where an answer came from: "der Option --geo-breite",
// "von GeoBreite in plan.ini (Zeile 3)", "der Vorgabe". Latin-1.
std::string Herkunftstext(const TAntworten& antworten, TParam frage);

}  // namespace raum
