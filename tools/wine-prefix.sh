#!/usr/bin/env bash
# A private Wine prefix for the Windows test programs, without a display:
#   wine-prefix.sh create PREFIX           makes a new one (any old one goes)
#   wine-prefix.sh run PREFIX PROGRAM ...  runs a Windows program in it
#   wine-prefix.sh remove PREFIX           ends its wineserver and deletes it
set -euo pipefail

command=$1
export WINEPREFIX=$2
shift 2
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

case $command in
create)
    # The server is started here, its output elsewhere, and stays until
    # "remove". One that a test program started would hold that test's output
    # pipe, and CTest would wait for it to end, seconds after the program.
    if [ -d "$WINEPREFIX" ]; then # left by a run that was cut short
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1
    log=$WINEPREFIX/wineboot.log
    wine wineboot -i </dev/null >"$log" 2>&1 || {
        cat "$log" >&2
        exit 1
    }
    ;;
run)
    exec wine "$@"
    ;;
remove)
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    ;;
*)
    echo "usage: $0 create|run|remove PREFIX [PROGRAM ARGUMENTS...]" >&2
    exit 2
    ;;
esac
