#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators, and an install puts
# the program, the entry, the metainfo and the icons where a desktop looks for them.
# Usage: desktop-files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1; build=$2
desktop-file-validate "$src/src/app/se.krusora.Krusora.desktop"
appstreamcli validate --no-net "$build/src/app/se.krusora.Krusora.metainfo.xml"
root=$(mktemp -d); trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
for f in usr/bin/krusora usr/share/applications/se.krusora.Krusora.desktop \
         usr/share/metainfo/se.krusora.Krusora.metainfo.xml usr/share/icons/hicolor/32x32/apps/krusora.png \
         usr/share/icons/hicolor/128x128/apps/krusora.png; do
  test -f "$root/$f" || { echo "missing after install: $f"; exit 1; }
done
echo "desktop files: 1 passed, 0 failed"
