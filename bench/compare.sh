#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# Times a whole tick against the two measuring sticks, side by side in one run:
#   bench/compare.sh PEERS_DIR [REPEATS]
# PEERS_DIR holds mpl_waves.py (matplotlib, blitting) and floor.c (whole-frame copies plus
# one 80-bit sinl per column). Prints the median of REPEATS runs per size, in microseconds.
set -euo pipefail
peers=${1:?usage: bench/compare.sh PEERS_DIR [REPEATS]}
repeats=${2:-5}
cd "$(dirname "$0")/.."
scripts/deps bench
cmake --preset dev >/dev/null
cmake --build build --target tick_bench >/dev/null
work=$(mktemp -d)
gcc -O2 -o "$work/floor" "$peers/floor.c" -lm

median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

printf '%-10s %10s %10s %10s %12s %12s\n' size ours_us mpl_us floor_us mpl/ours floor/ours
for size in "931 268" "1920 348" "3840 708"; do
  set -- $size
  ours=(); mpl=(); flo=()
  for ((r = 0; r < repeats; r++)); do
    ours+=("$(build/bench/tick_bench --benchmark_filter="BM_Tick/$1/$2\$" --benchmark_min_time=0.5 \
             --benchmark_format=csv 2>/dev/null | awk -F, '/BM_Tick/ {print $3}')")
    mpl+=("$(/usr/bin/python3 "$peers/mpl_waves.py" --width "$1" --height "$2" --frames 300 \
             | sed -n 's/.*ms_per_frame=\([0-9.]*\).*/\1/p' | awk '{print $1*1000}')")
    flo+=("$("$work/floor" "$1" "$2" 2000 | sed -n 's/.*total_us=\([0-9.]*\).*/\1/p')")
  done
  o=$(printf '%s\n' "${ours[@]}" | median)
  m=$(printf '%s\n' "${mpl[@]}" | median)
  f=$(printf '%s\n' "${flo[@]}" | median)
  printf "%-10s %10.0f %10.0f %10.0f %12.1f %12.1f\n" "$1x$2" "$o" "$m" "$f" \
    "$(echo "$m / $o" | bc -l)" "$(echo "$f / $o" | bc -l)"
done
rm -rf "$work"
