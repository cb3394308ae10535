// SPDX-License-Identifier: GPL-3.0-or-later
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
// Lets a case read as refused where it expects std::nullopt.
constexpr std::nullopt_t kRefused = std::nullopt;
} // namespace

// PastedCellText gives the text a cell would hold after the paste, or nothing when the column
// can't hold the field. A frequency takes an optional MHz of any case, 26.3 to 30 in these cases,
// and a blank or 0 clears the cell, while 27.1873 is refused though inside that range. A tone is
// taken by its label, with one space where the label has two, or by its hertz with an optional Hz.
// Scan takes one letter of either case and writes it upper case. Only a frequency takes a decimal
// comma, and then without a unit.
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
        // A decimal comma, as a line that is one such number brings it.
        {kColumnFrequency, "27,22", "27.2200"},
        {kColumnFrequency, "27,2", "27.2000"},
        {kColumnFrequency, "31,5", kRefused},
        {kColumnFrequency, "27,2201", kRefused},
        {kColumnFrequency, "27,22 MHz", kRefused},
        {kColumnFrequency, "27,22,5", kRefused},
        {kColumnEncode, "88,5", kRefused},
        // The fixed columns take nothing.
        {kColumnCh, "P1", kRefused},
        {kColumnG, "", kRefused},
    };
    // Streaming the column and field names the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(PastedCellText(c.column, c.field), c.text) << c.column << " \"" << c.field << '"';
}

TEST(TablePaste, EveryToneIsFoundByItsLabelAndByItsHertz) {
    // Starting at 1 skips "None", which has no hertz to paste.
    for (std::size_t i = 1; i < ToneLabels.size(); ++i) {
        const std::string label(ToneLabels[i]);
        EXPECT_EQ(PastedCellText(kColumnDecode, label), label);
        // The hertz start at index 6 after any padding blanks: "[001]  67.0" gives "67.0", and
        // "[012] 100.0" gives "100.0".
        const std::string hertz = label.substr(label.find_first_not_of(' ', 6));
        EXPECT_EQ(PastedCellText(kColumnEncode, hertz), label) << label;
    }
}

TEST(TablePaste, OneMessageNamesEveryRefusedCellInOrder) {
    // The pairs are (row, column); row r is named P(r-1), so rows 1, 3 and 10 become P0, P2 and
    // P9.
    const std::vector<std::pair<int, int>> cells = {
        {1, kColumnDecode}, {3, kColumnFrequency}, {10, kColumnScan}};
    // All refused cells share one message, in the order given, separated by commas.
    EXPECT_EQ(PasteRefusedMessage(cells),
              "Can't paste into P0 DECODE, P2 FREQUENCY, P9 SCAN: not a list entry, or frequency "
              "out of range or Not step 5.0Khz");
}

// A comma-decimal spreadsheet copies 27.22 as "27,22": split at the comma, FREQUENCY got 27 and
// DECODE a refused "22". Only a line that is exactly one such number stays whole.
TEST(TablePaste, ALineThatIsOneDecimalCommaNumberIsOneFrequency) {
    const struct {
        int column;
        const char* line;
        bool whole;
    } cases[] = {
        {kColumnFrequency, "27,22", true},
        {kColumnFrequency, " 27,22 ", true},
        {kColumnFrequency, "0,5", true},
        {kColumnFrequency, "27,22,5", false},
        {kColumnFrequency, "27,", false},
        {kColumnFrequency, ",22", false},
        {kColumnFrequency, "27.2,2", false},
        {kColumnFrequency, "27,2.2", false},
        {kColumnFrequency, "27\t22", false},
        {kColumnFrequency, "27,22\t88.5", false},
        {kColumnFrequency, "27, 22", false},
        {kColumnFrequency, "-27,22", false},
        {kColumnFrequency, "27,22 MHz", false},
        {kColumnFrequency, "a,b", false},
        {kColumnFrequency, "", false},
        {kColumnDecode, "27,22", false},
        {kColumnScan, "1,2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOneFieldLine(c.column, c.line), c.whole) << c.column << " \"" << c.line << '"';
}

// Rows below P9 and columns past SCAN used to vanish without a word.
TEST(TablePaste, TheMessageCountsTheRowsAndColumnsThatDidNotFit) {
    const std::vector<std::pair<int, int>> none;
    const std::vector<std::pair<int, int>> refused = {{1, kColumnDecode}};
    const struct {
        // The reference members bind to none and refused, which outlive the cases array.
        const std::vector<std::pair<int, int>>& refused;
        int rows, columns;
        const char* text;
    } cases[] = {
        {none, 0, 0, ""},
        {none, 2, 0, "2 rows below P9 did not fit in the table and were not pasted"},
        {none, 1, 0, "1 row below P9 did not fit in the table and was not pasted"},
        {none, 0, 1, "1 column past SCAN did not fit in the table and was not pasted"},
        {none, 1, 1,
         "1 row below P9 and 1 column past SCAN did not fit in the table and were not pasted"},
        {none, 3, 2,
         "3 rows below P9 and 2 columns past SCAN did not fit in the table and were not pasted"},
        {refused, 0, 0,
         "Can't paste into P0 DECODE: not a list entry, or frequency out of range or Not step "
         "5.0Khz"},
        {refused, 0, 4,
         "Can't paste into P0 DECODE: not a list entry, or frequency out of range or Not step "
         "5.0Khz\n4 columns past SCAN did not fit in the table and were not pasted"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasteMessage(c.refused, c.rows, c.columns), c.text) << c.rows << "," << c.columns;
}
