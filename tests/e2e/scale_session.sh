#!/usr/bin/env bash
# The desktop's scale: the viewer started once at scale 1 and once with
# Xft.dpi 192 (scale 2), as a desktop sets it. At scale 2 the picture's
# client area must be 1024 x 1024 device pixels below the menu bar, the
# picture scaled down to 512 x 512 must match the scale-1 picture but for
# the pixels along its edges, and the selector's texts must be twice as
# tall.
#
# Usage: scale_session.sh <path to morvat>
set -euo pipefail

viewer=$(readlink -f "$1")
script=$(readlink -f "$0")
screen_size=3200x1600  # room for both windows side by side at scale 2
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/session_lib.sh"

# Height in pixels of the dark text inside the selector's preset label field
# ("59-icosahedra", 5,10 60x15 dialog units; the inside of its sunken frame).
label_text_height() {  # shot
  local sx sy sw sh
  read -r sx sy sw sh <<<"$(screen_geometry "$selector")"
  local x0 y0 w h
  dialog_units 8 12
  x0=$((sx + unit_x)) y0=$((sy + unit_y))
  dialog_units 54 11
  w=$unit_x h=$unit_y
  convert "$work/$1.png" -crop "${w}x${h}+$x0+$y0" +repage -colorspace Gray -threshold 50% -negate \
    -trim -format '%h' info:
}

# The picture (the client area's bottom, below the menu bar) of one run, at
# the device pixels it has; sets picture_size.
take_picture() {  # shot
  local mx my mw mh
  read -r mx my mw mh <<<"$(screen_geometry "$main")"
  picture_size=$mw
  convert "$work/$1.png" -crop "${mw}x${mw}+$mx+$((my + mh - mw))" +repage "$work/$1-picture.png"
}

start_window_manager

launch_viewer
wait_for_start_picture
import -window root "$work/scale1.png"
take_picture scale1
[ "$picture_size" -eq 512 ] || fail "at scale 1 the client area is $picture_size pixels wide, not 512"
text1=$(label_text_height scale1)
close_and_expect_exit_zero

echo "Xft.dpi: 192" | xrdb -nocpp -merge
launch_viewer
wait_for_start_picture
import -window root "$work/scale2.png"
take_picture scale2
[ "$picture_size" -eq 1024 ] || fail "at scale 2 the client area is $picture_size pixels wide, not 1024"
text2=$(label_text_height scale2)

# Scaled down, the picture is the scale-1 one: any pixel that differs lies on
# an edge of the scale-1 picture (or next to one).
convert "$work/scale2-picture.png" -filter Box -resize 512x512 "$work/scale2-half.png"
# (Edges per colour channel: two faces can be equally bright.)
convert "$work/scale1-picture.png" -morphology Edge Square:1 -separate -evaluate-sequence Max \
  -threshold 2% -morphology Dilate Square:1 "$work/edges.png"
compare -fuzz 12% "$work/scale1-picture.png" "$work/scale2-half.png" -compose Src \
  -highlight-color white -lowlight-color black "$work/differs.png" 2>/dev/null || true
off_edges=$(convert "$work/differs.png" \( "$work/edges.png" -negate \) -compose Multiply -composite \
  -colorspace Gray -format '%[fx:round(mean*w*h)]' info:)
[ "$off_edges" -le 16 ] || fail "the scale-2 picture, scaled down, differs from the scale-1 picture in $off_edges pixels away from edges"

# Texts twice as tall, give or take a pixel or two.
diff=$((text2 - 2 * text1))
[ "$text1" -gt 3 ] && [ "${diff#-}" -le 2 ] ||
  fail "the label's text is $text1 pixels tall at scale 1 and $text2 at scale 2"

close_and_expect_exit_zero
echo "scale session: 1024 x 1024 picture at scale 2 matching the scale-1 picture off its edges ($off_edges pixels), label text $text1 -> $text2 pixels"
