#!/usr/bin/env bash
# A private Wine prefix for the Windows test programs:
#   wine-prefix.sh create PREFIX XVFB DPI  makes a new one (any old one goes) on
#                                          the display of tools/xvfb.sh's folder
#                                          XVFB, where programs see DPI
#   wine-prefix.sh run PREFIX PROGRAM ...  runs a Windows program in it
#   wine-prefix.sh remove PREFIX           ends its wineserver and deletes it
set -euo pipefail

command=$1
export WINEPREFIX=$2
shift 2
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY
# The display the prefix was made on: a prefix booted without one has no
# desktop to show windows on, even for programs given one later.
DISPLAY=$(cat "$WINEPREFIX/display" 2>/dev/null || true)
export DISPLAY

case $command in
create)
    xvfb=$1 dpi=$2
    # The server is started here, its output elsewhere, and stays until
    # "remove". One that a test program started would hold that test's output
    # pipe, and CTest would wait for it to end, seconds after the program.
    if [ -d "$WINEPREFIX" ]; then # left by a run that was cut short
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
    mkdir -p "$WINEPREFIX"
    cp "$xvfb/display" "$WINEPREFIX/display"
    DISPLAY=$(cat "$WINEPREFIX/display")
    wineserver -p </dev/null >/dev/null 2>&1
    log=$WINEPREFIX/wineboot.log
    wine wineboot -i </dev/null >"$log" 2>&1 || {
        cat "$log" >&2
        exit 1
    }
    # The DPI that programs read when they start, and windows that no window
    # manager waits on: without one, Wine waits 2 s whenever it hides a
    # window that it left to a manager.
    settings=$WINEPREFIX/settings.reg
    printf '%s\r\n' REGEDIT4 '' \
        '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=dword:$(printf %08x "$dpi")" '' \
        '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' >"$settings"
    (cd "$WINEPREFIX" && wine regedit /S settings.reg) </dev/null >>"$log" 2>&1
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
    echo "usage: $0 create PREFIX XVFB DPI | run PREFIX PROGRAM [ARGUMENTS...] | remove PREFIX" >&2
    exit 2
    ;;
esac
