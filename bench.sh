#!/usr/bin/env bash
# Builds with optimisation into build-bench/ and runs every benchmark of the project.
# Not part of ./test.sh: timings depend on the machine and its load.
#   ./bench.sh            all benchmarks
#   ./bench.sh sonne      only the solar series and the chain of one measurement day
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-deps.sh
analemma_installiere_fehlende
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j"$(nproc)"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

auswahl=${1:-alle}
laeuft() { [ "$auswahl" = alle ] || [ "$auswahl" = "$1" ]; }

if laeuft sonne; then
  echo "== Sonne: SUN200 und die Kette eines Messtags =="
  build-bench/astro/bench_sonne --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi

if laeuft tabelle; then
  echo "== Tabelle: 100 Jahre täglicher Zeilen (36 525) =="
  for lauf in 1 2 3; do
    /usr/bin/time -f "%e s, höchstens %M kB belegt" build-bench/planner/analemma-tabelle \
      --intervall 1 --tage 36525 --ausgabe /dev/null 2>&1 >/dev/null | tail -1
  done
  echo "Zum Vergleich 365 Zeilen:"
  /usr/bin/time -f "%e s, höchstens %M kB belegt" build-bench/planner/analemma-tabelle \
    --intervall 1 --tage 365 --ausgabe /dev/null 2>&1 >/dev/null | tail -1
fi

if laeuft planer; then
  echo "== Planer: Start, Schritt, Warten, Speicher (ohne Bildschirm, 1920 x 1080) =="
  (cd build-bench/planner && ./bench_planer "$(date +%s%N)" 2>/dev/null)
fi

if laeuft grafik; then
  echo "== Grafik: ein Takt bei 1920 × 1080, Leerlauf =="
  build-bench/graphics/bench_grafik --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
  build-bench/graphics/bench_leerlauf 5
fi
