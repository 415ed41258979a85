#!/usr/bin/env bash
# morvat-export.exe under Wine's 64-bit loader, as a stand-in for the Linux
# tool in its own tests: the program named by MORVAT_WINDOWS_EXPORT, in the
# prefix WINEPREFIX, with Wine's own messages silenced.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
exec /usr/lib/wine/wine64 "$MORVAT_WINDOWS_EXPORT" "$@"
