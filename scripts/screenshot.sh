#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's picture of the window: under Xvfb, after a read from the radio simulator.
#   scripts/screenshot.sh [OUT.png] [BUILD]   (build with -DMERLIN_BENCHMARKS=ON)
set -euo pipefail
out=${1:-docs/merlin-window.png}
build=${2:-build}
tool=$build/bench/app/merlin-screenshot
sim=$build/tools/radiosim/merlin-radiosim
[ -x "$tool" ] || { echo "$tool is missing: configure with -DMERLIN_BENCHMARKS=ON" >&2; exit 1; }

. "$(dirname "$0")/xvfb-session.sh"
start_xvfb 1024x768
start_sim "$sim"

MERLIN_SERIAL_PORTS=$work/radio "$tool" "$out" --read
echo "wrote $out"
