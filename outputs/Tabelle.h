#pragma once
// The measurement table: where each measurement day's point falls in the room, in centimetres a
// person can measure with a tape, one line per day, semicolons between the fields and decimal
// commas, so that spreadsheet programs open it directly.

#include <cstddef>

#include "outputs/Zeitzone.h"
#include "room/Format.h"
#include "room/Messtag.h"

namespace ausgaben {

using raum::DatumstextLaenge;
using raum::DezimalLaenge;
using raum::TFlaeche;
using raum::TMesstag;
using raum::TSchatten;
using raum::UhrzeittextLaenge;
using raum::ZahlLaenge;

// The header line of the table of a mode (with its line break).
const char* Tabellenkopf(bool aufsFenster);

// The longest abbreviation of a clock the table writes; a longer one (the data has none over six
// characters) is cut there.
inline constexpr std::size_t KuerzelLaenge = 15;

// The widest line: nine numbers of DezimalLaenge, the number, the date, the clock time, the flags
// and words, the site's clock (its time, abbreviation and day).
inline constexpr std::size_t ZeilenLaenge =
    ZahlLaenge + DatumstextLaenge + UhrzeittextLaenge + 9 * DezimalLaenge + 96 + 16 + KuerzelLaenge;

// The words of the table for a surface ("Boden", "Wand_links", "Wand_rechts", "Rueckwand",
// "Scheibe", "Decke", "Fensterwand"; "-" for Keine) and for a shade ("Laibung", "Vordach", "Seitenwand", "Gegenueber",
// "Horizont"; "-" for Keiner).
const char* Flaechenwort(TFlaeche flaeche);
const char* Schattenwort(TSchatten schatten);

// One line of the table for a measurement day, with its line break, written at text (room for
// ZeilenLaenge); returns its end:
//   Nr;Datum;Uhrzeit;Azimut;Hoehe;Treffer;Rechts_cm;Hoch_cm;Film_x_mm;Film_y_mm;Im_Bild;Sonne_sichtbar;
//   Flaeche;Licht_rechts_cm;Licht_tief_cm;Licht_hoch_cm;Schatten;Ortszeit
// in window mode, Abstand_cm;Rechts_cm in place of Rechts_cm;Hoch_cm in floor mode (and in mirror
// mode, aufsFenster false too, where they give the crossing with the ceiling's plane). Uhrzeit is
// CET; Azimut and Hoehe in degrees with three decimals, centimetres with one, the film in mm with
// two; the four fields of the crossing are empty for a day whose line runs parallel to the plane.
// Flaeche is the surface the light falls on (Flaechenwort of TMesstag::Flaeche), the three Licht
// fields the light's point in the room (empty without MitLicht), Schatten what shades it.
// Ortszeit is what uhr, the site's clock at the day's instant, shows then: Ortszeittext.
char* Tabellenzeile(char* text, bool aufsFenster, const TMesstag& tag, const TOrtsuhr& uhr);

// The site's clock at a CET clock value (hh.mm): its time to the minute as Ortsuhrtext writes it,
// then its abbreviation (Uhrkuerzel), then the day when it is not the CET date's: "14:30 MESZ",
// "07:30 EST", "00:30 MESZ (+1 Tag)", "23:30 GMT (-1 Tag)".
std::string Ortszeittext(long double uhrzeit, const TOrtsuhr& uhr);

}  // namespace ausgaben
