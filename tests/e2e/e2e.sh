#!/usr/bin/env bash
# The real program on a real X server (Xvfb, no window manager), driven by real X input
# (xdotool) and checked by screenshots (ImageMagick):
#   start-up with the About screen, Alt+E to start, Alt+Ä to full screen, Escape back,
#   the side panel hiding after five seconds without mouse movement and coming back on a
#   mouse move over a picture.
# Usage: e2e.sh PATH_TO_KRUSORA
set -euo pipefail
app=$(readlink -f "${1:?usage: e2e.sh PATH_TO_KRUSORA}")
if [[ -z "${E2E_INSIDE_XVFB:-}" ]]; then
  exec env E2E_INSIDE_XVFB=1 xvfb-run -a -s '-screen 0 1920x1080x24' "$0" "$app"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0
check() {   # check NAME CONDITION...
  local name=$1; shift
  if "$@"; then echo "ok   $name"; else echo "FAIL $name"; failures=$((failures + 1)); fi
}
window() { xdotool search --onlyvisible --name '^Krusora$' 2>/dev/null | head -1; }
has_window() { [[ -n "$(window)" ]]; }
width_is() { [[ -n "$(window)" ]] && [[ "$(xdotool getwindowgeometry --shell "$(window)" | grep WIDTH)" == "WIDTH=$1" ]]; }
geometry() { xdotool getwindowgeometry --shell "$(window)" | tr '\n' ' '; }
shot() { import -window root "$work/$1.png"; }
# Mean brightness (0..1) of a rectangle WxH+X+Y of a screenshot.
brightness() { convert "$work/$1.png" -crop "$2" -colorspace Gray -format '%[fx:mean]' info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
wait_for() {   # wait_for SECONDS COMMAND...
  local until=$((SECONDS + $1)); shift
  until "$@"; do (( SECONDS < until )) || return 1; sleep 0.05; done
}

# A Swedish keyboard, so that Ä is a real key: xdotool would otherwise map it to a spare
# keycode just for the key press, and a slow program may read the mapping after it is undone.
setxkbmap se
xdotool mousemove 5 5   # the pointer rests outside the window
"$app" & pid=$!
wait_for 10 has_window
sleep 0.5
eval "$(geometry)"

check "window of 1126 x 838 centred" test "$WIDTH x $HEIGHT at $X,$Y" = "1126 x 838 at 397,121"
shot about
# The About screen: the three lines in the middle of IM2, the rest black.
check "About lines in the middle picture" above "$(brightness about 300x45+906+521)" 0.02
check "first picture black" test "$(brightness about 900x250+600+140)" = 0

xdotool windowfocus --sync "$(window)"
xdotool key --window "$(window)" alt+e
sleep 0.6; shot run1; sleep 0.3; shot run2
check "curves drawn after Alt+E" above "$(brightness run1 900x260+600+131)" 0.01
check "the pictures move" test "$(compare -metric AE "$work/run1.png" "$work/run2.png" null: 2>&1 || true)" != 0

for attempt in 1 2 3; do   # a loaded machine may lose a key: press it again
  xdotool key --window "$(window)" alt+adiaeresis
  wait_for 4 width_is 1922 && break
done
sleep 0.5
eval "$(geometry)"
check "full screen overhangs by one pixel" test "$WIDTH x $HEIGHT at $X,$Y" = "1922 x 1082 at -1,-1"
shot full
# 1920 x 348 pictures under 9-pixel bars: IM1's axis is screen row 9 + 174 = 183.
check "axis of IM1 across the screen at row 183" above "$(brightness full 1700x1+100+183)" 0.9
check "its neighbour rows are no axis" test "$(brightness full 1700x1+100+190)" != 1

for attempt in 1 2 3; do
  xdotool key Escape
  wait_for 4 width_is 1126 && break
done
sleep 0.3
eval "$(geometry)"
check "Escape restores the centred window" test "$WIDTH x $HEIGHT at $X,$Y" = "1126 x 838 at 397,121"

# No mouse movement for five seconds: the panel hides, the window narrows and moves right.
wait_for 8 width_is 933 || true
eval "$(geometry)"
check "the side panel hid itself" test "$WIDTH at $X" = "933 at 590"
sleep 1.1   # out of the second of the hide
xdotool mousemove 900 400; sleep 0.1; xdotool mousemove 905 402
wait_for 3 width_is 1126 || true
eval "$(geometry)"
check "a move over a picture brings it back" test "$WIDTH at $X" = "1126 at 397"

kill "$pid"; wait "$pid" 2>/dev/null || true
echo "$(( 11 - failures )) passed, $failures failed"
(( failures == 0 ))
