// Cost of one timer tick at 1920 x 1080: an empty step, and a step that draws what a planner step
// draws (a dot, a ray, a small box, five information lines), each followed by the event
// processing that copies the changed parts to the window; and the drawing alone.
//   bench_grafik [benchmark options]             offscreen screen of 1920 x 1080
//   bench_grafik [benchmark options] --anzeige   on the display of $DISPLAY (an X server)
// Offscreen, Qt copies the whole window image on every repaint; an X server gets only the
// changed parts, so the tick figures there are the ones a user sees.
#include <benchmark/benchmark.h>

#include <string>

#include "graphics/FensterGraf.h"
#include "graphics/Grafik.h"
#include "graphics/InitGrafik.h"
#include "graphics/test/Testhilfe.h"

using namespace basis;
using namespace grafik;


namespace {

std::int32_t Schritt = 0;

void Formen() {
    ++Schritt;
    const std::int32_t x = 200 + Schritt % 1500, y = 400 + Schritt % 500;
    const TZeichenkontext& k = Kontext();
    Fuellfarbe(255, k.Hellrot, k.Hellrot);
    Linie(960, 1000, x, y, k.Gelb);
    Ellipse(x, y, 2, 2);
    Fuellfarbe(255, k.Weiss, k.Blau);
    Rechteck(10, 10, 120, 40);
    for (std::int32_t z = 2; z <= 6; ++z)
        TextAus(0, z * k.Zeilenhoehe,
                "               geografische Position: (52.25\xB0n.B, 13.37\xB0\xF6.L.) " + std::to_string(Schritt), k.Schwarz);
}

void Leer() {}

void TaktMitFormen(benchmark::State& state) {
    for (auto _ : state) {
        Kontext().SchrittProc = Formen;
        FuehreTaktAus();
        Kontext().SchrittProc = Leer;
        VerarbeiteEreignisse(0);   // the repaint of what the step changed
    }
}
BENCHMARK(TaktMitFormen)->Unit(benchmark::kMicrosecond);

void TaktLeer(benchmark::State& state) {
    Kontext().SchrittProc = Leer;
    for (auto _ : state) {
        FuehreTaktAus();
        VerarbeiteEreignisse(0);
    }
}
BENCHMARK(TaktLeer)->Unit(benchmark::kMicrosecond);

void NurFormen(benchmark::State& state) {
    for (auto _ : state) Formen();
    VerarbeiteEreignisse(0);
}
BENCHMARK(NurFormen)->Unit(benchmark::kMicrosecond);

void LoescheBildGanz(benchmark::State& state) {
    for (auto _ : state) {
        // A dot first: LoescheBild of an image with nothing drawn since the last one has nothing
        // to do.
        state.PauseTiming();
        Linie(0, 0, 1, 1, Kontext().Schwarz);
        VerarbeiteEreignisse(0);
        state.ResumeTiming();
        LoescheBild();
        VerarbeiteEreignisse(0);
    }
}
BENCHMARK(LoescheBildGanz)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 1 && std::string(argv[argc - 1]) == "--anzeige")
        ErzeugeAnwendung(argc, argv);
    else
        StarteTestanwendung(1920, 1080);
    Programmstart();
    ErzeugeGrundfenster();
    StandardPalette();
    InitGrafik(false, false, "Courier", 12, 0);
    VerarbeiteEreignisse(100);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

