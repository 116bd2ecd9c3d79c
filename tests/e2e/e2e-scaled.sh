#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at twice the pixel density (QT_SCALE_FACTOR=2) on Xvfb: the About screen
# shows its three lines as three separate bands of text, none cut by the next.
# Usage: e2e-scaled.sh PATH_TO_KRUSORA
set -euo pipefail
app=$(readlink -f "${1:?usage: e2e-scaled.sh PATH_TO_KRUSORA}")
source "$(dirname "$0")/xvfb.sh" 2600x1800 "$0" "$app"
QT_SCALE_FACTOR=2 "$app" & pid=$!
window=
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^Krusora$' 2>/dev/null | head -1) && [[ -n "$window" ]] && break
  sleep 0.05
done
[[ -n "$window" ]] || { echo "no window"; exit 1; }
# The middle picture at ratio 2: client (388, 574), 1862 x 534 device pixels; its middle
# 200 rows, each reduced to whether it holds any text.
bands() {
  import -window "$window" "$work/shot.png" || return 1
  convert "$work/shot.png" -crop 1862x200+388+741 +repage -colorspace Gray -threshold 50% \
          -scale '1x200!' -threshold 0 txt:- | awk 'NR > 1 { ink = ($0 ~ /white|#FFFFFF/) }
            ink && !was { n++ } { was = ink } END { print n + 0 }'
}
found=0
for _ in $(seq 100); do
  found=$(bands) && [[ "$found" == 3 ]] && break
  sleep 0.1
done
if [[ "$found" == 3 ]]; then echo "ok   three separate lines of the About screen at ratio 2"; echo "1 passed, 0 failed"
else echo "FAIL the About screen at ratio 2 shows $found bands of text, not 3"; echo "0 passed, 1 failed"; exit 1; fi
