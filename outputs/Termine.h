#pragma once
// The measurement days in the person's calendar: an iCalendar file (RFC 5545) with one event per
// day on which the Sun can be seen, built by libical.

#include <cstdint>
#include <string>
#include <vector>

#include "Messreihe.h"

namespace planer {

// Why the series tage cannot become a calendar, as a German sentence (Latin-1), or "" when it
// can: it has no day with the Sun visible (a calendar must hold an event), more than
// HoechstensTage days, or a day outside the years 1 to 9999 that iCalendar writes.
std::string KalenderPruefen(const std::vector<TMesstag>& tage);

// The calendar of the series tage of the arrangement (UTF-8, CRLF lines, folded at
// 75 octets). One event for each day with SonneSichtbar:
//   DTSTART  the measurement instant in UTC, to the second, so that every calendar shows it in
//            its own zone (14:30 on a summer-time clock for 13.30 CET); DTEND 10 minutes later
//   SUMMARY  "Analemma: Messung 12 von 73" (the day's number, the series' length)
//   DESCRIPTION  date and CET clock time (and the clock of the site's zone, anordnung.Zeitzone,
//            where it differs from CET: "(14:30 Sommerzeit)", "(12:00 Ortszeit)"), the point in
//            centimetres as the table gives it, whether it lies off the pane or the floor, and
//            the Sun's azimuth and altitude
//   UID      "<yyyymmdd>-<16 hex digits>@analemma": the date and a hash of the arrangement's
//            site, room, window, mode, centre, clock time and refraction, so that the same day
//            of the same arrangement keeps its UID when the calendar is exported again (also with
//            another start or interval), and a re-import replaces it
//   VALARM   ACTION DISPLAY, TRIGGER -PT15M, with a DESCRIPTION
// DTSTAMP is the time of writing. For a series KalenderPruefen accepts.
std::string Kalendertext(const TAnordnung& anordnung, const std::vector<TMesstag>& tage);

// Writes the calendar whole or not at all (basis::TGanzeDatei) to the file datei. Returns "" when
// it is written, otherwise the German refusal (Latin-1): KalenderPruefen's reason, or why the file
// could not be written; an existing file of that name is then left as it was.
std::string SchreibeKalender(const std::string& datei, const TAnordnung& anordnung, const std::vector<TMesstag>& tage);

}  // namespace planer
