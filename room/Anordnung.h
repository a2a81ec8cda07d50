#pragma once
// One measuring arrangement: the values a person gives (site, room, window, centre or mark,
// series, clock time, options) as one record in one unit each, and the answer texts they were
// read from. Every value is judged once, where a person types it, by the routines here, which
// the planner's dialogue and the table tool share: a value that cannot be meant (a latitude
// beyond 90 degrees, a window wider than its wall, a date that does not exist) is refused with a
// German sentence that says what is wanted. What is odd but meaningful (a negative interval, a
// centre outside the room) is taken.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "astro/Kalender.h"
#include "room/Parameter.h"

namespace raum {

using astro::TDatum;

// One point of a horizon profile: how high the skyline beyond the window (a hill, trees, the roofs
// of a town) stands at one azimuth.
struct THorizontpunkt {
    long double Azimut = 0.0L;   // radians, from south positive towards west, as the table's Azimut
                                 // column; in a profile unrolled round the circle (see Horizont)
    long double Hoehe = 0.0L;    // radians above the horizontal
};

// A horizon profile as LiesHorizont (room/Horizont.h) makes it: at least two points in the order of
// increasing azimuth, unrolled round the circle: the first in (-pi, pi], each next one at the same
// azimuth or further on (a step of the skyline), the last at most 2 pi beyond the first. Between
// two points the height runs linearly with the azimuth; outside the first to the last it is 0.
using THorizont = std::vector<THorizontpunkt>;

// The values of one arrangement. Lengths in metres, angles in radians, clock times in hh.mm
// notation in CET (UT + 1 h all year). Seen from inside the room facing the window wall.
struct TAnordnung {
    long double GeoBreite = 0.0L;       // geographic latitude, north positive
    long double GeoLaenge = 0.0L;       // geographic longitude, east positive
    long double ZimmerBreite = 0.0L;    // length of the window wall
    long double ZimmerHoehe = 0.0L;     // floor to ceiling
    long double ZimmerTiefe = 0.0L;     // window wall to the opposite wall
    long double Abweichung = 0.0L;      // room axis (out through the window) from due south,
                                        // positive towards the west
    long double FensterBreite = 0.0L, FensterHoehe = 0.0L;
    long double FensterLinks = 0.0L;    // window's left edge from the left corner of the window wall
    long double FensterUnten = 0.0L;    // window's lower edge above the floor
    // What shades the pane from outside. The reveal: the wall's opening outside has the pane's
    // size and place and lies Laibung in front of it (0: the pane sits flush with the outer face).
    // The overhang: a horizontal plate over the whole width of the wall on its outer face (at
    // the reveal's depth), its underside VordachAbstand above the window's upper edge, reaching
    // VordachTiefe out from the wall (0: no overhang).
    long double Laibung = 0.0L;
    long double VordachTiefe = 0.0L;
    long double VordachAbstand = 0.0L;
    // What stands outside before the window. Side walls (a loggia, a neighbour's balcony wall):
    // vertical walls at the left and the right edge of the wall's outer opening (at the reveal's
    // depth), perpendicular to the window wall, reaching so far out from it, from the room's floor
    // to its ceiling (0: none); left and right as seen from the room facing the window.
    long double SeitenwandLinks = 0.0L;
    long double SeitenwandRechts = 0.0L;
    // The house opposite: a facade parallel to the window wall, GegenueberAbstand outside the
    // pane, endless to both sides and downwards, its top GegenueberHoehe above the room's floor
    // (height 0: no house).
    long double GegenueberAbstand = 0.0L;
    long double GegenueberHoehe = 0.0L;
    // The skyline far away, read from a file by the program that was given it (empty: the flat
    // horizon). Shared and never changed once made: copies of an arrangement (a search, a fit make
    // thousands) share the points.
    std::shared_ptr<const THorizont> Horizont;
    // The file the profile was read from, its name as given (bytes as the system names it), for
    // the texts a person reads; "" without a profile.
    std::string Horizontdatei;
    bool AufsFenster = true;            // window mode: the centre is a point in the room; floor
                                        // mode: a mark on the pane
    bool MitSpiegel = false;            // mirror mode (AufsFenster false too): the centre is a small
                                        // flat mirror on the sill, whose light falls on the ceiling
    long double ZentrumAbstand = 0.0L;  // centre from the window wall into the room (0 in floor mode)
    long double ZentrumRechts = 0.0L;   // centre right of the window's left edge (negative: left)
    long double ZentrumHoehe = 0.0L;    // window and mirror mode: above the floor; floor mode: the
                                        // mark above the window's lower edge
    long double SpiegelNeigung = 0.0L;  // mirror mode: the mirror's tilt about the horizontal line
                                        // parallel to the window wall, radians; positive raises its
                                        // side towards the room (its normal leans to the window)
    TDatum Start;                       // the first measurement day, CET
    long double Uhrzeit = 0.0L;         // the measurement clock time, CET hh.mm
    std::int32_t Intervall = 0;         // days between measurements
    bool MitStrahlen = true;            // the planner draws the projection rays
    bool MitSonne = false;              // and the Sun's place in the sky
    long double Brennweite = 0.0L;      // the camera's focal length (asked in mm)
    // The table tool alone (the planner's picture has no air): the Sun raised by the refraction
    // of air of this pressure (hPa) and temperature (degrees Celsius) before its line is built.
    bool MitRefraktion = false;
    long double Luftdruck = 1010.0L, Temperatur = 10.0L;
    // The site's time zone, its name in the system's zone data: what a clock at the site shows
    // besides CET, for the texts a person reads (the measurement clock stays CET).
    std::string Zeitzone = Parameter(TParam::Zeitzone).Vorgabe;
    // The identity of the plan the values came from (16 hexadecimal digits, lower case), which the
    // calendar's events are known by; "" when they come from no plan that has one.
    std::string Kennung;
};

// Where an answer text came from, for a refusal that names what the person did.
struct THerkunft {
    enum TArt : std::uint8_t { Vorgabe, Plan, Option } Art = Vorgabe;
    std::int32_t Zeile = 0;    // Plan: the line of the plan file
};

// The answer texts, one for each row of the parameter table that has a plan-file key (the other
// entries stay empty): the text as typed, offered as the default the next time its question is
// asked, and where it came from. Latin-1; only a file name (a row of TArt::Datei: the observations
// of Einmessen) keeps the bytes as given, as the system names the file.
struct TAntworten {
    std::array<std::string, AnzahlParameter> Text;
    std::array<THerkunft, AnzahlParameter> Woher;
    std::string Planname;      // the plan file the answers marked Plan came from, as given
    std::string& operator[](TParam p) { return Text[Index(p)]; }
    const std::string& operator[](TParam p) const { return Text[Index(p)]; }
};

// Every answer at its default: the table's default texts and the start date today (basis::Heute),
// its texts as plain numbers ("5", "3", "2027"): an answer text reads back the same from a plan
// file, which keeps no blanks around a value.
TAntworten StandardAntworten();

// Takes the number read from the answer to a real-valued question into the arrangement:
// GeoBreite, GeoLaenge, Abweichung and SpiegelNeigung from degrees to radians, Brennweite from
// millimetres to metres, every other value as it is. Checks the table's range, and besides:
//   the window no wider and no higher than its wall, and within it;
//   in floor mode (AufsFenster false) the mark on the pane: ZentrumRechts strictly between 0 and
//   FensterBreite, ZentrumHoehe above 0;
//   in mirror mode the mirror on the sill: ZentrumAbstandS above 0, at most TiefsteFensterbank and
//   less than the room's depth; ZentrumRechtsS from 0 to FensterBreite; ZentrumHoehe from 0 (the
//   floor) up to, not including, the ceiling;
//   Uhrzeit with fewer than 60 minutes;
//   a house opposite (GegenueberHoehe above 0) farther from the pane than GegenueberAbstand and
//   Laibung already taken: its facade stands outside the wall.
// Returns "" when the value is taken; otherwise, with the arrangement unchanged, a German
// sentence saying what is wanted (Latin-1), e.g. "Der Wert muss gr\xF6\xDF" "er als 0 und kleiner als
// die Fensterbreite 1,2 m sein.". The rows of both modes write the same field.
std::string NimmWert(TParam frage, long double zahl, TAnordnung& anordnung);

// Takes the start date: it must exist in the calendar (31.2.2027 does not, nor do the days 5 to
// 14 October 1582 that the calendar reform dropped) and lie within the years -4712 to 9999.
// Returns "" and sets Start, or the German reason.
std::string NimmDatum(const TDatum& datum, TAnordnung& anordnung);

// Takes the answer to the mode question: 'f' or 'F' is window mode, 'b' or 'B' floor mode (floor
// mode puts ZentrumAbstand to 0: the mark lies in the pane). False for any other character;
// nothing changes then. These are the two modes the planner's dialogue offers, which it draws.
bool NimmProjektion(char antwort, TAnordnung& anordnung);

// The same with the third mode: 's' or 'S' is mirror mode (AufsFenster false, MitSpiegel true).
// Plan files and the table tool take all three.
bool NimmModus(char antwort, TAnordnung& anordnung);

// The letter of the arrangement's mode: 'f', 'b' or 's'.
char Modusbuchstabe(const TAnordnung& anordnung);

// Whether a j/n answer means yes: only 'j' and 'J' do.
bool JaAntwort(char antwort);

// The calendar the program computes in: from -4712 January 1, 0 h CET, to the end of the year
// 9999. No series runs beyond it.
bool ImKalender(long double jd);

// What went wrong when answers were turned into an arrangement: the row whose answer was refused
// and why (Latin-1). Form: the answer is not of its kind at all, and Grund names the kind
// ("keine Zahl", "keine ganze Zahl"); otherwise Grund is the sentence of NimmWert or NimmDatum.
struct TAblehnung {
    TParam Frage = TParam::GeoBreite;
    bool Form = false;
    std::string Grund;
};

// Turns every answer that the arrangement's mode asks for into the arrangement, in the order of
// the dialogue: the mode (NimmModus), site, room and window, the centre or mark of the mode (in
// mirror mode the mirror's place and tilt; its empty height answer puts it on the sill, at the
// window's lower edge), the start date,
// the clock time of the mode, the interval, the two drawing questions and the focal length, then
// the reveal and the overhang (which the dialogue asks on a key of their own), the side walls and
// the house opposite. The horizon profile is no number: its file (the answer Horizont) is read by
// the program, which puts the points into Horizont and the file's name into Horizontdatei;
// Umwandeln leaves those fields as they were. The answers of the other mode are not looked at. Then the site's time zone, taken when it has the form of a
// zone's name (IstZonenname; whether the system knows it, the outputs judge where it is given),
// and the plan's Kennung ("" or IstKennung). False, with the first refused answer in ablehnung,
// when an answer is not a number (a date: not a calendar date; a zone: no name) or not taken.
// Refraction is not an answer: it keeps what anordnung held.
bool Umwandeln(const TAntworten& antworten, TAnordnung& anordnung, TAblehnung& ablehnung);

// The arrangement the built-in defaults describe (StandardAntworten turned).
TAnordnung StandardAnordnung();

}  // namespace raum
