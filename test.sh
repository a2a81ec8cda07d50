#!/usr/bin/env bash
# Installs what is missing, builds from scratch twice (plain with g++, with the benchmarks and the
# manual tries, and with clang, AddressSanitizer and UndefinedBehaviorSanitizer) and runs every
# test in both builds; then the Debian package from the plain build, tried from an extracted copy,
# and the fuzz targets for a few seconds each. The exit status is the verdict: 0 when every step
# passed. A step that fails is named at the end, in German, with its reason lines and the place of
# its whole log. The script ends only when everything it started has ended.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-deps.sh
analemma_installiere_fehlende

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The steps that failed, each as the German name of the step, a file with its reason lines and
# its whole log.
gescheitert=()
# The background steps still running (each in a process group of its own: a test's children go
# with it).
laufend=()
set -m

# Every background step ends before the script does, however it ends.
aufraeumen() {
  local p
  for p in "${laufend[@]}"; do kill -TERM -- "-${p%%:*}" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap aufraeumen EXIT

# Records a failed step: $1 its name, $2 its log, the reason lines on standard input (not from a
# pipe: the record must stay in this shell).
scheitert() {
  local grund
  grund=$(mktemp)
  cat >"$grund"
  gescheitert+=("$1|$grund|$2")
}

# The verdict: every failed step with its reasons and log, then the exit status.
urteil() {
  if [ ${#gescheitert[@]} -eq 0 ]; then
    echo "Alle Tests bestanden."
    exit 0
  fi
  echo
  echo "================ FEHLGESCHLAGEN ================"
  local eintrag name grund protokoll
  for eintrag in "${gescheitert[@]}"; do
    IFS='|' read -r name grund protokoll <<<"$eintrag"
    echo "Schritt: $name"
    sed 's/^/  /' "$grund"
    echo "  Ganzes Protokoll: $protokoll"
    rm -f "$grund"
  done
  exit 1
}

# The reason lines of a failed build: the compiler's and the linker's errors.
baugrund() {
  grep -E 'error:|Error |FAILED:|undefined reference|CMake Error' "$1" | head -n 12 || true
}

# The reason lines of a failed test run: which tests failed, and for each the first lines that
# say why (a failed assertion with its values, a sanitizer's report, a Python assertion).
testgrund() {
  local protokoll=$1
  sed -n '/The following tests FAILED:/,/^Errors while running CTest/p' "$protokoll" | grep -E '^\s+[0-9]+ - ' |
    head -n 20
  grep -E -A6 ': Failure$|^FEHLER:|ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|^AssertionError|^FAIL:' \
    "$protokoll" | head -n 30 || true
}

# Configures and builds into a fresh folder: $1 the folder, $2 the step's name, then cmake's options.
baue() {
  local ordner=$1 name=$2
  shift 2
  rm -rf "$ordner"
  mkdir -p "$ordner"
  echo "== $name"
  if ! { cmake -S . -B "$ordner" "$@" && cmake --build "$ordner" -j"$jobs"; } >"$ordner/bau.log" 2>&1; then
    scheitert "$name" "$PWD/$ordner/bau.log" < <(baugrund "$ordner/bau.log")
    return 1
  fi
}

# A build's tests, their report kept in the build folder; $1 the folder, $2 the step's name.
pruefe() {
  local ordner=$1 name=$2
  if (cd "$ordner" && ctest --output-on-failure -j"$jobs") >"$ordner/tests.log" 2>&1; then
    echo "== $name: $(grep -E 'tests passed' "$ordner/tests.log")"
  else
    testgrund "$ordner/tests.log" >"$ordner/tests.grund"
    return 1
  fi
}

# Starts a build's tests in the background (the next build compiles meanwhile: the tests spend much
# of their time waiting for timers, windows and other programs).
starte_pruefung() {
  pruefe "$1" "$2" &
  laufend+=("$!:$1:$2")
}

# Waits for the background tests of a folder and records their failure.
warte_auf() {
  local eintrag rest=()
  for eintrag in "${laufend[@]}"; do
    IFS=':' read -r pid ordner name <<<"$eintrag"
    if [ "$ordner" = "$1" ]; then
      if ! wait "$pid"; then
        scheitert "$name" "$PWD/$ordner/tests.log" <"$ordner/tests.grund"
      fi
    else
      rest+=("$eintrag")
    fi
  done
  laufend=("${rest[@]}")
}

# The plain build, with the benchmarks and the manual tries (built, not run: ./bench.sh runs them),
# without debug information: neither is needed to judge the tests.
if baue build "Bau mit g++" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2; then
  starte_pruefung build "Tests des Baus mit g++"
  # The second build is clang's, with the sanitizers and with the libFuzzer targets beside the
  # tests: one compile of the libraries serves both, and a second compiler reads every line of the
  # program. Its test programs link the test code the first build compiled (it carries no
  # sanitizer).
  if baue build-asan "Bau mit clang und Sanitizern" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
       -DANALEMMA_SANITIZE=ON -DANALEMMA_FUZZ=ON -DANALEMMA_BENCHMARKS=OFF -DANALEMMA_TESTCODE_AUS="$PWD/build"; then
    warte_auf build
    starte_pruefung build-asan "Tests des Baus mit Sanitizern"
    # The fuzz targets a few seconds each on their seeds and corpus, so that they keep building
    # and keep finding nothing; ./fuzz.sh runs them longer.
    echo "== Fuzz-Ziele"
    if ! ./fuzz.sh --bau build-asan 3 >build-asan/fuzz.log 2>&1; then
      scheitert "Fuzz-Ziele (je 3 s)" "$PWD/build-asan/fuzz.log" < <(awk '/FUND/ {p = 1; print; next} /: [0-9?]+ Läufe in/ {p = 0} p' build-asan/fuzz.log)
    fi
    grep -v FUND build-asan/fuzz.log | grep -E 'Läufe in' || true
  fi
  warte_auf build
  # The Debian package, made from the plain build and tried from an extracted copy.
  echo "== Debian-Paket"
  if ! scripts/paket-test.sh build >build/paket.log 2>&1; then
    scheitert "Debian-Paket" "$PWD/build/paket.log" < <(tail -n 8 build/paket.log)
  fi
  tail -n 1 build/paket.log
fi
[ -d build-asan ] && warte_auf build-asan
urteil
