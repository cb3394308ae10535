// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/ValueTables.h"

#include <gtest/gtest.h>

using namespace merlin;

// Checks entries at known positions and at the ends of the lists; labels are compared exactly, so
// StepList's trailing blank counts.
TEST(ValueTables, ListsHaveTheirSizesAndEnds) {
    EXPECT_EQ(ToneLabels.front(), "None");
    EXPECT_EQ(ToneLabels[1], "[001]  67.0");
    EXPECT_EQ(ToneLabels[12], "[012] 100.0");
    EXPECT_EQ(ToneLabels[38], "[038] 250.3");
    EXPECT_EQ(PKeyFunctions[4], "SCRAMBLE");
    EXPECT_EQ(PKeyFunctions[18], "CALL");
    EXPECT_EQ(ChannelCountList[0], "1 CH");
    EXPECT_EQ(ChannelCountList[127], "128 CH");
    EXPECT_EQ(StepList[4], "10 ");
    EXPECT_EQ(SecondList[8], "30 Sec");
    EXPECT_EQ(ModelList[0], "ZEN446PMR");
}

// Each tone label is 11 characters: "[nnn]" with nnn equal to its position, then its hertz from
// index 6. The hertz rise strictly, so position order is frequency order.
TEST(ValueTables, TonesAscendAndAreFormattedAlike) {
    for (std::size_t i = 1; i < ToneLabels.size(); ++i) {
        const auto label = ToneLabels[i];
        ASSERT_EQ(label.size(), 11u) << label;
        EXPECT_EQ(std::stoi(std::string(label.substr(1, 3))), static_cast<int>(i));
        if (i > 1) {
            EXPECT_LT(std::stod(std::string(ToneLabels[i - 1].substr(6))),
                      std::stod(std::string(label.substr(6))));
        }
    }
}

// PositionOf matches only exact text, case and spacing included. LabelOf gives nothing for any
// position outside the list, whether negative, just past the end, 0xFF in every option list, or
// any position in an empty list.
TEST(ValueTables, LookupsNeverReadPastAList) {
    struct Case {
        std::string_view text;
        std::optional<int> position;
    };
    const Case cases[] = {
        {"[001]  67.0", 1},     {"[001] 67.0", std::nullopt}, {"None", 0},
        {"none", std::nullopt}, {"[038] 250.3", 38},          {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositionOf(ToneLabels, c.text), c.position) << c.text;

    EXPECT_FALSE(LabelOf(ToneLabels, 39));
    EXPECT_FALSE(LabelOf(ToneLabels, -1));
    for (const auto& info : OptionLists())
        EXPECT_FALSE(LabelOf(info.entries, 0xFF)) << info.controlId;
    EXPECT_FALSE(LabelOf(LabelList{}, 0));
}
