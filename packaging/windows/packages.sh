#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krusoras utvecklare
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip and the MSI of a Windows build, from its installed folder:
#   packages.sh BUILD_DIR VERSION ICON WXS
# gives BUILD_DIR/krusora-VERSION-windows-x64.zip (one folder, krusora-VERSION) and
# BUILD_DIR/krusora-VERSION-x64.msi.
set -euo pipefail
build=$(readlink -f "$1") version=$2 icon=$(readlink -f "$3") wxs=$(readlink -f "$4")
stage="$build/windows-stage"
folder="krusora-$version"
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/$folder" > /dev/null
# Debugging symbols stay out of what ships (Debian's runtime DLLs carry them too).
find "$stage/$folder" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

zip="$build/krusora-$version-windows-x64.zip"
rm -f "$zip"
(cd "$stage" && zip -q -r -X "$zip" "$folder")

# Every file a component of its own under INSTALLDIR, with wixl-heat's stable GUIDs.
msi="$build/krusora-$version-x64.msi"
(cd "$stage/$folder" && find . -type f | sed 's|^\./||' | sort |
   wixl-heat --prefix '' --directory-ref INSTALLDIR --component-group KrusoraFiles \
             --var var.SourceDir --win64) > "$stage/files.wxs"
rm -f "$msi"
cp "$icon" "$stage/krusora.ico"
(cd "$stage" && wixl --arch x64 -D Win64=yes -D Version="$version" -D SourceDir="$folder" -D Icon=krusora.ico \
                     -o "$msi" "$wxs" files.wxs)   # wixl takes its sources by relative paths
echo "$zip"
echo "$msi"
