#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line tool's file verbs, as a user runs them.
set -u
cli=$1
version=$2
dir=$(mktemp -d)
trap 'chmod -R u+rwx "$dir"; rm -rf "$dir"' EXIT
failures=0
checks=0
skipped=0
check() { # description, then a command that must succeed
    local what=$1; shift
    checks=$((checks + 1))
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
skip() { echo "skipped: $1 ($2)"; skipped=$((skipped + 1)); }

check "runs in a home of its own, not the user's" bash -c "
    [ -n \"\${HOME:-}\" ] && [ \"\$HOME\" != \"\$(getent passwd \"\$(id -u)\" | cut -d: -f6)\" ] &&
    for folder in \"\$XDG_CONFIG_HOME\" \"\$XDG_DATA_HOME\" \"\$XDG_CACHE_HOME\" \"\$XDG_RUNTIME_DIR\"; do
        [ -d \"\$folder\" ] && [ \"\${folder#\"\${HOME%/*}\"/}\" != \"\$folder\" ] || exit 1
    done"
check "new writes 2048 bytes" bash -c "'$cli' new '$dir/a.mrl' && [ \$(stat -c %s '$dir/a.mrl') -eq 2048 ]"
expected=$(printf 'P%d\t\tNone\tNone\tY\n' 0 1 2 3 4 5 6 7 8 9; printf 'PKEY\tSCRAMBLE\nMODEL\tZEN446PMR')
check "show prints a new plan" bash -c "[ \"\$('$cli' show '$dir/a.mrl')\" = \"\$1\" ]" _ "$expected"

printf 'not a data file' > "$dir/bad.mrl"
check "show rejects a bad file" bash -c "! '$cli' show '$dir/bad.mrl' 2>'$dir/err' && grep -qx '\"bad.mrl\" bad file!.' '$dir/err'"
check "show reports a missing file" bash -c "! '$cli' show '$dir/none.mrl' 2>'$dir/err' && grep -q \"^Can't read file.\" '$dir/err'"
check "new reports a folder that does not exist" bash -c "! '$cli' new '$dir/x/y.mrl' 2>'$dir/err' && grep -q \"^Can't make file.\" '$dir/err'"

mkfifo "$dir/fifo.mrl"
for force in "" --force; do
    check "new${force:+ $force} refuses a FIFO at once and says why" bash -c "! timeout 20 '$cli' new $force '$dir/fifo.mrl' 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = \"Can't make file. (not a regular file)\" ]"
    check "new${force:+ $force} refuses a folder and says why" bash -c "! '$cli' new $force '$dir' 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = \"Can't make file. (Is a directory)\" ]"
done
check "show refuses a folder and says why" bash -c "! '$cli' show '$dir' 2>'$dir/err' && grep -qx \"Can't read file. (Is a directory)\" '$dir/err'"

# A file already there is replaced only with --force. Save writes its fields over the old
# bytes, so a longer file keeps its tail (and the bytes between the fields).
head -c 3000 /dev/urandom > "$dir/notes.orig"
cp "$dir/notes.orig" "$dir/notes.txt"
refused() { # the path as given; the file must still hold what $2 holds
    [ "$(cat "$dir/err")" = "merlin-cli: $1 exists; use --force to replace it" ] && cmp -s "$1" "$2"
}
export -f refused
export dir
check "new leaves an existing file and names it" bash -c "! '$cli' new '$dir/notes.txt' 2>'$dir/err' && refused '$dir/notes.txt' '$dir/notes.orig'"
ln -s notes.txt "$dir/link.mrl"
ln -s nowhere.mrl "$dir/dangling.mrl"
check "new leaves a symbolic link and its file" bash -c "! '$cli' new '$dir/link.mrl' 2>'$dir/err' && refused '$dir/link.mrl' '$dir/notes.orig'"
check "new leaves a link that leads nowhere" bash -c "! '$cli' new '$dir/dangling.mrl' 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = \"merlin-cli: $dir/dangling.mrl exists; use --force to replace it\" ] && [ ! -e '$dir/nowhere.mrl' ]"
check "new --force writes a new plan and keeps the tail" bash -c "
    '$cli' new --force '$dir/notes.txt' && [ \$(stat -c %s '$dir/notes.txt') -eq 3000 ] &&
    cmp <('$cli' show '$dir/notes.txt') <('$cli' show '$dir/a.mrl') &&
    cmp <(tail -c +2049 '$dir/notes.txt') <(tail -c +2049 '$dir/notes.orig')"
check "new --force through a link replaces its file and keeps the link" bash -c "
    cp '$dir/notes.orig' '$dir/notes.txt' && '$cli' new --force '$dir/link.mrl' &&
    [ \"\$(readlink '$dir/link.mrl')\" = notes.txt ] && cmp <('$cli' show '$dir/notes.txt') <('$cli' show '$dir/a.mrl')"
check "new --force through a link that leads nowhere makes its file" bash -c "
    '$cli' new --force '$dir/dangling.mrl' && [ -L '$dir/dangling.mrl' ] && cmp '$dir/nowhere.mrl' '$dir/a.mrl'"

# A link another user planted in a folder everyone may write to, as /tmp: --force followed it
# and replaced the user's own file, where the kernel itself would have refused to follow it.
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
    mkdir -m 1777 "$dir/shared"
    cp "$dir/notes.orig" "$dir/mine.txt"
    ln -s "$dir/mine.txt" "$dir/shared/x.mrl"
    chown -h nobody "$dir/shared/x.mrl"
    check "new --force refuses a link another user planted in a shared folder" bash -c "
        ! '$cli' new --force '$dir/shared/x.mrl' 2>'$dir/err' &&
        [ \"\$(cat '$dir/err')\" = \"Can't make file. (a link another user made in a shared folder)\" ] &&
        cmp '$dir/mine.txt' '$dir/notes.orig' && [ -L '$dir/shared/x.mrl' ] && [ \"\$(ls -A '$dir/shared')\" = x.mrl ]"
    chown -h root "$dir/shared/x.mrl"
    check "new --force follows the user's own link there" bash -c "
        '$cli' new --force '$dir/shared/x.mrl' && cmp <('$cli' show '$dir/mine.txt') <('$cli' show '$dir/a.mrl')"
else
    skip "links of another user" "not root"
fi

# A save killed after writing its copy leaves .NAME.XXXXXXXX beside the file.
cp "$dir/a.mrl" "$dir/.kept.mrl.Ab3dEf9x" && touch -d '2 days ago' "$dir/.kept.mrl.Ab3dEf9x"
cp "$dir/a.mrl" "$dir/.kept.mrl.Ab3dEf9y"
check "a save removes the copy a killed save left a day ago, not one being written" bash -c "
    '$cli' new --force '$dir/kept.mrl' && [ ! -e '$dir/.kept.mrl.Ab3dEf9x' ] && [ -e '$dir/.kept.mrl.Ab3dEf9y' ]"

# Writing past one 1024-byte block fails as on a full disk; the shell ignores the signal for it.
check "a write error gives its reason once and leaves no file" bash -c "
    ! (trap '' XFSZ; ulimit -f 1; exec '$cli' new '$dir/big.mrl') 2>'$dir/err' &&
    [ \"\$(cat '$dir/err')\" = 'An error occurred while writing \"big.mrl\": File too large.' ] &&
    [ -z \"\$(ls -A '$dir' | grep big)\" ]"

# Permissions as an ordinary user sees them: root would not be stopped by a folder's mode.
as_user() { "$@"; }
user_ok=yes
mkdir "$dir/user"
if [ "$(id -u)" = 0 ]; then
    if command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
        as_user() { setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups "$@"; }
        chmod 711 "$dir"
        chown nobody "$dir/user"
    else
        user_ok="no setpriv or no user nobody"
    fi
fi
export -f as_user
if [ "$user_ok" = yes ] && ! as_user test -x "$cli"; then user_ok="the ordinary user cannot run $cli"; fi
if [ "$user_ok" = yes ]; then
    as_user "$cli" new "$dir/user/old.mrl"
    as_user chmod 555 "$dir/user"
    check "new in a folder that takes no new file says why" bash -c "! as_user '$cli' new '$dir/user/new.mrl' 2>'$dir/err' && grep -qx \"Can't make file. (Permission denied)\" '$dir/err' && [ ! -e '$dir/user/new.mrl' ]"
    check "new there over a file the user may write saves it in place" bash -c "as_user '$cli' new --force '$dir/user/old.mrl' && as_user '$cli' show '$dir/user/old.mrl' >/dev/null"
else
    skip "permissions as an ordinary user" "$user_ok"
fi

# Channel lists. A list with every tone rule, as the common radio programmers write it; import
# then export gives it back unchanged.
header='Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE'
printf '%s\r\n' "$header" \
    '0,P0,26.965000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,' \
    '1,P1,27.185000,,0.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,FM,5.00,S,,,,,,' \
    '4,P4,28.000000,,0.000000,TSQL,88.5,250.3,023,NN,023,Tone->Tone,FM,5.00,,,,,,,' \
    '5,P5,29.995000,,0.000000,Cross,100.0,77.0,023,NN,023,Tone->Tone,FM,5.00,,,,,,,' \
    '9,P9,26.300000,,0.000000,Cross,88.5,91.5,023,NN,023,->Tone,FM,5.00,S,,,,,,' >"$dir/list.csv"
check "export of a new plan is the header alone" bash -c "'$cli' export '$dir/a.mrl' '$dir/new.csv' && [ \"\$(cat '$dir/new.csv')\" = \"\$(printf '%s\r' '$header')\" ]"
check "import of the header alone is the new plan new writes" bash -c "'$cli' import '$dir/new.csv' '$dir/empty.mrl' && cmp '$dir/empty.mrl' '$dir/a.mrl'"
check "import then export gives the list back" bash -c "'$cli' import '$dir/list.csv' '$dir/list.mrl' && '$cli' export '$dir/list.mrl' '$dir/back.csv' && cmp '$dir/list.csv' '$dir/back.csv'"
expected=$(printf '%s\n' 'P0	26.9650	None	None	Y' 'P1	27.1850	None	[001]  67.0	N' 'P2		None	None	Y' 'P3		None	None	Y' \
    'P4	28.0000	[038] 250.3	[038] 250.3	Y' 'P5	29.9950	[004]  77.0	[012] 100.0	Y' 'P6		None	None	Y' 'P7		None	None	Y' \
    'P8		None	None	Y' 'P9	26.3000	[009]  91.5	None	N' 'PKEY	SCRAMBLE' 'MODEL	ZEN446PMR')
check "an imported list shows as its channels" bash -c "[ \"\$('$cli' show '$dir/list.mrl')\" = \"\$1\" ]" _ "$expected"
# A base plan whose P-key function is CH QUICK (byte 154) and whose channels the list replaces.
cp "$dir/list.mrl" "$dir/base.mrl"
printf '\x0d' | dd of="$dir/base.mrl" bs=1 seek=154 conv=notrunc 2>/dev/null
printf 'Frequency,Location\n27.0,3\n' >"$dir/one.csv"
check "import --base keeps the base's P-key function and replaces every channel" bash -c "
    '$cli' import --base '$dir/base.mrl' '$dir/one.csv' '$dir/based.mrl' &&
    '$cli' show '$dir/based.mrl' | grep -qx 'PKEY	CH QUICK' &&
    [ \"\$('$cli' show '$dir/based.mrl' | cut -f2 | grep -c .)\" = 3 ] && '$cli' show '$dir/based.mrl' | grep -qx 'P3	27.0000	None	None	Y'"
printf 'Location,Frequency,Tone,rToneFreq,Duplex,Skip\n0,27.0,Tone,88.6,,\n0,31.0,DTCS,,+,P\n' >"$dir/bad.csv"
check "import refuses a bad list whole, naming each bad line, and writes nothing" bash -c "
    ! '$cli' import '$dir/bad.csv' '$dir/refused.mrl' 2>'$dir/err' && [ ! -e '$dir/refused.mrl' ] &&
    [ \"\$(cat '$dir/err')\" = \"\$1\" ]" _ '"bad.csv" was not imported:
line 2: rToneFreq "88.6" is not one of the radio'"'"'s 38 tones
line 3: Frequency "31.0" is outside the band, 26.3 to 30.0 MHz
line 3: Tone "DTCS": the radio has no DTCS
line 3: Skip "P" is neither empty nor S
line 3: Duplex "+": the radio sends on the frequency it receives
line 3: Location 0 is also on line 2'
check "import reports a list that is not there" bash -c "! '$cli' import '$dir/none.csv' '$dir/x.mrl' 2>'$dir/err' && [ \"\$(cat '$dir/err')\" = \"Can't read file. (No such file or directory)\" ] && [ ! -e '$dir/x.mrl' ]"
check "export reports a plan that is not there" bash -c "! '$cli' export '$dir/none.mrl' '$dir/x.csv' 2>'$dir/err' && grep -q \"^Can't read file.\" '$dir/err' && [ ! -e '$dir/x.csv' ]"
cp "$dir/notes.orig" "$dir/old.csv"
cp "$dir/notes.orig" "$dir/old.mrl"
check "export and import leave an existing file and name it" bash -c "
    ! '$cli' export '$dir/list.mrl' '$dir/old.csv' 2>'$dir/err' && refused '$dir/old.csv' '$dir/notes.orig' &&
    ! '$cli' import '$dir/list.csv' '$dir/old.mrl' 2>'$dir/err' && refused '$dir/old.mrl' '$dir/notes.orig'"
check "export --force replaces the whole file" bash -c "'$cli' export --force '$dir/list.mrl' '$dir/old.csv' && cmp '$dir/old.csv' '$dir/list.csv'"
check "import --force saves as Save does" bash -c "'$cli' import --force '$dir/list.csv' '$dir/old.mrl' && cmp <('$cli' show '$dir/old.mrl') <('$cli' show '$dir/list.mrl') && [ \$(stat -c %s '$dir/old.mrl') -eq 3000 ]"

# Two plans compared: what verify compares, then every option value a file keeps.
patch() { printf "$2" | dd of="$dir/$1" bs=1 seek="$3" conv=notrunc status=none; }
"$cli" new "$dir/c.mrl" && cp "$dir/c.mrl" "$dir/d.mrl" && cp "$dir/c.mrl" "$dir/e.mrl"
patch d.mrl '\x15\x19' $((256 + 11 * 3 + 1)) # P3 27.0050
patch d.mrl '\x00' 154                       # P-key OFF
patch d.mrl '\x02' 147                       # the list 1004 at "6"
patch d.mrl '\x07' 166                       # "Mute Call Sound" checked too
patch d.mrl '\xc8' 164                       # high power adjust 200
patch d.mrl '\x08' $((256 + 5))              # P0 decodes 88.5
patch d.mrl '\x2d' $((256 + 6))              # P0 encodes a tone the list lacks
head -c 29 /dev/urandom | dd of="$dir/e.mrl" bs=1 seek=0 conv=notrunc status=none # banner
head -c 23 /dev/urandom | dd of="$dir/e.mrl" bs=1 seek=1792 conv=notrunc status=none
check "diff prints each difference in verify's form, naming the files, and exits with 2" bash -c "
    cd '$dir' && '$cli' diff c.mrl d.mrl >out 2>err; [ \$? = 2 ] && [ \"\$(cat out)\" = \"\$1\" ] && [ ! -s err ]" _ "P0 DECODE None (c.mrl) 88.5 (d.mrl)
P0 ENCODE None (c.mrl) unknown (d.mrl)
P3 FREQUENCY empty (c.mrl) 27.0050 (d.mrl)
PKEY SCRAMBLE (c.mrl) OFF (d.mrl)
power save time none (c.mrl) 6 (d.mrl)
Mute Call Sound off (c.mrl) on (d.mrl)
high power adjust 140 (c.mrl) 200 (d.mrl)"
check "diff of plans that differ only in bytes nothing shows prints nothing and exits with 0" bash -c "
    '$cli' diff '$dir/c.mrl' '$dir/e.mrl' >'$dir/out' 2>&1 && [ ! -s '$dir/out' ]"
check "diff of a bad or missing file exits with 1 and the program's message" bash -c "
    '$cli' diff '$dir/c.mrl' '$dir/bad.mrl' >'$dir/out' 2>'$dir/err'; [ \$? = 1 ] && [ ! -s '$dir/out' ] &&
    [ \"\$(cat '$dir/err')\" = '\"bad.mrl\" bad file!.' ] &&
    '$cli' diff '$dir/none.mrl' '$dir/c.mrl' >'$dir/out' 2>'$dir/err'; [ \$? = 1 ] && [ ! -s '$dir/out' ] &&
    grep -qx \"Can't read file. (No such file or directory)\" '$dir/err'"

# The JSON output, read by a JSON parser. A file name with a quotation mark, a backslash, a tab
# and a byte that is no UTF-8 must not break the document.
odd=$(printf 'o"d\\d\t\xff.mrl')
cp "$dir/d.mrl" "$dir/$odd"
cat >"$dir/json_check.py" <<'PY'
import json, subprocess, sys
cli, verb, *args = sys.argv[1:]
run = subprocess.run([cli, verb, "--json", *args], capture_output=True)
doc = json.loads(run.stdout.decode("utf-8"))
if verb == "diff":
    text = subprocess.run([cli, verb, *args], capture_output=True)
    assert run.returncode == text.returncode == 2, (run.returncode, text.returncode)
    a, b = doc["a"]["name"], doc["b"]["name"]
    assert b == args[1].encode("utf-8", "surrogateescape").decode("utf-8", "replace"), b
    assert not doc["equal"]
    lines = [f'{d["item"]} {d["a"]} ({a}) {d["b"]} ({b})' for d in doc["differences"]]
    shown = text.stdout.decode("utf-8", "replace").splitlines()
    assert lines == shown, (lines, shown)
    p3 = doc["differences"][2]
    assert p3 == {"item": "P3 FREQUENCY", "kind": "channel", "channel": "P3", "column": "FREQUENCY",
                  "a": "empty", "b": "27.0050", "rawA": 65535, "rawB": 5401}, p3
    kinds = [(d["kind"], d.get("control")) for d in doc["differences"][3:]]
    assert kinds == [("pkey", 1007), ("option list", 1004), ("check box", 1104), ("adjust", 1029)], kinds
elif verb == "show":
    assert run.returncode == 0
    text = subprocess.run([cli, verb, *args], capture_output=True).stdout.decode().splitlines()
    channels = doc["channels"]
    assert [[c[k] for k in ("channel", "frequency", "decode", "encode", "scan")] for c in channels] == \
        [line.split("\t") for line in text[:10]]
    p0, p3 = channels[0], channels[3]
    assert (p0["decodeIndex"], p0["encodeIndex"], p0["empty"]) == (8, 45, True), p0
    assert (p3["frequencyWord"], p3["empty"], p3["scanned"]) == (5401, False, True), p3
    assert doc["pkey"] == {"index": 0, "text": "OFF"} and text[10] == "PKEY\tOFF"
    assert doc["model"] == {"byte": 0, "index": 0, "text": "ZEN446PMR"}
    options = doc["options"]
    assert [l["control"] for l in options["lists"]] == [1010, 1004, 1018, 1017, 1008, 1009, 1019,
                                                        1020, 1007, 1021, 1022, 1023, 1024, 1016, 1026, 1025]
    assert options["lists"][1] == {"control": 1004, "name": "power save time", "index": 2, "text": "6"}
    assert options["lists"][2]["index"] is None
    assert [c["checked"] for c in options["checkBoxes"]] == [True, True, True, False, False, False]
    assert [a["value"] for a in options["adjust"]] == [82, 0, 200, 72]
print("json ok")
PY
check "diff --json gives each difference as an object, as the lines give it, with the same status" \
    python3 "$dir/json_check.py" "$cli" diff "$dir/c.mrl" "$dir/$odd"
check "show --json gives the texts as shown, the stored values and every option" \
    python3 "$dir/json_check.py" "$cli" show "$dir/d.mrl"
check "diff --json of equal plans says so and exits with 0" bash -c "
    '$cli' diff --json '$dir/c.mrl' '$dir/e.mrl' | python3 -c 'import json,sys; d=json.load(sys.stdin); assert d[\"equal\"] and d[\"differences\"] == []' &&
    [ \${PIPESTATUS[0]} = 0 ]"
check "show --json and diff --json of a bad file print nothing and exit with 1" bash -c "
    ! '$cli' show --json '$dir/bad.mrl' >'$dir/out' 2>/dev/null && [ ! -s '$dir/out' ] &&
    ! '$cli' diff --json '$dir/c.mrl' '$dir/bad.mrl' >'$dir/out' 2>/dev/null && [ ! -s '$dir/out' ]"

check "help names the verbs" bash -c "for verb in show diff export import verify; do '$cli' --help | grep -q \"^  \$verb \" || exit 1; done"
check "no verb is an error" bash -c "! '$cli' >/dev/null 2>&1"
check "--version prints the project's version" bash -c "[ \"\$('$cli' --version | head -1)\" = 'merlin-cli $version' ]"
check "--version names the licence" bash -c "'$cli' --version | grep -q '^License GPLv3+'"

echo "$((checks - failures)) passed, $failures failed, $skipped skipped"
[ "$failures" -eq 0 ]
