// analemma: plans the recording of a solar analemma inside a room.
#include <cstdio>
#include <cstring>
#include <string>

#include "Dialog.h"
#include "FensterGraf.h"
#include "Messung.h"
#include "Parameter.h"
#include "Plan.h"
#include "Text.h"

namespace {

void Meldung(const std::string& latin1) { std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(latin1).c_str()); }

const char* const Hilfe =
    "Aufruf: analemma [--neu | --plan DATEI]\n"
    "\n"
    "Plant die Aufnahme einer Analemma im Zimmer. Die Antworten der letzten Eingabe werden\n"
    "gemerkt und beim n\xE4" "chsten Start wieder vorgeschlagen.\n"
    "  --neu         mit den eingebauten Vorgaben beginnen\n"
    "  --plan DATEI  die Antworten einer Plan-Datei vorschlagen (etwa einer Kopie der gemerkten)\n"
    "  --hilfe       diese Hilfe\n";

}  // namespace

int main(int argc, char** argv) {
    bool neu = false;
    std::string plan;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--hilfe" || a == "--help") {
            std::fputs(basis::Utf8AusLatin1(Hilfe).c_str(), stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        } else if (a == "--neu") {
            neu = true;
        } else if (a == "--plan" && i + 1 < argc) {
            plan = argv[++i];
        } else if (a.rfind("--plan=", 0) == 0) {
            plan = a.substr(7);
        } else {
            Meldung("Unbekannte Option \"" + basis::Latin1AusUtf8(a) + "\". Eine Liste der Optionen zeigt --hilfe.");
            return 2;
        }
    }
    if (neu && !plan.empty()) {
        Meldung("--neu und --plan schlie\xDF" "en sich aus.");
        return 2;
    }
    if (!plan.empty()) {
        std::string meldung;
        if (!planer::LiesPlan(plan, meldung)) {   // read once here, to refuse a bad file at once
            Meldung(meldung);
            return 2;
        }
        planer::Planvorlage = plan;
    } else if (!neu) {
        planer::Planvorlage = planer::ZuletztDatei();
        std::FILE* gemerkt = std::fopen(planer::Planvorlage.c_str(), "r");
        if (gemerkt) std::fclose(gemerkt);
        else planer::Planvorlage.clear();   // nothing remembered yet: the built-in defaults
    }
    grafik::ErzeugeAnwendung(argc, argv);
    grafik::Programmstart();
    planer::PlanerStart();
    return grafik::Ereignisschleife();
}
