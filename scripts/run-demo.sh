#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window with a radio to talk to: the radio simulator answers on a pseudo-terminal, COM1 is
# mapped to it, and the simulator stops when the window closes. Ctrl+R reads its channels.
#   scripts/run-demo.sh [BUILD]
set -euo pipefail
build=${1:-build}
program=$build/merlin
sim=$build/tools/radiosim/merlin-radiosim
for f in "$program" "$sim"; do
    [ -x "$f" ] || { echo "$f is missing: run 'make build' first" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    exit 1
fi

work=$(mktemp -d)
sim_pid=
stop() {
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

# The simulator prints its terminal's path and keeps a link to it at $work/radio.
"$sim" --pace --link "$work/radio" >"$work/simulator.log" 2>&1 &
sim_pid=$!
for _ in $(seq 100); do
    [ -e "$work/radio" ] && break
    kill -0 "$sim_pid" 2>/dev/null || { cat "$work/simulator.log" >&2; exit 1; }
    sleep 0.05
done
[ -e "$work/radio" ] || { echo "the radio simulator did not start" >&2; exit 1; }

echo "Radio simulator on $(readlink -f "$work/radio"), mapped to COM1."
echo "In the window: Ctrl+R (Program > Read from Radio) reads it, Ctrl+W writes to it."
# A configuration of its own, so that a port found on real hardware earlier does not apply here.
MERLIN_SERIAL_PORTS=$work/radio XDG_CONFIG_HOME=$work/config "$program"
