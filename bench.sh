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
      --intervall 1 --tage 36525 2>&1 >/dev/null | tail -1
  done
  echo "Zum Vergleich 365 Zeilen:"
  /usr/bin/time -f "%e s, höchstens %M kB belegt" build-bench/planner/analemma-tabelle \
    --intervall 1 --tage 365 2>&1 >/dev/null | tail -1
  echo "== Tabelle: eine Zeile gegen die Kette eines Messtags (1000 Jahre, 365 250 Zeilen) =="
  # Abwechselnd gemessen, je die schnellste von fünf Runden: die Kette aus bench_sonne
  # (BM_Messtag), die Zeile als Laufzeit von analemma-tabelle geteilt durch die Zeilen.
  kette=; zeile=
  for runde in 1 2 3 4 5; do
    k=$(build-bench/astro/bench_sonne --benchmark_filter=BM_Messtag --benchmark_min_time=0.2 \
        --benchmark_format=csv 2>/dev/null | awk -F, '/BM_Messtag/ {print $3}')
    anfang=$(date +%s%N)
    build-bench/planner/analemma-tabelle --intervall 1 --tage 365250 --start 01.01.2000 >/dev/null
    ende=$(date +%s%N)
    z=$(awk -v t=$((ende - anfang)) 'BEGIN {print t / 365250}')
    kette=$(awk -v a="$kette" -v b="$k" 'BEGIN {print (a == "" || b < a) ? b : a}')
    zeile=$(awk -v a="$zeile" -v b="$z" 'BEGIN {print (a == "" || b < a) ? b : a}')
  done
  awk -v k="$kette" -v z="$zeile" 'BEGIN {
    printf "eine Zeile %.2f µs, die Kette %.2f µs: %.2f × die Kette\n", z / 1000, k / 1000, z / k }'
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
