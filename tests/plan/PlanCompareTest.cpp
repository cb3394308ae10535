#include "plan/PlanCompare.h"
#include "plan/ChannelPlan.h"
#include "plan/ChannelTableLayout.h"
#include "plan/ValueTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace merlin;
using ::testing::ElementsAre;

TEST(ComparePlans, OneLinePerDifferenceNamingTheChannelAndBothSides) {
    CMemoryTable radio, file;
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
        radio.SetCellText(c.row, c.column, c.radio);
        file.SetCellText(c.row, c.column, c.file);
    }
    EXPECT_THAT(
        ComparePlans({radio, kPKeyNewPlan, 0, "radio"}, {file, 0, kNoSelectionByte, "file"}),
        ElementsAre("P0 FREQUENCY empty (radio) 26.3000 (file)",
                    "P3 FREQUENCY 27.0000 (radio) 27.0050 (file)",
                    "P5 DECODE 88.5 (radio) None (file)", "P6 ENCODE unknown (radio) None (file)",
                    "P9 SCAN Y (radio) N (file)", "PKEY SCRAMBLE (radio) OFF (file)",
                    "MODEL ZEN446PMR (radio) none (file)"));
    EXPECT_THAT(ComparePlans({radio, -1, 1, "radio"}, {radio, -1, 1, "table"}), ElementsAre());
    EXPECT_THAT(
        ComparePlans({radio, -1, 1, "radio"}, {radio, 2, 0, "table"}),
        ElementsAre("PKEY none (radio) TX TONE (table)", "MODEL #1 (radio) ZEN446PMR (table)"));
}
