#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# A lesson in a link on the desktop, on a real X server with a Swedish keyboard: the program
# started with a link on its command line shows, after one step (F8), the very pictures of a
# program in which the same values were typed into the panel and stepped once; that one's
# Ctrl+Shift+L copies the link to its setup (read back with xclip); a link with a value the
# panel refuses and a name it does not know opens on the message screen, not on curves.
# Usage: e2e-link.sh PATH_TO_KRUSORA
set -euo pipefail
app=$(readlink -f "${1:?usage: e2e-link.sh PATH_TO_KRUSORA}")
source "$(dirname "$0")/xvfb.sh" 1920x1080 "$0" "$app"
source "$(dirname "$0")/helpers.sh"
command -v xclip >/dev/null || { echo "SKIPPED: xclip is not installed"; exit 77; }
export LC_ALL=C.UTF-8   # the fields' full stop, as the link's
centred="1126 x 838 at 397,121"
pictures="931x822+591+131"
stepped() { shot "$1"; above "$(brightness "$1" 931x268+591+131)" 0.005; }   # a grid and a curve where About left black
ended() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=; wait_for 10 bash -c '[[ -z "$(xdotool search --onlyvisible --name "^Krusora$" 2>/dev/null)" ]]'; }

setxkbmap se
xdotool mousemove 5 5
"$app" 'https://skolan.se/krusora/#amp1=1.5&per1=2&vl1=10&klocka=0.25' & pid=$!
wait_for 30 has_window
check "opened with a link: window of 1126 x 838 centred" wait_for 10 placed "$centred"
xdotool windowfocus --sync "$(window)"
xdotool key F8
check "one step draws the link's waves" wait_for 10 stepped linked
ended

"$app" & pid=$!
wait_for 30 has_window
wait_for 10 placed "$centred"
xdotool windowfocus --sync "$(window)"
xdotool key alt+a ctrl+a && xdotool type 1.5
xdotool key alt+p ctrl+a && xdotool type 2 && xdotool key Return
xdotool key alt+l ctrl+a && xdotool type 10 && xdotool key Return
xdotool key alt+k ctrl+a && xdotool type 0.25
xdotool key F8
check "the same values typed, one step" wait_for 10 stepped typed
same() { ! differ linked typed "$pictures"; }
check "the same pictures as from the link" same
xdotool key ctrl+shift+l
copied() { [[ "$(xclip -selection clipboard -o 2>/dev/null)" == "amp1=1.5&per1=2&vl1=10&klocka=0.300" ]]; }
check "Ctrl+Shift+L copies the link to the setup" wait_for 10 copied
ended

"$app" 'amp1=x&kula=1&start=1' & pid=$!
wait_for 30 has_window
wait_for 10 placed "$centred"
message() { shot refused; above "$(brightness refused 500x60+806+511)" 0.02 && test "$(brightness refused 931x268+591+131)" = 0; }
check "a refused value opens on the message screen, nothing started" wait_for 10 message
ended
finish
