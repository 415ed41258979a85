#!/usr/bin/env bash
# The 64-bit Windows build's corner table, computed under Wine, is the Linux
# build's to the bit: the geometry computes in double and stores float on
# both, with SSE2 arithmetic.
#
# Usage: corner_table.sh <Linux corner table program> <Windows one> <prefix>
set -euo pipefail
export WINEPREFIX=$3 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" >"$work/linux.txt"
/usr/lib/wine/wine64 "$2" | tr -d '\r' >"$work/windows.txt"
lines=$(wc -l <"$work/linux.txt")
[ "$lines" -gt 1000 ] || { echo "FAIL: the Linux table has only $lines lines" >&2; exit 1; }
if ! cmp -s "$work/linux.txt" "$work/windows.txt"; then
  echo "FAIL: the corner tables differ ($(diff "$work/linux.txt" "$work/windows.txt" | grep -c '^<') of $lines lines); first:" >&2
  diff "$work/linux.txt" "$work/windows.txt" | head -n 6 >&2
  exit 1
fi
echo "corner table: $lines corners, the same bits on Linux and under Wine"
