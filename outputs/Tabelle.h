#pragma once
// The measurement table: where each measurement day's point falls in the room, in centimetres a
// person can measure with a tape, one line per day, semicolons between the fields and decimal
// commas, so that spreadsheet programs open it directly.

#include <cstddef>

#include "Format.h"
#include "Messtag.h"

namespace planer {

// The header line of the table of a mode (with its line break).
const char* Tabellenkopf(bool aufsFenster);

// The widest line: six numbers of DezimalLaenge, the number, the date, the clock time, the flags.
inline constexpr std::size_t ZeilenLaenge = ZahlLaenge + DatumstextLaenge + UhrzeittextLaenge + 6 * DezimalLaenge + 64;

// One line of the table for a measurement day, with its line break, written at text (room for
// ZeilenLaenge); returns its end:
//   Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Rechts_cm;Hoch_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar
// in window mode, Abstand_cm;Rechts_cm in place of Rechts_cm;Hoch_cm in floor mode. Azimut and
// Hoehe in degrees with three decimals, centimetres with one, the film in mm with two; the four
// fields of the crossing are empty for a day whose line runs parallel to the plane.
char* Tabellenzeile(char* text, bool aufsFenster, const TMesstag& tag);

}  // namespace planer
