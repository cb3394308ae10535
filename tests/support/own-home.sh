#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test command in a home of its own, as OwnHome.h does for the test programs: HOME and
# the XDG folders in a new temporary folder, removed afterwards.
root=$(mktemp -d "${TMPDIR:-/tmp}/merlin-home-XXXXXX") || exit 1
trap 'chmod -R u+rwx "$root" 2>/dev/null; rm -rf "$root"' EXIT
export HOME="$root/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$root/runtime"
mkdir -p -m 0700 "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" ||
    exit 1
chmod 0700 "$HOME/.local"
status=0
"$@" || status=$?
exit "$status"
