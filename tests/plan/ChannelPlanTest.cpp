/*
 * Checks how the plan converts between its ten 11-byte channel records and the text cells of a
 * ten-row table. LoadTable fills the cells and the option panel from the records. StoreTable
 * parses the cells back and takes flags and adjust values from the panel. Table row n shows
 * channel P(n-1). The fixture builds the panel from the plan at start-up, and the tests then read
 * record bytes directly: byte 0 is the channel number counted from 1, bytes 1 and 2 the frequency,
 * 3 the flags, and 5 and 6 the decode and encode tones.
 */
#include "plan/ChannelPlan.h"
#include "plan/ChannelTableLayout.h"
#include "plan/OptionPanel.h"

#include <gtest/gtest.h>

using namespace merlin;

namespace {
using Bytes = std::vector<std::uint8_t>;

// Copies the record out, because Record gives writable access into the plan and a later store
// would change the bytes being compared.
Bytes RecordBytes(CChannelPlan& plan, int k) {
    auto r = plan.Record(k);
    return Bytes(r.begin(), r.end());
}

struct PlanFixture : ::testing::Test {
    CChannelPlan plan;
    CMemoryTable table;
    CPanelForm form;
    PlanFixture() { form.panel = COptionPanel::StartUp(plan); }
};
} // namespace

TEST_F(PlanFixture, NewPlanLoadsAsEmptyChannels) {
    plan.LoadTable(true, table, form);
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(table.CellText(row, kColumnCh), "P" + std::to_string(row - 1));
        EXPECT_EQ(table.CellText(row, kColumnFrequency), "");
        EXPECT_EQ(table.CellText(row, kColumnDecode), "None");
        EXPECT_EQ(table.CellText(row, kColumnEncode), "None");
        EXPECT_EQ(table.CellText(row, kColumnScan), "Y");
    }
    EXPECT_EQ(form.panel.selection[kPKeyOption], kPKeyNewPlan);
    EXPECT_EQ(plan.OptionFlagByte(), 0x06);
}

TEST_F(PlanFixture, StoreOfUntouchedNewPlan) {
    // An empty frequency cell is stored as 0xFF 0xFF, scan Y as flags 0, and byte 4 starts at 1.
    ASSERT_TRUE(plan.StoreTable(table, form));
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(RecordBytes(plan, k),
                  (Bytes{static_cast<std::uint8_t>(k + 1), 0xFF, 0xFF, 0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PlanFixture, StoreThenLoadRoundTrip) {
    table.SetCellText(1, kColumnFrequency, "27.185");
    table.SetCellText(1, kColumnDecode, "[038] 250.3");
    table.SetCellText(1, kColumnEncode, "[001]  67.0");
    // Only an upper-case Y counts as scanned; "y" is stored as not scanned, flag 0x10.
    table.SetCellText(2, kColumnScan, "y");
    table.SetCellText(3, kColumnDecode, "bogus");
    // A zero frequency is stored as an empty one.
    table.SetCellText(4, kColumnFrequency, "0.0000");
    ASSERT_TRUE(plan.StoreTable(table, form));

    // 27.185 MHz is 5437 steps of 5 kHz, 0x153D, stored high byte first; the tone cells store the
    // bracketed index, 38 and 1.
    EXPECT_EQ(RecordBytes(plan, 0), (Bytes{1, 0x15, 0x3D, 0x00, 1, 38, 1, 0, 0, 0, 0}));
    EXPECT_EQ(plan.Record(1)[ChannelRecord::kFlags], 0x10);
    EXPECT_EQ(plan.Record(2)[ChannelRecord::kDecode], kToneUnknown);
    EXPECT_EQ(plan.Record(3)[ChannelRecord::kFreqHigh], 0xFF);

    CMemoryTable loaded;
    plan.LoadTable(false, loaded, form);
    EXPECT_EQ(loaded.CellText(1, kColumnFrequency), "27.1850");
    EXPECT_EQ(loaded.CellText(1, kColumnDecode), "[038] 250.3");
    EXPECT_EQ(loaded.CellText(1, kColumnEncode), "[001]  67.0");
    EXPECT_EQ(loaded.CellText(2, kColumnScan), "N");
    EXPECT_EQ(loaded.CellText(3, kColumnDecode), "None"); // 39 loads as none and is reset
    EXPECT_EQ(plan.Record(2)[ChannelRecord::kDecode], 0);
}

TEST_F(PlanFixture, OffRasterStopsAtThatRowAndKeepsTheRest) {
    table.SetCellText(1, kColumnFrequency, "27.0000");
    table.SetCellText(2, kColumnFrequency, "27.1873");
    table.SetCellText(3, kColumnFrequency, "28.0000");
    const Bytes before2 = RecordBytes(plan, 1), before3 = RecordBytes(plan, 2);
    // Store walks the rows in order and returns false at the first frequency off the 5 kHz raster.
    // Row 1 is written, while row 2 and row 3 after it keep their old records.
    EXPECT_FALSE(plan.StoreTable(table, form));
    EXPECT_EQ(plan.Record(0)[ChannelRecord::kFreqLow], 0x18);
    EXPECT_EQ(RecordBytes(plan, 1), before2);
    EXPECT_EQ(RecordBytes(plan, 2), before3);
}

// Bytes 4 and 7 to 10 come from no cell, so a store keeps whatever the record held.
TEST_F(PlanFixture, CarriedBytesSurviveStore) {
    auto r = plan.Record(5);
    r[4] = 0x5A;
    r[7] = 1, r[8] = 2, r[9] = 3, r[10] = 4;
    ASSERT_TRUE(plan.StoreTable(table, form));
    EXPECT_EQ(RecordBytes(plan, 5), (Bytes{6, 0xFF, 0xFF, 0x00, 0x5A, 0, 0, 1, 2, 3, 4}));
}

TEST_F(PlanFixture, ModelOutsideListSetsOnlyFrequencyAndScan) {
    plan.Record(0)[ChannelRecord::kDecode] = 5;
    plan.Record(0)[ChannelRecord::kEncode] = 200; // no label: shown as nothing, never read past
    // A model index outside the known list leaves the tone cells as they were and clears the
    // panel's model selection.
    plan.m_ModelIndex = 0xFF;
    table.SetCellText(1, kColumnDecode, "keep");
    plan.LoadTable(false, table, form);
    EXPECT_EQ(table.CellText(1, kColumnDecode), "keep");
    EXPECT_EQ(form.panel.model, kNoSelection);

    plan.m_ModelIndex = 1;
    plan.LoadTable(false, table, form);
    EXPECT_EQ(table.CellText(1, kColumnDecode), "[005]  79.7");
    EXPECT_EQ(table.CellText(1, kColumnEncode), "");
    // Unlike the unknown marker, a tone index with no label stays in the record.
    EXPECT_EQ(plan.Record(0)[ChannelRecord::kEncode], 200);
}

TEST_F(PlanFixture, StoreTakesFlagsAndAdjustFromTheForm) {
    // adjust[0] becomes the frequency adjust and adjust[3] the minimum power adjust; flag i sets
    // bit i, so flags 0 and 5 give 0x21.
    form.panel.adjust = {1, 2, 3, 4};
    form.panel.optionFlags = {true, false, false, false, false, true};
    ASSERT_TRUE(plan.StoreTable(table, form));
    EXPECT_EQ(plan.m_freqencyAdjust, 1u);
    EXPECT_EQ(plan.m_MinPowerAdjust, 4u);
    EXPECT_EQ(plan.OptionFlagByte(), 0x21);
}
