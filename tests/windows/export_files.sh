#!/usr/bin/env bash
# morvat-export.exe under Wine against the Linux tool: for a table of
# presets the OFF, OBJ (with its MTL), STL and SVG files, and for a few the
# net's SVG, are the same bytes;
# a target in folders with Japanese names and a space is written; a PNG or
# the sheet is refused with exit code 2, one line and nothing written; and
# --help lists only what the Windows build writes.
#
# Usage: export_files.sh <morvat-export.exe> <Linux morvat-export> <wine prefix>
set -euo pipefail
export MORVAT_WINDOWS_EXPORT=$(readlink -f "$1") WINEPREFIX=$(readlink -f "$3")
linux=$(readlink -f "$2")
windows=$(readlink -f "$(dirname "$0")/wine_export.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL (morvat-export.exe under Wine): $*" >&2; exit 1; }

# Presets with few and many faces, chiral ones and a mirror image, tiles by
# label, a diagram of another face plane at another scale.
selections=(
  "--preset 1"
  "--preset 3"
  "--preset 8"
  "--preset 26"
  "--preset 47"
  "--preset 47 --mirror"
  "--preset 47l"
  "--preset 59"
  "--tiles 0,2r,13l"
  "--preset 26 --face 5 --edge-mm 33.5"
)
mkdir -p "$work/linux" "$work/windows"
table="kind  selection                          bytes    same"
for selection in "${selections[@]}"; do
  for side in linux windows; do
    tool=$linux
    [ $side = windows ] && tool=$windows
    # shellcheck disable=SC2086 # the selection is several words
    (cd "$work/$side" && rm -f s.* && "$tool" $selection s.off s.obj s.stl s.svg >/dev/null 2>"$work/$side.err") ||
      fail "$side, $selection: exit code $?: $(cat "$work/$side.err")"
  done
  for kind in off obj mtl stl svg; do
    cmp -s "$work/linux/s.$kind" "$work/windows/s.$kind" ||
      fail "$selection: the .$kind files differ: $(cmp "$work/linux/s.$kind" "$work/windows/s.$kind" 2>&1 | head -n 1)"
    table+=$'\n'"$(printf '%-5s %-34s %8d same' "$kind" "$selection" "$(stat -c %s "$work/linux/s.$kind")")"
  done
done

# Nets for paper models, the SVG the Windows build writes.
# Every copy is packed onto the pages cell by cell, where a last bit of a
# sine can move a piece: 41 and 45 each once differed between the systems.
for selection in "--preset 8 --edge-mm 30" "--preset 26 --edge-mm 30 --paper letter" "--preset 47l --all-copies" \
  "--preset 41 --edge-mm 30" "--preset 45 --edge-mm 30" "--preset 42 --edge-mm 30 --each-kind-once"; do
  for side in linux windows; do
    tool=$linux
    [ $side = windows ] && tool=$windows
    # shellcheck disable=SC2086 # the selection is several words
    (cd "$work/$side" && rm -f n.svg && "$tool" $selection --net n.svg >/dev/null 2>"$work/$side.err") ||
      fail "$side, $selection --net: exit code $?: $(cat "$work/$side.err")"
  done
  cmp -s "$work/linux/n.svg" "$work/windows/n.svg" ||
    fail "$selection: the nets differ: $(cmp "$work/linux/n.svg" "$work/windows/n.svg" 2>&1 | head -n 1)"
  table+=$'\n'"$(printf '%-5s %-34s %8d same' net "$selection" "$(stat -c %s "$work/linux/n.svg")")"
done

# A target whose folders and name are no ANSI code page's.
mkdir -p "$work/windows/名前"
(cd "$work/windows" && "$windows" --preset 8 '名前\立体 8.stl' >/dev/null) || fail "writing 名前\\立体 8.stl failed"
"$linux" --preset 8 "$work/h.stl" >/dev/null
cmp -s "$work/windows/名前/立体 8.stl" "$work/h.stl" || fail "名前/立体 8.stl is not the Linux tool's H"

# Pictures are refused, before anything is written.
for call in "--preset 8 keep.stl out.png" "--sheet all.png" "--preset 26 keep.stl --net keep.svg out.pdf"; do
  rm -rf "$work/refused" && mkdir "$work/refused"
  code=0
  # shellcheck disable=SC2086
  (cd "$work/refused" && "$windows" $call >"$work/out.txt" 2>"$work/err.txt") || code=$?
  [ "$code" = 2 ] || fail "$call: exit code $code, not 2"
  [ "$(tr -d '\r' <"$work/err.txt" | wc -l)" = 1 ] && grep -q 'drawn only by the Linux build' "$work/err.txt" ||
    fail "$call: the message is \"$(cat "$work/err.txt")\""
  [ -z "$(ls -A "$work/refused")" ] || fail "$call wrote $(ls -A "$work/refused")"
done

"$windows" --help | tr -d '\r' >"$work/help.txt"
grep -q 'FILE.svg' "$work/help.txt" && grep -q -- '--edge-mm' "$work/help.txt" || fail "--help lacks the diagram"
if grep -qE 'FILE\.png|--sheet|--latitude|--size' "$work/help.txt"; then
  fail "--help offers what the Windows build does not write: $(grep -E 'FILE\.png|--sheet|--latitude|--size' "$work/help.txt" | head -n 1)"
fi
echo "$table"
echo "morvat-export.exe: the same bytes as the Linux tool for ${#selections[@]} selections and 6 nets, a Japanese path, pictures refused, --help"
