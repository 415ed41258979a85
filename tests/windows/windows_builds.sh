#!/usr/bin/env bash
# The Windows programs are what they should be without running them: the two
# morvat.exe a 64-bit (PE32+) and a 32-bit (PE32) GUI program, the two
# morvat-export.exe console programs beside them, each importing nothing but
# DLLs that come with Windows.
#
# Usage: windows_builds.sh <win64 folder> <win32 folder>
set -euo pipefail
allowed='^(KERNEL32|USER32|GDI32|OPENGL32|GLU32|SHELL32|msvcrt)\.dll$'
check() {  # exe objdump format
  local exe=$1 objdump=$2 format=$3 imports bad
  [ -f "$exe" ] || { echo "FAIL: $exe was not built" >&2; exit 1; }
  file "$exe" | grep -q "$format" || { echo "FAIL: $exe is not $format: $(file -b "$exe")" >&2; exit 1; }
  imports=$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  bad=$(grep -viE "$allowed" <<<"$imports" || true)
  [ -z "$bad" ] || { echo "FAIL: $exe needs DLLs that do not come with Windows: $bad" >&2; exit 1; }
  echo "$exe: $format, imports $(tr '\n' ' ' <<<"$imports")"
}
check "$1/morvat.exe" x86_64-w64-mingw32-objdump "PE32+ executable (GUI) x86-64"
check "$2/morvat.exe" i686-w64-mingw32-objdump "PE32 executable (GUI) Intel 80386"
check "$1/morvat-export.exe" x86_64-w64-mingw32-objdump "PE32+ executable (console) x86-64"
check "$2/morvat-export.exe" i686-w64-mingw32-objdump "PE32 executable (console) Intel 80386"
