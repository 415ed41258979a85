#!/usr/bin/env bash
# The 64-bit morvat.exe under Wine, on its own X server with openbox, driven
# by real keys as a person's: (a) its start picture is the Linux viewer's
# start frame, pixel for pixel; (b) after Left x5 and Up x3 the picture is
# what the Linux program draws for that view and the selector's fields,
# read from another process as Windows tools read them, say 5, -3 and 80;
# (c) Alt+A, Down, Enter chooses x2 in the 加速 menu, so that Left then moves
# the eye by 2; (d) Alt+? opens the About box, whose Japanese texts another
# process reads as they stand, and Enter closes it; (e) the close box ends
# the program with exit code 0. Windows stay where the window manager put
# them.
#
# Usage: windows_session.sh <morvat.exe> <morvat-window-reader.exe> <Linux morvat-export> <wine prefix>
set -euo pipefail

if [ -z "${MORVAT_E2E_INNER:-}" ]; then
  export MORVAT_WINDOWS_EXE=$(readlink -f "$1") MORVAT_WINDOWS_READER=$(readlink -f "$2")
  export MORVAT_EXPORT=$(readlink -f "$3") WINEPREFIX=$(readlink -f "$4")
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
viewer=$(readlink -f "$(dirname "$0")/wine_morvat.sh")
script=$(readlink -f "$0")
fail_prefix="FAIL (morvat.exe under Wine)"
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/../e2e/session_lib.sh"

# What another process reads of the windows: "field 1085 5", "step 2 checked".
read_windows() { /usr/lib/wine/wine64 "$MORVAT_WINDOWS_READER" | tr -d '\r' >"$work/read.txt"; }
field() { sed -n "s/^field $1 //p" "$work/read.txt"; }

# The picture of a view as the Linux program draws it.
linux_picture() {  # name morvat-export-options...
  local name=$1
  shift
  "$MORVAT_EXPORT" --tiles 0 "$@" "$work/$name.png" >/dev/null
}
# Pixels of the screen's picture (the bottom 512 x 512 of the main window)
# that differ from a picture the Linux program drew.
picture_differs_from() {  # shot linux-picture
  "$screen_tool" diff "$work/$1.png" "$work/$2.png" "$picture_area" 0 +0+0 2>&1 || true
}

launch_viewer
wait_for_start_picture
read -r mx my mw mh <<<"$(screen_geometry "$main")"
read -r sx sy sw sh <<<"$(screen_geometry "$selector")"
picture_area="512x512+$((mx + (mw - 512) / 2))+$((my + mh - 512))"
selector_area="${sw}x${sh}+$sx+$sy"

# (a) The start picture.
root_shot start
linux_picture linux-start
differing=$(picture_differs_from start linux-start)
[ "$differing" = 0 ] || fail "the start picture differs from the Linux viewer's in $differing pixels"

# (b) Keys through X, as a person types them.
wait_for 10 is_active "$main" || click_title_bar "$main"
wait_for 10 is_active "$main" || fail "the main window is not the active one: $(active_window)"
input_shown moved "$picture_area" key --delay 50 Left Left Left Left Left Up Up Up ||
  fail "Left x5, Up x3 did not change the picture"
read_windows
[ "$(field 1085)" = 5 ] && [ "$(field 1086)" = -3 ] && [ "$(field 1087)" = 80 ] ||
  fail "after Left x5, Up x3 the fields read \"$(field 1085)\", \"$(field 1086)\", \"$(field 1087)\", not 5, -3, 80"
linux_picture linux-moved --longitude 5 --latitude -3
differing=$(picture_differs_from moved linux-moved)
[ "$differing" = 0 ] || fail "after Left x5, Up x3 the picture differs from the Linux program's in $differing pixels"

# (c) The menu from the keyboard: 加速 opens with x1 highlighted, Down goes
# to x2, Enter chooses it; Left then moves the eye by 2.
# The menu drops over the picture, and goes when the item is chosen.
input_shown speed-menu "$picture_area" key alt+a || fail "Alt+A did not open 加速 over the picture"
input_shown chosen "$picture_area" key --delay 100 Down Return || fail "Down, Enter did not close 加速"
input_shown stepped "$picture_area" key Left || fail "Left after choosing x2 did not change the picture"
read_windows
[ "$(field 1085)" = 7 ] || fail "after Alt+A, Down, Enter and Left the longitude reads \"$(field 1085)\", not 7 (step 2)"

# (d) The About box by its accelerator, closed by Enter.
xdotool key alt+question
about=$(timeout 20 xdotool search --sync --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' | head -n 1) ||
  fail "Alt+? did not open the About box"
root_shot about
# Its Japanese texts, from the resources' Unicode, as another program reads
# them (what it draws is in the screenshot of the closing note).
/usr/lib/wine/wine64 "$MORVAT_WINDOWS_READER" --texts 'ﾊﾞｰｼﾞｮﾝ情報' | tr -d '\r' >"$work/about.txt" ||
  fail "the About box's texts could not be read"
for text in '正二十面体の59種の星型' '↑↓ 緯度、←→ 経度、PgUp/PgDn 遠近' '[Home] 初期位置'; do
  grep -qxF "text $text" "$work/about.txt" || fail "the About box lacks \"$text\": $(tr '\n' '|' <"$work/about.txt")"
done
xdotool key Return
about_gone() { ! xdotool search --onlyvisible --name 'ﾊﾞｰｼﾞｮﾝ情報' >/dev/null 2>&1; }
wait_for 20 about_gone || fail "Enter did not close the About box"

# (e) The close box: exit code 0.
close_and_expect_exit_zero
echo "windows session: start picture and moved picture as on Linux, fields 5, -3, 80 read from another process, x2 by the keyboard, About box, exit code 0"
