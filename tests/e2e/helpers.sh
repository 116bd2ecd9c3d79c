# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts after xvfb.sh: checks counted for the closing line, waits
# with a deadline, the program's window ("Krusora") and screenshots in the work folder.
failures=0 passes=0
check() {   # check NAME CONDITION...
  local name=$1; shift
  if "$@"; then echo "ok   $name"; passes=$((passes + 1)); else echo "FAIL $name"; failures=$((failures + 1)); fi
}
wait_for() {   # wait_for SECONDS COMMAND...: true as soon as COMMAND is
  local until=$((SECONDS + $1)); shift
  until "$@"; do (( SECONDS < until )) || return 1; sleep 0.05; done
}
window() { xdotool search --onlyvisible --name '^Krusora$' 2>/dev/null | head -1; }
has_window() { [[ -n "$(window)" ]]; }
geometry() {   # "W x H at X,Y" of the program's window
  local w; w=$(window); [[ -n "$w" ]] || return 1
  eval "$(xdotool getwindowgeometry --shell "$w")"
  echo "$WIDTH x $HEIGHT at $X,$Y"
}
placed() { [[ "$(geometry)" == "$1" ]]; }   # placed "W x H at X,Y"
shot() { import -window root "$work/$1.png"; }
crop() { convert "$work/$1.png" -crop "$2" +repage "$work/$1-crop.png"; }
differ() {   # differ A B RECT: the two screenshots differ inside RECT
  crop "$1" "$3"; crop "$2" "$3"
  [[ "$(compare -metric AE "$work/$1-crop.png" "$work/$2-crop.png" null: 2>&1 || true)" != 0 ]]
}
# Mean brightness (0..1) of a rectangle WxH+X+Y of a screenshot.
brightness() { convert "$work/$1.png" -crop "$2" -colorspace Gray -format '%[fx:mean]' info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
exited() { ! kill -0 "$pid" 2>/dev/null; }
# Alt+F4 to the window under the pointer; the program started as $pid ends, with exit code 0.
close_by_alt_f4() {
  local status=0
  xdotool key alt+F4
  if check "Alt+F4 ends the program" wait_for 60 exited; then
    wait "$pid" || status=$?
    check "with exit code 0" test "$status" = 0
  else
    kill "$pid" 2>/dev/null || true
  fi
  pid=
}
finish() { echo "$passes passed, $failures failed"; (( failures == 0 )); }
