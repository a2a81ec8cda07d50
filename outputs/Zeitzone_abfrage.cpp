// Answers questions about the site's clock for Zeitzone_test.py: each line of standard input
// "ZONE SEKUNDEN" (a zone's name and an instant in Unix seconds) gets the line
// "VERSATZ SOMMER KUERZEL" of Ortsuhr (lead in seconds, 1 or 0, the data's abbreviation), or "-"
// for a zone that FindeZeitzone does not find. The instant goes in as a Julian Date, as the
// program's own callers give it.

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "outputs/Zeitzone.h"

int main() {
    std::ios::sync_with_stdio(false);
    std::string name, zeile, gelesen = "\x01";
    ausgaben::TZeitzone zone;
    bool gefunden = false;
    while (std::getline(std::cin, zeile)) {
        std::istringstream ein(zeile);
        std::int64_t sekunden = 0;
        if (!(ein >> name >> sekunden)) return 2;
        if (name != gelesen) {
            gefunden = ausgaben::FindeZeitzone(name, zone).empty();
            gelesen = name;
        }
        if (!gefunden) {
            std::cout << "-\n";
            continue;
        }
        const long double jd = 2440587.5L + static_cast<long double>(sekunden) / 86400.0L;
        const ausgaben::TOrtsuhr uhr = ausgaben::Ortsuhr(zone, jd);
        std::cout << uhr.Versatz << ' ' << (uhr.Sommerzeit ? 1 : 0) << ' ' << uhr.Kuerzel << '\n';
    }
    return 0;
}
