#!/usr/bin/env bash
# The viewer as a person first meets it on a desktop: started under a window
# manager that places and activates windows, and never moved or activated by
# this session itself. The picture must not be covered by the tile selector,
# the selector must sit 300 x 0 dialog units from the main window's client
# area, the main window must be the active one and take keys at once, a
# click on a title bar must send the keys to that window, and the main window
# must be active again when the About box closes.
#
# Usage: desktop_session.sh <path to morvat>
set -euo pipefail

viewer=$(readlink -f "$1")
script=$(readlink -f "$0")
# Wide enough that the window manager need not push the selector back onto
# the screen, which would move it off its place beside the main window.
screen_size=1600x1024
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/session_lib.sh"

launch_viewer

# Where the window manager put the two client areas, once it has framed both
# (a framed window's parent is the frame, not the root), and the places that
# follow from them. They are read again until the start picture shows where
# they say: the main window takes its final size from its menu bar, which on
# a loaded machine can come after the screen has stood still for a while.
wait_for 20 framed "$main" || fail "the window manager did not frame the main window"
wait_for 20 framed "$selector" || fail "the window manager did not frame the tile selector"
read_places() {
  read -r mx my mw mh <<<"$(screen_geometry "$main")"
  read -r sx sy sw sh <<<"$(screen_geometry "$selector")"
  px=$((mx + (mw - 512) / 2))
  py=$((my + mh - 512))  # the picture: the bottom 512 x 512 under the menu bar
  picture_area="512x512+$px+$py"
  selector_area="${sw}x${sh}+$sx+$sy"
  cx=$((px + 256))
  cy=$((py + 256))
  probes=("$((px + 4)) $((py + 4)) 64,64,64 corner" "$((px + 4)) $((py + 507)) 64,64,64 corner"
          "$((px + 440)) $((py + 256)) 64,64,64 background"
          "$cx $((cy - 20)) 255,255,255 white" "$cx $((cy + 20)) 255,255,0 yellow")
}

root_pixel() { pixel "$1" "$2" "$3"; }
# Presses a key with pictures of the screen before and after it; key_changed
# then tells how many pixels of an area the key changed (by more than a
# trace). The picture after is taken once the area the key should change has
# changed (or 20 s went by) and the screen stands still.
press_key() {  # key area-it-should-change
  input_shown key "$2" key "$1" || true
}
key_changed() { area_difference before-key key "$1" 2%; }

# (a) The start picture is what the screen shows: white above the centre,
# yellow below it, grey around the solid. (The selector's frame may overlap
# the picture's right edge: 300 units can be a little less than 512 pixels.)
# The places are those read once the screen stands still.
start_picture_shown() {
  local probe at_x at_y want what
  read_places
  root_shot start
  for probe in "${probes[@]}"; do
    read -r at_x at_y want what <<<"$probe"
    near "$(root_pixel start "$at_x" "$at_y")" "$want" || return 1
  done
}
wait_for 30 start_picture_shown || true
wait_until_still
if ! start_picture_shown; then
  for probe in "${probes[@]}"; do
    read -r at_x at_y want what <<<"$probe"
    got=$(root_pixel start "$at_x" "$at_y")
    near "$got" "$want" || fail "the screen shows $got at $at_x,$at_y, not the start picture's $what ($want)"
  done
fi

# (b) The selector's client area starts 300 x 0 dialog units from the main
# window's client area (the picture, below the menu bar), give or take
# rounding.
dialog_units 300 0
want_x=$((px + unit_x))
dx=$((sx - want_x))
dy=$((sy - py))
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
  fail "the selector's client area is at $sx,$sy; 300, 0 dialog units from the main window's is $want_x,$py"

# (c) The main window is the active one, and a key moves the eye at once.
wait_for 10 is_active "$main" ||
  fail "right after start the active window is $(active_window), not the main window $main"
press_key Left "$picture_area"
[ "$(key_changed "$picture_area")" -gt 500 ] || fail "Left right after start did not move the picture"
[ "$(key_changed "$selector_area")" -gt 0 ] || fail "the selector's view fields did not follow the Left key"

# (d) A preset click, then the main window's title bar and Left: the eye
# moves, the selector stays as it is.
dialog_units 102 22  # "1: A"
input_shown preset "$selector_area" mousemove $((sx + unit_x)) $((sy + unit_y)) click 1 ||
  fail "a click on \"1: A\" did not change the selector"
click_title_bar "$main"
wait_for 10 is_active "$main" || fail "a click on the main window's title bar left $(active_window) active"
press_key Left "$picture_area"
[ "$(key_changed "$picture_area")" -gt 500 ] ||
  fail "after a click on the main window's title bar, Left did not move the picture"

# The selector's title bar, then Tab: the selector's focus moves, the
# picture stays.
click_title_bar "$selector"
wait_for 10 is_active "$selector" || fail "a click on the selector's title bar left $(active_window) active"
press_key Tab "$selector_area"
[ "$(key_changed "$selector_area")" -gt 0 ] ||
  fail "after a click on the selector's title bar, Tab did not move the selector's focus"
[ "$(key_changed "$picture_area")" -eq 0 ] ||
  fail "Tab in the selector changed the picture"

# (e) The About box from the main window, closed by its close box: the main
# window is active again and takes keys. While the box is open, it is the
# active window.
click_title_bar "$main"
wait_for 10 is_active "$main" || fail "a click on the main window's title bar left $(active_window) active"
xdotool key alt+question
about=$(timeout 20 xdotool search --sync --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' | head -n 1) ||
  fail "Alt+? did not open the About box"
wait_for 10 is_active "$about" || fail "the About box is open but $(active_window) is active"
# The main window's title bar while the box is open: the box stays (or at
# once becomes again) the active window, since the keys go to it. The box
# is active before the click too, so the check waits for the click to have
# been handled: the window manager answers its requests in order, so once
# the number of desktops asked for after the click shows, it has handled
# the click; the still screen then tells that the viewer has answered it.
desktops=$(xdotool get_num_desktops)
desktops_are() { [ "$(xdotool get_num_desktops)" = "$1" ]; }
click_title_bar "$main"
xdotool set_num_desktops $((desktops + 1))
wait_for 20 desktops_are $((desktops + 1)) || fail "the window manager did not answer after the click on the main window's title bar"
wait_until_still
wait_for 10 is_active "$about" ||
  fail "after a click on the main window's title bar under the About box, $(active_window) is active"
xdotool set_num_desktops "$desktops"
wait_for 20 desktops_are "$desktops" || fail "the window manager did not go back to $desktops desktops"
wmctrl -i -c "$about"
about_gone() { ! xdotool search --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' >/dev/null 2>&1; }
wait_for 20 about_gone || fail "the About box did not close on the window manager's request"
wait_for 10 is_active "$main" || fail "after the About box closed $(active_window) is active, not the main window"
press_key Up "$picture_area"
[ "$(key_changed "$picture_area")" -gt 500 ] ||
  fail "after the About box closed, Up did not move the picture"

close_and_expect_exit_zero
echo "desktop session: start picture uncovered, selector at 300, 0 units, main window active and taking keys, title-bar activation and the About box hand the keys over as shown"
