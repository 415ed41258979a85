#!/usr/bin/env bash
# morvat.exe under Wine on an X server without OpenGL (GLX left out): no
# pixel format can be had, so the program shows its box "ChoosePixelFormat
# failed" (caption "Error") before any window of its own, and ends with exit
# code 0 once the box is dismissed with Enter.
#
# Usage: no_gl_session.sh <morvat.exe> <morvat-window-reader.exe> <wine prefix>
set -euo pipefail

if [ -z "${MORVAT_E2E_INNER:-}" ]; then
  export MORVAT_WINDOWS_EXE=$(readlink -f "$1") MORVAT_WINDOWS_READER=$(readlink -f "$2") WINEPREFIX=$(readlink -f "$3")
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
viewer=$(readlink -f "$(dirname "$0")/wine_morvat.sh")
script=$(readlink -f "$0")
fail_prefix="FAIL (morvat.exe under Wine without OpenGL)"
xvfb_options="-extension GLX"
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/../e2e/session_lib.sh"

xdpyinfo | grep -q GLX && fail "the X server offers GLX though it was started without it"
start_window_manager
"$viewer" >"$work/stdout" 2>"$work/stderr" &
viewer_pid=$!
pids+=($viewer_pid)

box=$(find_window '^Error$') || fail "no box came up"
/usr/lib/wine/wine64 "$MORVAT_WINDOWS_READER" --texts Error | tr -d '\r' >"$work/box.txt" ||
  fail "the box's texts could not be read"
grep -qx "text ChoosePixelFormat failed" "$work/box.txt" ||
  fail "the box says $(tr '\n' ' ' <"$work/box.txt"), not \"ChoosePixelFormat failed\""
if xdotool search --onlyvisible --name '^morvat$' >/dev/null 2>&1; then
  fail "the main window is on the screen though nothing can be drawn"
fi
wait_for 10 is_active "$box" || fail "the box is not the active window: $(active_window)"
xdotool key Return
timeout 30 tail --pid="$viewer_pid" -f /dev/null || fail "the program did not end after the box was dismissed"
code=0
wait "$viewer_pid" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after the box"
echo "no OpenGL under Wine: the box \"ChoosePixelFormat failed\", then exit code 0"
