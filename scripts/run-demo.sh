#!/usr/bin/env bash
# Until the window exists: make a new data file with the command-line tool and show it.
set -euo pipefail
build=${1:-build}
file=${MERLIN_DEMO_FILE:-$(mktemp --suffix=.mrl)}
"$build/tools/cli/merlin-cli" new "$file"
echo "Wrote a new plan to $file:"
"$build/tools/cli/merlin-cli" show "$file"
