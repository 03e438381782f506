#!/usr/bin/env bash
# The showcase in a real window: starts a virtual X display and the program on it, at a
# folder of test pictures (its home folder is one of the run's, never the user's),
# finds its window by its title and drives it as a user would: every toolbar button,
# each page compared with the program's own rendering of it (tolvex --screenshots), and
# on each interactive page one interaction whose effect shows in the window's pixels.
# Finally it closes the window as a window manager would and expects the program to
# end cleanly.
#
# usage: showcase_e2e.sh TOLVEX_PROGRAM WORK_DIR [SERVER_CURSOR_TOOL]
# The cursor page's step needs the tool that reads the server's cursor (e2e_server_cursor,
# built from server_cursor.cpp where the X libraries have XFixes).
# Exit code 77 (skipped) when the X tools are not installed.
set -euo pipefail

program=$1
work=$2
cursor_tool=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"

require_tools Xvfb xdotool import convert compare python3
rm -rf "$work"
mkdir -p "$work"

# --- the pictures of the image browser page ---

# A home folder of the run's own: the folder tree's roots and Qt's settings stay there.
export HOME="$work/home"
pictures="$HOME/Bilder"
# The files in the order the list shows them, with the colour each picture mostly
# shows and how many of its pixels have it (none for the files that show nothing).
picture_files=(gelb.gif gruen.bmp kaputt.png liesmich.txt lila.tga)
picture_colours=("240,200,0" "0,160,80" "" "" "160,0,160")
picture_pixels=(1200 2560 0 0 1500)
make_pictures() {
  mkdir -p "$pictures"
  convert -size 40x40 xc:'rgb(240,200,0)' -fill 'rgb(40,40,200)' -draw 'rectangle 0,0 39,9' "$pictures/gelb.gif"
  convert -size 64x48 xc:'rgb(0,160,80)' -fill 'rgb(200,40,40)' -draw 'rectangle 0,0 63,7' -type Palette \
    "BMP3:$pictures/gruen.bmp"
  convert -size 50x30 xc:'rgb(160,0,160)' "$pictures/lila.tga"
  # A PNG cut off after its header: the readers refuse it, and the program lives on.
  convert -size 300x200 xc:'rgb(0,0,255)' "$work/whole.png"
  head -c 60 "$work/whole.png" >"$pictures/kaputt.png"
  echo "Kein Bild." >"$pictures/liesmich.txt"
}

# --- the program's own rendering, as reference ---

# reference/NN-PAGE.png: the start at the picture folder and every page; plain/: the
# start without a folder (no page, every toolbar button up); selected-FILE/00-start.png:
# the image browser page with FILE selected.
render() {  # output folder, arguments
  local out=$1
  shift
  QT_QPA_PLATFORM=offscreen "$program" --screenshots "$out" "$@" >"$work/reference.log" 2>&1 ||
    fail "tolvex --screenshots $* failed: $(cat "$work/reference.log")"
}
render_references() {
  render "$work/reference" "$pictures"
  render "$work/plain"
  local file
  for file in "${picture_files[@]}"; do render "$work/selected-$file" "$pictures/$file"; done
}
# The reference picture of page NN (01 .. 14).
reference_of() { echo "$work"/reference/"$1"-*.png; }

# --- the steps, one per page or theme ---

step_start() {
  start_program "$pictures"
  expect_window_like "$work/reference/00-start.png" start "the window does not start on the picture folder"
}

# The window's title panel and the page area below it.
title_area=432x60+0+72
page_area=432x350+0+132

# The page each toolbar button shows (the number of its reference picture), 1 .. 20.
button_pages=(- 01 02 02 03 03 04 04 04 05 06 07 08 09 10 11 12 12 12 13 14)
# The title panel's inside (within its bevels) and the page area hold one colour each.
window_blank() {
  shoot blank
  [ "$(colours_in "$shot" 420x48+6+78)" = 1 ] && [ "$(colours_in "$shot" "$page_area")" = 1 ]
}
# Whether toolbar button n is down, the one down before it up, and its page shows with
# its title as in the reference; `button_fault` says what is missing.
button_fault=""
button_shows() {  # n, the button down before, reference
  shoot "button-$1"
  button_fault="did not go down"
  shown_changed "$work/plain/00-start.png" "$(button_area "$1")" 100 || return 1
  button_fault="left ToolButton$2 down"
  shown_like "$work/plain/00-start.png" "$(button_area "$2")" 10 || return 1
  button_fault="did not show the title of $(basename "$3")"
  shown_like "$3" "$title_area" 10 || return 1
  button_fault="did not show the page of $(basename "$3")"
  shown_like "$3" "$page_area"
}

# Every toolbar button in turn: it goes down (the one before it up again) and its
# page shows under its title. The titles of the pages all differ, so a title like the
# reference's is that page's title. Pressing the down button again leaves no page.
step_toolbar() {
  local n m reference previous=16
  for n in $(seq 1 14); do
    reference=$(reference_of "$(printf %02d "$n")")
    [ "$(colours_in "$reference" 420x48+6+78)" -gt 2 ] || fail "page $n has a blank title"
    for m in $(seq 1 $((n - 1))); do
      [ "$(differing "$(reference_of "$(printf %02d "$m")")" "$reference" "$title_area")" -gt 100 ] ||
        fail "pages $m and $n have the same title"
    done
  done
  for n in $(seq 1 20); do
    reference=$(reference_of "${button_pages[n]}")
    click_button "$n"
    wait_for "$patience" button_shows "$n" "$previous" "$reference" ||
      fail "ToolButton$n $button_fault ($last_difference pixels differ)"
    echo "ToolButton$n: $(basename "$reference")"
    previous=$n
  done
  # The textured page differs from the plain one in most of its area (the paper
  # texture is light, close to the window colour: a finer fuzz).
  [ "$(FUZZ=2 differing "$work/button-1.png" "$work/button-10.png" "$page_area")" -gt $((432 * 350 / 2)) ] ||
    fail "the textured page P_KVButton does not show its texture"
  click_button 20
  wait_for "$patience" window_blank || fail "releasing ToolButton20 did not leave the title blank and no page"
  expect_region_like "$work/plain/00-start.png" "$(button_area 20)" button-20-up "ToolButton20 did not come up" 10
}

# The image browser page at the picture folder: a click on the first file and Down for
# each next one show each picture in both picture panels (the palette panel, the
# page's status bar and the window's status line as the program renders that
# selection), a refused file and a file of another kind leave both panels empty.
panels_hold() {  # colour, pixels at least (in each panel)
  shoot panels
  [ "$(colour_count "$shot" 196x90+234+150 "$1")" -ge "$2" ] && [ "$(colour_count "$shot" 196x112+234+264 "$1")" -ge "$2" ]
}
panels_free_of_pictures() {
  local colour
  shoot panels
  for colour in "${picture_colours[@]}" "0,0,255"; do
    [ -z "$colour" ] && continue
    [ "$(colour_count "$shot" 196x90+234+150 "$colour")" = 0 ] && [ "$(colour_count "$shot" 196x112+234+264 "$colour")" = 0 ] ||
      return 1
  done
}
step_image_page() {
  local i file
  click_button 16
  expect_window_like "$(reference_of 12)" p12 "ToolButton16 did not show the picture folder"
  for i in "${!picture_files[@]}"; do
    file=${picture_files[i]}
    if [ "$i" = 0 ]; then
      click_at 60 272  # the list's first row
    else
      xdotool key Down
    fi
    expect_region_like "$work/selected-$file/00-start.png" 432x375+0+132 "image-$file" \
      "selecting $file does not show what the program renders for it" 1600
    if [ "${picture_pixels[i]}" -gt 0 ]; then
      wait_for "$patience" panels_hold "${picture_colours[i]}" "${picture_pixels[i]}" ||
        fail "selecting $file did not show it in both picture panels"
    else
      panels_free_of_pictures || fail "selecting $file left a picture in the panels"
    fi
    expect_running
    echo "selected $file"
  done
}

# Whether the buttons in the given places look up (as in the reference) or down (not
# as in it): "up GEOMETRY" or "down GEOMETRY" for each button.
buttons_are() {  # reference, name, state geometry ...
  local reference=$1 state
  shoot "$2"
  shift 2
  while [ "$#" -gt 0 ]; do
    state=$1
    case $state in
      up) shown_like "$reference" "$2" 10 || return 1 ;;
      down) shown_changed "$reference" "$2" 100 || return 1 ;;
    esac
    shift 2
  done
}
expect_buttons() {  # reference, name, message, state geometry ...
  local reference=$1 name=$2 message=$3
  shift 3
  wait_for "$patience" buttons_are "$reference" "$name" "$@" || fail "$message"
}

# The button group page: ButtonGroup1's buttons are switches of one group, so a click
# puts one down and releases the other.
step_button_group_page() {
  local reference first=95x19+93+148 second=95x19+224+148
  reference=$(reference_of 01)
  click_button 1
  expect_window_like "$reference" p01 "the button group page does not show"
  click_at 270 157
  expect_buttons "$reference" p01-second "a click on 'Buttongroup 2' did not put it down" up "$first" down "$second"
  click_at 140 157
  expect_buttons "$reference" p01-first "a click on 'Buttongroup 1' did not release 'Buttongroup 2'" down "$first" up "$second"
}

# The skinned button page: a click puts the switch KVButton4 ("But &4") down, and its
# accelerator Alt+5 works KVButton5 ("But &5") from the keyboard. The buttons lie at
# (73, 320) and (73, 360) of the window.
step_kvbutton_page() {
  local reference four=112x27+77+324 five=112x27+77+364
  reference=$(reference_of 06)
  click_button 10
  expect_window_like "$reference" p06 "the skinned button page does not show"
  click_at 133 337
  expect_buttons "$reference" p06-four "a click did not put the switch KVButton4 down" down "$four" up "$five"
  xdotool key --window "$window" alt+5
  expect_buttons "$reference" p06-five "Alt+5 did not put the switch KVButton5 down" down "$four" down "$five"
}

# The see-through button page: in group 1 (AllowAllUp on) a switch put down releases
# the other, and a click on the down one releases it; in group 2 (AllowAllUp off) the
# down switch stays down when it is clicked again. Buttons 3, 4 and 5 lie 29 pixels
# apart from (40, 302) of the window.
step_tran_button_page() {
  local reference three=196x25+42+305 four=196x25+42+334 five=196x25+42+363
  reference=$(reference_of 07)
  click_button 11
  expect_window_like "$reference" p07 "the see-through button page does not show"
  click_at 140 317
  expect_buttons "$reference" p07-three "a click did not put KVTranButton3 down" down "$three" up "$four"
  click_at 140 346
  expect_buttons "$reference" p07-four "KVTranButton4 going down did not release KVTranButton3" up "$three" down "$four"
  click_at 140 346
  expect_buttons "$reference" p07-four-up "a click on the down KVTranButton4 did not release it" up "$four"
  click_at 140 375
  expect_buttons "$reference" p07-five "a click did not put KVTranButton5 down" down "$five"
  click_at 140 375
  # KVTranButton3 going down shows that the window has handled the click before it.
  click_at 140 317
  expect_buttons "$reference" p07-five-again "KVTranButton5 came up although its group does not allow it" \
    down "$three" down "$five"
}

# The label page comes up with its tab "mit Text" in front; a click on "mit Caption"
# shows the other sheet, Ctrl+Tab turns back.
step_label_page() {
  click_button 9
  expect_window_like "$(reference_of 05)" p05 "the label page does not show"
  click_at 35 144
  expect_region_changed "$(reference_of 05)" 422x315+5+161 p05-caption "clicking the tab 'mit Caption' did not show its sheet" 5000
  xdotool key --window "$window" ctrl+Tab
  expect_window_like "$(reference_of 05)" p05-back "Ctrl+Tab did not turn back to the tab 'mit Text'"
}

# The 3D panel page comes up with "Beispiele 1" in front; a click on "Beispiele 2" shows
# the stretched, tiled and outlined panels.
step_panel3d_page() {
  local reference
  reference=$(reference_of 11)
  click_button 15
  expect_window_like "$reference" p11 "the 3D panel page does not show"
  click_at 100 143
  expect_region_changed "$reference" 420x315+6+155 p11-second "clicking the tab 'Beispiele 2' did not show its sheet" 5000
}

# The track bar page: "Horizontal" in front. Dragging KVTrackBar6's thumb to the end
# writes "10" into its label L6, Home brings both back; holding the button on the
# right of KVTrackBar7 steps it with the repeat timer; the tab "Vertikal" shows the
# upright bars. The page lies at (4, 155) of the window.
step_trackbar_page() {
  local reference
  reference=$(reference_of 10)
  click_button 14
  expect_window_like "$reference" p10 "the track bar page does not show"
  xdotool mousemove --window "$window" 72 204 mousedown 1
  xdotool mousemove --window "$window" 200 204
  xdotool mousemove --window "$window" 352 204 mouseup 1
  expect_region_changed "$reference" 30x22+27+190 p10-l6 "dragging KVTrackBar6 did not change L6" 20
  xdotool key --window "$window" Home
  expect_window_like "$reference" p10-home "Home did not bring KVTrackBar6 back"
  xdotool mousemove --window "$window" 312 258 mousedown 1
  # The repeat timer steps the bar while the button is held: wait for the first step.
  wait_for "$patience" region_changed "$reference" 30x22+27+243 p10-l7 20 ||
    fail "holding the button on KVTrackBar7 did not step it"
  xdotool mouseup 1
  click_at 26 143
  expect_region_changed "$work/p10-home.png" 420x300+6+160 p10-vertical "clicking the tab 'Vertikal' did not show its sheet" 5000
}

# A drop-down list is open when its place below the box shows something new.
open_list() {  # x, y of the box, geometry below it that the list covers
  shoot list-before
  xdotool mousemove --window "$window" "$1" "$2" click 1
  expect_region_changed "$work/list-before.png" "$3" list-open "the drop-down list at $1,$2 did not open" 200
}

# The colour page: choosing "Gelb" in the list colours the sample panel; the font
# page: the keys in CFB2's open list choose the next family, which the sample text
# takes; the edit page: typing into FloatEdit1 (each key through the toolkit's rules)
# changes its text, the focus there checks the radio button R, and Tab onto CheckBox1
# shows its focus frame and disables the radio buttons. Pages lie at (0, 132) of the
# window. On the colour page, Alt+C ("&Color") then opens the colour dialog; a colour
# outside the sixteen typed into its "HTML:" field (Alt+H) and confirmed with Return
# colours the sample panel. Letters typed into the dialog are the dialog's, so Return
# closes the only dialog.
dialog_windows() { xdotool search --onlyvisible --name '.' | grep -vx "$window" || true; }
one_dialog_open() { [ "$(dialog_windows | wc -l)" = 1 ]; }
no_dialog_open() { [ -z "$(dialog_windows)" ]; }
sample_is() {  # colour
  shoot p02-sample
  pixel_is "$shot" 216 430 "$1"
}
step_colour_page() {
  click_button 2
  expect_window_like "$(reference_of 02)" p02 "the colour page does not show"
  click_at 76 $((132 + 20 + 12 * 16 + 8))
  wait_for "$patience" sample_is 255,255,0 || fail "choosing Gelb in the colour list did not colour the sample panel"
  xdotool key alt+c
  wait_for "$patience" one_dialog_open || fail "Alt+C did not open one colour dialog"
  xdotool key alt+h ctrl+a
  xdotool type "#c0ffee"
  xdotool key Return
  wait_for "$patience" no_dialog_open ||
    fail "after Return, colour dialogs are still open: $(dialog_windows | wc -l) (a letter typed into one opened another?)"
  wait_for "$patience" sample_is 192,255,238 || fail "the colour typed into the colour dialog did not colour the sample panel"
}
step_font_page() {
  local reference
  reference=$(reference_of 03)
  click_button 4
  expect_window_like "$reference" p03 "the font page does not show"
  open_list 330 $((132 + 40 + 14)) 150x60+260+$((132 + 70))
  xdotool key Down Return
  park_pointer
  expect_region_changed "$reference" 400x60+16+$((132 + 278)) p03-sample "choosing a font in CFB2 did not change the sample text"
}
step_edit_page() {
  local reference
  reference=$(reference_of 04)
  click_button 6
  expect_window_like "$reference" p04 "the edit page does not show"
  xdotool mousemove --window "$window" 318 $((132 + 79 + 10)) click 1
  xdotool key --window "$window" BackSpace BackSpace BackSpace BackSpace
  xdotool type --window "$window" "x12.5"
  expect_region_changed "$reference" 240x17+77+$((132 + 81)) p04-float "typing into FloatEdit1 did not change its text"
  expect_region_changed "$reference" 16x16+336+$((132 + 220)) p04-radio "the focus in FloatEdit1 did not check the radio button R"
  # Tab goes on to CheckBox1, which shows its focus frame, and disables L, C and R.
  xdotool key --window "$window" Tab
  expect_region_changed "$reference" 200x17+8+$((132 + 143)) p04-checkbox "Tab onto CheckBox1 did not show its focus frame"
  expect_region_changed "$work/p04-radio.png" 110x17+256+$((132 + 220)) p04-disabled \
    "the focus on CheckBox1 did not disable the radio buttons"
}

# The progress bar pages (bars at (0, 132) of the window). On P_ProgBar the track bar
# under the page moves all eight bars (End fills them, Home empties them) and the
# "  BarStyle  " group restyles them; on P_ProgBarTrans the "Bar Color:" box colours
# them and its own track bar moves them. The points lie on the bars at 50 % and near
# their ends: on bar 3 (smooth, across) and bar 7 (smooth, upright).
bar_colour=0,120,215
bar_background=240,240,240
# A colour, or "!" and a colour for any other.
pixel_shows() {  # picture, x, y, colour or !colour
  case $4 in
    !*) ! pixel_is "$1" "$2" "$3" "${4#!}" ;;
    *) pixel_is "$1" "$2" "$3" "$4" ;;
  esac
}
bars_show() {  # colour at the middle, colour near the ends
  shoot bars
  pixel_shows "$shot" 100 213 "$1" && pixel_shows "$shot" 195 213 "$2" && pixel_shows "$shot" 368 150 "$2" &&
    pixel_shows "$shot" 368 300 "$1"
}
move_track_bar() {  # key
  click_at 216 460  # on the thumb: the focus, no step
  xdotool key "$1"
}
step_progress_page() {
  local reference
  reference=$(reference_of 13)
  click_button 19
  expect_window_like "$reference" p13 "the progress bar page does not show"
  bars_show "$bar_colour" "$bar_background" || fail "the progress bars do not start at 50 %"
  move_track_bar End
  wait_for "$patience" bars_show "$bar_colour" "$bar_colour" || fail "End on TrackBar1 did not fill the progress bars"
  cp "$work/bars.png" "$work/p13-full.png"
  click_at 141 422  # "sbsSingle" in "  BarStyle  "
  expect_region_changed "$work/p13-full.png" 420x200+5+136 p13-single "choosing sbsSingle as BarStyle did not restyle the bars" 200
  move_track_bar Home
  wait_for "$patience" bars_show "$bar_background" "$bar_background" || fail "Home on TrackBar1 did not empty the progress bars"
}
step_progress_trans_page() {
  click_button 20
  expect_window_like "$(reference_of 14)" p14 "the see-through progress bar page does not show"
  open_list 300 418 120x60+245+432  # "Bar Color:"
  xdotool key Down Return  # the entry after "Andere": "Schwarz"
  park_pointer
  # The see-through bars show the page's texture where they are empty.
  wait_for "$patience" bars_show 0,0,0 '!0,0,0' || fail "choosing Schwarz as Bar Color did not colour the bars"
  move_track_bar End
  wait_for "$patience" bars_show 0,0,0 0,0,0 || fail "End on TrackBar2 did not fill the see-through bars"
}

# The cursor page: the server shows Panel2's stored cursor 5 over it, and each click
# shows the next custom cursor: five different cursors, the fifth click cursor 5 again.
# Each click lies 20 pixels beside the one before, so that no two make a double click.
cursor_now() { "$cursor_tool"; }
cursor_is_not() {  # cursor line
  shown_cursor=$(cursor_now) && [ "$shown_cursor" != "$1" ]
}
step_cursor_page() {
  if [ -z "$cursor_tool" ]; then
    echo "cursor page: no tool to read the server's cursor, left out"
    return 0
  fi
  local standard first previous seen="" i
  click_button 12
  expect_window_like "$(reference_of 08)" p08 "the cursor page does not show"
  xdotool mousemove --window "$window" 216 100  # over the title: the standard cursor
  wait_for "$patience" cursor_now || fail "the server shows no cursor"
  standard=$(cursor_now)
  xdotool mousemove --window "$window" 216 410
  wait_for "$patience" cursor_is_not "$standard" || fail "Panel2 does not show its own cursor"
  first=$shown_cursor
  previous=$first
  seen="$first"
  for i in 1 2 3 4 5; do
    xdotool mousemove --window "$window" $((116 + 20 * i)) 410 click 1
    wait_for "$patience" cursor_is_not "$previous" || fail "click $i on Panel2 did not change the cursor"
    previous=$shown_cursor
    [ "$i" = 5 ] && break
    case " $seen " in *" $previous "*) fail "click $i on Panel2 showed a cursor seen before: $previous" ;; esac
    seen="$seen $previous"
  done
  [ "$previous" = "$first" ] || fail "five clicks on Panel2 did not bring cursor 5 back ($previous, not $first)"
  echo "cursor page: cursors $seen"
  park_pointer
}

# Runs each step and says how long it took.
run_steps() {
  local step started
  for step in "$@"; do
    started=$SECONDS
    "step_$step"
    echo "-- $step: $((SECONDS - started)) s"
  done
}

start_display
make_pictures
render_references
run_steps start toolbar image_page button_group_page kvbutton_page tran_button_page label_page panel3d_page \
  trackbar_page colour_page font_page edit_page \
  progress_page progress_trans_page cursor_page
expect_running
close_program
echo "PASS"
