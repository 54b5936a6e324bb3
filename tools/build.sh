#!/usr/bin/env bash
# cmake --build with the arguments given. In CI (CI=true) any tool's warning
# in the build's output fails the build, also one that -Werror does not reach
# (Binaryen's, while Emscripten links the page).
set -euo pipefail
if [ "${CI:-}" != true ]; then
    exec cmake --build "$@"
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake --build "$@" 2>&1 | tee "$log"
if grep -iqE '\bwarning:' "$log"; then
    echo "The build warned; CI keeps it free of warnings." >&2
    exit 1
fi
