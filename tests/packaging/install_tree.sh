#!/usr/bin/env bash
# Installs the build into a temporary folder as the package does (prefix
# /usr, DESTDIR) and checks what lands there: exactly the expected files; a
# desktop entry and metainfo the desktop's own validators accept; the entry's
# program and icon installed; each icon as large as its folder says and
# showing the viewer's picture; morvat-export writing a PNG; the viewer
# without the reset and geometry build the tests' sessions link instead.
#
# Usage: install_tree.sh <build folder>
set -euo pipefail

build=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"

# Exactly the expected files, nothing missing and nothing extra.
sort "$here/installed_files.txt" >"$work/expected"
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$work/installed"
diff -u "$work/expected" "$work/installed" >"$work/diff" ||
  fail "installed files differ from the expected list (- expected, + installed):
$(cat "$work/diff")"

# The validators: errors or warnings fail (hints are shown, not judged).
entry=$root/usr/share/applications/morvat.desktop
desktop-file-validate "$entry" >"$work/dfv" 2>&1 || fail "desktop-file-validate: $(cat "$work/dfv")"
if grep -E '(error|warning):' "$work/dfv"; then fail "desktop-file-validate complains"; fi
cat "$work/dfv"
metainfo=$root/usr/share/metainfo/io.github.morvat.morvat.metainfo.xml
appstreamcli validate --no-net --explain "$metainfo" >"$work/asv" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/asv")"

# What the menu shows and starts.
field() { sed -n "s/^$1=//p" "$entry"; }
[ "$(field Name)" = morvat ] || fail "Name is '$(field Name)'"
[ "$(field 'Comment\[ja\]')" = "正二十面体の59種の星型" ] ||
  fail "Comment[ja] is '$(field 'Comment\[ja\]')', not the About box's second line"
[ "$(field Categories)" = "Education;Science;Math;" ] || fail "Categories is '$(field Categories)'"
[ -x "$root/usr/bin/$(field Exec)" ] || fail "Exec=$(field Exec) is not an installed program"
grep -q '<summary xml:lang="ja">正二十面体の59種の星型</summary>' "$metainfo" ||
  fail "the metainfo's Japanese summary is not the About box's second line"
[ "$(field Icon)" = morvat ] || fail "Icon is '$(field Icon)'"

# The installed viewer runs BuildGeometry at creation, not the tests'
# replaceable build, and has no reset. The tree is installed unstripped, so
# its symbols are there to read; the first look makes sure of that.
symbols=$(nm -C "$root/usr/bin/morvat") || fail "nm cannot read the installed morvat"
grep -q ' T BuildGeometryAtCreation(' <<<"$symbols" ||
  fail "the installed morvat has no BuildGeometryAtCreation among its symbols"
if seam=$(grep -E 'ResetProgramState|TestGeometryBuild' <<<"$symbols"); then
  fail "the installed morvat carries the tests' seam: $seam"
fi

# The licence the project is published under, where Debian and the software
# centres read it.
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no MIT project licence"
grep -q '^License: Expat$' "$root/usr/share/doc/morvat/copyright" ||
  fail "the copyright file does not give the MIT (Expat) licence"

# Icons: the size each folder names; the larger ones the 32 x 32 image by
# nearest neighbour (ImageMagick's point filter takes the source pixel under
# each target pixel's centre), the scalable one the same pixels as 32 x 32.
icons=$root/usr/share/icons/hicolor
for size in 16 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/morvat.png
  got=$(identify -format '%m %wx%h' "$png")
  [ "$got" = "PNG ${size}x${size}" ] || fail "$png is '$got'"
  if [ "$size" -gt 32 ]; then
    convert "$icons/32x32/apps/morvat.png" -filter point -resize "${size}x${size}" "$work/sampled.png"
    differ=$(compare -metric AE "$png" "$work/sampled.png" null: 2>&1 || true)
    [ "$differ" = 0 ] || fail "$png differs from the 32 x 32 icon scaled by nearest neighbour in $differ pixels"
  fi
done
convert -background none "$icons/scalable/apps/morvat.svg" "$work/svg.png"
differ=$(compare -metric AE "$icons/32x32/apps/morvat.png" "$work/svg.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the scalable icon differs from the 32 x 32 icon in $differ pixels"

# The installed morvat-export writes a picture without any display.
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/morvat-export" --preset 8 "$work/h.png" \
  >"$work/export.log" 2>&1 || fail "morvat-export failed: $(cat "$work/export.log")"
got=$(identify -format '%m %wx%h' "$work/h.png")
[ "$got" = "PNG 512x512" ] || fail "morvat-export wrote '$got', not a 512 x 512 PNG"

echo "install tree: $(wc -l <"$work/installed") files as expected; desktop entry and metainfo valid; icons match"
