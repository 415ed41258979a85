#!/usr/bin/env bash
# Makes the Wine prefix the Windows sessions of one test run share (the first
# start of a prefix takes about 12 s), anew each run.
#
# Usage: wine_prefix.sh <prefix folder>
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# A Wine server of an earlier run may still be up on the old prefix (it
# lingers a few seconds after its last program) and write into it: stop it
# before the prefix goes.
if [ -d "$prefix" ]; then
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w 2>/dev/null || true
fi
rm -rf "$prefix"
/usr/lib/wine/wine64 wineboot --init
# Windows of every language link its interface fonts to Japanese ones (MS UI
# Gothic), and Japanese Windows has the dialogs' ＭＳ Ｐゴシック; Wine has
# neither, and would draw the menus' and dialogs' Japanese as empty boxes.
# The installed IPA font stands in for both, as it does on Linux.
reg_file=$prefix/japanese-fonts.reg
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
  '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
  '"MS UI Gothic"="IPAPGothic"' '"ＭＳ Ｐゴシック"="IPAPGothic"' | iconv -f UTF-8 -t UTF-16 >"$reg_file"
/usr/lib/wine/wine64 regedit /S "Z:${reg_file//\//\\}"
/usr/lib/wine/wineserver --wait
grep -q 'IPAPGothic' "$prefix/user.reg" || { echo "FAIL: the Japanese font replacements are not in $prefix" >&2; exit 1; }
[ -f "$prefix/system.reg" ] || { echo "FAIL: wineboot made no prefix in $prefix" >&2; exit 1; }
echo "wine prefix: $prefix"
