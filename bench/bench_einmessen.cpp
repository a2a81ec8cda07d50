// Timing of the fit of the room to 1000 marks (the most the tool takes), with one unknown (the
// bearing) and with four (the bearing and the centre's three coordinates). The Sun of each mark's
// instant is computed once per fit, not once per trial of the room's values, so that the four
// unknowns cost about what one costs. Run with ./bench.sh einmessen.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "basis/Numerik.h"
#include "fit/Einmessen.h"
#include "room/Messtag.h"
#include "room/Szene.h"

using namespace basis;
using namespace raum;
using namespace einmessen;

namespace {

// The room as it is: Hannover, the window wall 13 degrees east of south, the centre 0.8 m from
// the pane and 0.9 m high, 13:30 CET, a mark every day from 1 December 2026 on.
TAnordnung Wahr() {
    TAnordnung a;
    a.GeoBreite = GradZuBogen(52.25L);
    a.GeoLaenge = GradZuBogen(9.75L);
    a.ZimmerBreite = 3.08L;
    a.ZimmerHoehe = 2.87L;
    a.ZimmerTiefe = 7.0L;
    a.Abweichung = GradZuBogen(-13.0L);
    a.FensterBreite = 1.2L;
    a.FensterHoehe = 2.08L;
    a.FensterLinks = 0.86L;
    a.FensterUnten = 0.13L;
    a.AufsFenster = true;
    a.ZentrumAbstand = 0.8L;
    a.ZentrumRechts = 0.6L;
    a.ZentrumHoehe = 0.9L;
    a.Start = {1, 12, 2026};
    a.Uhrzeit = 13.30L;
    a.Intervall = 1;
    a.Brennweite = 0.03L;
    return a;
}

// The first 1000 days whose spot lies on the pane, each marked to the millimetre with a few
// millimetres of scatter (a fixed seed: the same marks every run).
std::vector<TBeobachtung> Marken() {
    const TSzene szene = SzeneAufbauen(Wahr());
    std::mt19937_64 zufall(1);
    std::uniform_real_distribution<double> streuung(-0.003, 0.003);
    std::vector<TBeobachtung> marken;
    TReihe reihe = Reihenanfang(szene);
    while (marken.size() < HoechstensBeobachtungen) {
        NaechsterMesstag(szene, reihe);
        const TMesstag& tag = reihe.Tag;
        if (!tag.SonneSichtbar || !tag.ImRechteck || tag.Rechts < 0.02L || tag.Hoch < 0.02L) continue;
        TBeobachtung b;
        b.Zeile = static_cast<std::int32_t>(marken.size() + 2);
        b.Datum = tag.Datum;
        b.Wert1 = std::nearbyint((tag.Rechts + static_cast<long double>(streuung(zufall))) * 1000.0L) / 1000.0L;
        b.Wert2 = std::nearbyint((tag.Hoch + static_cast<long double>(streuung(zufall))) * 1000.0L) / 1000.0L;
        marken.push_back(b);
    }
    return marken;
}

// The room as the person gave it: the bearing 2 degrees off and, where the fit takes the centre
// too, the centre 2 cm off each way.
TAnordnung Gegeben(bool mitZentrum) {
    TAnordnung a = Wahr();
    a.Abweichung = GradZuBogen(-11.0L);
    if (mitZentrum) {
        a.ZentrumAbstand += 0.02L;
        a.ZentrumRechts -= 0.02L;
        a.ZentrumHoehe += 0.02L;
    }
    return a;
}

// The fit of the marks from the arrangement as given: state.range(0) unknowns (1: the bearing; 4:
// the bearing and the centre's three coordinates), state.range(1) 1 when the centre is given
// 2 cm off each way as well (only with four unknowns: the bearing alone cannot take that up).
void BM_Einmessen(benchmark::State& state) {
    const std::vector<TBeobachtung> marken = Marken();
    const bool vier = state.range(0) == 4;
    const TAnordnung gegeben = Gegeben(state.range(1) == 1);
    std::vector<TGroesse> groessen = {TGroesse::Abweichung};
    if (vier) groessen = {TGroesse::Abweichung, TGroesse::ZentrumRechts, TGroesse::ZentrumHoehe, TGroesse::ZentrumAbstand};
    for (auto _ : state) {
        const TEinmessung e = Einmessen(gegeben, marken, groessen);
        if (!e.Grund.empty()) state.SkipWithError(e.Grund.c_str());
        benchmark::DoNotOptimize(e);
    }
    state.counters["Marken"] = static_cast<double>(marken.size());
}
BENCHMARK(BM_Einmessen)->ArgNames({"Unbekannte", "ZentrumDaneben"})->Args({1, 0})->Args({4, 0})->Args({4, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
