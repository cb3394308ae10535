#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The files a desktop reads about the program: the data files' MIME type recognises a data file
# that the program wrote, and the desktop entry, the AppStream metadata and the manual pages pass
# their validators. A missing validator skips its check, visibly.
set -u
cli=$1 source=$2 metainfo=$3 mandir=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0 checks=0 skipped=0
check() { # description, then a command that must succeed
    local what=$1; shift
    checks=$((checks + 1))
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
skip() { echo "skipped: $1 ($2 is not installed)"; skipped=$((skipped + 1)); }
hex() { od -An -tx1 -v "$@" | tr -d ' \n'; }

if command -v update-mime-database >/dev/null; then
    mkdir -p "$dir/mime/packages"
    cp "$source/res/merlin-mime.xml" "$dir/mime/packages/merlin.xml"
    "$cli" new "$dir/plan.mrl"
    check "the MIME database builds" \
        bash -c "update-mime-database '$dir/mime' >'$dir/log' 2>&1 || { cat '$dir/log'; false; }"
    # The compiled rule: '>128=', the value's length as two bytes, then the value.
    rule=$(printf '>128=' | hex)0010$(hex -j128 -N16 "$dir/plan.mrl")
    check "the MIME magic is the format identifier of a saved file" \
        bash -c "[[ \$(od -An -tx1 -v '$dir/mime/magic' | tr -d ' \n') == *$rule* ]]"
    check "the MIME glob is *.mrl" grep -q '^60:application/x-merlin-plan:\*\.mrl$' "$dir/mime/globs2"
else
    skip "MIME type" update-mime-database
fi
check "the desktop entry declares the MIME type" \
    grep -qx 'MimeType=application/x-merlin-plan;' "$source/res/merlin.desktop"
check "the desktop entry hands the program the file opened" \
    grep -qx 'Exec=merlin %f' "$source/res/merlin.desktop"
if command -v desktop-file-validate >/dev/null; then
    check "the desktop entry is valid" desktop-file-validate "$source/res/merlin.desktop"
else
    skip "desktop entry" desktop-file-validate
fi
if command -v appstreamcli >/dev/null; then
    check "the AppStream metadata is valid" appstreamcli validate --no-net "$metainfo"
else
    skip "AppStream metadata" appstreamcli
fi
if command -v man >/dev/null; then
    for page in "$mandir"/*.1; do
        check "$(basename "$page") formats without warnings" bash -c \
            "[ -z \"\$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z '$page' 2>&1 >/dev/null)\" ]"
    done
else
    skip "manual pages" man
fi

echo "$((checks - failures)) passed, $failures failed, $skipped skipped"
[ "$failures" -eq 0 ]
