#!/usr/bin/env bash
# Builds one of the project's trees, or all of them:
#   native   core, zekodis-cli and unit tests under ASan+UBSan       ($BUILD/native)
#   windows  zekodis.exe, zekodis-cli.exe, the Windows and GUI tests  ($BUILD/win)
#   all      both of the above (what scripts/test.sh needs)
#   program  only what scripts/run.sh runs: zekodis.exe from the Windows tree and a Release
#            zekodis-cli without sanitizers ($BUILD/cli)
#   bench    the benchmarks, Release without sanitizers               ($BUILD/bench)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
what="${1:-all}"

configure_windows() {
  cmake -S "$ROOT" -B "$BUILD/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
}

case "$what" in
  all | native | windows | program | bench) ;;
  *)
    echo "usage: scripts/build.sh [all|native|windows|program|bench]" >&2
    exit 2
    ;;
esac
if [ "$what" = all ] || [ "$what" = native ]; then
  log "native build"
  cmake -S "$ROOT" -B "$BUILD/native" -G Ninja -DZEKODIS_SANITIZE=ON >/dev/null
  cmake --build "$BUILD/native"
fi
if [ "$what" = all ] || [ "$what" = windows ]; then
  log "Windows build"
  configure_windows
  cmake --build "$BUILD/win"
fi
if [ "$what" = program ]; then
  log "zekodis-cli (native, Release)"
  cmake -S "$ROOT" -B "$BUILD/cli" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEKODIS_SANITIZE=OFF \
    -DZEKODIS_TESTS=OFF -DZEKODIS_BENCH=OFF >/dev/null
  cmake --build "$BUILD/cli" --target zekodis-cli
  log "zekodis.exe (Windows, Release)"
  configure_windows
  cmake --build "$BUILD/win" --target zekodis
fi
if [ "$what" = bench ]; then
  log "benchmarks (native, Release)"
  cmake -S "$ROOT" -B "$BUILD/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEKODIS_SANITIZE=OFF \
    -DZEKODIS_TESTS=OFF -DZEKODIS_BENCH=ON >/dev/null
  cmake --build "$BUILD/bench" --target zekodis_bench
fi
