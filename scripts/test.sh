#!/usr/bin/env bash
# Builds everything and runs every test: native unit tests (ASan+UBSan), the same tests built
# for Windows under Wine, and the GUI tests under Wine on a private Xvfb display. Installs what
# is missing first; also checks that every C++ source is formatted (one test). Ends with CTest's
# summaries and one line "N passed, N failed".
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$ROOT/scripts/deps.sh" || exit 1
source "$ROOT/scripts/common.sh"  # the Spanish locale may exist only now
bash "$ROOT/scripts/build.sh" all || { echo "0 passed, 1 failed"; exit 1; }
bash "$ROOT/scripts/wine-prefix.sh" || exit 1

source "$ROOT/scripts/cups.sh"
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  stop_xvfb
  stop_cups
}
trap cleanup EXIT
start_xvfb || exit 1
# The PDF printer, default printer of Wine's session started below.
start_cups || exit 1
SHOTS="$BUILD/screenshots"
rm -rf "$SHOTS" && mkdir -p "$SHOTS"
export ZEKODIS_SCREENSHOTS="$(winpath "$SHOTS")"

# One Wine session for the whole run: without it every test waits for Wine's helpers to start.
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1

status=0
log "native tests"
ctest --test-dir "$BUILD/native" --output-on-failure -j2 2>&1 | tee "$BUILD/ctest-native.log" || status=1
log "Windows tests under Wine (unit and GUI)"
ctest --test-dir "$BUILD/win" --output-on-failure 2>&1 | tee "$BUILD/ctest-win.log" || status=1

for bmp in "$SHOTS"/*.bmp; do
  [ -e "$bmp" ] || continue
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done
log "screenshots of the GUI tests: $SHOTS"

log "format check"
formatted=1
bash "$ROOT/scripts/format-check.sh" || formatted=0

passed=0
failed=0
for f in "$BUILD/ctest-native.log" "$BUILD/ctest-win.log"; do
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$f" | tail -1)
  if [ -z "$line" ]; then failed=$((failed + 1)); status=1; continue; fi
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
done
# The format check counts as one test.
passed=$((passed + formatted))
failed=$((failed + 1 - formatted))
[ "$failed" -eq 0 ] || status=1
echo "$passed passed, $failed failed"
exit $status
