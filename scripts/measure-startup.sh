#!/usr/bin/env bash
# Start-up of the window under Xvfb: the time from starting `merlin` to its first painted window,
# and its resident memory one second after start, each the median of RUNS runs.
#   scripts/measure-startup.sh [RUNS] [BUILD]        (defaults: 9 runs, build/)
# When the radio simulator is built, COM1 is mapped to it, as `make run` does; otherwise COM1 is
# a device that does not exist and the window starts with "Can't Open COM Port!".
set -euo pipefail
runs=${1:-9}
build=${2:-build}
program=$build/merlin
sim=$build/tools/radiosim/merlin-radiosim
[ -x "$program" ] || { echo "build $program first" >&2; exit 1; }

# Our own X server, so the figures do not depend on a desktop.
. "$(dirname "$0")/xvfb-session.sh"
start_xvfb 1280x1024

ports=$work/no-such-port
if [ -x "$sim" ]; then
    start_sim "$sim"
    ports=$work/radio
fi
export MERLIN_SERIAL_PORTS=$ports

# One untimed start warms the file cache, as a second start by the user would find it.
times=() rss=()
for i in $(seq 0 "$runs"); do
    rm -f "$work/painted"
    start=$(date +%s%N)
    MERLIN_STARTUP_PROBE=$work/painted "$program" &
    pid=$!
    for _ in $(seq 2000); do [ -s "$work/painted" ] && break; sleep 0.005; done
    painted=$(cat "$work/painted" 2>/dev/null || echo 0)
    sleep 1
    kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    [ "$i" -eq 0 ] && continue
    [ "$painted" -gt 0 ] || { echo "run $i: no painted window" >&2; exit 1; }
    times+=($(( (painted - start) / 1000 )))
    rss+=("$kb")
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
t=$(median "${times[@]}")
m=$(median "${rss[@]}")
echo "first painted window: median $((t / 1000)).$(( (t % 1000) / 100 )) ms over $runs runs (${times[*]} us)"
echo "resident memory 1 s after start: median $((m / 1024)).$(( (m % 1024) * 10 / 1024 )) MiB (${rss[*]} KiB)"
