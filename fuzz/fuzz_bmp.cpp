// The BMP loader: the input is the file, drawn into the window at a place its last bytes choose
// (inside, at the edges, far outside). Checked: it is drawn or refused with the framework's German
// error, and nothing else escapes.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "fuzz/Fuzzhilfe.h"
#include "graphics/Bilder.h"
#include "graphics/Grafik.h"

using fuzz::Pruefe;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    fuzz::StarteFenster(320, 240);
    const std::string name = fuzz::LegeDateiAn("bild.bmp", daten, laenge);
    const std::int32_t orte[] = {0, -7, 150, 319, -100000, 2147483647};
    const std::int32_t x = orte[laenge > 0 ? daten[laenge - 1] % 6 : 0];
    const std::int32_t y = orte[laenge > 1 ? daten[laenge - 2] % 6 : 0];
    try {
        grafik::LadeBild(name, x, y);
    } catch (const std::runtime_error& fehler) {
        const std::string text = fehler.what();
        Pruefe(text.rfind("Das Bild \"" + name + "\" kann nicht geladen werden: ", 0) == 0, "a foreign error: " + text);
    }
    grafik::LoescheBild();
    return 0;
}
