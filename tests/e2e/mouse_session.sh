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
# turn happens in its left part.
left=$((px + 60))
mid=$((py + 256))

# Pixels that differ between two pictures of the 512 x 512 picture.
differing() {
  convert "$work/$1.png" -crop "512x512+$px+$py" +repage "$work/$1-picture.png"
  convert "$work/$2.png" -crop "512x512+$px+$py" +repage "$work/$2-picture.png"
  local count
  count=$(compare -metric AE "$work/$1-picture.png" "$work/$2-picture.png" null: 2>&1 || true)
  echo "${count%%.*}"
}

same() {  # same A B WHAT: the pictures A and B are alike
  local d
  d=$(differing "$1" "$2")
  [ "$d" -le 20 ] 2>/dev/null || fail "$3: $d pixels differ between $1 and $2"
}

# Presses the left button at the first point, moves through the others and
# lets go at the last; coordinates are from the main window's origin.
drag() {
  xdotool mousemove --window "$main" "$1" "$2" mousedown 1
  shift 2
  while [ $# -gt 0 ]; do
    sleep 0.05
    xdotool mousemove --window "$main" "$1" "$2"
    shift 2
  done
  sleep 0.1
  xdotool mouseup 1
  sleep 0.5
}

keys() {
  xdotool key --delay 15 "$@"
  sleep 0.5
}

shot start

# A drag 60 pixels right and 20 up turns the solid as Right 60 times and
# Up 20 times do.
drag "$left" "$mid" $((left + 20)) $((mid - 5)) $((left + 45)) $((mid - 15)) $((left + 60)) $((mid - 20))
shot dragged
changed=$(differing start dragged)
[ "$changed" -gt 500 ] 2>/dev/null || fail "the drag changed only $changed pixels of the picture"

keys Home
shot home
same start home "Home after a drag"

xdotool windowactivate --sync "$main" 2>/dev/null || true
keys $(printf 'Right %.0s' $(seq 60)) $(printf 'Up %.0s' $(seq 20))
shot by_keys
same dragged by_keys "a drag of 60 right and 20 up against Right x60 and Up x20"

# Down and out of the window, released below it: the latitude stops at the
# pole, and the pointer coming back over the picture moves nothing.
keys Home
drag "$left" $((py + 100)) "$left" $((py + 400)) "$left" $((mh + 200))
shot released_outside
xdotool mousemove --window "$main" $((left + 100)) $((mid - 100))
sleep 0.3
xdotool mousemove --window "$main" "$left" "$mid"
sleep 0.5
shot pointer_back
same released_outside pointer_back "the pointer back over the picture after the release"
keys Home $(printf 'Down %.0s' $(seq 95))
shot pole_by_keys
same released_outside pole_by_keys "a drag past the pole against Down x95"

# One wheel notch away from the person is one Page Up, at step 1 and at 5.
keys Home
xdotool mousemove --window "$main" "$left" "$mid" click 4
sleep 0.5
shot wheel1
keys Home Prior
shot page_up1
same wheel1 page_up1 "one wheel notch at step 1 against Page Up"
[ "$(differing home wheel1)" -gt 100 ] 2>/dev/null || fail "a wheel notch did not change the picture"

# One notch towards the person at step 5 is Page Down five times at step 1.
keys Home Next Next Next Next Next
shot distance85
# x5 of the 加速 menu by its mnemonics. The pop-up takes a moment to open
# before it takes its item's key; should the key come too early it goes to
# the main window (where it does nothing), so choose again until Page Down
# moves by 5. Escape closes a pop-up that opened late.
for attempt in 1 2 3 4; do
  xdotool key alt+a
  sleep 0.7
  xdotool key 5
  sleep 0.5
  keys Escape Home Next
  shot step5
  [ "$(differing distance85 step5)" -le 20 ] 2>/dev/null && break
  [ "$attempt" -lt 4 ] || fail "x5 of the 加速 menu did not take effect"
done
keys Home
xdotool mousemove --window "$main" "$left" "$mid" click 5
sleep 0.5
shot wheel5
same wheel5 distance85 "one wheel notch towards the person at step 5 against Page Down x5 at step 1"
keys Home
shot home_again
same start home_again "Home after the wheel"

close_and_expect_exit_zero
echo "mouse session: drag as arrow keys ($changed pixels changed), Home, release outside, wheel notch at steps 1 and 5: all as expected"
