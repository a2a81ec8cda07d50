#pragma once
// The clock of the site: its time zone by the zone's name in the system's zone data (tzdata in
// /usr/share/zoneinfo, read through the date library's tz.h: "Europe/Berlin",
// "Africa/Johannesburg"), and what a clock there shows at an instant. Every measurement is made
// on CET (UT + 1 h all year); these are the clocks the texts name beside it.

#include <cstdint>
#include <string>

#include "room/Format.h"

namespace date {
class time_zone;   // the date library's zone; only Zeitzone.cpp looks inside
}

namespace ausgaben {

using raum::MezVersatz;

// A clock of a zone at an instant.
struct TOrtsuhr {
    std::int32_t Versatz = MezVersatz;   // its lead on UT, seconds (east positive)
    bool Sommerzeit = false;             // the zone keeps summer (daylight-saving) time then
    std::string Kuerzel = "CET";         // the clock's abbreviation as the zone data writes it
                                         // ("CEST", "EDT", "+1345", "LMT")
};

// The rule the zone data gives for the time after the last change it lists (the POSIX TZ string
// at the end of the zone's file, "CET-1CEST,M3.5.0,M10.5.0/3"): a standard time and, with
// MitSommer, a daylight time from Beginn to Ende each year.
struct TZonenregel {
    // A day of the year and the local time on it at which a clock changes.
    struct TWechsel {
        char Art = 'M';              // 'J': day N of 1 to 365 without 29 February; 'N': day N of
                                     // 0 to 365 with it; 'M': weekday D (0 Sunday) of week W (1 to
                                     // 4, 5 the last) of month M
        std::int32_t N = 0, M = 0, W = 0, D = 0;
        std::int32_t Zeit = 7200;    // seconds after the local midnight of that day, on the clock
                                     // before the change (may be negative or past a day)
    };
    bool Gueltig = false;            // the string was read; nothing else means anything otherwise
    std::int32_t Versatz = 0;        // the standard time's lead on UT, seconds
    std::string Kuerzel;
    bool MitSommer = false;
    std::int32_t SommerVersatz = 0;  // the daylight time's lead on UT, seconds
    std::string SommerKuerzel;
    TWechsel Beginn, Ende;           // of the daylight time
};

// A zone of the system's data, found by FindeZeitzone.
struct TZeitzone {
    const date::time_zone* Zone = nullptr;   // the date library's zone, which it keeps for the
                                             // process's life; nullptr: none found, every clock
                                             // is CET
    TZonenregel Regel;                       // the rule after the listed changes
    std::int64_t RegelAb = 0;                // from this instant on (Unix seconds: the last listed
                                             // change) the rule holds, where it is Gueltig
};

// Finds the zone named name. Returns "" when the system's zone data has it, and zone receives
// it; otherwise a German sentence why not (Latin-1), which does not repeat a name of the wrong
// form, and zone is left without one: the name has not the form of a zone's name (IstZonenname),
// or the data has no zone of that name (the sentence names one whose name differs only in case,
// or whose last part is the name given, "Berlin" for Europe/Berlin, when there is one).
std::string FindeZeitzone(const std::string& name, TZeitzone& zone);

// Reads the rule of a POSIX TZ string as the zone files end with it ("CET-1CEST,M3.5.0,M10.5.0/3",
// "<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", "<-03>3"): names of three letters or more or
// in angle brackets, offsets west of UT positive as POSIX writes them (the record keeps them east
// positive), times of the changes from -167 h to 167 h (2 h when none is given). Gueltig false for
// anything else, also a daylight time without its two changes.
TZonenregel LiesZonenregel(const std::string& text);

// What a clock of the rule shows at the instant sekunden (Unix seconds): standard or daylight
// time by the changes of the UT years before, of and after the instant, each change at the local
// time of the clock before it. Sommerzeit for the daylight time unless it is behind the standard
// time (Ireland's winter time of the data).
TOrtsuhr NachRegel(const TZonenregel& regel, std::int64_t sekunden);

// What a clock of the zone shows at the instant jd (UT, rounded to the whole second): its lead,
// whether it keeps summer time, and its abbreviation, as the zone data has them. Notes:
// 1. Up to the last change the data lists (in Debian's data the year 2037), the listed changes;
//    from it on, the data's rule for the years after, to the year 9999.
// 2. Before the first listed change the clocks kept the local mean time the data gives.
// 3. Sommerzeit is the data's daylight time, except where that clock is behind the standard time
//    next to it (the standard time before it, or where that has the same lead or there is none,
//    the one after it): the data writes Ireland's winter, Namibia's winter 1994-2017 and
//    Morocco's Ramadan months as a daylight time an hour behind.
// 4. A zone not found gives CET without summer time.
TOrtsuhr Ortsuhr(const TZeitzone& zone, long double jd);

// The word a text puts after the clock time of uhr beside CET: "" when that clock shows CET
// (lead MezVersatz), "Sommerzeit" when it keeps summer time, otherwise "Ortszeit".
const char* Uhrwort(const TOrtsuhr& uhr);

// The clock's abbreviation as the table writes it: MEZ and MESZ for Central European time and
// summer time (the data's CET and CEST, or MET and MEST), MEHSZ for its midsummer time (CEMT,
// Berlin 1945 and 1947), otherwise as the data has it.
std::string Uhrkuerzel(const TOrtsuhr& uhr);

// Whether the zone keeps summer time in the year of the instant jd, as seen at noon UT on the
// 15th of January and of July of the CET year of jd (summer in either half of the globe).
bool SommerzeitImJahr(const TZeitzone& zone, long double jd);

}  // namespace ausgaben
