#include "plan/PlanCompare.h"
#include "plan/PlanDocument.h"
#include "plan/ValueTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace merlin;
using ::testing::ElementsAre;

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
    radio.SelectOption(kPKeyOption, -1);
    radio.SetModel(1);
    EXPECT_THAT(ComparePlans({radio, "radio"}, {radio, "table"}), ElementsAre());
    CPlanDocument table = radio;
    table.SelectOption(kPKeyOption, 2);
    table.SetModel(0);
    EXPECT_THAT(
        ComparePlans({radio, "radio"}, {table, "table"}),
        ElementsAre("PKEY none (radio) TX TONE (table)", "MODEL #1 (radio) ZEN446PMR (table)"));
    // A word of 0 shows "0.0000" and stores as an empty channel.
    radio.SetWord(0, FrequencyWord{0});
    EXPECT_THAT(
        ComparePlans({radio, "radio"}, {table, "table"}),
        ElementsAre("PKEY none (radio) TX TONE (table)", "MODEL #1 (radio) ZEN446PMR (table)"));
}
