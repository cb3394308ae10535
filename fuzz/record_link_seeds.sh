#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Records the committed seeds of the link-data target (fuzz/seeds/fuzz_linkdata): merlin-cli reads
# and writes merlin-radiosim with the link's trace on, and every burst the program received
# becomes one burst of the target's input, after a head that starts the exchange where the
# program starts it (handshake 0, retry 1, its opening 0x32 outstanding).
#   fuzz/record_link_seeds.sh BUILD [FOLDER]
set -euo pipefail
build=$1
out=${2:-$(dirname "$0")/seeds/fuzz_linkdata}
cli=$build/tools/cli/merlin-cli
sim=$build/tools/radiosim/merlin-radiosim
dir=$(mktemp -d)
simpid=
trap '[ -n "$simpid" ] && kill "$simpid" 2>/dev/null; wait; rm -rf "$dir"' EXIT
export XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data MERLIN_SERIAL_PORTS=$dir/radio
mkdir -p "$out"
"$cli" new "$dir/plan.mrl"

# name, head (hex: direction and frame, handshake, retry, outstanding count and bytes), the
# merlin-cli verb with its arguments as one word, then the simulator's switches
record() {
    local name=$1 head=$2 verb=$3
    shift 3
    rm -f "$dir/radio"
    "$sim" --link "$dir/radio" --pace "$@" >/dev/null &
    simpid=$!
    for _ in $(seq 200); do [ -L "$dir/radio" ] && break; sleep 0.05; done
    # shellcheck disable=SC2086
    MERLIN_TRACE=1 "$cli" $verb "$dir/plan.mrl" 2>"$dir/trace" || true
    kill "$simpid"
    wait "$simpid" || true
    simpid=
    local hex
    hex=$(
        echo "$head"
        sed -n 's/^strDbgRecvData - \(.*\)  (Echo.*$/\1/p' "$dir/trace" |
            while read -r line; do
                # shellcheck disable=SC2086
                set -- $line
                printf '%02x %s\n' $# "$line"
            done
    )
    # shellcheck disable=SC2086
    printf '\\x%s' $hex | xargs -0 printf '%b' >"$out/$name"
    echo "$out/$name: $(stat -c %s "$out/$name") bytes"
}

record read '00 00 01 01 32' 'read --force'
record read-stray-closing '00 00 01 01 32' 'read --force' --stray-closing 9
record write '01 00 01 01 32' write
