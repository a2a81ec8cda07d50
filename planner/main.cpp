// analemma: plans the recording of a solar analemma inside a room (see --hilfe).
#include <cstdio>
#include <string>

#include "Ablage.h"
#include "Dialog.h"
#include "FensterGraf.h"
#include "Messung.h"
#include "Optionen.h"
#include "Plan.h"
#include "Text.h"
#include "Version.h"

namespace {

void Meldung(const std::string& latin1) { std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(latin1).c_str()); }

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before the window system is reached, so that --hilfe and
    // --version work without a display.
    planer::TAufruf aufruf;
    std::string meldung;
    if (!planer::LiesAufruf(argc, argv, planer::PlanerOptionen(), aufruf, meldung)) {
        Meldung(meldung);
        return 2;
    }
    if (aufruf.Hilfe) {
        std::fputs(basis::Utf8AusLatin1(planer::PlanerHilfetext()).c_str(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (aufruf.Version) {
        std::printf("analemma %s\n", basis::Programmversion());
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    planer::VomMenue = aufruf.Werte.count("--menue") > 0;

    // The answers offered first: a plan file's, the ones remembered last time, or the defaults.
    const bool neu = aufruf.Werte.count("--neu") > 0;
    const auto plan = aufruf.Werte.find("--plan");
    if (neu && plan != aufruf.Werte.end()) {
        Meldung("--neu und --plan schlie\xDF" "en sich aus.");
        return 2;
    }
    if (plan != aufruf.Werte.end()) {
        if (!planer::LiesPlan(plan->second, meldung)) {   // read once here, to refuse a bad file at once
            Meldung(meldung);
            return 2;
        }
        planer::Planvorlage = plan->second;
    } else if (!neu) {
        planer::Planvorlage = planer::ZuletztDatei();
        if (std::FILE* gemerkt = std::fopen(planer::Planvorlage.c_str(), "r")) {
            std::fclose(gemerkt);
        } else {
            planer::Planvorlage.clear();   // nothing remembered yet: the built-in defaults
        }
    }

    grafik::ErzeugeAnwendung(argc, argv);
    grafik::Programmstart();
    planer::PlanerStart();
    return grafik::Ereignisschleife();
}
