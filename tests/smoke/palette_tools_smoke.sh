#!/usr/bin/env bash
# The palette windows in the real program on a virtual display, driven as a user would:
# Change Palette opens the editor, Extract Palette the extractor, which loads data/demo.vpl
# and saves its second palette into data/demo/; the editor loads that file and OK makes it
# the current palette. A screenshot of each window goes into the screenshot folder. Every
# wait is bounded.
#   palette_tools_smoke.sh PROGRAM_FOLDER SCREENSHOT_FOLDER
set -euo pipefail
source_program=$1
shots=$2

# shellcheck source=desktop_session.sh
source "$(dirname "$0")/desktop_session.sh"
# The palettes saved land in the copy of the program folder.
[ "${SMOKE_DISPLAY_READY:-}" = 1 ] || run_on_display "$0" "$source_program" "$shots"

unset QT_QPA_PLATFORM
program=$source_program
fail() { echo "palette tools smoke test: $*" >&2; exit 1; }

start_program "$program"
keys alt+p # Change &Palette
editor=$(window_named 'View/Edit Palette$')
activate "$editor"
shot "$editor" issue10-editor.png

# Index, Red, Green, Blue, OK, Cancel, then Extract Palette.
keys Tab Tab Tab Tab Tab Tab space
extractor=$(window_named '^Palette Extractor$')
activate "$extractor"
keys Tab space # the source's Browse
find=$(window_named '^Find VPL files$')
activate "$find"
shot "$find" issue10-find-vpl.png
typed "$program/data/demo.vpl"
keys Return
activate "$extractor"
# The extractor by the mouse, at its controls' places on a 96 DPI screen.
click_at() { xdotool mousemove --window "$extractor" "$1" "$2" click 1; sleep 0.5; }
click_at 60 80    # on a label: closes what the file dialog's completion may leave open
click_at 280 49   # the destination box
typed "$program/data"
click_at 17 132   # Add VPL Name
click_at 455 159  # Load
click_at 455 215  # ">"
shot "$extractor" issue10-extractor.png
click_at 455 243 # Save
# The message box bears the program's title, as the main window does.
saved=$(program_message)
[ -n "$saved" ] || fail "no message after Save"
shot "$saved" issue10-saved-message.png
keys Return
mapfile -t written < <(cd "$program/data/demo" 2>/dev/null && ls -- *.pal)
[ "${#written[@]}" = 1 ] || fail "expected one palette in data/demo, found: ${written[*]:-none}"
[ "$(stat -c %s "$program/data/demo/${written[0]}")" = 1048 ] || fail "the saved palette is not 1048 bytes"
click_at 455 394 # Done
activate "$editor"

# Load Palette opens in the folder of the default palette, data/.
keys Tab space
load=$(window_named '^Load Palette File$')
activate "$load"
typed "demo/${written[0]}"
shot "$load" issue10-load-dialog.png
keys Return
shot "$editor" issue10-editor-loaded.png
keys Return # OK
window_named "^Palette \\(${written[0]}\\)\$" >/dev/null
import -window root "$shots/issue10-current-palette.png"
echo "palette tools smoke test: ${written[0]} extracted, loaded and made current; screenshots in $shots"
