// The picture without a screen: the input holds arguments, separated by NUL bytes.
// Checked: the picture options (--bild, --groesse, --schritte) are taken exactly when a reading of
// their grammar of its own takes them, with the same size; a refusal is one German line. Then the
// whole run with the picture drawn on a small headless screen (the input's size is replaced by
// 48x32, the one screen of this process): status 0 writes exactly the picture, a PNG or BMP of
// 48 x 32 pixels, whole; status 2 writes nothing; status 1 leaves no temporary file.

#include <cstdint>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

#include "basis/Datei.h"
#include "basis/Zahlen.h"
#include "fuzz/Fuzzhilfe.h"
#include "graphics/Bilder.h"
#include "graphics/FensterGraf.h"
#include "room/Optionen.h"
#include "table/Werkzeug.h"

using fuzz::Pruefe;

namespace {

constexpr std::size_t HoechsteArgumente = 24;
constexpr std::int32_t HoechsteSchritte = 40;

// The size grammar read here: digits x digits, each 1 to 5 digits and 1 to 16383, together at
// most the framework's largest picture.
bool GroesseGilt(const std::string& wert, std::int32_t& breite, std::int32_t& hoehe) {
    static const std::regex form("([0-9]{1,5})[xX]([0-9]{1,5})");
    std::smatch teile;
    if (!std::regex_match(wert, teile, form)) return false;
    breite = std::stoi(teile[1]);
    hoehe = std::stoi(teile[2]);
    return breite >= 1 && hoehe >= 1 && breite <= 16383 && hoehe <= 16383 &&
           std::int64_t{breite} * hoehe <= grafik::HoechstePixelzahl;
}

bool EndetAufBild(const std::string& name) {
    if (name.size() < 4) return false;
    std::string endung = name.substr(name.size() - 4);
    for (char& c : endung) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return endung == ".png" || endung == ".bmp";
}

// Width and height from a PNG's header chunk or a BMP's info header; -1 for neither.
void Masse(const std::string& datei, std::int64_t& breite, std::int64_t& hoehe) {
    breite = hoehe = -1;
    const auto u32be = [&](std::size_t i) {
        return (std::int64_t{static_cast<unsigned char>(datei[i])} << 24) | (static_cast<unsigned char>(datei[i + 1]) << 16) |
               (static_cast<unsigned char>(datei[i + 2]) << 8) | static_cast<unsigned char>(datei[i + 3]);
    };
    const auto i32le = [&](std::size_t i) {
        return static_cast<std::int64_t>(static_cast<std::int32_t>(
            static_cast<std::uint32_t>(static_cast<unsigned char>(datei[i])) | (static_cast<unsigned char>(datei[i + 1]) << 8) |
            (static_cast<unsigned char>(datei[i + 2]) << 16) | (static_cast<std::uint32_t>(static_cast<unsigned char>(datei[i + 3])) << 24)));
    };
    if (datei.size() > 24 && datei.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        breite = u32be(16);
        hoehe = u32be(20);
    } else if (datei.size() > 26 && datei.compare(0, 2, "BM") == 0) {
        breite = i32le(18);
        hoehe = i32le(22) < 0 ? -i32le(22) : i32le(22);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    fuzz::ArbeiteImOrdner();
    std::vector<std::string> argumente = fuzz::Argumente(daten, laenge);
    if (argumente.size() > HoechsteArgumente) return -1;

    // The picture options alone, against the grammar read here.
    std::vector<const char*> argv = fuzz::Argumentvektor("analemma-tabelle", argumente);
    raum::TAufruf aufruf;
    std::string meldung;
    if (!raum::LiesAufruf(static_cast<int>(argv.size()) - 1, argv.data(), raum::FuerWerkzeug, aufruf, meldung)) return 0;
    std::int32_t breite = 1280, hoehe = 1024, schritte = 73;
    bool gilt = !aufruf.MitBild || EndetAufBild(aufruf.Bild);
    if (aufruf.Gegeben(raum::TParam::Groesse)) gilt = GroesseGilt(aufruf.Wert(raum::TParam::Groesse), breite, hoehe) && gilt;
    // At most 10000 steps, so that every picture is drawn in a few seconds.
    if (aufruf.Gegeben(raum::TParam::Schritte))
        gilt = basis::WandleInteger(aufruf.Wert(raum::TParam::Schritte), schritte) && schritte >= 0 && schritte <= 10000 &&
               gilt;
    ausgaben::TStandbild bild;
    const bool genommen = tabelle::Bildauftrag(aufruf, 73, bild, meldung);
    Pruefe(genommen == gilt, genommen ? "picture options taken that the grammar refuses" : "picture options refused: " + meldung);
    if (genommen) {
        Pruefe(bild.Breite == breite && bild.Hoehe == hoehe && bild.Schritte == schritte, "another size or number of steps");
    } else {
        Pruefe(!meldung.empty() && meldung.size() < 400 && meldung.find('\n') == std::string::npos, "no one-line message");
    }

    // The whole run, drawn on this process's small screen, in the scratch folder.
    if (!aufruf.MitBild || aufruf.Bild.find('/') != std::string::npos) return 0;
    for (const std::string& a : argumente)
        for (const char* eigen : {"--ausgabe", "--vorlage", "--kalender", "--plan", "--zuletzt", "--vorschlag", "--hilfe",
                                  "--help", "--version"})
            if (a.rfind(eigen, 0) == 0) return -1;
    for (const char* viele : {"--tage", "--schritte"})
        for (const std::string& wert : fuzz::Werte(argumente, viele)) {
            std::int32_t n = 0;
            if (basis::WandleInteger(wert, n) && n > HoechsteSchritte) return -1;
        }
    bool mitTagen = false;
    for (const std::string& a : argumente) mitTagen = mitTagen || a.rfind("--tage", 0) == 0 || a.rfind("--schritte", 0) == 0;
    if (!mitTagen) argumente.insert(argumente.begin(), {"--tage", "12"});
    argumente.insert(argumente.end(), {"--groesse", "48x32"});
    argv = fuzz::Argumentvektor("analemma-tabelle", argumente);
    grafik::ErzeugeAnwendungOhneBildschirm("analemma-tabelle", 48, 32);
    const int status = tabelle::TabelleAusfuehren(static_cast<int>(argv.size()) - 1, argv.data());
    std::string datei;
    int fehler = 0;
    const bool da = basis::LiesGanzeDatei(fuzz::Arbeitsordner() + aufruf.Bild, datei, fehler);
    const std::string geblieben = fuzz::LeereArbeitsordner();
    Pruefe(status == 0 || status == 1 || status == 2, "exit status " + std::to_string(status));
    if (status == 0) {
        Pruefe(da && geblieben == aufruf.Bild, "the picture is missing or others are left: " + geblieben);
        std::int64_t b = 0, h = 0;
        Masse(datei, b, h);
        Pruefe(b == 48 && h == 32, "no picture of 48 x 32 pixels");
    } else {
        Pruefe(geblieben.empty(), "a run with status " + std::to_string(status) + " left files: " + geblieben);
    }
    return 0;
}
