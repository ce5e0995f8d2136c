#!/usr/bin/env bash
# Dialogs closed through the window manager, and a batch that asks, in the real program on a
# virtual display under openbox. Options' palette Browse closed by the window manager's close
# (Alt+F4) stores nothing; a batch over the demo pictures and one that is not a picture asks
# for meadow.bmp's palette once, offers to stop its message boxes, and ends with the result
# list. A screenshot of each dialog goes into the screenshot folder. Every wait is bounded.
#   closed_dialogs_smoke.sh PROGRAM_FOLDER SCREENSHOT_FOLDER
set -euo pipefail
source_program=$1
shots=$2

# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
# The demo pictures and a file that is not a picture in pictures/, converted into out/.
prepare() {
  mkdir -p "$1/pictures" "$1/out" "$1/.config/Brantel"
  cp "$1"/program/*.bmp "$1/pictures/"
  echo 'not a picture' >"$1/pictures/broken.bmp"
  printf '[Settings]\nSource=%s\nDest=%s\n' "$1/pictures" "$1/out" \
    >"$1/.config/Brantel/Brantel.conf"
}
[ "${SMOKE_DISPLAY_READY:-}" = 1 ] || run_on_display "$0" "$source_program" "$shots" prepare

unset QT_QPA_PLATFORM
program=$source_program
work=$(dirname "$program")
fail() { echo "closed dialogs smoke test: $*" >&2; exit 1; }
# The visible window of the program that is none of these, once it is there.
new_window() {
  local found
  for _ in $(seq 50); do
    found=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vxF -f <(printf '%s\n' "$@") \
      | head -n 1) && { echo "$found"; return 0; }
    sleep 0.2
  done
  fail "no new window appeared"
}

start_program "$program"

# Options (Ctrl+T), the palette's Browse at its place on a 96 DPI screen, then the window
# manager's close.
keys ctrl+t
options=$(window_named '^Options$')
activate "$options"
xdotool mousemove --window "$options" 370 137 click 1
browse=$(window_named '^Browse for Palette File$')
activate "$browse"
shot "$browse" safety-dialogs-palette-browse.png
keys alt+F4
activate "$options"
xdotool mousemove --window "$options" 205 165 click 1 # OK
window_closed '^Options$'

# Every picture, then Batch Conversion and Yes (before No, which has the focus).
activate "$main"
keys Tab Tab Tab Tab Down ctrl+a alt+b
convert=$(window_named '^Convert Bitmap$')
activate "$convert"
mapfile -t shown < <(xdotool search --onlyvisible --pid "$pid")
keys shift+Tab space
# broken.bmp first: its message, with the box that stops the others.
box=$(new_window "${shown[@]}")
xdotool mousemove --window "$box" 68 40 click 1 # "Do not show again in this run"
sleep 0.3
shot "$box" safety-dialogs-message-in-a-batch.png
keys Return # OK
choice=$(window_named '^Palette Selection$')
activate "$choice"
shot "$choice" safety-dialogs-palette-choice-in-a-batch.png
keys alt+f Return # for every picture of the index, the first palette
results=$(window_named '^Conversion Results$')
activate "$results"
shot "$results" safety-dialogs-result-list.png
keys Return

for name in dusk ember meadow plain; do
  [ -f "$work/out/$name.bmp" ] || fail "$name.bmp was not converted"
done
[ ! -e "$work/out/broken.bmp" ] || fail "broken.bmp was written"

close_program # which stores the settings
palette=$(sed -n 's/^Palette=//p' "$XDG_CONFIG_HOME/Brantel/Brantel.conf")
[ "$palette" = "$program/data/base.pal" ] \
  || fail "the closed browse stored the default palette as '$palette'"
echo "closed dialogs smoke test: nothing stored by a closed browse, one question per index; screenshots in $shots"
