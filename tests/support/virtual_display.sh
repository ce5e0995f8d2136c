#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and ends the display after it.
# The server picks a free display number itself (-displayfd), so tests started at the same
# moment never share one; xvfb-run -a can hand two of them the same number.
#   virtual_display.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
set -euo pipefail
screen=$1
shift
scratch=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT

# -noreset: when its last client goes (the program ended between two starts) the server would
# reset, and refuse the next client that connects during the reset.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$scratch/display" \
  >"$scratch/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if ! [ -s "$scratch/display" ]; then
  echo "virtual display: the X server did not start" >&2
  cat "$scratch/server.log" >&2
  exit 1
fi
status=0
DISPLAY=:$(tr -d '\n' <"$scratch/display") "$@" || status=$?
exit "$status"
