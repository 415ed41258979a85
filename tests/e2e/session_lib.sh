# Shared by the end-to-end sessions: a private Xvfb with a window manager of
# its own, the viewer started on it, its two windows found and laid side by
# side, and pictures of the main window. Source it after setting `viewer`
# (the binary) and `script` (the session's own path), and optionally
# `fail_prefix`, `screen_size` (default 1280x1024), `xvfb_options` (more of
# the X server's options) and `openbox_config` (a configuration file of the
# window manager's own); it re-runs the session under xvfb-run first.

# The look at the screen: pictures, their differences and pixels, and the
# screen's checksum (tests/support/screen_tool.cpp, built with the tests).
screen_tool=${MORVAT_SCREEN_TOOL:?"give the screen tool's path in MORVAT_SCREEN_TOOL (ctest does)"}

# The About box is found by its Japanese title; xdotool matches window names
# only in a UTF-8 locale, which a bare environment (LANG unset) lacks.
export LC_ALL=C.UTF-8

if [ -z "${MORVAT_E2E_INNER:-}" ]; then
  export MORVAT_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 ${screen_size:-1280x1024}x24 ${xvfb_options:-}" "$script" "$viewer"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# On failure the screenshots are kept in MORVAT_E2E_SHOTS, when it names a folder.
# A failure also says whether the window manager was still running: without
# it no window is activated or closed on request, whatever the viewer does.
fail() {
  echo "${fail_prefix:-FAIL}: $*" >&2
  window_manager_report >&2
  if [ -n "${MORVAT_E2E_SHOTS:-}" ]; then cp "$work"/*.png "$MORVAT_E2E_SHOTS"/ 2>/dev/null || true; fi
  exit 1
}

# A client area's place on the screen and its size: X Y WIDTH HEIGHT.
# (xwininfo reads the absolute position; xdotool's is off by the frame's
# title bar under a window manager, which matters only to screen pictures.)
screen_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                           /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# Geometry of a window's client area: X Y WIDTH HEIGHT.
client_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# Starts openbox once per display (it also keeps the display from resetting
# between clients, which would drop its X resources), and waits until it
# manages the screen. While other tests start and stop X servers of their
# own beside this one, openbox has once failed to open a display that every
# later client opened; it is then started again, up to three times.
window_manager_pid=
start_window_manager() {
  [ -n "$window_manager_pid" ] && return 0
  local attempt
  for attempt in 1 2 3; do
    openbox --sm-disable ${openbox_config:+--config-file "$openbox_config"} >"$work/openbox.log" 2>&1 &
    window_manager_pid=$!
    pids+=($window_manager_pid)
    for _ in $(seq 100); do
      kill -0 "$window_manager_pid" 2>/dev/null || break
      wmctrl -m >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    echo "openbox did not start (attempt $attempt): $(tail -n 5 "$work/openbox.log")" >&2
    kill "$window_manager_pid" 2>/dev/null || true
    wait "$window_manager_pid" 2>/dev/null || true
    sleep 1
  done
  fail "the window manager could not be started"
}

window_manager_report() {
  [ -n "$window_manager_pid" ] || return 0
  if kill -0 "$window_manager_pid" 2>/dev/null; then
    echo "  (openbox is running; wmctrl -m: $(wmctrl -m 2>&1 | head -n 1))"
  else
    local code=0
    wait "$window_manager_pid" 2>/dev/null || code=$?
    echo "  (openbox had ended, exit status $code; its output: $(tail -n 20 "$work/openbox.log" 2>/dev/null))"
  fi
}

# Starts the window manager and the viewer, and sets viewer_pid, main and
# selector (window ids). Extra arguments are environment settings for the
# viewer (NAME=VALUE). The windows stay where the window manager put them.
launch_viewer() {
  start_window_manager
  env "$@" "$viewer" >"$work/stdout" 2>"$work/stderr" &
  viewer_pid=$!
  pids+=($viewer_pid)

  main=$(find_window '^morvat$') || fail "the main window did not appear"
  selector=$(find_window '^morvat tile selector$') || fail "the tile selector did not appear"
}

# The id of the visible window with that name, waiting up to 20 s for it.
# (A search can trip over a window that goes while it runs; it is tried again.)
find_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# launch_viewer, then the windows laid side by side; sets mw/mh and sw/sh
# (client sizes of the main window and the selector), px/py (the picture:
# the bottom 512 x 512 under the menu bar).
start_viewer() {
  launch_viewer

  # The selector opens over the main window's right edge; these sessions
  # move it aside only to make room, so that the whole solid is seen and
  # clicks on the selector never land on the picture. The desktop session
  # leaves both windows where the window manager put them.
  xdotool windowmove --sync "$main" 0 0 2>/dev/null || xdotool windowmove "$main" 0 0
  xdotool windowmove --sync "$selector" 640 0 2>/dev/null || xdotool windowmove "$selector" 640 0
  wait_for_start_picture
  read -r _ _ mw mh <<<"$(client_geometry "$main")"
  read -r _ _ sw sh <<<"$(client_geometry "$selector")"
  px=$(((mw - 512) / 2))
  py=$((mh - 512))
  picture_area="512x512+$px+$py"  # the picture in pictures taken by shot
}

# A picture of the main window as it is on screen (menu bar and picture).
shot() { "$screen_tool" shot "$work/$1.png" "$main"; }

# The window manager asks the main window to close, as its close box does;
# the viewer must then end with exit code 0.
close_and_expect_exit_zero() {
  wmctrl -i -c "$main"
  local code=0
  # Generous: beside a loaded test run the close request and the teardown
  # of GL and Qt can take seconds.
  if ! timeout 30 tail --pid="$viewer_pid" -f /dev/null; then
    local state windows
    state=$(grep -E '^State:' "/proc/$viewer_pid/status" 2>/dev/null || echo "gone")
    windows=$(xdotool search --onlyvisible --name '^morvat' 2>/dev/null | wc -l || true)
    fail "the viewer did not end within 30 s after its window was closed ($state; $windows of its windows still on the screen)"
  fi
  wait "$viewer_pid" || code=$?
  [ "$code" -eq 0 ] || fail "exit code $code; stderr: $(cat "$work/stderr")"
}

# A picture of the whole screen, as the person sees it.
root_shot() { "$screen_tool" shot "$work/$1.png"; }

# Whether the main window's picture (SIDE x SIDE, default 512), where a
# window over it leaves it in view, is that part of an expected picture,
# every pixel. The tile selector opens over the main window's right edge and
# stays where the window manager put it: what it covers is not compared, but
# at least a quarter of the picture's width must be in view.
uncovered_picture_matches() {  # expected-picture covering-window-or-empty [side]
  local side=${3:-512} mx my mw mh px py width sx
  width=$side
  read -r mx my mw mh <<<"$(screen_geometry "$main")"
  px=$((mx + (mw - side) / 2)) py=$((my + mh - side))
  if [ -n "$2" ]; then
    read -r sx _ _ _ <<<"$(screen_geometry "$2")"
    sx=$((sx - 12))  # its frame
    [ "$sx" -gt "$px" ] && [ "$sx" -lt $((px + side)) ] && width=$((sx - px))
  fi
  [ "$width" -ge $((side / 4)) ] || return 1
  root_shot seen
  [ "$("$screen_tool" diff "$work/seen.png" "$1" "${width}x$side+$px+$py" 0 +0+0 2>&1 || true)" = 0 ]
}

# Pixels that differ between two pictures (taken by shot or by root_shot) in
# one area of them, by more than FUZZ (default: by anything at all).
area_difference() {  # shot-a shot-b WIDTHxHEIGHT+X+Y [FUZZ%]
  "$screen_tool" diff "$work/$1.png" "$work/$2.png" "$3" "${4:-0}" 2>&1 || true
}

# An area of the screen differs by more than a trace from picture SHOT.
area_changed_since() {  # shot area
  root_shot now
  [ "$(area_difference "$1" now "$2" 2%)" -gt 0 ] 2>/dev/null
}

# Sends input (xdotool's arguments) and waits for the viewer to show it:
# until an area of the screen differs from the picture before-NAME taken
# just before the input (20 s at most), then until the screen stands still;
# then takes root_shot NAME. Waiting for the change is what tells that the
# viewer has handled the input: a screen that merely stands still may be one
# whose viewer has not yet read it. Returns 1 if the area never changed.
input_shown() {  # name area xdotool-arguments...
  local name=$1 area=$2 status=0
  shift 2
  root_shot "before-$name"
  xdotool "$@"
  wait_for 20 area_changed_since "before-$name" "$area" || status=1
  wait_until_still
  root_shot "$name"
  return $status
}

# The tile selector's dialog units in pixels, from its client area (229 x 328
# units, sw x sh pixels): sets unit_x and unit_y. (No subshell: the storm
# draws its random numbers around it.)
dialog_units() {  # x-units y-units
  unit_x=$(($1 * sw / 229))
  unit_y=$(($2 * sh / 328))
}

# Waits until the screen has stopped changing for two seconds: the viewer
# has worked through the input queued for it, once that input has shown
# (see input_shown). A checksum of the screen's pixels tells any changed
# pixel, and takes a fraction of the time of a picture and a comparison, so
# the screen is looked at every half second even on a loaded machine.
screen_checksum() { "$screen_tool" checksum; }
wait_until_still() {
  local still=0 before now limit=$(($(date +%s) + 60))
  before=$(screen_checksum)
  while [ "$(date +%s)" -lt "$limit" ]; do
    sleep 0.5
    now=$(screen_checksum)
    if [ "$now" = "$before" ]; then
      still=$((still + 1))
      [ $still -ge 4 ] && return 0
    else
      still=0
      before=$now
    fi
  done
  root_shot still-changing
  fail "the screen still changes after 60 s"
}

# Runs a check again and again until it holds or the seconds are up; the
# check's status. (Beside a loaded test run the viewer and the window
# manager may take seconds to answer, so a fixed pause is never enough.)
wait_for() {  # seconds command...
  local limit=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -ge "$limit" ] && return 1
    sleep 0.2
  done
}

active_window() { xdotool getactivewindow 2>/dev/null || echo none; }
is_active() { [ "$(active_window)" = "$1" ]; }

# Clicks a title bar: a few pixels above the client area's top edge, where
# openbox draws the title (away from its buttons at either end).
click_title_bar() {  # window
  local x y w h
  read -r x y w h <<<"$(screen_geometry "$1")"
  xdotool mousemove $((x + w / 3)) $((y - 6)) click 1
}

# A window the window manager has framed: its parent is no longer the root.
framed() { ! xwininfo -children -id "$1" | grep -q 'Parent window id: .*(the root window)'; }

# The screen shows the main window's start picture: grey in its top-left
# corner, white just above the centre and yellow just below it. The picture
# is the client area's bottom square, at whatever scale the screen has.
start_picture_on_screen() {
  local mx my mw mh cx cy step
  read -r mx my mw mh <<<"$(screen_geometry "$main")"
  cx=$((mx + mw / 2))
  cy=$((my + mh - mw / 2))
  step=$((mw / 25))
  root_shot start-wait
  near "$(pixel start-wait $((mx + 4)) $((my + mh - mw + 4)))" 64,64,64 &&
    near "$(pixel start-wait "$cx" $((cy - step)))" 255,255,255 &&
    near "$(pixel start-wait "$cx" $((cy + step)))" 255,255,0
}

# Waits until the window manager has framed both windows and the start
# picture is on the screen, standing still.
wait_for_start_picture() {
  wait_for 20 framed "$main" || fail "the window manager did not frame the main window"
  wait_for 20 framed "$selector" || fail "the window manager did not frame the tile selector"
  wait_for 30 start_picture_on_screen || fail "the start picture did not appear on the screen within 30 s"
  wait_until_still
}

# Picture NAME (taken by shot) shows the start picture: 25% grey in the
# picture's corner, the white face above its centre, the yellow one below.
expect_start_picture() {  # name
  local cx=$((px + 256)) cy=$((py + 256))
  near "$(pixel "$1" $((px + 4)) $((py + 4)))" "64,64,64" ||
    fail "background at the picture's corner is $(pixel "$1" $((px + 4)) $((py + 4))), not 25% grey"
  near "$(pixel "$1" "$cx" $((cy - 20)))" "255,255,255" ||
    fail "above the centre is $(pixel "$1" "$cx" $((cy - 20))), not the white face"
  near "$(pixel "$1" "$cx" $((cy + 20)))" "255,255,0" ||
    fail "below the centre is $(pixel "$1" "$cx" $((cy + 20))), not the yellow face"
}

# Colour of one pixel of a picture taken by shot, as "R,G,B" (0..255).
pixel() { "$screen_tool" pixel "$work/$1.png" "$2" "$3"; }

near() {  # near "R,G,B" "R,G,B": every channel within 12
  local IFS=, a b c x y z d
  read -r a b c <<<"$1"
  read -r x y z <<<"$2"
  for d in $((a - x)) $((b - y)) $((c - z)); do
    [ "${d#-}" -le 12 ] || return 1
  done
}
