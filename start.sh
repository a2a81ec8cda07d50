#!/usr/bin/env bash
# Installs what is missing, builds and starts the analemma planner in this directory
# (the program information page analemma.txt is read from here, saved pictures land here).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-deps.sh
analemma_installiere_fehlende
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
exec build/planner/analemma "$@"
