#!/usr/bin/env bash
# morvat.exe under Wine at the normal scale and at 192 dpi (Wine's
# LogPixels, as a Windows desktop at 200 %): at 192 dpi the client area is
# 1024 pixels wide, the picture below the menu bar is the Linux program's
# picture of 1024 x 1024 pixel for pixel (drawn at full resolution, not
# stretched), and the tile selector is twice the size it has at 96 dpi.
#
# Usage: scale_session.sh <morvat.exe> <Linux morvat-export> <wine prefix>
set -euo pipefail

if [ -z "${MORVAT_E2E_INNER:-}" ]; then
  export MORVAT_WINDOWS_EXE=$(readlink -f "$1") MORVAT_EXPORT=$(readlink -f "$2") WINEPREFIX=$(readlink -f "$3")
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
viewer=$(readlink -f "$(dirname "$0")/wine_morvat.sh")
script=$(readlink -f "$0")
fail_prefix="FAIL (morvat.exe under Wine at 192 dpi)"
screen_size=2400x1600  # room for both windows at 200 %
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/../e2e/session_lib.sh"

# The prefix is shared by the sessions of the run: the scale goes back to
# normal when this session ends, however it ends.
desktop_key='HKCU\Control Panel\Desktop'
# A new scale takes effect as at the next sign-in on Windows: Wine's desktop
# process of an earlier session, still running, keeps the scale it started
# with, so the run's Wine server and its processes are ended and the server
# started again.
new_sign_in() {
  bash "$(dirname "$script")/wine_server.sh" "$WINEPREFIX" start
}
set_dots_per_inch() {
  /usr/lib/wine/wine64 reg add "$desktop_key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
  new_sign_in
}
normal_scale() {
  /usr/lib/wine/wine64 reg delete "$desktop_key" /v LogPixels /f >/dev/null 2>&1 || true
  new_sign_in
}
session_cleanup() {
  normal_scale
  cleanup
}
trap session_cleanup EXIT

launch_viewer
wait_for_start_picture
read -r _ _ sw1 sh1 <<<"$(screen_geometry "$selector")"
close_and_expect_exit_zero

set_dots_per_inch 192
"$MORVAT_EXPORT" --tiles 0 --size 1024x1024 "$work/linux.png" >/dev/null
launch_viewer
# The twice as large selector may open over the picture's middle, which the
# start picture's usual probes look at: what it leaves in view is compared.
shown=0
wait_for 30 uncovered_picture_matches "$work/linux.png" "$selector" 1024 || shown=$?
read -r _ _ mw _ <<<"$(screen_geometry "$main")"
[ "$mw" -eq 1024 ] || fail "at 192 dpi the client area is $mw pixels wide, not 1024"
[ "$shown" = 0 ] ||
  fail "at 192 dpi the picture, where the selector leaves it in view, is not the Linux program's 1024 x 1024 picture"
read -r _ _ sw2 sh2 <<<"$(screen_geometry "$selector")"

# Twice the size, give or take what rounding the dialog units leaves.
twice() { local d=$(($2 - 2 * $1)); [ "${d#-}" -le 6 ]; }
twice "$sw1" "$sw2" && twice "$sh1" "$sh2" ||
  fail "the tile selector is ${sw1}x$sh1 at 96 dpi and ${sw2}x$sh2 at 192 dpi"

close_and_expect_exit_zero
echo "Wine at 192 dpi: client area 1024 wide, the picture the Linux program's 1024 x 1024 pixel for pixel, selector ${sw1}x$sh1 -> ${sw2}x$sh2"
