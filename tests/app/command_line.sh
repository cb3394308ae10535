#!/usr/bin/env bash
# The program's command line: --help and --version answer on standard output without a display,
# the version the same as merlin-cli's; anything but one file is refused with a hint.
set -u
merlin=$1 cli=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0 checks=0
check() { # description, then a command that must succeed
    local what=$1; shift
    checks=$((checks + 1))
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
# No display to be found: a program that asked the window system for one would fail here.
without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$merlin" "$@" >"$dir/out" 2>"$dir/err"
}
answers() { # expected first line of standard output, then the arguments
    local first=$1; shift
    without_display "$@" && [ "$(head -1 "$dir/out")" = "$first" ] && [ ! -s "$dir/err" ]
}
refused() { # the arguments
    QT_QPA_PLATFORM=offscreen "$merlin" "$@" >"$dir/out" 2>"$dir/err"
    [ $? -eq 2 ] && [ ! -s "$dir/out" ] && grep -qx "Try 'merlin --help'." "$dir/err"
}

version=$("$cli" --version | awk '{print $2}')
check "--version prints the version merlin-cli prints" answers "merlin $version" --version
check "--help prints the usage" answers "Usage: merlin [FILE]" --help
check "-h prints the usage" answers "Usage: merlin [FILE]" -h
check "an unknown option is refused" refused --bogus
check "a second file is refused" refused a.mrl b.mrl

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
