#!/usr/bin/env bash
# Builds with optimisation into build-bench/ and runs every benchmark of the project.
# Not part of ./test.sh: timings depend on the machine and its load.
#   ./bench.sh            all benchmarks
#   ./bench.sh sonne      only the solar series and the chain of one measurement day
#   ./bench.sh vorschlag  only the proposal search: the Sun's computations per instant, its time
#   ./bench.sh einmessen  only the fit of 1000 marks, with one unknown and with four
#   ./bench.sh start      only the planner's start to its first prompt against a minimal Qt program
#   ./bench.sh vorlage    only the template against a bare Qt PDF of the same content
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
  build-bench/bin/bench_sonne --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi

if laeuft einmessen; then
  echo "== Einmessen: 1000 Messungen, eine und vier Unbekannte (Median von fünf Läufen) =="
  build-bench/bin/bench_einmessen --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | awk -F, '
      /_median"?,/ { name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); zeit[name] = $3 }
      END {
        eine = zeit["BM_Einmessen/Unbekannte:1/ZentrumDaneben:0"]
        vier = zeit["BM_Einmessen/Unbekannte:4/ZentrumDaneben:0"]
        daneben = zeit["BM_Einmessen/Unbekannte:4/ZentrumDaneben:1"]
        printf "eine Unbekannte (die Abweichung, 2° daneben): %.2f ms\n", eine
        printf "vier Unbekannte, dieselbe Anordnung: %.2f ms, %.2f × eine\n", vier, vier / eine
        printf "vier Unbekannte, das Zentrum je 2 cm daneben: %.2f ms, %.2f × eine\n", daneben, daneben / eine }'
fi

if laeuft tabelle; then
  echo "== Tabelle: 100 Jahre täglicher Zeilen (36 525) =="
  for lauf in 1 2 3; do
    /usr/bin/time -f "%e s, höchstens %M kB belegt" build-bench/bin/analemma-tabelle \
      --intervall 1 --tage 36525 2>&1 >/dev/null | tail -1
  done
  echo "Zum Vergleich 365 Zeilen:"
  /usr/bin/time -f "%e s, höchstens %M kB belegt" build-bench/bin/analemma-tabelle \
    --intervall 1 --tage 365 2>&1 >/dev/null | tail -1
  echo "== Tabelle: eine Zeile gegen die Kette eines Messtags (1000 Jahre, 365 250 Zeilen) =="
  # Abwechselnd gemessen, je die schnellste von fünf Runden: die Kette aus bench_sonne
  # (BM_Messtag), die Zeile als Laufzeit von analemma-tabelle geteilt durch die Zeilen.
  kette=; zeile=
  for runde in 1 2 3 4 5; do
    k=$(build-bench/bin/bench_sonne --benchmark_filter=BM_Messtag --benchmark_min_time=0.2 \
        --benchmark_format=csv 2>/dev/null | awk -F, '/BM_Messtag/ {print $3}')
    anfang=$(date +%s%N)
    build-bench/bin/analemma-tabelle --intervall 1 --tage 365250 --start 01.01.2000 >/dev/null
    ende=$(date +%s%N)
    z=$(awk -v t=$((ende - anfang)) 'BEGIN {print t / 365250}')
    kette=$(awk -v a="$kette" -v b="$k" 'BEGIN {print (a == "" || b < a) ? b : a}')
    zeile=$(awk -v a="$zeile" -v b="$z" 'BEGIN {print (a == "" || b < a) ? b : a}')
  done
  awk -v k="$kette" -v z="$zeile" 'BEGIN {
    printf "eine Zeile %.2f µs, die Kette %.2f µs: %.2f × die Kette\n", z / 1000, k / 1000, z / k }'
fi

if laeuft vorschlag; then
  echo "== Vorschlag: Sonnenstände je Zeitpunkt und Dauer der Suche (Vorgabezimmer) =="
  build-bench/bin/bench_vorschlag
fi

if laeuft planer; then
  echo "== Planer: Start, Schritt, Warten, Speicher (ohne Bildschirm, 1920 x 1080) =="
  build-bench/bin/bench_planer "$(date +%s%N)" 2>/dev/null
fi

if laeuft start; then
  echo "== Start bis zur ersten Eingabe: der Planer gegen ein minimales Qt-Programm (1920 × 1080) =="
  # Beide vom Start durch die Shell an gemessen, bis die erste Frage getippt werden kann;
  # abwechselnd je 15 Läufe, Median und schnellster.
  schirm=$(mktemp --suffix=.json)
  echo '{"screens":[{"name":"s","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96,"logicalBpi":96,"dpr":1}]}' >"$schirm"
  ms() { awk '/Start bis zur ersten Eingabe/ {print $(NF-1)}'; }
  vergleiche() {   # $1: Beschriftung, dann die Umgebung der Läufe
    local name=$1; shift
    local planer=() minimal=()
    for runde in $(seq 15); do
      planer+=("$(env "$@" build-bench/bin/bench_planer "$(date +%s%N)" --nur-start $ANZEIGE 2>/dev/null | ms)")
      minimal+=("$(env "$@" build-bench/bin/qt_minimal "$(date +%s%N)" 2>/dev/null | ms)")
    done
    printf '%s\n' "${planer[@]}" | sort -n >"$schirm.p"
    printf '%s\n' "${minimal[@]}" | sort -n >"$schirm.m"
    paste "$schirm.p" "$schirm.m" | awk -v name="$name" '
      { p[NR] = $1; m[NR] = $2 }
      END { printf "%s: Planer %.1f ms (schnellster %.1f), minimales Qt-Programm %.1f ms (%.1f): %.2f ×\n",
                   name, p[8], p[1], m[8], m[1], p[8] / m[8] }'
  }
  ANZEIGE= vergleiche "ohne Bildschirm" QT_QPA_PLATFORM="offscreen:configfile=$schirm"
  if command -v Xvfb >/dev/null; then
    for n in $(seq 90 140); do [ -e "/tmp/.X$n-lock" ] || break; done
    Xvfb ":$n" -screen 0 1920x1080x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    ANZEIGE=--anzeige vergleiche "Xvfb" QT_QPA_PLATFORM=xcb DISPLAY=":$n"
    if [ -x build-bench/bin/bench_startfenster ]; then
      # Von außen, wie der X-Server es sieht: das Programm selbst, ohne Messhilfe, je 21 Läufe.
      echo "Xvfb, von außen gesehen (Median):"
      konfig=$(mktemp -d)
      env QT_QPA_PLATFORM=xcb DISPLAY=":$n" XDG_CONFIG_HOME="$konfig" build-bench/bin/bench_startfenster 21 \
        Planer build-bench/bin/analemma --neu -- "minimales Qt-Programm" build-bench/bin/qt_minimal --bleiben \
        2>/dev/null | sed 's/^/  /'
      rm -rf "$konfig"
    fi
    kill "$xvfb"
  fi
  rm -f "$schirm" "$schirm.p" "$schirm.m"
fi

if laeuft grafik; then
  echo "== Grafik: ein Takt bei 1920 × 1080, Leerlauf =="
  build-bench/bin/bench_grafik --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
  build-bench/bin/bench_leerlauf 5
fi

if laeuft vorlage; then
  echo "== Vorlage: gegen ein nacktes Qt-PDF desselben Inhalts (je 15 Runden, abwechselnd) =="
  # The template from its days to the file against the same pages written again by QPdfWriter and
  # QPainter alone (bench/bench_vorlage.cpp says how); then the pages of both, drawn by
  # poppler's pdftoppm, compared pixel for pixel: the yardstick holds the same content.
  vergleich=$(mktemp -d)
  build-bench/bin/bench_vorlage 15 "$vergleich" 2>/dev/null
  if command -v pdftoppm >/dev/null; then
    for vorlage in "$vergleich"/vorlage-*.pdf; do
      n=${vorlage##*/vorlage-}; n=${n%.pdf}
      pdftoppm -r 40 "$vorlage" "$vergleich/v$n"
      pdftoppm -r 40 "$vergleich/nackt-$n.pdf" "$vergleich/n$n"
      seiten=0; anders=0
      for bild in "$vergleich/v$n"-*.ppm; do
        seiten=$((seiten + 1))
        cmp -s "$bild" "$vergleich/n$n${bild#"$vergleich/v$n"}" || anders=$((anders + 1))
      done
      echo "Reihe $n: $seiten Seiten, $anders davon anders gezeichnet als die der Vorlage"
    done
  fi
  rm -rf "$vergleich"
fi
