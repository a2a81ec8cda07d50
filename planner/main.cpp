// analemma: plans the recording of a solar analemma inside a room (see --hilfe).
#include <cstdio>
#include <filesystem>
#include <string>

#include "basis/Text.h"
#include "basis/Version.h"
#include "graphics/FensterGraf.h"
#include "planner/Ablage.h"
#include "planner/Messung.h"
#include "planner/Zustand.h"
#include "room/Optionen.h"
#include "room/Plan.h"

namespace {

void Meldung(const std::string& latin1) { std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(latin1).c_str()); }

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before the window system is reached, so that --hilfe and
    // --version work without a display.
    raum::TAufruf aufruf;
    std::string meldung;
    if (!raum::LiesAufruf(argc, argv, raum::FuerPlaner, aufruf, meldung)) {
        Meldung(meldung);
        return 2;
    }
    if (aufruf.Hilfe) {
        std::fputs(basis::Utf8AusLatin1(raum::PlanerHilfetext()).c_str(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (aufruf.Version) {
        std::printf("analemma %s\n", basis::Programmversion());
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    planer::TStart start;
    start.VomMenue = aufruf.Gegeben(raum::TParam::Menue);

    // The answers offered first: a plan file's, the ones remembered last time, or the defaults.
    // The file is read by the first input, which says there why it is not taken.
    const bool neu = aufruf.Gegeben(raum::TParam::Neu), plan = aufruf.Gegeben(raum::TParam::Plan);
    if (neu && plan) {
        Meldung("--neu und --plan schlie\xDF" "en sich aus.");
        return 2;
    }
    if (plan) {
        start.Planvorlage = aufruf.Rohwert(raum::TParam::Plan);
    } else if (!neu) {
        // Nothing remembered yet: the built-in defaults. Only the name is looked at here: opening
        // a FIFO of that name to see whether it is there would wait for a writer.
        std::error_code fehler;
        if (std::filesystem::exists(std::filesystem::symlink_status(raum::ZuletztDatei(), fehler)))
            start.Planvorlage = raum::ZuletztDatei();
    }

    // SIGINT, SIGTERM and SIGHUP end the planner from its event loop, with one line that says so:
    // never in the middle of remembering an answer.
    grafik::SignaleImFenster();
    grafik::ErzeugeAnwendung(argc, argv);
    grafik::Programmstart();
    planer::PlanerStart(start);
    return grafik::Ereignisschleife();
}
