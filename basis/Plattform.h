#pragma once
// What the program needs to know about the system it runs on, without the window layer: its own
// file path, names derived from it, today's date, and random numbers.

#include <cstdint>
#include <ctime>
#include <string>

namespace basis {

// Full path of the running program's file, as the system gives it (/proc/self/exe on Linux).
std::string ProgrammPfad();

// The file name of pfad without its directory and without its extension (a final '.' with what
// follows it in the file name). A name without extension stays whole: "/usr/bin/analemma" gives
// "analemma", "C:\\pfad\\Messung.exe" and "/pfad/Messung.exe" give "Messung". Dots in directory
// names are not extensions. A name that begins with its only '.' has no extension.
std::string NameOhneEndung(const std::string& pfad);

// pfad with the extension of its file name replaced by endung (given without the point), or with
// ".endung" appended when it has none: "/pfad/planer.exe" -> "/pfad/planer.txt",
// "/pfad/analemma" -> "/pfad/analemma.txt".
std::string MitEndung(const std::string& pfad, const std::string& endung);

// A base folder of the user's files as the XDG variable names it (XDG_CONFIG_HOME,
// XDG_STATE_HOME) where it holds an absolute path, else $HOME/unterHome (".config",
// ".local/state") where HOME is absolute; "" when HOME is unset, empty or relative as well.
std::string XdgOrdner(const char* variable, const char* unterHome);

// The instant the program takes as now, in seconds since 1970-01-01 00:00 UTC: the system's
// clock, unless the environment variable ANALEMMA_JETZT names an instant as JJJJ-MM-TTThh:mm:ssZ
// (UTC, "2028-02-29T12:00:00Z"). That variable is the one seam through which the tests run the
// programs at another date (with TZ for another zone); every reading of today, of the date of a
// calendar's events and of a calendar's sequence goes through here. A value of another form is
// named on stderr once and the system's clock holds.
std::time_t Jetzt();

// Today's local date at Jetzt() in the zone of the process (TZ): day 1 to 31, month 1 to 12,
// four-digit year.
void Heute(std::int32_t& tag, std::int32_t& monat, std::int32_t& jahr);

// 64 random bits from the system's source (getrandom), for an identity that must differ from
// every other one made anywhere. Should the source fail, the bits come from the clock in
// nanoseconds, the process id and an address, mixed.
std::uint64_t Zufallszahl();

}  // namespace basis
