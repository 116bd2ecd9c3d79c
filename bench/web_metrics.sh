#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# Krusora in Debian's headless Chromium: the download, the first picture, ticks per second and
# the browser's CPU, restored and in full screen; the main thread at 100 ticks a second,
# unthrottled and throttled; with PEERS_DIR, beside the peers' plain-canvas page
# (web_floor.html) in turns, with Chromium's defaults and with --disable-gpu
# (bench/web_metrics.mjs).
#   bench/web_metrics.sh [SECONDS] [THROTTLE] [PEERS_DIR]   (10 s; 4 times slower)
set -euo pipefail
peers=${3:+$(readlink -f "$3")}
cd "$(dirname "$0")/.."
scripts/web > /dev/null
mkdir -p build-web/npm
cp tests/web/package.json tests/web/package-lock.json build-web/npm/
npm ci --prefix build-web/npm --no-audit --no-fund --loglevel=error
site=$(find build-web -maxdepth 1 -type d -name 'krusora-*-web' | head -n 1)
KRUSORA_NPM=$PWD/build-web/npm node bench/web_metrics.mjs "$site" "${1:-10}" "${2:-4}" ${peers:+"$peers"}
