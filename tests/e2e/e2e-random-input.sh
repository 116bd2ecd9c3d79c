#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# Random input to the real program on a real X server (Xvfb 1280 x 1024, no window manager,
# Swedish keyboard), about 150 events a second: keys and Alt letters, typing with and without
# Enter, left and right clicks, the window menu and its items, pointer moves, and resizes and
# moves of the window from outside (as a window manager or a script does them). Afterwards, as
# a user would: Escape closes the menus and leaves full screen, the window is moved to (50, 50)
# and sized to 1126 x 838 from outside, and it must lay itself out for that size: a right click
# on the pictures opens the window menu, and its "Om" shows the About screen centred in the
# middle picture of the full width and height. The program must not crash or end on its own
# (only "Stäng" in the menu ends it, and it starts again).
#
# Each run is seeded; every event sent is logged, and the log's tail is printed on a failure,
# so that the run replays with the same seed (or from the log itself, E2E_RANDOM_REPLAY).
#   E2E_RANDOM_SEED     the first seed (1)
#   E2E_RANDOM_SEEDS    how many seeds, each in an Xvfb of its own (3)
#   E2E_RANDOM_SECONDS  seconds of events per seed (10; a soak takes 60 or more)
#   E2E_RANDOM_REPLAY   a log of an earlier run: its events are sent instead of random ones
#   E2E_RANDOM_KEEP     a folder where each seed's log is kept
# Usage: e2e-random-input.sh PATH_TO_KRUSORA
set -euo pipefail
app=$(readlink -f "${1:?usage: e2e-random-input.sh PATH_TO_KRUSORA}")
rate=150

if [[ "${2:-}" != --seed ]]; then
  first=${E2E_RANDOM_SEED:-1} seeds=${E2E_RANDOM_SEEDS:-3} status=0
  [[ -n "${E2E_RANDOM_REPLAY:-}" ]] && seeds=1
  for ((s = first; s < first + seeds; s++)); do
    echo "== seed $s, ${E2E_RANDOM_SECONDS:-10} s of events"
    "$0" "$app" --seed "$s" || { status=1; echo "== seed $s FAILED: replay with E2E_RANDOM_SEED=$s E2E_RANDOM_SEEDS=1"; }
  done
  exit "$status"
fi
seed=$3
source "$(dirname "$0")/xvfb.sh" 1280x1024 "$0" "$app" --seed "$seed"
source "$(dirname "$0")/helpers.sh"
seconds=${E2E_RANDOM_SECONDS:-10}
events=$((seconds * rate))
log=$work/events.log
errors=$work/stderr.log
# At its end a sanitizer build finds a buffer that libdbus keeps for good (Qt's session bus):
# not the program's.
printf 'leak:libdbus-1.so\n' > "$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# The program's own window (the menus are windows of the same name, override-redirect).
main_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Krusora$' 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: no' && { echo "$w"; return 0; }
  done
  return 1
}
popups() {   # how many menus are open: the visible windows that no window manager would frame
  local w n=0
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && n=$((n + 1))
  done
  echo "$n"
}
client() {   # X Y WIDTH HEIGHT of the program's window
  local w; w=$(main_window) || return 1
  xwininfo -id "$w" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }'
}
start() {
  "$app" 2>>"$errors" & pid=$!
  wait_for 60 main_window > /dev/null
}
show_log() {   # after a failed check: what led to it
  echo "     ($1, seed $seed); the last events sent:"
  tail -n 40 "$log" | sed 's/^/    /'
  grep -A 30 -m 3 -E 'ERROR: |runtime error' "$errors" | sed 's/^/    /' || true
}
expect() {   # expect NAME CONDITION...: a check, whose failure shows the log
  local before=$failures
  check "$@"
  (( failures == before )) || { show_log "$1"; return 1; }
}
fail_with_log() { echo "FAIL $1"; failures=$((failures + 1)); show_log "$1"; }
keep() {
  [[ -n "${E2E_RANDOM_KEEP:-}" ]] || return 0
  mkdir -p "$E2E_RANDOM_KEEP"; cp "$log" "$E2E_RANDOM_KEEP/seed-$seed.log"; cp "$errors" "$E2E_RANDOM_KEEP/seed-$seed.stderr"
  local f
  for f in "$work"/*.png; do [[ -e "$f" ]] && cp "$f" "$E2E_RANDOM_KEEP/seed-$seed-${f##*/}"; done
}
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; keep; rm -rf "$work"' EXIT

# ---- The events -------------------------------------------------------------------------------
# Neither Alt+F4 nor Ctrl+Q: the program would end as asked. Escape, F11 and F5 are in: the
# final steps come back from full screen as a user does.
keys=(a b c d e f g h i j k l m n o p q r s t u v w x y z adiaeresis odiaeresis aring
      0 1 2 3 4 5 6 7 8 9 period comma minus plus space
      Return KP_Enter Tab shift+Tab BackSpace Delete Escape Up Down Left Right Home End
      F1 F5 shift+F5 F6 F7 F8 F9 F11 shift+F10 Menu Page_Up Page_Down
      ctrl+a ctrl+c ctrl+z ctrl+1 ctrl+2 ctrl+3 ctrl+l ctrl+shift+l)
alts=(a b c d e f g h i j k l m n o p q r s t u v w x y z adiaeresis odiaeresis aring)
chars='0123456789.,-+eE abcxyz;:/()'
# The events are drawn in this shell, never in a subshell (which would draw from a RANDOM of
# its own): the seed alone decides them.
text() {   # text: a few characters into $typed
  local n=$((1 + RANDOM % 8)) i
  typed=
  for ((i = 0; i < n; i++)); do typed+=${chars:RANDOM % ${#chars}:1}; done
}
# The next random events into $batch, as xdotool's arguments, WIN standing for the program's
# window; the pointer goes anywhere on the screen, half the time into the window's usual places.
next_event() {
  local r=$((RANDOM % 100)) x y
  if ((RANDOM % 2)); then x=$((RANDOM % 1280)) y=$((RANDOM % 1024)); else x=$((50 + RANDOM % 1130)) y=$((50 + RANDOM % 840)); fi
  batch=()
  # Now and then the user stops for longer than the side panel waits before it hides.
  if ((RANDOM % 1500 == 0)); then batch=("sleep 6.5"); return; fi
  if ((r < 25)); then batch=("key --delay 0 ${keys[RANDOM % ${#keys[@]}]}")
  elif ((r < 35)); then batch=("key --delay 0 alt+${alts[RANDOM % ${#alts[@]}]}")
  elif ((r < 45)); then text; batch=("type $typed")
  elif ((r < 50)); then text; batch=("type $typed" "key --delay 0 Return")
  elif ((r < 70)); then batch=("mousemove $x $y")
  elif ((r < 82)); then batch=("mousemove $x $y click --delay 0 1")
  elif ((r < 88)); then batch=("mousemove $x $y click --delay 0 3")
  elif ((r < 94)); then batch=("windowsize WIN $((100 + RANDOM % 1301)) $((100 + RANDOM % 1001))")
  else batch=("windowmove WIN $((RANDOM % 1101 - 200)) $((RANDOM % 901 - 200))")
  fi
}
send() {   # send ARGS: one logged event
  local line=$* w
  if [[ "$line" == *WIN* ]]; then
    w=$(main_window) || return 0   # no window this moment (a full-screen switch): nothing to resize
    line=${line/WIN/$w}
  fi
  echo "$((SECONDS)) $*" >> "$log"
  if [[ "$1" == type ]]; then xdotool type --delay 0 -- "${line#type }" 2>/dev/null || true
  else read -ra args <<< "$line"; xdotool "${args[@]}" 2>/dev/null || true
  fi
}
# Ended by "Stäng" with exit code 0 it starts again; any other end is a failure.
alive() {
  [[ -n "$pid" ]] || return 1
  kill -0 "$pid" 2>/dev/null && return 0
  local status=0
  wait "$pid" || status=$?
  pid=
  if (( status != 0 )); then fail_with_log "the program ended with exit code $status"; return 1; fi
  echo "$SECONDS # the program ended by Stäng, started again" >> "$log"
  start
}

setxkbmap se
xdotool mousemove 5 5
: > "$log"
if [[ -n "${E2E_RANDOM_REPLAY:-}" ]]; then echo "# replay of $E2E_RANDOM_REPLAY" >> "$log"; else echo "# seed $seed, $events events" >> "$log"; fi
start || { echo "FAIL the window shows"; exit 1; }
RANDOM=$seed
deadline=$((SECONDS + 4 * seconds + 60))
t0=${EPOCHREALTIME/[.,]/}
sent=0
if [[ -n "${E2E_RANDOM_REPLAY:-}" ]]; then
  mapfile -t replay < <(grep -v '^#' "$E2E_RANDOM_REPLAY" | grep -v ' # ' | cut -d' ' -f2-)
  events=${#replay[@]}
fi
while (( sent < events && SECONDS < deadline )); do
  if [[ -n "${E2E_RANDOM_REPLAY:-}" ]]; then batch=("${replay[sent]}"); else next_event; fi
  for e in "${batch[@]}"; do send $e; done
  sent=$((sent + 1))
  # Paced at $rate events a second at most.
  now=${EPOCHREALTIME/[.,]/}
  ahead=$(( t0 + sent * 1000000 / rate - now ))
  (( ahead > 0 )) && sleep "0.$(printf '%06d' "$ahead")"
  if (( sent % 50 == 0 )); then alive || break; fi
done
echo "$SECONDS # $sent events sent" >> "$log"
echo "     $sent of $events events sent before the deadline"
alive || { finish; exit 1; }

# ---- As a user ends it -------------------------------------------------------------------------
# Full screen is the borderless window that stays on top, wherever it has been moved to.
full() { local w; w=$(main_window) && xprop -id "$w" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; }
# Escape closes the open menus one by one; in full screen a click gives the window the keyboard
# (without a window manager the pointer decides) and Escape restores it.
settled() {
  if (( $(popups) > 0 )); then send key Escape; sleep 0.2; return 1; fi
  if full; then send windowmove WIN 50 50; send mousemove 60 60 click 1; send key Escape; sleep 0.2; return 1; fi
  return 0
}
expect "Escape closes the menus and leaves full screen" wait_for 30 settled || true
# The side panel shown: its tab row's grey above the fields (on the left, or on the right where
# the window reads right to left). The pointer over the pictures brings it back.
panel_side=
panel_shown() {
  local x y w h
  read -r x y w h <<< "$(client)"
  shot panel
  if above "$(brightness panel 20x6+$((x + 160))+$((y + 3)))" 0.5 && ! above "$(brightness panel 20x6+$((x + 160))+$((y + 3)))" 0.99; then panel_side=left; return 0; fi
  if above "$(brightness panel 20x6+$((x + w - 180))+$((y + 3)))" 0.5 && ! above "$(brightness panel 20x6+$((x + w - 180))+$((y + 3)))" 0.99; then panel_side=right; return 0; fi
  return 1
}
i=0
placed_for_check() {
  local w; w=$(main_window) || return 1
  send windowmove WIN 50 50; send windowsize WIN 1126 838
  wait_for 5 test "$(client)" = "50 50 1126 838" || return 1
  panel_shown && return 0
  send mousemove $((500 + i % 2 * 9)) 300; i=$((i + 1))
  return 1
}
expect "moved to (50, 50) and sized 1126 x 838 from outside, the side panel shown" wait_for 30 placed_for_check ||
  echo "     the window now: $(client)"
echo "   the side panel on the $panel_side"
# The pictures beside the panel, 931 wide: as the design has them, 268 high from client row
# 10, or made anew for the size, 267 high (as after any change of frame). The rectangles lie
# inside the pictures of both.
if [[ "$panel_side" == right ]]; then px=51; else px=$((50 + 194)); fi
im1="925x262+$((px + 3))+$((50 + 12))"
im2="931x266+$px+$((50 + 287))"
im3="925x262+$((px + 3))+$((50 + 566))"
# Right click on the first picture: a menu opens, Up twice and Enter choose "Om", the last but
# one item whatever the language.
send mousemove $((px + 400)) 150 click 3
menu_open() { (( $(popups) > 0 )); }
expect "a right click on the pictures opens the window menu" wait_for 10 menu_open && send key Up Up Return
# The About screen's lines centred in the middle picture (their box's centre on the picture's,
# client (659, 420), within two pixels), nothing in the other two: drawn for the pictures' full
# size. Light pictures (Ctrl+L) draw them black on white: the ground is what the picture has
# beside them.
about_centred() {
  local box ground r
  shot about
  ground=$(convert "$work/about.png" -crop "1x1+$((px + 5))+$((50 + 292))" -format '%[pixel:p{0,0}]' info:)
  box=$(convert "$work/about.png" -crop "$im2" +repage -bordercolor "$ground" -border 1 -fuzz 20% -trim \
    -format '%w %h %X %Y' info: 2>/dev/null) || return 1
  read -r bw bh bx by <<< "${box//+/ }"
  local cx=$((bx - 1 + bw / 2)) cy=$((by - 1 + bh / 2))   # the trim's place counts the border
  (( bw > 100 && bw < 600 && bh > 20 && bh < 120 && cx >= 463 && cx <= 467 && cy >= 131 && cy <= 135 )) || return 1
  for r in "$im1" "$im3"; do
    [[ "$(convert "$work/about.png" -crop "$r" -format '%k' info:)" == 1 ]] || return 1   # one colour
  done
}
expect "Om shows the About screen centred in the middle picture, 931 wide" wait_for 20 about_centred ||
  echo "     the lines' box: ${bw:-?}x${bh:-?} at ${bx:-?},${by:-?}"
check "no sanitizer report" bash -c "! grep -q -E 'ERROR: AddressSanitizer|runtime error' '$errors'"
kill "$pid"; wait "$pid" 2>/dev/null || true
pid=
finish
