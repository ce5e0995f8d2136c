#!/usr/bin/env bash
# The preview as a viewer and a batch with a bad picture, in the real program on a virtual
# display under a window manager, driven as a user would: ember.bmp previewed and zoomed to
# 4x with the pointer over it, then every picture of the folder, one of them not a picture,
# converted. A screenshot of the zoomed preview with its status line and one of the result
# list go into the screenshot folder. Every wait is bounded.
#   viewer_smoke.sh PROGRAM_FOLDER SCREENSHOT_FOLDER
set -euo pipefail
source_program=$1
shots=$2

# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"

# The first start lists the copied program folder's pictures, and its data/ folder takes
# the converted bitmaps: a picture that is not one joins them. One palette for each index,
# so that no palette choice comes up in the middle of the run.
prepare() {
  printf 'VNTR and then nothing a picture holds' > "$1/program/broken.bmp"
  mkdir -p "$1/.config/Brantel"
  printf '[Settings]\nSearch=False\n' > "$1/.config/Brantel/Brantel.conf"
}
[ "${SMOKE_DISPLAY_READY:-}" = 1 ] || run_on_display "$0" "$source_program" "$shots" prepare

unset QT_QPA_PLATFORM
program=$source_program
fail() { fail_with_screen viewer-failed.png "viewer smoke test: $*"; }
start_program "$program"
window_named '^Palette \(' >/dev/null
sleep 1
activate "$main"
# Into the picture list (four controls before it), broken.bmp, then ember.bmp, Show Preview.
keys Tab Tab Tab Tab Home Down Down alt+o
preview=$(window_named '^Preview - 1x$')
activate "$preview"
keys plus plus plus
preview=$(window_named '^Preview - 4x$')
# Below the palette window, so that the screenshot shows the outlined entry too.
xdotool windowmove --sync "$preview" 890 300 2>/dev/null || true
sleep 0.5
# The pointer over the picture: a pixel a little way in from the top-left corner.
xdotool mousemove --window "$preview" 70 50
sleep 0.8
import -window root "$shots/issue16-preview-4x-inspector.png" || fail "no screenshot"

activate "$main"
# Every picture, Batch Conversion, then Yes (after No in the tab order).
keys ctrl+a alt+b
convert=$(window_named '^Convert Bitmap$')
activate "$convert"
keys Tab space
# The reader's message for broken.bmp as the run reaches it.
warning=$(window_named '^Warning!$')
activate "$warning"
keys Return
results=$(window_named '^Conversion Results$')
sleep 0.8
import -window root "$shots/issue16-batch-results.png" || fail "no screenshot"
activate "$results"
keys Return
window_closed '^Conversion Results$'
for picture in dusk ember meadow plain; do
  [ -f "$program/data/$picture.bmp" ] || fail "$picture.bmp was not converted"
done
[ ! -e "$program/data/broken.bmp" ] || fail "the bad picture was written"

close_program
echo "viewer smoke test: screenshots in $shots"
