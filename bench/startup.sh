#!/usr/bin/env bash
# Start-up time to a visible window and peak memory of two programs, started in
# turn under a private Xvfb: startup.sh RUNS PROGRAM... Prints one line a
# program: name, median milliseconds, median peak RSS in KiB.
set -euo pipefail
runs=$1
shift
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done
set -- "${programs[@]}"

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A times memory
for _ in $(seq "$runs"); do
    for program in "$@"; do
        start=$(date +%s%N)
        "$program" >/dev/null 2>&1 &
        pid=$!
        until xdotool search --onlyvisible --name '^PCA Test$' >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || { echo "$program ended before showing its window" >&2; exit 1; }
        done
        end=$(date +%s%N)
        sleep 0.3
        hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        times[$program]+="$(( (end - start) / 1000000 )) "
        memory[$program]+="$hwm "
    done
done
for program in "$@"; do
    ms=$(tr ' ' '\n' <<<"${times[$program]}" | grep . | median)
    kib=$(tr ' ' '\n' <<<"${memory[$program]}" | grep . | median)
    echo "$(basename "$program") $ms $kib"
done
