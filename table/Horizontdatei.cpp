/*
 * Settles which horizon file a run uses, an option's before a plan's, through one slot in the
 * answers, then loads it into the arrangement as a shared, read-only profile.
 */
#include "table/Horizontdatei.h"

#include <filesystem>
#include <memory>

#include "basis/Text.h"
#include "room/Horizont.h"
#include "room/Plan.h"

namespace tabelle {

using namespace basis;
using namespace raum;

bool NimmHorizont(const TAufruf& aufruf, TAntworten& antworten, TAnordnung& anordnung, std::string& meldung) {
    std::string& datei = antworten[TParam::Horizont];
    if (aufruf.Gegeben(TParam::Horizont)) {
        const std::string name = aufruf.Rohwert(TParam::Horizont);
        if (name.empty()) {
            meldung = "Die Option --horizont braucht einen Dateinamen.";
            return false;
        }
        std::error_code fehler;
        const std::filesystem::path pfad = std::filesystem::absolute(name, fehler);
        // Normalising works on the text alone, so the file need not exist yet: ../h.txt typed in
        // /a/b becomes /a/h.txt. If no absolute path can be formed, the typed name stays.
        datei = fehler ? name : pfad.lexically_normal().string();
        // Must change together with the value, or the message below would blame a plan's line for
        // the option's file.
        antworten.Woher[Index(TParam::Horizont)] = {THerkunft::Option, 0};
    }
    // Cleared before reading, so an empty answer or a failed read leaves no earlier profile
    // behind.
    anordnung.Horizont = nullptr;
    anordnung.Horizontdatei.clear();
    if (datei.empty()) return true;
    // The file as the person named it: the option's name as typed, a plan's with its line.
    const bool ausPlan = antworten.Woher[Index(TParam::Horizont)].Art == THerkunft::Plan;
    const std::string name = "Die Horizontdatei " +
                             Namenszitat(aufruf.Gegeben(TParam::Horizont) ? aufruf.Rohwert(TParam::Horizont) : datei) +
                             (ausPlan ? " (" + Herkunftstext(antworten, TParam::Horizont) + ")" : std::string());
    THorizont profil;
    if (!LiesHorizontdatei(datei, name, profil, meldung)) return false;
    anordnung.Horizont = std::make_shared<const THorizont>(std::move(profil));
    anordnung.Horizontdatei = datei;
    return true;
}

}  // namespace tabelle
