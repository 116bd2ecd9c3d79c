#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard after a round trip through full screen, on a real X server without a window
# manager and a Swedish keyboard, as a user does it: a click into the new window (the only way
# it gets the keyboard there), F11, Space, Space, F11, Alt+U, a click into X2, the pointer
# resting on a picture until the side panel hides, Tab. The panel comes back with the keyboard
# in X2: Ctrl+A and 0 replace its text, and the start by Alt+U then fails on the empty
# interval 0 to 0 with the error screen (were the keys lost, it would draw curves). Each
# full-screen switch makes a new native window, and the keyboard must follow it.
# Usage: e2e-round-trip.sh PATH_TO_KRUSORA
set -euo pipefail
app=$(readlink -f "${1:?usage: e2e-round-trip.sh PATH_TO_KRUSORA}")
source "$(dirname "$0")/xvfb.sh" 1920x1080 "$0" "$app"
source "$(dirname "$0")/helpers.sh"
still_full() { shot still1; sleep 0.3; shot still2; ! differ still1 still2 1900x300+10+30; }
centred="1126 x 838 at 397,121"
x2="507,579"      # the field X2, client (110, 458), 57 x 21 from client (80, 448)

setxkbmap se
xdotool mousemove 5 5
"$app" & pid=$!
wait_for 30 has_window
check "window of 1126 x 838 centred" wait_for 10 placed "$centred"
xdotool mousemove 900 400 click 1
xdotool key F11
check "F11 to full screen" wait_for 20 placed "1922 x 1082 at -1,-1"
xdotool key space
check "Space stops" wait_for 10 still_full
xdotool key space
xdotool key F11
check "F11 back" wait_for 20 placed "$centred"
shot locked
xdotool key alt+u
unlocked() { shot now; differ locked now 57x21+477+569; }   # X2 drawn enabled again
check "Alt+U stops: the fields unlock" wait_for 10 unlocked
xdotool mousemove ${x2%,*} ${x2#*,} click 1
xdotool mousemove 900 400
check "the side panel hid itself" wait_for 30 placed "933 x 838 at 590,121"
xdotool key Tab
check "Tab brings it back" wait_for 10 placed "$centred"
shot before
xdotool key ctrl+a 0
typed() { shot typed; differ before typed 57x21+477+569; }
wait_for 10 typed || true   # the start below tells whether the keys arrived
xdotool key alt+u
error_screen() { shot after; above "$(brightness after 300x45+906+521)" 0.02 && test "$(brightness after 900x250+600+140)" = 0; }
check "the keys reach X2: the start fails on the interval 0 to 0" wait_for 10 error_screen

kill "$pid"; wait "$pid" 2>/dev/null || true
pid=
finish
