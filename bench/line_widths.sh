#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The projector's wide curves against the thin one: ticks at 3840 x 708 with curves 1, 2 and 3
# pixels wide, in turns within one process, so that a busy moment of a shared machine falls
# on all of them alike (separate runs here differ by half from one minute to the next).
#   bench/line_widths.sh [ROUNDS] [BUILD_DIR]
# Prints each width's least and median tick in microseconds, the median of the rounds' own
# ratios to width 1 and the ratio of the least ticks. Goal: width 3 within 1.5.
set -euo pipefail
rounds=${1:-25}
build=${2:-build}
cd "$(dirname "$0")/.."
if [[ ! -x "$build/bench/tick_bench" ]]; then
  cmake --preset dev >/dev/null
  cmake --build "$build" --target tick_bench >/dev/null
fi
KRUSORA_WIDTH_ROUNDS=$rounds "$build/bench/tick_bench" 2>/dev/null
