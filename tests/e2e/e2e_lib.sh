# shellcheck shell=bash
# Helpers of the real-window test (sourced by showcase_e2e.sh): the virtual display,
# the program in its window, screenshots, picture comparisons and waiting for what the
# window shows. Every wait polls a condition (pixels, a window title, the server's
# cursor) instead of sleeping for a fixed time, so that a loaded machine only makes the
# test slower.
#
# The caller sets `program` (the showcase), `work` (a fresh folder for every file of
# the run) and `here` (this folder) before it calls them.

xvfb_pid=""
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Skips the test (exit 77) when one of the named tools is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed"
      exit 77
    fi
  done
}

# How long a wait may take, in tenths of a second; a loaded machine may take its time.
patience=150

# Waits until the command succeeds, for at most $1 tenths of a second (plus the time
# the command itself takes).
wait_for() {
  local tries=$1
  shift
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# Starts Xvfb on a display number that the server itself finds free (-displayfd: it
# writes the number once it listens, so two runs at once never share a display) and
# exports DISPLAY.
display_ready() { grep -qx '[0-9][0-9]*' "$work/display"; }
start_display() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for 100 display_ready || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(cat "$work/display")"
  # No session bus either (see with_xvfb.sh): libdbus would try to start one.
  export DBUS_SESSION_BUS_ADDRESS=disabled:
}

# --- the window ---

window=""
wx=0
wy=0
find_window() {
  window=$(xdotool search --onlyvisible --name '^Tolvex \(Komponenten\)$' | head -n 1)
  [ -n "$window" ]
}
# Starts the program (with the given arguments) in a window on the display and waits
# for its window; the window must have the client size of the description.
start_program() {
  QT_QPA_PLATFORM=xcb "$program" "$@" >"$work/tolvex.log" 2>&1 &
  app_pid=$!
  wait_for 150 find_window || fail "no window titled 'Tolvex (Komponenten)' appeared"
  find_window
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ "$WIDTH" != 432 ] || [ "$HEIGHT" != 507 ]; then fail "window is ${WIDTH}x${HEIGHT}, not 432x507"; fi
  wx=$X
  wy=$Y
}
# Asks the window to close as a window manager would; the program must end with 0.
close_program() {
  python3 "$here/xclose.py" "$DISPLAY" "$window"
  wait_for 100 program_ended || fail "the program still runs after its window was closed"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" = 0 ] || fail "the program ended with exit code $status: $(cat "$work/tolvex.log")"
}
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
# Fails when the program has ended (crashed) behind the test's back.
expect_running() {
  program_ended && fail "the program ended unexpectedly: $(cat "$work/tolvex.log")"
  return 0
}

# --- input, in window coordinates ---

# The pointer goes to a place where it touches nothing that shows a hover face on any
# page: the title panel.
park_pointer() { xdotool mousemove --window "$window" 216 102; }
click_at() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  park_pointer
}
# Toolbar button n (1..20): 36 x 35 pixel buttons from (9, 0), ten per row; its place
# as a geometry and its centre.
button_area() {
  local column=$((($1 - 1) % 10)) row=$((($1 - 1) / 10))
  echo "36x35+$((9 + column * 36))+$((row * 35))"
}
click_button() {
  local area
  area=$(button_area "$1")
  area=${area#36x35+}
  xdotool mousemove --window "$window" $((${area%+*} + 18)) $((${area#*+} + 17)) click 1
  park_pointer
}

# --- pictures ---
# Regions are read straight from the files (FILE[GEOMETRY]), without copies.

# Screenshot of the window's client area (with whatever lies over it, such as an open
# drop-down list) into $work/NAME.png, which `shot` then names.
shot=""
shoot() {
  shot=$work/$1.png
  import -window root -crop "432x507+${wx}+${wy}" +repage "$shot"
}
# Pixels of a region that differ by more than the fuzz (FUZZ, default 12 %) between
# two pictures.
differing() {  # picture, picture, geometry
  compare -metric AE -fuzz "${FUZZ:-12}%" "$1[$3]" "$2[$3]" null: 2>&1 >/dev/null | sed 's/[^0-9].*//' || true
}
# Pixels of exactly the colour "r,g,b" in a region of a picture.
colour_count() {  # picture, geometry, "r,g,b"
  convert "$1[$2]" -fill black +opaque "rgb($3)" -fill white -opaque "rgb($3)" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
pixel_is() {  # picture, x, y, expected "r,g,b"
  [ "$(convert "$1[1x1+$2+$3]" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)" = "$4" ]
}
# The number of different colours in a region.
colours_in() {  # picture, geometry
  convert "$1[$2]" -format '%k' info:
}

# Whether a region of the last shot looks like the same region of a reference picture:
# at most $3 pixels (default 1 % of the region) may differ. Leaves the count in
# `last_difference`.
last_difference=""
shown_like() {  # reference, geometry[, limit]
  local size=${2%%+*}
  last_difference=$(differing "$1" "$shot" "$2")
  [ -n "$last_difference" ] && [ "$last_difference" -le "${3:-$((${size%x*} * ${size#*x} / 100))}" ]
}
# Whether a region of the last shot differs from the same region of a reference
# picture in more than $3 pixels (default 30).
shown_changed() {  # reference, geometry[, limit]
  last_difference=$(differing "$1" "$shot" "$2")
  [ -n "$last_difference" ] && [ "$last_difference" -gt "${3:-30}" ]
}
region_like() {  # reference, geometry, name[, limit]
  shoot "$3"
  shown_like "$1" "$2" "${4:-}"
}
region_changed() {  # reference, geometry, name[, limit]
  shoot "$3"
  shown_changed "$1" "$2" "${4:-}"
}
# Waits until a region of the window looks like the reference; fails with `message`.
expect_region_like() {  # reference, geometry, name, message[, limit]
  wait_for "$patience" region_like "$1" "$2" "$3" "${5:-}" ||
    fail "$4 ($last_difference pixels of $2 differ from $(basename "$1"))"
}
# Waits until a region of the window differs from the reference; fails with `message`.
expect_region_changed() {  # reference, geometry, name, message[, limit]
  wait_for "$patience" region_changed "$1" "$2" "$3" "${5:-}" || fail "$4"
}
# Waits until the whole window looks like the reference (at most 3 % of the pixels
# differ: the toolbar's hover and focus faces, text rendering details).
expect_window_like() {  # reference, name, message
  expect_region_like "$1" 432x507+0+0 "$2" "$3" $((432 * 507 * 3 / 100))
  echo "$(basename "$1"): $last_difference pixels differ"
}
