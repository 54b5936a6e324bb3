#!/usr/bin/env bash
# The signing path of a release, with a certificate made for this run in
# SCRATCH: the program signed by tools/win32/sign-windows.sh, the setup built with
# it (the uninstaller signed as makensis makes it, the setup after), the setup
# installed silently in a Wine prefix of its own to bring out the uninstaller,
# and the four signatures checked with osslsigncode verify: the program,
# uninstall.exe (UNINSTALL_FRONT), the uninstaller proper and the setup.
#   signatures.sh PROGRAM UNINSTALL_FRONT NSIS_SCRIPT SCRATCH MAKENSIS [MAKENSIS_OPTIONS...]
# MAKENSIS_OPTIONS are the build's, without PROGRAM, UNINSTALL_FRONT and OUTFILE.
set -euo pipefail
program=$1 front=$2 script=$3 scratch=$4
shift 4
sign=$(cd "$(dirname "$0")/../../../tools/win32" && pwd)/sign-windows.sh

rm -rf "$scratch"
mkdir -p "$scratch"
export HOME=$scratch/home WINEPREFIX=$scratch/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY SIGN_CERT SIGN_KEY SIGN_PKCS12 SIGN_PASS SIGN_TIMESTAMP

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
verified() { osslsigncode verify -CAfile "$scratch/cert.pem" -in "$1" >"$scratch/verify.log" 2>&1; }

# Without a certificate nothing changes.
cp "$program" "$scratch/unsigned.exe"
"$sign" "$scratch/unsigned.exe"
cmp -s "$program" "$scratch/unsigned.exe" || fail "sign-windows.sh changed a file without a certificate"
! verified "$scratch/unsigned.exe" || fail "osslsigncode verified an unsigned program"

# A key with a password, as a maintainer's is.
password=pca-$RANDOM$RANDOM
openssl req -x509 -newkey rsa:2048 -days 2 -subj "/CN=PCA Test signing test" \
    -keyout "$scratch/key.pem" -out "$scratch/cert.pem" -passout "pass:$password" 2>/dev/null
export SIGN_CERT=$scratch/cert.pem SIGN_KEY=$scratch/key.pem SIGN_PASS=$password

cp "$program" "$scratch/pca-test.exe"
cp "$front" "$scratch/uninstall.exe"
"$sign" "$scratch/pca-test.exe"
"$sign" "$scratch/uninstall.exe"
"$@" -DPROGRAM="$scratch/pca-test.exe" -DUNINSTALL_FRONT="$scratch/uninstall.exe" \
    -DOUTFILE="$scratch/pca-test-setup.exe" -DSIGN="$sign" "$script"
verified "$scratch/pca-test.exe" || fail "pca-test.exe: $(cat "$scratch/verify.log")"
verified "$scratch/pca-test-setup.exe" || fail "the setup: $(cat "$scratch/verify.log")"

wine wineboot -i </dev/null >/dev/null 2>&1
wine "$scratch/pca-test-setup.exe" /S '/D=C:\pca' </dev/null || fail "the signed setup ended with status $?"
installed=$WINEPREFIX/drive_c/pca
cmp -s "$scratch/pca-test.exe" "$installed/pca-test.exe" || fail "the setup holds another pca-test.exe"
cmp -s "$scratch/uninstall.exe" "$installed/uninstall.exe" || fail "the setup holds another uninstall.exe"
for name in uninstall.exe remove.exe; do
    verified "$installed/$name" || fail "$name: $(cat "$scratch/verify.log")"
done

# The other way to give the certificate: one PKCS#12 file.
openssl pkcs12 -export -inkey "$SIGN_KEY" -in "$SIGN_CERT" -passin "pass:$password" \
    -passout "pass:$password" -out "$scratch/both.p12"
unset SIGN_CERT SIGN_KEY
cp "$program" "$scratch/pkcs12.exe"
SIGN_PKCS12=$scratch/both.p12 "$sign" "$scratch/pkcs12.exe"
verified "$scratch/pkcs12.exe" || fail "signed with PKCS#12: $(cat "$scratch/verify.log")"

# The check itself fails once a signature is gone.
osslsigncode remove-signature -in "$scratch/pca-test-setup.exe" -out "$scratch/stripped.exe" >/dev/null
! verified "$scratch/stripped.exe" || fail "osslsigncode verified a setup without its signature"

[ "$failures" -eq 0 ] && echo "the program, both uninstallers and the setup are signed"
exit $((failures > 0))
