#pragma once
// What the fuzz targets share: the arguments an input holds, a scratch folder, files in it, a
// headless window, and the check that ends the run like a sanitizer finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace fuzz {

// The standard error of the process as it started, taken before libFuzzer's -close_fd_mask sends
// the target's own output (tables, Qt's notes) to /dev/null: the reason of a finding must reach
// the log.
inline const int Fehlerkanal = ::dup(STDERR_FILENO);

// Ends the run with the text when a property does not hold (libFuzzer saves the input).
inline void Pruefe(bool gilt, const std::string& was) {
    if (gilt) return;
    const std::string zeile = "\nFEHLER: " + was + "\n";
    if (::write(Fehlerkanal >= 0 ? Fehlerkanal : STDERR_FILENO, zeile.data(), zeile.size()) < 0) {
        // Nowhere to say it: the abort below still saves the input.
    }
    std::abort();
}

// The arguments the input holds, separated by NUL bytes (none for an empty input).
std::vector<std::string> Argumente(const std::uint8_t* daten, std::size_t laenge);

// Every value given to the option name, "--name wert" and "--name=wert", wherever it stands
// (more than the tool reads: a value is also what follows a value).
std::vector<std::string> Werte(const std::vector<std::string>& argumente, const std::string& name);

// The argument vector of a run of programm with the arguments: its name first, nullptr last.
std::vector<const char*> Argumentvektor(const char* programm, const std::vector<std::string>& argumente);

// A folder of this process's own (in /dev/shm where it exists: nothing touches a disk), made at
// the first call, removed at the end of the process. Ends in '/'.
const std::string& Arbeitsordner();

// Writes daten as the file name (inside Arbeitsordner) and returns its path.
std::string LegeDateiAn(const std::string& name, const std::uint8_t* daten, std::size_t laenge);

// Removes every entry of Arbeitsordner; returns their names, sorted, separated by '/'.
std::string LeereArbeitsordner();

// Makes fds 0, 1 and 2 valid (/dev/null where closed: libFuzzer's -close_fd_mask closes them,
// and a file opened later must not take their number).
void SichereStandardkanaele();

// Prepares a process that runs the table tool: SichereStandardkanaele, standard output a memory
// file (what the tool prints stays in memory and can be read back from fd 1), and Arbeitsordner
// the current folder. Called for every input, it does this at the first call only.
void ArbeiteImOrdner();

// A headless application whose main window covers a screen of breite x hoehe pixels, the palette
// set and the window cleared, made at the first call (platform "offscreen"). A small window makes
// every clearing cheap.
void StarteFenster(std::int32_t breite, std::int32_t hoehe);

}  // namespace fuzz
