// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanDocument.h"

#include "plan/ChannelTableLayout.h"
#include "plan/FileCommands.h"
#include "plan/KSDataMng.h"

#include <gtest/gtest.h>

using namespace merlin;

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes RecordBytes(const ChannelBlock& block, int k) {
    return Bytes(block.begin() + 11 * k, block.begin() + 11 * (k + 1));
}

struct DocumentFixture : ::testing::Test {
    CPlanDocument plan;
    CDocumentTable table{plan};
    std::vector<PlanChange> heard;
    DocumentFixture() {
        plan.StartUpOptions();
        plan.Subscribe([this](const PlanChange& c) { heard.push_back(c); });
    }
};

} // namespace

TEST_F(DocumentFixture, NewPlanShowsEmptyChannels) {
    plan.SelectOption(kPKeyOption, 9);
    plan.SetFlags({});
    NewPlan(plan);
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(table.CellText(row, kColumnCh), "P" + std::to_string(row - 1));
        EXPECT_EQ(table.CellText(row, kColumnFrequency), "");
        EXPECT_EQ(table.CellText(row, kColumnDecode), "None");
        EXPECT_EQ(table.CellText(row, kColumnEncode), "None");
        EXPECT_EQ(table.CellText(row, kColumnScan), "Y");
    }
    EXPECT_EQ(plan.Options().selection[kPKeyOption], kPKeyNewPlan);
    EXPECT_EQ(plan.OptionFlagByte(), 0x06);
    EXPECT_EQ(heard.back().field, PlanField::Whole);
}

TEST_F(DocumentFixture, UntouchedNewPlanStoresItsRecords) {
    const ChannelBlock block = EncodeChannelBlock(plan);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(RecordBytes(block, k),
                  (Bytes{static_cast<std::uint8_t>(k + 1), 0xFF, 0xFF, 0, 1, 0, 0, 0, 0, 0, 0}));
}

// Each text goes in as the cell stores it, and a block stored and loaded gives the same texts.
TEST_F(DocumentFixture, TextsStoreAndLoadBack) {
    table.SetCellText(1, kColumnFrequency, "27.185");
    table.SetCellText(1, kColumnDecode, "[038] 250.3");
    table.SetCellText(1, kColumnEncode, "[001]  67.0");
    table.SetCellText(2, kColumnScan, "y");
    table.SetCellText(3, kColumnDecode, "bogus");
    table.SetCellText(4, kColumnFrequency, "0.0000");
    const ChannelBlock block = EncodeChannelBlock(plan);
    EXPECT_EQ(RecordBytes(block, 0), (Bytes{1, 0x15, 0x3D, 0x00, 1, 38, 1, 0, 0, 0, 0}));
    EXPECT_EQ(block[11 + 3], 0x10);
    EXPECT_EQ(block[22 + 5], kToneUnknown);
    EXPECT_EQ(block[33 + 1], 0xFF);

    CPlanDocument loaded;
    DecodeChannelBlock(block, loaded);
    const CDocumentTable shown(loaded);
    EXPECT_EQ(shown.CellText(1, kColumnFrequency), "27.1850");
    EXPECT_EQ(shown.CellText(1, kColumnDecode), "[038] 250.3");
    EXPECT_EQ(shown.CellText(1, kColumnEncode), "[001]  67.0");
    EXPECT_EQ(shown.CellText(2, kColumnScan), "N");
    EXPECT_EQ(shown.CellText(3, kColumnDecode), "None"); // 39 loads as none
}

// Regression: a pasted off-raster frequency made the store stop halfway, so Save wrote a file
// whose later channels kept stale records. A channel cannot hold such a text at all.
TEST_F(DocumentFixture, AFrequencyAChannelCannotHoldIsRefusedWhereItEnters) {
    const struct {
        const char* text;
        bool held;
        const char* shown;
    } cases[] = {
        {"27.1850", true, "27.1850"},
        {"26.3", true, "26.3000"},
        {"31.0000", true, "31.0000"},   // out of band but on the raster: held as it reads
        {"27.185abc", true, "27.1850"}, // the leading number is the frequency
        {"abc", true, ""},              // read as zero: an empty channel
        {"0", true, ""},
        {"27.1873", false, "28.0000"},
        {"400.0000", false, "28.0000"}, // 80000 steps do not fit the 16-bit word
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetCellFromText(plan, 6, kColumnFrequency, "28.0000"));
        EXPECT_EQ(SetCellFromText(plan, 6, kColumnFrequency, c.text), c.held) << c.text;
        EXPECT_EQ(table.CellText(6, kColumnFrequency), c.shown) << c.text;
    }
}

TEST_F(DocumentFixture, CarriedBytesFlagsAndAdjustGoIntoTheFile) {
    plan.SetCarried(5, CarriedBytes{0x5A, {1, 2, 3, 4}});
    plan.SetFlags({true, false, false, false, false, true});
    EXPECT_EQ(RecordBytes(EncodeChannelBlock(plan), 5),
              (Bytes{6, 0xFF, 0xFF, 0x00, 0x5A, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(plan.OptionFlagByte(), 0x21);
}

// Agreed change: a plan's tones show whatever its model byte, so that what Save keeps is what the
// table shows.
TEST_F(DocumentFixture, TonesLoadWhateverTheModel) {
    ChannelBlock block = EncodeChannelBlock(plan);
    block[5] = 5;
    block[6] = 200; // no label: shown as nothing, never read past, stored as unknown
    plan.SetModel(0xFF);
    DecodeChannelBlock(block, plan);
    EXPECT_EQ(table.CellText(1, kColumnDecode), "[005]  79.7");
    EXPECT_EQ(table.CellText(1, kColumnEncode), "");
    EXPECT_EQ(plan.Row(0).encode, 200);
    EXPECT_EQ(EncodeChannelBlock(plan)[6], kToneUnknown);
    EXPECT_EQ(plan.ModelSelection(), kNoSelection);
}

// Each edit is heard once, with what it replaced, and undone by setting that back.
TEST_F(DocumentFixture, AnEditIsAnnouncedOnceWithWhatItReplaced) {
    heard.clear();
    table.SetCellText(3, kColumnFrequency, "27.0000");
    table.SetCellText(3, kColumnFrequency, "27.0000"); // no change: not heard
    table.SetCellText(4, kColumnEncode, "[002]  71.9");
    table.SetCellText(5, kColumnScan, "N");
    plan.SelectOption(kPKeyOption, 30); // no such entry: none
    plan.SetAdjust(kAdjustMaxPower, 150);
    const std::vector<PlanChange> expected = {
        {PlanField::Frequency, 2, 0xFFFF, 5400},
        {PlanField::Encode, 3, 0, 2},
        {PlanField::Scan, 4, 1, 0},
        {PlanField::Option, kPKeyOption, 4, kNoSelection},
        {PlanField::Adjust, 2, 140, 150},
    };
    EXPECT_EQ(heard, expected);

    for (auto it = expected.rbegin(); it != expected.rend(); ++it)
        plan.SetValue(it->field, it->index, it->before);
    EXPECT_EQ(table.CellText(3, kColumnFrequency), "");
    EXPECT_EQ(table.CellText(4, kColumnEncode), "None");
    EXPECT_EQ(table.CellText(5, kColumnScan), "Y");
    EXPECT_EQ(plan.Options().selection[kPKeyOption], 4);
    EXPECT_EQ(plan.Options().adjust[kAdjustMaxPower], 140u);
    EXPECT_EQ(heard.size(), 2 * expected.size());

    // A copy has the values and none of the listeners.
    CPlanDocument copy = plan;
    copy.SetScan(0, false);
    EXPECT_EQ(heard.size(), 2 * expected.size());
    EXPECT_TRUE(plan.Row(0).scan);
}
