#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests and the package need, only those that are
# missing. It changes nothing else on the system.
set -euo pipefail
packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-base-private-dev # the accessibility tests switch it on through the platform layer
    qt6-l10n-tools qt6-tools-dev # lupdate and lrelease, and their CMake functions
    qt6-translations-l10n # Qt's own texts (message box buttons, file dialog) in the user's language
    libxcb-xkb-dev # the lock keys' state from the X server
    libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
    nlohmann-json3-dev # merlin-cli's JSON output; header-only
    python3 # the command-line tests read its JSON output with a JSON parser
    clang clang-format libclang-rt-14-dev
    xvfb xauth openbox # the focus tests run once under a window manager
    locales # the definitions from which CI generates a locale with a decimal comma
    appstream desktop-file-utils shared-mime-info man-db # validators of the desktop files
    dpkg-dev file # the package's dependencies: dpkg-shlibdeps, and CPack finds ELF files with file
    lintian # the package checked as a distribution checks it
    poppler-utils # the channel sheet's PDF read back by the tests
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
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
