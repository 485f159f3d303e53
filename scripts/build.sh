#!/usr/bin/env bash
# Builds the native tree (core, zekodis-cli, unit tests under ASan+UBSan) and the Windows tree
# (zekodis.exe, zekodis-cli.exe, the Windows and GUI tests).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
what="${1:-all}"
if [ "$what" = all ] || [ "$what" = native ]; then
  log "native build"
  cmake -S "$ROOT" -B "$BUILD/native" -G Ninja -DZEKODIS_SANITIZE=ON >/dev/null
  cmake --build "$BUILD/native"
fi
if [ "$what" = all ] || [ "$what" = windows ]; then
  log "Windows build"
  cmake -S "$ROOT" -B "$BUILD/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$BUILD/win"
fi
