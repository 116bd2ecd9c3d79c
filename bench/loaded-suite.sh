#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole test suite, RUNS times in a row (5 by default), while two other processes keep
# both cores busy: the suite must fail only for faults, never for a slow machine. Not part
# of CI. Prints one line a run and exits non-zero if any run failed.
# Usage: bench/loaded-suite.sh [RUNS]
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
load=()
for _ in 1 2; do
  ( while :; do :; done ) & load+=($!)
done
trap 'kill "${load[@]}" 2>/dev/null' EXIT
failed=0
for ((i = 1; i <= runs; i++)); do
  log="/tmp/krusora-loaded-run-$i.log"
  start=$SECONDS
  if scripts/test >"$log" 2>&1; then result=passed; else result=FAILED; failed=1; fi
  echo "run $i: $result in $((SECONDS - start)) s; $(grep -A3 '== summary' "$log" | tail -3 | tr '\n' ';')"
done
exit "$failed"
