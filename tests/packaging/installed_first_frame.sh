#!/usr/bin/env bash
# The installed morvat (DESTDIR install of the build, prefix /usr) started on
# a private Xvfb with a window manager: its main window appears and the first
# frame shows the icosahedron's white face above the centre and a yellow one
# below it, on the grey background.
#
# Usage: installed_first_frame.sh <build folder>
set -euo pipefail

script=$(readlink -f "$0")
if [ -z "${MORVAT_E2E_INNER:-}" ]; then
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  DESTDIR=$root cmake --install "$1" --prefix /usr >"$root.log" 2>&1 ||
    { echo "FAIL: cmake --install failed: $(cat "$root.log")" >&2; rm -f "$root.log"; exit 1; }
  rm -f "$root.log"
  status=0
  MORVAT_E2E_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$script" "$root/usr/bin/morvat" || status=$?
  exit $status
fi

viewer=$1
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/../e2e/session_lib.sh"

start_viewer
shot start
cx=$((px + 256))
cy=$((py + 256))
near "$(pixel start $((px + 4)) $((py + 4)))" "64,64,64" ||
  fail "background at the picture's corner is $(pixel start $((px + 4)) $((py + 4))), not 25% grey"
near "$(pixel start "$cx" $((cy - 20)))" "255,255,255" ||
  fail "above the centre is $(pixel start "$cx" $((cy - 20))), not the white face"
near "$(pixel start "$cx" $((cy + 20)))" "255,255,0" ||
  fail "below the centre is $(pixel start "$cx" $((cy + 20))), not the yellow face"
close_and_expect_exit_zero
echo "installed first frame: $viewer shows the start picture and exits with 0"
