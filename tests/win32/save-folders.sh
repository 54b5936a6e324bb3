#!/usr/bin/env bash
# Folders for the Windows save tests that a Windows program cannot make under
# Wine, made from the Linux side in FOLDER:
#   save-folders.sh make FOLDER    linked/: Omega.txt a symbolic link to
#                                  data/real.txt; locked/: Omega.txt, writable,
#                                  in a folder that takes no new file (the
#                                  immutable flag, which even root obeys)
#   save-folders.sh remove FOLDER
# Where the flag cannot be set (no CAP_LINUX_IMMUTABLE, a file system without
# it) the folder stays open and the test that needs it says so and skips.
set -euo pipefail
command=$1 folder=$2

unlock() { [ ! -d "$folder/locked" ] || chattr -i "$folder/locked" 2>/dev/null || true; }
case $command in
make)
    unlock
    rm -rf "$folder"
    mkdir -p "$folder/linked/data" "$folder/locked"
    printf 'old\r\n' >"$folder/linked/data/real.txt"
    ln -s data/real.txt "$folder/linked/Omega.txt"
    printf 'old\r\n' >"$folder/locked/Omega.txt"
    chattr +i "$folder/locked" 2>/dev/null || echo "could not lock $folder/locked"
    ;;
remove)
    unlock
    rm -rf "$folder"
    ;;
*)
    echo "usage: $0 make|remove FOLDER" >&2
    exit 2
    ;;
esac
