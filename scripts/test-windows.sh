#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine: the core's tests, then merlin-cli.exe's verbs against the radio
# simulator through Wine's COM ports, checked as the Linux tests check them: the saved file byte
# for byte against what the Linux merlin-cli saves from the same radio, and the frames written as
# the radio took them.
#   scripts/test-windows.sh BUILD_WINDOWS BUILD_LINUX
# Everything happens in a temporary folder, removed afterwards: a new Wine prefix (so the Windows
# profile, %APPDATA% and %LOCALAPPDATA% with the configuration and the backups, is the test's),
# and a HOME and XDG folders of its own for Wine and the Linux tool. Nothing reaches the real
# home or ~/.wine.
#
# A case is a function that succeeds when the tool did what it should, and one line that runs
# it:
#     shows_same() { same_as_linux show linux.mrl; }
#     check "show prints what the Linux tool prints" shows_same
# w ARGS runs merlin-cli.exe (its output in out and err, line ends as Linux's); l ARGS runs the
# Linux tool, on whose ports --port i reaches the same simulator as on Windows (COM(i+1));
# same_as_linux ARGS runs both in the current folder and compares their exit status (left in
# status) and standard output.
set -u
win=$(cd "$1" && pwd)
lin=$(cd "$2" && pwd)
exe=$win/tools/cli/merlin-cli.exe
cli=$lin/tools/cli/merlin-cli
sim=$lin/tools/radiosim/merlin-radiosim
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=$(dpkg -L wine64 2>/dev/null | grep -m1 '/wine64$' || true)
for needed in "$exe" "$cli" "$sim" "$wine"; do
    [ -x "$needed" ] || { echo "test-windows: missing ${needed:-wine64 (Debian package wine64)}"; exit 1; }
done
wineserver=$(dirname "$wine")/wineserver
started=$SECONDS

root=$(mktemp -d)
export HOME=$root/home XDG_CONFIG_HOME=$root/home/.config XDG_DATA_HOME=$root/home/.local/share \
    XDG_CACHE_HOME=$root/home/.cache XDG_STATE_HOME=$root/home/.local/state
export WINEPREFIX=$root/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY MERLIN_SERIAL_PORTS
mkdir -p "$HOME" "$root/shop"
sims=()
cleanup() {
    for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null; done
    "$wineserver" -k 2>/dev/null
    wait 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT

# The simulators, as COM(i+1) on Windows and index i on Linux.
com_names=(none1 none2 com3 com4 com5 com6 com7 com8)
linux_ports=$(printf "$root/%s:" "${com_names[@]}")
linux_ports=${linux_ports%:}

# A simulator on $root/NAME, dumping what it is written to $root/NAME.txt.
start_sim() {
    local name=$1
    shift
    "$sim" --link "$root/$name" --dump "$root/$name.txt" "$@" >/dev/null 2>&1 &
    sims+=($!)
    for _ in $(seq 400); do [ -L "$root/$name" ] && return; sleep 0.05; done
    echo "FAILED: the simulator did not start"
    exit 1
}
# A simulator started after Wine: a link in the prefix's dosdevices maps its COM port.
map_port() {
    ln -sfn "$root/$1" "$WINEPREFIX/dosdevices/$1"
}
w() {
    "$wine" "$exe" "$@" >"$root/out.raw" 2>"$root/err.raw" </dev/null
    local status=$?
    tr -d '\r' <"$root/out.raw" >"$root/out"
    tr -d '\r' <"$root/err.raw" >"$root/err"
    return $status
}
l() {
    MERLIN_SERIAL_PORTS=${MERLIN_SERIAL_PORTS:-$linux_ports} "$cli" "$@"
}
same_as_linux() { # leaves merlin-cli.exe's exit status in status
    l "$@" >"$root/linux.out" 2>"$root/linux.err"
    local linux_status=$?
    w "$@"
    status=$?
    [ "$status" = "$linux_status" ] && diff "$root/out" "$root/linux.out" ||
        { echo "exit $status, Linux $linux_status"; false; }
}
passed=0
failed=0
check() { # description, then a command that must succeed
    local what=$1
    shift
    if "$@" >"$root/case.log" 2>&1; then
        echo "ok: $what"
        passed=$((passed + 1))
    else
        echo "FAILED: $what"
        cat "$root/case.log" "$root/out" "$root/err" 2>/dev/null | sed 's/^/    /' | head -12
        failed=$((failed + 1))
    fi
}

echo "== a Wine prefix of the tests' own"
start_sim com3
start_sim com4
# Wine's mount manager maps the COM ports it is told of when it starts; COM1 and COM2, which it
# would give the machine's own serial ports, are turned off so that no search reaches them.
for n in 1 2 3 4; do
    device=
    [ "$n" -gt 2 ] && device=$root/com$n
    "$wine" reg add 'HKLM\Software\Wine\Ports' /v "COM$n" /t REG_SZ /d "$device" /f \
        >/dev/null 2>&1 </dev/null
done
"$wineserver" -k
"$wineserver" -w
# The server and Wine's own services start here, their output nowhere the tests read.
"$wine" cmd /c exit >/dev/null 2>&1 </dev/null
prefix_made=$SECONDS
echo "time: $((prefix_made - started)) s"

echo "== the core's tests under Wine"
ctest --test-dir "$win" --output-on-failure </dev/null || failed=$((failed + 1))
tests_ran=$SECONDS
echo "time: $((tests_ran - prefix_made)) s"

echo "== merlin-cli.exe against the simulator"
users=$(echo "$WINEPREFIX"/drive_c/users/*/AppData)
users=${users%/AppData}
roaming=$users/AppData/Roaming
local_data=$users/AppData/Local

cd "$root" || exit 1
# The plans: the simulator's own (as the Linux tool reads it) and another to write.
l new blank.mrl >/dev/null 2>&1
l read linux.mrl --port 2 2>/dev/null
head -c 3000 /dev/urandom >long.orig

ports_listed() {
    w ports && grep -qxF "$(printf 'COM3\t--port 2\t\\\\.\\COM3\topens\t\t\t\t')" out &&
        grep -qxF "$(printf 'COM4\t--port 3\t\\\\.\\COM4\topens\t\t\t\t')" out &&
        ! grep -q "$(printf '^COM1\t.*\topens')" out
}
check "ports lists the mapped COM ports, each opening" ports_listed

ports_json() {
    w ports --json && python3 -c '
import json
ports = {p["com"]: p for p in json.load(open("out"))["ports"]}
com3 = ports["COM3"]
assert (com3["index"], com3["device"], com3["opens"], com3["whyNot"], com3["usb"]) == \
    (2, "\\\\.\\COM3", True, None, None), com3'
}
check "ports --json describes the mapped COM ports" ports_json

read_saved() {
    w read a.mrl --port 2 && grep -qx 'UPLOAD COMPLETE' err && cmp a.mrl linux.mrl
}
check "read saves the radio's plan byte for byte as the Linux tool saves it" read_saved

read_long() {
    cp long.orig long.mrl && w read --force --port 2 long.mrl && [ "$(stat -c %s long.mrl)" -eq 3000 ] &&
        cmp <(tail -c +2049 long.mrl) <(tail -c +2049 long.orig) &&
        diff <(l show long.mrl) <(l show linux.mrl)
}
check "read --force over a longer file keeps its bytes past the plan (ReplaceFileW)" read_long

read_refused() {
    ! w read a.mrl --port 2 && grep -qx 'merlin-cli: a.mrl exists; use --force to replace it' err
}
check "read refuses an existing file without --force, before the radio is read" read_refused

backup_left() {
    local backups=$local_data/merlin/backups
    ls "$backups" | grep -Eqx '[0-9]{8}-[0-9]{6}-COM3(-[0-9]+)?\.mrl' &&
        cmp "$(ls -d "$backups"/* | head -1)" linux.mrl
}
check "the read left a backup in %LOCALAPPDATA%\\merlin\\backups, named after the port" backup_left

shows_same() { same_as_linux show linux.mrl; }
check "show prints what the Linux tool prints" shows_same

diffs_same() {
    same_as_linux diff a.mrl blank.mrl && [ "$status" = 2 ] && [ -s out ] &&
        same_as_linux diff --json a.mrl blank.mrl && [ "$status" = 2 ] &&
        same_as_linux diff a.mrl linux.mrl && [ "$status" = 0 ]
}
check "diff prints the Linux tool's lines and JSON, and its exit status" diffs_same

shows_same_json() {
    same_as_linux show --json linux.mrl && python3 -c 'import json; json.load(open("out"))'
}
check "show --json prints the Linux tool's JSON" shows_same_json

export_import() {
    l export linux.mrl linux.csv && w export linux.mrl a.csv && cmp a.csv linux.csv &&
        l import linux.csv imported-linux.mrl && w import a.csv imported.mrl &&
        cmp imported.mrl imported-linux.mrl
}
check "export and import make the Linux tool's bytes" export_import

write_sent() {
    w write blank.mrl --port 2 && grep -qx 'DOWNLOAD COMPLETE' err && diff <(l show blank.mrl) com3.txt
}
check "write sends the file's plan: the radio holds what the file shows" write_sent

before_write_backup() {
    local kept
    kept=$(ls "$local_data/merlin/backups" | grep -Ex '[0-9]{8}-[0-9]{6}-COM3(-[0-9]+)?-before-write\.mrl') &&
        [ "$(echo "$kept" | wc -l)" = 1 ] && cmp "$local_data/merlin/backups/$kept" linux.mrl &&
        grep -q "^merlin-cli: the radio's plan was backed up to [A-Z]:\\\\.*\\\\merlin\\\\backups\\\\$kept\$" err
}
check "the write first kept the radio's plan in %LOCALAPPDATA%\\merlin\\backups, as the Linux tool's read saved it" \
    before_write_backup

no_backup() {
    local before
    before=$(ls "$local_data/merlin/backups")
    l write --no-backup a.mrl --port 2 2>linux.err && diff <(l show a.mrl) com3.txt &&
        w write --no-backup blank.mrl --port 2 && diff err <(echo 'DOWNLOAD COMPLETE') &&
        diff <(l show blank.mrl) com3.txt && [ "$(ls "$local_data/merlin/backups")" = "$before" ] &&
        diff linux.err err
}
check "write --no-backup writes at once, keeps no backup and says what the Linux tool says" no_backup

verify_differs() {
    same_as_linux verify a.mrl --port 2 && [ "$status" = 2 ] && [ -s out ] && grep -qx 'merlin-cli: the radio differs from a.mrl' err
}
check "verify prints the same differences as the Linux tool, and exits with 2 as it does" \
    verify_differs

# The JSON a radio verb prints names the port as each system does; the rest is the same.
json_without_device() {
    python3 -c '
import json, sys
def strip(node):
    if isinstance(node, dict):
        return {k: strip(v) for k, v in node.items() if k != "device"}
    if isinstance(node, list):
        return [strip(v) for v in node]
    return node
print(json.dumps(strip(json.load(open(sys.argv[1]))), sort_keys=True))' "$1"
}
verify_json() {
    l verify --json a.mrl --port 2 >linux.json 2>/dev/null
    w verify --json a.mrl --port 2
    [ $? = 2 ] && diff <(json_without_device out) <(json_without_device linux.json) &&
        python3 -c 'import json; assert json.load(open("out"))["a"]["device"] == "\\\\.\\COM3"'
}
check "verify --json prints the Linux tool's JSON, the port named as Windows names it" verify_json

write_verified() {
    w write --verify a.mrl --port 2 && grep -qx 'DOWNLOAD COMPLETE' err &&
        grep -qx 'merlin-cli: the radio agrees with a.mrl' err && diff <(l show a.mrl) com3.txt
}
check "write --verify puts the plan back and finds the radio agrees" write_verified

# The radio holds a.mrl's plan, the simulator's own; newest is the backup the next write takes.
newest=
restores() {
    w write blank.mrl --port 2 && l read blank-read.mrl --port 2 2>/dev/null || return 1
    local backups=$local_data/merlin/backups
    newest=$(sed -n 's/^merlin-cli: the radio.s plan was backed up to .*\\//p' err)
    [ -n "$newest" ] && cmp "$backups/$newest" linux.mrl &&
        w restore --port 2 && grep -q "^merlin-cli: restoring [A-Z]:\\\\.*\\\\backups\\\\$newest to COM3\$" err &&
        diff <(l show linux.mrl) com3.txt && [ "$(ls "$backups" | grep -c -- -before-restore.mrl)" = 1 ] &&
        cmp "$(ls -d "$backups"/*-COM3-before-restore.mrl)" blank-read.mrl
}
check "restore writes back the port's newest backup after keeping the radio's plan, bytes as the Linux tool reads them" \
    restores

restore_verified() {
    [ -n "$newest" ] && w restore --verify --port 2 && [ ! -s out ] &&
        grep -q "^merlin-cli: restoring .*\\\\$newest to COM3\$" err &&
        grep -q "^merlin-cli: the radio agrees with .*\\\\$newest\$" err &&
        [ "$(ls "$local_data/merlin/backups" | grep -c -- -before-restore.mrl)" = 2 ] &&
        diff <(l show linux.mrl) com3.txt
}
check "restore --verify passes over the backup a restore took and finds the radio agrees" restore_verified

no_restore() {
    ! w restore --port 3 &&
        grep -qx 'merlin-cli: no backup of COM4 taken by a read or before a write in [A-Z]:\\.*\\merlin\\backups' err
}
check "restore on a port without backups says so and writes nothing" no_restore

# A write that fails once, then takes; and one that never takes: each on a radio of its own for
# the Linux tool and for merlin-cli.exe.
start_sim retry-once --wrong-check 5 --fault-from 2
start_sim com7 --wrong-check 5 --fault-from 2
map_port com7
start_sim retry-never --wrong-check 5 --fault-from 2 --fault-exchanges 0
start_sim com8 --wrong-check 5 --fault-from 2 --fault-exchanges 0
map_port com8
retried() { # Linux radio, Windows port index, Linux tool's exit status, attempts
    MERLIN_SERIAL_PORTS=$root/$1 l write --retry 2 --port 0 blank.mrl >linux.out 2>linux.err
    [ $? = "$3" ] || { echo "Linux exit"; return 1; }
    w write --retry 2 --port "$2" blank.mrl
    [ $? = "$3" ] && [ ! -s out ] && [ ! -s linux.out ] &&
        diff <(grep '^attempt' err) <(grep '^attempt' linux.err) &&
        [ "$(grep -c '^attempt' err)" = "$4" ] && [ "$(grep -c -- '-before-write.mrl$' err)" = 1 ]
}
retry_takes() {
    retried retry-once 6 0 2 && grep -qx 'attempt 2 of 3: DOWNLOAD COMPLETE, verified' err &&
        diff <(l show blank.mrl) com7.txt
}
check "write --retry writes again after a failure until the radio matches, as the Linux tool does" \
    retry_takes
retry_never() {
    retried retry-never 7 1 3 && [ ! -e com8.txt ]
}
check "write --retry that never takes fails after the last attempt, as the Linux tool does" retry_never

watch_refused() {
    ! w write --watch blank.mrl --port 2 && [ ! -s out ] &&
        diff err <(echo 'merlin-cli: write --watch is not available on Windows; write each radio with merlin-cli write')
}
check "write --watch, Linux's alone, is refused with a clear word" watch_refused

search_kept() {
    w search && [ "$(cat out)" = "$(printf 'COM3\t\\\\.\\COM3')" ] && grep -qx 'Successful connection!!' err &&
        [ "$(cat "$roaming/merlin/Merlin.CFG")" = 2 ]
}
check "search finds the radio on COM3 and keeps it in %APPDATA%\\merlin\\Merlin.CFG" search_kept

read_configured() {
    w read configured.mrl && cmp configured.mrl linux.mrl
}
check "read without --port uses the configured port" read_configured

wide_names() {
    local name=$'Pl\u00e4ne \u65e5\u672c.mrl'
    w read --port 2 "$name" && cmp "$name" linux.mrl && w show "$name" && diff out <(l show linux.mrl)
}
check "names outside ASCII reach the system whole" wide_names

two_radios() {
    w read shop --port 2 --port 3 &&
        [ "$(cat out)" = "$(printf 'COM3\t\\\\.\\COM3\tUPLOAD COMPLETE\tshop\\plan-COM3.mrl\nCOM4\t\\\\.\\COM4\tUPLOAD COMPLETE\tshop\\plan-COM4.mrl')" ] &&
        cmp shop/plan-COM3.mrl linux.mrl && cmp shop/plan-COM4.mrl linux.mrl
}
check "two radios at once, one line each, saved as plan-COMn.mrl in the folder" two_radios

port_missing() {
    ! w read --port 9 missing.mrl && grep -qx "Can't Open COM Port!" err && [ ! -e missing.mrl ]
}
check "a port that is not there fails with the program's message" port_missing

# The radio goes away mid-read: the Linux tool and the Windows one end the read alike.
start_sim gone --hangup 3
MERLIN_SERIAL_PORTS=$root/gone l read gone-linux.mrl 2>gone-linux.err
start_sim com5 --hangup 3
map_port com5
hung_up() {
    ! w read --port 4 gone.mrl && [ ! -e gone.mrl ] && [ -s err ] && diff err gone-linux.err
}
check "a radio that hangs up ends the read as it does on Linux" hung_up

# Ctrl+C in the middle of a transfer: the radio's answer comes late, the user gives up.
start_sim com6 --late 2 --late-ms 20000
map_port com6
interrupted() {
    "$wine" "$exe" read --port 5 late.mrl >late.out 2>late.err </dev/null &
    local pid=$!
    sleep 2
    kill -INT $pid
    wait $pid
    local status=$?
    tr -d '\r' <late.err >err
    [ $status = 130 ] && grep -qx 'merlin-cli: stopped by Ctrl+C' err && [ ! -e late.mrl ] &&
        w read --port 5 late.mrl && cmp late.mrl linux.mrl
}
check "Ctrl+C ends the transfer and exits with 130; the port is free for the next read" interrupted

finished=$SECONDS
echo "time: $((finished - tests_ran)) s"
echo "$passed passed, $failed failed (test-windows: $((finished - started)) s)"
[ "$failed" = 0 ]
