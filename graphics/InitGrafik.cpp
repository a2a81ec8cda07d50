// The framework start.
#include "graphics/InitGrafik.h"

#include "graphics/Bilder.h"
#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/Textseite.h"

namespace grafik {

using namespace basis;


void InitGrafik(bool zeigeText, bool zeigeBild, const std::string& schrift, std::int32_t groesse, std::int32_t fett) {
    Schrift(schrift, groesse, fett);
    LoescheBild();
    if (zeigeText) ZeigeTextdatei(Textdatei, 10);
    if (zeigeBild) LadeBild(Bilddatei, 0, 0);
}

}  // namespace grafik
