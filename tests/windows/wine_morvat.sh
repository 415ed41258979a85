#!/usr/bin/env bash
# morvat.exe under Wine's 64-bit loader, as the end-to-end sessions start a
# viewer: the program named by MORVAT_WINDOWS_EXE, in the prefix WINEPREFIX;
# a shortcut (.lnk) is opened as the Start menu opens it.
case $MORVAT_WINDOWS_EXE in
  *.lnk) exec /usr/lib/wine/wine64 start /unix "$MORVAT_WINDOWS_EXE" "$@" ;;
esac
exec /usr/lib/wine/wine64 "$MORVAT_WINDOWS_EXE" "$@"
