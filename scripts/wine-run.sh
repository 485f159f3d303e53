#!/bin/sh
# Runs a Windows program under Wine with the project's quiet settings (CTest's emulator).
: "${WINEDEBUG:=-all,err+module}"
: "${WINEDLLOVERRIDES:=mscoree=;mshtml=;winemenubuilder.exe=d}"
export WINEDEBUG WINEDLLOVERRIDES
# Now and then Wine fails to start a program at all: it ends at once, before the program has
# done anything. Such a start is tried once more; a program that fails by itself fails again.
start=$(date +%s%N)
wine "$@"
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
if [ "$status" -ne 0 ] && [ "$elapsed_ms" -lt 300 ]; then
  echo "wine-run: $1 ended at once (status $status); starting it again" >&2
  exec wine "$@"
fi
exit "$status"
