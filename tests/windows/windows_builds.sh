#!/usr/bin/env bash
# The Windows programs and packages are what they should be without running
# them: the two morvat.exe a 64-bit (PE32+) and a 32-bit (PE32) GUI program,
# the two morvat-export.exe console programs beside them, each importing
# nothing but DLLs that come with Windows; and for each of the two, the ZIP
# and the installer holding those very programs, README.txt (as Notepad
# reads it best: UTF-8 with its byte-order mark, CRLF) and LICENSE.txt.
#
# Usage: windows_builds.sh <win64 folder> <win32 folder> <version>
set -euo pipefail
version=$3
programs='^(KERNEL32|USER32|GDI32|OPENGL32|GLU32|SHELL32|msvcrt)\.dll$'
# What an NSIS installer itself imports; all of it comes with Windows.
installers='^(KERNEL32|USER32|GDI32|SHELL32|ADVAPI32|COMCTL32|ole32)\.dll$'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

check() {  # exe objdump format allowed-imports
  local exe=$1 objdump=$2 format=$3 imports bad
  [ -f "$exe" ] || fail "$exe was not built"
  file "$exe" | grep -q "$format" || fail "$exe is not $format: $(file -b "$exe")"
  imports=$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  bad=$(grep -viE "$4" <<<"$imports" || true)
  [ -z "$bad" ] || fail "$exe needs DLLs that do not come with Windows: $bad"
  echo "$exe: $format, imports $(tr '\n' ' ' <<<"$imports")"
}

packages() {  # folder system objdump format-word
  local folder=$1 name=morvat-$version-$2 listed file
  # The ZIP: one folder with the four files, the programs those built.
  listed=$(unzip -Z1 "$folder/$name.zip" | sort | tr '\n' ' ')
  [ "$listed" = "$name/LICENSE.txt $name/README.txt $name/morvat-export.exe $name/morvat.exe " ] ||
    fail "$name.zip holds: $listed"
  unzip -q "$folder/$name.zip" -d "$work/$2"
  for file in morvat.exe morvat-export.exe; do
    cmp -s "$work/$2/$name/$file" "$folder/$file" || fail "$name.zip holds another $file than the build's"
  done
  file="$work/$2/$name/README.txt"
  [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt in $name.zip has no byte-order mark"
  [ "$(grep -c $'\r$' "$file")" = "$(wc -l <"$file")" ] || fail "README.txt in $name.zip has lines without CRLF"
  grep -q "^.*morvat $version for Windows" "$file" || fail "README.txt in $name.zip does not name version $version"
  ! grep -q '@[A-Z_]*@' "$file" || fail "README.txt in $name.zip has a blank left unfilled"
  # The installer: a program of its own word size, holding the same files
  # and an uninstaller.
  check "$folder/$name-setup.exe" "$3" "$4 executable (GUI)" "$installers"
  listed=$(7z l -ba "$folder/$name-setup.exe" | awk '{ print $NF }' | grep -v '^\$PLUGINSDIR' | sort | tr '\n' ' ')
  [ "$listed" = "LICENSE.txt README.txt Uninstall.exe morvat-export.exe morvat.exe " ] ||
    fail "$name-setup.exe holds: $listed"
  7z e -bd -y -o"$work/$2-setup" "$folder/$name-setup.exe" morvat.exe morvat-export.exe >/dev/null
  for file in morvat.exe morvat-export.exe; do
    cmp -s "$work/$2-setup/$file" "$folder/$file" || fail "$name-setup.exe holds another $file than the build's"
  done
  echo "$name.zip and $name-setup.exe: the programs, README.txt and LICENSE.txt"
}

check "$1/morvat.exe" x86_64-w64-mingw32-objdump "PE32+ executable (GUI) x86-64" "$programs"
check "$2/morvat.exe" i686-w64-mingw32-objdump "PE32 executable (GUI) Intel 80386" "$programs"
check "$1/morvat-export.exe" x86_64-w64-mingw32-objdump "PE32+ executable (console) x86-64" "$programs"
check "$2/morvat-export.exe" i686-w64-mingw32-objdump "PE32 executable (console) Intel 80386" "$programs"
packages "$1" win64 x86_64-w64-mingw32-objdump PE32+
packages "$2" win32 i686-w64-mingw32-objdump PE32
