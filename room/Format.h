#pragma once
// How the program writes numbers, dates and clock times for people: decimal commas, German dates,
// clock times to the minute. Latin-1, locale-independent.

#include <cstdint>
#include <string>

#include "astro/Kalender.h"

namespace raum {

// wert with exactly stellen decimals (0 to 4) and a decimal comma, rounded to nearest with halves
// to even on the scaled value (0.125 gives "0,12", 0.375 "0,38"); a result that rounds to zero
// has no sign ("-0,0" becomes "0,0"). Magnitudes from 1e18 on are printed in full.
std::string Dezimal(long double wert, int stellen);

// Dezimal with at most stellen decimals (0 to 4), trailing zeros dropped down to one decimal:
// 0.500 with 3 gives "0,5", 0.785 "0,785", 7 "7,0".
std::string DezimalKnapp(long double wert, int stellen);

// wert as people write it: decimal comma, at most four decimals, no trailing zeros: 1.2 gives
// "1,2", 0.785 "0,785", -11 "-11", 0 "0".
std::string Zahltext(long double wert);

// At least two digits, zero-padded: 5 gives "05", -3 gives "-3".
std::string Zweistellig(std::int32_t zahl);

// A number right-aligned in a field of the given width, padded with blanks: (5, 2) gives " 5".
std::string Rechtsbuendig(std::int32_t zahl, int breite);

// The date as TT.MM.JJJJ, the year zero-padded to four digits when it is not negative:
// 05.03.2015, 01.01.0800.
std::string Datumstext(const astro::TDatum& datum);

// A CET clock value (hh.mm) rounded to the whole minute as hh:mm: 13.30 gives "13:30", a value a
// hair below 13.30 too.
std::string Uhrzeittext(long double uhrzeit);

// CET's lead on UT in seconds: the clock of every measurement, all year.
inline constexpr std::int32_t MezVersatz = 3600;

// What a clock versatz seconds ahead of UT shows at the instant whose CET clock value is uhrzeit
// (hh.mm), to the minute as Uhrzeittext writes it: uhrzeit itself for a clock of CET (versatz
// MezVersatz), an hour later on Central European summer time (7200), 12:00 for 13.00 CET in
// South Africa (7200 all year), 07:30 for 13.30 CET in New York in winter (-18000). A lead of
// seconds (a local mean time, 3208 for Berlin's) is added before the rounding to the minute. A
// time past midnight is marked "00:30 (+1 Tag)", one before it "23:30 (-1 Tag)".
std::string Ortsuhrtext(long double uhrzeit, std::int32_t versatz);

// Where a room axis points that deviates from due south by abweichung degrees (positive towards
// the west), in words: "genau nach S\xFC" "den", "genau nach Westen", "genau nach Osten", "genau nach
// Norden" for the main directions exactly; within 90 degrees of south "11\xB0 \xF6stlich von
// S\xFC" "den"; beyond it from north, so that an axis 150 degrees west of south is "30\xB0 westlich
// von Norden".
std::string Achsentext(long double abweichung);

// A distance along the window wall, positive to the right, as a direction: 0.3 gives
// "0,3 m nach rechts", -0.15 "0,15 m nach links", 0 "0 m nach rechts".
std::string Seitentext(long double meter);

// The same texts written into a character buffer, for a line built in one piece: each writes at
// ziel and returns the end of what it wrote (no terminating zero), at most the number of
// characters beside it. ZahlSchreiben writes an integer as std::to_string does.
inline constexpr int DezimalLaenge = 95;       // printf's digits beyond 1e18 are cut there
inline constexpr int DatumstextLaenge = 36;
inline constexpr int UhrzeittextLaenge = 23;
inline constexpr int ZahlLaenge = 11;
char* DezimalSchreiben(char* ziel, long double wert, int stellen);
char* DatumstextSchreiben(char* ziel, const astro::TDatum& datum);
char* UhrzeittextSchreiben(char* ziel, long double uhrzeit);
char* ZahlSchreiben(char* ziel, std::int32_t zahl);

}  // namespace raum
