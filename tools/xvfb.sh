#!/usr/bin/env bash
# An X server of its own for the Windows window tests, with no screen behind it:
#   xvfb.sh start FOLDER   starts one on a free display; FOLDER/display holds ":N"
#   xvfb.sh stop FOLDER    ends it
set -euo pipefail

folder=$2

# The server this folder started, if it still runs: a process number alone may
# since belong to another program.
ours() {
    local pid
    pid=$(cat "$folder/pid" 2>/dev/null) || return 1
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ] && echo "$pid"
}

stop() {
    local pid
    if pid=$(ours); then
        kill "$pid"
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -f "$folder/pid" "$folder/display" "$folder/number"
}

case $1 in
start)
    mkdir -p "$folder"
    stop # one that a run cut short left
    # With -displayfd the server takes a free display number itself and writes
    # it when it accepts clients. Its output goes to a file, not to CTest's
    # pipe, which CTest would wait on. With -noreset it stays as a desktop's
    # server does, where other clients are always connected: by default it
    # starts afresh whenever its last client hangs up, and the next one waits
    # about 25 ms for it, which a program that looks at the display before
    # its toolkit connects would pay in every start-up measured here.
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset \
        3>"$folder/number" </dev/null >"$folder/log" 2>&1 &
    echo $! >"$folder/pid"
    for _ in $(seq 100); do
        if [ -s "$folder/number" ]; then
            echo ":$(cat "$folder/number")" >"$folder/display"
            exit 0
        fi
        sleep 0.1
    done
    echo "Xvfb did not start:" >&2
    cat "$folder/log" >&2
    stop
    exit 1
    ;;
stop)
    stop
    ;;
*)
    echo "usage: $0 start|stop FOLDER" >&2
    exit 2
    ;;
esac
