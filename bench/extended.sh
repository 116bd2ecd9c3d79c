#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The reals of the x87 unit against SoftExtended, the portable type forced on this x86:
# the number texts, the default tick at 931 x 268 and 3840 x 708, and the extreme starts and
# ticks, the two builds' runs in turns so that a busy moment of a shared machine falls on
# both alike.
#   bench/extended.sh [ROUNDS]     (default 5)
# Prints each benchmark's median per build and the ratio portable / native. Goal: the
# default tick at most 1.5.
set -euo pipefail
rounds=${1:-5}
cd "$(dirname "$0")/.."
for preset in dev portable; do
  dir=build; [[ $preset == portable ]] && dir=build-portable
  cmake --preset "$preset" >/dev/null
  cmake --build "$dir" --target tick_bench numtext_bench >/dev/null
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
filter_tick='BM_Tick/(931|3840)|BM_ExtremeStart|BM_ExtremeTick'
for ((r = 0; r < rounds; ++r)); do
  for dir in build build-portable; do
    name=$(basename "$dir")
    "$dir/bench/numtext_bench" --benchmark_format=csv 2>/dev/null | grep '^"BM' >> "$out/$name.csv"
    "$dir/bench/tick_bench" --benchmark_filter="$filter_tick" --benchmark_format=csv 2>/dev/null | grep '^"BM' >> "$out/$name.csv"
  done
done
python3 - "$out/build.csv" "$out/build-portable.csv" <<'PY'
import csv, statistics, sys
def medians(path):
    times = {}
    unit = {}
    for row in csv.reader(open(path)):
        times.setdefault(row[0], []).append(float(row[3]))   # cpu_time
        unit[row[0]] = row[4]
    return {k: statistics.median(v) for k, v in times.items()}, unit
native, unit = medians(sys.argv[1])
portable, _ = medians(sys.argv[2])
print(f"{'benchmark':<34} {'x87':>12} {'portable':>12} {'ratio':>7}")
for name in native:
    if name in portable:
        print(f"{name:<34} {native[name]:>10.4g}{unit[name]:>2} {portable[name]:>10.4g}{unit[name]:>2} {portable[name] / native[name]:>7.2f}")
PY
