#!/usr/bin/env bash
# Makes the Wine prefix the Windows sessions of one test run share (the first
# start of a prefix takes about 12 s), anew each run.
#
# Usage: wine_prefix.sh <prefix folder>
set -euo pipefail
prefix=$1
rm -rf "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
/usr/lib/wine/wine64 wineboot --init
/usr/lib/wine/wineserver --wait
[ -f "$prefix/system.reg" ] || { echo "FAIL: wineboot made no prefix in $prefix" >&2; exit 1; }
echo "wine prefix: $prefix"
