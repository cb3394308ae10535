#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# merlin-cli's radio verbs against the radio simulator, as a user runs them. The scenarios run
# at the same time, each in its own folder with its own simulators: a transfer spends its time
# in the protocol's pauses, not on the processor. A scenario's checks run in order.
set -u
cli=$1
sim=$2
# The options of a write whose protocol a scenario tests, faults on its first exchange.
WRITE_OPTIONS=--no-backup
root=$(mktemp -d)
trap 'pkill -P $$ 2>/dev/null; kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$root"' EXIT

# The simulator's own plan, as a read of it saves it, and a file longer than a plan.
cat > "$root/plan.csv" <<'CSV'
Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
0,P0,26.965000,,0.000000,Tone,250.3,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,
1,P1,26.975000,,0.000000,Cross,225.7,77.0,023,NN,023,Tone->Tone,FM,5.00,,,,,,,
2,P2,26.985000,,0.000000,Cross,203.5,88.5,023,NN,023,Tone->Tone,FM,5.00,S,,,,,,
3,P3,26.995000,,0.000000,Cross,179.9,100.0,023,NN,023,Tone->Tone,FM,5.00,,,,,,,
4,P4,27.005000,,0.000000,Cross,162.2,114.8,023,NN,023,Tone->Tone,FM,5.00,,,,,,,
5,P5,27.015000,,0.000000,Cross,146.2,131.8,023,NN,023,Tone->Tone,FM,5.00,S,,,,,,
6,P6,27.025000,,0.000000,Cross,131.8,151.4,023,NN,023,Tone->Tone,FM,5.00,,,,,,,
7,P7,27.035000,,0.000000,Cross,118.8,173.8,023,NN,023,Tone->Tone,FM,5.00,,,,,,,
8,P8,27.045000,,0.000000,Cross,107.2,203.5,023,NN,023,Tone->Tone,FM,5.00,S,,,,,,
9,P9,27.055000,,0.000000,Cross,97.4,233.6,023,NN,023,Tone->Tone,FM,5.00,,,,,,,
CSV
"$cli" import "$root/plan.csv" "$root/plan.mrl" || exit 1
head -c 3000 /dev/urandom > "$root/long.orig"
# The same plan with P3 moved and P9 emptied, its P-key function OFF (byte 154).
sed -e 's/^3,P3,26.995000/3,P3,27.000000/' -e '/^9,/d' "$root/plan.csv" >"$root/b.csv" &&
    "$cli" import --base "$root/plan.mrl" "$root/b.csv" "$root/b.mrl" &&
    printf '\x00' | dd of="$root/b.mrl" bs=1 seek=154 conv=notrunc 2>/dev/null || exit 1
"$cli" new "$root/blank.mrl" || exit 1
# Channel P4's frequency word made 31.5000 MHz, which the radio cannot take.
cp "$root/plan.mrl" "$root/bad.mrl"
printf '\x18\x9c' | dd of="$root/bad.mrl" bs=1 seek=$((256 + 11 * 4 + 1)) conv=notrunc status=none

# Within a scenario: its folder, configuration and data homes, and port COM1 on its simulator.
begin() {
    dir=$root/$1
    mkdir -p "$dir"
    export XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data MERLIN_SERIAL_PORTS=$dir/radio
    backups=$dir/data/merlin/backups
    failures=0
}
# A simulator on $dir/NAME (default radio), dumping what it is written to $dir/NAME.txt.
start_sim() {
    local name=radio
    [ "${1:-}" = --name ] && { name=$2; shift 2; }
    "$sim" --link "$dir/$name" --dump "$dir/$name.txt" "$@" >/dev/null &
    # Generous: a sanitizer build on a busy machine starts slowly.
    for _ in $(seq 1200); do [ -L "$dir/$name" ] && return; sleep 0.05; done
    echo "FAILED: the simulator did not start"
    exit 1
}
check() { # description, then a command that must succeed
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
finish() { pkill -P $BASHPID 2>/dev/null; wait 2>/dev/null; exit "$failures"; }

scenarios=()
run() { # scenario function, in the background, its output kept for the report
    scenarios+=("$1")
    ( "$1" ) >"$root/$1.log" 2>&1 &
}

read_write_verify() {
    begin read_write_verify
    start_sim
    cp "$root/long.orig" "$dir/a.mrl"
    check "read --force on the port --port names saves the radio's plan over the file and keeps its tail" bash -c "
        MERLIN_SERIAL_PORTS='$dir/none0:$dir/radio' '$cli' read --force --port 1 '$dir/a.mrl' 2>'$dir/err' &&
        grep -qx 'UPLOAD COMPLETE' '$dir/err' &&
        '$cli' show '$dir/a.mrl' | head -1 | grep -q '^P0	26.9650	None	\[038\] 250.3	Y$' &&
        [ \$(stat -c %s '$dir/a.mrl') -eq 3000 ] &&
        cmp <(tail -c +2049 '$dir/a.mrl') <(tail -c +2049 '$root/long.orig')"
    check "the read saves what the radio holds" bash -c "cmp <('$cli' show '$dir/a.mrl') <('$cli' show '$root/plan.mrl')"
    check "write leaves the file's plan in the radio" bash -c "'$cli' write '$dir/a.mrl' 2>'$dir/err' && grep -qx 'DOWNLOAD COMPLETE' '$dir/err' && diff <('$cli' show '$dir/a.mrl') '$dir/radio.txt'"
    check "the read left its backup, named after the port, holding what it read" bash -c "
        [ \"\$(ls '$backups' | grep -vc before-)\" = 1 ] && ls '$backups' | grep -v before- | grep -Eqx '[0-9]{8}-[0-9]{6}-COM2\.mrl' &&
        cmp <('$cli' show '$backups'/*-COM2.mrl) <('$cli' show '$dir/a.mrl')"
    check "the write kept the radio's plan before it, byte for byte the backup a read of that radio left" bash -c "
        [ \"\$(ls '$backups' | grep -c before-)\" = 1 ] && ls '$backups' | grep -Eqx '[0-9]{8}-[0-9]{6}-COM1-before-write\.mrl' &&
        cmp '$backups'/*-COM1-before-write.mrl '$backups'/*-COM2.mrl"
    check "verify of the plan just written agrees, prints nothing and makes no backup" bash -c "
        '$cli' verify '$dir/a.mrl' >'$dir/out' 2>'$dir/err' && [ ! -s '$dir/out' ] &&
        grep -qx 'merlin-cli: the radio agrees with $dir/a.mrl' '$dir/err' && [ \"\$(ls '$backups' | wc -l)\" = 2 ]"
    check "verify --json of the plan just written says it agrees and exits with 0" bash -c "
        '$cli' verify --json '$dir/a.mrl' 2>/dev/null | python3 -c '
import json, sys
doc = json.load(sys.stdin)
assert doc[\"equal\"] is True and doc[\"differences\"] == [] and doc[\"a\"][\"com\"] == \"COM1\", doc
' && [ \${PIPESTATUS[0]} = 0 ]"
    finish
}

verify_differences() {
    begin verify_differences
    start_sim
    check "verify names each difference and fails" bash -c "
        '$cli' verify '$root/b.mrl' >'$dir/out' 2>/dev/null; [ \$? = 2 ] && [ \"\$(cat '$dir/out')\" = \"\$1\" ]" _ "P3 FREQUENCY 26.9950 (radio) 27.0000 (file)
P9 FREQUENCY 27.0550 (radio) empty (file)
P9 DECODE 233.6 (radio) None (file)
P9 ENCODE 97.4 (radio) None (file)
PKEY SCRAMBLE (radio) OFF (file)"
    check "verify --json gives the same differences as objects, the radio's port and the same status" bash -c "
        '$cli' verify --json '$root/b.mrl' >'$dir/out.json' 2>/dev/null; [ \$? = 2 ] &&
        python3 -c '
import json, sys
doc = json.load(open(sys.argv[1]))
assert doc[\"a\"] == {\"name\": \"radio\", \"com\": \"COM1\", \"device\": sys.argv[2]}, doc[\"a\"]
assert doc[\"b\"] == {\"name\": \"file\", \"file\": sys.argv[3]} and not doc[\"equal\"]
lines = [d[\"item\"] + \" \" + d[\"a\"] + \" (radio) \" + d[\"b\"] + \" (file)\" for d in doc[\"differences\"]]
assert lines == open(sys.argv[4]).read().splitlines(), lines
assert doc[\"differences\"][1][\"rawA\"] == 5411 and doc[\"differences\"][1][\"rawB\"] == 65535
' '$dir/out.json' '$dir/radio' '$root/b.mrl' '$dir/out'"
    finish
}

write_then_verify() {
    begin write_then_verify
    start_sim
    check "write --verify reads the radio back and finds it agrees" bash -c "
        '$cli' write --verify '$root/b.mrl' >'$dir/out' 2>'$dir/err' && [ ! -s '$dir/out' ] &&
        grep -qx 'DOWNLOAD COMPLETE' '$dir/err' && grep -qx 'merlin-cli: the radio agrees with $root/b.mrl' '$dir/err' &&
        diff <('$cli' show '$root/b.mrl') '$dir/radio.txt' && [ \"\$(ls '$backups')\" = \"\$(cd '$backups' && ls *-COM1-before-write.mrl)\" ]"
    finish
}

unsaved_backup() {
    begin unsaved_backup
    start_sim
    touch "$dir/blocked"
    check "a backup that cannot be saved is reported and the read still succeeds" bash -c "
        XDG_DATA_HOME='$dir/blocked/data' '$cli' read --port 0 '$dir/d.mrl' 2>'$dir/err' && cmp <('$cli' show '$dir/d.mrl') <('$cli' show '$root/plan.mrl') &&
        grep -q '^merlin-cli: Backup not saved: ' '$dir/err'"
    mkdir -p "$backups"
    check "a backup folder others may write to is refused and the read still succeeds" bash -c "
        chmod 0777 '$backups' && '$cli' read --force --port 0 '$dir/d.mrl' 2>'$dir/err' &&
        grep -qx 'merlin-cli: Backup not saved: $backups is writable by other users' '$dir/err' &&
        [ \"\$(ls -A '$backups' | wc -l)\" = 0 ] && chmod 0700 '$backups' || { cat '$dir/err'; false; }"
    finish
}

search() {
    begin search
    start_sim
    check "search finds the radio behind two missing ports" bash -c "[ \"\$(MERLIN_SERIAL_PORTS='$dir/none0:$dir/none1:$dir/radio' '$cli' search 2>'$dir/err')\" = 'COM3	$dir/radio' ] && grep -qx 'Successful connection!!' '$dir/err' && [ \"\$(cat '$dir/config/merlin/Merlin.CFG')\" = 2 ]"
    touch "$dir/blocked"
    check "search that finds the radio but cannot keep its port says why and fails" bash -c "
        MERLIN_SERIAL_PORTS='$dir/none0:$dir/radio' XDG_CONFIG_HOME='$dir/blocked/config' '$cli' search >'$dir/out' 2>'$dir/err'; [ \$? = 1 ] &&
        [ \"\$(cat '$dir/out')\" = 'COM2	$dir/radio' ] &&
        grep -qx 'the port could not be saved ($dir/blocked is not a folder)' '$dir/err' || { cat '$dir/out' '$dir/err'; false; }"
    finish
}

refusals() {
    begin refusals
    cp "$root/long.orig" "$dir/kept.mrl"
    mkfifo "$dir/fifo.mrl"
    check "a port that is not there fails with the program's message" bash -c "! MERLIN_SERIAL_PORTS='$dir/none0' '$cli' read --port 0 '$dir/c.mrl' 2>'$dir/err' && grep -qx \"Can't Open COM Port!\" '$dir/err' && [ ! -e '$dir/c.mrl' ]"
    check "verify of a port that is not there fails with the program's message" bash -c "! MERLIN_SERIAL_PORTS='$dir/none0' '$cli' verify --port 0 '$root/plan.mrl' >'$dir/out' 2>'$dir/err' && grep -qx \"Can't Open COM Port!\" '$dir/err' && [ ! -s '$dir/out' ]"
    # An existing file is looked at before the radio is read: the refusal is all that is printed.
    check "read leaves an existing file and names it before the radio is read" bash -c "! '$cli' read --port 0 '$dir/kept.mrl' 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = \"merlin-cli: $dir/kept.mrl exists; use --force to replace it\" ] && cmp '$dir/kept.mrl' '$root/long.orig'"
    check "read refuses a FIFO before the radio is read" bash -c "! timeout 20 '$cli' read --force --port 0 '$dir/fifo.mrl' 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = \"Can't make file. (not a regular file)\" ]"
    check "write refuses a channel the radio cannot take, names it, and never opens the port" bash -c "! MERLIN_SERIAL_PORTS='$dir/none0' '$cli' write --port 0 '$root/bad.mrl' 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = 'Frequency is out of range or Not setp 5.0Khz
channel P4, FREQUENCY: \"31.5000\"' ] || { cat '$dir/err'; false; }"
    check "write to two ports names the channel on each port's own line" bash -c "! MERLIN_SERIAL_PORTS='$dir/none0:$dir/none1' '$cli' write --port 0 --port 1 '$root/bad.mrl' >'$dir/out' 2>'$dir/err' &&
        [ \"\$(grep -c '^COM[12]: channel P4, FREQUENCY: \"31.5000\"$' '$dir/err')\" = 2 ] && ! grep -q '^channel' '$dir/err' &&
        [ \"\$(cut -f3 '$dir/out')\" = \"\$(printf 'failed: Frequency is out of range or Not setp 5.0Khz\n%.0s' 1 2)\" ] || { cat '$dir/out' '$dir/err'; false; }"
    check "a port given twice is refused" bash -c "! '$cli' write '$root/plan.mrl' --port 1 --port 1 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = 'merlin-cli: --port 1 is given twice' ]"
    finish
}

silent_radio() {
    begin silent_radio
    start_sim --silent --fault-exchanges 0
    check "a silent radio is not written: the read for its backup times out and says so" bash -c "! '$cli' write --port 0 '$root/plan.mrl' 2>'$dir/err' &&
        [ \"\$(cat '$dir/err')\" = \"Timeout Occur, Check Power State
merlin-cli: the radio was not written: the radio could not be read for its backup (Timeout Occur, Check Power State); --no-backup writes without a backup\" ] || { cat '$dir/err'; false; }"
    check "a silent radio fails a write without a backup with the time-out message" bash -c "! '$cli' write --no-backup --port 0 '$root/plan.mrl' 2>'$dir/err' && grep -qx 'Timeout Occur, Check Power State' '$dir/err' || { cat '$dir/err'; false; }"
    finish
}

wrong_check() {
    begin wrong_check
    start_sim --wrong-check 4
    check "a wrong check answer stops the write with its message and a failure" bash -c "! '$cli' write $WRITE_OPTIONS --port 0 '$root/plan.mrl' 2>'$dir/err' && grep -qx 'Download CheckSum Value Error' '$dir/err' && ! grep -q 'DOWNLOAD COMPLETE\|Timeout' '$dir/err' || { cat '$dir/err'; false; }"
    finish
}

# Every write keeps the radio's plan first; a radio whose plan cannot be kept is not written.
backup_before_write() {
    begin backup_before_write
    start_sim
    check "a write backs the radio up first, as a read of it saves it, then writes" bash -c "
        '$cli' read --port 0 '$dir/before.mrl' 2>/dev/null && rm -r '$backups' &&
        '$cli' write --port 0 '$root/blank.mrl' 2>'$dir/err' &&
        [ \"\$(cat '$dir/err')\" = \"merlin-cli: the radio's plan was backed up to \$(ls -d '$backups'/*-COM1-before-write.mrl)
DOWNLOAD COMPLETE\" ] &&
        cmp '$dir/before.mrl' '$backups'/*-COM1-before-write.mrl && diff <('$cli' show '$root/blank.mrl') '$dir/radio.txt' || { cat '$dir/err'; false; }"
    touch "$dir/blocked"
    check "a write whose backup cannot be saved does not start, says why, and leaves the radio" bash -c "
        ! XDG_DATA_HOME='$dir/blocked/data' '$cli' write --port 0 '$root/plan.mrl' 2>'$dir/err' &&
        grep -qx \"merlin-cli: the radio was not written: its backup could not be saved (.*); --no-backup writes without a backup\" '$dir/err' &&
        ! grep -q 'DOWNLOAD' '$dir/err' && diff <('$cli' show '$root/blank.mrl') '$dir/radio.txt' || { cat '$dir/err'; false; }"
    check "--no-backup writes without one" bash -c "
        XDG_DATA_HOME='$dir/blocked/data' '$cli' write --no-backup --port 0 '$root/plan.mrl' 2>'$dir/err' &&
        [ \"\$(cat '$dir/err')\" = 'DOWNLOAD COMPLETE' ] && diff <('$cli' show '$root/plan.mrl') '$dir/radio.txt' || { cat '$dir/err'; false; }"
    finish
}

# Write until it took: the radio backed up once, each attempt on a line of its own.
write_retry() {
    begin write_retry
    start_sim --name once --wrong-check 5 --fault-from 2
    check "write --retry backs up once, writes again after a failure, and ends when the radio matches" bash -c "
        MERLIN_SERIAL_PORTS='$dir/once' '$cli' write --retry 2 --port 0 '$root/blank.mrl' >'$dir/out' 2>'$dir/err' &&
        [ ! -s '$dir/out' ] && [ \"\$(grep -c -- '-before-write.mrl\$' '$dir/err')\" = 1 ] &&
        [ \"\$(grep '^attempt' '$dir/err')\" = 'attempt 1 of 3: failed: Download CheckSum Value Error
attempt 2 of 3: DOWNLOAD COMPLETE, verified' ] &&
        grep -qx 'merlin-cli: the radio agrees with $root/blank.mrl' '$dir/err' &&
        [ \"\$(ls '$backups' | grep -c before-write)\" = 1 ] && diff <('$cli' show '$root/blank.mrl') '$dir/once.txt' || { cat '$dir/out' '$dir/err'; false; }"
    start_sim --name never --wrong-check 5 --fault-from 2 --fault-exchanges 0
    check "write --retry that never takes fails after the last attempt" bash -c "
        ! MERLIN_SERIAL_PORTS='$dir/never' '$cli' write --retry 2 --port 0 '$root/blank.mrl' >'$dir/out' 2>'$dir/err' &&
        [ \"\$(grep '^attempt' '$dir/err')\" = \"\$(printf 'attempt %s of 3: failed: Download CheckSum Value Error\n' 1 2 3)\" ] &&
        [ \"\$(grep -c 'P0 was confirmed, P1–P9 were not' '$dir/err')\" = 3 ] && [ ! -e '$dir/never.txt' ] || { cat '$dir/out' '$dir/err'; false; }"
    start_sim --name two1 --wrong-check 5 --fault-from 2
    start_sim --name two2
    check "write --retry on two ports writes each until it took, a line per port" bash -c "
        MERLIN_SERIAL_PORTS='$dir/two1:$dir/two2' '$cli' write --retry 1 --port 0 --port 1 '$root/blank.mrl' >'$dir/out' 2>'$dir/err' &&
        [ \"\$(cut -f3 '$dir/out')\" = \"\$(printf 'DOWNLOAD COMPLETE, verified\nDOWNLOAD COMPLETE, verified')\" ] &&
        grep -qx 'COM1: attempt 1 of 2: failed: Download CheckSum Value Error' '$dir/err' &&
        grep -qx 'COM2: attempt 1 of 2: DOWNLOAD COMPLETE, verified' '$dir/err' || { cat '$dir/out' '$dir/err'; false; }"
    finish
}

# A backup written back: the newest a read or a write took, with a backup of its own first.
restore() {
    begin restore
    start_sim
    "$cli" read --port 0 "$dir/first.mrl" 2>/dev/null
    "$cli" write --port 0 "$root/blank.mrl" 2>/dev/null
    check "restore writes back the newest backup a read or a write took, after backing the radio up" bash -c "
        '$cli' restore 2>'$dir/err' && diff <('$cli' show '$dir/first.mrl') '$dir/radio.txt' &&
        grep -qx \"merlin-cli: restoring \$(ls -d '$backups'/*-COM1-before-write.mrl) to COM1\" '$dir/err' &&
        [ \"\$(ls '$backups' | grep -c -- -before-restore.mrl)\" = 1 ] &&
        diff <('$cli' show '$backups'/*-before-restore.mrl) <('$cli' show '$root/blank.mrl') || { cat '$dir/err'; false; }"
    check "restore --verify passes over the backup a restore took and checks the radio" bash -c "
        '$cli' restore --verify >'$dir/out' 2>'$dir/err' && [ ! -s '$dir/out' ] &&
        grep -qx \"merlin-cli: restoring \$(ls -d '$backups'/*-COM1-before-write.mrl) to COM1\" '$dir/err' &&
        grep -q '^merlin-cli: the radio agrees with .*-COM1-before-write.mrl\$' '$dir/err' || { cat '$dir/out' '$dir/err'; false; }"
    check "restore of a named backup writes that one" bash -c "
        '$cli' restore --no-backup \$(ls -d '$backups'/*-before-restore.mrl | head -1) 2>'$dir/err' &&
        diff <('$cli' show '$root/blank.mrl') '$dir/radio.txt' || { cat '$dir/err'; false; }"
    check "restore on a port without backups says so and writes nothing" bash -c "
        ! MERLIN_SERIAL_PORTS='$dir/radio:$dir/radio' '$cli' restore --port 1 2>'$dir/err' &&
        [ \"\$(cat '$dir/err')\" = 'merlin-cli: no backup of COM2 taken by a read or before a write in $backups' ] || { cat '$dir/err'; false; }"
    finish
}

# The line after a write's message names the channels the radio confirmed: a wrong check answer
# to frame k (step 3+k) leaves k-1 confirmed; to the end marker (step 14), all ten.
confirmed_line() { # confirmed count
    case $1 in
    0) echo 'Nothing was confirmed; the radio should be unchanged.' ;;
    1) echo 'P0 was confirmed, P1–P9 were not: the radio may hold parts of two plans. Write again, or restore its backup.' ;;
    9) echo 'P0–P8 were confirmed, P9 was not: the radio may hold parts of two plans. Write again, or restore its backup.' ;;
    10) echo 'P0–P9 were confirmed, the end of the write was not: the radio may not keep them. Write again, or restore its backup.' ;;
    *) echo "P0–P$(($1 - 1)) were confirmed, P$1–P9 were not: the radio may hold parts of two plans. Write again, or restore its backup." ;;
    esac
}
broken_writes() {
    begin broken_writes
    for k in $(seq 1 11); do
        start_sim --name "radio$k" --wrong-check $((3 + k))
        check "a write broken at step $((3 + k)) ends with its message, then the channels confirmed" bash -c "
            ! MERLIN_SERIAL_PORTS='$dir/radio$k' '$cli' write $WRITE_OPTIONS --port 0 '$root/blank.mrl' 2>'$dir/err$k' &&
            [ \"\$(tail -2 '$dir/err$k')\" = \"\$(printf 'Download CheckSum Value Error\n%s' \"\$1\")\" ] || { cat '$dir/err$k'; false; }" _ "$(confirmed_line $((k - 1)))"
    done
    start_sim --name hung --hangup 8
    check "a radio that hangs up at frame 5 holds P0-P4 of the new plan and P5-P9 of its own, as the line says" bash -c "
        ! MERLIN_SERIAL_PORTS='$dir/hung' '$cli' write $WRITE_OPTIONS --port 0 '$root/blank.mrl' 2>'$dir/err' &&
        [ \"\$(tail -2 '$dir/err')\" = \"\$(printf 'Timeout Occur, Check Power State\n%s' \"\$1\")\" ] &&
        MERLIN_SERIAL_PORTS='$dir/hung' '$cli' read --port 0 '$dir/after.mrl' 2>/dev/null &&
        diff <('$cli' show '$dir/after.mrl' | head -10) <('$cli' show '$root/blank.mrl' | head -5; '$cli' show '$root/plan.mrl' | sed -n 6,10p) || { cat '$dir/err'; false; }" _ "$(confirmed_line 4)"
    start_sim --name refusing --refuse 6
    check "a radio that refuses frame 3 and falls silent leaves the time-out and P0-P1 confirmed" bash -c "
        ! MERLIN_SERIAL_PORTS='$dir/refusing' '$cli' write $WRITE_OPTIONS --port 0 '$root/blank.mrl' 2>'$dir/err' &&
        [ \"\$(tail -2 '$dir/err')\" = \"\$(printf 'Timeout Occur, Check Power State\n%s' \"\$1\")\" ] || { cat '$dir/err'; false; }" _ "$(confirmed_line 2)"
    finish
}

# A radio that reports model byte 2, which the model list has no entry for: its tones go through
# read, show and write as any radio's do.
model_byte_2() {
    begin model_byte_2
    cp "$root/plan.mrl" "$dir/model2.mrl"
    printf '\002' | dd of="$dir/model2.mrl" bs=1 seek=167 conv=notrunc status=none
    start_sim --data "$dir/model2.mrl"
    start_sim --name empty --data "$root/blank.mrl"
    check "read of a radio of model byte 2 keeps the byte, and show shows its tones" bash -c "
        '$cli' read --force --port 0 '$dir/read2.mrl' 2>/dev/null &&
        [ \"\$(od -An -tu1 -j167 -N1 '$dir/read2.mrl' | tr -d ' ')\" = 2 ] &&
        diff <('$cli' show '$dir/read2.mrl') <('$cli' show '$root/plan.mrl' | sed 's/^MODEL\t.*/MODEL\t/')"
    check "write of that file sends its tones and model byte to an empty radio" bash -c "
        MERLIN_SERIAL_PORTS='$dir/empty' '$cli' write --port 0 '$dir/read2.mrl' 2>'$dir/err' && grep -qx 'DOWNLOAD COMPLETE' '$dir/err' &&
        diff '$dir/empty.txt' <('$cli' show '$root/plan.mrl' | sed 's/^MODEL\t.*/MODEL\t/') &&
        MERLIN_SERIAL_PORTS='$dir/empty' '$cli' verify --port 0 '$dir/read2.mrl' >/dev/null 2>&1"
    finish
}

# Port indexes are decimal: read as CLI11 reads numbers, 0x1 would be COM2, the radio here.
decimal_ports() {
    begin decimal_ports
    start_sim
    for value in 0x1 0b1 +1 ' 1' abc; do
        check "read --port '$value' is refused as no decimal number and reads nothing" bash -c "
            ! MERLIN_SERIAL_PORTS='$dir/none0:$dir/radio' '$cli' read --port '$value' '$dir/hex.mrl' 2>'$dir/err' &&
            grep -qx -- '--port: Value $value is not a decimal number' '$dir/err' && [ ! -e '$dir/hex.mrl' ] || { cat '$dir/err'; false; }"
        check "verify --port '$value' is refused as no decimal number" bash -c "
            ! MERLIN_SERIAL_PORTS='$dir/none0:$dir/radio' '$cli' verify --port '$value' '$root/plan.mrl' >'$dir/out' 2>'$dir/err' &&
            grep -qx -- '--port: Value $value is not a decimal number' '$dir/err' && [ ! -s '$dir/out' ] || { cat '$dir/err'; false; }"
    done
    finish
}

# Two radios at once, each its own simulator; COM3 is not there.
two_radios() { # $1: the scenario's name
    begin "$1"
    start_sim --name radio1
    start_sim --name radio2 --data "$root/blank.mrl"
    export MERLIN_SERIAL_PORTS=$dir/radio1:$dir/radio2:$dir/none
}

two_radios_read() {
    two_radios two_radios_read
    mkdir "$dir/each"
    check "ports lists every mapped port, whether it opens, and one that is not there" bash -c "
        [ \"\$('$cli' ports)\" = \"\$(printf 'COM1\t--port 0\t%s\topens\t\t\t\t\nCOM2\t--port 1\t%s\topens\t\t\t\t\nCOM3\t--port 2\t%s\tmissing\t\t\t\t' '$dir/radio1' '$dir/radio2' '$dir/none')\" ]"
    check "ports --json gives each port's device, COM name, index and whether it opens" bash -c "
        '$cli' ports --json | python3 -c '
import json, sys
ports = json.load(sys.stdin)[\"ports\"]
want = [(\"COM1\", 0, sys.argv[1], True, \"opens\", None), (\"COM2\", 1, sys.argv[2], True, \"opens\", None),
        (\"COM3\", 2, sys.argv[3], False, \"missing\", \"missing\")]
got = [(p[\"com\"], p[\"index\"], p[\"device\"], p[\"opens\"], p[\"state\"], p[\"whyNot\"]) for p in ports]
assert got == want and all(p[\"usb\"] is None for p in ports), got
' '$dir/radio1' '$dir/radio2' '$dir/none' && [ \${PIPESTATUS[0]} = 0 ]"
    check "read with two ports saves each radio's plan as COMn.mrl and prints a line per port" bash -c "
        '$cli' read '$dir/each' --port 0 --port 1 >'$dir/out' 2>'$dir/err' &&
        [ \"\$(cat '$dir/out')\" = \"\$(printf 'COM1\t%s\tUPLOAD COMPLETE\t%s\nCOM2\t%s\tUPLOAD COMPLETE\t%s' '$dir/radio1' '$dir/each/COM1.mrl' '$dir/radio2' '$dir/each/COM2.mrl')\" ] &&
        grep -qx 'COM1: UPLOAD COMPLETE' '$dir/err' && grep -qx 'COM2: UPLOAD COMPLETE' '$dir/err' &&
        '$cli' show '$dir/each/COM1.mrl' | head -1 | grep -q '^P0	26.9650	' &&
        diff <('$cli' show '$dir/each/COM2.mrl') <('$cli' show '$root/blank.mrl')"
    check "read with several ports leaves existing COMn.mrl files and reads nothing" bash -c "
        cp '$root/long.orig' '$dir/each/COM1.mrl' &&
        ! '$cli' read '$dir/each' --port 0 --port 1 >'$dir/out' 2>'$dir/err' &&
        [ \"\$(cat '$dir/err')\" = \"\$(printf 'merlin-cli: %s exists; use --force to replace it\nmerlin-cli: %s exists; use --force to replace it' '$dir/each/COM1.mrl' '$dir/each/COM2.mrl')\" ] &&
        [ ! -s '$dir/out' ] && cmp '$dir/each/COM1.mrl' '$root/long.orig'"
    finish
}

two_radios_write() {
    two_radios two_radios_write
    check "write with three ports writes both radios and fails for the port that is not there" bash -c "
        ! '$cli' write '$root/plan.mrl' --port 0 --port 1 --port 2 >'$dir/out' 2>'$dir/err' &&
        [ \"\$(cat '$dir/out')\" = \"\$(printf 'COM1\t%s\tDOWNLOAD COMPLETE\nCOM2\t%s\tDOWNLOAD COMPLETE\nCOM3\t%s\tfailed: the radio was not written: the radio could not be read for its backup (Can'\\''t Open COM Port!)' '$dir/radio1' '$dir/radio2' '$dir/none')\" ] &&
        diff <('$cli' show '$root/plan.mrl') '$dir/radio1.txt' && diff <('$cli' show '$root/plan.mrl') '$dir/radio2.txt' &&
        [ \"\$(ls '$backups' | sed 's/^[0-9-]*-COM//')\" = \"\$(printf '1-before-write.mrl\n2-before-write.mrl')\" ] || { cat '$dir/out' '$dir/err'; false; }"
    finish
}

two_radios_write_verify() {
    two_radios two_radios_write_verify
    check "write --verify with two ports reads each radio back and says so on its line" bash -c "
        '$cli' write '$root/plan.mrl' --verify --port 0 --port 1 >'$dir/out' 2>'$dir/err' &&
        [ \"\$(cat '$dir/out')\" = \"\$(printf 'COM1\t%s\tDOWNLOAD COMPLETE, verified\nCOM2\t%s\tDOWNLOAD COMPLETE, verified' '$dir/radio1' '$dir/radio2')\" ] || { cat '$dir/out' '$dir/err'; false; }"
    finish
}

for s in read_write_verify verify_differences write_then_verify unsaved_backup search refusals \
    silent_radio wrong_check backup_before_write broken_writes write_retry restore model_byte_2 decimal_ports two_radios_read two_radios_write \
    two_radios_write_verify; do
    run "$s"
done
wait
failed=0
for s in "${scenarios[@]}"; do
    cat "$root/$s.log"
    grep -q '^FAILED' "$root/$s.log" && failed=$((failed + 1))
done
passed=$(cat "$root"/*.log | grep -c '^ok')
echo "$passed passed; $failed scenarios failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
