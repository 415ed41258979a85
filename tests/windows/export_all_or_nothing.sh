#!/usr/bin/env bash
# morvat-export.exe under Wine writes all of a call's files or none, as the
# Linux tool does: a target that fails at the check (a device name, a
# character Windows forbids, a name too long, a read-only file), at the
# write (a file-size limit, as a full disk would) or at the move (a file
# another program holds open) leaves every target holding what it held
# before, no new target and no temporary file; the longest name Windows
# takes is written like any other.
#
# Usage: export_all_or_nothing.sh <morvat-export.exe> <file holder .exe> <wine prefix>
set -euo pipefail
export MORVAT_WINDOWS_EXPORT=$(readlink -f "$1") WINEPREFIX=$(readlink -f "$3")
holder=$(readlink -f "$2")
tool=$(readlink -f "$(dirname "$0")/wine_export.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL (morvat-export.exe under Wine, all or nothing): $*" >&2; exit 1; }

# Every file in the folder with its bytes, one line each.
contents() { (cd "$work/call" && for f in $(ls -A | sort); do printf '%s %s\n' "$f" "$(md5sum <"$f" | cut -c1-12)"; done); }

# expect_refused STAGE SAYS [through...] -- ARGUMENTS: the call ends with
# exit code 2 and one line saying SAYS, and the folder is as it was.
expect_refused() {
  local stage=$1 says=$2 code=0
  shift 2
  local through=()
  while [ "$1" != -- ]; do through+=("$1"); shift; done
  shift
  local before
  before=$(contents)
  (cd "$work/call" && "${through[@]}" "$tool" "$@" >"$work/out.txt" 2>"$work/err.txt") || code=$?
  [ "$code" = 2 ] || fail "$stage, $*: exit code $code, not 2 ($(cat "$work/err.txt"))"
  [ "$(tr -d '\r' <"$work/err.txt" | wc -l)" = 1 ] && grep -qF -- "$says" "$work/err.txt" ||
    fail "$stage, $*: the message is \"$(cat "$work/err.txt")\", not one line with \"$says\""
  [ "$(contents)" = "$before" ] || fail "$stage, $*: the folder was $before; now $(contents)"
  local call="$*"
  table+=$'\n'"$(printf '%-6s %-40s %s' "$stage" "${call:0:40}" "$(tr -d '\r' <"$work/err.txt" | cut -c16-100)")"
}

mkdir "$work/call"
for name in a.off c.stl held.stl; do echo keep >"$work/call/$name"; done
table="stage  call                                         message"

# The check: names Windows would take for a device or refuse, and one past
# the longest; with good targets before and after them.
for name in CON.svg con.stl 'LPT1.off' 'aux .stl' 'NUL.tar.stl' 'COM9.obj'; do
  expect_refused check "is the name of a device on Windows" -- --preset 8 a.off "$name" c.stl
done
for name in 'a<b.stl' 'a>b.stl' 'a"b.stl' 'a|b.stl' 'a?b.stl' 'a*b.stl'; do
  expect_refused check 'a file name on Windows cannot hold' -- --preset 8 a.off "$name" c.stl
done
long=$(printf 'n%.0s' $(seq 252)).stl
expect_refused check 'the name is longer than the 255 characters' -- --preset 8 a.off "$long"
chmod a-w "$work/call/c.stl"
expect_refused check 'the file is read-only' -- --preset 8 a.off c.stl
chmod u+w "$work/call/c.stl"

# The write: a.off's 13 kB fit a 16 kB limit, big.stl's 18 kB do not. The
# Windows program cannot ignore the limit's signal itself; the shell does.
expect_refused write 'cannot write' bash -c "trap '' XFSZ; ulimit -f 16; exec \"\$0\" \"\$@\"" -- --preset 59 a.off big.stl

# The move: every file written, then held.stl cannot be moved aside while
# another program holds it; a.off, moved in before it, is put back.
coproc HOLDER { cd "$work/call" && exec /usr/lib/wine/wine64 "$holder" held.stl; }
read -r -t 60 ready <&"${HOLDER[0]}" || true
[ "${ready%$'\r'}" = holding ] || fail "the file holder did not start: '$ready'"
expect_refused move "cannot write 'held.stl': it is open in another program" -- --preset 8 a.off held.stl c.stl
exec {HOLDER[1]}>&-
wait "$HOLDER_PID" || true

# The longest name Windows takes: written, its temporary shortened to fit.
longest=$(printf 'n%.0s' $(seq 251)).stl
rm -rf "$work/call" && mkdir "$work/call"
(cd "$work/call" && "$tool" --preset 1 "$longest" >/dev/null 2>"$work/err.txt") || fail "the 255-character name: $(cat "$work/err.txt")"
[ "$(ls -A "$work/call")" = "$longest" ] || fail "writing the 255-character name left: $(ls -A "$work/call")"

echo "$table"
echo "morvat-export.exe: every failing call left its folder as it was; the longest name was written"
