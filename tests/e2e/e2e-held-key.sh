#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# A key left down in the X server: xdotool's "key --window" presses F11 there as a real key,
# then sends its release to the window F11 has just replaced, so the server holds F11 down and
# repeats it. The program switches once, and the full-screen window stays as long as the key
# is down (it used to make the window anew at every repeat, for as long as the program ran).
# Usage: e2e-held-key.sh PATH_TO_KRUSORA
set -euo pipefail
app=$(readlink -f "${1:?usage: e2e-held-key.sh PATH_TO_KRUSORA}")
source "$(dirname "$0")/xvfb.sh" 1920x1080 "$0" "$app"
source "$(dirname "$0")/helpers.sh"
centred="1126 x 838 at 397,121"

setxkbmap se
xdotool mousemove 5 5
"$app" & pid=$!
wait_for 30 has_window
check "window of 1126 x 838 centred" wait_for 10 placed "$centred"
xdotool mousemove 900 400 click 1
xdotool key alt+e
started() { shot now; above "$(brightness now 931x268+591+131)" 0.005; }   # a grid and a curve where About left black
check "Alt+E starts" wait_for 10 started
xdotool key --window "$(window)" F11 2>/dev/null || true   # its release fails: the window is gone
check "F11 to full screen" wait_for 20 placed "1922 x 1082 at -1,-1"
full=$(window)
# The server repeats the held F11 every 40 ms after 660 ms: two seconds are fifty repeats.
stays() { for _ in $(seq 40); do [[ "$(window)" == "$full" ]] || return 1; sleep 0.05; done; }
check "the full-screen window stays while F11 is held" stays
xdotool keyup F11
check "and after it" placed "1922 x 1082 at -1,-1"
xdotool key Escape
check "Escape back" wait_for 20 placed "$centred"
kill "$pid"; wait "$pid" 2>/dev/null || true
pid=
finish
