// analemma: plans the recording of a solar analemma inside a room (see --hilfe).
#include <cstdio>
#include <string>

#include "Ablage.h"
#include "FensterGraf.h"
#include "Messung.h"
#include "Optionen.h"
#include "Text.h"
#include "Version.h"

int main(int argc, char** argv) {
    // The command line is read before the window system is reached, so that --hilfe and
    // --version work without a display.
    planer::TAufruf aufruf;
    std::string meldung;
    if (!planer::LiesAufruf(argc, argv, planer::PlanerOptionen(), aufruf, meldung)) {
        std::fprintf(stderr, "analemma: %s\n", basis::Utf8AusLatin1(meldung).c_str());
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

    grafik::ErzeugeAnwendung(argc, argv);
    grafik::Programmstart();
    planer::PlanerStart();
    return grafik::Ereignisschleife();
}
