#include "plan/TablePaste.h"
#include "plan/PlanPorts.h"
#include "plan/ValueTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace merlin;

namespace {
constexpr std::nullopt_t kRefused = std::nullopt;
} // namespace

TEST(TablePaste, EachColumnTakesOnlyWhatItsCellsCanHold) {
    struct Case {
        int column;
        const char* field;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        // Frequencies: checked as a finished edit is, written with four decimals.
        {kColumnFrequency, "27.185", "27.1850"},
        {kColumnFrequency, "26.3", "26.3000"},
        {kColumnFrequency, "30", "30.0000"},
        {kColumnFrequency, "27.185 MHz", "27.1850"},
        {kColumnFrequency, "27.185mhz", "27.1850"},
        {kColumnFrequency, "", ""},
        {kColumnFrequency, "0", ""},
        {kColumnFrequency, "31.5", kRefused},
        {kColumnFrequency, "26.2", kRefused},
        {kColumnFrequency, "27.1873", kRefused},
        {kColumnFrequency, "abc", kRefused},
        {kColumnFrequency, "27.185abc", kRefused},
        {kColumnFrequency, "-27.185", kRefused},
        {kColumnFrequency, "1e1", kRefused},
        {kColumnFrequency, ".", kRefused},
        {kColumnFrequency, "27.185 Hz", kRefused},
        // Tones: the label, its frequency in hertz, or "None".
        {kColumnDecode, "[008]  88.5", "[008]  88.5"},
        {kColumnDecode, "[008] 88.5", "[008]  88.5"},
        {kColumnDecode, "[008] 88.6", kRefused},
        {kColumnDecode, "[009] 88.5", kRefused},
        {kColumnDecode, "[008]", kRefused},
        {kColumnEncode, "88.5", "[008]  88.5"},
        {kColumnEncode, "88.50", "[008]  88.5"},
        {kColumnEncode, "88.5 Hz", "[008]  88.5"},
        {kColumnEncode, "88.5Hz", "[008]  88.5"},
        {kColumnEncode, "67", "[001]  67.0"},
        {kColumnEncode, "250.3", "[038] 250.3"},
        {kColumnEncode, "100", "[012] 100.0"},
        {kColumnEncode, "88.54", kRefused},
        {kColumnEncode, "88", kRefused},
        {kColumnEncode, "88.5 MHz", kRefused},
        {kColumnDecode, "None", "None"},
        {kColumnDecode, "none", "None"},
        {kColumnDecode, "", kRefused},
        {kColumnDecode, "Y", kRefused},
        {kColumnDecode, "12", kRefused},
        // Scan: Y or N.
        {kColumnScan, "Y", "Y"},
        {kColumnScan, "n", "N"},
        {kColumnScan, "Yes", kRefused},
        {kColumnScan, "", kRefused},
        {kColumnScan, "None", kRefused},
        // The fixed columns take nothing.
        {kColumnCh, "P1", kRefused},
        {kColumnG, "", kRefused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PastedCellText(c.column, c.field), c.text) << c.column << " \"" << c.field << '"';
}

TEST(TablePaste, EveryToneIsFoundByItsLabelAndByItsHertz) {
    for (std::size_t i = 1; i < ToneLabels.size(); ++i) {
        const std::string label(ToneLabels[i]);
        EXPECT_EQ(PastedCellText(kColumnDecode, label), label);
        const std::string hertz = label.substr(label.find_first_not_of(' ', 6));
        EXPECT_EQ(PastedCellText(kColumnEncode, hertz), label) << label;
    }
}

TEST(TablePaste, OneMessageNamesEveryRefusedCellInOrder) {
    const std::vector<std::pair<int, int>> cells = {
        {1, kColumnDecode}, {3, kColumnFrequency}, {10, kColumnScan}};
    EXPECT_EQ(PasteRefusedMessage(cells),
              "Can't paste into P0 DECODE, P2 FREQUENCY, P9 SCAN: not a list entry, or frequency "
              "out of range or Not step 5.0Khz");
}
