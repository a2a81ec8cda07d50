#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang++, AddressSanitizer, UBSan) in build-fuzz and runs
# each for SEKUNDEN seconds (default 60) on its seeds and the corpus it has grown so far
# (build-fuzz/korpus/NAME), all side by side. A finding stops that target; its input lands in
# build-fuzz/funde/.
# The exit status is 0 when no target found anything. Per target: executions and coverage edges.
#   ./fuzz.sh [SEKUNDEN] [ZIEL...]
#   ./fuzz.sh abdeckung [ZIEL...]   line and branch coverage of each target's own source files,
#                                   reached by its seeds and grown corpus (build-fuzz-abdeckung)
#   ./fuzz.sh --bau ORDNER SEKUNDEN [ZIEL...]
#                                   runs the targets of a build that has them already (./test.sh's
#                                   sanitizer build, configured with ANALEMMA_FUZZ) instead
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-deps.sh
analemma_installiere_fehlende

abdeckung= ordner=
[ "${1:-}" = abdeckung ] && abdeckung=1 && shift
if [ "${1:-}" = --bau ]; then
  ordner=$(realpath "$2")
  shift 2
fi
sekunden=60
[ -z "$abdeckung" ] && [ $# -gt 0 ] && sekunden=$1 && shift
if [ -z "$ordner" ]; then
  ordner=$PWD/build-fuzz${abdeckung:+-abdeckung}
  cmake -S . -B "$ordner" -DCMAKE_CXX_COMPILER=clang++ -DANALEMMA_FUZZ=ON -DANALEMMA_TESTS=OFF \
    -DANALEMMA_FUZZ_ABDECKUNG=${abdeckung:-OFF} >/dev/null
  cmake --build "$ordner" -j"$(nproc)" --target fuzzer
fi
mkdir -p "$PWD/build-fuzz/korpus" "$PWD/build-fuzz/funde"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target for SEKUNDEN seconds; its report line goes to ORDNER/NAME.bericht, the status says
# whether it found something.
laufe() {
  local name=$1 korpus=$2 protokoll=$3
  shift 3
  # -close_fd_mask=3: the targets' own output (tables, Qt's notes) stays out of the report.
  if "$ordner/bin/fuzz_$name" -max_total_time="$sekunden" -timeout=10 -close_fd_mask=3 -print_final_stats=1 \
       -artifact_prefix="$PWD/build-fuzz/funde/$name-" "$korpus" "$@" >"$protokoll" 2>&1; then
    local laeufe kanten gesamt
    laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$protokoll")
    kanten=$(grep -o 'cov: [0-9]*' "$protokoll" | tail -1 | cut -d' ' -f2)
    gesamt=$(grep -o 'Loaded 1 modules *([0-9]* inline 8-bit counters' "$protokoll" | grep -o '([0-9]*' | tr -d '(')
    echo "$name: ${laeufe:-?} Läufe in $sekunden s, $(( ${laeufe:-0} * 60 / sekunden )) je Minute," \
         "Abdeckung ${kanten:-?} von ${gesamt:-?} Kanten des Programms" >"$ordner/$name.bericht"
  else
    { echo "$name: FUND (Protokoll $protokoll)"
      grep -E 'FEHLER:|ERROR:|SUMMARY:|Test unit written' "$protokoll" | head -5; } >"$ordner/$name.bericht"
    return 1
  fi
}

# The targets run side by side (each is one process of its own), their reports in list order.
fehler=0
laufend=()
while read -r name saat dateien; do
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  korpus=$PWD/build-fuzz/korpus/$name
  mkdir -p "$korpus"
  saaten=()
  [ "$saat" != - ] && IFS=: read -ra saaten <<<"$saat"
  protokoll=$ordner/$name.log
  if [ -n "$abdeckung" ]; then
    # Every input once; the profile is written when the program ends.
    LLVM_PROFILE_FILE=$ordner/$name.profraw "$ordner/bin/fuzz_$name" -runs=0 -close_fd_mask=3 \
      "$korpus" "${saaten[@]}" >"$protokoll" 2>&1
    llvm-profdata merge -o "$ordner/$name.profdata" "$ordner/$name.profraw"
    IFS=: read -ra quellen <<<"$dateien"
    for q in "${quellen[@]}"; do
      llvm-cov report "$ordner/bin/fuzz_$name" -instr-profile="$ordner/$name.profdata" "$PWD/$q" |
        awk -v z="$name" -v q="$q" '$1 ~ /\.cpp$/ {print z ": " q ": Zeilen " $10 ", Zweige " $13}'
    done
    continue
  fi
  laufe "$name" "$korpus" "$protokoll" "${saaten[@]}" &
  laufend+=("$name:$!")
done <"$ordner/fuzz/ziele.txt"
for eintrag in "${laufend[@]}"; do
  wait "${eintrag#*:}" || fehler=1
  cat "$ordner/${eintrag%%:*}.bericht"
done
exit $fehler
