#pragma once
// The number grammar of the prompted inputs, independent of the locale. The dialog's number
// prompts and the command-line table tool read numbers through these two functions only.

#include <cmath>
#include <cstdint>
#include <string>

namespace basis {

// Reads the answer to a real-number prompt.
// Accepted: optional leading blanks, an optional sign, digits with an optional '.' and fraction
// digits (at least one digit in all), an optional exponent E or e with an optional sign and at
// least one digit; nothing may follow. Every ',' is read as '.', so "52,25" gives 52.25.
// Refused: an empty answer, anything else around the number ("12 m", "nan", "inf"), and a value
// beyond the extended range ("1e5000"); a value too small for the range becomes 0 or subnormal.
//   wert  receives the correctly rounded long double on success and is untouched otherwise
// Returns whether the answer converted.
bool WandleReal(const std::string& antwort, long double& wert);

// Reads the answer to an integer prompt as a 32-bit signed integer.
// Accepted: optional leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// behind "$", "x" or "0x" (the x in either case). Nothing may follow and there is no comma rule.
// Refused: an empty answer, a fraction ("7.5"), trailing characters, a value outside
// -2147483648 ... 2147483647 (hexadecimal counts the same range).
//   wert  receives the value on success and is untouched otherwise
bool WandleInteger(const std::string& antwort, std::int32_t& wert);

// Reads the answer to a clock-time question as an hh.mm value, the way people write a time:
// "13.30", "13,30", "13" (13.00) and "13:30" are the same answer, 13.30; a number as WandleReal
// reads it, or hours of one or two digits, ':' and two digits of minutes (optional blanks
// before). "13:5" and "13:30:00" are refused. Whether the time exists (below 24.00, fewer than 60
// minutes) is not judged here.
//   wert  receives the hh.mm value on success (as WandleReal of the same time with a point), and
//         is untouched otherwise
bool WandleUhrzeit(const std::string& antwort, long double& wert);

// Whether an hh.mm value that WandleUhrzeit read names a time of the day: 0.00 to 24.00, with
// fewer than 60 minutes. The decimal 13.60 becomes 13.5999... in binary, so minutes within a
// billionth of 60 count as 60. For any floating type and with the library's truncation, so that
// the judgement holds whatever the width of long double (valgrind computes it in 64 bits; the
// tests check the documented times on double as well).
template <class T>
bool IstTageszeit(T hhmm) {
    if (!(hhmm >= T(0) && hhmm <= T(24))) return false;
    const T minuten = (hhmm - std::trunc(hhmm)) * T(100);
    return !(minuten > T(60) - T(1) / T(1000000000));
}

}  // namespace basis
