// Plan files, which may come from anyone: the input is a plan file's bytes, read by LiesPlan.
// Checked: a file read is what its keys take (every number a number, or empty where the default
// is, every letter one of its own), and written and read back it gives the same answers; a file refused leaves the answers as
// they were, and its message is one line of at most a few hundred characters without control
// characters that names the file. Seeds: hand-written plans, a plan of another INI writer, CRLF,
// a byte order mark, a Qt type, NUL bytes, Latin-1 and a long value.

#include <cstdint>
#include <string>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    if (laenge > 4 * HoechstensPlanbytes) return -1;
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
