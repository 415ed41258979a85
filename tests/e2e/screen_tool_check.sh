#!/usr/bin/env bash
# The sessions' look at the screen, checked on pictures made for it: the
# count of differing pixels at several fuzz values (six pixel pairs whose
# channels differ by known amounts, counted as the image tools count them),
# areas at different places in the two pictures, one pixel's colour, the
# refusals, and on a private X server the checksum and the pictures of the
# screen and of a window.
#
# Usage: screen_tool_check.sh <path to screen_tool>
set -euo pipefail

tool=$(readlink -f "$1")
script=$(readlink -f "$0")
# The sessions' library runs this on its own X server, with the tool as the
# program it passes on.
viewer=$tool
export MORVAT_SCREEN_TOOL=$tool
fail_prefix="FAIL (screen tool)"
screen_size=640x480
# No window manager holds this display open, so without -noreset the server
# would reset each time the tool's short-lived connections leave it with no
# client, and a client connecting just then, xlogo below, is closed with the
# others.
xvfb_options=-noreset
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/session_lib.sh"

# a: grey 100 five times, then black. b: the same with its channels moved
# by (5,0,0), (6,0,0), (3,3,3), (2,2,2), (4,3,0) and (1,0,0). c: b behind
# two white pixels.
row() {  # file colours...
  local file=$1 pixels=()
  shift
  for colour in "$@"; do pixels+=("xc:rgb($colour)"); done
  convert -size 1x1 "${pixels[@]}" +append -depth 8 -type TrueColor "$work/$file"
}
row a.png 100,100,100 100,100,100 100,100,100 100,100,100 100,100,100 0,0,0
row b.png 105,100,100 106,100,100 103,103,103 102,102,102 104,103,100 1,0,0
row c.png 255,255,255 255,255,255 105,100,100 106,100,100 103,103,103 102,102,102 104,103,100 1,0,0

# A pixel differs when a channel differs by more than the fuzz (a share of
# 255): 5.1 at 2 %, 2.55 at 1 %, and anything at all without fuzz.
while read -r first second area fuzz origin expected; do
  arguments=("$work/$first" "$work/$second" "$area" "$fuzz")
  [ "$origin" = - ] || arguments+=("$origin")
  got=$("$tool" diff "${arguments[@]}") || fail "diff ${arguments[*]} failed"
  [ "$got" = "$expected" ] || fail "diff $first $second $area $fuzz $origin: $got pixels, not $expected"
done <<'EOF'
a.png b.png 6x1+0+0 0 - 6
a.png b.png 6x1+0+0 1% - 4
a.png b.png 6x1+0+0 2% - 1
a.png b.png 6x1+0+0 3% - 0
a.png b.png 3x1+3+0 1% - 1
a.png a.png 6x1+0+0 0 - 0
a.png c.png 6x1+0+0 2% +2+0 1
c.png a.png 6x1+2+0 1% +0+0 4
a.png c.png 6x1+0+0 0 +0+0 6
EOF

[ "$("$tool" pixel "$work/b.png" 2 0)" = 103,103,103 ] || fail "pixel (2, 0) of b is $("$tool" pixel "$work/b.png" 2 0)"
[ "$("$tool" pixel "$work/c.png" 7 0)" = 1,0,0 ] || fail "pixel (7, 0) of c is $("$tool" pixel "$work/c.png" 7 0)"

# Refusals: exit 1 and a line that says why, nothing on standard output.
while IFS='|' read -r arguments reason; do
  read -ra words <<<"${arguments//@/$work/}"
  code=0
  "$tool" "${words[@]}" >"$work/out" 2>"$work/err" || code=$?
  [ "$code" -eq 1 ] || fail "screen_tool $arguments: exit code $code, not 1"
  [ ! -s "$work/out" ] || fail "screen_tool $arguments wrote $(cat "$work/out")"
  grep -q "$reason" "$work/err" || fail "screen_tool $arguments said '$(cat "$work/err")', not '$reason'"
done <<'EOF'
diff @a.png @b.png 7x1+0+0|the area is not inside
diff @a.png @c.png 6x1+0+0 0 +3+0|the area is not inside
diff @a.png @b.png 6x1+0+0 2|bad fuzz
diff @a.png @b.png 6x1-1+0|bad area
diff @a.png @missing.png 1x1+0+0|cannot read
pixel @a.png 6 0|the pixel is not inside
shot @s.png 12345|no window 12345
frobnicate|usage
EOF

# The screen: the checksum stands still on a still screen and changes when
# a window appears; the picture of the window is its client area's size,
# and shows the same pixels as the picture of the screen at its place.
before=$("$tool" checksum)
[ "$("$tool" checksum)" = "$before" ] || fail "the checksum of a still screen changed"
xlogo -geometry 120x90+30+40 2>"$work/xlogo.err" &
pids+=($!)
logo=
for _ in $(seq 100); do
  logo=$(xdotool search --onlyvisible --name '^xlogo$' 2>/dev/null | head -n 1 || true)
  [ -n "$logo" ] && [ "$("$tool" checksum)" != "$before" ] && break
  sleep 0.1
done
[ -n "$logo" ] || fail "xlogo did not appear; it said: $(grep -v 'Cannot convert string' "$work/xlogo.err")"
[ "$("$tool" checksum)" != "$before" ] || fail "the checksum did not change when a window appeared"
"$tool" shot "$work/screen.png" || fail "no picture of the screen"
"$tool" shot "$work/logo.png" "$logo" || fail "no picture of the window"
[ "$(identify -format %wx%h "$work/screen.png")" = 640x480 ] || fail "the screen's picture is $(identify -format %wx%h "$work/screen.png")"
[ "$(identify -format %wx%h "$work/logo.png")" = 120x90 ] || fail "the window's picture is $(identify -format %wx%h "$work/logo.png")"
# (With no window manager the window keeps X's one-pixel border, so its
# client area starts at 31, 41.)
[ "$("$tool" diff "$work/screen.png" "$work/logo.png" 120x90+31+41 0 +0+0)" = 0 ] ||
  fail "the window's picture differs from the screen at its place"
[ "$("$tool" diff "$work/screen.png" "$work/logo.png" 120x90+32+41 0 +0+0)" != 0 ] ||
  fail "the window's picture matches the screen one pixel off its place too"
echo "screen tool: counts, places, pixels, refusals, checksum and pictures as expected"
