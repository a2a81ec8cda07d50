#pragma once
// The answers of the dialogue turned into the arrangement, in one place for the planner's
// dialogue and the table tool: degrees become radians, the latitude brings its sine and cosine,
// and every value is judged once, where a person types it: a value that cannot be meant (a
// latitude beyond 90 degrees, a window wider than its wall, a date that does not exist) is
// refused with a German sentence that says what is wanted. What is odd but meaningful (a
// negative interval, a centre outside the room) is taken.

#include <string>

#include "Kalender.h"

namespace planer {

// The real-valued questions of the dialogue.
enum class TWert {
    GeoBreite, GeoLaenge,                        // degrees as answered
    ZimmerBreite, ZimmerHoehe, ZimmerTiefe,      // m
    Abweichung,                                  // degrees as answered
    FensterBreite, FensterHoehe, FensterLinks, FensterUnten,   // m
    ZentrumAbstand, ZentrumRechts, ZentrumHoehe, // m, in the meaning of the current mode
    Uhrzeit,                                     // CET hh.mm
    Brennweite,                                  // mm as answered
};

// Takes the number read from the answer to a question into the parameter set: GeoBreite (with
// SinGeoBreite and CosGeoBreite), GeoLaenge and Abweichung in radians, every other value as it
// is. The checks, in the order the dialogue asks:
//   GeoBreite -90 ... 90 degrees; GeoLaenge and Abweichung -180 ... 180 degrees;
//   room sizes above 0 and at most 1000 m; the window above 0, no wider and no higher than its
//   wall, its left edge and lower edge 0 or more and the window within the wall;
//   the centre within 1000 m; in floor mode (AufsFenster false) the mark on the pane:
//   ZentrumRechts strictly between 0 and FensterBreite, ZentrumHoehe above 0;
//   Uhrzeit 0.00 ... 24.00 with fewer than 60 minutes; Brennweite above 0, at most 100 000 mm.
// Returns "" when the value is taken; otherwise, with the parameter set unchanged, a German
// sentence saying what is wanted (Latin-1), e.g. "Der Wert muss gr\xF6\xDF" "er als 0 und kleiner als die
// Fensterbreite 1,2 m sein.".
std::string NimmWert(TWert frage, long double zahl);

// Takes the start date: it must exist in the calendar (31.2.2027 does not, nor do the days
// 5 to 14 October 1582 that the calendar reform dropped) and lie within the years -4712 to 9999.
// Returns "" and sets Start, or the German reason.
std::string NimmDatum(const astro::TDatum& datum);

// Takes the answer to the mode question: 'f' or 'F' is window mode, 'b' or 'B' floor mode
// (Projektion and AufsFenster; floor mode puts ZentrumAbstand to 0, the mark lies in the pane).
// False for any other character; nothing changes then.
bool NimmProjektion(char antwort);

// Whether a j/n answer means yes: only 'j' and 'J' do.
bool JaAntwort(char antwort);

// The calendar the program computes in: from -4712 January 1, 0 h CET, to the end of the year
// 9999. No series runs beyond it.
bool ImKalender(long double jd);

}  // namespace planer
