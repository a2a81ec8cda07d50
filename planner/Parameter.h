#pragma once
// The planner's parameter set: every value of one measuring arrangement with the answer text it
// was converted from, the prompts that ask for them, and the run's control state. One instance
// for the life of the program, as module state. Lengths in metres, angles in radians (degrees
// only in the answer texts), clock times in hh.mm notation in CET.

#include <cstdint>
#include <string>

#include "Kalender.h"

namespace planer {

using astro::TDatum;


// --- The values and their answer texts ---------------------------------------------------------
// Each answer text is offered as the default the next time its question is asked.

extern long double GeoBreite, SinGeoBreite, CosGeoBreite;   // geographic latitude and its sine, cosine
extern long double GeoLaenge;                               // geographic longitude, east positive
extern long double ZimmerBreite, ZimmerHoehe, ZimmerTiefe;  // length of the window wall, height, depth
extern long double Abweichung;      // room axis from due south, positive towards the west
extern long double FensterBreite, FensterHoehe;
extern long double FensterLinks;    // window's left edge from the left corner of the window wall
extern long double FensterUnten;    // window's lower edge above the floor
extern char Projektion;             // 'f' window mode, 'b' floor mode (either case)
extern bool AufsFenster;            // window mode: the centre is a point in the room
extern long double ZentrumAbstand;  // centre from the window wall into the room (0 in floor mode)
extern long double ZentrumRechts;   // centre right of the window's left edge (negative: left of it)
extern long double ZentrumHoehe;    // window mode: above the floor; floor mode: above the window's lower edge
// The start date and the measurement clock time as answered. After a step they hold the CET date
// and clock value of the last day computed (the answer texts keep what was typed).
extern TDatum Start;
extern long double Uhrzeit;
extern std::int32_t Intervall;      // days between measurements
extern char Strahlen;               // 'j': draw the projection rays
extern bool MitStrahlen;
extern char SonneAntwort;           // 'j': draw the Sun's place in the sky
extern bool MitSonne;
extern long double Brennweite;      // camera focal length: mm as asked, m after the scene set-up
// The table tool alone (the planner's picture has no air): the Sun raised by the refraction of
// air of this pressure (hPa) and temperature (degrees Celsius) before its line is built.
extern bool MitRefraktion;
extern long double Luftdruck, Temperatur;

extern std::string GeoBreiteText, GeoLaengeText;
extern std::string ZimmerBreiteText, ZimmerHoeheText, ZimmerTiefeText, AbweichungText;
extern std::string FensterBreiteText, FensterHoeheText, FensterLinksText, FensterUntenText;
extern std::string ZentrumAbstandText;                     // window mode only
extern std::string ZentrumRechtsTextF, ZentrumHoeheTextF;  // window mode
extern std::string ZentrumRechtsTextB, ZentrumHoeheTextB;  // floor mode
extern std::string TagText, MonatText, JahrText;
extern std::string UhrzeitTextF, UhrzeitTextB;
extern std::string IntervallText, BrennweiteText;

// --- The prompts, in Latin-1 --------------------------------------------------------------------

extern const char* const FrageGeoBreite;
extern const char* const FrageGeoLaenge;
extern const char* const FrageZimmerBreite;
extern const char* const FrageZimmerHoehe;
extern const char* const FrageZimmerTiefe;
extern const char* const FrageAbweichung;
extern const char* const FrageFensterBreite;
extern const char* const FrageFensterHoehe;
extern const char* const FrageFensterLinks;
extern const char* const FrageFensterUnten;
extern const char* const FrageProjektion;
extern const char* const FrageZentrumAbstand;
extern const char* const FrageZentrumRechtsF;
extern const char* const FrageZentrumHoeheF;
extern const char* const FrageZentrumRechtsB;
extern const char* const FrageZentrumHoeheB;
extern const char* const FrageTag;
extern const char* const FrageMonat;
extern const char* const FrageJahr;
extern const char* const FrageUhrzeit;
extern const char* const FrageIntervall;
extern const char* const FrageStrahlen;
extern const char* const FrageSonne;
extern const char* const FrageBrennweite;

// --- Control state --------------------------------------------------------------------------------

extern std::string Bildstamm;        // name stem of saved pictures: the program's file name
extern std::int32_t Bildnummer;      // number of the last saved picture; 0 at the start
extern bool VoreinstellungFertig;    // the defaults have been set
extern bool ErsterLauf;              // site, room and window have not been asked yet
extern long double JD;               // Julian Date (UT) of the current measurement day
extern bool Abgebrochen;             // a new input is under way ("Esc")
extern bool Pause;                   // paused until the next key
extern bool Einzelschritt;           // single-step mode: a day is drawn only when a key is pressed

// Fills the parameter set with its defaults, once per program run: Bildstamm from the program's
// file name (without directory and extension: "analemma" stays "analemma", "Messung.exe" gives
// "Messung"), Bildnummer 0, every answer text to its default, the three characters 'f', 'j', 'n',
// ErsterLauf, the start date to today, its texts right-aligned (" 5", " 3", "2015"), and no
// refraction (1010 hPa and 10 C when it is turned on).
// The values themselves are set only when their answers are converted.
// The palette, which belongs to the window layer, is set up by the caller.
void Voreinstellung();

}  // namespace planer
