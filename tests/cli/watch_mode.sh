#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# merlin-cli write --watch against a simulator that plugs radio after radio in on one link:
# each radio is written exactly once, one line per radio, the log gets a line each, and Ctrl+C
# between radios ends with a summary line and status 0; Ctrl+C during a transfer fails that
# radio and ends with 130. Everything runs as an ordinary user ("nobody" when the test runs as
# root), in folders of its own.
#   watch_mode.sh MERLIN-CLI MERLIN-RADIOSIM
set -u
cli=$1 sim=$2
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
trap 'kill $simpid $pid 2>/dev/null; wait 2>/dev/null; rm -rf "$root"' EXIT
begin() { # the case's name
    dir=$root/$1
    mkdir "$dir"
    chmod 755 "$dir"
    [ ${#as_user[@]} -eq 0 ] || chown nobody "$dir"
    user_env=(env HOME="$dir" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
        XDG_RUNTIME_DIR="$dir" MERLIN_SERIAL_PORTS="$dir/radio")
}
run() {
    "${as_user[@]}" "${user_env[@]}" "$@"
}
start() { # in the background as its own process group, keeping SIGINT; its number in pid
    set -m
    "${as_user[@]}" "${user_env[@]}" "$@" >"$dir/out" 2>"$dir/err" &
    pid=$!
    set +m
}
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; return 1; fi
}
wait_for() { # a command, tried for up to a minute
    for _ in $(seq 1200); do "$@" && return 0; sleep 0.05; done
    return 1
}
count() { # pattern, file
    grep -c -- "$1" "$2" 2>/dev/null || true
}
show() {
    echo "--- out"; cat "$dir/out"; echo "--- err"; cat "$dir/err"; echo "--- events"
    cat "$dir/events" 2>/dev/null; echo "--- log"; cat "$dir/log.csv" 2>/dev/null
}

# A plan unlike the simulator's own channels, so that a written radio shows it.
make_plan() {
    run "$cli" new "$dir/plan.mrl" &&
        printf 'Location,Name,Frequency\n0,a,27.125000\n1,b,29.600000\n' >"$dir/plan.csv" &&
        run "$cli" import --base "$dir/plan.mrl" --force "$dir/plan.csv" "$dir/plan.mrl" &&
        run "$cli" show "$dir/plan.mrl" >"$dir/plan.txt"
}

# Three radios, one after another: each appears, is backed up, written and read back, and is
# pulled out four seconds after its write; the next appears a second and a half after that.
three_radios() {
    begin three
    make_plan || { echo "FAILED: the plan could not be made"; return; }
    "${as_user[@]}" "${user_env[@]}" "$sim" --link "$dir/radio" --radios 3 --first-plug 500 \
        --unplug-after-write 4000 --plug-gap 1500 --events "$dir/events" --dump "$dir/dump" \
        >/dev/null &
    simpid=$!
    start "$cli" write "$dir/plan.mrl" --watch --verify --port 0 --log "$dir/log.csv"
    wait_for grep -sqx 'pulled 3' "$dir/events"
    sleep 1.5 # long enough for a fourth write, were one to start
    kill -s INT "$pid"
    wait "$pid"
    local status=$?
    check "Ctrl+C between radios: exit 0, all passed" bash -c "[ $status -eq 0 ]" || show
    check "each radio written exactly once" bash -c \
        "[ \$(grep -c '^written' '$dir/events') -eq 3 ] && grep -qx 'written 1' '$dir/events' &&
         grep -qx 'written 2' '$dir/events' && grep -qx 'written 3' '$dir/events'"
    for n in 1 2 3; do
        check "radio $n holds the plan" cmp -s "$dir/dump.$n" "$dir/plan.txt"
    done
    check "one line per radio, then the summary line" bash -c \
        "[ \$(grep -c \$'^COM1\t$dir/radio\t-\twritten and verified\$' '$dir/out') -eq 3 ] &&
         [ \"\$(tail -n1 '$dir/out')\" = '3 radios, 3 passed, 0 failed' ] &&
         [ \$(wc -l <'$dir/out') -eq 4 ]"
    check "the log: its header, then a line per radio" bash -c \
        "[ \"\$(head -n1 '$dir/log.csv')\" = 'time,port,adapter serial number,plan file,result,channels confirmed' ] &&
         [ \$(grep -c '^20[0-9-]* [0-9:]*,COM1,,$dir/plan.mrl,written and verified,10\$' '$dir/log.csv') -eq 3 ] &&
         [ \$(wc -l <'$dir/log.csv') -eq 4 ]"
    check "a backup of each radio before its write" bash -c \
        "[ \$(ls '$dir/data/merlin/backups' | wc -l) -eq 3 ]"
    kill "$simpid" 2>/dev/null
    wait "$simpid" 2>/dev/null
}

# Ctrl+C while a radio is being written at the line's own pace: that radio fails, the log says
# so, and merlin-cli ends as a signal ends it. Without --log, the data folder's log.
during_transfer() {
    begin during
    make_plan || { echo "FAILED: the plan could not be made"; return; }
    "${as_user[@]}" "${user_env[@]}" "$sim" --link "$dir/radio" --pace --events "$dir/events" \
        >/dev/null &
    simpid=$!
    wait_for test -L "$dir/radio"
    start "$cli" write "$dir/plan.mrl" --watch --no-backup --port 0
    wait_for grep -q 'radio 1 found, writing' "$dir/err"
    sleep 0.5
    kill -s INT "$pid"
    wait "$pid"
    local status=$?
    local log="$dir/data/merlin/programming-log.csv"
    check "Ctrl+C during a transfer: exit 130" bash -c "[ $status -eq 130 ]" || show
    check "that radio's line says it failed" \
        grep -q $'^COM1\t.*\tfailed: stopped during the transfer$' "$dir/out"
    check "the data folder's log has it" grep -q ',COM1,,.*,failed: stopped during the transfer,' \
        "$log"
    check "no summary line" bash -c "! grep -q 'radios\\?, ' '$dir/out'"
    check "the radio was not written to its end" bash -c "! grep -q '^written' '$dir/events'"
    kill "$simpid" 2>/dev/null
    wait "$simpid" 2>/dev/null
}

# A radio switched off and on again on the same line: the one switched on is the next radio.
switched_off_and_on() {
    begin power
    make_plan || { echo "FAILED: the plan could not be made"; return; }
    "${as_user[@]}" "${user_env[@]}" "$sim" --link "$dir/radio" --events "$dir/events" \
        >/dev/null &
    simpid=$!
    wait_for test -L "$dir/radio"
    start "$cli" write "$dir/plan.mrl" --watch --no-backup --port 0 --log "$dir/log.csv"
    wait_for grep -sqx 'written 1' "$dir/events"
    sleep 2 # still there and answering: not written again
    kill -s USR2 "$simpid"
    wait_for grep -q 'the radio has gone' "$dir/err"
    kill -s USR2 "$simpid"
    wait_for grep -q 'radio 2 found' "$dir/err"
    wait_for bash -c "[ \$(grep -c written '$dir/out') -eq 2 ]"
    kill -s INT "$pid"
    wait "$pid"
    local status=$?
    check "a radio switched off, then on, is written again; one that stays is not" bash -c \
        "[ $status -eq 0 ] && [ \$(grep -c '^written' '$dir/events') -eq 2 ] &&
         [ \"\$(tail -n1 '$dir/out')\" = '2 radios, 2 passed, 0 failed' ]" || show
    kill "$simpid" 2>/dev/null
    wait "$simpid" 2>/dev/null
}

# A radio that falls silent after five frames: its line tells the failure and what the radio may
# now hold, the log has it with the channels confirmed, it is not written again while it stays,
# and the summary counts it failed (exit 1). The probe is an exchange too: the fault acts on all.
broken_write() {
    begin broken
    make_plan || { echo "FAILED: the plan could not be made"; return; }
    "${as_user[@]}" "${user_env[@]}" "$sim" --link "$dir/radio" --late 9 --late-ms 4000 \
        --fault-exchanges 0 >/dev/null &
    simpid=$!
    wait_for test -L "$dir/radio"
    start "$cli" write "$dir/plan.mrl" --watch --no-backup --port 0 --log "$dir/log.csv"
    wait_for grep -q 'failed' "$dir/out"
    sleep 1.5
    kill -s INT "$pid"
    wait "$pid"
    local status=$?
    check "a broken write: exit 1 with the summary" bash -c \
        "[ $status -eq 1 ] && [ \"\$(tail -n1 '$dir/out')\" = '1 radio, 0 passed, 1 failed' ]" || show
    check "its line names the failure" \
        grep -qx $'COM1\t'"$dir/radio"$'\t-\tfailed: Timeout Occur, Check Power State' "$dir/out"
    check "and what the radio may now hold" grep -qx 'COM1: P0–P4 were confirmed, P5–P9 were not: the radio may hold parts of two plans. Write again, or restore its backup.' "$dir/err"
    check "the log has the channels confirmed" \
        grep -q ',COM1,,.*,"failed: Timeout Occur, Check Power State",5$' "$dir/log.csv" || show
    kill "$simpid" 2>/dev/null
    wait "$simpid" 2>/dev/null
}

cases=(three during power broken)
set -m
(three_radios) >"$root/three.log" 2>&1 &
(during_transfer) >"$root/during.log" 2>&1 &
(switched_off_and_on) >"$root/power.log" 2>&1 &
(broken_write) >"$root/broken.log" 2>&1 &
set +m
wait
for c in "${cases[@]}"; do
    cat "$root/$c.log"
done
checks=$(cat "$root"/*.log | grep -c '^ok\|^FAILED')
failures=$(cat "$root"/*.log | grep -c '^FAILED')
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ] && [ "$checks" -gt 0 ]
