#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Wayland tests under a real compositor: weston's headless backend on a private
# socket with an output of 1920 x 1080 (or the size given), started here and ended here.
# Usage: wayland.sh WAYLAND_TESTS_BINARY [WIDTH HEIGHT [GTEST_FILTER]]
set -euo pipefail
tests=$(readlink -f "$1")
width=${2:-1920} height=${3:-1080} filter=${4:-*}
if ! command -v weston >/dev/null; then
  echo "SKIPPED: weston is not installed (Debian package weston); scripts/test installs it"
  exit 77
fi
XDG_RUNTIME_DIR=$(mktemp -d); export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
socket=krusora-test
weston --backend=headless-backend.so --socket="$socket" --width="$width" --height="$height" --idle-time=0 \
       --no-config >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 200); do [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break; sleep 0.05; done
[[ -S "$XDG_RUNTIME_DIR/$socket" ]] || { echo "weston did not start"; cat "$XDG_RUNTIME_DIR/weston.log"; exit 1; }
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$tests" --gtest_filter="$filter"
