// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanCompare.h"
#include "plan/PlanDocument.h"
#include "plan/ValueTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace merlin;
using ::testing::ElementsAre;

// Cells are written through each document's table, so rows 1 to 10 appear as channels P0 to P9 and
// each side shows its text as the comparison formats it, such as the decode label without its
// bracketed index.
TEST(ComparePlans, OneLinePerDifferenceNamingTheChannelAndBothSides) {
    CPlanDocument radio, file;
    CDocumentTable radioTable(radio), fileTable(file);
    const struct {
        int row, column;
        const char *radio, *file;
    } cells[] = {
        {1, kColumnFrequency, "", "26.3000"},
        {4, kColumnFrequency, "27.0000", "27.0050"},
        {5, kColumnFrequency, "27.185", "27.1850"}, // the same frequency: no line
        {6, kColumnDecode, "[008]  88.5", "None"},
        {7, kColumnEncode, "", "None"}, // a tone the list lacks
        {8, kColumnEncode, "[038] 250.3", "[038] 250.3"},
        {10, kColumnScan, "Y", "N"},
    };
    for (const auto& c : cells) {
        radioTable.SetCellText(c.row, c.column, c.radio);
        fileTable.SetCellText(c.row, c.column, c.file);
    }
    // The key option and the model differ as well, giving the last two lines after all the channel
    // lines.
    radio.SelectOption(kPKeyOption, kPKeyNewPlan);
    file.SelectOption(kPKeyOption, 0);
    file.SetModel(kNoSelectionByte);
    EXPECT_THAT(ComparePlans({radio, "radio"}, {file, "file"}),
                ElementsAre("P0 FREQUENCY empty (radio) 26.3000 (file)",
                            "P3 FREQUENCY 27.0000 (radio) 27.0050 (file)",
                            "P5 DECODE 88.5 (radio) None (file)",
                            "P6 ENCODE unknown (radio) None (file)", "P9 SCAN Y (radio) N (file)",
                            "PKEY SCRAMBLE (radio) OFF (file)",
                            "MODEL ZEN446PMR (radio) none (file)"));
    // A document compared with itself gives no lines; -1 selects no key entry, and model 1 is
    // shown by number only.
    radio.SelectOption(kPKeyOption, -1);
    radio.SetModel(1);
    EXPECT_THAT(ComparePlans({radio, "radio"}, {radio, "table"}), ElementsAre());
    // The copy differs from the radio only in key option and model.
    CPlanDocument table = radio;
    table.SelectOption(kPKeyOption, 2);
    table.SetModel(0);
    EXPECT_THAT(
        ComparePlans({radio, "radio"}, {table, "table"}),
        ElementsAre("PKEY none (radio) TX TONE (table)", "MODEL #1 (radio) ZEN446PMR (table)"));
    // A word of 0 shows "0.0000" and stores as an empty channel.
    radio.SetWord(0, FrequencyWord{0});
    // Word 0 and the copy's empty channel store alike, so channel 0 adds no line.
    EXPECT_THAT(
        ComparePlans({radio, "radio"}, {table, "table"}),
        ElementsAre("PKEY none (radio) TX TONE (table)", "MODEL #1 (radio) ZEN446PMR (table)"));
}

// Changed options, flags and adjust values show only under CompareScope::Document, listed after
// the channels in the order options, flags, adjusts.
TEST(ComparePlans, TwoDocumentsAlsoDifferInEveryOptionCheckBoxAndAdjustValue) {
    CPlanDocument a, b;
    a.StartUpOptions();
    b.StartUpOptions();
    // Only the radio's part is compared unless the documents are.
    EXPECT_THAT(ComparePlans({a, "A.mrl"}, {b, "B.mrl"}, CompareScope::Document), ElementsAre());
    b.SelectOption(0, 9); // 1010, "10 CH"
    b.SelectOption(1, 2); // 1004, "6"
    b.SelectOption(9, 4); // 1021, "10 " ends in a blank
    // -1 clears the selection, shown as none against the start-up 10 Sec.
    b.SelectOption(15, -1);
    b.SetFlags({true, true, false, false, false, false});
    b.SetAdjust(kAdjustFrequency, 90);
    b.SetAdjust(kAdjustMinPower, 200);
    // 27.0050 × 200 = 5401 steps, the rawB checked below against the empty side's 0xFFFF.
    b.SetWord(3, FrequencyCodec::WordOfText("27.0050").value());
    EXPECT_THAT(ComparePlans({a, "A.mrl"}, {b, "B.mrl"}),
                ElementsAre("P3 FREQUENCY empty (A.mrl) 27.0050 (B.mrl)"));
    EXPECT_THAT(
        ComparePlans({a, "A.mrl"}, {b, "B.mrl"}, CompareScope::Document),
        ElementsAre(
            "P3 FREQUENCY empty (A.mrl) 27.0050 (B.mrl)",
            "option list 1010 2 CH (A.mrl) 10 CH (B.mrl)", "power save time none (A.mrl) 6 (B.mrl)",
            "option list 1021 none (A.mrl) 10 (B.mrl)",
            "option list 1025 10 Sec (A.mrl) none (B.mrl)",
            "Mute Call Sound off (A.mrl) on (B.mrl)", "Power Beep Enable on (A.mrl) off (B.mrl)",
            "frequency adjust 82 (A.mrl) 90 (B.mrl)", "low power adjust 72 (A.mrl) 200 (B.mrl)"));

    // What a window or a script needs of each: where it is and what is stored.
    const auto found = FindDifferences(a, b, CompareScope::Document);
    // Nine differences: one channel, four options, two flags and two adjust values, in the order
    // of the lines above.
    ASSERT_EQ(found.size(), 9u);
    EXPECT_EQ(found[0].kind, DifferenceKind::Channel);
    EXPECT_EQ(found[0].channel, 3);
    EXPECT_EQ(found[0].index, kColumnFrequency);
    EXPECT_EQ(found[0].name, "FREQUENCY");
    EXPECT_EQ(found[0].rawA, 0xFFFF);
    EXPECT_EQ(found[0].rawB, 5401);
    // Index 5 is the Mute Call Sound flag, switched on in b.
    EXPECT_EQ(found[5].kind, DifferenceKind::OptionFlag);
    EXPECT_EQ(found[5].control, 1104);
    EXPECT_EQ(found[5].rawB, 1);
    // Index 8 is the low power adjust value.
    EXPECT_EQ(found[8].kind, DifferenceKind::Adjust);
    EXPECT_EQ(found[8].control, 1031);
    // The cleared option 1025 keeps -1 as its raw value.
    EXPECT_EQ(found[4].rawB, -1);
}
