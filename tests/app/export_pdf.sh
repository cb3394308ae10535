#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# merlin --export-pdf without any display: one page of A4 or Letter whose text a reader finds
# (the plan's name, every frequency, the tones, the P-key and the model), and clear refusals
# that leave the data file and any existing PDF as they were.
set -u
merlin=$1 cli=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0 checks=0
check() { # description, then a command that must succeed
    local what=$1; shift
    checks=$((checks + 1))
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
for tool in pdftotext pdfinfo; do
    command -v $tool >/dev/null || { echo "FAILED: $tool is not installed (poppler-utils)"; exit 1; }
done
# A display that is not there: the export must not ask for one.
export_pdf() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$merlin" --export-pdf "$@" \
        >"$dir/out" 2>"$dir/err"
}
pages_of() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }
size_of() { pdfinfo "$1" | sed -n 's/^Page size: *//p'; }

printf '%s\n' 'Location,Frequency,Tone,rToneFreq,cToneFreq' \
    '0,27.185000,TSQL,88.5,88.5' '1,26.300000,,,' '2,29.995000,Tone,250.3,250.3' \
    '9,28.005000,,,' >"$dir/list.csv"
"$cli" import "$dir/list.csv" "$dir/Hill Farm.mrl" || exit 1
cp "$dir/Hill Farm.mrl" "$dir/plan.orig"

quiet_page_of() { # the PDF, the paper as pdfinfo names it, then more arguments
    local pdf=$1 paper=$2; shift 2
    export_pdf "$@" && [ ! -s "$dir/out" ] && [ ! -s "$dir/err" ] &&
        [ "$(pages_of "$pdf")" = 1 ] && [[ "$(size_of "$pdf")" == *"($paper)" ]]
}
check "A4: status 0, nothing printed, one page of A4" \
    quiet_page_of "$dir/a4.pdf" A4 "$dir/Hill Farm.mrl" "$dir/a4.pdf" --page-size A4
check "Letter: one page of Letter" \
    quiet_page_of "$dir/letter.pdf" letter "$dir/Hill Farm.mrl" "$dir/letter.pdf" --page-size letter
check "without --page-size, Letter in a US locale" \
    env LC_ALL=en_US.UTF-8 bash -c "$(declare -f export_pdf pages_of size_of quiet_page_of)
        dir='$dir' merlin='$merlin' quiet_page_of '$dir/us.pdf' letter '$dir/Hill Farm.mrl' '$dir/us.pdf'"
check "without --page-size, A4 in a German locale" \
    env LC_ALL=de_DE.UTF-8 bash -c "$(declare -f export_pdf pages_of size_of quiet_page_of)
        dir='$dir' merlin='$merlin' quiet_page_of '$dir/de.pdf' A4 '$dir/Hill Farm.mrl' '$dir/de.pdf'"
for pdf in a4 letter; do
    pdftotext -layout "$dir/$pdf.pdf" "$dir/$pdf.txt"
    for text in 'Hill Farm.mrl' 27.1850 26.3000 29.9950 28.0050 '[008]' 88.5 '[038]' 250.3 Off On \
        SCRAMBLE ZEN446PMR FREQUENCY DECODE ENCODE SCAN P0 P9 82 140 72 'Merlin Zidivazeve'; do
        check "$pdf: the text holds '$text'" grep -qF -- "$text" "$dir/$pdf.txt"
    done
done
check "the data file is left as it was" cmp "$dir/Hill Farm.mrl" "$dir/plan.orig"

refused() { # status, words of the message, then the arguments
    local status=$1 words=$2; shift 2
    export_pdf "$@"
    [ $? -eq "$status" ] && [ ! -s "$dir/out" ] && grep -qF -- "$words" "$dir/err"
}
unchanged() { [ "$(cat "$1")" = "$2" ]; }
echo keep >"$dir/keep.pdf"
check "a missing plan: status 1, named" refused 1 "Can't read file" "$dir/none.mrl" "$dir/none.pdf"
check "a missing plan: no PDF" test ! -e "$dir/none.pdf"
check "a file that is no plan: status 1" refused 1 'bad file' "$dir/list.csv" "$dir/keep.pdf"
check "a file that is no plan: the PDF there stays" unchanged "$dir/keep.pdf" keep
check "the plan as its own PDF, by another path: refused" \
    refused 1 'the data file itself' "$dir/Hill Farm.mrl" "$dir/../${dir##*/}/Hill Farm.mrl"
check "the plan as its own PDF: the plan unchanged" cmp "$dir/Hill Farm.mrl" "$dir/plan.orig"
check "a PDF in a missing folder: status 1, named" \
    refused 1 'missing/x.pdf' "$dir/Hill Farm.mrl" "$dir/missing/x.pdf"
check "an unknown paper: status 2" \
    refused 2 'unknown page size A3' "$dir/Hill Farm.mrl" "$dir/x.pdf" --page-size A3
check "an unknown paper: the hint, no PDF" \
    bash -c "grep -qx \"Try 'merlin --help'.\" '$dir/err' && [ ! -e '$dir/x.pdf' ]"
check "a missing PDF name: status 2" \
    refused 2 'needs a data file and a PDF file' "$dir/Hill Farm.mrl"
check "a file beside the export: status 2" \
    refused 2 'unexpected argument' "$dir/Hill Farm.mrl" "$dir/x.pdf" other.mrl

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
