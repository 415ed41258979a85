#!/usr/bin/env bash
# The menus and the selector's focus with real keys and clicks, as a Win32
# program has them, under a window manager that does not bind Alt+F4:
# (a) Alt+V, Down, Enter opens 背景色 and Enter chooses 黒; (b) F10 and the
# arrows reach 75%灰; (c) Left and Right in an open menu move between menus
# and never turn the solid; (d) a drag begun in the picture while a menu is
# open closes the menu and still turns the solid; (e) after a click on the
# selector's title bar, Tab and Space toggle tile 0; (f) Alt+Space drops
# the system menu, Esc leaves its place highlighted, Left goes on to ﾍﾙﾌﾟ
# and no key turns the solid until a second Esc leaves the menus; (g)
# Alt+F4 closes the viewer, which ends with exit code 0.
#
# Usage: menu_session.sh <path to morvat>
set -euo pipefail

viewer=$(readlink -f "$1")
script=$(readlink -f "$0")
screen_size=1600x1024
fail_prefix="FAIL (menu session)"
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/session_lib.sh"

# The window manager's own configuration without its Alt+F4 and Alt+Space
# bindings: the keys must then reach the viewer, whose default handling
# closes it and drops its system menu.
openbox_config="$work/rc.xml"
python3 - /etc/xdg/openbox/rc.xml "$openbox_config" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
for key in ("A-F4", "A-space"):
    stripped = re.sub(r'\s*<keybind key="' + key + r'">.*?</keybind>', "", text, flags=re.S)
    assert stripped != text, "no " + key + " binding found to remove"
    text = stripped
open(sys.argv[2], "w", encoding="utf-8").write(stripped)
EOF

launch_viewer
wait_for_start_picture
read -r mx my mw mh <<<"$(screen_geometry "$main")"
read -r sx sy sw sh <<<"$(screen_geometry "$selector")"
px=$((mx + (mw - 512) / 2))
py=$((my + mh - 512))
picture_area="512x512+$px+$py"
selector_area="${sw}x${sh}+$sx+$sy"
corner_x=$((px + 4))
corner_y=$((py + 4))
wait_for 10 is_active "$main" || fail "right after start the active window is $(active_window), not the main window"

# (a) 表示 opens with タイルセレクタ highlighted, Down goes on to 背景色,
# Enter opens it with 黒 highlighted, Enter chooses 黒.
input_shown black "$picture_area" key alt+v Down Return Return ||
  fail "Alt+V, Down, Enter, Enter did not change the picture"
near "$(pixel black "$corner_x" "$corner_y")" 0,0,0 ||
  fail "after Alt+V, Down, Enter, Enter the background is $(pixel black "$corner_x" "$corner_y"), not black"

# (b) F10 highlights ﾌｧｲﾙ; Right goes to 表示 in menu mode, Down opens it,
# Down to 背景色, Right opens it, Down twice to 75%灰, Enter chooses it.
input_shown grey75 "$picture_area" key F10 Right Down Down Right Down Down Return ||
  fail "F10 and the arrows to 75%灰 did not change the picture"
near "$(pixel grey75 "$corner_x" "$corner_y")" 191,191,191 ||
  fail "after F10 and the arrows the background is $(pixel grey75 "$corner_x" "$corner_y"), not 75% grey"

# (c) With 加速 open, Right, Left, Left move between the menus; Esc, Esc
# leave them; only the Left after that turns the solid, and Right turns it
# back to exactly where it was.
root_shot unturned
input_shown turned "$picture_area" key alt+a Right Left Left Escape Escape Left ||
  fail "Left after the menus were left did not turn the solid"
input_shown back "$picture_area" key Right || fail "Right did not turn the solid back"
[ "$(area_difference unturned back "$picture_area")" -eq 0 ] ||
  fail "the arrows in the open menus reached the picture: $(area_difference unturned back "$picture_area") pixels differ"

# (d) 表示 open, then the left button goes down in the picture: the menu
# closes and the drag turns the solid, as with no menu open.
input_shown menu-open "$picture_area" key alt+v || fail "Alt+V did not open 表示 over the picture"
input_shown dragged "$picture_area" mousemove $((px + 256)) $((py + 300)) mousedown 1 \
  mousemove $((px + 316)) $((py + 300)) mouseup 1 || fail "the drag did not change the picture"
# Without the turn the picture would be the one before the menu opened.
[ "$(area_difference unturned dragged "$picture_area" 2%)" -gt 500 ] ||
  fail "the drag begun under the open menu did not turn the solid"
input_shown after-drag "$picture_area" key Up || fail "Up after the drag did not turn the solid: the menu still has the keys"

# (e) The main window has the keys; a click on the selector's title bar
# activates it with no control focused: the focus goes to its first tab
# stop ("OK"), Tab moves on to tile 0, Space toggles it (checked at start).
dialog_units 15 40
box_area="12x12+$((sx + unit_x))+$((sy + unit_y))"
click_title_bar "$selector"
wait_for 10 is_active "$selector" || fail "a click on the selector's title bar left $(active_window) active"
input_shown tab "$selector_area" key Tab || fail "Tab after the title-bar click did not move the selector's focus"
root_shot before-space
input_shown space "$box_area" key space || fail "Tab, Space after the title-bar click did not toggle tile 0"
[ "$(area_difference before-space space "$picture_area" 2%)" -eq 0 ] ||
  fail "Space in the selector changed the picture"

# (f) The system menu from the keyboard. The bar lies between the client
# area's top and the picture; the screen's own size is the area in which the
# system menu's pop-up drops down, wherever the layer puts it.
click_title_bar "$main"
wait_for 10 is_active "$main" || fail "a click on the main window's title bar left $(active_window) active"
bar_area="${mw}x$((py - my))+$mx+$my"
screen_area="${screen_size}+0+0"
# ﾍﾙﾌﾟ highlighted in menu mode as F10, Left, Left reach it (the system
# menu's place is left of ﾌｧｲﾙ), for the comparison below.
wait_until_still
root_shot bar-idle
input_shown help-by-f10 "$bar_area" key F10 Left Left || fail "F10, Left, Left highlighted no title of the bar"
input_shown bar-idle-again "$bar_area" key Escape || fail "Esc after F10, Left, Left did not leave the menus"
[ "$(area_difference bar-idle bar-idle-again "$bar_area")" -eq 0 ] ||
  fail "the bar did not come back to rest after Esc: $(area_difference bar-idle bar-idle-again "$bar_area") pixels differ"
input_shown system-menu "$screen_area" key alt+space || fail "Alt+Space showed nothing"
input_shown system-place "$screen_area" key Escape || fail "Esc did not put the system menu's pop-up away"
input_shown help-by-system "$bar_area" key Left || fail "Left from the system menu's place changed nothing on the bar"
[ "$(area_difference help-by-f10 help-by-system "$bar_area")" -eq 0 ] ||
  fail "after Alt+Space, Esc, Left the bar is not as with ﾍﾙﾌﾟ highlighted: $(area_difference help-by-f10 help-by-system "$bar_area") pixels differ"
[ "$(area_difference bar-idle-again help-by-system "$picture_area")" -eq 0 ] ||
  fail "Alt+Space, Esc, Left turned the solid: $(area_difference bar-idle-again help-by-system "$picture_area") pixels differ"
input_shown system-turned "$picture_area" key Escape Left || fail "Esc, Left after the system menu did not turn the solid"
[ "$(area_difference bar-idle system-turned "$bar_area")" -eq 0 ] ||
  fail "the bar is not at rest after the second Esc: $(area_difference bar-idle system-turned "$bar_area") pixels differ"

# (g) Alt+F4 with no binding in the window manager closes the viewer.
xdotool key alt+F4
code=0
timeout 20 tail --pid="$viewer_pid" -f /dev/null || fail "Alt+F4 did not close the viewer within 20 s"
wait "$viewer_pid" || code=$?
[ "$code" -eq 0 ] || fail "the viewer ended with exit code $code after Alt+F4"
echo "menu session: keyboard menus, the closing click, the selector's focus on activation and Alt+F4 as on Win32"
