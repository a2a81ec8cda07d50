#pragma once
// The clock of the site: its time zone by the zone's name in the system's zone data (tzdata, read
// through libical: "Europe/Berlin", "Africa/Johannesburg"), and what a clock there shows at an
// instant. Every measurement is made on CET (UT + 1 h all year); these are the clocks the texts
// name beside it.

#include <cstdint>
#include <string>

#include "room/Format.h"

struct _icaltimezone;   // libical's zone; only Zeitzone.cpp looks inside

namespace ausgaben {

using raum::MezVersatz;

// A clock of a zone at an instant.
struct TOrtsuhr {
    std::int32_t Versatz = MezVersatz;   // its lead on UT, seconds (east positive)
    bool Sommerzeit = false;             // the zone keeps summer (daylight-saving) time then
};

// A zone of the system's data, found by FindeZeitzone.
struct TZeitzone {
    _icaltimezone* Zone = nullptr;     // libical's zone, which it keeps for the process's life;
                                       // nullptr: none found, every clock is CET
    long double Anfang = 0.0L;         // Julian Date (UT) of the zone's first change of clocks
    std::int32_t VersatzVorher = 0;    // the lead before it (the local mean time), seconds
};

// Finds the zone named name. Returns "" when the system's zone data has it, and zone receives
// it; otherwise a German sentence why not (Latin-1), which does not repeat a name of the wrong
// form, and zone is left without one: the name has not the form of a zone's name (IstZonenname),
// or the data has no zone of that name (the sentence names one whose name differs only in case,
// or whose last part is the name given, "Berlin" for Europe/Berlin, when there is one).
std::string FindeZeitzone(const std::string& name, TZeitzone& zone);

// What a clock of the zone shows at the instant jd (UT): its lead and whether it keeps summer
// time, as the zone data has it. Notes:
// 1. Before the zone's first change the clocks kept the local mean time the data gives, without
//    summer time (libical would call that summer time).
// 2. libical computes the changes up to the year 2582. An instant from 2500 on is taken 400
//    Gregorian years (146097 days, whole weeks) earlier as often as needed: the data's rule for
//    the years after its last listed change is one of weekdays in months, the same there.
// 3. A zone not found gives CET without summer time.
TOrtsuhr Ortsuhr(const TZeitzone& zone, long double jd);

// The word a text puts after the clock time of uhr beside CET: "" when that clock shows CET
// (lead MezVersatz), "Sommerzeit" when it keeps summer time, otherwise "Ortszeit".
const char* Uhrwort(const TOrtsuhr& uhr);

// Whether the zone keeps summer time in the year of the instant jd, as seen at noon UT on the
// 15th of January and of July of the CET year of jd (summer in either half of the globe).
bool SommerzeitImJahr(const TZeitzone& zone, long double jd);

}  // namespace ausgaben
