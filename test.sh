#!/usr/bin/env bash
# Installs what is missing, builds from scratch twice (plain with g++, and with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test in both builds; then the
# Debian package from the plain build, tried from an extracted copy, and the fuzz targets for a few
# seconds each. The exit status is the verdict.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-deps.sh
analemma_installiere_fehlende

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Without debug information and without the benchmarks: neither is needed to judge the tests,
# and both cost compile time.
konfiguriere() {
  rm -rf "$1"
  cmake -S . -B "$1" -DANALEMMA_BENCHMARKS=OFF "${@:2}" >/dev/null
}
# A build's tests, their report kept in the build folder and shown when one fails.
pruefe() {
  if (cd "$1" && ctest --output-on-failure -j"$jobs") >"$1/tests.log" 2>&1; then
    tail -n 3 "$1/tests.log"
  else
    cat "$1/tests.log"
    return 1
  fi
}
# Waits for a build's tests that ran in the background.
warte_auf() { wait "$1" || { echo "Tests gescheitert ($2)." >&2; exit 1; }; }

# The tests spend much of their time waiting (for timers, windows, other programs), so each build's
# tests run while the next build compiles or the package is made.
konfiguriere build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2
cmake --build build -j"$jobs"
pruefe build & normal=$!

# The second build is clang's, with the sanitizers and with the libFuzzer targets beside the tests:
# one compile of the libraries serves both, and a second compiler reads every line of the
# program. Its test programs link the test code the first build compiled (it carries no sanitizer).
konfiguriere build-asan -DCMAKE_CXX_COMPILER=clang++ -DANALEMMA_SANITIZE=ON -DANALEMMA_FUZZ=ON \
  -DANALEMMA_TESTCODE_AUS="$PWD/build"
cmake --build build-asan -j"$jobs"
warte_auf $normal "normaler Bau"
pruefe build-asan & asan=$!

# The Debian package, made from the plain build and tried from an extracted copy.
scripts/paket-test.sh build
# The fuzz targets a few seconds each on their seeds and corpus, so that they keep building and
# keep finding nothing; ./fuzz.sh runs them longer.
./fuzz.sh --bau build-asan 3
warte_auf $asan "Bau mit Sanitizern"
echo "Alle Tests bestanden."
