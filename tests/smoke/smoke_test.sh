#!/usr/bin/env bash
# Starts the real program on a virtual display with no stored settings, waits for its
# main window, takes a screenshot and leaves through File > Exit. The settings written on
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
    timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$program" "$shots"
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

# File > Exit, by its access keys; tried again should the menu open too late for the "e".
exited() { ! kill -0 "$pid" 2>/dev/null; }
for _ in 1 2 3; do
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key --clearmodifiers e
  for _ in $(seq 25); do
    exited && break
    sleep 0.2
  done
  exited && break
  xdotool key --clearmodifiers Escape
done
exited || fail "still running after File > Exit"
wait "$pid" || fail "the program ended with status $?"
grep -q '^ShowPal=True$' "$XDG_CONFIG_HOME/Brantel/Brantel.conf" \
  || fail "no settings written on Exit"
echo "smoke test: screenshot in $shots/brantel.png"
