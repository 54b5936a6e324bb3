#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, only
# those that are missing. As root it installs them; otherwise it prints the one
# command to run and fails.
set -euo pipefail

packages=("$@")
missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done

# The conversion tests also run under a German locale.
need_locale=0
locale -a 2>/dev/null | grep -qix 'de_DE.utf8' || need_locale=1

if [ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Some requirements are missing. Run this once, then try again:" >&2
    [ ${#missing[@]} -eq 0 ] || echo "  sudo apt-get install ${missing[*]}" >&2
    [ $need_locale -eq 0 ] || echo "  sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8" >&2
    exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null
fi
if [ $need_locale -eq 1 ]; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
