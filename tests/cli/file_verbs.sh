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

check "help names the verbs" bash -c "'$cli' --help | grep -q show"
check "no verb is an error" bash -c "! '$cli' >/dev/null 2>&1"
check "--version prints the project's version" bash -c "[ \"\$('$cli' --version)\" = 'merlin-cli $version' ]"

echo "$((checks - failures)) passed, $failures failed, $skipped skipped"
[ "$failures" -eq 0 ]
