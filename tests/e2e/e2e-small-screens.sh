#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on the screens a school has, each in an Xvfb of its own, with and without a
# window manager (openbox, once with a task bar) and at the scale factors of laptops: the window
# with its frame lies within the screen's work area, the first control (the tab "Våg 2") takes a click, and the last
# ("Dölj panelen automatiskt") is reached by scrolling the side panel with the wheel and takes
# a click too.
# Usage: e2e-small-screens.sh PATH_TO_KRUSORA
set -euo pipefail
app=$(readlink -f "${1:?usage: e2e-small-screens.sh PATH_TO_KRUSORA}")

if [[ "${2:-}" != --case ]]; then
  status=0
  # screen  scale  window manager
  while read -r screen scale wm; do
    echo "== $screen at $scale, window manager: $wm"
    rc=0
    xvfb-run -a -s "-noreset -screen 0 ${screen}x24" "$0" "$app" --case "$screen" "$scale" "$wm" || rc=$?
    (( rc == 0 || rc == 77 )) || status=1
  done <<'EOF'
1024x768 1 openbox
1366x768 1 none
1366x768 1 openbox+dock
1280x800 1 openbox
1920x1080 1.25 openbox
1920x1080 1.5 none
2560x1440 2 openbox
EOF
  exit "$status"
fi

screen=$3 scale=$4 wm=$5
sw=${screen%x*} sh=${screen#*x}
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
pid= wmpid= dockpid=
end() { local p; for p in "$pid" "$dockpid" "$wmpid"; do [[ -n "$p" ]] && kill "$p" 2>/dev/null; done; rm -rf "$work"; }
trap end EXIT
source "$(dirname "$0")/helpers.sh"

if [[ "$wm" == openbox* ]]; then
  openbox --sm-disable > /dev/null 2>&1 & wmpid=$!
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  wait_for 20 wm_ready ||
    { echo "SKIPPED: openbox did not start"; exit 77; }
fi
# A task bar: a window along the bottom edge that reserves its 40 pixels (its struts), which the
# window manager then leaves out of the desktop's work area.
dock=40
if [[ "$wm" == *+dock ]]; then
  xmessage -name krusora-dock -geometry "${sw}x${dock}+0+$((sh - dock))" ' ' > /dev/null 2>&1 & dockpid=$!
  dock_window() { xdotool search --classname krusora-dock 2>/dev/null | head -1; }
  has_dock() { [[ -n "$(dock_window)" ]]; }
  wait_for 20 has_dock || true
  dw=$(dock_window)
  [[ -n "$dw" ]] || { echo "SKIPPED: no task bar"; exit 77; }
  xprop -id "$dw" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0, 0, 0, $dock"
  xprop -id "$dw" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0, 0, 0, $dock, 0, 0, 0, 0, 0, 0, 0, $((sw - 1))"
  reserved() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= 0, 0, $sw, $((sh - dock))"; }
  check "the task bar reserves the screen's bottom $dock pixels" wait_for 20 reserved
  sh=$((sh - dock))   # the area the window must keep to
fi
# The panel kept (a link's dolj=0), so that it does not hide itself while the test looks.
QT_SCALE_FACTOR=$scale LC_ALL=C.UTF-8 "$app" 'dolj=0' & pid=$!
check "the window shows" wait_for 60 has_window
win=$(window)
# The frame's extents (left, right, top, bottom); none without a window manager.
extents() {
  local e; e=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  echo "${e:-0,0,0,0}"
}
# The client area's place and size on the screen (xdotool counts a reparenting window
# manager's frame twice in the place).
client() {
  xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { printf "X=%d Y=%d WIDTH=%d HEIGHT=%d\n", x, y, w, h }'
}
# Settled: the same geometry twice in a row, once the frame is there.
last=
settled() { local now; now="$(client) $(extents)"; [[ "$now" == "$last" ]] && return 0; last=$now; sleep 0.3; return 1; }
[[ "$wm" == openbox* ]] && wait_for 20 bash -c "xprop -id $win _NET_FRAME_EXTENTS | grep -q =" || true
wait_for 30 settled || true
eval "$(client)"
IFS=, read -r left right top bottom <<< "$(extents)"
inside() {
  (( X - left >= 0 && Y - top >= 0 && X + WIDTH + right <= sw && Y + HEIGHT + bottom <= sh ))
}
check "the frame ($((X - left)),$((Y - top)) to $((X + WIDTH + right)),$((Y + HEIGHT + bottom))) lies within ${sw}x$sh" inside

# Design pixels on the screen, at the scale factor.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }
# The field Amplitud holds wave 1's amplitude, then wave 2's.
amp="$(px 18)x$(px 15)+$((X + $(px 18)))+$((Y + $(px 50)))"
shot before
xdotool mousemove $((X + $(px 78))) $((Y + $(px 12))) click 1
changed() { shot after; differ before after "$amp"; }
check "a click on the tab \"Våg 2\" shows wave 2" wait_for 10 changed

# The last control: the panel scrolled to its end with the wheel, its box at the panel's bottom.
xdotool mousemove $((X + $(px 100))) $((Y + HEIGHT / 2))
for _ in $(seq 30); do xdotool click 5; done
client_h=$(awk -v h="$HEIGHT" -v s="$scale" 'BEGIN { printf "%d", h / s }')
box_y=$(( 800 - 838 + client_h ))   # the box's top in the window, the panel scrolled to its end
(( client_h >= 838 )) && box_y=800
box="$(px 13)x$(px 13)+$((X + $(px 16)))+$((Y + $(px $((box_y + 2)))))"
sleep 0.5
shot scrolled
xdotool mousemove $((X + $(px 22))) $((Y + $(px $((box_y + 8))))) click 1
unticked() { shot clicked; differ scrolled clicked "$box"; }
check "the box \"Dölj panelen automatiskt\" is reached and takes a click" wait_for 10 unticked
finish
