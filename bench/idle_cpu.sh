#!/usr/bin/env bash
# The showcase's idle cost: starts the real program in a window on a virtual X display
# (all pages are built at start), rests the pointer for 10 s on places of interest and
# prints the CPU time the program used meanwhile, as percent of one core. The places:
# away from every control on the start page, on a skinned button (KVButton1), on a
# button of a button group, on a see-through button (KVTranButton1), and away again on
# the last page. A hovered button polls the pointer; the target for 10 s of that is at
# most 0.5 % of one core.
#
# The CPU time is the sum of the run times of all the program's threads
# (/proc/PID/task/*/schedstat, nanoseconds), so the X connection's reader thread counts.
#
# usage: bench/idle_cpu.sh [TOLVEX_PROGRAM]   (default: build/app/tolvex)
# Needs Xvfb and xdotool (scripts/setup.sh installs them). IDLE_SECONDS sets the
# length of each rest (default 10).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/app/tolvex}
seconds=${IDLE_SECONDS:-10}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is not installed" >&2; exit 2; }
done
[ -x "$program" ] || { echo "idle_cpu: no program at $program" >&2; exit 2; }

display=""
for n in $(seq 231 290); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=":$n"
    break
  fi
done
[ -n "$display" ] || { echo "idle_cpu: no free X display number" >&2; exit 1; }

xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -ac >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -S "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
export DISPLAY=$display DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb

"$program" >/dev/null 2>&1 &
app_pid=$!
window=""
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --name '^Tolvex \(Komponenten\)$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "idle_cpu: the showcase window did not appear" >&2; exit 1; }
sleep 1

# Nanoseconds that all threads of the program have run so far.
cpu_ns() {
  local total=0 ns _
  for f in /proc/"$app_pid"/task/*/schedstat; do
    read -r ns _ <"$f" || continue
    total=$((total + ns))
  done
  echo "$total"
}

# Measures the program's cost while the pointer stays where it is (also outside the
# window) and prints it.
measure_rest() {
  local what=$1 c0 c1 t0 t1
  sleep 1  # the move's own work (hover faces, repaints) is not idle
  c0=$(cpu_ns)
  t0=$(date +%s%N)
  sleep "$seconds"
  c1=$(cpu_ns)
  t1=$(date +%s%N)
  awk -v w="$what" -v c=$((c1 - c0)) -v t=$((t1 - t0)) \
    'BEGIN { printf "%-40s %7.3f %% of one core (%.1f ms CPU in %.1f s)\n", w, 100 * c / t, c / 1e6, t / 1e9 }'
}

# Rests the pointer at (x, y) of the window for the rest's length and prints the cost.
rest() {
  xdotool mousemove --window "$window" "$2" "$3"
  measure_rest "$1"
}

# Clicks toolbar button n (1..20): 36 x 35 pixel buttons from (9, 0), ten per row.
show_page() {
  local n=$1
  xdotool mousemove --window "$window" $((9 + (n - 1) % 10 * 36 + 18)) $(((n - 1) / 10 * 35 + 17)) click 1
  sleep 0.5
}

echo "Idle cost of the showcase, $seconds s per rest ($(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
rest "start page, pointer away" 216 300
show_page 10 # the skinned buttons: KVButton1 at (73, 68) of the page at (0, 132)
rest "pointer on a skinned button" $((73 + 60)) $((132 + 68 + 17))
show_page 1 # the button groups: ButtonGroup1 at (90, 13), its first button
rest "pointer on a button of a group" $((90 + 20)) $((132 + 13 + 12))
show_page 11 # the see-through buttons: KVTranButton1 at (40, 112)
rest "pointer on a see-through button" $((40 + 16)) $((132 + 112 + 15))
rest "see-through page, pointer away" 216 470
rest "pointer on a see-through button again" $((40 + 16)) $((132 + 112 + 15))
xdotool mousemove 1200 1000 # straight out of the window
measure_rest "see-through page, pointer outside"
