#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The real Windows program under wine on a 1920 x 1080 screen at 120 and 144 dots an inch
# (Windows' 125 % and 150 %): the window lies within the screen (wine draws no frame without a
# window manager: what X shows is the client area, placed below the frame's caption), and at 144
# it is fitted (the design's window would be 1689 x 1257 there). The prefix's own 96 comes back
# at the end. KRUSORA_TEST_SHOTS=DIR keeps the screenshots.
# Usage: e2e-wine-dpi.sh KRUSORA.EXE 'WINEPATH'
set -euo pipefail
exe=$(readlink -f "${1:?usage: e2e-wine-dpi.sh KRUSORA.EXE WINEPATH}")
winepath=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xvfb.sh" 1920x1080 "$0" "$exe" "$winepath"
export WINEPREFIX="${WINEPREFIX:-${KRUSORA_WINDOWS_CACHE:-${HOME:-/root}/.cache/krusora-windows}/wineprefix}"
source "$here/../e2e/helpers.sh"
dpi() {   # the prefix's dots an inch, read again by the next wine server
  wineserver -k 2>/dev/null || true
  "$here/wine.sh" "$winepath" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f > /dev/null 2>&1
  wineserver -k 2>/dev/null || true
}
no_window() { [[ -z "$(window)" ]]; }
keep_shots() { [[ -z "${KRUSORA_TEST_SHOTS:-}" ]] || { mkdir -p "$KRUSORA_TEST_SHOTS"; cp "$work"/*.png "$KRUSORA_TEST_SHOTS"/; }; }
trap 'keep_shots; [[ -n "$pid" ]] && kill "$pid" 2>/dev/null; dpi 96; rm -rf "$work"' EXIT

for d in 120 144; do
  dpi "$d"
  # The panel kept (a link's dolj=0), so that the window does not narrow while the test looks.
  "$here/wine.sh" "$winepath" "$exe" 'dolj=0' & pid=$!
  check "at $d dpi the window appears" wait_for 120 has_window
  last=
  settled() { local now; now=$(geometry); [[ "$now" == "$last" ]] && return 0; last=$now; sleep 0.5; return 1; }
  wait_for 30 settled || true
  eval "$(xdotool getwindowgeometry --shell "$(window)")"
  echo "at $d dpi: $WIDTH x $HEIGHT at $X,$Y"
  shot "dpi-$d"
  check "at $d dpi the window with its frame lies within the screen" \
    test "$X" -ge 0 -a "$Y" -ge 0 -a $((X + WIDTH)) -le 1920 -a $((Y + HEIGHT)) -le 1080
  if [[ "$d" == 144 ]]; then
    check "at 144 dpi the window is fitted, not the design's 1689 x 1257" test "$HEIGHT" -lt 1257
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
  wait_for 20 no_window || true
done
finish
