#!/bin/sh
# Runs a Windows program under Wine with the project's quiet settings (CTest's emulator).
: "${WINEDEBUG:=-all,err+module}"
: "${WINEDLLOVERRIDES:=mscoree=;mshtml=;winemenubuilder.exe=d}"
export WINEDEBUG WINEDLLOVERRIDES
exec wine "$@"
