#!/usr/bin/env bash
# Signs a Windows executable in place with Authenticode (Debian's
# osslsigncode), when the environment gives a certificate:
#   SIGN_CERT and SIGN_KEY  the certificate (and its chain) and its private
#                           key, PEM files; or
#   SIGN_PKCS12             a PKCS#12 file holding both;
#   SIGN_PASS               the key's password, where it has one;
#   SIGN_TIMESTAMP          the URL of an RFC 3161 time-stamp server, so that
#                           the signature outlives the certificate (optional).
# Without a certificate it changes nothing: the build stays unsigned.
#   sign-windows.sh FILE
set -euo pipefail
file=$1

if [ -n "${SIGN_PKCS12:-}" ]; then
    credentials=(-pkcs12 "$SIGN_PKCS12")
elif [ -n "${SIGN_CERT:-}${SIGN_KEY:-}" ]; then
    if [ -z "${SIGN_CERT:-}" ] || [ -z "${SIGN_KEY:-}" ]; then
        echo "sign-windows.sh: SIGN_CERT and SIGN_KEY are needed together" >&2
        exit 1
    fi
    credentials=(-certs "$SIGN_CERT" -key "$SIGN_KEY")
else
    exit 0
fi
command -v osslsigncode >/dev/null ||
    { echo "sign-windows.sh: osslsigncode is missing: apt-get install osslsigncode" >&2; exit 1; }

options=(-h sha256 -n "PCA Test")
[ -z "${SIGN_TIMESTAMP:-}" ] || options+=(-ts "$SIGN_TIMESTAMP")
signed=$file.signed
trap 'rm -f "$signed"' EXIT
# The password goes through a pipe, so that no command line or log shows it.
if [ -n "${SIGN_PASS:-}" ]; then
    osslsigncode sign "${credentials[@]}" -readpass <(printf '%s' "$SIGN_PASS") "${options[@]}" \
        -in "$file" -out "$signed" >/dev/null
else
    osslsigncode sign "${credentials[@]}" "${options[@]}" -in "$file" -out "$signed" >/dev/null
fi
mv "$signed" "$file"
echo "signed $(basename "$file")"
