#!/usr/bin/env bash
# The showcase in a real window: starts a virtual X display, starts the program on it,
# finds its window by its title, clicks toolbar buttons where they lie, takes
# screenshots of the window and compares each with the program's own rendering of the
# same page (tolvex --screenshots), within a tolerance. Finally it closes the window as
# a window manager would and expects the program to end cleanly.
#
# usage: showcase_e2e.sh TOLVEX_PROGRAM WORK_DIR
# Exit code 77 (skipped) when the X tools are not installed.
set -euo pipefail

program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdotool import convert compare python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

rm -rf "$work"
mkdir -p "$work"

xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits until the command succeeds, for at most $1 tenths of a second.
wait_for() {
  local tries=$1
  shift
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# --- a free display ---
display=""
for n in $(seq 91 160); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=":$n"
    break
  fi
done
[ -n "$display" ] || fail "no free X display number"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -ac >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 100 test -S "/tmp/.X11-unix/X${display#:}" || fail "Xvfb did not start on $display"
export DISPLAY=$display
# No session bus either (see with_xvfb.sh): libdbus would try to start one.
export DBUS_SESSION_BUS_ADDRESS=disabled:

# --- the program's own rendering of the pages, as reference ---
QT_QPA_PLATFORM=offscreen "$program" --screenshots "$work/reference" >"$work/reference.log" 2>&1 ||
  fail "tolvex --screenshots failed: $(cat "$work/reference.log")"

# --- the program in a window ---
QT_QPA_PLATFORM=xcb "$program" >"$work/tolvex.log" 2>&1 &
app_pid=$!
window=""
find_window() {
  window=$(xdotool search --onlyvisible --name '^Tolvex \(Komponenten\)$' | head -n 1)
  [ -n "$window" ]
}
wait_for 150 find_window || fail "no window titled 'Tolvex (Komponenten)' appeared"
find_window
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 432 ] && [ "$HEIGHT" = 507 ] || fail "window is ${WIDTH}x${HEIGHT}, not 432x507"
wx=$X
wy=$Y

# Screenshot of the window's client area.
shoot() {
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "432x507+${wx}+${wy}" +repage "$1"
}
# Pixels that differ by more than the fuzz (FUZZ, default 12 %) between two pictures.
differing() {
  compare -metric AE -fuzz "${FUZZ:-12}%" "$@" null: 2>&1 >/dev/null | sed 's/[^0-9].*//' || true
}
region() {  # picture, geometry, output
  convert "$1" -crop "$2" +repage "$3"
}
# Clicks toolbar button n (1..20): 36 x 35 pixel buttons from (9, 0), ten per row.
click_button() {
  local n=$1 col row
  col=$(((n - 1) % 10))
  row=$(((n - 1) / 10))
  xdotool mousemove --window "$window" $((9 + col * 36 + 18)) $((row * 35 + 17)) click 1
  # The pointer leaves the toolbar, so that no button shows its hover face.
  xdotool mousemove --window "$window" 216 300
}
# Waits until the title area differs from the one of the last page shot (at first the
# start picture's), then shoots. A slow program may still show the previous page right
# after the click.
shoot_after_change() {
  local out=$1 tries=100
  while :; do
    shoot "$out"
    region "$out" 432x60+0+72 "$work/title-now.png"
    if [ "$(differing "$work/title-last.png" "$work/title-now.png")" -gt 200 ]; then
      cp "$work/title-now.png" "$work/title-last.png"
      return 0
    fi
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}
# Compares a screenshot with the reference rendering: at most 3 % of the pixels may
# differ (the toolbar's hover and focus faces, text rendering details).
expect_like_reference() {
  local shot=$1 reference=$2 diff
  diff=$(differing "$shot" "$reference")
  echo "$(basename "$reference"): $diff pixels differ"
  [ "$diff" -le $((432 * 507 * 3 / 100)) ] || fail "$(basename "$shot") differs from $(basename "$reference") in $diff pixels"
}

sleep 0.5
shoot "$work/start.png"
region "$work/start.png" 432x60+0+72 "$work/title-last.png"
expect_like_reference "$work/start.png" "$work/reference/00-start.png"

click_button 1
shoot_after_change "$work/p01.png" || fail "the title did not change after clicking ToolButton1"
expect_like_reference "$work/p01.png" "$work/reference/01-P_ButtonGroup.png"

click_button 10
shoot_after_change "$work/p06.png" || fail "the title did not change after clicking ToolButton10"
expect_like_reference "$work/p06.png" "$work/reference/06-P_KVButton.png"
# The textured page differs from the plain one in most of its area (the paper texture
# is light, close to the window colour: a finer fuzz).
region "$work/p01.png" 432x350+0+132 "$work/page-plain.png"
region "$work/p06.png" 432x350+0+132 "$work/page-textured.png"
[ "$(FUZZ=2 differing "$work/page-plain.png" "$work/page-textured.png")" -gt $((432 * 350 / 2)) ] ||
  fail "the textured page P_KVButton does not show its texture"

# Shoots until the window looks like the reference rendering (the page may still be
# painting), then compares once more for the record.
shoot_until_like() {
  local out=$1 reference=$2 tries=100
  while [ "$(differing "$out" "$reference" 2>/dev/null || echo 999999)" -gt $((432 * 507 * 3 / 100)) ]; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || break
    sleep 0.1
    shoot "$out"
  done
  expect_like_reference "$out" "$reference"
}

# The label page comes up with its tab "mit Text" in front; a click on "mit Caption"
# shows the other sheet, Ctrl+Tab turns back.
click_button 9
shoot "$work/p05.png"
shoot_until_like "$work/p05.png" "$work/reference/05-P_Label3D.png"
xdotool mousemove --window "$window" 35 144 click 1
xdotool mousemove --window "$window" 216 300
sheet_changed() {
  shoot "$work/p05-caption.png"
  region "$work/p05.png" 422x315+5+161 "$work/sheet-text.png"
  region "$work/p05-caption.png" 422x315+5+161 "$work/sheet-caption.png"
  [ "$(differing "$work/sheet-text.png" "$work/sheet-caption.png")" -gt 5000 ]
}
wait_for 100 sheet_changed || fail "clicking the tab 'mit Caption' did not show its sheet"
xdotool key --window "$window" ctrl+Tab
shoot "$work/p05-back.png"
shoot_until_like "$work/p05-back.png" "$work/reference/05-P_Label3D.png"

click_button 13
shoot "$work/p09.png"
shoot_until_like "$work/p09.png" "$work/reference/09-P_KVStatusBar.png"
click_button 15
shoot "$work/p11.png"
shoot_until_like "$work/p11.png" "$work/reference/11-P_Panel3D.png"

# The track bar page: "Horizontal" in front. Dragging KVTrackBar6's thumb to the end
# writes "10" into its label L6, Home brings both back; holding the button on the
# right of KVTrackBar7 steps it with the repeat timer; the tab "Vertikal" shows the
# upright bars. The page lies at (4, 155) of the window.
click_button 14
shoot "$work/p10.png"
shoot_until_like "$work/p10.png" "$work/reference/10-P_KVTrackBar.png"
region "$work/reference/10-P_KVTrackBar.png" 30x22+27+190 "$work/l6-start.png"
region "$work/reference/10-P_KVTrackBar.png" 30x22+27+243 "$work/l7-start.png"
label_changed() {  # label picture of the start, geometry
  shoot "$work/p10-now.png"
  region "$work/p10-now.png" "$2" "$work/label-now.png"
  [ "$(differing "$1" "$work/label-now.png")" -gt 20 ]
}
xdotool mousemove --window "$window" 72 204 mousedown 1
xdotool mousemove --window "$window" 200 204
xdotool mousemove --window "$window" 352 204 mouseup 1
wait_for 100 label_changed "$work/l6-start.png" 30x22+27+190 || fail "dragging KVTrackBar6 did not change L6"
xdotool key --window "$window" Home
shoot "$work/p10-home.png"
shoot_until_like "$work/p10-home.png" "$work/reference/10-P_KVTrackBar.png"
xdotool mousemove --window "$window" 312 258 mousedown 1
sleep 1
xdotool mouseup 1
wait_for 100 label_changed "$work/l7-start.png" 30x22+27+243 || fail "holding the button on KVTrackBar7 did not step it"
xdotool mousemove --window "$window" 26 143 click 1
xdotool mousemove --window "$window" 216 300
vertical_shown() {
  shoot "$work/p10-vertical.png"
  region "$work/p10-home.png" 420x300+6+160 "$work/sheet-h.png"
  region "$work/p10-vertical.png" 420x300+6+160 "$work/sheet-v.png"
  [ "$(differing "$work/sheet-h.png" "$work/sheet-v.png")" -gt 5000 ]
}
wait_for 100 vertical_shown || fail "clicking the tab 'Vertikal' did not show its sheet"

# The colour page: choosing "Gelb" in the list colours the sample panel; the font
# page: the keys in CFB2 choose the next family, which the sample text takes; the edit
# page: typing into FloatEdit1 (each key through the toolkit's rules) changes its text,
# and the focus there checks the radio button R. Pages lie at (0, 132) of the window.
pixel_is() {  # picture, x, y, expected "r,g,b"
  [ "$(convert "$1" -crop "1x1+$2+$3" +repage -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)" = "$4" ]
}
click_button 2
shoot "$work/p02.png"
shoot_until_like "$work/p02.png" "$work/reference/02-P_ColorBox.png"
xdotool mousemove --window "$window" 76 $((132 + 20 + 12 * 16 + 8)) click 1
xdotool mousemove --window "$window" 216 300
sample_yellow() {
  shoot "$work/p02-yellow.png"
  pixel_is "$work/p02-yellow.png" 216 430 "255,255,0"
}
wait_for 100 sample_yellow || fail "choosing Gelb in the colour list did not colour the sample panel"

region_changed() {  # reference picture, geometry, name
  shoot "$work/$3.png"
  region "$1" "$2" "$work/$3-before.png"
  region "$work/$3.png" "$2" "$work/$3-after.png"
  [ "$(differing "$work/$3-before.png" "$work/$3-after.png")" -gt 30 ]
}
click_button 4
shoot "$work/p03.png"
shoot_until_like "$work/p03.png" "$work/reference/03-P_FontBox.png"
# The click opens CFB2's list; Down and Return choose the next family in it.
xdotool mousemove --window "$window" 330 $((132 + 40 + 14)) click 1
sleep 0.5
xdotool key Down Return
xdotool mousemove --window "$window" 216 300
wait_for 100 region_changed "$work/reference/03-P_FontBox.png" 400x60+16+$((132 + 278)) p03-sample ||
  fail "choosing a font in CFB2 did not change the sample text"

click_button 6
shoot "$work/p04.png"
shoot_until_like "$work/p04.png" "$work/reference/04-P_Edit.png"
xdotool mousemove --window "$window" 318 $((132 + 79 + 10)) click 1
xdotool key --window "$window" BackSpace BackSpace BackSpace BackSpace
xdotool type --window "$window" "x12.5"
wait_for 100 region_changed "$work/reference/04-P_Edit.png" 240x17+77+$((132 + 81)) p04-float ||
  fail "typing into FloatEdit1 did not change its text"
wait_for 100 region_changed "$work/reference/04-P_Edit.png" 16x16+336+$((132 + 220)) p04-radio ||
  fail "the focus in FloatEdit1 did not check the radio button R"

# Closing the window ends the program with exit code 0.
python3 "$here/xclose.py" "$display" "$window"
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program still runs after its window was closed"; fi
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" = 0 ] || fail "the program ended with exit code $status: $(cat "$work/tolvex.log")"
echo "PASS"
