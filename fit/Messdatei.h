#pragma once
// The observation file of a fit: a semicolon file like the table, with a header line and one row
// per marked spot (its date, optionally its clock time, and the centimetres measured in the room).
// Qt-free; read whole, judged line by line, refused with the line and the reason.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "astro/Kalender.h"
#include "fit/Flaechen.h"
#include "room/Anordnung.h"
#include "room/Messtag.h"

namespace einmessen {

using astro::TDatum;
using raum::TAntworten;

// One measured spot, a row of the observation file.
struct TBeobachtung {
    std::int32_t Zeile = 0;        // its line in the file, from 1
    TDatum Datum;                  // the day it was marked, CET
    bool MitUhrzeit = false;       // the row names a clock time of its own
    long double Uhrzeit = 0.0L;    // that clock time, CET hh.mm (else the series' clock time counts)
    // The measured spot, metres: the two lengths of its surface (Flaechenart(...).Mass), on the
    // pane Rechts (right of the window's left edge) and Hoch (above its lower edge), on the floor
    // Abstand (from the window wall into the room) and Rechts, on a side wall its depth into the
    // room and height above the floor, on the back wall Rechts and the height.
    long double Wert1 = 0.0L, Wert2 = 0.0L;
    // The surface it was measured on; Keine stands for the mode's own (the pane, the floor).
    raum::TFlaeche Flaeche = raum::TFlaeche::Keine;
};

// The surface of an observation in the mode: its own, or the mode's (the pane, the floor, the
// ceiling: EigeneFlaeche).
raum::TFlaeche FlaecheDer(const TBeobachtung& beobachtung, TModus modus);

// The most bytes an observation file may have: a copy of ten years' daily table is 400 kB.
inline constexpr std::size_t HoechstensBeobachtungsbytes = 16u << 20;
// The most measurements a fit takes: three years of daily marks (a fit of a few milliseconds).
inline constexpr std::size_t HoechstensBeobachtungen = 1000;

// Reads the observations of a mode from text, the content of the file name (as the messages
// name it). The first line that is not empty is the header: semicolons between the column names
// (blanks and one pair of quotation marks around a name are dropped), among them Datum and the
// columns of the spots, optionally Uhrzeit; every other column is ignored, so that a copy of the
// table with the measured values written over the computed ones serves. The spots:
//   window mode: Rechts_cm and Hoch_cm, on the pane;
//   floor mode: Abstand_cm and Rechts_cm for spots on the floor, and the table's Flaeche with
//   Licht_rechts_cm, Licht_tief_cm and Licht_hoch_cm for spots on a wall (the two lengths along
//   the wall; the one across it is not read) or, without Abstand_cm and Rechts_cm, on the floor
//   too (Licht_tief_cm and Licht_rechts_cm). A row's Flaeche names its surface (Boden,
//   Wand_links, Wand_rechts, Rueckwand; empty or "-" is the floor);
//   mirror mode: as floor mode, with the ceiling in the place of the floor: Abstand_cm and
//   Rechts_cm for spots on the ceiling, the Licht columns for the other surfaces (Decke,
//   Wand_links, Wand_rechts, Rueckwand, Fensterwand, Boden; empty or "-" is the ceiling).
// Below, one row per measurement: the date TT.MM.JJJJ, the centimetres with a decimal point or
// comma, the clock time in MEZ as 13.34 or 13:34 (empty: the series' clock time). A row whose
// measured values are empty (a cloudy day) is skipped, and so is an empty line; a row shorter
// than the header has empty fields at its end. A UTF-8 byte order mark and CR LF line ends are
// taken. False, with a German message (Latin-1) naming the file, the line and the reason, for a
// missing or doubled column, columns separated by tabs or commas (the separator is the
// semicolon), a row without a date, a date that does not exist or lies outside the years -4712 to
// 9999, a value that is no number, a surface the mode has no spot on, a clock time outside 0.00
// to 24.00 or with 60 minutes or more, and more than HoechstensBeobachtungen measurements;
// beobachtungen is unchanged then.
bool BeobachtungenAusText(const std::string& text, const std::string& name, TModus modus,
                          std::vector<TBeobachtung>& beobachtungen, std::string& meldung);

// The same from the file datei (bytes as given): also False with the reason when it cannot be
// read (missing, a folder, a FIFO or a device, no permission, more than HoechstensBeobachtungsbytes).
bool LiesBeobachtungen(const std::string& datei, TModus modus, std::vector<TBeobachtung>& beobachtungen,
                       std::string& meldung);

// The observations an arrangement's answers name (the plan key Beobachtungen), in the mode:
// none when no file is named. "" or the German reason why the file cannot be read or is refused.
std::string BeobachtungenDerAntworten(const TAntworten& antworten, TModus modus,
                                      std::vector<TBeobachtung>& beobachtungen);
// The same in window or floor mode.
std::string BeobachtungenDerAntworten(const TAntworten& antworten, bool aufsFenster,
                                      std::vector<TBeobachtung>& beobachtungen);

// A file name as the fit's messages quote it: in quotation marks, Latin-1, at most 80 characters.
std::string Dateiname(const std::string& datei);

}  // namespace einmessen
