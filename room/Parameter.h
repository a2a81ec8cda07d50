#pragma once
// The one table of parameters: every value a person gives either program and every option of
// their command lines, each described once with its plan-file key, its option, its prompt, its
// unit, its default, its valid range and its help text. The options and the help of both
// programs (and the manual pages made from the help), the keys of the plan files, the prompts of
// the planner's dialogue and the refusals of values out of range all come from this table, so
// that a default or a range cannot differ between them.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace raum {

// Every row of the table, in the order of the help. The rows with a plan-file key are the values a
// plan file holds (TAntworten keeps a text for each): the answers of the planner's dialogue, and
// the file of the observations a fitted plan came from (Einmessen), the site's time zone and the
// plan's identity, which no prompt asks; a value that depends on the projection mode has a row for
// each mode.
enum class TParam : std::uint8_t {
    GeoBreite, GeoLaenge, Zeitzone,
    ZimmerBreite, ZimmerHoehe, ZimmerTiefe, Abweichung,
    FensterBreite, FensterHoehe, FensterLinks, FensterUnten,
    Laibung, VordachTiefe, VordachAbstand,   // plan keys the dialogue leaves to the key "l"
    SeitenwandLinks, SeitenwandRechts, GegenueberAbstand, GegenueberHoehe,
    Horizont,            // the file of a horizon profile, which the program given it reads
    Projektion,
    ZentrumAbstand, ZentrumRechtsF, ZentrumRechtsB, ZentrumHoeheF, ZentrumHoeheB,
    ZentrumAbstandS, ZentrumRechtsS, ZentrumHoeheS, SpiegelNeigung,   // the mirror on the sill
    Start,               // the option --start; the answers and the plan hold Tag, Monat, Jahr
    Tag, Monat, Jahr,
    UhrzeitF, UhrzeitB, UhrzeitS,
    Intervall, Brennweite,
    Kennung,             // the plan's identity: no option, no prompt; the plan writer makes it
    Tage, Ausgabe, Neu, Zuletzt, Plan, Menue,
    Bild, Groesse, Schritte, Strahlen, Sonne,
    Refraktion, Luftdruck, Temperatur,
    Vorlage, Loch, Kalender, KalenderAlle, Vorschlag, Rand,
    Einmessen,           // the observation file; a plan file keeps it as Beobachtungen
    Anpassen, PlanAusgabe,
};
inline constexpr std::size_t AnzahlParameter = static_cast<std::size_t>(TParam::PlanAusgabe) + 1;
inline constexpr std::size_t Index(TParam p) { return static_cast<std::size_t>(p); }

// What kind of value a row takes.
enum class TArt : std::uint8_t {
    Zahl,       // a real number, decimal point or comma ("52,25")
    Uhrzeit,    // a clock time in hh.mm: "13.30", "13,30", "13:30" or "13" (basis::WandleUhrzeit)
    Ganzzahl,   // a 32-bit integer
    Zeichen,    // one of its letters (b/f/s, j/n), in either case, or the word it stands for
    Datum,      // TT.MM.JJJJ
    Bildmass,   // BREITExHOEHE in pixels
    Datei,      // a file name
    Liste,      // names separated by commas
    Zonenname,  // the name of a time zone in the system's zone data ("Europe/Berlin")
    Hexziffern, // 16 hexadecimal digits
    Schalter,   // an option without a value
};

// Which program takes an option.
inline constexpr std::uint8_t FuerPlaner = 1;
inline constexpr std::uint8_t FuerWerkzeug = 2;

// Which bounds of a range are values that are taken: [Min, Max], (Min, Max], [Min, Max), (Min, Max).
enum class TGrenzen : std::uint8_t { Geschlossen, UntenOffen, ObenOffen, Offen };

inline constexpr long double Unbegrenzt = std::numeric_limits<long double>::infinity();

// The deepest sill a mirror lies on: the mirror's centre lies at most so far from the window wall
// (metres). An inner sill is rarely deeper than 30 cm; a table pushed against the wall below the
// window may stand out farther, and a mirror on it still lies at the window.
inline constexpr long double TiefsteFensterbank = 0.5L;

struct TParameter {
    TParam Nummer;
    const char* Schluessel;   // key in a plan file ("GeoBreite"); "" for a value no plan holds
    const char* Option;       // command-line option ("--geo-breite"); "" for none. The two rows of a
                              // value that depends on the mode share one option.
    std::uint8_t Programme;   // FuerPlaner, FuerWerkzeug: which command lines take the option
    char Modus;               // 'f', 'b' or 's': the row of that projection mode; 0: every mode
    TArt Art;
    const char* Frage;        // the planner's prompt, Latin-1; "" when the dialogue asks none
    const char* Name;         // the value as a refusal names it, with its article, Latin-1
    const char* Einheit;      // as texts write it after a number: "Grad", "m", "mm"; "" none
    const char* Wertname;     // how the help names the option's value: "GRAD"; "" none
    const char* Vorgabe;      // the default answer text; "" when the default is computed (today,
                              // the mirror's height on the sill) or the option is off without it
    long double Min, Max;     // the range of a number (Zahl, Ganzzahl), in the unit as given
    TGrenzen Grenzen;
    const char* Buchstaben;   // Zeichen: the letters (two or three), lower case, and after a '|'
                              // the words they stand for, one for each in turn:
                              // "bfs|Boden|Fenster|Spiegel"
    const char* Hilfe;        // the option's help, Latin-1, "" for the second row of a shared
                              // option. A line break continues it indented. {V} stands for this
                              // row's default, {Vb} and {Vs} for that of the floor-mode and the
                              // mirror-mode row of the same option, {Max} for the upper bound.
};

// The table, indexed by TParam.
const TParameter& Parameter(TParam p);
// The first row whose option (with its leading dashes) is name, nullptr for none.
const TParameter* ParameterDerOption(const std::string& name);
// The answer row whose plan-file key is schluessel (exact spelling), nullptr for none.
const TParameter* ParameterDesSchluessels(const std::string& schluessel);
// The plan-file key nearest to a misspelt one: fewest single-character insertions, deletions,
// substitutions and swaps of neighbours, case ignored ("GeoBriete" gives "GeoBreite").
std::string NaechsterSchluessel(const std::string& schluessel);

// The row of the value that the current mode asks for: ZentrumRechtsF or ZentrumRechtsB and so
// on; every other row stays itself. Of the window and the floor mode, which the planner knows.
TParam ImModus(TParam p, bool aufsFenster);
// The same for a mode given by its letter: 'f' window, 'b' floor, 's' mirror. The mirror's
// rows are ZentrumAbstandS, ZentrumRechtsS, ZentrumHoeheS and UhrzeitS; the floor mode has no
// ZentrumAbstand of its own (ZentrumAbstand stays). Any other letter gives the window mode's row.
TParam ImModus(TParam p, char modus);

// Whether text has the form of a time zone's name in the system's zone data: 1 to 64 letters
// (A to Z, a to z), digits and the characters _ + - in parts separated by single slashes, no part
// empty ("Europe/Berlin", "America/Argentina/Buenos_Aires", "Etc/GMT-2"). Whether the system knows
// the zone is not looked at here; a name of this form names no file outside the zone data.
bool IstZonenname(const std::string& text);

// Whether text is a plan's identity (Kennung): exactly 16 hexadecimal digits, in either case.
bool IstKennung(const std::string& text);

// Why zahl lies outside the row's range, as a German sentence (Latin-1), or "" when it lies
// within: "Die geografische Breite muss zwischen -90 und 90 Grad liegen.", "Die Breite der
// Fensterseite muss gr\xF6\xDF" "er als 0 m sein.", "... darf h\xF6" "chstens 1000 m sein.",
// "Der Abstand muss 0 m oder mehr sein.". NaN lies outside every range.
std::string Bereichsgrund(const TParameter& zeile, long double zahl);

// The letter an answer to a Zeichen row stands for: one of the row's letters in either case,
// or one of its words in any case ("Boden" gives 'b'). 0 for anything else.
char Buchstabe(const TParameter& zeile, const std::string& antwort);

// Whether c is one of the letters of a Zeichen row (lower case, as Buchstabe gives them).
bool IstBuchstabe(const TParameter& zeile, char c);

// The row's letters for a sentence that names them: "b noch f" for two, "b, f noch s" for three
// (after "weder"); with words, each letter followed by its word in brackets: "b (Boden), f
// (Fenster) noch s (Spiegel)".
std::string Buchstabenliste(const TParameter& zeile, bool mitWoertern);

}  // namespace raum
