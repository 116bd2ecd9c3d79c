#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The projector's wide curves against the thin one: a tick at 3840 x 708 with curves 1, 2 and
# 3 pixels wide, timed in turns so that a busy moment of the machine falls on all of them.
#   bench/line_widths.sh [ROUNDS] [BUILD_DIR]
# Prints each width's median and least tick in microseconds, the median of the rounds' own
# ratios to width 1, and the ratio of the least ticks: other work on the machine only ever
# adds time, so the least is the steadiest figure where it is busy. Goal: width 3 within 1.5.
set -euo pipefail
rounds=${1:-9}
build=${2:-build}
cd "$(dirname "$0")/.."
if [[ ! -x "$build/bench/tick_bench" ]]; then
  cmake --preset dev >/dev/null
  cmake --build "$build" --target tick_bench >/dev/null
fi

median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
least() { sort -g | head -1; }
tick() {
  "$build/bench/tick_bench" --benchmark_filter="BM_TickLineWidth/$1\$" --benchmark_min_time=0.3 \
    --benchmark_format=csv 2>/dev/null | awk -F, '/BM_TickLineWidth/ {print $3}'
}

declare -A times ratios
for ((r = 0; r < rounds; r++)); do
  t1=$(tick 1)
  times[1]+="$t1 "
  for w in 2 3; do
    t=$(tick "$w")
    times[$w]+="$t "
    ratios[$w]+="$(echo "$t / $t1" | bc -l) "
  done
done
printf '%-6s %10s %10s %12s %12s\n' width median_us least_us median_ratio least_ratio
least1=$(printf '%s\n' ${times[1]} | least)
printf '%-6s %10.0f %10.0f %12s %12s\n' 1 "$(printf '%s\n' ${times[1]} | median)" "$least1" 1 1
for w in 2 3; do
  l=$(printf '%s\n' ${times[$w]} | least)
  printf '%-6s %10.0f %10.0f %12.2f %12.2f\n' "$w" "$(printf '%s\n' ${times[$w]} | median)" "$l" \
    "$(printf '%s\n' ${ratios[$w]} | median)" "$(echo "$l / $least1" | bc -l)"
done
