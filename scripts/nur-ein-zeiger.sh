#!/usr/bin/env bash
# Checks that a static library defines no variable a function could change but, where one is
# named, the one pointer to its current object: no symbol in a writable data section (.data,
# .bss and their thread-local kin; .data.rel.ro holds constant tables and is fine) other than
# the one named, and that one the size of a pointer. Run by CTest on the window framework, the
# planner and the outputs, whose state lives in objects that their windows own.
#   scripts/nur-ein-zeiger.sh ZEIGER LIBRARY.a
# ZEIGER is the demangled name of the allowed pointer ("grafik::(anonymous namespace)::Aktuell"),
# or "-" for none at all.
set -euo pipefail
erlaubt=$1
bibliothek=$2
name=$(basename "$bibliothek")
# Each variable as its size and demangled name. (DW.ref.* are the compiler's references for
# exception handling, not variables of the program.)
variablen=$(objdump -t "$bibliothek" |
            awk '$0 ~ / O / && ($4 ~ /^\.(data|bss|tdata|tbss)/) && $4 !~ /^\.data\.rel\.ro/ {print $5, $NF}' |
            grep -v ' DW\.ref\.' | c++filt | sort -u || true)
fremde=$(printf '%s\n' "$variablen" | awk -v z="$erlaubt" 'NF { $1 = ""; sub(/^ /, ""); if ($0 != z) print }')
if [ -n "$fremde" ]; then
  echo "$name hat Zustand in diesen Variablen:" >&2
  echo "$fremde" >&2
  exit 1
fi
if [ "$erlaubt" != "-" ]; then
  zeiger=$(printf '%s\n' "$variablen" | awk -v z="$erlaubt" 'NF { g = $1; $1 = ""; sub(/^ /, ""); if ($0 == z) print g }')
  if [ -z "$zeiger" ]; then
    echo "$name: der Zeiger $erlaubt fehlt (die Prüfung sieht nichts mehr)" >&2
    exit 1
  fi
  if [ $((16#$zeiger)) -ne 8 ]; then
    echo "$name: $erlaubt ist $((16#$zeiger)) Bytes groß, kein Zeiger" >&2
    exit 1
  fi
  echo "$name: nur der Zeiger $erlaubt"
else
  echo "$name: keine veränderliche Variable"
fi
