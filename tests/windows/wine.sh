#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under wine, as ctest's emulator:  wine.sh DIR:DIR PROGRAM [ARGS]
# The DLLs are found in the folders of the first argument (Qt's, the compiler runtime's).
# One wine prefix per machine, made on first use, kept in the cache beside Qt's build.
set -euo pipefail
export WINEPATH="${1//:/;}"
shift
export WINEPREFIX="${WINEPREFIX:-${KRUSORA_WINDOWS_CACHE:-${HOME:-/root}/.cache/krusora-windows}/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"   # no Mono or Gecko installers
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init > /dev/null 2>&1 || true
  wineserver --wait || true
fi
exec wine "$@"
