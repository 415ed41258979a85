#!/usr/bin/env bash
# Our window-system layer against the real Win32: one table of keyboard and
# mouse scripts, played by xdotool as a person would play them, first
# against the Linux program under openbox, then against morvat.exe under
# Wine, on the same X server. After each row both must show what the row
# says: the picture (pixel for pixel what morvat-export draws for that view,
# whenever no box covers it), the active window, whether the tile selector
# is open and, read from another process under Wine, the view's fields.
# The rows run on from one another, as one person's session; each changes
# the picture or the active window, so that a row is never taken as done
# before its input was handled.
#
# Usage: reference_session.sh <Linux morvat> <morvat.exe> <morvat-window-reader.exe> <Linux morvat-export> <wine prefix>
set -euo pipefail

if [ -z "${MORVAT_E2E_INNER:-}" ]; then
  export MORVAT_LINUX=$(readlink -f "$1") MORVAT_WINDOWS_EXE=$(readlink -f "$2")
  export MORVAT_WINDOWS_READER=$(readlink -f "$3") MORVAT_EXPORT=$(readlink -f "$4") WINEPREFIX=$(readlink -f "$5")
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
viewer=$MORVAT_LINUX
script=$(readlink -f "$0")
# shellcheck source=tests/e2e/session_lib.sh
source "$(dirname "$script")/../e2e/session_lib.sh"

about='ﾊﾞｰｼﾞｮﾝ情報'

# ---- The table ---------------------------------------------------------------
# row | what the person does | selection | longitude latitude distance | background | active window | selector
# (selection: morvat-export's; background: 0, 25 or 75 per cent grey; the
# active window by its caption; the selector "open" or "gone".)
# "A ~ B" as the active window: A, as Windows itself does it and our layer
# must; under Wine also B. Wine gives the X focus to a window the program
# activates without telling the window manager, and follows the window
# manager when it focuses a window it has just mapped: a dialog that the
# program opens and at once turns the keys away from may end up active when
# the window manager comes to it after the program.
#
# On Windows the tile selector, opened from the menu, is activated as it
# appears and hands the keys back to the main window at once (it posts
# WM_USER to its owner), so the main window ends active.
table() {
  cat <<'EOF'
start, the main window clicked     | click_title main                                  | --tiles 0  | 0 0 80    | 25 | morvat               | open
arrows                             | keys Left Left Up                                 | --tiles 0  | 2 -1 80   | 25 | morvat               | open
Alt+V Down Right Enter: 黒         | keys alt+v Down Right Return                      | --tiles 0  | 2 -1 80   | 0  | morvat               | open
Alt+A Down Enter: x2, then Left    | keys alt+a Down Return Left                       | --tiles 0  | 4 -1 80   | 0  | morvat               | open
F10 Right Enter Down Enter Up Enter| keys F10 Right Return Down Return Up Return       | --tiles 0  | 4 -1 80   | 75 | morvat               | open
Alt alone, to x5, then Right       | keys alt Right Right Down Down Down Return Right  | --tiles 0  | -1 -1 80  | 75 | morvat               | open
Esc Esc leaves the menus           | keys alt+v Escape Escape Left                     | --tiles 0  | 4 -1 80   | 75 | morvat               | open
Page Down at x5                    | keys Next                                         | --tiles 0  | 4 -1 85   | 75 | morvat               | open
Alt+? opens the About box          | keys alt+question                                 | -          | 4 -1 85   | 75 | ﾊﾞｰｼﾞｮﾝ情報          | open
Enter closes it                    | keys Return                                       | --tiles 0  | 4 -1 85   | 75 | morvat               | open
Alt+H Enter opens it               | keys alt+h Return                                 | -          | 4 -1 85   | 75 | ﾊﾞｰｼﾞｮﾝ情報          | open
Esc closes it                      | keys Escape                                       | --tiles 0  | 4 -1 85   | 75 | morvat               | open
Home                               | keys Home                                         | --tiles 0  | 0 0 80    | 75 | morvat               | open
8: H and OK by the mouse           | click_selector 102 127; click_selector 35 277     | --preset 8 | 0 0 80    | 75 | morvat               | open
Alt+/ opens the About box          | click_title main; keys alt+slash                  | -          | 0 0 80    | 75 | ﾊﾞｰｼﾞｮﾝ情報          | open
its close box closes it            | close_box about                                   | --preset 8 | 0 0 80    | 75 | morvat               | open
selector: Tab from OK, Space, Enter| click_title selector; keys Tab space Return       | --tiles 0,13r,13l,14 | 0 0 80 | 75 | morvat     | open
selector: Esc closes it            | click_title selector; keys Escape                 | --tiles 0,13r,13l,14 | 0 0 80 | 75 | morvat     | gone
Alt+V Enter opens it again         | keys alt+v Return                                 | --tiles 0,13r,13l,14 | 0 0 80 | 75 | morvat ~ morvat tile selector | open
a drag to the right in the picture | click_title main; drag 30 0                       | --tiles 0,13r,13l,14 | -30 0 80 | 75 | morvat     | open
the wheel turned away, at x5       | wheel 4                                           | --tiles 0,13r,13l,14 | -30 0 75 | 75 | morvat     | open
the selector's close box           | close_box selector                                | --tiles 0,13r,13l,14 | -30 0 75 | 75 | morvat     | gone
EOF
}

# ---- What the person does ----------------------------------------------------
keys() { xdotool key --delay 120 "$@"; }
# The selector's window now: closed and opened again, it is a new one.
selector_now() { xdotool search --onlyvisible --name '^morvat tile selector$' 2>/dev/null | head -n 1; }
# A click on a title bar; the person waits until the window manager shows
# that window active before typing.
click_title() {  # main | selector
  local id
  id=$([ "$1" = main ] && echo "$main" || selector_now)
  click_title_bar "$id"
  wait_for 10 is_active "$id" || fail "a click on the title bar of $1 did not activate it"
}
close_box() {  # about | selector: the window manager closes it, as its close box does
  local id
  id=$([ "$1" = about ] && find_window "^$about\$" || selector_now)
  wmctrl -i -c "$id"
}
drag() {  # dx dy: with the left button, from the picture's centre, in steps
  local mx my mw mh x y i
  read -r mx my mw mh <<<"$(screen_geometry "$main")"
  x=$((mx + mw / 4)) y=$((my + mh - 256))
  xdotool mousemove "$x" "$y" mousedown 1
  for i in 1 2 3; do xdotool mousemove $((x + $1 * i / 3)) $((y + $2 * i / 3)); sleep 0.1; done
  xdotool mouseup 1
}
wheel() {  # button: 4 turns it away from the person, 5 towards
  local mx my mw mh
  read -r mx my mw mh <<<"$(screen_geometry "$main")"
  xdotool mousemove $((mx + mw / 4)) $((my + mh - 256)) click "$1"
}
click_selector() {  # x y, in the selector's dialog units
  local sx sy
  read -r sx sy sw sh <<<"$(screen_geometry "$(selector_now)")"
  dialog_units "$1" "$2"
  xdotool mousemove $((sx + unit_x)) $((sy + unit_y)) click 1
  sleep 0.3  # a press and its release, not a double click with the next one
}

# ---- What is seen ----------------------------------------------------------------
selector_state() { [ -n "$(selector_now)" ] && echo open || echo gone; }
# What the program shows now: seen_active, seen_selector and (morvat.exe
# only) seen_fields. The active window is the one the window system holds
# active: for the Linux program the window manager's, for morvat.exe
# Windows' own (GetForegroundWindow), since Wine gives the X focus to the
# window Windows activates without telling the window manager, whose
# highlighted window may then lag behind.
look() {  # program
  if [ "$1" = morvat ]; then
    seen_active=$(xdotool getactivewindow getwindowname 2>/dev/null || echo none)
    seen_selector=$(selector_state)
    seen_fields=-
    return
  fi
  /usr/lib/wine/wine64 "$MORVAT_WINDOWS_READER" 2>&1 | tr -d '\r' >"$work/read.txt" || true
  seen_active=$(sed -n 's/^active //p' "$work/read.txt")
  seen_selector=$(grep -qx 'selector gone' "$work/read.txt" && echo gone || echo open)
  seen_fields=-
  [ "$seen_selector" = gone ] ||
    seen_fields="$(sed -n 's/^field 1085 //p' "$work/read.txt") $(sed -n 's/^field 1086 //p' "$work/read.txt") $(sed -n 's/^field 1087 //p' "$work/read.txt")"
}
row_shown() {  # program expected-picture active selector fields
  local windows=${3%% ~ *} wine=${3#* ~ }
  look "$1"
  [ "$seen_active" = "$windows" ] || { [ "$1" = morvat.exe ] && [ "$seen_active" = "$wine" ]; } || return 1
  [ "$seen_selector" = "$4" ] || return 1
  [ "$seen_fields" = - ] || [ "$seen_fields" = "$5" ] || return 1
  [ "$2" = - ] || uncovered_picture_matches "$2" "$(selector_now)"
}

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; echo "${s%"${s##*[![:space:]]}"}"; }

play_table() {  # program-name
  local n=0 name action selection view background active shown expected lon lat dist
  launch_viewer
  wait_for_start_picture
  while IFS='|' read -r name action selection view background active shown; do
    n=$((n + 1))
    name=$(trim "$name") action=$(trim "$action") selection=$(trim "$selection")
    view=$(trim "$view") background=$(trim "$background") active=$(trim "$active") shown=$(trim "$shown")
    read -r lon lat dist <<<"$view"
    expected=-
    if [ "$selection" != - ]; then
      expected=$work/expected-$n.png
      [ -f "$expected" ] || "$MORVAT_EXPORT" $selection --longitude "$lon" --latitude "$lat" --distance "$dist" \
        --background "$background" "$expected" >/dev/null
    fi
    eval "$action"
    if ! wait_for 20 row_shown "$1" "$expected" "$active" "$shown" "$lon $lat $dist"; then
      root_shot "failed-$1-$n"
      fail "$1, row $n ($name): the active window is \"$seen_active\" (not \"$active\"), the selector $seen_selector (not $shown), the fields $seen_fields (not $lon $lat $dist)$([ "$expected" = - ] || echo ", the picture differs in ${differing:-?} pixels from $selection at $view, background $background")"
    fi
    echo "$1: row $n ($name) as expected"
  done < <(table)
  close_and_expect_exit_zero
}

[ "${MORVAT_REFERENCE_ONLY:-morvat}" = morvat ] && play_table morvat
viewer=$(readlink -f "$(dirname "$script")/wine_morvat.sh")
[ "${MORVAT_REFERENCE_ONLY:-morvat.exe}" = morvat.exe ] && play_table morvat.exe
echo "reference session: every row of the table as expected, from the Linux program and from morvat.exe under Wine"
