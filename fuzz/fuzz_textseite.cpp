// A text file read and drawn as a text page and as the program information page, headless.
// The input is the file; its first byte also chooses the page's font size (6 ... 37 points).
// Checked: a regular file always reads, its lines hold no line end, there are no more lines
// than line ends plus one, the text page is marked shown, and nothing escapes the drawing.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/Fuzzhilfe.h"
#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/Textseite.h"

using fuzz::Pruefe;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    fuzz::StarteFenster(320, 240);
    const std::string name = fuzz::LegeDateiAn("seite.txt", daten, laenge);
    const std::int32_t groesse = 6 + (laenge > 0 ? daten[0] % 32 : 0);

    const std::vector<std::string> zeilen = grafik::LiesTextzeilen(name);
    const auto zeilenenden = std::count(daten, daten + laenge, '\n');
    Pruefe(static_cast<std::int64_t>(zeilen.size()) <= zeilenenden + 1, "more lines than line ends");
    for (const std::string& zeile : zeilen)
        Pruefe(zeile.find('\n') == std::string::npos, "a line holds a line end");

    grafik::TZeichenkontext& k = grafik::Kontext();
    k.TextseiteAngezeigt = false;
    grafik::ZeigeTextdatei(name, groesse);
    Pruefe(k.TextseiteAngezeigt, "the text page is not marked shown");
    k.TextseiteAngezeigt = false;
    k.Schrift("Courier", 10, 0);
    grafik::Infoseite(name, "Courier", "25. Februar 2015", k.Schwarz);
    k.LoescheBild();
    return 0;
}
