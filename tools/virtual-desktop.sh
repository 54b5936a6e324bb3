# shellcheck shell=bash
# Sourced by scripts that show windows without a screen: an Xvfb of their own
# (tools/xvfb.sh) and, for Windows programs, a Wine prefix booted on it
# (tools/win32/wine-prefix.sh), inside a scratch folder of the caller's.
#   desktop_start FOLDER         starts the Xvfb, exports DISPLAY
#   desktop_wine FOLDER [DPI]    a new prefix FOLDER/prefix at DPI dots per inch
#                                (96 unless given),
#                                FOLDER/home its home folder, its server running;
#                                exports what wine needs to run programs in it
#   desktop_window TITLE PID     waits for PID's visible window TITLE, prints its id
#   desktop_running PID          whether PID runs
#   desktop_read_places FORM_BUTTONS
#                                reads the size of the form's client area and
#                                its buttons' places from that Windows program,
#                                in the pixels of the prefix's DPI
#   desktop_client_area WINDOW   prints the client area's width, height, left
#                                and top in WINDOW
#   desktop_click_buttons WINDOW NAME...
#                                clicks the form's buttons NAME... in WINDOW
#   desktop_stop                 ends the prefix's programs and the Xvfb
# The caller calls desktop_stop on exit and removes FOLDER.

desktop_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

desktop_start() {
    desktop_xvfb=$1/xvfb
    "$desktop_tools/xvfb.sh" start "$desktop_xvfb"
    DISPLAY=$(cat "$desktop_xvfb/display")
    export DISPLAY
}

desktop_wine() {
    # Wine links the Documents folder and its siblings to the home folder:
    # a home of our own keeps the user's untouched.
    mkdir -p "$1/home"
    desktop_prefix=$1/prefix
    export HOME=$1/home WINEPREFIX=$desktop_prefix WINEDEBUG=-all
    # No Mono or Gecko, and no copies of Start-menu shortcuts in the Linux menu.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    desktop_dpi=${2:-96}
    "$desktop_tools/win32/wine-prefix.sh" create "$WINEPREFIX" "$desktop_xvfb" "$desktop_dpi"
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

# An ended child that its parent has not waited for yet still answers kill -0.
desktop_running() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" && [[ ${stat##*) } != Z* ]]
}

desktop_read_places() {
    local name x y
    declare -gA desktop_places=()
    # As the window scales the form's pixels: rounded to the nearest.
    local dpi=${desktop_dpi:-96}
    while read -r name x y; do
        desktop_places[$name]="$(((x * dpi + 48) / 96)) $(((y * dpi + 48) / 96))"
    done < <(wine "$1" </dev/null | tr -d '\r')
    [ -n "${desktop_places[client]:-}" ] || {
        echo "$1 printed no places" >&2
        return 1
    }
}

desktop_client_area() {
    local width height geometry
    read -r width height <<<"${desktop_places[client]}"
    # Without a window manager Wine draws the frame itself, in the window's X
    # window: the client area sits inside it, its borders alike left, right
    # and below.
    geometry=$(xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p')
    local outer_width=${geometry%x*} outer_height=${geometry#*x}
    local border=$(((outer_width - width) / 2))
    echo "$width $height $border $((outer_height - height - border))"
}

desktop_click_buttons() {
    local window=$1 button x y width height left top
    shift
    read -r width height left top < <(desktop_client_area "$window")
    for button in "$@"; do
        [ -n "${desktop_places[$button]:-}" ] || {
            echo "the form has no button $button" >&2
            return 1
        }
        read -r x y <<<"${desktop_places[$button]}"
        xdotool mousemove --window "$window" $((left + x)) $((top + y)) click 1
    done
}

# Each part ends even where another could not.
desktop_stop() {
    if [ -n "${desktop_prefix:-}" ]; then
        "$desktop_tools/win32/wine-prefix.sh" remove "$desktop_prefix" || true
    fi
    if [ -n "${desktop_xvfb:-}" ]; then
        "$desktop_tools/xvfb.sh" stop "$desktop_xvfb" || true
    fi
}
