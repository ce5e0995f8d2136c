#!/usr/bin/env bash
# On a virtual display with a window manager: starts the installed program, previews the
# demo picture ember.bmp (the source folder of a first start is the program folder),
# takes a screenshot of its windows and closes the main window.
#   run_installed.sh PROGRAM SCREENSHOT
set -euo pipefail
program=$1
screenshot=$2
unset QT_QPA_PLATFORM
fail() { echo "install test: $*" >&2; exit 1; }
# shellcheck source=../smoke/desktop_session.sh
source "$(dirname "$0")/../smoke/desktop_session.sh"

start_program "$(dirname "$program")"
# The icon and the palette window may come a moment after the main window maps.
# grep reads all of xprop's long output: one that stopped at the first match would end
# xprop with a broken pipe, which pipefail reports as a missing icon.
shows_icon() { xprop -id "$main" _NET_WM_ICON | grep 'Icon (48 x 48)' >/dev/null; }
for _ in $(seq 50); do
  shows_icon && break
  sleep 0.2
done
shows_icon || fail "the main window does not show the installed icon"
palette=$(timeout 30 xdotool search --sync --onlyvisible --name '^Palette \(base\.pal\)$') \
  || fail "the default palette was not loaded"
sleep 1
xdotool windowactivate --sync "$main"
# Into the picture list (four controls before it in the tab order), its first entry, the
# second (ember.bmp, whose palette index names one palette of the demo set), and Show Preview.
for key in Tab Tab Tab Tab Home Down alt+o; do
  xdotool key --clearmodifiers "$key"
  sleep 0.3
done
preview=$(xdotool search --onlyvisible --name '^Preview - ' | head -n 1) || fail "no preview window"
for _ in $(seq 25); do
  eval "$(xdotool getwindowgeometry --shell "$preview")"
  [ "$WIDTH" -ge 96 ] && [ "$HEIGHT" -ge 64 ] && break
  sleep 0.2
done
[ "$WIDTH" -ge 96 ] && [ "$HEIGHT" -ge 64 ] || fail "the preview window did not fit the picture"
sleep 0.5

# The screenshot holds the program's windows with their frames: the empty root around them
# is trimmed away.
import -window root png:- | convert - -trim +repage "$screenshot" || fail "no screenshot"

# The close box, which runs the shut-down that writes the settings.
close_program
wait "$pid" || fail "the program ended with status $?"
