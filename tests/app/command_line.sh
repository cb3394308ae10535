#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line: --help and --version answer on standard output without a display,
# the version the same as merlin-cli's; anything but one file is refused with a hint; without a
# display the window says in one line what is missing.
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

# Without a display the window cannot open: one line says which display is missing, and the
# command line is still checked first.
no_display() { # expected status, then the arguments
    local status=$1; shift
    without_display "$@"
    [ $? -eq "$status" ] && [ ! -s "$dir/out" ]
}
one_line_naming() { # the words the line must hold
    [ "$(wc -l <"$dir/err")" -eq 1 ] && grep -q "^merlin: cannot open the window: .*$1" "$dir/err"
}
refused_without_display() { no_display 2 "$@" && grep -qx "Try 'merlin --help'." "$dir/err"; }
opens_no_window() { no_display 1 "$@" && one_line_naming "DISPLAY is not set"; }
free_display=
for n in $(seq 901 999); do [ -e "/tmp/.X11-unix/X$n" ] || { free_display=:$n; break; }; done
nobody_at_display() {
    DISPLAY=$free_display QT_QPA_PLATFORM=xcb "$merlin" "$@" >"$dir/out" 2>"$dir/err"
    [ $? -eq 1 ] && [ ! -s "$dir/out" ] && one_line_naming "$free_display"
}

version=$("$cli" --version | awk 'NR == 1 {print $2}')
check "--version prints the version merlin-cli prints" answers "merlin $version" --version
check "--help prints the usage" answers "Usage: merlin [FILE]" --help
check "-h prints the usage" answers "Usage: merlin [FILE]" -h
check "an unknown option is refused" refused --bogus
check "a second file is refused" refused a.mrl b.mrl
check "a file without a display: one line, status 1" opens_no_window "$dir/plan.mrl"
check "no file without a display: one line, status 1" opens_no_window
check "Qt's own options without a display: one line, status 1" opens_no_window -style Fusion a.mrl
check "an unknown option without a display is refused" refused_without_display --bogus
check "a second file without a display is refused" refused_without_display a.mrl b.mrl
check "a display nobody answers at: one line naming it, status 1" nobody_at_display "$dir/plan.mrl"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
