#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Windows program under wine on a real X server (Xvfb, no window manager, Swedish
# keyboard), beside the Linux build: the window at its design size, the About screen pixel
# for pixel the Linux program's, Alt+E starting the curves, F11 to full screen over the whole
# screen, Escape back, and a clean exit from Alt+F4; then both programs started with the same
# lesson's link on their command lines and stepped once (F8) show the same pictures, pixel for
# pixel. Each step waits, with a deadline, for what it expects to see. KRUSORA_TEST_SHOTS=DIR
# keeps the screenshots.
# Usage: e2e-wine.sh KRUSORA.EXE 'WINEPATH' LINUX_KRUSORA
set -euo pipefail
exe=$(readlink -f "${1:?usage: e2e-wine.sh KRUSORA.EXE WINEPATH LINUX_KRUSORA}")
winepath=$2
linux=$(readlink -f "$3")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xvfb.sh" 1920x1080 "$0" "$exe" "$winepath" "$linux"
export WINEPREFIX="${WINEPREFIX:-${KRUSORA_WINDOWS_CACHE:-${HOME:-/root}/.cache/krusora-windows}/wineprefix}"
wineserver -k 2>/dev/null || true   # a server of another display would show the window there
source "$here/../e2e/helpers.sh"
no_window() { [[ -z "$(window)" ]]; }
crop_as() { convert "$work/$1.png" -crop "$2" +repage "$work/$3.png"; }   # crop_as SHOT RECT NAME
same() { [[ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" == 0 ]]; }
keep_shots() { [[ -z "${KRUSORA_TEST_SHOTS:-}" ]] || { mkdir -p "$KRUSORA_TEST_SHOTS"; cp "$work"/*.png "$KRUSORA_TEST_SHOTS"/; }; }
# The wine server ends with this display, so that no later program of the prefix shows there.
trap 'keep_shots; [[ -n "$pid" ]] && kill "$pid" 2>/dev/null; wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

setxkbmap se
xdotool mousemove 5 5   # the pointer rests outside the windows: the side panel hides later

# The Linux program's About screen: its three pictures, the client at (397, 121).
"$linux" & pid=$!
wait_for 60 has_window
check "the Linux window at its place" wait_for 20 placed "1126 x 838 at 397,121"
wait_for 5 true
shot linux
crop_as linux 931x822+591+131 linux-pictures   # IM1 to IM3 with the bars between
kill "$pid"; wait "$pid" 2>/dev/null || true
pid=
wait_for 20 no_window

# The Windows program; wine draws the frame itself, inside the X window.
"$here/wine.sh" "$winepath" "$exe" & pid=$!
check "the Windows window appears" wait_for 120 has_window
sleep_until_drawn() { shot windows; above "$(brightness windows 1920x1080+0+0)" 0.05; }
wait_for 30 sleep_until_drawn
eval "$(xdotool getwindowgeometry --shell "$(window)")"
echo "the Windows window: $WIDTH x $HEIGHT at $X,$Y"
# The client is 1126 x 838 inside a dialog frame: find the pictures by a patch of the About
# text near the frame's corner, then compare all three whole.
crop_as linux-pictures 60x20+436+411 patch
found=$(convert "$work/windows.png" -crop 1000x900+$((X))+$((Y)) +repage "$work/search.png"; \
        compare -metric AE -subimage-search "$work/search.png" "$work/patch.png" null: 2>&1 >/dev/null | \
        sed -n 's/.*@ \([0-9]*\),\([0-9]*\).*/\1 \2/p' || true)
if [[ -n "$found" ]]; then
  read -r px py <<<"$found"
  left=$((X + px - 436)) top=$((Y + py - 411))
  echo "the pictures at $left,$top"
  crop_as windows "931x822+$left+$top" windows-pictures
  check "the About screen is the Linux build's, pixel for pixel" same linux-pictures windows-pictures
  check "the client is 1126 x 838 in the frame" test $((left - 194 - X)) -ge 0 -a $((WIDTH - (left - X - 194) - 1126)) -ge 0
else
  check "the About text found in the Windows window" false
  left=$((X + 200)) top=$((Y + 40))
fi

# Without a window manager the keyboard follows the pointer, which stays over the pictures.
xdotool mousemove $((left + 400)) $((top + 100)) click 1
xdotool key alt+e
curves() { shot run; above "$(brightness run "900x260+$((left + 10))+$top")" 0.01; }
check "Alt+E starts the curves" wait_for 20 curves

xdotool key F11
check "F11: full screen overhangs by one pixel" wait_for 30 placed "1922 x 1082 at -1,-1"
axis() { shot full; above "$(brightness full 1700x1+100+183)" 0.9; }
check "the full-screen pictures span the screen (IM1's axis at row 183)" wait_for 20 axis
xdotool key Escape
back() { [[ "$(geometry)" == "1126 x 838 at "* ]]; }
check "Escape restores the window" wait_for 30 back
shot restored

close_by_alt_f4
wait_for 20 no_window

# A lesson's link on the command line, the whole address as a school's shortcut gives it.
link='https://skolan.se/krusora/#amp1=1.5&per1=2&vl1=10&klocka=0.25&linje=2&ljus=1'
stepped() { shot "$1"; above "$(brightness "$1" "$2")" 0.05; }   # light pictures: a white ground
"$linux" "$link" & pid=$!
wait_for 60 has_window
wait_for 20 placed "1126 x 838 at 397,121"
xdotool windowfocus --sync "$(window)"
xdotool key F8
check "the Linux program opened with the link steps once" wait_for 20 stepped linux-link 931x268+591+131
crop_as linux-link 931x822+591+131 linux-link-pictures
kill "$pid"; wait "$pid" 2>/dev/null || true
pid=
wait_for 20 no_window
"$here/wine.sh" "$winepath" "$exe" "$link" & pid=$!
check "the Windows window appears with the link" wait_for 120 has_window
xdotool mousemove $((left + 400)) $((top + 100)) click 1
xdotool key F8
check "the Windows program opened with the link steps once" wait_for 30 stepped windows-link "931x268+$left+$top"
crop_as windows-link "931x822+$left+$top" windows-link-pictures
check "the same pictures as the Linux program's from the same link" same linux-link-pictures windows-link-pictures
close_by_alt_f4
finish
