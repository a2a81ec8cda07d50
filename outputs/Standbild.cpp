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
    ErzeugeAnwendungOhneBildschirm("analemma-tabelle", bild.Breite, bild.Hoehe);
    // A picture of its own, as the planner's main window starts on a screen of that size; the
    // palette as its first input sets it; then what the end of the input and each step draw.
    TZeichenkontext kontext(bild.Breite, bild.Hoehe);
    if (!kontext.Gueltig())
        return "Ohne Bildschirm l\xE4sst sich kein Bild von " + std::to_string(bild.Breite) + "x" +
               std::to_string(bild.Hoehe) + " Pixeln anlegen.";
    InitGrafik(kontext, false, false, "Courier", 10, 0);
    kontext.StandardPalette();
    const TSzene szene = SzeneAufbauen(anordnung);
    std::string meldung;
    TZimmerbild zimmer = ZeichneAnordnung(kontext, szene, TLaufart::Einzelschritt, meldung);
    ZeichneBeobachtungenDerAntworten(kontext, szene, antworten, zimmer, meldung);
    TReihe reihe = Reihenanfang(szene);
    for (std::int32_t schritt = 0; schritt < bild.Schritte; ++schritt) {
        NaechsterMesstag(szene, reihe);
        ZeichneTag(kontext, szene, zimmer, reihe.Tag);
        InfoTafel(kontext, zimmer.Tafel, szene.Anordnung, reihe.Tag, TLaufart::Einzelschritt);
    }
    try {
        SpeichereBild(kontext, bild.Datei, 0, 0, kontext.MaxX(), kontext.MaxY());
    } catch (const std::exception& fehler) {
        return fehler.what();
    }
    return "";
}

}  // namespace ausgaben
