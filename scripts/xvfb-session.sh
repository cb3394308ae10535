# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that show the window without a desktop: a private work folder, an Xvfb
# of their own, and the radio simulator, all cleaned up on exit.
#   start_xvfb WIDTHxHEIGHT   sets DISPLAY
#   start_openbox             a window manager on it, as a Debian desktop has one
#   start_sim SIM             the simulator linked at $work/radio
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=:$(cat "$work/display")
    export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config
}

# Returns once openbox manages the screen: a window shown later is mapped by it, late, as on a
# desktop, not at once as on a bare X server.
start_openbox() {
    command -v openbox >/dev/null || { echo "openbox is not installed" >&2; return 1; }
    openbox --sm-disable --startup "touch $work/wm-ready" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do [ -e "$work/wm-ready" ] && return 0; sleep 0.05; done
    echo "openbox did not start" >&2
    return 1
}

start_sim() {
    "$1" --link "$work/radio" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -e "$work/radio" ] && break; sleep 0.05; done
}
