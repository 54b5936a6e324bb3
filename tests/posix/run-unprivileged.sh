#!/bin/sh
# Runs a test binary as a user that permissions apply to. Root may write any
# file, so as root the binary runs as nobody, copied into a scratch folder of
# nobody's (the build folder may be out of nobody's reach); otherwise it runs
# as it is. Where nobody cannot be used, the test is skipped (exit 77), except
# in CI, where it fails. As root it also makes a folder with the sticky bit
# that holds a file of root's that nobody may write but not replace; other
# users cannot make one, so their run leaves that case out.
set -eu
binary=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the case of another user's file in a sticky folder is left out" >&2
    exec "$binary" --gtest_filter=-AsUser.RenameRefusedLeavesNoTemporary "$@"
fi

scratch=$(mktemp -d /tmp/pca-test-nobody-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
cp "$binary" "$scratch/"
copy="$scratch/$(basename "$binary")"
chown -R nobody:nogroup "$scratch"
sticky="$scratch/sticky"
mkdir -m 1777 "$sticky"
printf 'old\r\n' >"$sticky/Omega.txt"
chmod 0666 "$sticky/Omega.txt"
cd "$scratch"

as_nobody() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
}
if ! reason=$(as_nobody test -x "$copy" 2>&1); then
    echo "cannot run $copy as nobody: ${reason:-not executable for nobody}" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi
status=0
PCA_TEST_STICKY_FOLDER="$sticky" TMPDIR="$scratch" as_nobody "$copy" "$@" || status=$?
exit "$status"
