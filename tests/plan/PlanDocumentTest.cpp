#include "plan/PlanDocument.h"

#include "plan/ChannelTableLayout.h"

#include <gtest/gtest.h>

using namespace merlin;

namespace {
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
        {PlanField::Option, kPKeyOption, 4, kNoEntry},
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
