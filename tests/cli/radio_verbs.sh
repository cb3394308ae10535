#!/usr/bin/env bash
# merlin-cli's radio verbs against the radio simulator, as a user runs them.
set -u
cli=$1
sim=$2
dir=$(mktemp -d)
export XDG_CONFIG_HOME=$dir/config
export XDG_DATA_HOME=$dir/data
backups=$dir/data/merlin/backups
export MERLIN_SERIAL_PORTS=$dir/radio
simpid=
start_sim() {
    [ -n "$simpid" ] && kill "$simpid" 2>/dev/null && wait "$simpid" 2>/dev/null
    rm -f "$dir/radio" # not the last simulator's link, should it have left one
    "$sim" --link "$dir/radio" --dump "$dir/dump.txt" "$@" >/dev/null &
    simpid=$!
    # Generous: a sanitizer build on a busy machine starts slowly.
    for _ in $(seq 1200); do [ -L "$dir/radio" ] && return; sleep 0.05; done
    echo "the simulator did not start" >&2
    exit 1
}
trap 'kill $simpid 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
failures=0
checks=0
check() { # description, then a command that must succeed
    local what=$1; shift
    checks=$((checks + 1))
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

start_sim
# A file longer than a plan, for read --force to save over; and one read must leave alone.
head -c 3000 /dev/urandom > "$dir/long.orig"
cp "$dir/long.orig" "$dir/a.mrl"
cp "$dir/long.orig" "$dir/kept.mrl"
mkfifo "$dir/fifo.mrl"
check "read --force on the port --port names saves the radio's plan over the file and keeps its tail" bash -c "
    MERLIN_SERIAL_PORTS='$dir/none0:$dir/radio' '$cli' read --force --port 1 '$dir/a.mrl' 2>'$dir/err' &&
    grep -qx 'UPLOAD COMPLETE' '$dir/err' &&
    '$cli' show '$dir/a.mrl' | head -1 | grep -q '^P0	26.9650	None	\[038\] 250.3	Y$' &&
    [ \$(stat -c %s '$dir/a.mrl') -eq 3000 ] &&
    cmp <(tail -c +2049 '$dir/a.mrl') <(tail -c +2049 '$dir/long.orig')"
check "write leaves the file's plan in the radio" bash -c "'$cli' write '$dir/a.mrl' 2>'$dir/err' && grep -qx 'DOWNLOAD COMPLETE' '$dir/err' && diff <('$cli' show '$dir/a.mrl') '$dir/dump.txt'"
check "the read left its backup, named after the port, holding what it read" bash -c "
    [ \"\$(ls '$backups' | wc -l)\" = 1 ] && ls '$backups' | grep -Eqx '[0-9]{8}-[0-9]{6}-COM2\.mrl' &&
    cmp <('$cli' show '$backups'/*) <('$cli' show '$dir/a.mrl')"
check "verify of the plan just written agrees, prints nothing and makes no backup" bash -c "
    '$cli' verify '$dir/a.mrl' >'$dir/out' 2>'$dir/err' && [ ! -s '$dir/out' ] &&
    grep -qx 'merlin-cli: the radio agrees with $dir/a.mrl' '$dir/err' && [ \"\$(ls '$backups' | wc -l)\" = 1 ]"
# The same plan with P3 moved and P9 emptied, its P-key function OFF (byte 154).
"$cli" export "$dir/a.mrl" "$dir/a.csv" && sed -e 's/^3,P3,26.995000/3,P3,27.000000/' -e '/^9,/d' "$dir/a.csv" >"$dir/b.csv" &&
    "$cli" import --base "$dir/a.mrl" "$dir/b.csv" "$dir/b.mrl" && printf '\x00' | dd of="$dir/b.mrl" bs=1 seek=154 conv=notrunc 2>/dev/null
check "verify names each difference and fails" bash -c "
    '$cli' verify '$dir/b.mrl' >'$dir/out' 2>/dev/null; [ \$? = 2 ] && [ \"\$(cat '$dir/out')\" = \"\$1\" ]" _ "P3 FREQUENCY 26.9950 (radio) 27.0000 (file)
P9 FREQUENCY 27.0550 (radio) empty (file)
P9 DECODE 233.6 (radio) None (file)
P9 ENCODE 97.4 (radio) None (file)
PKEY SCRAMBLE (radio) OFF (file)"
check "write --verify reads the radio back and finds it agrees" bash -c "
    '$cli' write --verify '$dir/b.mrl' >'$dir/out' 2>'$dir/err' && [ ! -s '$dir/out' ] &&
    grep -qx 'DOWNLOAD COMPLETE' '$dir/err' && grep -qx 'merlin-cli: the radio agrees with $dir/b.mrl' '$dir/err' &&
    '$cli' verify '$dir/b.mrl' >/dev/null 2>&1 && [ \"\$(ls '$backups' | wc -l)\" = 1 ]"
touch "$dir/blocked"
check "a backup that cannot be saved is reported and the read still succeeds" bash -c "
    XDG_DATA_HOME='$dir/blocked/data' '$cli' read --port 0 '$dir/d.mrl' 2>'$dir/err' && cmp <('$cli' show '$dir/d.mrl') <('$cli' show '$dir/b.mrl') &&
    grep -q '^merlin-cli: Backup not saved: ' '$dir/err'"
check "search finds the radio behind two missing ports" bash -c "[ \"\$(MERLIN_SERIAL_PORTS='$dir/none0:$dir/none1:$dir/radio' '$cli' search 2>'$dir/err')\" = 'COM3	$dir/radio' ] && grep -qx 'Successful connection!!' '$dir/err' && [ \"\$(cat '$dir/config/merlin/Merlin.CFG')\" = 2 ]"
check "a port that is not there fails with the program's message" bash -c "! MERLIN_SERIAL_PORTS='$dir/none0' '$cli' read --port 0 '$dir/c.mrl' 2>'$dir/err' && grep -qx \"Can't Open COM Port!\" '$dir/err' && [ ! -e '$dir/c.mrl' ]"
check "verify of a port that is not there fails with the program's message" bash -c "! MERLIN_SERIAL_PORTS='$dir/none0' '$cli' verify --port 0 '$dir/a.mrl' >'$dir/out' 2>'$dir/err' && grep -qx \"Can't Open COM Port!\" '$dir/err' && [ ! -s '$dir/out' ]"
# An existing file is looked at before the radio is read: the refusal is all that is printed.
check "read leaves an existing file and names it before the radio is read" bash -c "! '$cli' read --port 0 '$dir/kept.mrl' 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = \"merlin-cli: $dir/kept.mrl exists; use --force to replace it\" ] && cmp '$dir/kept.mrl' '$dir/long.orig'"
check "read refuses a FIFO before the radio is read" bash -c "! timeout 20 '$cli' read --force --port 0 '$dir/fifo.mrl' 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = \"Can't make file. (not a regular file)\" ]"
# Channel P4's frequency word made 31.5000 MHz, which the radio cannot take.
cp "$dir/a.mrl" "$dir/bad.mrl"
printf '\x18\x9c' | dd of="$dir/bad.mrl" bs=1 seek=$((256 + 11 * 4 + 1)) conv=notrunc status=none
check "write refuses a channel the radio cannot take, names it, and never opens the port" bash -c "! MERLIN_SERIAL_PORTS='$dir/none0' '$cli' write --port 0 '$dir/bad.mrl' 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = 'Frequency is out of range or Not setp 5.0Khz
channel P4, FREQUENCY: \"31.5000\"' ] || { cat '$dir/err'; false; }"
check "write to two ports names the channel on each port's own line" bash -c "! MERLIN_SERIAL_PORTS='$dir/none0:$dir/none1' '$cli' write --port 0 --port 1 '$dir/bad.mrl' >'$dir/out' 2>'$dir/err' &&
    [ \"\$(grep -c '^COM[12]: channel P4, FREQUENCY: \"31.5000\"$' '$dir/err')\" = 2 ] && ! grep -q '^channel' '$dir/err' &&
    [ \"\$(cut -f3 '$dir/out')\" = \"\$(printf 'failed: Frequency is out of range or Not setp 5.0Khz\n%.0s' 1 2)\" ] || { cat '$dir/out' '$dir/err'; false; }"
start_sim --silent
check "a silent radio fails with the time-out message" bash -c "! '$cli' write --port 0 '$dir/a.mrl' 2>'$dir/err' && grep -qx 'Timeout Occur, Check Power State' '$dir/err' || { cat '$dir/err'; false; }"
start_sim --wrong-check 4
check "a wrong check answer stops the write with its message and a failure" bash -c "! '$cli' write --port 0 '$dir/a.mrl' 2>'$dir/err' && grep -qx 'Download CheckSum Value Error' '$dir/err' && ! grep -q 'DOWNLOAD COMPLETE\|Timeout' '$dir/err' || { cat '$dir/err'; false; }"

# A radio that reports model byte 2, which the model list has no entry for: its tones go through
# read, show and write as any radio's do.
cp "$dir/a.mrl" "$dir/model2.mrl"
printf '\002' | dd of="$dir/model2.mrl" bs=1 seek=167 conv=notrunc status=none
"$cli" new "$dir/empty.mrl"
start_sim --data "$dir/model2.mrl"
check "read of a radio of model byte 2 keeps the byte, and show shows its tones" bash -c "
    '$cli' read --force --port 0 '$dir/read2.mrl' 2>/dev/null &&
    [ \"\$(od -An -tu1 -j167 -N1 '$dir/read2.mrl' | tr -d ' ')\" = 2 ] &&
    diff <('$cli' show '$dir/read2.mrl') <('$cli' show '$dir/a.mrl' | sed 's/^MODEL\t.*/MODEL\t/')"
rm -f "$dir/dump.txt"
start_sim --data "$dir/empty.mrl"
check "write of that file sends its tones and model byte to an empty radio" bash -c "
    '$cli' write --port 0 '$dir/read2.mrl' 2>'$dir/err' && grep -qx 'DOWNLOAD COMPLETE' '$dir/err' &&
    diff '$dir/dump.txt' <('$cli' show '$dir/a.mrl' | sed 's/^MODEL\t.*/MODEL\t/') &&
    '$cli' verify --port 0 '$dir/read2.mrl' >/dev/null 2>&1"

# Two radios at once, each its own simulator; COM3 is not there.
"$cli" new "$dir/blank.mrl"
"$sim" --link "$dir/radio1" --dump "$dir/dump1.txt" >/dev/null & sim1=$!
"$sim" --link "$dir/radio2" --dump "$dir/dump2.txt" --data "$dir/blank.mrl" >/dev/null & sim2=$!
trap 'kill $simpid $sim1 $sim2 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 1200); do [ -L "$dir/radio1" ] && [ -L "$dir/radio2" ] && break; sleep 0.05; done
[ -L "$dir/radio1" ] && [ -L "$dir/radio2" ] || { echo "the simulators did not start" >&2; exit 1; }
export MERLIN_SERIAL_PORTS=$dir/radio1:$dir/radio2:$dir/none
mkdir "$dir/each"
check "ports lists every mapped port, whether it opens, and one that is not there" bash -c "
    [ \"\$('$cli' ports)\" = \"\$(printf 'COM1\t--port 0\t%s\topens\t\t\t\t\nCOM2\t--port 1\t%s\topens\t\t\t\t\nCOM3\t--port 2\t%s\tmissing\t\t\t\t' '$dir/radio1' '$dir/radio2' '$dir/none')\" ]"
check "read with two ports saves each radio's plan as COMn.mrl and prints a line per port" bash -c "
    '$cli' read '$dir/each' --port 0 --port 1 >'$dir/out' 2>'$dir/err' &&
    [ \"\$(cat '$dir/out')\" = \"\$(printf 'COM1\t%s\tUPLOAD COMPLETE\t%s\nCOM2\t%s\tUPLOAD COMPLETE\t%s' '$dir/radio1' '$dir/each/COM1.mrl' '$dir/radio2' '$dir/each/COM2.mrl')\" ] &&
    grep -qx 'COM1: UPLOAD COMPLETE' '$dir/err' && grep -qx 'COM2: UPLOAD COMPLETE' '$dir/err' &&
    '$cli' show '$dir/each/COM1.mrl' | head -1 | grep -q '^P0	26.9650	' &&
    diff <('$cli' show '$dir/each/COM2.mrl') <('$cli' show '$dir/blank.mrl')"
check "read with several ports leaves existing COMn.mrl files and reads nothing" bash -c "
    cp '$dir/long.orig' '$dir/each/COM1.mrl' &&
    ! '$cli' read '$dir/each' --port 0 --port 1 >'$dir/out' 2>'$dir/err' &&
    [ \"\$(cat '$dir/err')\" = \"\$(printf 'merlin-cli: %s exists; use --force to replace it\nmerlin-cli: %s exists; use --force to replace it' '$dir/each/COM1.mrl' '$dir/each/COM2.mrl')\" ] &&
    [ ! -s '$dir/out' ] && cmp '$dir/each/COM1.mrl' '$dir/long.orig'"
check "write with three ports writes both radios and fails for the port that is not there" bash -c "
    ! '$cli' write '$dir/a.mrl' --port 0 --port 1 --port 2 >'$dir/out' 2>'$dir/err' &&
    [ \"\$(cat '$dir/out')\" = \"\$(printf 'COM1\t%s\tDOWNLOAD COMPLETE\nCOM2\t%s\tDOWNLOAD COMPLETE\nCOM3\t%s\tfailed: Can'\\''t Open COM Port!' '$dir/radio1' '$dir/radio2' '$dir/none')\" ] &&
    diff <('$cli' show '$dir/a.mrl') '$dir/dump1.txt' && diff <('$cli' show '$dir/a.mrl') '$dir/dump2.txt' || { cat '$dir/out' '$dir/err'; false; }"
check "write --verify with two ports reads each radio back and says so on its line" bash -c "
    '$cli' write '$dir/a.mrl' --verify --port 0 --port 1 >'$dir/out' 2>'$dir/err' &&
    [ \"\$(cat '$dir/out')\" = \"\$(printf 'COM1\t%s\tDOWNLOAD COMPLETE, verified\nCOM2\t%s\tDOWNLOAD COMPLETE, verified' '$dir/radio1' '$dir/radio2')\" ] || { cat '$dir/out' '$dir/err'; false; }"
check "a port given twice is refused" bash -c "! '$cli' write '$dir/a.mrl' --port 1 --port 1 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = 'merlin-cli: --port 1 is given twice' ]"
# Port indexes are decimal: read as CLI11 reads numbers, 0x1 would be COM2, the radio here.
for value in 0x1 0b1 +1 ' 1' abc; do
    check "read --port '$value' is refused as no decimal number and reads nothing" bash -c "
        ! MERLIN_SERIAL_PORTS='$dir/none0:$dir/radio1' '$cli' read --port '$value' '$dir/hex.mrl' 2>'$dir/err' &&
        grep -qx -- '--port: Value $value is not a decimal number' '$dir/err' && [ ! -e '$dir/hex.mrl' ] || { cat '$dir/err'; false; }"
    check "verify --port '$value' is refused as no decimal number" bash -c "
        ! MERLIN_SERIAL_PORTS='$dir/none0:$dir/radio1' '$cli' verify --port '$value' '$dir/a.mrl' >'$dir/out' 2>'$dir/err' &&
        grep -qx -- '--port: Value $value is not a decimal number' '$dir/err' && [ ! -s '$dir/out' ] || { cat '$dir/err'; false; }"
done

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
