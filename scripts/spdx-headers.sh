#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line first in every source file git knows (after a "#!" line where
# there is one), leaving files that have it alone. With --check it changes nothing and fails,
# naming the files, when one lacks the line.
set -euo pipefail
cd "$(dirname "$0")/.."
licence="SPDX-License-Identifier: GPL-3.0-or-later"
check=false
case "${1:-}" in
--check) check=true ;;
"") ;;
*)
    echo "Usage: $0 [--check]" >&2
    exit 2
    ;;
esac

comment_of() { # the comment form of a file's language, nothing for a file that is no source
    local file=$1
    case "${file##*/}" in
    *.cpp | *.cc | *.h | *.hpp | *.h.in) echo "//" ;;
    *.sh | *.py | *.cmake | CMakeLists.txt | Makefile) echo "#" ;;
    *.*) ;;
    *) [ "$(head -c2 -- "$file" | tr -d '\0')" = "#!" ] && echo "#" ;;
    esac
    return 0
}

has_line() { # the file, the header line: first, or second after a "#!" line
    local first
    first=$(head -n1 -- "$1")
    if [[ $first == "#!"* ]]; then
        [ "$(sed -n 2p -- "$1")" = "$2" ]
    else
        [ "$first" = "$2" ]
    fi
}

missing=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] && [ ! -L "$file" ] || continue
    comment=$(comment_of "$file")
    [ -n "$comment" ] || continue
    line="$comment $licence"
    has_line "$file" "$line" && continue
    if $check; then
        missing+=("$file")
    elif [ ! -s "$file" ]; then
        printf '%s\n' "$line" >"$file"
    elif [[ $(head -n1 -- "$file") == "#!"* ]]; then
        sed -i "1a\\$line" -- "$file"
    else
        sed -i "1i\\$line" -- "$file"
    fi
done < <(git ls-files -z)

if [ ${#missing[@]} -gt 0 ]; then
    echo "Without the line \"$licence\" (scripts/spdx-headers.sh adds it):" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
