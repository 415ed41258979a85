#!/usr/bin/env bash
# What a Windows user downloads, used as they would use it, under Wine on
# its own X server with openbox:
#   (a) the ZIP, unzipped into a fresh folder: morvat-export.exe writes the
#       Linux tool's bytes, and morvat.exe shows its window and ends with 0;
#   (b) the installer with /S and /D=: the files, the Start-menu shortcut
#       (pointing at morvat.exe, and starting it), the entry of Apps &
#       features with name, version, publisher, icon, size and the commands
#       that remove it;
#   (c) a folder that cannot be written, or that Windows cannot use as
#       given: the installer's exit code 2, and nothing made, written or
#       taken away;
#   (d) installed again into another folder: the earlier one replaced, one
#       entry;
#   (e) the entry's own quiet uninstall command: no file, shortcut or
#       registry key of the program left;
#   (f) the same for all users (/AllUsers);
#   (g) the folders the installer made (the per-user default's Programs, a
#       /D= folder's parents) removed with it.
#
# Usage: packages_session.sh <win64 folder> <Linux morvat-export> <version> <wine prefix>
set -euo pipefail

if [ -z "${MORVAT_E2E_INNER:-}" ]; then
  export MORVAT_PACKAGES=$(readlink -f "$1") MORVAT_EXPORT=$(readlink -f "$2") MORVAT_VERSION=$3
  export WINEPREFIX=$(readlink -f "$4")
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
viewer=$(readlink -f "$(dirname "$0")/wine_morvat.sh")
script=$(readlink -f "$0")
fail_prefix="FAIL (the Windows packages under Wine)"
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/../e2e/session_lib.sh"

wine=/usr/lib/wine/wine64
name=morvat-$MORVAT_VERSION-win64
setup=$MORVAT_PACKAGES/$name-setup.exe
drive=$WINEPREFIX/drive_c
# The test's folders on C:, named so that nothing in them names the program.
tests_folder=$drive/packages-test
rm -rf "$tests_folder"
mkdir -p "$tests_folder"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\morvat'
user_programs="$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
all_programs="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
installed_files='LICENSE.txt README.txt Uninstall.exe morvat-export.exe morvat.exe'

unix_path() { echo "$drive/${1#C:\\}" | tr '\\' '/'; }
listing() { (cd "$1" && ls -A | tr '\n' ' ' | sed 's/ $//'); }
# One value of a registry key: "ROOT\key" value.
registry_value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
install() {  # expected-exit-code installer-arguments...
  local expected=$1 code=0
  shift
  "$wine" "$setup" "$@" || code=$?
  [ "$code" = "$expected" ] || fail "the installer with $* ended with $code, not $expected"
}
# Starts the program the way a person would (a path, or the Start menu's
# shortcut), waits for its window and closes it with the close box.
start_and_close() {  # how program-or-shortcut
  MORVAT_WINDOWS_EXE=$2 launch_viewer
  wait_for_start_picture
  close_and_expect_exit_zero
}

# (a) The ZIP: the programs run from wherever it was unzipped.
zip_folder=$tests_folder/unzipped
unzip -q "$MORVAT_PACKAGES/$name.zip" -d "$zip_folder"
[ "$(listing "$zip_folder/$name")" = 'LICENSE.txt README.txt morvat-export.exe morvat.exe' ] ||
  fail "the ZIP unpacks to: $(listing "$zip_folder/$name")"
"$wine" "$zip_folder/$name/morvat-export.exe" --preset 8 'C:\packages-test\unzipped\h.stl' ||
  fail "morvat-export.exe from the ZIP failed"
"$MORVAT_EXPORT" --preset 8 "$work/h.stl"
cmp -s "$work/h.stl" "$zip_folder/h.stl" || fail "morvat-export.exe from the ZIP wrote another STL than the Linux tool"
start_and_close "the ZIP's morvat.exe" "$zip_folder/$name/morvat.exe"

# (b) Installed silently for this user into a folder of the person's choice.
install 0 /S '/D=C:\packages-test\first'
[ "$(listing "$tests_folder/first")" = "$installed_files" ] || fail "installed: $(listing "$tests_folder/first")"
shortcut="$user_programs/morvat.lnk"
[ -f "$shortcut" ] || fail "no Start-menu shortcut morvat.lnk"
strings "$shortcut" | grep -qxF 'C:\packages-test\first\morvat.exe' ||
  fail "the shortcut does not point at C:\\packages-test\\first\\morvat.exe: $(strings "$shortcut" | tr '\n' ' ')"
key="HKCU\\$uninstall_key"
for expected in "DisplayName=morvat" "DisplayVersion=$MORVAT_VERSION" "Publisher=the morvat developers" \
  'DisplayIcon=C:\packages-test\first\morvat.exe,0' 'InstallLocation=C:\packages-test\first' \
  'QuietUninstallString="C:\packages-test\first\Uninstall.exe" /CurrentUser /S'; do
  value=$(registry_value "$key" "${expected%%=*}")
  [ "$value" = "${expected#*=}" ] || fail "Apps & features: ${expected%%=*} is '$value', not '${expected#*=}'"
done
size=$(registry_value "$key" EstimatedSize)
# The size in KiB of what the folder holds: at least the four files, at most
# those and the uninstaller (which may be written after the size is taken).
files_bytes=$(find "$tests_folder/first" -maxdepth 1 -type f ! -name Uninstall.exe -printf '%s\n' | awk '{ s += $1 } END { print s }')
all_bytes=$(find "$tests_folder/first" -maxdepth 1 -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
[ $((size)) -ge $((files_bytes / 1024 - 1)) ] && [ $((size)) -le $((all_bytes / 1024 + 1)) ] ||
  fail "Apps & features: EstimatedSize is $((size)) KiB; the folder holds $((files_bytes / 1024)) KiB, $((all_bytes / 1024)) KiB with the uninstaller"
# Wine's start does not wait for a shortcut's program, so the exit code is
# read when the shortcut's target is started directly.
MORVAT_WINDOWS_EXE=$shortcut launch_viewer
wait_for_start_picture
program_pid=$(pgrep -f 'packages-test.first.morvat\.exe' | head -n 1) || fail "the shortcut started no C:\\packages-test\\first\\morvat.exe"
wmctrl -i -c "$main"
timeout 30 tail --pid="$program_pid" -f /dev/null || fail "morvat.exe started by the shortcut did not end when closed"
start_and_close "the installed morvat.exe" "$tests_folder/first/morvat.exe"

# (c) A folder that cannot be written (a file on its path; a place no one
# can write): the installer's exit code, nothing written, the earlier
# install untouched.
touch "$tests_folder/a-file"
for folder in 'C:\packages-test\a-file\morvat' 'Z:\proc\morvat'; do
  install 2 /S "/D=$folder"
  [ ! -e "$tests_folder/a-file/morvat" ] || fail "the installer wrote into $folder"
  [ "$(listing "$tests_folder/first")" = "$installed_files" ] || fail "a refused install left the earlier one as: $(listing "$tests_folder/first")"
  [ "$(registry_value "$key" InstallLocation)" = 'C:\packages-test\first' ] || fail "a refused install changed the entry"
done

# A /D= folder Windows cannot use as given (a character it forbids, which
# the installer itself would drop and so install elsewhere; a path too long
# for its files): exit code 2 before anything is made.
too_long="C:\\packages-test\\new\\$(printf 'x%.0s' $(seq 230))\\morvat"
for folder in 'C:\packages-test\bad<name>\morvat' 'C:\packages-test\bad|name\morvat' "$too_long"; do
  install 2 /S "/D=$folder"
  [ "$(listing "$tests_folder")" = 'a-file first unzipped' ] || fail "the refused /D=$folder left: $(listing "$tests_folder")"
  [ "$(registry_value "$key" InstallLocation)" = 'C:\packages-test\first' ] || fail "the refused /D=$folder changed the entry"
done

# (d) Installed again, into another folder: the earlier files are gone and
# Apps & features has one entry, for the new folder.
install 0 /S '/D=C:\packages-test\second'
[ ! -e "$tests_folder/first" ] || fail "the earlier install is left: $(listing "$tests_folder/first")"
[ "$(listing "$tests_folder/second")" = "$installed_files" ] || fail "installed again: $(listing "$tests_folder/second")"
entries=$("$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' | tr -d '\r' | grep -ci 'morvat' || true)
[ "$entries" = 1 ] || fail "Apps & features has $entries entries of morvat"
strings "$shortcut" | grep -qxF 'C:\packages-test\second\morvat.exe' || fail "the shortcut still points at the earlier folder"

# (e) and (f): removed by the command Apps & features runs; the uninstaller
# copies itself away and runs from there, so the end is waited for.
uninstall_with_entry_command() {  # registry root
  local command exe arguments
  command=$(registry_value "$1\\$uninstall_key" QuietUninstallString)
  exe=$(sed 's/^"\([^"]*\)".*/\1/' <<<"$command")
  arguments=$(sed 's/^"[^"]*" *//' <<<"$command")
  # shellcheck disable=SC2086 # the entry's arguments, split as Windows would
  "$wine" "$exe" $arguments || fail "the uninstaller ($command) failed"
  wait_for 60 uninstall_finished "$1" "$(unix_path "$exe")" || fail "the uninstaller did not finish within 60 s"
}
# The uninstaller runs on as its copy in the temporary folder after the
# entry's command returns; its last step removes the program's own
# registry key, so that key's going, with no copy running and the
# uninstaller itself deleted, is its end.
uninstall_finished() {  # registry-root uninstaller-path
  ! pgrep -f 'Un_A|Au_\.exe' >/dev/null && [ ! -e "$2" ] && ! "$wine" reg query "$1\\Software\\morvat" >/dev/null 2>&1
}
# What is left of the program anywhere in the prefix: files and registry.
leftovers() {
  find "$drive" -ipath '*morvat*' -not -path "$tests_folder/unzipped/*" -not -path "$tests_folder/unzipped"
  for root in HKEY_CURRENT_USER HKEY_LOCAL_MACHINE; do
    "$wine" regedit /E "Z:${work//\//\\}\\$root.reg" "$root"
    iconv -f UTF-16 -t UTF-8 "$work/$root.reg" | grep -i 'morvat' | sed "s/^/$root: /" || true
  done
}
uninstall_with_entry_command HKCU
left=$(leftovers)
[ -z "$left" ] || fail "the uninstaller left: $left"

install 0 /AllUsers /S '/D=C:\packages-test\all-users'
[ "$(listing "$tests_folder/all-users")" = "$installed_files" ] || fail "installed for all users: $(listing "$tests_folder/all-users")"
[ -f "$all_programs/morvat.lnk" ] || fail "no shortcut in all users' Start menu"
[ "$(registry_value "HKLM\\$uninstall_key" DisplayVersion)" = "$MORVAT_VERSION" ] || fail "no all-users entry in Apps & features"
uninstall_with_entry_command HKLM
left=$(leftovers)
[ -z "$left" ] || fail "the all-users uninstaller left: $left"

# (g) The folders the installer made go with the program when they are
# empty: the per-user default's AppData\Local\Programs (made by the
# installer in a fresh prefix), and the parents made for a /D= folder.
programs="$drive/users/$(id -un)/AppData/Local/Programs"
programs_before=$([ -e "$programs" ] && echo there || echo absent)
install 0 /S
[ -f "$programs/morvat/morvat.exe" ] || fail "the per-user default install is not in $programs/morvat"
uninstall_with_entry_command HKCU
[ "$([ -e "$programs" ] && echo there || echo absent)" = "$programs_before" ] ||
  fail "the uninstaller left $programs, which the installer made: $(find "$programs")"
install 0 /S '/D=C:\packages-test\made\deeper\morvat'
uninstall_with_entry_command HKCU
[ ! -e "$tests_folder/made" ] || fail "the uninstaller left the folders the installer made: $(find "$tests_folder/made")"

echo "Windows packages under Wine: the ZIP's programs run, the installer installs, replaces, refuses an unwritable or unusable folder with 2 and makes nothing, and uninstalls to nothing, the folders it made included"
