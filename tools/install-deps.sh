#!/usr/bin/env bash
# Installs the Debian packages listed in tools/packages.txt that are not yet
# installed, then generates the locales the tests run under. Safe to run
# repeatedly; does nothing when everything is present.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi

mapfile -t wanted < <(grep -v '^\s*#' "$here/packages.txt" | sed '/^\s*$/d')
missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The desktop tests run under these regions besides C; `locale -a` spells them
# in lower case without the dash ("de_DE.utf8").
locales=(de_DE.UTF-8 fr_FR.UTF-8 en_US.UTF-8)
available="$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')"
absent=()
for name in "${locales[@]}"; do
    spelled="$(echo "$name" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')"
    if ! grep -qx "$spelled" <<<"$available"; then
        absent+=("$name")
    fi
done
if ((${#absent[@]} > 0)); then
    echo "Generating locales: ${absent[*]}"
    for name in "${absent[@]}"; do
        line="$name UTF-8"
        # Enable a commented-out entry, or add one when the file has none.
        if grep -qE "^#\s*${line}\s*$" /etc/locale.gen 2>/dev/null; then
            "${sudo_cmd[@]}" sed -i -E "s/^#\s*(${line})\s*$/\1/" /etc/locale.gen
        elif ! grep -qx "$line" /etc/locale.gen 2>/dev/null; then
            echo "$line" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
        fi
    done
    "${sudo_cmd[@]}" locale-gen
fi
