#pragma once
// What the table tool makes besides the table: the 1 : 1 template (--vorlage), the calendar
// (--kalender) and the proposals of a clock time (--vorschlag), and the refraction (--refraktion)
// that the table, the template and the calendar share.

#include <cstdint>
#include <string>

#include "room/Anordnung.h"
#include "room/Optionen.h"
#include "room/Szene.h"

namespace tabelle {

using raum::TAnordnung;
using raum::TAufruf;
using raum::TSzene;

struct TZusatz {
    bool Vorschlag = false;        // --vorschlag: only the proposals are written
    bool MitVorlage = false;       // --vorlage DATEI
    std::string Vorlage;           // its file name, bytes as typed
    bool MitKalender = false;      // --kalender DATEI
    std::string Kalender;
    bool KalenderAlle = false;     // --kalender-alle: an event for every day with the Sun visible
    long double Loch = 0.0L;       // --loch, the hole's diameter in metres (0: none)
    long double Rand = 0.05L;      // --rand, the proposals' margin in metres
};

// Reads the options of these outputs from the command line: --refraktion with --luftdruck and
// --temperatur into the arrangement (MitRefraktion, Luftdruck, Temperatur), the others into
// zusatz. For an arrangement that the table's own options have been taken into (the mode is
// known), and the series' anzahl days: the template, the calendar and the proposals take at most
// HoechstensTage. Hints about options that do nothing here go to melde. False, with a German
// message in meldung (Latin-1), for a value that cannot be meant; nothing is changed then that
// matters, as the run ends.
bool NimmZusatz(const TAufruf& aufruf, std::int32_t anzahl, TAnordnung& anordnung, TZusatz& zusatz,
                void (*melde)(const std::string&), std::string& meldung);

// Writes the template and the calendar of the first anzahl days of the series of the scene (as
// NimmZusatz accepted them). Every check comes before the first file is written. A long template
// shows its pages on a terminal's standard error (basis::TFortschritt). Where the calendar
// replaces one the tool wrote before and cancels events of it (ausgaben::SchreibeKalender), melde
// (where given) receives the days, in a German line for the days that lost their mark and one for
// the events of another identity.
// Returns the exit status: 0 written, 1 a file could not be written, 2 the series cannot become a
// template or a calendar (nothing is written then); meldung receives the German reason.
int ZusatzSchreiben(const TZusatz& zusatz, const TSzene& szene, std::int32_t anzahl, std::string& meldung,
                    void (*melde)(const std::string&) = nullptr);

// The proposals (Vorschlaege with the margin rand, m) as a short German table, best first (at most
// ten), each with the options that give it and a command line for its table, template and
// calendar built from the other options of aufruf. Latin-1. A long search shows how many of its
// days it has computed on a terminal's standard error (basis::TFortschritt).
std::string Vorschlagstabelle(const TAufruf& aufruf, const TAnordnung& anordnung, std::int32_t anzahl, long double rand);

}  // namespace tabelle
