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
// HoechstensTage days, or such a day outside the years 1 to 9999 that iCalendar writes. spiegel:
// the series is a mirror's, whose points lie on the ceiling, a wall or the floor.
std::string KalenderPruefen(const std::vector<TMesstag>& tage, bool alle, bool spiegel = false);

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

// The SEQUENCE of a calendar written now: Folgenummer(jetzt) or mindestens, whichever is higher,
// or one more than the last one kept in Folgedatei where that is as high (two exports in one
// second), which it then keeps. The file is locked while it is read and written (flock), so that
// exports started together count one after the other (a lock not had within two seconds is done
// without). A state file that cannot be read or written, or is no regular file (a FIFO, a folder,
// a link), is left as it is and gives the count without it.
std::int32_t NaechsteFolgenummer(std::time_t jetzt, std::int32_t mindestens = 0);

// An event of a calendar this program wrote before.
struct TAlterTermin {
    std::string Uid;             // "<yyyymmdd>-<16 hexadecimal digits>@analemma"
    raum::TDatum Datum;          // the day of its UID, the measurement day's CET date
    std::string Beginn, Ende;    // DTSTART and DTEND as written, "20270114T123000Z"
    std::int32_t Folge = 0;      // SEQUENCE
    bool Abgesagt = false;       // STATUS:CANCELLED already
};

// The events of the iCalendar text when it is a calendar this program wrote (its PRODID), each UID
// of the program's form once, with a DTSTART and DTEND in UTC; none for any other text.
std::vector<TAlterTermin> AlteTermine(const std::string& text);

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
// Then each event of absagen again, cancelled, so that a calendar that holds it removes it or
// shows it cancelled: its UID, DTSTART and DTEND, STATUS:CANCELLED, SEQUENCE folge (which must be
// higher than its own), DTSTAMP and LAST-MODIFIED jetzt, a SUMMARY and DESCRIPTION that say so,
// and no alarm.
// For a series KalenderPruefen accepts.
std::string Kalendertext(const TAnordnung& anordnung, const std::vector<TMesstag>& tage, bool alle, std::time_t jetzt,
                         std::int32_t folge, const std::vector<TAlterTermin>& absagen = {});

// The UIDs of the events Kalendertext writes for the series (not those of absagen).
std::vector<std::string> TerminUids(const TAnordnung& anordnung, const std::vector<TMesstag>& tage, bool alle);

// Writes the calendar, as of now and with NaechsteFolgenummer, whole or not at all
// (basis::TGanzeDatei, never through a symbolic link) to the file datei. Where datei holds a
// calendar this program wrote before (AlteTermine), every event of it whose UID the new calendar
// lacks is written again cancelled (a day that lost its mark; or every day, when the series'
// identity changed with its plan, its site, room or window), and every event of the new calendar
// gets a SEQUENCE above every one of the old. abgesagt (where given) receives those events, the
// ones cancelled before last. Returns "" when it is written, otherwise the German refusal
// (Latin-1): KalenderPruefen's reason, or why the file could not be written; an existing file of
// that name is then left as it was.
std::string SchreibeKalender(const std::string& datei, const TAnordnung& anordnung, const std::vector<TMesstag>& tage,
                             bool alle, std::vector<TAlterTermin>* abgesagt = nullptr);

}  // namespace ausgaben
