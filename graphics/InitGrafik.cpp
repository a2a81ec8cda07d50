// The framework start.
#include "InitGrafik.h"

#include "Bilder.h"
#include "FensterGraf.h"
#include "Grafik.h"
#include "Textseite.h"

namespace grafik {

using namespace basis;


// LoescheBild has to come before the page and the picture, which it would wipe out; the picture
// follows the text and so lands over it.
void InitGrafik(bool zeigeText, bool zeigeBild, const std::string& schrift, std::int32_t groesse, std::int32_t fett) {
    Schrift(schrift, groesse, fett);
    LoescheBild();
    if (zeigeText) ZeigeTextdatei(Textdatei, 10);
    if (zeigeBild) LadeBild(Bilddatei, 0, 0);
}

}  // namespace grafik
