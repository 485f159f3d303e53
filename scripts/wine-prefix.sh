#!/usr/bin/env bash
# Creates the project's Wine prefix once: fonts, and a virtual desktop so windows get frames.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# Printouts ask for "Courier New", which Wine lacks: without a stand-in the font dialog falls on
# the first TrueType family it lists (a mathematical font with very tall lines). Prefixes made
# before this step get it on their next use.
print_font() {
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'DejaVu Sans Mono' \
    /f >/dev/null 2>&1 </dev/null
  wineserver -w
  touch "$WINEPREFIX/.zekodis-print-font"
}
if [ -f "$WINEPREFIX/.zekodis-ready" ]; then
  [ -f "$WINEPREFIX/.zekodis-print-font" ] || print_font
  exit 0
fi
log "creating the Wine prefix in $WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 </dev/null || true
wineserver -w
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1 </dev/null
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1 </dev/null
wineserver -w
print_font
touch "$WINEPREFIX/.zekodis-ready"
