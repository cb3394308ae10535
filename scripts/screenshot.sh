#!/usr/bin/env bash
# The README's picture of the window: under Xvfb, after a read from the radio simulator.
#   scripts/screenshot.sh [OUT.png] [BUILD]   (build with -DMERLIN_BENCHMARKS=ON)
set -euo pipefail
out=${1:-docs/merlin-window.png}
build=${2:-build}
tool=$build/bench/app/merlin-screenshot
sim=$build/tools/radiosim/merlin-radiosim
[ -x "$tool" ] || { echo "$tool is missing: configure with -DMERLIN_BENCHMARKS=ON" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
"$sim" --link "$work/radio" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$work/radio" ] && break; sleep 0.05; done

DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work \
    XDG_CONFIG_HOME=$work/config MERLIN_SERIAL_PORTS=$work/radio "$tool" "$out" --read
echo "wrote $out"
