// Plan files, which may come from anyone: the input is a plan file's bytes, read by LiesPlan.
// Checked: a file read is what its keys take (every number a number, or empty where the default
// is, every letter one of its own), and written and read back it gives the same answers; a file refused leaves the answers as
// they were, and its message is one line of at most a few hundred characters without control
// characters that names the file. And where every line is short enough for inih's buffer (where
// the plan reader needs no help of its own), IniWerte reads the same values in the same sections and the
// same first line it cannot read. Seeds: hand-written plans, a plan of another INI writer, CRLF,
// a byte order mark, a Qt type, NUL bytes, Latin-1 and a long value.

#include <ini.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "basis/Zahlen.h"
#include "fuzz/Fuzzhilfe.h"
#include "room/Plan.h"

using fuzz::Pruefe;
using namespace raum;

namespace {

void PruefeArten(const TAntworten& antworten) {
    for (std::size_t i = 0; i < AnzahlParameter; ++i) {
        const TParameter& p = Parameter(static_cast<TParam>(i));
        if (*p.Schluessel == '\0') continue;
        const std::string& text = antworten.Text[i];
        long double zahl = 0.0L;
        std::int32_t ganz = 0;
        switch (p.Art) {
            case TArt::Zahl:
                Pruefe(basis::WandleReal(text, zahl) || (text.empty() && *p.Vorgabe == '\0'),
                       std::string("no number in ") + p.Schluessel);
                break;
            case TArt::Uhrzeit:
                Pruefe(basis::WandleUhrzeit(text, zahl), std::string("no clock time in ") + p.Schluessel);
                break;
            case TArt::Ganzzahl:
                Pruefe(basis::WandleInteger(text, ganz), std::string("no whole number in ") + p.Schluessel);
                break;
            case TArt::Zeichen:
                Pruefe(text.size() == 1 && IstBuchstabe(p, text[0]), std::string("no letter of its own in ") + p.Schluessel);
                break;
            default: break;
        }
    }
}

// The values inih reads from text (section|key|value), and its first line it cannot read.
int MitInih(const std::string& text, std::vector<std::string>& werte) {
    return ini_parse_string(
        text.c_str(),
        [](void* benutzer, const char* abschnitt, const char* schluessel, const char* wert) {
            static_cast<std::vector<std::string>*>(benutzer)->push_back(std::string(abschnitt) + "|" + schluessel + "|" + wert);
            return 1;
        },
        &werte);
}

void PruefeWieInih(const std::string& text) {
    // inih reads a line into 200 bytes with its line end and the NUL, and stops at a NUL.
    if (text.find('\0') != std::string::npos) return;
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        if (ende - anfang > 197) return;
        anfang = ende + 1;
    }
    std::vector<TIniWert> werte;
    const std::int32_t falsch = IniWerte(text, werte);
    std::vector<std::string> inih;
    Pruefe(falsch == MitInih(text, inih), "another first line that cannot be read than inih's");
    std::string davor = text;
    if (falsch > 0) {
        std::size_t ende = 0;
        for (std::int32_t n = 1; n < falsch; ++n) ende = davor.find('\n', ende) + 1;
        davor.resize(ende);
        inih.clear();
        MitInih(davor, inih);
    }
    std::vector<std::string> meine;
    for (const TIniWert& w : werte) meine.push_back(w.Abschnitt + "|" + w.Schluessel + "|" + w.Wert);
    Pruefe(meine == inih, "other values than inih's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    if (laenge > 4 * HoechstensPlanbytes) return -1;
    PruefeWieInih(std::string(reinterpret_cast<const char*>(daten), laenge));
    const std::string datei = fuzz::LegeDateiAn("plan.ini", daten, laenge);
    const TAntworten vorgaben = StandardAntworten();
    TAntworten antworten = vorgaben;
    std::string meldung;
    if (LiesPlan(datei, antworten, meldung)) {
        PruefeArten(antworten);
        Pruefe(antworten.Planname == datei, "the plan's name is not kept");
        const std::string zurueck = fuzz::Arbeitsordner() + "zurueck.ini";
        Pruefe(SchreibePlan(zurueck, antworten, meldung), "a plan read cannot be written: " + meldung);
        TAntworten wieder = vorgaben;
        Pruefe(LiesPlan(zurueck, wieder, meldung), "a plan written cannot be read: " + meldung);
        for (std::size_t i = 0; i < AnzahlParameter; ++i)
            Pruefe(wieder.Text[i] == antworten.Text[i], std::string("written and read back, another answer for ") +
                                                            Parameter(static_cast<TParam>(i)).Schluessel);
    } else {
        Pruefe(antworten.Text == vorgaben.Text, "a refused plan changed the answers");
        Pruefe(meldung.rfind("Die Plan-Datei \"", 0) == 0, "the message does not name the plan file: " + meldung);
        Pruefe(meldung.size() < 600, "a message of " + std::to_string(meldung.size()) + " characters");
        for (const char c : meldung)
            Pruefe(static_cast<unsigned char>(c) >= 32 && c != 127, "a control character in the message: " + meldung);
    }
    fuzz::LeereArbeitsordner();
    return 0;
}
