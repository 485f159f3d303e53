#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan+UBSan, libFuzzer) and runs each named target, or all of
# them, for FUZZ_SECONDS (default 600) from the seed inputs the build writes. New inputs are kept
# in $BUILD/fuzz/corpus/<target>, crashes in $BUILD/fuzz/artifacts/<target>; each run prints its
# executions and whether it found anything.
#   bash scripts/fuzz.sh [TARGET...]      e.g. bash scripts/fuzz.sh settings_file_fuzz
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bash "$ROOT/scripts/deps.sh"
tree="$BUILD/fuzz"
log "fuzz build"
cmake -S "$ROOT" -B "$tree" -G Ninja -DZEKODIS_FUZZ=ON -DZEKODIS_TESTS=OFF -DZEKODIS_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$tree"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$ROOT"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
status=0
for t in "${targets[@]}"; do
  corpus="$tree/corpus/$t" artifacts="$tree/artifacts/$t" run="$tree/run/$t"
  mkdir -p "$corpus" "$artifacts" "$run"
  extra=()
  if [ -f "$ROOT/fuzz/$t.dict" ]; then extra+=("-dict=$ROOT/fuzz/$t.dict"); fi
  log "$t for ${FUZZ_SECONDS:-600} s"
  # libFuzzer writes its worker's log into the folder it runs in: a folder of the target's own.
  (cd "$run" && "$tree/fuzz/$t" -jobs=1 -workers=1 -max_total_time="${FUZZ_SECONDS:-600}" \
    -rss_limit_mb=2048 -artifact_prefix="$artifacts/" "${extra[@]}" \
    "$corpus" "$tree/fuzz/seeds/$t" >/dev/null 2>&1) || true
  runs=$(grep -Eo '^Done [0-9]+' "$run/fuzz-0.log" | tail -1 | tr -dc '0-9')
  if [ -z "$runs" ]; then runs=$(grep -Eo '^#[0-9]+' "$run/fuzz-0.log" | tail -1 | tr -d '#'); fi
  found=$(find "$artifacts" -type f | wc -l)
  echo "$t: ${runs:-0} executions, $found finding(s) in $artifacts"
  if [ "$found" -ne 0 ]; then status=1; fi
done
exit $status
