#include "outputs/Standbild.h"

#include <exception>
#include <string>

#include "graphics/Bilder.h"
#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/InitGrafik.h"
#include "outputs/Zimmerbild.h"
#include "room/Messtag.h"

namespace ausgaben {

using namespace grafik;
using namespace raum;

std::string ZeichneStandbild(const TAntworten& antworten, const TAnordnung& anordnung, const TStandbild& bild) {
    static int argc = 1;
    static char name[] = "analemma-tabelle";
    static char* argv[] = {name, nullptr};
    ErzeugeAnwendungOhneBildschirm(argc, argv, bild.Breite, bild.Hoehe);
    // The window as the planner's start leaves it, the palette as its first input sets it; then
    // what the end of the input and each step draw.
    Programmstart();
    ErzeugeGrundfenster();
    // The offscreen screen's size comes from a temporary file; without it Qt's default would pass.
    if (MaxX() + 1 != bild.Breite || MaxY() + 1 != bild.Hoehe)
        return "Ohne Bildschirm l\xE4sst sich kein Fenster von " + std::to_string(bild.Breite) + "x" +
               std::to_string(bild.Hoehe) + " Pixeln anlegen.";
    InitGrafik(false, false, "Courier", 10, 0);
    StandardPalette();
    const TSzene szene = SzeneAufbauen(anordnung);
    std::string meldung;
    TZimmerbild zimmer = ZeichneAnordnung(szene, antworten, TLaufart::Einzelschritt, meldung);
    ZeichneBeobachtungenDerAntworten(szene, antworten, zimmer, meldung);
    TReihe reihe = Reihenanfang(szene);
    for (std::int32_t schritt = 0; schritt < bild.Schritte; ++schritt) {
        NaechsterMesstag(szene, reihe);
        ZeichneTag(szene, zimmer, reihe.Tag);
        InfoTafel(zimmer.Tafel, antworten, anordnung.AufsFenster, reihe.Tag, TLaufart::Einzelschritt);
    }
    try {
        SpeichereBild(bild.Datei, 0, 0, MaxX(), MaxY());
    } catch (const std::exception& fehler) {
        return fehler.what();
    }
    return "";
}

}  // namespace ausgaben
