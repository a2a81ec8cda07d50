#!/usr/bin/env bash
# Installs what is missing, builds both programs (the planner and the table tool, in build/bin)
# and starts the planner in this directory (the program information page analemma.txt is read
# from here, saved pictures land here). The tests and benchmarks are not built: ./test.sh builds
# everything.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-deps.sh
analemma_installiere_fehlende
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target analemma analemma-tabelle
exec build/bin/analemma "$@"
