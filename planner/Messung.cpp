#include "Messung.h"

#include "Bilder.h"
#include "Dialog.h"
#include "Eingabe.h"
#include "FensterGraf.h"
#include "Grafik.h"
#include "InitGrafik.h"
#include "Parameter.h"
#include "Schritt.h"

namespace planer {

using namespace basis;
using namespace grafik;


std::int32_t Taste = 0;

namespace {
constexpr std::int32_t Esc = 27;
constexpr std::int32_t TasteE = 'e';
constexpr std::int32_t TasteP = 'p';
constexpr std::int32_t TasteS = 's';
constexpr std::int32_t Schrittpause = 100;   // ms after every step

// The input dialogue. A failure inside it leaves no way forward (the next tick would start it
// again and fail again; after Esc, Abgebrochen would stay set and every tick return at once), so
// it ends the program after one message.
void Eingabe() {
    try {
        EingabeProc();
    } catch (const std::exception& fehler) {
        ProgrammEnde(fehler);
    }
}

}  // namespace

void PauseAn() { Pause = true; }
void PauseAus() { Pause = false; }

std::string Bildname(std::int32_t nummer) {
    // Two digits as long as they suffice, then as many as the number needs: 01 ... 99, 100, 101.
    const std::string ziffern = std::to_string(nummer);
    return Bildstamm + (ziffern.size() < 2 ? "0" + ziffern : ziffern) + ".bmp";
}

void PlanerStart() {
    VoreinstellungFertig = false;
    ErzeugeGrundfenster();
    ErzeugeEingabeDialog();
    InitGrafik(false, false, "Courier", 10, 0);
    EingabeProc = ParameterEingabe;
    SchrittProc = Messschritt;
}

void Messschritt() {
    if (!EingabeFertig) Eingabe();
    if (Abgebrochen || !EingabeFertig) return;
    if (TasteGedrueckt() && Pause) {
        PauseAus();
        Taste = LiesTaste();   // ends the pause and is not acted on
    }
    if (Pause) return;
    if (Einzelschritt && !TasteGedrueckt()) return;
    Taste = LiesTaste();
    switch (Taste) {
        case Esc:
            Abgebrochen = true;
            Eingabe();   // the whole dialogue runs inside this tick
            break;
        case TasteE:
            Einzelschritt = !Einzelschritt;
            break;
        case TasteP:
            PauseAn();
            break;
        case TasteS:
            Bildnummer = Bildnummer + 1;
            SpeichereBild(Bildname(Bildnummer), 0, 0, MaxX(), MaxY());
            break;
        default:
            break;
    }
    SchrittZeichnen();
    Warte(Schrittpause);
}

}  // namespace planer
