#!/usr/bin/env bash
# Runs a command on a virtual X display of its own: starts Xvfb on a display number
# that the server itself finds free (-displayfd, so that runs at the same time never
# share a display), runs the command with DISPLAY set and QT_QPA_PLATFORM=xcb, and
# stops the server again. The command's exit status is the script's; 77 (skipped) when
# Xvfb is not installed.
#
# usage: with_xvfb.sh COMMAND [ARGUMENT ...]
set -uo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "skipped: Xvfb is not installed"
  exit 77
fi

log=$(mktemp)
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$number" >"$log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -f "$log" "$number"' EXIT
for _ in $(seq 100); do
  grep -qx '[0-9][0-9]*' "$number" && break
  sleep 0.1
done
if ! grep -qx '[0-9][0-9]*' "$number"; then
  echo "FAIL: Xvfb did not start: $(cat "$log")" >&2
  exit 1
fi

# The display has no session bus beside it: without this, Qt's connection to the bus
# would have libdbus try to start one through dbus-launch for every test.
DISPLAY=":$(cat "$number")" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$@"
