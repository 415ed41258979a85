#!/usr/bin/env bash
# A person's session with the built viewer on a real X server: start it, look
# at the first picture, turn the solid with the arrow keys, pick "8: H" in the
# tile selector and confirm with "OK", open the About box with Alt+? and close
# it with Enter, then close the main window through the window manager (what
# its close box does) and expect exit code 0.
#
# Usage: viewer_session.sh <path to morvat>
# Runs on a private Xvfb display with a window manager of its own, so it
# neither needs nor disturbs any display of the caller.
set -euo pipefail

viewer=$(readlink -f "$1")
script=$(readlink -f "$0")
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/session_lib.sh"

start_viewer

# Share of the 512 x 512 picture that is not the 25% grey background.
solid_share() {
  convert "$work/$1.png" -crop "512x512+$2+$3" +repage -fuzz 3% \
    -fill black -opaque 'rgb(64,64,64)' -fill white +opaque black \
    -colorspace Gray -format '%[fx:mean]' info:
}

shot start
expect_start_picture start
start_share=$(solid_share start "$px" "$py")

# The arrow keys move the eye; the picture changes. (This session activates
# the window it types into itself; the desktop session checks that the
# viewer activates the right window on its own.)
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --delay 30 Left Left Left Left Left Left Left Left Left Left Up Up Up Up Up
turned() {
  shot turned
  changed=$(area_difference start turned "${mw}x${mh}+0+0")
  [ "$changed" -gt 500 ] 2>/dev/null
}
wait_for 20 turned || fail "the arrow keys changed only $changed pixels of the picture"

# "8: H" in the selector, then "OK", by their places in dialog units.
click_unit() {
  dialog_units "$1" "$2"
  xdotool mousemove --window "$selector" "$unit_x" "$unit_y" click 1
}
wait_until_still
click_unit 102 127   # "8: H": first column, eighth row
wait_until_still
click_unit 35 277    # "OK"
stellated() {
  shot stellated
  stellated_share=$(solid_share stellated "$px" "$py")
  awk -v a="$stellated_share" -v b="$start_share" 'BEGIN { exit !(a > b + 0.05) }'
}
wait_for 20 stellated ||
  fail "after \"8: H\" and OK the solid covers $stellated_share of the picture, before $start_share"

# Alt+? opens the About box; Enter closes it.
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key alt+question
about=$(timeout 10 xdotool search --sync --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' | head -n 1) ||
  fail "Alt+? did not open the About box"
xdotool windowactivate --sync "$about" 2>/dev/null || true
xdotool key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' >/dev/null 2>&1 && fail "Enter did not close the About box"

close_and_expect_exit_zero
echo "viewer session: start picture, arrow keys, \"8: H\" and OK (solid share $start_share -> $stellated_share), About box, close: all as expected"
