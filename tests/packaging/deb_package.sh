#!/usr/bin/env bash
# Builds the .deb from the build folder with cpack and checks it as Debian
# does: the files it holds are exactly the installed ones, Depends names
# run-time libraries (from dpkg-shlibdeps, no development packages) and the
# fonts, and lintian finds no error. Lintian's warnings are shown.
#
# Usage: deb_package.sh <build folder>
set -euo pipefail

build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/morvat_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single morvat_*.deb: $(ls "$work")"
deb=${debs[0]}

sort "$here/installed_files.txt" >"$work/expected"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort >"$work/packed"
diff -u "$work/expected" "$work/packed" >"$work/diff" ||
  fail "packed files differ from the expected list (- expected, + packed):
$(cat "$work/diff")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-ipafont-gothic fonts-dejavu-core libc6 libqt6widgets6 libglu1-mesa; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
if grep -qE -- '-dev( |,|$)' <<<"$depends"; then fail "Depends names a development package: $depends"; fi

lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 ||
  fail "lintian: $(cat "$work/lintian")"
grep -v '^N: ' "$work/lintian" || true

echo "deb package: $(basename "$deb"), $(stat -c %s "$deb") bytes, Depends: $depends"
