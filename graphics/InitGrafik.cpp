// The framework start.
#include "graphics/InitGrafik.h"

#include "graphics/Bilder.h"
#include "graphics/Grafik.h"
#include "graphics/Textseite.h"
#include "intern/Zeichenflaeche.h"

namespace grafik {

void InitGrafik(TZeichenkontext& k, bool zeigeText, bool zeigeBild, const std::string& schrift, std::int32_t groesse,
                std::int32_t fett) {
    // The font is set first, and the clearing comes before both loads because it would otherwise
    // wipe what they draw.
    k.Schrift(schrift, groesse, fett);
    k.LoescheBild();
    // The page goes before the picture, so where they overlap the picture lies on top.
    if (zeigeText) ZeigeTextdatei(k, k.Textdatei, 10);
    if (zeigeBild) LadeBild(k, k.Bilddatei, 0, 0);
}

void InitGrafik(bool zeigeText, bool zeigeBild, const std::string& schrift, std::int32_t groesse, std::int32_t fett) {
    if (TZeichenkontext* k = AktuellerKontext()) InitGrafik(*k, zeigeText, zeigeBild, schrift, groesse, fett);
}

}  // namespace grafik
