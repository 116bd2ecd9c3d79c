#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack makes it from the build, and lintian finds no error and no
# warning in it; its binary is stripped and its Depends come from the binary's libraries.
# Usage: package.sh BUILD_DIR
set -euo pipefail
build=$(readlink -f "$1")
if ! command -v lintian >/dev/null; then
  echo "SKIPPED: lintian is not installed (Debian package lintian); scripts/test installs it"
  exit 77
fi
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null 2>"$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/krusora_*.deb)
failures=0
if lintian --fail-on error,warning "$deb" 2>&1 | grep -v "running with root privileges"; [[ ${PIPESTATUS[0]} -eq 0 ]]; then
  echo "ok   lintian: no error, no warning"
else
  echo "FAIL lintian"; failures=$((failures + 1))
fi
dpkg-deb -x "$deb" "$out/root"
if file "$out/root/usr/bin/krusora" | grep -q ', stripped'; then echo "ok   stripped binary"; else echo "FAIL binary not stripped"; failures=$((failures + 1)); fi
depends=$(dpkg-deb -f "$deb" Depends)
if [[ "$depends" == *libqt6widgets6* && "$depends" == *fonts-wine* ]]; then echo "ok   Depends: $depends"; else echo "FAIL Depends: $depends"; failures=$((failures + 1)); fi
echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes"
echo "$(( 3 - failures )) passed, $failures failed"
(( failures == 0 ))
