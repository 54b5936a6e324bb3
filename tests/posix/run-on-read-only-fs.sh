#!/bin/sh
# Runs a test binary with a read-only file system at a folder of its own: a
# small tmpfs in a mount namespace of the binary's own (unshare), holding an
# existing Omega.txt, then bound over itself read-only (a user namespace may
# not remount the tmpfs itself so). Root makes the namespace itself, another
# user as root of a user namespace of its own. Where neither may be made the
# test is skipped (exit 77), except in CI, where it fails.
set -eu
binary=$1
shift
folder=$(mktemp -d /tmp/pca-test-read-only-XXXXXX)
trap 'rmdir "$folder"' EXIT
if [ "$(id -u)" -eq 0 ]; then
    namespace="unshare --mount --propagation private"
else
    namespace="unshare --user --map-root-user --mount --propagation private"
fi
if ! reason=$($namespace true 2>&1); then
    echo "cannot make a mount namespace: $reason" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi
# shellcheck disable=SC2016 # expanded by the inner shell
PCA_TEST_READ_ONLY_FOLDER="$folder" $namespace sh -euc '
    folder=$1
    shift
    mount -t tmpfs -o size=64k pca-test-read-only "$folder"
    printf "old\r\n" >"$folder/Omega.txt"
    mount --bind "$folder" "$folder"
    mount -o remount,bind,ro "$folder"
    exec "$@"
' sh "$folder" "$binary" "$@"
