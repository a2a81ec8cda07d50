#pragma once
// The measurement days in the person's calendar: an iCalendar file (RFC 5545) with one event per
// day that gets its mark (or per day on which the Sun can be seen), built by libical.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "room/Messreihe.h"

namespace ausgaben {

using raum::TAnordnung;
using raum::TMesstag;

// The days of the series that become events: those that are Markiert, or with alle every day
// with SonneSichtbar.
bool ImKalender(const TMesstag& tag, bool alle);

// Why the series tage cannot become a calendar, as a German sentence (Latin-1), or "" when it
// can: it has no day that becomes an event (ImKalender; a calendar must hold one), more than
// HoechstensTage days, or such a day outside the years 1 to 9999 that iCalendar writes.
std::string KalenderPruefen(const std::vector<TMesstag>& tage, bool alle);

// The identity the events of the arrangement are known by, 16 hexadecimal digits: the plan's
// Kennung; without one a hash of what stays when a plan is corrected, the site, the room, its
// window, what shades it (each of the reveal, the overhang, the side walls, the house opposite and
// a horizon above the horizontal only where there is one) and the mode (not the centre or mark,
// the clock time, the start, the interval or the refraction), the same from run to run and
// machine to machine.
std::string Reihenkennung(const TAnordnung& anordnung);

// The SEQUENCE of a calendar written at the instant jetzt: the seconds since 2025 January 1, 0 h
// UT (0 before, at most 2^31 - 1, reached in 2093), so that each export of a plan counts higher
// than the one before.
std::int32_t Folgenummer(std::time_t jetzt);

// The file that keeps the last SEQUENCE this user's calendars were written with:
// $XDG_STATE_HOME/analemma/kalenderfolge, else ~/.local/state/analemma/kalenderfolge; "" without
// either variable (as an absolute path).
std::string Folgedatei();

// The SEQUENCE of a calendar written now: Folgenummer(jetzt), or one more than the last one kept
// in Folgedatei where that is as high (two exports in one second), which it then keeps. A file
// that cannot be read or written gives Folgenummer(jetzt) alone.
std::int32_t NaechsteFolgenummer(std::time_t jetzt);

// The calendar of the series tage of the arrangement (UTF-8, CRLF lines, folded at 75 octets),
// written at the instant jetzt. One event for each day that ImKalender(tag, alle), once for its
// date (an interval of 0 repeats a day):
//   UID      "<yyyymmdd>-<Reihenkennung>@analemma", the day's CET date: the same measurement day
//            of the same plan keeps its UID when the plan is corrected and the calendar written
//            again (also with another start or interval)
//   SEQUENCE folge; DTSTAMP and LAST-MODIFIED jetzt, in UTC: a later export of the
//            same day counts as its revision, which a calendar that follows RFC 5546's rules puts
//            in the place of the one it holds
//   DTSTART  the measurement instant in UTC, to the second, so that every calendar shows it in
//            its own zone (14:30 on a summer-time clock for 13.30 CET); DTEND 10 minutes later
//   SUMMARY  "Analemma: Messung 12 von 73" (the day's number, the series' length)
//   DESCRIPTION  date and CET clock time (and the clock of the site's zone, anordnung.Zeitzone,
//            where it differs from CET: "(14:30 Sommerzeit)", "(12:00 Ortszeit)"), the point in
//            centimetres as the table gives it, whether it lies off the pane or the floor (a spot
//            on a wall, the ceiling or the window wall: the surface and the spot's place on it;
//            the mirror's light that leaves through the pane: that), and the Sun's azimuth and
//            altitude
//   VALARM   ACTION DISPLAY, TRIGGER -PT15M, with a DESCRIPTION
// For a series KalenderPruefen accepts.
std::string Kalendertext(const TAnordnung& anordnung, const std::vector<TMesstag>& tage, bool alle, std::time_t jetzt,
                         std::int32_t folge);

// Writes the calendar, as of now and with NaechsteFolgenummer, whole or not at all
// (basis::TGanzeDatei) to the file datei.
// Returns "" when it is written, otherwise the German refusal (Latin-1): KalenderPruefen's
// reason, or why the file could not be written; an existing file of that name is then left as it
// was.
std::string SchreibeKalender(const std::string& datei, const TAnordnung& anordnung, const std::vector<TMesstag>& tage,
                             bool alle);

}  // namespace ausgaben
