#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the Windows build and its tests need, only those that are
# missing: the MinGW-w64 cross compiler (POSIX threads), the sources of GoogleTest, CLI11 and the
# JSON library, and Wine to run the programs. Only `make windows`, `make test-windows` and `make windows-package` call it;
# the Linux targets never pull Wine in. It changes nothing else on the system.
set -euo pipefail
packages=(
    cmake make
    g++-mingw-w64-x86-64-posix # std::thread needs the POSIX thread model
    googletest libcli11-dev    # built from source / header-only for the cross build
    nlohmann-json3-dev         # header-only, for the cross build
    wine64                     # runs the tests (not on PATH: /usr/lib/wine/wine64)
    python3                    # the tests read the JSON output with a JSON parser
)
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi
