#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How merlin-cli's read and write end against each fault switch of the radio simulator, on a
# pseudo-terminal at the pace of a 9600-baud line: what it prints, its exit code and the real
# time to the end. Prints a Markdown table; run it again to reproduce the figures.
#   scripts/fault-report.sh [BUILD]
# Any user can run it (files go to a fresh folder under ${TMPDIR:-/tmp}); the build tree only
# needs to be readable.
set -uo pipefail
build=${1:-build}
cli=$build/tools/cli/merlin-cli
sim=$build/tools/radiosim/merlin-radiosim
for f in "$cli" "$sim"; do
    [ -x "$f" ] || { echo "$f is missing: run 'make build' first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/merlin-faults.XXXXXX")
simpid=
stop_sim() {
    if [ -n "$simpid" ]; then
        kill "$simpid" 2>/dev/null
        wait "$simpid" 2>/dev/null
        simpid=
    fi
    rm -f "$work/radio"
}
trap 'stop_sim; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
export XDG_CONFIG_HOME=$work/config MERLIN_SERIAL_PORTS=$work/radio

start_sim() {
    stop_sim
    "$sim" --pace --link "$work/radio" "$@" >"$work/sim.log" 2>&1 &
    simpid=$!
    for _ in $(seq 200); do
        [ -L "$work/radio" ] && return 0
        sleep 0.05
    done
    echo "the simulator did not start: $(cat "$work/sim.log")" >&2
    exit 1
}

# verb, then the simulator's switches. Prints one row of the table.
report() {
    local verb=$1
    shift
    start_sim "$@"
    local file=$work/out.mrl
    [ "$verb" = write ] && file=$work/plan.mrl
    local args=("$verb" --port 0 "$file")
    [ "$verb" = read ] && args=(read --force --port 0 "$file")
    # The faults act on the first exchange: the write's own, not the backup read before it.
    [ "$verb" = write ] && args=(write --no-backup --port 0 "$file")
    /usr/bin/time -f %e -o "$work/time" "$cli" "${args[@]}" >/dev/null 2>"$work/err"
    local rc=$?
    local said
    said=$(sed -e 's/|/\\|/g' "$work/err" | paste -sd '/' - | sed -e 's|/| / |g')
    printf '| %s | %s | %s | %s | %s |\n' "${*:-(none)}" "$verb" "${said:-(nothing)}" "$rc" \
        "$(tail -n 1 "$work/time")"
}

# The plan that every write sends: the simulator's own, read from a healthy radio.
start_sim
"$cli" read --force --port 0 "$work/plan.mrl" 2>"$work/err" ||
    { echo "a read of the healthy simulator failed: $(cat "$work/err")" >&2; exit 1; }

echo '| simulator switches | verb | what merlin-cli printed | exit | real s |'
echo '|---|---|---|---|---|'
for verb in read write; do
    report "$verb"
    report "$verb" --silent
    report "$verb" --echo-only
    report "$verb" --chatter
    report "$verb" --answer-7f --fault-exchanges 0
    report "$verb" --refuse 1
    report "$verb" --refuse 3
done
report read --refuse 3 --fault-exchanges 0
report read --refuse 5
report write --refuse 4
report read --wrong-check 4
report write --wrong-check 4
for verb in read write; do
    report "$verb" --split 1
    report "$verb" --late 1
done
report read --split 4
report read --stray-closing 9
report read --hangup 6
report write --hangup 5

# Radios that report a model byte the model list has no entry for: read the plan, save it, write
# the saved file to a radio that holds an empty plan.
"$cli" new "$work/empty.mrl" 2>/dev/null
echo
for model in 1 2; do
    cp "$work/plan.mrl" "$work/model.mrl"
    printf "\\$(printf %o "$model")" | dd of="$work/model.mrl" bs=1 seek=167 conv=notrunc status=none
    start_sim --data "$work/model.mrl"
    "$cli" read --force --port 0 "$work/read.mrl" 2>"$work/err"
    read_rc=$?
    rm -f "$work/dump.txt"
    start_sim --data "$work/empty.mrl" --dump "$work/dump.txt"
    "$cli" write --port 0 "$work/read.mrl" 2>"$work/err2"
    write_rc=$?
    stop_sim
    echo "Model byte $model: read exit $read_rc ($(paste -sd ' ' "$work/err")), byte 167 of the" \
        "saved file: $(od -An -tu1 -j167 -N1 "$work/read.mrl" | tr -d ' ');" \
        "write of that file exit $write_rc ($(paste -sd ' ' "$work/err2")); the radio's channels" \
        "then $(diff -q <("$cli" show "$work/plan.mrl" | grep -v '^MODEL') \
            <(grep -v '^MODEL' "$work/dump.txt" 2>/dev/null) >/dev/null && echo match ||
            echo "do not match") those the model-$model radio held, tones included."
done
echo "STEP numbers: see $(basename "$sim") --help. Faults act on the first exchange only unless" \
    "--fault-exchanges 0 is given."
