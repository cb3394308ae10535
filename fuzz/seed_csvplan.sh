#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Seeds of the channel-list reader: lists as other programs and spreadsheets write them.
set -euo pipefail
corpus=$2/fuzz_csvplan
mkdir -p "$corpus"
header='Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE'
printf '%s\r\n' "$header" \
    '0,P0,26.965000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,' \
    '1,P1,27.185000,,0.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,FM,5.00,S,,,,,,' \
    '4,P4,28.000000,,0.000000,TSQL,88.5,250.3,023,NN,023,Tone->Tone,FM,5.00,,,,,,,' \
    '5,P5,29.995000,,0.000000,Cross,100.0,77.0,023,NN,023,Tone->Tone,FM,5.00,,,,,,,' \
    '9,P9,26.300000,,0.000000,Cross,88.5,91.5,023,NN,023,->Tone,FM,5.00,S,,,,,,' >"$corpus/all-tones"
printf '\xef\xbb\xbfLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n"2","P2, ""two""",27.185000,,0.000000,Cross,77.0,100.0,023,NN,FM,5.00,S,"a\nb",,,,\n' >"$corpus/older-quoted"
printf 'Skip,Frequency,Location,Tone,cToneFreq,rToneFreq,CrossMode\nS,27.0,3,Cross,100.0,77.0,Tone->\n' >"$corpus/any-order"
