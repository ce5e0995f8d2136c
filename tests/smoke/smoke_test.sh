#!/usr/bin/env bash
# Starts the real program on a virtual display with no stored settings, waits for its
# main window, takes a screenshot, previews the first picture (which enables "View &File
# Info"), checks that every window lies within the screen and leaves through File > Exit,
# whose Alt+F must open the menu rather than reach the button. The settings written on
# the way out show that the shut-down ran. Every wait is bounded.
#   smoke_test.sh PROGRAM SCREENSHOT_FOLDER
set -euo pipefail
program=$1
shots=$2

if [ "${SMOKE_DISPLAY_READY:-}" != 1 ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  mkdir -p "$shots"
  # A home of its own: the user's settings are never read or written.
  HOME=$home XDG_CONFIG_HOME=$home/.config SMOKE_DISPLAY_READY=1 \
    timeout 120 "$(dirname "$0")/../support/virtual_display.sh" 1280x800x24 "$0" "$program" "$shots"
  exit $?
fi

unset QT_QPA_PLATFORM
fail() { echo "smoke test: $*" >&2; exit 1; }

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Brantel$' | head -n 1) \
  || fail "no window named Brantel appeared"
sleep 1 # let the windows paint
import -window root "$shots/brantel.png" || fail "no screenshot"

# The first picture of the list, by the keyboard: the list is the fifth in the tab order.
preview=$(xdotool search --onlyvisible --name '^Preview - ' | head -n 1) || fail "no preview window"
unfitted=$(xdotool getwindowgeometry "$preview" | grep Geometry)
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers Tab Tab Tab Tab Down Up ctrl+o
for _ in $(seq 50); do
  [ "$(xdotool getwindowgeometry "$preview" | grep Geometry)" != "$unfitted" ] && break
  sleep 0.2
done
[ "$(xdotool getwindowgeometry "$preview" | grep Geometry)" != "$unfitted" ] \
  || fail "the preview window was not fitted to the picture"

# Every window of the program within the 1280 x 800 screen.
for shown in $(xdotool search --onlyvisible --pid "$pid"); do
  read -r x y width height < <(xwininfo -id "$shown" | awk '
    /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
  ((x >= 0 && y >= 0 && x + width <= 1280 && y + height <= 800)) \
    || fail "window $shown at $x,$y (${width} x ${height}) is not within the screen"
done

# File > Exit, by its access keys: Alt+F opens the menu (an override-redirect window).
menu_shown() {
  local child
  for child in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    xwininfo -id "$child" | grep -q 'Override Redirect State: yes' \
      && xwininfo -id "$child" | grep -q IsViewable && return 0
  done
  return 1
}
exited() { ! kill -0 "$pid" 2>/dev/null; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+f
for _ in $(seq 50); do
  menu_shown && break
  sleep 0.2
done
menu_shown || fail "Alt+F did not open the File menu"
xdotool key --clearmodifiers e
for _ in $(seq 50); do
  exited && break
  sleep 0.2
done
exited || fail "still running after File > Exit"
wait "$pid" || fail "the program ended with status $?"
grep -q '^ShowPal=True$' "$XDG_CONFIG_HOME/Brantel/Brantel.conf" \
  || fail "no settings written on Exit"
echo "smoke test: screenshot in $shots/brantel.png"
