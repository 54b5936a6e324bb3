#!/usr/bin/env bash
# Start-up time to a visible window and peak memory of programs started in
# turn under a private Xvfb, Windows programs (.exe) under Wine in a private
# prefix: startup.sh RUNS PROGRAM... Prints one line a program: name, median
# milliseconds, median peak RSS in KiB.
set -euo pipefail
runs=$1
shift
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done
set -- "${programs[@]}"

source "$(dirname "$0")/../tools/virtual-desktop.sh"
work=$(mktemp -d)
trap 'desktop_stop; rm -rf "$work"' EXIT
desktop_start "$work"
for program in "$@"; do
    # One prefix for every Windows program, its server kept running, so that
    # each starts alike.
    if [[ $program == *.exe ]]; then
        desktop_wine "$work"
        break
    fi
done
cd "$work"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Starts PROGRAM, waits for its window, and prints milliseconds and peak KiB.
# Wine runs the program in the process it was started as.
measure() {
    local program=$1 start end pid hwm
    start=$(date +%s%N)
    if [[ $program == *.exe ]]; then
        wine "$program" >/dev/null 2>&1 &
    else
        "$program" >/dev/null 2>&1 &
    fi
    pid=$!
    desktop_window 'PCA Test' "$pid" >/dev/null
    end=$(date +%s%N)
    sleep 0.3
    if [[ $(tr '\0' ' ' <"/proc/$pid/cmdline") != *"$(basename "$program")"* ]]; then
        echo "process $pid is not $program" >&2
        return 1
    fi
    hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $hwm"
}

# A first round, not counted, fills the caches for every program alike.
for program in "$@"; do measure "$program" >/dev/null; done
declare -A times memory
for _ in $(seq "$runs"); do
    for program in "$@"; do
        result=$(measure "$program")
        read -r ms kib <<<"$result"
        times[$program]+="$ms "
        memory[$program]+="$kib "
    done
done
for program in "$@"; do
    ms=$(tr ' ' '\n' <<<"${times[$program]}" | grep . | median)
    kib=$(tr ' ' '\n' <<<"${memory[$program]}" | grep . | median)
    echo "$(basename "$program") $ms $kib"
done
