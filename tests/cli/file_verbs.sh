#!/usr/bin/env bash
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

check "help names the verbs" bash -c "for verb in show export import verify; do '$cli' --help | grep -q \"^  \$verb \" || exit 1; done"
check "no verb is an error" bash -c "! '$cli' >/dev/null 2>&1"
check "--version prints the project's version" bash -c "[ \"\$('$cli' --version | head -1)\" = 'merlin-cli $version' ]"
check "--version names the licence" bash -c "'$cli' --version | grep -q '^License GPLv3+'"

echo "$((checks - failures)) passed, $failures failed, $skipped skipped"
[ "$failures" -eq 0 ]
