#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the window under Xvfb with openbox: the time from starting `merlin` to its first
# painted window, and its resident memory one second after start, each the median of RUNS runs;
# once with COM1 on the radio simulator, once with COM1 a device that does not exist (the window
# then also shows "Can't Open COM Port!", after the port's retry pause).
#   scripts/measure-startup.sh [RUNS] [BUILD]        (defaults: 9 runs, build/)
#   MERLIN_WM=none scripts/measure-startup.sh       on the bare X server, without openbox
set -euo pipefail
runs=${1:-9}
build=${2:-build}
program=$build/merlin
sim=$build/tools/radiosim/merlin-radiosim
[ -x "$program" ] || { echo "build $program first" >&2; exit 1; }
[ -x "$sim" ] || { echo "build $sim first" >&2; exit 1; }

# Our own X server, so the figures do not depend on a desktop.
. "$(dirname "$0")/xvfb-session.sh"
start_xvfb 1280x1024
wm=${MERLIN_WM:-openbox}
[ "$wm" = none ] || start_openbox
start_sim "$sim"

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# measure LABEL PORTS: one untimed start warms the file cache, as a second start by the user
# would find it.
measure() {
    local label=$1 times=() rss=() i start pid painted kb t m
    export MERLIN_SERIAL_PORTS=$2
    for i in $(seq 0 "$runs"); do
        rm -f "$work/painted"
        start=$(date +%s%N)
        MERLIN_STARTUP_PROBE=$work/painted "$program" 2>>"$work/program.log" &
        pid=$!
        for _ in $(seq 2000); do [ -s "$work/painted" ] && break; sleep 0.005; done
        painted=$(cat "$work/painted" 2>/dev/null || echo 0)
        sleep 1
        kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
        kill "$pid"; wait "$pid" 2>/dev/null || true
        [ "$i" -eq 0 ] && continue
        [ "$painted" -gt 0 ] || { echo "$label, run $i: no painted window" >&2; exit 1; }
        times+=($(( (painted - start) / 1000 )))
        rss+=("$kb")
    done
    t=$(median "${times[@]}")
    m=$(median "${rss[@]}")
    echo "$label: first painted window: median $((t / 1000)).$(( (t % 1000) / 100 )) ms over $runs runs (${times[*]} us)"
    echo "$label: resident memory 1 s after start: median $((m / 1024)).$(( (m % 1024) * 10 / 1024 )) MiB (${rss[*]} KiB)"
}

echo "window manager: $wm"
measure "radio on COM1" "$work/radio"
measure "no port" "$work/no-such-port"
