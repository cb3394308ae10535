// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/ValueTables.h"

#include <string>

namespace merlin {

// Position 0 is "None" (kToneNone) and 38 is kLastTone, so kToneUnknown (39) lies one past the end
// and LabelOf gives nothing for it.
const std::array<std::string_view, 39> ToneLabels = {
    "None",        "[001]  67.0", "[002]  71.9", "[003]  74.4", "[004]  77.0", "[005]  79.7",
    "[006]  82.5", "[007]  85.4", "[008]  88.5", "[009]  91.5", "[010]  94.8", "[011]  97.4",
    "[012] 100.0", "[013] 103.5", "[014] 107.2", "[015] 110.9", "[016] 114.8", "[017] 118.8",
    "[018] 123.0", "[019] 127.3", "[020] 131.8", "[021] 136.5", "[022] 141.3", "[023] 146.2",
    "[024] 151.4", "[025] 156.7", "[026] 162.2", "[027] 167.9", "[028] 173.8", "[029] 179.9",
    "[030] 186.2", "[031] 192.8", "[032] 203.5", "[033] 210.7", "[034] 218.1", "[035] 225.7",
    "[036] 233.6", "[037] 241.8", "[038] 250.3",
};

const std::array<std::string_view, 2> ScanLabels = {"Y", "N"};

const std::array<std::string_view, 19> PKeyFunctions = {
    "OFF",         "RX TONE",  "TX TONE",   "VOX SENS",   "SCRAMBLE", "COMPANDER",  "MIC GAIN",
    "BLT SELECT",  "SQT TONE", "HAND FREE", "ROGER",      "BEEP",     "BLT DIMMER", "CH QUICK",
    "EXT SPEAKER", "ID EDIT",  "SCAN REV",  "SCAN DELAY", "CALL",
};

const std::array<std::string_view, 6> DelayList = {"D", "3", "6", "9", "12", "15"};
// Differs from DelayList only at positions 1 and 2; "9" is position 3 in both, but "1" is found
// only here.
const std::array<std::string_view, 6> DelayList2 = {"D", "1", "2", "9", "12", "15"};
// From "10 " on each entry ends in a space, and PositionOf compares exactly, so "10" alone matches
// nothing.
const std::array<std::string_view, 10> StepList = {"1",   "2",   "3",   "5",   "10 ",
                                                   "15 ", "20 ", "30 ", "45 ", "60 "};
const std::array<std::string_view, 10> MillisecondList = {
    "100 mSec", "150 mSec", "200 mSec", "250 mSec", "300 mSec",
    "350 mSec", "400 mSec", "500 mSec", "600 mSec", "700 mSec"};
const std::array<std::string_view, 9> SecondList = {"1 Sec",  "2 Sec",  "3 Sec",  "4 Sec", "5 Sec",
                                                    "10 Sec", "15 Sec", "20 Sec", "30 Sec"};
const std::array<std::string_view, 1> ModelList = {"ZEN446PMR"};

namespace {
// The texts live in a function-local static that is built on first use and kept for the program's
// life, so the views in ChannelCountList never outlive the strings they point into.
const std::array<std::string, 128>& ChannelCountTexts() {
    static const std::array<std::string, 128> texts = [] {
        std::array<std::string, 128> t;
        for (std::size_t n = 0; n < t.size(); ++n)
            t[n] = std::to_string(n + 1) + " CH";
        return t;
    }();
    return texts;
}
} // namespace

// Position n reads n + 1 channels: 0 is "1 CH", 127 is "128 CH".
const std::array<std::string_view, 128> ChannelCountList = [] {
    std::array<std::string_view, 128> views;
    for (std::size_t n = 0; n < views.size(); ++n)
        views[n] = ChannelCountTexts()[n];
    return views;
}();

// Negative positions such as kNoSelection and positions at or past the end give nothing; a stored
// 0xFF read as 255 is past every list here, the longest having 128 entries.
std::optional<std::string_view> LabelOf(LabelList list, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= list.size())
        return std::nullopt;
    return list[static_cast<std::size_t>(position)];
}

// Linear scan; with duplicate texts the first position wins.
std::optional<int> PositionOf(LabelList list, std::string_view text) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == text)
            return static_cast<int>(i);
    return std::nullopt;
}

const std::array<OptionListInfo, kOptionListCount>& OptionLists() {
    // The order is that of the plan's option selections, with the P Key list at kPKeyOption (8).
    // Start selections are positions: 1 is "2 CH", 2 is "3 Sec" and 5 is "10 Sec".
    static const std::array<OptionListInfo, kOptionListCount> lists = {{
        {1010, ChannelCountList, 1},
        {1004, DelayList, -1},
        {1018, {}, -1},
        {1017, {}, -1},
        {1008, DelayList, -1},
        {1009, DelayList, -1},
        {1019, DelayList, -1},
        {1020, {}, -1},
        {1007, PKeyFunctions, kPKeyNewPlan},
        {1021, StepList, -1},
        {1022, DelayList2, -1},
        {1023, DelayList, -1},
        {1024, MillisecondList, -1},
        {1016, DelayList, -1},
        {1026, SecondList, 2},
        {1025, SecondList, 5},
    }};
    return lists;
}

} // namespace merlin
