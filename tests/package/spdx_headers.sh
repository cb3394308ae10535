#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx-headers.sh on a small repository: each kind of source gets the line in its own
# comment form, after a "#!" line where there is one; other files, untracked files and files
# that have the line are left alone; a second run changes nothing; --check names what lacks it.
set -u
script=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0 checks=0
check() { # description, then a command that must succeed
    local what=$1; shift
    checks=$((checks + 1))
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
line='SPDX-License-Identifier: GPL-3.0-or-later'
repo=$dir/repo
mkdir -p "$repo/scripts" "$repo/src" "$repo/.ci" "$repo/seeds"
cp "$script" "$repo/scripts/spdx-headers.sh"
cd "$repo" || exit 1
git init -q . && git config user.email t@example.org && git config user.name t
printf '#pragma once\nint f();\n' >src/a.h
printf '// %s\nint g() { return 1; }\n' "$line" >src/done.cpp
printf '#!/bin/sh\necho hi\n' >run.sh
chmod 755 run.sh
printf '#!/usr/bin/env bash\nset -e\n' >.ci/run
chmod 755 .ci/run
printf 'project(x)\n' >CMakeLists.txt
printf '#define V "@V@"\n' >src/version.h.in
printf '\x00\x01#!binary' >seeds/read
printf 'Text\n' >README.md
: >src/empty.cpp
git add -A && git commit -qm fixture
printf 'int untracked;\n' >src/new.cpp

check "--check fails while files lack the line" bash -c "! scripts/spdx-headers.sh --check 2>'$dir/err'"
check "--check names each of them and no other" bash -c "
    [ \"\$(grep '^  ' '$dir/err' | sort | tr -d ' ' | tr '\n' ' ')\" = \
'.ci/run CMakeLists.txt run.sh src/a.h src/empty.cpp src/version.h.in ' ]"
check "--check changes nothing" git diff --quiet
check "a run succeeds" scripts/spdx-headers.sh
check "C++: the line first" bash -c "[ \"\$(head -1 src/a.h)\" = '// $line' ] && [ \"\$(sed -n 2p src/a.h)\" = '#pragma once' ]"
check "a template of a header: the C++ form" bash -c "[ \"\$(head -1 src/version.h.in)\" = '// $line' ]"
check "an empty source: the line alone" bash -c "[ \"\$(cat src/empty.cpp)\" = '// $line' ]"
check "shell: after the #! line" bash -c "[ \"\$(head -2 run.sh)\" = \"\$(printf '#!/bin/sh\n# %s' '$line')\" ]"
check "a script without a suffix: after the #! line" bash -c "[ \"\$(sed -n 2p .ci/run)\" = '# $line' ]"
check "CMake: the # form" bash -c "[ \"\$(head -1 CMakeLists.txt)\" = '# $line' ]"
check "a script keeps its mode" test -x run.sh
check "one line added to each, nothing else changed" bash -c "
    [ \"\$(git diff --numstat | awk '{a += \$1; d += \$2} END {print a, d}')\" = '6 0' ]"
check "a file with the line, another language and an untracked file are untouched" bash -c "
    git diff --quiet -- src/done.cpp seeds/read README.md && [ \"\$(cat src/new.cpp)\" = 'int untracked;' ]"
git diff >"$dir/first"
check "a second run changes nothing" bash -c "scripts/spdx-headers.sh && git diff | cmp - '$dir/first'"
check "--check passes now" scripts/spdx-headers.sh --check
check "an unknown argument is refused" bash -c "! scripts/spdx-headers.sh --bogus 2>/dev/null"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
