#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGINT, SIGTERM and SIGHUP while merlin-cli reads the simulator, and while the window holds its
# port: the program exits with 128 + the signal's number and leaves the line as it found it, so
# that an ordinary user's next run gets it. Everything runs as an ordinary user ("nobody" when
# the test runs as root), since exclusive mode turns away every user but root.
#   end_signals.sh MERLIN-CLI MERLIN-RADIOSIM [MERLIN]
set -u
cli=$1 sim=$2 merlin=${3:-}
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
if ! "${as_user[@]}" test -x "$cli"; then
    echo "skipped: an ordinary user cannot run $cli"
    exit 77
fi
root=$(mktemp -d)
chmod 755 "$root"
simpid=
pid=
# Whatever still runs goes with the test: a process left behind keeps what it inherited.
trap 'kill $simpid $pid 2>/dev/null; wait 2>/dev/null; rm -rf "$root"' EXIT
# The cases run at the same time, each in a folder of its own with its own simulator.
begin() { # the case's name
    dir=$root/$1
    mkdir "$dir"
    chmod 755 "$dir"
    [ ${#as_user[@]} -eq 0 ] || chown nobody "$dir"
    user_env=(env HOME="$dir" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
        XDG_RUNTIME_DIR="$dir" MERLIN_SERIAL_PORTS="$dir/radio")
    trap 'kill $simpid $pid 2>/dev/null; wait 2>/dev/null' EXIT
}
run() { # as the ordinary user, in the test's own folders
    "${as_user[@]}" "${user_env[@]}" "$@"
}
start() { # the same in the background, as its own process group; its process number in pid
    set -m # so that it keeps SIGINT, as a terminal's foreground command does
    "${as_user[@]}" "${user_env[@]}" "$@" 2>"$dir/err" &
    pid=$! # setpriv and env run it in their own place: this is its number
    set +m
}
check() { # description, then a command that must succeed
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; fi
}
wait_for() { # a command, tried for up to a minute
    for _ in $(seq 1200); do "$@" && return 0; sleep 0.05; done
    return 1
}

# A radio that echoes every byte and never answers: the read holds the port until its watchdog
# gives up, two seconds after it starts. The fault acts on its first exchange only.
start_sim() {
    [ -n "$simpid" ] && kill "$simpid" 2>/dev/null && wait "$simpid" 2>/dev/null
    rm -f "$dir/radio"
    "${as_user[@]}" "${user_env[@]}" "$sim" --link "$dir/radio" "$@" >/dev/null &
    simpid=$!
    wait_for test -L "$dir/radio" || { echo "the simulator did not start" >&2; exit 1; }
    pty=$(readlink "$dir/radio")
    settings=$(run stty -F "$pty" -g) # what the line is like before any program opens it
}
# The line as the next program finds it: openable by an ordinary user (exclusive mode off), with
# the settings it had before.
line_as_found() {
    [ "$(run stty -F "$pty" -g 2>&1)" = "$settings" ]
}
held() { # the port is open: exclusive mode turns an ordinary user away
    ! run stty -F "$pty" -g >/dev/null 2>&1
}

stopped_and_saved_nothing() { # signal name, exit status
    [ "$2" -eq $((128 + $(kill -l "$1"))) ] && grep -qx "merlin-cli: stopped by SIG$1" "$dir/err" &&
        ! grep -q 'UPLOAD COMPLETE' "$dir/err" && [ ! -e "$dir/$1.mrl" ] ||
        { echo "exit $2"; cat "$dir/err"; false; }
}
read_succeeds() { # file
    run "$cli" read --port 0 "$1" 2>"$dir/err" && grep -qx 'UPLOAD COMPLETE' "$dir/err" ||
        { cat "$dir/err"; false; }
}

in_a_read() { # signal name
    local signal=$1 status
    begin "$signal"
    start_sim --echo-only
    start env MERLIN_TRACE=1 "$cli" read --port 0 "$dir/$signal.mrl"
    # Its first burst back (the echo of the opening 0x32): the port is open and the read under way.
    wait_for grep -q '^strDbgRecvData' "$dir/err"
    kill -s "$signal" "$pid"
    wait "$pid"
    status=$?
    check "SIG$signal in a read: merlin-cli exits with 128 + $(kill -l "$signal") and saves nothing" \
        stopped_and_saved_nothing "$signal" "$status"
    check "after SIG$signal the line is as merlin-cli found it" line_as_found
    check "after SIG$signal the next read succeeds" read_succeeds "$dir/$signal.mrl"
    check "a completed read leaves the line as it found it too" line_as_found
}

# The window keeps its port open while idle: a session that ends (SIGHUP) must not keep the line.
window_idle() {
    local status
    begin window
    start_sim
    start env QT_QPA_PLATFORM=offscreen "$merlin"
    wait_for held
    kill -s HUP "$pid"
    wait "$pid"
    status=$?
    check "SIGHUP while the window holds its port: the window exits with 129" \
        bash -c "[ $status -eq 129 ] || { echo 'exit $status'; cat '$dir/err'; false; }"
    check "after the window's SIGHUP the line is as the window found it" line_as_found
}

cases=(INT TERM HUP)
set -m # background cases keep SIGINT, which a shell without job control would have them ignore
for signal in INT TERM HUP; do
    (in_a_read "$signal") >"$root/$signal.log" 2>&1 &
done
if [ -n "$merlin" ]; then
    cases+=(window)
    (window_idle) >"$root/window.log" 2>&1 &
fi
set +m
wait
for c in "${cases[@]}"; do
    cat "$root/$c.log"
done
checks=$(cat "$root"/*.log | grep -c '^ok\|^FAILED')
failures=$(cat "$root"/*.log | grep -c '^FAILED')
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ] && [ "$checks" -gt 0 ]
