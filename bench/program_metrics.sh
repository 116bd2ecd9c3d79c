#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole program on a virtual X server of a given size, restored and in full screen:
# its CPU, the X server's CPU, its resident memory and its ticks per second while running.
# The runs interleave (each repeat runs every build in both modes, one after another), so
# that a noisy machine weighs on every side alike; the medians close the output.
# Not part of CI.
# Usage: bench/program_metrics.sh [WIDTHxHEIGHT [SECONDS [REPEATS [BUILD_DIR...]]]]
#   defaults: 1920x1080 10 3 build; give two build folders (say, of the commit before a
#   change and of the change) to compare them.
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-1920x1080}; seconds=${2:-10}; repeats=${3:-3}
shift $(( $# < 3 ? $# : 3 ))
builds=("$@")
if [[ ${#builds[@]} -eq 0 ]]; then
  cmake --preset dev >/dev/null
  cmake --build build --target window_metrics >/dev/null
  builds=(build)
fi
XDG_RUNTIME_DIR=$(mktemp -d); export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-noreset -screen 0 ${size}x24" bash -c '
  seconds=$1; repeats=$2; shift 2
  xserver=$(pgrep -n Xvfb)
  hz=$(getconf CLK_TCK)
  cpu() { awk "{print \$14+\$15}" /proc/$1/stat; }
  for ((r = 1; r <= repeats; r++)); do
    for mode in restored full; do
      for build in "$@"; do
        x0=$(cpu "$xserver")
        line=$("$build/bench/window_metrics" "$seconds" "$mode")
        x1=$(cpu "$xserver")
        echo "build=$build $line xserver_cpu_percent=$(echo "($x1 - $x0) * 100 / $hz / $seconds" | bc -l | cut -c1-5)"
      done
    done
  done
' _ "$seconds" "$repeats" "${builds[@]}" | tee /dev/stderr | python3 -c '
import re, statistics, sys
rows = {}
for line in sys.stdin:
    f = dict(re.findall(r"(\w+)=\s*([^ \t]+)", line))
    key = (f["build"], f["mode"])
    for name in ("cpu_percent", "xserver_cpu_percent", "peak_rss", "ticks_per_s"):
        rows.setdefault(key, {}).setdefault(name, []).append(float(f[name]))
print("medians: build mode program_cpu% xserver_cpu% peak_rss_MB ticks_per_s")
for (build, mode), v in rows.items():
    m = {k: statistics.median(x) for k, x in v.items()}
    print("%s %s %.1f %.1f %.0f %.1f" % (build, mode, m["cpu_percent"], m["xserver_cpu_percent"],
                                        m["peak_rss"] / 1024, m["ticks_per_s"]))
'
