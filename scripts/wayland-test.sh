#!/usr/bin/env bash
# The planner on a Wayland desktop, driven with keys. weston, Debian's reference compositor, runs
# without a screen (headless backend) with XWayland; the planner, started as from a Wayland
# session, must choose XWayland by itself and say so in one line on standard error, cover the
# whole screen and take its answers from the keyboard. Every prompt is answered through X key
# events, three days are drawn and the picture saved with 's': it must equal byte for byte the
# picture analemma-tabelle --bild draws without a screen for the same answers. Ctrl+C ends it.
#   scripts/wayland-test.sh ANALEMMA ANALEMMA-TABELLE
# Exit status 0 passed, 1 failed, 77 skipped (weston, Xwayland or xdotool missing, or weston
# cannot start here).
set -uo pipefail
planer=$(realpath "$1")
tabelle=$(realpath "$2")
for p in weston Xwayland xdotool xwininfo; do
  command -v "$p" >/dev/null || { echo "übersprungen: $p fehlt"; exit 77; }
done
tmp=$(mktemp -d)
chmod 700 "$tmp"
planerpid= westonpid=
aufraeumen() {
  [ -n "$planerpid" ] && kill "$planerpid" 2>/dev/null
  [ -n "$westonpid" ] && kill "$westonpid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap aufraeumen EXIT
scheitere() { echo "FEHLER: $*" >&2; cat "$tmp/planer.err" >&2 2>/dev/null; exit 1; }

export XDG_RUNTIME_DIR=$tmp
# The answers the planner remembers go here, not into the configuration of whoever runs the test.
export XDG_CONFIG_HOME=$tmp/konfig
weston -B headless-backend.so --width=1280 --height=1024 --xwayland --socket=analemma-test --idle-time=0 \
  >"$tmp/weston.log" 2>&1 &
westonpid=$!
for _ in $(seq 100); do grep -q 'xserver listening on display' "$tmp/weston.log" && break; sleep 0.05; done
anzeige=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$tmp/weston.log" | head -n1)
[ -n "$anzeige" ] || { echo "übersprungen: weston startet hier nicht mit XWayland"; cat "$tmp/weston.log"; exit 77; }
export DISPLAY=$anzeige

mkdir "$tmp/lauf" && cd "$tmp/lauf" || exit 1
env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=analemma-test XDG_SESSION_TYPE=wayland "$planer" 2>"$tmp/planer.err" &
planerpid=$!

# Each prompt: wait until it is shown, type the answer (empty: Enter on the default), wait until
# it has gone. The start date is typed so that the picture does not depend on today. A compositor
# without a screen has no seat, so no window ever gets the keyboard there (and moving the pointer
# ends XWayland): the keys are sent to the window itself, as the keyboard of a seat would give them.
antworten=("" "" "" "" "" "" "" "" "" "" "" "" "" "" "1" "3" "2027" "" "" "" "" "")
for antwort in "${antworten[@]}"; do
  fenster=$(timeout 10 xdotool search --sync --onlyvisible --name '^Eingabe$' 2>/dev/null | head -n1)
  [ -n "$fenster" ] || scheitere "kein Eingabefenster"
  [ -n "$antwort" ] && xdotool type --window "$fenster" --delay 20 "$antwort" 2>/dev/null
  xdotool key --window "$fenster" Return 2>/dev/null
  for _ in $(seq 250); do xwininfo -id "$fenster" 2>/dev/null | grep -q IsViewable || break; sleep 0.02; done
done

# The main window covers the whole output of the compositor.
haupt=$(xdotool search --onlyvisible --name '^analemma$' 2>/dev/null | head -n1)
[ -n "$haupt" ] || scheitere "kein Hauptfenster"
lage=$(xwininfo -id "$haupt" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                      /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x "," y " " w "x" h}')
[ "$lage" = "0,0 1280x1024" ] || scheitere "Hauptfenster bei $lage statt 0,0 1280x1024"

# Three days, one key each, then the picture.
xdotool key --window "$haupt" --delay 150 x x x s 2>/dev/null
for _ in $(seq 100); do [ -f analemma01.bmp ] && break; sleep 0.05; done
[ -f analemma01.bmp ] || scheitere "kein Bild gespeichert"
sleep 0.3   # the file is renamed into place whole; give the step its end
env -u DISPLAY -u WAYLAND_DISPLAY "$tabelle" --start 1.3.2027 --schritte 3 --bild werkzeug.bmp || scheitere "analemma-tabelle --bild"
cmp -s analemma01.bmp werkzeug.bmp || scheitere "das Bild des Planers unter XWayland weicht vom Bild ohne Bildschirm ab"

xdotool key --window "$haupt" ctrl+c 2>/dev/null
wait "$planerpid"
status=$?
planerpid=
[ "$status" -eq 0 ] || scheitere "Strg-C beendet mit Status $status"
# One line about XWayland, nothing else.
[ "$(wc -l <"$tmp/planer.err")" -eq 1 ] && grep -q "XWayland" "$tmp/planer.err" || scheitere "Meldungen: $(cat "$tmp/planer.err")"
echo "Planer unter weston mit XWayland: Vollbild, Eingabe mit Tasten, Bild gleich."
