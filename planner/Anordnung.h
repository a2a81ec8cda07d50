#pragma once
// The answers of the dialogue turned into the arrangement, in one place for the planner's
// dialogue and the table tool: degrees become radians, the latitude brings its sine and cosine,
// and what the projection mode demands of the centre is checked.

#include <string>

namespace planer {

// The real-valued questions of the dialogue.
enum class TWert {
    GeoBreite, GeoLaenge,                        // degrees as answered
    ZimmerBreite, ZimmerHoehe, ZimmerTiefe,      // m
    Abweichung,                                  // degrees as answered
    FensterBreite, FensterHoehe, FensterLinks, FensterUnten,   // m
    ZentrumAbstand, ZentrumRechts, ZentrumHoehe, // m, in the meaning of the current mode
    Uhrzeit,                                     // CET hh.mm
    Brennweite,                                  // mm as answered
};

// Takes the number read from the answer to a question into the parameter set: GeoBreite (with
// SinGeoBreite and CosGeoBreite), GeoLaenge and Abweichung in radians, every other value as it
// is. In floor mode (AufsFenster false) the mark must lie on the pane: ZentrumRechts strictly
// between 0 and FensterBreite, ZentrumHoehe above 0.
// Returns "" when the value is taken; otherwise, with the parameter set unchanged, why not: a
// Latin-1 phrase that continues a sentence about the value ("muss im Bodenmodus gr\xF6\xDF" "er als 0 sein").
std::string NimmWert(TWert frage, long double zahl);

// Takes the answer to the mode question: 'f' or 'F' is window mode, 'b' or 'B' floor mode
// (Projektion and AufsFenster; floor mode puts ZentrumAbstand to 0, the mark lies in the pane).
// False for any other character; nothing changes then.
bool NimmProjektion(char antwort);

// Whether a j/n answer means yes: only 'j' and 'J' do.
bool JaAntwort(char antwort);

}  // namespace planer
