#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI as a school's IT uses it, under wine on Xvfb: a silent per-machine install into
# Program Files with a Start-menu shortcut, the installed program starting on its own (no
# WINEPATH: every DLL and plugin it needs is in its folder), and a silent removal that leaves
# no file, no shortcut and no registry key behind.
# Usage: msi-wine.sh KRUSORA.MSI
set -euo pipefail
msi=$(readlink -f "${1:?usage: msi-wine.sh KRUSORA.MSI}")
[[ -f "$msi" ]] || { echo "no $msi: cmake --build build-windows --target windows_packages"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xvfb.sh" 1280x1024 "$0" "$msi"
export WINEPREFIX="${WINEPREFIX:-${KRUSORA_WINDOWS_CACHE:-${HOME:-/root}/.cache/krusora-windows}/wineprefix}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
wineserver -k 2>/dev/null || true   # a server of another display would show the window there
# ... and this one ends with this display, so that no later program of the prefix shows here.
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
source "$here/../e2e/helpers.sh"
drive="$WINEPREFIX/drive_c"
folder="$drive/Program Files/Krusora"
# The Start menu of all users; wine's installer puts a per-machine shortcut into the
# installing user's own.
shortcuts=("$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Krusora.lnk"
           "$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Krusora.lnk")
shortcut() { [[ -f "${shortcuts[0]}" || -f "${shortcuts[1]}" ]]; }
absent() { [[ ! -e "$folder" ]] && ! shortcut && ! wine reg query 'HKLM\Software\Krusora' > /dev/null 2>&1; }
msiexec() { wine msiexec "$@"; wineserver --wait; }

# A run cut short before may have left an installation: it is removed first.
absent || { msiexec /x "$msi" /qn || true; rm -rf "$folder" "${shortcuts[@]}"; }
check "nothing installed before" absent
check "silent install exits 0" msiexec /i "$msi" /qn
check "the program in Program Files" test -f "$folder/krusora.exe"
check "Qt's platform plugin beside it" test -f "$folder/plugins/platforms/qwindows.dll"
check "the pictures' Tahoma beside it" test -f "$folder/fonts/tahoma.ttf"
check "the licences beside it" test -f "$folder/licences/SOURCES.txt"
check "a Start-menu shortcut" shortcut

wine 'C:\Program Files\Krusora\krusora.exe' & pid=$!
check "the installed program starts" wait_for 120 has_window
drawn() { [[ "$(import -window root -crop 1100x800+90+100 -colorspace Gray -format '%[fx:mean]' info:)" != 0 ]]; }
check "and draws its window" wait_for 30 drawn
# Without a window manager the keyboard follows the pointer: over the window, Alt+F4 closes it.
eval "$(xdotool getwindowgeometry --shell "$(window)")"
xdotool mousemove $((X + 600)) $((Y + 300)) click 1
close_by_alt_f4
wineserver --wait

check "silent removal exits 0" msiexec /x "$msi" /qn
check "no file, shortcut or registry key left" absent
finish
