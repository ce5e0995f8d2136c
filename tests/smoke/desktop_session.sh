# Sourced by the smoke scripts that drive the real program under a window manager. The
# sourcing script defines fail MESSAGE, which ends it.

# Runs SCRIPT again on a virtual display, with a copy of PROGRAM_FOLDER (so that what the
# program writes lands outside the build) and a home of its own (so that the user's
# settings are never read or written); PREPARE, when given, is called with the folder
# that holds both before the program starts. Ends the calling script with its status.
#   run_on_display SCRIPT PROGRAM_FOLDER SCREENSHOT_FOLDER [PREPARE]
run_on_display() {
  local work
  work=$(mktemp -d)
  trap "rm -rf '$work'" EXIT
  mkdir -p "$3"
  cp -r "$2" "$work/program"
  [ -z "${4:-}" ] || "$4" "$work"
  local status=0
  HOME=$work XDG_CONFIG_HOME=$work/.config SMOKE_DISPLAY_READY=1 \
    timeout 150 "$(dirname "${BASH_SOURCE[0]}")/../support/virtual_display.sh" 1280x800x24 \
    "$1" "$work/program" "$3" || status=$?
  exit "$status"
}

# A screenshot of window W as NAME in the screenshot folder, once its drawing has settled.
shot() { sleep 0.7; import -window "$1" "$shots/$2" || fail "no screenshot $2"; }
# Ends the calling script with MESSAGE, keeping the whole screen as NAME for the reader.
fail_with_screen() {
  import -window root "$shots/$1" 2>/dev/null || true
  echo "$2" >&2
  exit 1
}
keys() { xdotool key --clearmodifiers --delay 80 "$@"; sleep 0.5; }
typed() { xdotool type --delay 20 "$1"; sleep 0.3; }
# The id of the visible window whose title matches, once it is there.
window_named() {
  timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1 \
    || fail "no window named '$1' appeared"
}
# Waits until no visible window's title matches.
window_closed() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  fail "the window named '$1' stays open"
}
# Keys go to the active window: wait until it is this one.
activate() {
  for _ in $(seq 25); do
    xdotool windowactivate "$1" 2>/dev/null || true
    sleep 0.2
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
  done
  fail "window $1 does not become active"
}
# Starts openbox and waits until it manages the screen: windows mapped before that may
# never be shown. Started again should it end before that; its process id is left in wm.
start_window_manager() {
  local log said
  log=$(mktemp)
  for _ in 1 2 3; do
    openbox >"$log" 2>&1 &
    wm=$!
    for _ in $(seq 50); do
      # grep reads all of xprop's output (see run_installed.sh on pipefail).
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null; then
        rm -f "$log"
        return 0
      fi
      kill -0 "$wm" 2>/dev/null || continue 2
      sleep 0.2
    done
    break
  done
  said=$(cat "$log")
  rm -f "$log"
  fail "the window manager did not start: $said"
}
# Starts the window manager, then the program of the folder PROGRAM (process ids in wm and
# pid, both ended with the script), and leaves its main window, active, in main.
#   start_program PROGRAM
start_program() {
  start_window_manager
  "$1/brantel" &
  pid=$!
  trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT
  main=$(window_named '^Brantel$')
  activate "$main"
}
# The id of the message box the program shows (its title is the main window's), once it is
# there; empty when none comes.
program_message() {
  local box
  for _ in $(seq 50); do
    box=$(xdotool search --onlyvisible --name '^Brantel$' 2>/dev/null | grep -vx "$main" | head -n 1) \
      && { echo "$box"; return 0; }
    sleep 0.2
  done
}
# Closes the main window by its close box, as a user would, and waits for the program
# (process id in pid) to end.
close_program() {
  wmctrl -F -c Brantel
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  ! kill -0 "$pid" 2>/dev/null || fail "still running after its window was closed"
}
