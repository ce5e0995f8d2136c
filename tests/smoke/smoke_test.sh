#!/usr/bin/env bash
# Starts the real program on a virtual display with no stored settings, waits for its
# main window, takes a screenshot, previews the first picture (which enables "View &File
# Info"), checks that every window lies within the screen and leaves through File > Exit,
# whose Alt+F must open the menu rather than reach the button. The settings written on
# the way out show that the shut-down ran. Then starts it again and ends it with SIGTERM.
# Both times its private temporary folder is owner-only and gone afterwards (in the portable
# build, which catches no signal, gone at the next start), and links
# planted under the temporary files' names in the system temporary folder are left alone.
# Every wait is bounded.
#   smoke_test.sh PROGRAM_FOLDER SCREENSHOT_FOLDER
set -euo pipefail
source_program=$1
shots=$2

# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
# The run's system temporary folder is tmp/ in its home, with links planted under the
# temporary files' names.
plant_links() {
  mkdir "$1/tmp"
  echo "must stay" >"$1/victim"
  for name in temp.bmp bmp.pal temp.pal; do ln -s "$1/victim" "$1/tmp/$name"; done
}
[ "${SMOKE_DISPLAY_READY:-}" = 1 ] || run_on_display "$0" "$source_program" "$shots" plant_links

unset QT_QPA_PLATFORM
export TMPDIR=$HOME/tmp
program=$source_program/brantel
fail() { echo "smoke test: $*" >&2; exit 1; }

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Brantel$' | head -n 1) \
  || fail "no window named Brantel appeared"

# The run's temporary folder: owner-only; nothing else in the system temporary folder is
# touched, and the folder is gone once the run has ended.
temp_folder_private() {
  local folders=("$TMPDIR"/brantel-*)
  [ ${#folders[@]} -eq 1 ] && [ "$(stat -c %a "${folders[0]}")" = 700 ] \
    || fail "no owner-only temporary folder: ${folders[*]}"
}
temp_folder_gone() {
  [ -z "$(find "$TMPDIR" -mindepth 1 -name 'brantel-*')" ] || fail "temporary folder left ($1)"
  [ "$(cat "$HOME/victim")" = "must stay" ] || fail "a planted link was followed ($1)"
  for name in temp.bmp bmp.pal temp.pal; do
    [ -L "$TMPDIR/$name" ] || fail "planted link $name replaced ($1)"
  done
}
temp_folder_private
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
    xwininfo -id "$child" | grep 'Override Redirect State: yes' >/dev/null \
      && xwininfo -id "$child" | grep IsViewable >/dev/null && return 0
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
temp_folder_gone "after File > Exit"

# Starts the program again, waits for its window and ends it with SIGTERM.
end_by_sigterm() {
  "$program" &
  pid=$!
  timeout 30 xdotool search --sync --onlyvisible --name '^Brantel$' >/dev/null \
    || fail "no window named Brantel appeared the $1 time"
  temp_folder_private
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq $((128 + 15)) ] || fail "ended with status $status after SIGTERM"
}
end_by_sigterm second
if [ -n "${BRANTEL_PORTABLE:-}" ]; then
  # The portable build catches no signal: the folder left is removed by the next start.
  end_by_sigterm third
  rm -rf "$TMPDIR"/brantel-*
fi
temp_folder_gone "after SIGTERM"
echo "smoke test: screenshot in $shots/brantel.png"
