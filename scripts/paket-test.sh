#!/usr/bin/env bash
# The Debian package as a user meets it, without installing anything: built by ./paket.sh from
# the build folder BAUORDNER, checked with lintian and desktop-file-validate, extracted into a
# temporary folder, and both programs run from there in another folder without a display; the
# manual pages rendered as man shows them, their option lists compared with --hilfe.
#   scripts/paket-test.sh [BAUORDNER]     (default: build)
# Exit status 0 when every check passes; each failed check is named on standard error.
set -uo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build}
paket=$(./paket.sh "$bau" | tail -n1) || { echo "paket-test: ./paket.sh ist gescheitert" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "paket-test: $*" >&2; fehler=1; }

lintian --fail-on error,warning "$paket" >"$tmp/lintian.txt" 2>&1 || { cat "$tmp/lintian.txt" >&2; falsch "lintian meldet Fehler oder Warnungen"; }
dpkg-deb -x "$paket" "$tmp/wurzel"
w=$tmp/wurzel
desktop-file-validate "$w/usr/share/applications/analemma.desktop" || falsch "desktop-file-validate"
for g in 16 22 24 32 48 64 128 256; do
  # Width and height of a PNG: bytes 16 to 23, big-endian.
  groesse=$(od -An -tu1 -j16 -N8 "$w/usr/share/icons/hicolor/${g}x$g/apps/analemma.png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$groesse" = "${g}x$g" ] || falsch "Symbol ${g}x$g ist $groesse"
done

# Run from another folder, with no display and nothing of the build tree in reach.
mkdir "$tmp/anderswo" && cd "$tmp/anderswo"
ohne=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)
version=$(dpkg-deb -f "$OLDPWD/$paket" Version)
[ "$("${ohne[@]}" "$w/usr/bin/analemma" --version)" = "analemma $version" ] || falsch "analemma --version"
[ "$("${ohne[@]}" "$w/usr/bin/analemma-tabelle" --version)" = "analemma-tabelle $version" ] || falsch "analemma-tabelle --version"
# The desktop entry's command line is one the planner takes.
befehl=$(sed -n 's/^Exec=analemma//p' "$w/usr/share/applications/analemma.desktop")
"${ohne[@]}" "$w/usr/bin/analemma" $befehl --version >/dev/null || falsch "Exec-Zeile des Menüeintrags: analemma$befehl"
"${ohne[@]}" "$w/usr/bin/analemma" >/dev/null 2>"$tmp/ohne.txt"; status=$?
[ $status -eq 1 ] && grep -q "grafische Oberfläche" "$tmp/ohne.txt" || falsch "analemma ohne Bildschirm: Status $status, $(cat "$tmp/ohne.txt")"
[ "$("${ohne[@]}" "$w/usr/bin/analemma-tabelle" --start 1.1.2027 --tage 3 | wc -l)" -eq 4 ] || falsch "analemma-tabelle: Tabelle"
"${ohne[@]}" "$w/usr/bin/analemma-tabelle" --bild zimmer.png --schritte 5 || falsch "analemma-tabelle --bild"
[ "$(head -c 4 zimmer.png | od -An -c | tr -d ' ')" = "211PNG" ] || falsch "zimmer.png ist kein PNG"
# The planner finds its information page beside its own folder, as the package lays it out.
[ -f "$w/usr/bin/../share/analemma/analemma.txt" ] || falsch "analemma.txt liegt nicht neben dem Programmordner"

# The manual pages: rendered without a warning (by man as lintian runs it, and by groff with every
# warning on), and each entry of a help's lists (options, keys)
# in the page with the same words.
for programm in analemma analemma-tabelle; do
  seite=$w/usr/share/man/man1/$programm.1.gz
  warnungen=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$seite" 2>&1 >/dev/null)
  [ -z "$warnungen" ] || falsch "man $programm: $warnungen"
  warnungen=$(zcat "$seite" | groff -ww -man -Tutf8 -z 2>&1)
  [ -z "$warnungen" ] || falsch "groff -ww $programm: $warnungen"
  # A line the manual breaks after a hyphen ("5-cm-" and "Schritten") and a help line ending in one
  # are the same text: both sides are compared without a space after a hyphen.
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$seite" 2>/dev/null | tr -s ' \n' '  ' | sed 's/- /-/g')
  "${ohne[@]}" "$w/usr/bin/$programm" --hilfe | awk '
    /^  [^ ]/ { if (e != "") print e; sub(/^  /, ""); e = $0; next }
    /^      / { sub(/^ +/, ""); e = e " " $0; next }
    { if (e != "") print e; e = "" }
    END { if (e != "") print e }' >"$tmp/eintraege.txt"
  [ -s "$tmp/eintraege.txt" ] || falsch "$programm --hilfe hat keine Liste"
  while IFS= read -r eintrag; do
    case "$text" in *"$(printf '%s' "$eintrag" | tr -s ' ' | sed 's/- /-/g')"*) ;; *) falsch "man $programm: fehlt \"$eintrag\"" ;; esac
  done <"$tmp/eintraege.txt"
done

[ $fehler -eq 0 ] && echo "Paket $paket geprüft."
exit $fehler
