#!/usr/bin/env bash
# morvat.exe under Wine's 64-bit loader, as the end-to-end sessions start a
# viewer: the program named by MORVAT_WINDOWS_EXE, in the prefix WINEPREFIX.
exec /usr/lib/wine/wine64 "$MORVAT_WINDOWS_EXE" "$@"
