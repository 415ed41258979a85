#!/usr/bin/env bash
# The mouse in the picture on a real X server, driven by real pointer events
# (xdotool): a drag turns the solid exactly as the arrow keys do, Home brings
# back the start picture, a drag that leaves the window and ends outside it
# is over (the pointer coming back moves nothing), and one wheel notch
# changes the distance as Page Up does, by the step of the 加速 menu.
#
# Usage: mouse_session.sh <path to morvat>
# Runs on a private Xvfb display with a window manager of its own.
set -euo pipefail

viewer=$(readlink -f "$1")
script=$(readlink -f "$0")
fail_prefix="FAIL (mouse session)"
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/session_lib.sh"

start_viewer

# The selector may cover the picture's right part: every drag and wheel
# turn happens in its left part. (Coordinates from the main window's
# origin; the pictures are of the screen, where the picture is at
# picture_on_screen.)
left=$((px + 60))
mid=$((py + 256))
read -r mx my _ _ <<<"$(screen_geometry "$main")"
picture_on_screen="512x512+$((mx + px))+$((my + py))"

# Every input below changes the picture, and its picture is taken once the
# change has shown and the screen then stands still (input_shown): the
# change tells that the viewer has read the input, the still screen that it
# has worked through the rest of it, with no fixed pause to outrun.
changes_picture() {  # name xdotool-arguments...
  input_shown "$1" "$picture_on_screen" "${@:2}" || fail "$1: the picture did not change within 20 s"
}
keys() {  # name keys...
  changes_picture "$1" key --delay 15 "${@:2}"
}
# Presses the left button at the first point, moves through the others and
# lets go at the last.
drag() {  # name x y x y...
  local name=$1 moves=(mousemove --window "$main" "$2" "$3" mousedown 1)
  shift 3
  while [ $# -gt 0 ]; do
    moves+=(mousemove --window "$main" "$1" "$2")
    shift 2
  done
  changes_picture "$name" "${moves[@]}" mouseup 1
}
same() {  # same A B WHAT: the pictures A and B are alike
  local d
  d=$(area_difference "$1" "$2" "$picture_on_screen")
  [ "$d" -le 20 ] 2>/dev/null || fail "$3: $d pixels differ between $1 and $2"
}

# The pop-up of a menu is on the screen.
popup_menu_shown() {
  local window
  for window in $(xdotool search --onlyvisible --class '^morvat$' 2>/dev/null); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU && return 0
  done
  return 1
}
no_popup_menu_shown() { ! popup_menu_shown; }

root_shot start

# A drag 60 pixels right and 20 up turns the solid as Right 60 times and
# Up 20 times do.
drag dragged "$left" "$mid" $((left + 20)) $((mid - 5)) $((left + 45)) $((mid - 15)) $((left + 60)) $((mid - 20))
changed=$(area_difference start dragged "$picture_on_screen")
[ "$changed" -gt 500 ] 2>/dev/null || fail "the drag changed only $changed pixels of the picture"

keys home Home
same start home "Home after a drag"

xdotool windowactivate --sync "$main" 2>/dev/null || true
keys by_keys $(printf 'Right %.0s' $(seq 60)) $(printf 'Up %.0s' $(seq 20))
same dragged by_keys "a drag of 60 right and 20 up against Right x60 and Up x20"

# Down and out of the window, released below it: the latitude stops at the
# pole, and the pointer coming back over the picture moves nothing.
keys home_before_pole Home
drag released_outside "$left" $((py + 100)) "$left" $((py + 400)) "$left" $((mh + 200))
# A motion that moves nothing shows nothing, and a still screen cannot tell
# it from one the viewer has not read yet. So Up follows the motions: once
# its step shows, the viewer has read them; Down takes the step back, and
# then the picture must be the one released outside.
changes_picture pointer_back_and_up mousemove --window "$main" $((left + 100)) $((mid - 100)) \
  mousemove --window "$main" "$left" "$mid" key Up
keys pointer_back Down
same released_outside pointer_back "the pointer back over the picture after the release"
keys home_before_pole_by_keys Home
keys pole_by_keys $(printf 'Down %.0s' $(seq 95))
same released_outside pole_by_keys "a drag past the pole against Down x95"

# One wheel notch away from the person is one Page Up, at step 1 and at 5.
keys home_before_wheel1 Home
changes_picture wheel1 mousemove --window "$main" "$left" "$mid" click 4
keys home_before_page_up1 Home
keys page_up1 Prior
same wheel1 page_up1 "one wheel notch at step 1 against Page Up"
[ "$(area_difference home wheel1 "$picture_on_screen")" -gt 100 ] 2>/dev/null ||
  fail "a wheel notch did not change the picture"

# One notch towards the person at step 5 is Page Down five times at step 1.
keys distance85 Home Next Next Next Next Next
# x5 of the 加速 menu by its mnemonics: the item's key once the pop-up is on
# the screen (before that it would go to the main window), and the pop-up
# gone before the next key.
xdotool key alt+a
wait_for 20 popup_menu_shown || fail "Alt+A did not open the 加速 menu within 20 s"
xdotool key 5
wait_for 20 no_popup_menu_shown || fail "5 did not close the 加速 menu within 20 s"
wait_until_still
keys home_before_step5 Home
keys step5 Next
d=$(area_difference distance85 step5 "$picture_on_screen")
[ "$d" -le 20 ] 2>/dev/null || fail "x5 of the 加速 menu did not take effect: Page Down at it differs from Page Down x5 at step 1 in $d pixels"
keys home_before_wheel5 Home
changes_picture wheel5 mousemove --window "$main" "$left" "$mid" click 5
same wheel5 distance85 "one wheel notch towards the person at step 5 against Page Down x5 at step 1"
keys home_again Home
same start home_again "Home after the wheel"

close_and_expect_exit_zero
echo "mouse session: drag as arrow keys ($changed pixels changed), Home, release outside, wheel notch at steps 1 and 5: all as expected"
