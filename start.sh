#!/usr/bin/env bash
# Installs what is missing, builds the planner and starts it in this directory (the program
# information page analemma.txt is read from here, saved pictures land here). Only the planner
# is built, not the tests and benchmarks: ./test.sh builds everything.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-deps.sh
analemma_installiere_fehlende
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target analemma
exec build/planner/analemma "$@"
