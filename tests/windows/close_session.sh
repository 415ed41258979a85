#!/usr/bin/env bash
# The other two ways to close morvat.exe under Wine, each from a fresh start
# (the close box is the Windows session's): ﾌｧｲﾙ → ｱﾌﾟﾘｹｰｼｮﾝの終了 by its
# mnemonics (Alt+F, X), and Alt+F4, which the program leaves to Windows'
# default handling. Each ends with exit code 0.
#
# Usage: close_session.sh <morvat.exe> <wine prefix>
set -euo pipefail

if [ -z "${MORVAT_E2E_INNER:-}" ]; then
  export MORVAT_WINDOWS_EXE=$(readlink -f "$1") WINEPREFIX=$(readlink -f "$2")
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
viewer=$(readlink -f "$(dirname "$0")/wine_morvat.sh")
script=$(readlink -f "$0")
fail_prefix="FAIL (closing morvat.exe under Wine)"
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/../e2e/session_lib.sh"

# Starts the program and gives its main window the keys: a click on its
# title bar, as a person would when another window has them.
start_with_keys() {
  launch_viewer
  wait_for_start_picture
  wait_for 5 is_active "$main" || click_title_bar "$main"
  wait_for 10 is_active "$main" || fail "the main window does not take the keys: $(active_window) is active"
}

ends_with_zero() {  # how
  local code=0
  timeout 30 tail --pid="$viewer_pid" -f /dev/null || fail "$1 did not end the program within 30 s"
  wait "$viewer_pid" || code=$?
  [ "$code" -eq 0 ] || fail "$1 ended the program with exit code $code"
}

start_with_keys
xdotool key --delay 200 alt+f x
ends_with_zero "Alt+F, X"

start_with_keys
xdotool key alt+F4
ends_with_zero "Alt+F4"
echo "closing under Wine: Alt+F, X and Alt+F4 each end the program with exit code 0"
