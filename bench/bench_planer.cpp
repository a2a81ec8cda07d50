// Timing of the planner itself, headless at 1920 x 1080: the time from the program's start to its
// first prompt, the work of one continuous step without its 100 ms wait, the processor share
// while single-step mode waits for a key, and the resident memory. Run with ./bench.sh planer.
//   bench_planer START_NS              START_NS: the wall clock (ns since the epoch) when the
//                                      shell started it
//   bench_planer START_NS --anzeige    on the display of $DISPLAY (an X server, say Xvfb)
//   bench_planer START_NS --nur-start  only the time to the first prompt (for ./bench.sh start)
// The first prompt counts as there when it is ready for typing: the prompt is the active modal
// window and its edit field has the focus, as qt_minimal counts it. Run in the source directory,
// the planner shows its information page analemma.txt before the first prompt, as it does there.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "graphics/FensterGraf.h"
#include "graphics/test/Testhilfe.h"
#include "planner/Messung.h"
#include "room/Parameter.h"

using namespace basis;
using namespace grafik;
using namespace planer;


namespace {

long double Sekunden(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6L; }

long double Prozessorzeit() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return Sekunden(r.ru_utime) + Sekunden(r.ru_stime);
}

long long NanosekundenJetzt() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Hoechststand() {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0) return zeile.substr(6);
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    const long long gestartet = argc > 1 ? std::atoll(argv[1]) : NanosekundenJetzt();
    // The built-in defaults, and nothing remembered in the user's configuration.
    char konfig[] = "/tmp/analemma-bench-XXXXXX";
    if (mkdtemp(konfig)) setenv("XDG_CONFIG_HOME", konfig, 1);
    const auto schalter = [&](const char* name) {
        for (int i = 2; i < argc; ++i)
            if (std::string(argv[i]) == name) return true;
        return false;
    };
    if (schalter("--anzeige"))
        StarteTestanwendungAmBildschirm();
    else
        StarteTestanwendung(1920, 1080);
    Programmstart();
    PlanerStart();
    Kontext().Programmname = "analemma";   // its information page analemma.txt, in the directory it runs in
    // Enter on every default: 22 prompts. The whole dialogue runs inside the step that starts it.
    PlaneAntworten(std::vector<std::string>(22, "\n"));
    WarteBis([] { return Kontext().EingabeFertig; }, 20000);
    const long long ersteFrage = FragenZeitpunkte().empty() ? NanosekundenJetzt() : FragenZeitpunkte().front();
    std::printf("Start bis zur ersten Eingabe:     %7.1Lf ms\n", (ersteFrage - gestartet) / 1e6L);
    std::fflush(stdout);
    if (schalter("--nur-start")) ProgrammEnde();

    // A continuous step's own work: the day's computation and drawing, and bringing it on screen.
    // Single-step mode stays on, so that the ticks in between draw nothing of their own.
    std::vector<long double> zeiten;
    for (int i = 0; i < 300; ++i) {
        const auto anfang = std::chrono::steady_clock::now();
        SchrittZeichnen(planer::Planer());
        VerarbeiteEreignisse(0);
        zeiten.push_back(std::chrono::duration<long double, std::milli>(std::chrono::steady_clock::now() - anfang).count());
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("Arbeit eines Schritts (Median):   %7.3Lf ms (90 %%: %.3Lf ms, Maximum %.3Lf ms)\n", zeiten[zeiten.size() / 2],
                zeiten[zeiten.size() * 9 / 10], zeiten.back());

    // Single-step mode waiting for a key: every tick returns at once.
    const auto wandVorher = std::chrono::steady_clock::now();
    const long double cpuVorher = Prozessorzeit();
    VerarbeiteEreignisse(5000);
    const long double cpu = Prozessorzeit() - cpuVorher;
    const long double wand = std::chrono::duration<long double>(std::chrono::steady_clock::now() - wandVorher).count();
    std::printf("Warten im Einzelschritt:          %7.1Lf %% eines Kerns\n", 100.0L * cpu / wand);
    std::printf("Speicher (Hoechststand):         %s\n", Hoechststand().c_str());
    std::fflush(stdout);
    ProgrammEnde();
}

