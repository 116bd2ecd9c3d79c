#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a real X server (Xvfb, no window manager, Swedish keyboard), driven by
# real X input (xdotool) and checked by screenshots (ImageMagick):
#   start-up with the About screen, Alt with letters no control takes typing nothing, Alt+E
#   to start, Alt+Ä to full screen, Space to stop and go on there, Escape back, the side
#   panel hiding after five seconds without mouse movement and taking no typing while
#   hidden, and coming back on a mouse move over a picture.
# No step depends on the machine's speed: each waits, with a deadline, for what it expects
# to see. The side panel is kept from hiding (cbAutoHide off) until hiding is tested.
# Usage: e2e.sh PATH_TO_KRUSORA
set -euo pipefail
app=$(readlink -f "${1:?usage: e2e.sh PATH_TO_KRUSORA}")
source "$(dirname "$0")/xvfb.sh" 1920x1080 "$0" "$app"
source "$(dirname "$0")/helpers.sh"

# The restored window is centred on the 1920 x 1080 screen; the pictures start at client
# (194, 10), each 931 x 268, 277 rows apart.
centred="1126 x 838 at 397,121"
im1="931x268+591+131"
im2="931x268+591+408"
auto_hide="420,929"   # the box of cbAutoHide, client (23, 808)
phase="453,531"       # the field PHASE, client (56, 410)
period="443,235"      # the field TIME, client (46, 114)

setxkbmap se
check "the keyboard is Swedish" bash -c 'xkbcomp "$DISPLAY" - 2>/dev/null | grep -m1 xkb_symbols | grep -q "+se+"'
xdotool mousemove 5 5   # the pointer rests outside the window
"$app" & pid=$!
wait_for 30 has_window
check "window of 1126 x 838 centred" wait_for 10 placed "$centred"
xdotool windowfocus --sync "$(window)"

# Auto-hide off for the steps that do not test it. Should the panel have hidden already
# (a very slow start), a move over a picture brings it back first.
bring_back() {   # moves over a picture until the panel shows
  local until=$((SECONDS + 15)) i=0
  until placed "$centred"; do
    (( SECONDS < until )) || return 1
    xdotool mousemove $((900 + i % 2 * 7)) 400; i=$((i + 1)); sleep 0.1
  done
}
box_changed() { shot box-after; differ box-before box-after 13x13+413+922; }
toggle_auto_hide() {   # clicks cbAutoHide and waits until its box shows the change
  shot box-before
  xdotool mousemove ${auto_hide%,*} ${auto_hide#*,} click 1
  wait_for 10 box_changed
}
bring_back
check "cbAutoHide unchecked by a click" toggle_auto_hide

shot about
# The About screen: the three lines in the middle of IM2, the rest black.
check "About lines in the middle picture" above "$(brightness about 300x45+906+521)" 0.02
check "first picture black" test "$(brightness about 900x250+600+140)" = 0

# Alt with letters that no control takes, in PHASE: were they typed, the start would fail on
# "0qwö" and show the error screen instead of curves.
xdotool mousemove ${phase%,*} ${phase#*,} click 1
xdotool key alt+q alt+w alt+odiaeresis alt+e
curves() { shot run1; above "$(brightness run1 900x260+600+131)" 0.01; }
check "Alt+Q, W, Ö type nothing; Alt+E starts the curves" wait_for 10 curves
moved() { shot run2; differ run1 run2 "$im1" && differ run1 run2 "$im2"; }
check "the pictures move" wait_for 10 moved
still() { shot still1; sleep 0.3; shot still2; ! differ still1 still2 "$1"; }

xdotool key alt+adiaeresis
check "full screen overhangs by one pixel" wait_for 20 placed "1922 x 1082 at -1,-1"
# 1920 x 348 pictures under 9-pixel bars: IM1's axis is screen row 9 + 174 = 183.
axis() { shot full; above "$(brightness full 1700x1+100+183)" 0.9; }
check "axis of IM1 across the screen at row 183" wait_for 10 axis
check "its neighbour rows are no axis" test "$(brightness full 1700x1+100+190)" != 1

full_moved() { shot full2; differ full full2 1900x300+10+30; }
check "the full-screen pictures move" wait_for 10 full_moved
xdotool key space
check "Space stops the waves in full screen" wait_for 10 still 1900x300+10+30
shot full
xdotool key space
check "Space sets them going again" wait_for 10 full_moved

xdotool key Escape
check "Escape restores the centred window" wait_for 20 placed "$centred"
xdotool key alt+u
check "Alt+U stops the restored simulation" wait_for 10 still "$im1"

# Auto-hide on again, the pointer away: five seconds later the panel hides, the window
# narrows and moves right, the pictures stay. A move over a picture in a later second
# brings it back.
check "cbAutoHide checked again" toggle_auto_hide
xdotool mousemove ${period%,*} ${period#*,} click --repeat 3 1   # TIME, its text selected
xdotool mousemove 5 5
check "the side panel hid itself" wait_for 30 placed "933 x 838 at 590,121"
# Typing meant for the hidden TIME reaches nothing: no division error from "0" and Enter,
# no start from Alt+E.
shot hidden
xdotool key 0 Return alt+e
check "a move over a picture brings it back" bring_back
shot back
check "no typing reached the hidden panel: no error screen" above "$(brightness back 900x260+600+131)" 0.01
check "and no start" still "$im1"

kill "$pid"; wait "$pid" 2>/dev/null || true
pid=
finish
