#!/usr/bin/env bash
# Builds zekodis.exe and the native zekodis-cli (Release, nothing else) and runs the program under
# Wine, opening FILE or, when none is named, the sample school built from samples/instituto.txt.
# With no X display it starts Xvfb, saves a screenshot of the started program and says where.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$ROOT/scripts/deps.sh"
source "$ROOT/scripts/common.sh"  # the Spanish locale may exist only now
bash "$ROOT/scripts/build.sh" program >/dev/null
bash "$ROOT/scripts/wine-prefix.sh"

# The program's folder: the executable, its settings file and the sample school.
RUN="$BUILD/run"
mkdir -p "$RUN"
cp "$BUILD/win/zekodis.exe" "$RUN/"
CLI="$BUILD/cli/zekodis-cli"
# A settings file already there is kept; init-settings says so on standard error.
"$CLI" init-settings "$RUN" >/dev/null 2>"$RUN/init-settings.log" || { cat "$RUN/init-settings.log" >&2; exit 1; }
file="${1:-}"
if [ -z "$file" ] && [ -f "$ROOT/samples/instituto.txt" ]; then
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
