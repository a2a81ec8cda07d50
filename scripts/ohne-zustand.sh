#!/usr/bin/env bash
# Checks that a static library defines no variable a function could change: no symbol in a
# writable data section (.data, .bss and their thread-local kin; the read-only-after-relocation
# .data.rel.ro holds constant tables with pointers and is fine). Run by CTest on the computing
# core of the room, which gets everything it computes from as arguments.
#   scripts/ohne-zustand.sh LIBRARY.a ...
set -euo pipefail
status=0
for bibliothek in "$@"; do
  # (DW.ref.* are the compiler's references for exception handling, not variables of the program.)
  veraenderlich=$(objdump -t "$bibliothek" |
                  awk '$0 ~ / O / && ($4 ~ /^\.(data|bss|tdata|tbss)/) && $4 !~ /^\.data\.rel\.ro/ {print $NF}' |
                  grep -v '^DW\.ref\.' | c++filt | sort -u || true)
  if [ -n "$veraenderlich" ]; then
    echo "$(basename "$bibliothek") hat Zustand in diesen Variablen:" >&2
    echo "$veraenderlich" >&2
    status=1
  else
    echo "$(basename "$bibliothek"): keine veränderliche Variable"
  fi
done
exit $status
