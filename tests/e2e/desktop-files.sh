#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the AppStream metainfo pass their validators without a single
# message, not even a pedantic one, and an install puts the program, the entry, the
# metainfo, every icon, the manual page and the documents where a desktop looks for them.
# Usage: desktop-files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1; build=$2
failures=0
check() {   # check NAME COMMAND...: the command succeeds and prints nothing
  local name=$1 out; shift
  if out=$("$@" 2>&1) && [[ -z "$out" ]]; then echo "ok   $name"; else echo "FAIL $name"; echo "$out"; failures=$((failures + 1)); fi
}
check "desktop entry: no message" desktop-file-validate "$src/src/app/se.krusora.krusora.desktop"
metainfo() {
  local out; out=$(appstreamcli validate --pedantic --no-net "$build/src/app/se.krusora.krusora.metainfo.xml" 2>&1) || { echo "$out"; return 1; }
  grep -E '^[EWIP]:' <<<"$out" || true
}
check "metainfo: no message" metainfo

root=$(mktemp -d); trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
missing() {
  for f in usr/bin/krusora usr/share/applications/se.krusora.krusora.desktop \
           usr/share/metainfo/se.krusora.krusora.metainfo.xml usr/share/icons/hicolor/scalable/apps/krusora.svg \
           usr/share/man/man1/krusora.1.gz usr/share/doc/krusora/copyright usr/share/doc/krusora/changelog.gz; do
    [[ -f "$root/$f" ]] || echo "missing after install: $f"
  done
  for size in 16 22 24 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/krusora.png"
    [[ "$(identify -format '%wx%h' "$png" 2>&1)" == "${size}x${size}" ]] || echo "no ${size}-pixel icon"
  done
}
check "install puts every file in its place" missing
echo "$(( 3 - failures )) passed, $failures failed"
(( failures == 0 ))
