// Processor share while the module waits: every tick's step returns at once. Runs the event
// loop for a few seconds at 1920 x 1080 and compares the process's CPU time with the wall time.
//   bench_leerlauf [Sekunden]            offscreen screen of 1920 x 1080
//   bench_leerlauf [Sekunden] --anzeige  on the display of $DISPLAY (an X server, say Xvfb)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphics/FensterGraf.h"
#include "graphics/InitGrafik.h"
#include "graphics/test/Testhilfe.h"

using namespace basis;
using namespace grafik;


namespace {

std::int64_t Takte = 0;
void Zaehle() { ++Takte; }

double Rechenzeit() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const int sekunden = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 5;
    const bool anzeige = argc > 2 && std::strcmp(argv[2], "--anzeige") == 0;
    if (anzeige) {
        ErzeugeAnwendung(argc, argv);
    } else {
        StarteTestanwendung(1920, 1080);
    }
    Programmstart();
    ErzeugeGrundfenster();
    InitGrafik(false, false, "Courier", 10, 0);
    VerarbeiteEreignisse(500);   // settle: first paint, activation
    Kontext().SchrittProc = Zaehle;
    const double cpu0 = Rechenzeit();
    const auto t0 = std::chrono::steady_clock::now();
    VerarbeiteEreignisse(sekunden * 1000);
    const double wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = Rechenzeit() - cpu0;
    std::printf("Leerlauf %s, %d x %d: %.1f %% eines Kerns (%.3f s Rechenzeit in %.3f s), %.0f Takte je Sekunde\n",
                anzeige ? "am Bildschirm" : "offscreen", Kontext().Bildschirmbreite, Kontext().Bildschirmhoehe,
                100.0 * cpu / wand, cpu, wand,
                static_cast<double>(Takte) / wand);
    return 0;
}

