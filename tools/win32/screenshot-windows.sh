#!/usr/bin/env bash
# The picture of the Windows build in the README: the window under Wine on a
# private Xvfb after a full run with the default patterns (New, 1., 2., 3.,
# 4.), its client area as the Linux picture shows it; at 96 dots per inch
# unless DPI is given.
#   screenshot-windows.sh PROGRAM FORM_BUTTONS OUT.png [DPI]
set -euo pipefail
program=$(realpath "$1") form_buttons=$(realpath "$2") out=$3 dpi=${4:-96}

source "$(dirname "$0")/../virtual-desktop.sh"
work=$(mktemp -d)
trap 'desktop_stop; rm -rf "$work"' EXIT
desktop_start "$work"
desktop_wine "$work" "$dpi"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# The result files go to the working folder.
cd "$work/home"
wine "$program" >/dev/null 2>&1 &
window=$(desktop_window 'PCA Test' $!)
desktop_read_places "$form_buttons"
desktop_click_buttons "$window" BtnNew BtnInit BtnPCA
for _ in $(seq 100); do
    [ -f V_T.txt ] && break
    sleep 0.1
done
[ -f V_T.txt ] || { echo "the PCA step wrote no result files" >&2; exit 1; }
cd - >/dev/null
desktop_click_buttons "$window" BtnInput BtnDistance
# Time to paint what the last two clicks changed.
sleep 0.5
# Wine's own frame draws its caption buttons' glyphs as letters: the picture
# is the client area, as on Linux.
read -r width height left top < <(desktop_client_area "$window")
import -window "$window" -crop "${width}x${height}+${left}+${top}" +repage "$out"
echo "$out"
