#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Bounded run of every fuzz target in a fuzz build, each from a seed corpus of real inputs.
set -euo pipefail
build=$1
seconds=${2:-30}
corpus=$build/corpus
mkdir -p "$corpus/fuzz_datafile"
"$build/tools/cli/merlin-cli" new --force "$corpus/fuzz_datafile/new.mrl"
mkdir -p "$corpus/fuzz_portconfig" "$corpus/fuzz_paste"
printf '4\n' >"$corpus/fuzz_portconfig/four"
# A row copied from a spreadsheet, as UTF-16 after the byte that says how many rows fit.
{ printf '\x0b'; printf '27.1850\tNone\t[012] 100.0\tY\r\n' | iconv -t utf-16le; } \
    >"$corpus/fuzz_paste/row"
# Committed seeds, such as exchanges recorded from the simulator (fuzz/record_link_seeds.sh).
for seeds in fuzz/seeds/*/; do
    [ -d "$seeds" ] || continue
    mkdir -p "$corpus/$(basename "$seeds")"
    cp "$seeds"* "$corpus/$(basename "$seeds")/"
done
# Seeds of other targets come from their own seed scripts, when present.
for seed in fuzz/seed_*.sh; do
    [ -e "$seed" ] && bash "$seed" "$build" "$corpus"
done
for f in "$build"/fuzz/fuzz_*; do
    name=$(basename "$f")
    mkdir -p "$corpus/$name"
    echo "== $name for ${seconds}s"
    "$f" -max_total_time="$seconds" -max_len=4096 -use_value_profile=1 -print_final_stats=0 \
        "$corpus/$name" 2>&1 | tail -n 3
    [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz target $name failed"; exit 1; }
done
