# Sourced by scripts that show windows without a screen: a private Xvfb and,
# for Windows programs, a Wine prefix booted on it, inside a scratch folder of
# the caller's.
#   desktop_start                starts the Xvfb on a free display, exports DISPLAY
#   desktop_wine FOLDER          a new Wine prefix in FOLDER/prefix, with FOLDER/home
#                                as its home folder, and its wineserver running
#   desktop_window TITLE PID     waits for PID's visible window TITLE, prints its id
#   desktop_click WINDOW X Y     a left click at X, Y in WINDOW
#   desktop_stop                 ends the wineserver and the Xvfb
# The caller calls desktop_stop on exit and removes FOLDER.

desktop_start() {
    local display_file
    display_file=$(mktemp)
    # Xvfb picks a free display itself and writes its number once it accepts
    # clients; other programs on this machine use displays of their own.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    desktop_xvfb=$!
    local _
    for _ in $(seq 200); do
        [[ $(cat "$display_file") == *$'\n' ]] 2>/dev/null && break
        kill -0 "$desktop_xvfb" 2>/dev/null || break
        sleep 0.05
    done
    export DISPLAY=:$(tr -d '\n' <"$display_file")
    rm -f "$display_file"
    [ "$DISPLAY" != : ] || { echo "Xvfb did not start" >&2; return 1; }
}

desktop_wine() {
    mkdir -p "$1/prefix" "$1/home"
    export WINEPREFIX=$1/prefix WINEDEBUG=-all
    # Wine links the Documents folder and its siblings to the home folder:
    # a home of our own keeps the user's untouched.
    export HOME=$1/home
    # No Mono or Gecko, whose installers would ask, and no copies of
    # Start-menu shortcuts in the Linux menu.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # Booted with the display: a prefix booted without one runs its services
    # on a desktop without a screen, and windows opened then stay invisible.
    # The server runs from here on, so that every program starts alike.
    wineserver -p </dev/null >/dev/null 2>&1
    wine wineboot -i </dev/null >"$1/wineboot.log" 2>&1 || {
        cat "$1/wineboot.log" >&2
        return 1
    }
}

desktop_window() {
    local title=$1 pid=$2 window deadline=$((SECONDS + 30))
    # No pause between looks: start-up times are measured with this.
    while ((SECONDS < deadline)); do
        window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        desktop_running "$pid" || {
            echo "the program ended before showing its window \"$title\"" >&2
            return 1
        }
    done
    echo "no window \"$title\" within 30 s" >&2
    return 1
}

# Whether PID runs: an ended child that its parent has not waited for yet
# still answers kill -0.
desktop_running() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" && [[ ${stat##*) } != Z* ]]
}

desktop_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

desktop_stop() {
    if [ -n "${WINEPREFIX:-}" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    if [ -n "${desktop_xvfb:-}" ]; then
        kill "$desktop_xvfb" 2>/dev/null || true
        wait "$desktop_xvfb" 2>/dev/null || true
    fi
}
