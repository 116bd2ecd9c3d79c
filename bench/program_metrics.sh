#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program on a virtual X server of a given size, restored and in full screen:
# its CPU, the X server's CPU, its resident memory and its ticks per second while running.
# The two modes alternate REPEATS times, so that a noisy machine weighs on both alike.
# Not part of CI.
# Usage: bench/program_metrics.sh [WIDTHxHEIGHT [SECONDS [REPEATS]]]   (1920x1080 10 3)
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-1920x1080}; seconds=${2:-10}; repeats=${3:-3}
cmake --preset dev >/dev/null
cmake --build build --target window_metrics >/dev/null
XDG_RUNTIME_DIR=$(mktemp -d); export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-noreset -screen 0 ${size}x24" bash -c '
  seconds=$1; repeats=$2
  xserver=$(pgrep -n Xvfb)
  hz=$(getconf CLK_TCK)
  cpu() { awk "{print \$14+\$15}" /proc/$1/stat; }
  for ((r = 1; r <= repeats; r++)); do
    for mode in restored full; do
      x0=$(cpu "$xserver")
      line=$(build/bench/window_metrics "$seconds" "$mode")
      x1=$(cpu "$xserver")
      echo "$line xserver_cpu_percent=$(echo "($x1 - $x0) * 100 / $hz / $seconds" | bc -l | cut -c1-5)"
    done
  done
' _ "$seconds" "$repeats"
