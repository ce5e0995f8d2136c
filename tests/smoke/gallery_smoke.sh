#!/usr/bin/env bash
# The gallery in the real program on a virtual display under a window manager, on a folder
# of 5,000 pictures (a few cut short, a few Windows bitmaps), driven as a user would: Ctrl+G
# opens it over the main window and inside the screen; while it fills, a click in the main
# window's list previews that picture and View File Info opens on it; the filter narrows the
# sheet to one Windows bitmap, and Enter on it hands it to the list, whose preview asks
# before opening it; closing the main window closes the gallery with the program.
# Screenshots of the gallery as it opens, filtered and with the list's choice go into the
# screenshot folder.
# Every wait is bounded.
#   gallery_smoke.sh PROGRAM_FOLDER SCREENSHOT_FOLDER
set -euo pipefail
source_program=$1
shots=$2

# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"

prepare() {
  python3 "$(dirname "$0")/../../scripts/vantor_gen.py" sheet "$1/pictures" 5000
  mkdir -p "$1/.config/Brantel" "$1/converted"
  cat > "$1/.config/Brantel/Brantel.conf" <<SETTINGS
[Settings]
Source=$1/pictures
Dest=$1/converted
PalDir=$1/program/data
Palette=$1/program/data/base.pal
ShowPal=False
ShowPrev=True
AutoPrev=True
AutoPal=True
ResizeFit=False
Search=True
SETTINGS
}
[ "${SMOKE_DISPLAY_READY:-}" = 1 ] || run_on_display "$0" "$source_program" "$shots" prepare

unset QT_QPA_PLATFORM
program=$source_program
fail() { fail_with_screen gallery-failed.png "gallery smoke test: $*"; }
start_program "$program"
keys ctrl+g
gallery=$(window_named '^Gallery - .*/pictures$')
sleep 0.5
# Inside the 1280 x 800 screen.
eval "$(xdotool getwindowgeometry --shell "$gallery")"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 800 ] \
  || fail "the gallery at $X,$Y, $WIDTH x $HEIGHT, reaches past the screen"
import -window root "$shots/gallery-opened.png"

# The list's first entries, at their place on a 96 DPI screen; the third is pic00002.bmp.
activate "$main"
xdotool mousemove --window "$main" 60 178 click 1
sleep 0.5
keys ctrl+f # View File Info: enabled once the picture is previewed
info=$(window_named '^Picture Information$')
activate "$info"
keys Escape
window_closed '^Picture Information$'

activate "$gallery"
keys alt+f
typed 00049 # every 50th picture is a Windows bitmap
keys Tab Tab # the size slider, then the sheet with its one thumbnail current
import -window root "$shots/gallery-filtered.png"
keys Return
question=$(program_message)
[ -n "$question" ] || fail "the picture chosen in the gallery was not previewed"
activate "$question"
keys Return # Yes: open the bitmap
sleep 0.5
import -window root "$shots/gallery-chosen.png"

close_program
wait "$pid" || fail "the program ended with status $?"
echo "gallery smoke test: opened on 5,000 pictures, filtered and chosen; screenshots in $shots"
