# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: the script runs again inside its own Xvfb of the given
# screen, started with -noreset (so the server keeps the keyboard layout that setxkbmap, its
# only client, sets), with a private work folder and Qt runtime folder; the program started
# as $pid is ended on exit.
# Usage: source xvfb.sh WIDTHxHEIGHT "$0" ARGS...
screen=$1; shift
if [[ -z "${E2E_INSIDE_XVFB:-}" ]]; then
  exec env E2E_INSIDE_XVFB=1 xvfb-run -a -s "-noreset -screen 0 ${screen}x24" "$@"
fi
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
