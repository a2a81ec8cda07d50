#!/usr/bin/env bash
# Installs what is missing, builds from scratch twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds. The exit status is the verdict.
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
for variante in build build-asan; do
  rm -rf "$variante"
  extra=(-DANALEMMA_BENCHMARKS=OFF)
  if [ "$variante" = build-asan ]; then
    extra+=(-DANALEMMA_SANITIZE=ON)
  else
    extra+=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2)
  fi
  cmake -S . -B "$variante" "${extra[@]}" >/dev/null
  cmake --build "$variante" -j"$jobs"
  (cd "$variante" && ctest --output-on-failure -j"$jobs")
done

# The Debian package, made from the plain build and tried from an extracted copy.
scripts/paket-test.sh build

# The fuzz targets (clang, libFuzzer), a few seconds each on their seeds and corpus, so that they
# keep building and keep finding nothing; ./fuzz.sh runs them longer.
./fuzz.sh 3
echo "Alle Tests bestanden."
