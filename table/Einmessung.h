#pragma once
// The table tool's fit of the room to measured spots (--einmessen, --anpassen) and the plan file
// of an arrangement (--plan-ausgabe), fitted or as given.

#include <string>
#include <vector>

#include "fit/Einmessen.h"
#include "room/Anordnung.h"
#include "room/Optionen.h"

namespace tabelle {

using raum::TAnordnung;
using raum::TAntworten;
using raum::TAufruf;
using einmessen::TBeobachtung;
using einmessen::TGroesse;

struct TEinmessauftrag {
    bool MitEinmessen = false;               // --einmessen DATEI
    std::string Datei;                       // its file name, bytes as typed
    std::vector<TGroesse> Groessen;          // the unknowns (--anpassen and the bearing)
    std::vector<TBeobachtung> Beobachtungen; // read from the file
    bool MitPlanAusgabe = false;             // --plan-ausgabe DATEI
    std::string PlanAusgabe;                 // its file name, bytes as typed
};

// Reads the options of the fit and of the plan output for an arrangement that the table's own
// options have been taken into (the mode is known), and the observation file. Hints about options
// that do nothing here go to melde. False, with a German message (Latin-1), for an empty file
// name, an unknown name in --anpassen, an observation file that cannot be read or is refused (with
// its line and reason), an observation outside the calendar years of the series of anzahl days (a
// wrong year, most likely), and --vorschlag beside --einmessen. (That the plan output is no other
// file of the call is checked with all the others, before.)
bool NimmEinmessen(const TAufruf& aufruf, const TAnordnung& anordnung, std::int32_t anzahl, TEinmessauftrag& auftrag,
                   void (*melde)(const std::string&), std::string& meldung);

// The fit of the arrangement to the observations. On success the fitted values replace the
// answers they came from (as the plan file writes them), the answer Beobachtungen names the
// observation file, the arrangement is turned again from the answers, and bericht receives the
// report for people (Latin-1). False with the German reason, nothing changed that matters, when
// the fit is refused.
bool FuehreEinmessenAus(const TEinmessauftrag& auftrag, TAntworten& antworten, TAnordnung& anordnung,
                        std::string& bericht, std::string& meldung);

// Writes the answers as a plan file to auftrag.PlanAusgabe (raum::SchreibePlan: the observation
// file and the horizon profile named relative to the plan's folder when they lie there, else by
// their absolute names; never
// through a symbolic link). Returns the exit status: 0 written, 1 not (meldung receives the
// reason). (melde is not called.)
int SchreibePlanAusgabe(const TEinmessauftrag& auftrag, const TAntworten& antworten,
                        void (*melde)(const std::string&), std::string& meldung);

}  // namespace tabelle
