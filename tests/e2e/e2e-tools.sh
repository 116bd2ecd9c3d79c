#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The teaching tools on a real X server without a window manager and a Swedish keyboard: F8
# steps the clock once (curves where the About screen was, and still afterwards), F7 steps it
# back to the same pictures' clock, F9 starts an example (the curves move), Alt+U stops it,
# Ctrl+3 draws the curves wider at once, Ctrl+C puts the three pictures with the bars between
# them onto the clipboard as an image (read back with xclip), and a left click on a picture
# shows the value there beside the pointer.
# Usage: e2e-tools.sh PATH_TO_KRUSORA
set -euo pipefail
app=$(readlink -f "${1:?usage: e2e-tools.sh PATH_TO_KRUSORA}")
command -v xclip >/dev/null || { echo "SKIPPED: xclip is not installed"; exit 77; }
source "$(dirname "$0")/xvfb.sh" 1920x1080 "$0" "$app"
source "$(dirname "$0")/helpers.sh"
white() {   # white SHOT RECT: the share of white pixels there
  convert "$work/$1.png" -crop "$2" +repage -fill black +opaque white -colorspace Gray -format '%[fx:mean]' info:
}
centred="1126 x 838 at 397,121"
im1=931x268+591+131; im3=931x268+591+685; pictures=931x822+591+131

setxkbmap se
xdotool mousemove 5 5
"$app" & pid=$!
wait_for 30 has_window
check "window of 1126 x 838 centred" wait_for 10 placed "$centred"
# A click on "Dölj panelen automatiskt": the window gets the keyboard, and the side panel stays
# (hidden, it would leave the pointer, and with it the keyboard, outside the window).
xdotool mousemove 440 929 click 1
shot about
xdotool key F8
stepped() { shot step; differ about step "$im1"; }
check "F8 draws the curves of one tick where the About screen was" wait_for 10 stepped
still() { shot s1; sleep 0.3; shot s2; ! differ s1 s2 "$pictures"; }
check "and the simulation stays stopped" still
xdotool key F8 F7
back() { shot back; ! differ step back "$pictures"; }
check "F8 then F7: the pictures of the first step again" wait_for 10 back
xdotool key F9
moving() { shot m1; sleep 0.3; shot m2; differ m1 m2 "$im3"; }
check "F9 starts an example: the sum moves" wait_for 10 moving
xdotool key alt+u
check "Alt+U stops it" wait_for 10 still
shot thin
xdotool key ctrl+3
wider() { shot wide; above "$(white wide "$im1")" "$(awk -v t="$(white thin "$im1")" 'BEGIN { print 2 * t }')"; }
check "Ctrl+3 draws the curves three pixels wide at once" wait_for 10 wider
xdotool key ctrl+c
copied() { xclip -selection clipboard -t image/png -o > "$work/copy.png" 2>/dev/null && [[ "$(identify -format '%wx%h' "$work/copy.png")" == 931x822 ]]; }
check "Ctrl+C: the three pictures and two bars on the clipboard" wait_for 10 copied
convert "$work/wide.png" -crop "$pictures" +repage "$work/wide-crop.png"
check "the copy is the pictures as shown" test "$(compare -metric AE "$work/copy.png" "$work/wide-crop.png" null: 2>&1 || true)" = 0
shot before-click
xdotool mousemove 1000 250 click 1
tip() { shot tip; differ before-click tip 300x80+1005+260; }
check "a click on a picture shows the value beside the pointer" wait_for 10 tip
xdotool mousemove 1400 250
gone() { shot gone; ! differ before-click gone 300x80+1005+260; }
check "and it goes when the pointer moves away" wait_for 10 gone

# The classroom: light pictures, the keys on the screen, a presentation remote.
xdotool key ctrl+l
light() { shot light; above "$(brightness light "$im1")" 0.8; }
check "Ctrl+L: light pictures" wait_for 10 light
xdotool key ctrl+l
dark() { shot dark; ! above "$(brightness dark "$im1")" 0.2; }
check "Ctrl+L again: the dark pictures" wait_for 10 dark
xdotool key F1
keys() { shot keys; ! differ keys-blank keys "$im1" && differ dark keys 931x268+591+408; }
convert -size 1920x1080 xc:black "$work/keys-blank.png"
check "F1: the keys in the middle picture, the others black" wait_for 10 keys
xdotool key Next
check "PageDown starts the next example" wait_for 10 moving
xdotool key b
check "B stops it" wait_for 10 still
xdotool key period
check "the full stop starts it again" wait_for 10 moving
xdotool key F5
check "F5: full screen" wait_for 20 placed "1922 x 1082 at -1,-1"
xdotool key Escape
check "Escape: back" wait_for 20 placed "$centred"

kill "$pid"; wait "$pid" 2>/dev/null || true
pid=
finish
