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
expect_start_picture start
close_and_expect_exit_zero
echo "installed first frame: $viewer shows the start picture and exits with 0"
