#!/usr/bin/env bash
# Draws the two pictures of the README with analemma-tabelle --bild: the planner's picture for its
# default arrangement after the whole series, in window mode and in floor mode, starting on a
# fixed day (so that the pictures do not change with the day they are made). Run it again after
# a change to the planner's drawing; the pictures are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target analemma-tabelle >/dev/null
werkzeug=build/bin/analemma-tabelle
"$werkzeug" --start 21.12.2026 --bild docs/fenstermodus.png
"$werkzeug" --start 21.12.2026 --projektion b --bild docs/bodenmodus.png
echo "docs/fenstermodus.png docs/bodenmodus.png"
