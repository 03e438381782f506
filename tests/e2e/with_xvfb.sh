#!/usr/bin/env bash
# Runs a command on a virtual X display of its own: finds a free display number, starts
# Xvfb on it, runs the command with DISPLAY set and QT_QPA_PLATFORM=xcb, and stops the
# server again. The command's exit status is the script's; 77 (skipped) when Xvfb is
# not installed.
#
# usage: with_xvfb.sh COMMAND [ARGUMENT ...]
set -uo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "skipped: Xvfb is not installed"
  exit 77
fi

display=""
for n in $(seq 161 230); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=":$n"
    break
  fi
done
if [ -z "$display" ]; then
  echo "FAIL: no free X display number" >&2
  exit 1
fi

log=$(mktemp)
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -ac >"$log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -f "$log"' EXIT
for _ in $(seq 100); do
  [ -S "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
if [ ! -S "/tmp/.X11-unix/X${display#:}" ]; then
  echo "FAIL: Xvfb did not start on $display: $(cat "$log")" >&2
  exit 1
fi

# The display has no session bus beside it: without this, Qt's connection to the bus
# would have libdbus try to start one through dbus-launch for every test.
DISPLAY=$display QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: "$@"
