/*
 * Brings up the windowed program on Qt's offscreen platform, with a screen described by a JSON
 * file in the scratch folder. A static flag lets only the first call through, so its size holds
 * for the whole process.
 */
#include "fuzz/Fuzzhilfe.h"

#include <cstdlib>
#include <string>

#include "graphics/Eingabe.h"
#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/InitGrafik.h"

namespace fuzz {

void StarteFenster(std::int32_t breite, std::int32_t hoehe) {
    static bool gestartet = false;
    if (gestartet) return;
    gestartet = true;
    SichereStandardkanaele();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string bildschirm = Arbeitsordner() + "bildschirm.json";
    const std::string json = "{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":" + std::to_string(breite) +
                             ",\"height\":" + std::to_string(hoehe) + ",\"logicalDpi\":96,\"logicalBpi\":96,\"dpr\":1}]}";
    // The file and the variable naming it must be in place before ErzeugeAnwendung, because Qt
    // picks its platform while the application is constructed.
    LegeDateiAn("bildschirm.json", reinterpret_cast<const std::uint8_t*>(json.data()), json.size());
    const std::string plattform = "offscreen:configfile=" + bildschirm;
    setenv("QT_QPA_PLATFORM", plattform.c_str(), 1);
    // Static, since Qt keeps referring to argc and argv while the application lives.
    static int argc = 1;
    static char name[] = "analemma-fuzz";
    static char* argv[] = {name, nullptr};
    grafik::ErzeugeAnwendung(argc, argv);
    grafik::Programmstart();
    grafik::ErzeugeGrundfenster();
    grafik::ErzeugeEingabeDialog();
    grafik::InitGrafik(false, false, "Courier", 10, 0);
    grafik::StandardPalette();
}

}  // namespace fuzz
