#include "table/Horizontdatei.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

#include "basis/Datei.h"
#include "basis/Text.h"
#include "room/Horizont.h"
#include "room/Plan.h"

namespace tabelle {

using namespace basis;
using namespace raum;

namespace {

// Why the file could not be read, as words after its name.
std::string Lesegrund(const std::string& datei, int fehler) {
    struct stat info {};
    if (fehler == EINVAL && ::stat(datei.c_str(), &info) == 0) {
        if (S_ISFIFO(info.st_mode)) return "ist eine FIFO (benannte Pipe), keine Horizontdatei";
        return "ist ein Ger\xE4t, keine Horizontdatei";
    }
    switch (fehler) {
        case ENOENT: return "gibt es nicht";
        case EISDIR: return "ist ein Ordner, keine Horizontdatei";
        case ELOOP: return "ist eine Schleife symbolischer Verkn\xFCpfungen";
        case EACCES:
        case EPERM: return "darf nicht gelesen werden (keine Leseberechtigung)";
        case EFBIG: return "ist gr\xF6\xDF" "er als 1 MB und damit keine Horizontdatei";
        default: return "kann nicht gelesen werden: " + Fehlergrund(fehler, TVorgang::Lesen);
    }
}

}  // namespace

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
        datei = fehler ? name : pfad.lexically_normal().string();
        antworten.Woher[Index(TParam::Horizont)] = {THerkunft::Option, 0};
    }
    anordnung.Horizont = nullptr;
    if (datei.empty()) return true;
    // The file as the person named it: the option's name as typed, a plan's with its line.
    const bool ausPlan = antworten.Woher[Index(TParam::Horizont)].Art == THerkunft::Plan;
    const std::string name = "Die Horizontdatei " +
                             Namenszitat(aufruf.Gegeben(TParam::Horizont) ? aufruf.Rohwert(TParam::Horizont) : datei) +
                             (ausPlan ? " (" + Herkunftstext(antworten, TParam::Horizont) + ")" : std::string());
    std::string inhalt;
    int fehler = 0;
    if (!LiesGanzeDatei(datei, inhalt, fehler, HoechstensHorizontbytes)) {
        meldung = name + " " + Lesegrund(datei, fehler) + ".";
        return false;
    }
    THorizont profil;
    if (!LiesHorizont(inhalt, name, profil, meldung)) return false;
    anordnung.Horizont = std::make_shared<const THorizont>(std::move(profil));
    return true;
}

}  // namespace tabelle
