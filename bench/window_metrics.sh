#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb: time from launch to its window, then ten seconds of running
# (started with Alt+E) for its CPU use and peak memory; then the in-process figures of
# window_metrics (ticks per second and their regularity) on the same X server.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
cmake --build build --target krusora window_metrics >/dev/null
xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
  for run in 1 2 3 4 5; do   # from the start of the process to its window on the screen
    t0=$(date +%s%N)
    build/src/app/krusora & pid=$!
    until win=$(xdotool search --onlyvisible --name "^Krusora$" 2>/dev/null | head -1) && [[ -n "$win" ]]; do
      sleep 0.002
    done
    t1=$(date +%s%N)
    echo "launch_to_window_ms=$(( (t1 - t0) / 1000000 ))"
    [[ $run == 5 ]] || { kill $pid; wait $pid 2>/dev/null || true; }
  done
  xdotool windowfocus --sync "$win"; xdotool key --window "$win" alt+e
  ticks0=$(awk "{print \$14+\$15}" /proc/$pid/stat); sleep 10
  ticks1=$(awk "{print \$14+\$15}" /proc/$pid/stat)
  hz=$(getconf CLK_TCK)
  echo "cpu_percent_running=$(echo "($ticks1 - $ticks0) * 100 / $hz / 10" | bc -l | cut -c1-5)"
  grep -E "VmHWM|VmRSS" /proc/$pid/status | tr -s " \t" " "
  kill $pid
  build/bench/window_metrics 10
'
