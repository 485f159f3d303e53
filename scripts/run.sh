#!/usr/bin/env bash
# Builds zekodis.exe and runs it under Wine, opening FILE or, when none is named, the sample
# school built from samples/instituto.txt. With no X display it starts Xvfb, saves a screenshot
# of the started program and says where.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$ROOT/scripts/deps.sh"
source "$ROOT/scripts/common.sh"
bash "$ROOT/scripts/build.sh" all >/dev/null
bash "$ROOT/scripts/wine-prefix.sh"

# The program's folder: the executable, its settings file and the sample school.
RUN="$BUILD/run"
mkdir -p "$RUN"
cp "$BUILD/win/zekodis.exe" "$RUN/"
CLI="$BUILD/native/zekodis-cli"
if "$CLI" --help 2>/dev/null | grep -q init-settings; then
  "$CLI" init-settings "$RUN" >/dev/null
fi
file="${1:-}"
if [ -z "$file" ] && [ -f "$ROOT/samples/instituto.txt" ] && "$CLI" --help | grep -q make-sample; then
  "$CLI" make-sample "$ROOT/samples/instituto.txt" "$RUN/instituto.tod" >/dev/null
  file="$RUN/instituto.tod"
fi
args=()
[ -n "$file" ] && args=("$(winpath "$(realpath "$file")")")

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  cd "$RUN"
  exec wine "$RUN/zekodis.exe" "${args[@]}"
fi

cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  stop_xvfb
}
trap cleanup EXIT
start_xvfb
cd "$RUN"
wine "$RUN/zekodis.exe" "${args[@]}" >/dev/null 2>&1 &
for _ in $(seq 1 100); do
  if xdotool search --name "Programa ZEKODIS" >/dev/null 2>&1; then break; fi
  sleep 0.2
done
sleep 2
SHOT="$RUN/screenshot.png"
import -window root "$SHOT"
echo "zekodis.exe started on display $DISPLAY${file:+ with $file}; screenshot: $SHOT"
