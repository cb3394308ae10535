#!/usr/bin/env bash
# The command-line tool's file verbs, as a user runs them.
set -u
cli=$1
version=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
checks=0
check() { # description, then a command that must succeed
    local what=$1; shift
    checks=$((checks + 1))
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

check "new writes 2048 bytes" bash -c "'$cli' new '$dir/a.mrl' && [ \$(stat -c %s '$dir/a.mrl') -eq 2048 ]"
expected=$(printf 'P%d\t\tNone\tNone\tY\n' 0 1 2 3 4 5 6 7 8 9; printf 'PKEY\tSCRAMBLE\nMODEL\tZEN446PMR')
check "show prints a new plan" bash -c "[ \"\$('$cli' show '$dir/a.mrl')\" = \"\$1\" ]" _ "$expected"

printf 'not a data file' > "$dir/bad.mrl"
check "show rejects a bad file" bash -c "! '$cli' show '$dir/bad.mrl' 2>'$dir/err' && grep -qx '\"bad.mrl\" bad file!.' '$dir/err'"
check "show reports a missing file" bash -c "! '$cli' show '$dir/none.mrl' 2>'$dir/err' && grep -q \"^Can't read file.\" '$dir/err'"
check "new reports a folder that does not exist" bash -c "! '$cli' new '$dir/x/y.mrl' 2>'$dir/err' && grep -q \"^Can't make file.\" '$dir/err'"
check "help names the verbs" bash -c "'$cli' --help | grep -q show"
check "no verb is an error" bash -c "! '$cli' >/dev/null 2>&1"
check "--version prints the project's version" bash -c "[ \"\$('$cli' --version)\" = 'merlin-cli $version' ]"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
