#!/usr/bin/env bash
# Makes the Wine prefix the Windows sessions of one test run share (the first
# start of a prefix takes about 12 s), anew each run, and leaves its server
# running for them (wine_server.sh says why).
#
# Usage: wine_prefix.sh <prefix folder>
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The server of an earlier run that was cut short may still be up on the old
# prefix and write into it: stop it before the prefix goes.
if [ -d "$prefix" ]; then
  bash "$(dirname "$0")/wine_server.sh" "$prefix" stop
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
bash "$(dirname "$0")/wine_server.sh" "$prefix" start
echo "wine prefix: $prefix"
