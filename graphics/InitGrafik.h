#pragma once
// The framework start that a module calls once after creating the main window and the input
// dialog, before it registers its procedures and enters the event loop.

#include <cstdint>
#include <string>

#include "graphics/Grafik.h"

namespace grafik {

// Schrift(schrift, groesse, fett); LoescheBild; if zeigeText the text page Textdatei in
// "Courier" 10 (ZeigeTextdatei); if zeigeBild the picture Bilddatei centred (LadeBild), all on the
// context. Both files are optional: a missing one is left out without a message.
void InitGrafik(TZeichenkontext& kontext, bool zeigeText, bool zeigeBild, const std::string& schrift,
                std::int32_t groesse, std::int32_t fett);
// The same on the current context; nothing without one.
void InitGrafik(bool zeigeText, bool zeigeBild, const std::string& schrift, std::int32_t groesse, std::int32_t fett);

}  // namespace grafik
