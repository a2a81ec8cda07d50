// Timing of the solar series alone and of the whole chain of one measurement day, from a Julian
// Date to the Sun's azimuth and altitude. Run with ./bench.sh sonne.

#include <benchmark/benchmark.h>

#include <cmath>

#include "astro/Kalender.h"
#include "astro/Koordinaten.h"
#include "astro/Sonne.h"
#include "astro/Sonnenstand.h"
#include "basis/Numerik.h"

using namespace basis;
using namespace astro;

namespace {

void BM_SUN200(benchmark::State& state) {
    long double T = 0.15L;
    for (auto _ : state) {
        long double L, B, R;
        SUN200(T, L, B, R);
        benchmark::DoNotOptimize(L);
        benchmark::DoNotOptimize(B);
        benchmark::DoNotOptimize(R);
        T += 5.0L / 36525.0L;   // a new day every time, as in a measurement series
    }
}
BENCHMARK(BM_SUN200);

void BM_Messtag(benchmark::State& state) {
    const long double sinPhi = std::sin(52.25L * Grad), cosPhi = std::cos(52.25L * Grad);
    const long double laenge = 9.75L * Grad;
    long double eps, sinEps, cosEps;
    long double jd = JulDatum({22, 12, 2026}, 13.30L);
    EkliptikSchiefe(JulJahrhunderte(jd), eps, sinEps, cosEps);
    for (auto _ : state) {
        const TSonnenstand s = Sonnenstand(jd, laenge, sinPhi, cosPhi, sinEps, cosEps);
        benchmark::DoNotOptimize(s);
        jd += 5.0L;
    }
}
BENCHMARK(BM_Messtag);

}  // namespace

BENCHMARK_MAIN();
