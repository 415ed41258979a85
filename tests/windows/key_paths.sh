#!/usr/bin/env bash
# The key-path tables of the Linux backends' menu tests, played against the
# real Win32 under Wine (morvat-key-paths.exe): the same rows must end the
# same way there. A private X server without a window manager: the program
# activates its own windows, and the keys go in through Windows' own input.
#
# Usage: key_paths.sh <morvat-key-paths.exe> <wine prefix>
set -euo pipefail
export WINEPREFIX=$2 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" /usr/lib/wine/wine64 "$1" >"$work/paths.txt" 2>"$work/errors.txt" || status=$?
tr -d '\r' <"$work/paths.txt" | grep -v '^ok ' || true
played=$(grep -c '^ok \|^FAIL ' "$work/paths.txt" || true)
if [ "$status" -ne 0 ] || [ "$played" -eq 0 ]; then
  echo "FAIL: under Wine $(grep -c '^FAIL' "$work/paths.txt" || true) of $played key paths ended otherwise than their rows (exit $status)" >&2
  tr -d '\r' <"$work/errors.txt" | grep -v 'X connection to' >&2 || true
  exit 1
fi
echo "key paths: all $played rows of the menu and selector tables end under Wine as their rows say"
